#include "base/files/file_access.h"

#include <cstring>
#include <string>

#include "base/files/pack_archive.h"
#include "host/host_dialog.h"
#include "host/host_files.h"
#include "host/sjis.h"

CPackArchive* g_pPackArchive = nullptr;
bool g_bArchiveMode = false;

namespace {

constexpr size_t kPathCap = 4096;  // paths of up to 4094 bytes, two NULs

int64_t StreamSize(FILE* f) {
  if (fseeko(f, 0, SEEK_END) != 0) return 0;
  int64_t n = ftello(f);
  fseeko(f, 0, SEEK_SET);
  return n < 0 ? 0 : n;
}

}  // namespace

void InitArchive() {
  if (!HostExists("iospack.qoz")) return;
  auto* archive = new CPackArchive("iospack.qoz");
  if (!archive->IsValid()) {
    const std::string text = "iospack.qoz: " + archive->Error() + "; the data are read from the folders.";
    delete archive;
    HostMessageBox("Error", text.c_str(), kHostBoxOk);
    return;
  }
  delete g_pPackArchive;
  g_pPackArchive = archive;
  g_bArchiveMode = true;
}

void ReleaseArchive() {
  delete g_pPackArchive;
  g_pPackArchive = nullptr;
  g_bArchiveMode = false;
}

bool MapDataPath(const char* path, char* out, size_t cap) {
  if (!path || !*path || cap == 0) return false;
  if (path[0] == '\\' || path[0] == '/') return false;
  if (((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) && path[1] == ':') return false;
  SjisBackslashToSlash(out, cap, path);
  if (std::strlen(path) >= cap) return false;
  // Refuse any ".." component.
  for (const char* p = out; *p;) {
    const char* end = std::strchr(p, '/');
    size_t len = end ? static_cast<size_t>(end - p) : std::strlen(p);
    if (len == 2 && p[0] == '.' && p[1] == '.') return false;
    if (!end) break;
    p = end + 1;
  }
  return true;
}

FILE* OpenGameFile(const char* path, int64_t* size) {
  if (size) *size = 0;
  if (!path) return nullptr;
  if (g_bArchiveMode && g_pPackArchive) {
    if (std::strlen(path) > kPathCap - 2) return nullptr;
    char lowered[kPathCap];
    SjisLowerCopy(lowered, sizeof(lowered), path);
    int64_t len = 0;
    const int64_t off = g_pPackArchive->Find(lowered, &len);
    if (off < 0) {
      std::fputs("\n[openfile:: iospacktype open:ret err : ] ", stdout);
      std::fflush(stdout);
      return nullptr;
    }
    FILE* f = HostOpenRange(g_pPackArchive->Path().c_str(), off, len);
    if (f && size) *size = len;
    return f;
  }
  char mapped[kPathCap];
  if (!MapDataPath(path, mapped, sizeof(mapped))) return nullptr;
  FILE* f = HostOpenRead(mapped);
  if (f && size) *size = StreamSize(f);
  return f;
}

FILE* OpenFileWithSize(const char* path, const char* mode, int64_t* size) {
  if (size) *size = 0;
  FILE* f = nullptr;
  if (path && mode) {
    char mapped[kPathCap];
    SjisBackslashToSlash(mapped, sizeof(mapped), path);
    f = HostOpenMode(mapped, mode);
  }
  if (!f) {
    std::fprintf(stderr, "open error:%s\n", path ? path : "");
    return nullptr;
  }
  if (size) *size = StreamSize(f);
  return f;
}

int CheckArchiveFile() {
  if (!g_bArchiveMode || !g_pPackArchive) return 0;
  char name[32];
  SjisLowerCopy(name, sizeof(name), "cgVoice.xtx");
  return g_pPackArchive->ExistsInSpt(name);
}
