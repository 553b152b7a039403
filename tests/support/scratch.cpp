/*
 * Gives a test its own current folder and resets the process-wide archive and name list state both
 * on entry and on exit, so nothing carries over to the next test. Because the current folder
 * belongs to the whole process, nested ScratchDirs must end in reverse order.
 */
#include "support/scratch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/files/file_access.h"
#include "base/lists/name_list.h"
#include "host/host_dialog.h"

ScratchDir::ScratchDir() {
  namespace fs = std::filesystem;
  // A writable array, since mkdtemp replaces the X's in place.
  char tmpl[] = "/tmp/zav-test-XXXXXX";
  // Without its own folder a test stops here: the folder is removed whole
  // at the end, and must never be /tmp itself (a full disk refuses mkdtemp).
  const char* base = mkdtemp(tmpl);
  if (!base) {
    std::perror("zav-test: no scratch folder");
    std::abort();
  }
  path_ = base;
  old_ = fs::current_path().string();
  fs::current_path(path_);
  ReleaseArchive();
  CNameList::ResetInit2State();
  HostTakeBoxes();
}

ScratchDir::~ScratchDir() {
  namespace fs = std::filesystem;
  ReleaseArchive();
  CNameList::ResetInit2State();
  // Leaves the folder before it is removed, so the process is not left in a deleted one.
  fs::current_path(old_);
  // With an error code remove_all reports failure without throwing, which a destructor must not
  // do.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void ScratchDir::MakeDir(const std::string& rel) const { std::filesystem::create_directories(path_ + "/" + rel); }

void ScratchDir::Write(const std::string& rel, const std::string& bytes) const {
  namespace fs = std::filesystem;
  // rel must not start with a slash: joining an absolute path would discard path_.
  fs::path p = fs::path(path_) / rel;
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ScratchDir::Write(const std::string& rel, const std::vector<uint8_t>& bytes) const {
  Write(rel, std::string(bytes.begin(), bytes.end()));
}

std::string ReadTextFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> ReadBinaryFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}
