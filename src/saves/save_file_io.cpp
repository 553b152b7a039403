#include "saves/save_file_io.h"

#include <algorithm>
#include <cstdio>

#include "base/files/file_access.h"
#include "host/host_files.h"
#include "saves/save_folder.h"

namespace {

bool ReadAll(FILE* f, int64_t size, size_t max_bytes, std::vector<uint8_t>* out) {
  const size_t want = static_cast<size_t>(std::clamp<int64_t>(size, 0, static_cast<int64_t>(max_bytes)));
  out->assign(want, 0);
  const size_t got = want ? std::fread(out->data(), 1, want, f) : 0;
  out->resize(got);
  std::fclose(f);
  return true;
}

}  // namespace

namespace {

// A save folder leading out of the game folder was named once at start-up;
// its files are not tried (and not named again) at every save and load.
bool Refused(const std::string& path) { return SaveFolderRefused() && InSaveFolder(path); }

}  // namespace

bool WriteSaveFile(const std::string& path, const void* data, size_t size) {
  if (Refused(path)) return false;
  FILE* f = OpenFileWithSize(path.c_str(), "wb");
  if (!f) return false;
  const bool wrote = size == 0 || std::fwrite(data, 1, size, f) == size;
  // The stream renames its temporary file over the old one only when every
  // write, the flush and the sync went through (a failed write leaves the
  // temporary file in error); fclose reports the outcome.
  const bool closed = std::fclose(f) == 0;
  return wrote && closed;
}

bool ReadSaveFile(const std::string& path, size_t max_bytes, std::vector<uint8_t>* out, int64_t* whole_size) {
  int64_t size = 0;
  FILE* f = Refused(path) ? nullptr : OpenFileWithSize(path.c_str(), "rb", &size);
  if (whole_size) *whole_size = f ? size : 0;
  if (!f) return false;
  return ReadAll(f, size, max_bytes, out);
}

bool SaveFileExists(const std::string& path) {
  char mapped[1024];
  return !Refused(path) && MapWritePath(path.c_str(), mapped, sizeof(mapped)) && HostExists(mapped);
}

bool ReadDataFile(const std::string& path, size_t max_bytes, std::vector<uint8_t>* out) {
  int64_t size = 0;
  FILE* f = OpenGameFile(path.c_str(), &size);
  if (!f) return false;
  return ReadAll(f, size, max_bytes, out);
}
