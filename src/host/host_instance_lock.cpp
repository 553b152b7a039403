#include "host/host_instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/sjis.h"

namespace {

// Long enough for any real name, short of the file-name limit.
constexpr size_t kMaxName = 200;

bool Allowed(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '-';
}

}  // namespace

std::string CHostInstanceLock::PathFor(const char* name) {
  std::string file;
  // A double-byte character is one character: one '_'.
  for (const char* p = name ? name : ""; *p && file.size() < kMaxName; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (SjisIsLead(c) && p[1]) ++p;
    file.push_back(Allowed(c) ? static_cast<char>(c) : '_');
  }
  // Names that would mean a folder, or nothing, get a plain name.
  if (file.empty() || file == "." || file == "..") file = "_" + file;
  const char* dir = std::getenv("XDG_RUNTIME_DIR");
  std::string path = dir && dir[0] == '/' ? dir : PrivateFolder();
  if (path.back() != '/') path.push_back('/');
  return path + file;
}

std::string CHostInstanceLock::PrivateFolder() { return "/tmp/zav-" + std::to_string(getuid()); }

namespace {

// The folder of the lock file must be ours alone: a real folder (not a
// link), owned by this user, that nobody else may write into. The private
// folder in /tmp is made so when it is missing.
bool FolderIsPrivate(const std::string& lockPath) {
  const std::string dir = lockPath.substr(0, lockPath.rfind('/'));
  if (dir == CHostInstanceLock::PrivateFolder()) mkdir(dir.c_str(), 0700);
  struct stat st;
  if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) return false;
  return (st.st_mode & 022) == 0;
}

}  // namespace

CHostInstanceLock::EResult CHostInstanceLock::Acquire(const char* name) {
  Release();
  const std::string path = PathFor(name);
  if (!FolderIsPrivate(path)) return kUnavailable;
  // Never through a link, never a pipe or device (O_NONBLOCK keeps open
  // from waiting on one), and only a regular file of our own.
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
  if (fd < 0) return kUnavailable;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != getuid()) {
    close(fd);
    return kUnavailable;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    close(fd);
    return err == EWOULDBLOCK ? kHeldElsewhere : kUnavailable;
  }
  fd_ = fd;
  return kAcquired;
}

void CHostInstanceLock::Release() {
  if (fd_ < 0) return;
  flock(fd_, LOCK_UN);
  close(fd_);
  fd_ = -1;
}
