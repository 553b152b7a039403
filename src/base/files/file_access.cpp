/*
 * Opens the game's files, either out of the archive iospack.qoz or from the folders, and decides
 * which path texts may reach the file system. InitArchive sets the archive pointer and the mode
 * flag together, and OpenGameFile then looks in the archive alone, with no second try in the
 * folders. OpenFileWithSize ignores that state and works on real files, under its own path rule.
 */
#include "base/files/file_access.h"

#include <cstring>
#include <string>

#include "base/files/pack_archive.h"
#include "host/host_dialog.h"
#include "host/host_files.h"
#include "host/host_text.h"
#include "host/sjis.h"

CPackArchive* g_pPackArchive = nullptr;
bool g_bArchiveMode = false;

namespace {

constexpr size_t kPathCap = 4096;  // paths of up to 4094 bytes, two NULs

// Measures by seeking to the end, then rewinds so the caller starts at byte 0. A failed
// measurement gives 0, the same as an empty file.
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
    // The text is built before the delete because the reason is fetched from the archive object.
    const std::string text = "iospack.qoz: " + archive->Error() + "; the data are read from the folders.";
    delete archive;
    HostMessageBox("Error", text.c_str(), kHostBoxOk);
    return;
  }
  // The old archive goes only once the new one has proved valid, so a failed call leaves the
  // current state as it was.
  delete g_pPackArchive;
  g_pPackArchive = archive;
  g_bArchiveMode = true;
}

void ReleaseArchive() {
  delete g_pPackArchive;
  g_pPackArchive = nullptr;
  g_bArchiveMode = false;
}

namespace {

// True when a slash path has a ".." component.
bool ClimbsUp(const char* p) {
  // Compares whole components: "a/../b" is caught at its second one, while "a..b" and "..." pass.
  // Only '/' separates, so backslashes must be converted first.
  while (*p) {
    const char* end = std::strchr(p, '/');
    const size_t len = end ? static_cast<size_t>(end - p) : std::strlen(p);
    if (len == 2 && p[0] == '.' && p[1] == '.') return true;
    if (!end) break;
    p = end + 1;
  }
  return false;
}

bool HasDriveLetter(const char* p) {
  return ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z')) && p[1] == ':';
}

}  // namespace

bool MapDataPath(const char* path, char* out, size_t cap) {
  if (!path || !*path || cap == 0) return false;
  // Tested before the conversion, hence both kinds of slash. "C:x" is refused as well as "C:\x".
  if (path[0] == '\\' || path[0] == '/' || HasDriveLetter(path)) return false;
  if (std::strlen(path) >= cap) return false;
  SjisBackslashToSlash(out, cap, path);
  return !ClimbsUp(out);
}

// Unlike MapDataPath, this accepts a leading slash. On a refusal for "..", out has already been
// written.
bool MapWritePath(const char* path, char* out, size_t cap) {
  if (!path || !*path || cap == 0 || HasDriveLetter(path)) return false;
  if (std::strlen(path) >= cap) return false;
  SjisBackslashToSlash(out, cap, path);
  return !ClimbsUp(out);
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
    // Offset 0 is a valid place; only a negative one means the entry is missing.
    if (off < 0) {
      // Many opens are probes of files a game may leave out: a developer's
      // note only; a caller to whom the file matters says so itself.
      const std::string note = std::string("[openfile:: iospacktype open:ret err : ] ") + path + ": not in the archive";
      HostDebugOutput(note.c_str());
      return nullptr;
    }
    FILE* f = HostOpenRange(g_pPackArchive->Path().c_str(), off, len);
    // The size is the entry's length from the archive, not a measurement of the stream.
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
  char mapped[kPathCap];
  if (mode && MapWritePath(path, mapped, sizeof(mapped))) f = HostOpenMode(mapped, mode);
  if (!f) {
    std::string why = "the path is refused (a drive letter or a \"..\" component)";
    if (!mode) why = "no mode";
    else if (MapWritePath(path, mapped, sizeof(mapped))) why = HostDescribeOpenFailure(mapped, mode[0] != 'r' || std::strchr(mode, '+'));
    const std::string line = std::string("open error:") + (path ? path : "") + " (" + why + ")";
    // A file read that is not there is mostly a probe (the first start has no
    // save files yet): a developer's note; every other failure is a fault.
    const bool probe = mode && !std::strpbrk(mode, "wa+") && why == "no such file";
    // "rb" on a missing file is a probe, "r+b" on the same file is not. The test compares the
    // exact reason text, so rewording it in the host layer would send probes to standard error.
    if (probe) {
      HostDebugOutput(line.c_str());
    } else {
      std::fprintf(stderr, "%s\n", line.c_str());
    }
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

// Follows the same mode choice as OpenGameFile but repeats no lookup, so it is meaningful only
// after a failed open and before the archive state changes.
std::string DescribeGameFileFailure(const char* path) {
  if (!path || !*path) return "no file name";
  if (g_bArchiveMode && g_pPackArchive) return "not in the archive " + g_pPackArchive->Path();
  char mapped[kPathCap];
  if (!MapDataPath(path, mapped, sizeof(mapped))) return "the path is absolute or climbs out with \"..\"";
  return HostDescribeOpenFailure(mapped, false);
}

void ReportDataFileProblem(const char* path, const std::string& what) {
  HostProblemLine(std::string(path ? path : "") + ": " + what);
}
