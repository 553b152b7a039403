#include "host/host_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "host/host_text.h"
#include "host/sjis.h"

namespace {

// --- folder listings ----------------------------------------------------------
// A name that is not on disk as written is looked up in a listing of its
// folder. Listings are kept per folder (by device and inode) with the
// folder's modification time, and read again only when the folder changed:
// adding, removing or renaming an entry changes it. A listing made within a
// second of the folder's own change is not trusted, as a change in the same
// clock tick would not show in the time.
struct FolderKey {
  dev_t dev;
  ino_t ino;
  bool operator==(const FolderKey& o) const { return dev == o.dev && ino == o.ino; }
};
struct FolderKeyHash {
  size_t operator()(const FolderKey& k) const { return std::hash<uint64_t>()(k.ino * 31u + k.dev); }
};
struct Listing {
  timespec mtime{};
  bool trusted = false;
  std::shared_ptr<const std::vector<std::string>> names;
};

std::mutex g_dir_mutex;
std::unordered_map<FolderKey, Listing, FolderKeyHash> g_dir_cache;

std::vector<std::string> ListFolder(const std::string& dir) {
  std::vector<std::string> names;
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return names;
  while (dirent* e = readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    names.emplace_back(e->d_name);
  }
  closedir(d);
  return names;
}

std::shared_ptr<const std::vector<std::string>> FolderListing(const std::string& dir) {
  struct stat st;
  if (stat(dir.empty() ? "." : dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return nullptr;
  const FolderKey key{st.st_dev, st.st_ino};
  {
    std::lock_guard<std::mutex> lock(g_dir_mutex);
    auto it = g_dir_cache.find(key);
    if (it != g_dir_cache.end() && it->second.trusted && it->second.mtime.tv_sec == st.st_mtim.tv_sec &&
        it->second.mtime.tv_nsec == st.st_mtim.tv_nsec)
      return it->second.names;
  }
  // Listed outside the lock: a slow folder does not hold up the other
  // threads' lookups.
  Listing fresh;
  fresh.mtime = st.st_mtim;
  fresh.names = std::make_shared<const std::vector<std::string>>(ListFolder(dir));
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  fresh.trusted = now.tv_sec > st.st_mtim.tv_sec + 1;
  std::lock_guard<std::mutex> lock(g_dir_mutex);
  g_dir_cache[key] = fresh;
  return fresh.names;
}

bool PathExists(const std::string& p) {
  struct stat st;
  return stat(p.c_str(), &st) == 0;
}

// Finds the entry of folder dir that matches name (exactly first, then
// without regard to case, as given and in UTF-8). Empty when none.
std::string MatchInFolder(const std::string& dir, const std::string& name) {
  const std::string prefix = dir.empty() ? "" : (dir == "/" ? "/" : dir + "/");
  if (PathExists(prefix + name)) return name;
  const std::string utf8 = HostSjisToUtf8(name);
  if (utf8 != name && PathExists(prefix + utf8)) return utf8;
  const auto names = FolderListing(dir);
  if (!names) return std::string();
  for (const std::string& e : *names)
    if (SjisCompareNoCase(e, name) == 0 || SjisCompareNoCase(e, utf8) == 0) return e;
  return std::string();
}

// The lookup without the folder rule below.
std::string Resolve(const std::string& p) {
  if (PathExists(p)) return p;
  std::string out;
  size_t pos = 0;
  if (p[0] == '/') {
    out = "/";
    pos = 1;
  }
  while (pos <= p.size()) {
    size_t slash = p.find('/', pos);
    if (slash == std::string::npos) slash = p.size();
    std::string comp = p.substr(pos, slash - pos);
    pos = slash + 1;
    if (comp.empty() || comp == ".") {
      if (slash == p.size()) break;
      continue;
    }
    std::string found = MatchInFolder(out, comp);
    if (found.empty()) return std::string();
    if (!out.empty() && out != "/") out += "/";
    out += found;
    if (slash == p.size()) break;
  }
  return out;
}

// A relative path names something in the current folder (the game folder):
// true when, after every symbolic link, it still lies inside that folder.
bool InsideCurrentFolder(const std::string& resolved) {
  char here[PATH_MAX];
  char there[PATH_MAX];
  if (!realpath(".", here) || !realpath(resolved.c_str(), there)) return false;
  const size_t n = std::strlen(here);
  if (std::strncmp(here, there, n) != 0) return false;
  return there[n] == '\0' || there[n] == '/' || (n == 1 && here[0] == '/');
}

// Opens an existing regular file with open(2) flags. Never blocks: a named
// pipe, a device or a folder is refused instead of waited on.
int OpenRegular(const std::string& real, int flags) {
  const int fd = open(real.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return -1;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return -1;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

FILE* StreamOnFd(int fd, const char* mode) {
  if (fd < 0) return nullptr;
  FILE* f = fdopen(fd, mode);
  if (!f) close(fd);
  return f;
}

// --- replacing a file whole -----------------------------------------------------
// The stream writes a temporary file beside the target; closing it flushes
// and syncs that file and renames it over the target, so the target holds
// either its old bytes or all the new ones. Any failure leaves the target
// as it was and makes fclose fail.
struct ReplaceCookie {
  FILE* temp;
  std::string tempPath;
  std::string target;
};

ssize_t ReplaceRead(void* c, char* buf, size_t n) {
  FILE* f = static_cast<ReplaceCookie*>(c)->temp;
  const size_t got = std::fread(buf, 1, n, f);
  return got == 0 && std::ferror(f) ? -1 : static_cast<ssize_t>(got);
}

ssize_t ReplaceWrite(void* c, const char* buf, size_t n) {
  FILE* f = static_cast<ReplaceCookie*>(c)->temp;
  const size_t put = std::fwrite(buf, 1, n, f);
  return put == 0 && n > 0 ? -1 : static_cast<ssize_t>(put);
}

int ReplaceSeek(void* c, off64_t* off, int whence) {
  FILE* f = static_cast<ReplaceCookie*>(c)->temp;
  if (fseeko(f, *off, whence) != 0) return -1;
  *off = ftello(f);
  return 0;
}

int ReplaceClose(void* c) {
  auto* rc = static_cast<ReplaceCookie*>(c);
  bool ok = std::fflush(rc->temp) == 0 && !std::ferror(rc->temp) && fsync(fileno(rc->temp)) == 0;
  ok = std::fclose(rc->temp) == 0 && ok;
  ok = ok && std::rename(rc->tempPath.c_str(), rc->target.c_str()) == 0;
  if (ok) {
    // The rename itself lasts once the folder is synced.
    const size_t slash = rc->target.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : rc->target.substr(0, slash));
    const int dfd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      fsync(dfd);
      close(dfd);
    }
  } else {
    unlink(rc->tempPath.c_str());
  }
  delete rc;
  return ok ? 0 : -1;
}

// Splits "dir/name" (dir empty for a bare name).
void SplitPath(const std::string& p, std::string* dir, std::string* name) {
  const size_t slash = p.rfind('/');
  *dir = slash == std::string::npos ? "" : (slash == 0 ? "/" : p.substr(0, slash));
  *name = slash == std::string::npos ? p : p.substr(slash + 1);
}

// The on-disk folder of a path to be written, and the on-disk name of the
// file in it (the existing entry when one matches without regard to case).
// False when the folder is missing, is outside the game folder, or the name
// is not a plain name.
bool ResolveForWrite(const char* path, std::string* real) {
  std::string dir, name;
  SplitPath(path, &dir, &name);
  if (name.empty() || name == "." || name == "..") return false;
  std::string realDir;
  if (!dir.empty()) {
    realDir = HostResolvePath(dir.c_str());
    struct stat st;
    if (realDir.empty() || stat(realDir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  }
  const std::string found = MatchInFolder(realDir, name);
  const std::string prefix = realDir.empty() ? "" : (realDir == "/" ? "/" : realDir + "/");
  *real = prefix + (found.empty() ? name : found);
  return true;
}

FILE* OpenReplace(const char* path, const char* mode) {
  std::string target;
  if (!ResolveForWrite(path, &target)) return nullptr;
  struct stat st;
  mode_t perm = 0644;
  if (lstat(target.c_str(), &st) == 0) {
    // Only a regular file (or a link, which the rename replaces) gives way.
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return nullptr;
    if (S_ISREG(st.st_mode)) perm = st.st_mode & 07777;
  }
  std::string dir, name;
  SplitPath(target, &dir, &name);
  std::string tmpl = (dir.empty() ? "" : (dir == "/" ? "/" : dir + "/")) + "." + name + ".XXXXXX";
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  const int fd = mkostemp(buf.data(), O_CLOEXEC);
  if (fd < 0) return nullptr;
  fchmod(fd, perm);
  FILE* temp = fdopen(fd, "w+b");
  if (!temp) {
    close(fd);
    unlink(buf.data());
    return nullptr;
  }
  auto* rc = new ReplaceCookie{temp, std::string(buf.data()), target};
  cookie_io_functions_t io{};
  io.read = ReplaceRead;
  io.write = ReplaceWrite;
  io.seek = ReplaceSeek;
  io.close = ReplaceClose;
  FILE* s = fopencookie(rc, mode, io);
  if (!s) {
    std::fclose(temp);
    unlink(rc->tempPath.c_str());
    delete rc;
  }
  return s;
}

// Appending and updating write into the existing file (logs; "r+"): the same
// folder rules, and only a regular file.
FILE* OpenInPlace(const char* path, const char* mode) {
  if (mode[0] == 'r') {
    const std::string real = HostResolvePath(path);
    return real.empty() ? nullptr : StreamOnFd(OpenRegular(real, O_RDWR), mode);
  }
  std::string target;
  if (!ResolveForWrite(path, &target)) return nullptr;
  const int flags = (std::strchr(mode, '+') ? O_RDWR : O_WRONLY) | O_APPEND;
  if (PathExists(target)) {
    const std::string real = HostResolvePath(target.c_str());
    return real.empty() ? nullptr : StreamOnFd(OpenRegular(real, flags), mode);
  }
  return StreamOnFd(open(target.c_str(), flags | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644), mode);
}

}  // namespace

std::string HostResolvePath(const char* path) {
  if (!path || !*path) return std::string();
  const std::string real = Resolve(path);
  if (real.empty() || path[0] == '/' || InsideCurrentFolder(real)) return real;
  return std::string();
}

FILE* HostOpenRead(const char* path) {
  const std::string real = HostResolvePath(path);
  return real.empty() ? nullptr : StreamOnFd(OpenRegular(real, O_RDONLY), "rb");
}

FILE* HostOpenMode(const char* path, const char* mode) {
  if (!path || !*path || !mode) return nullptr;
  if (mode[0] == 'r' && std::strchr(mode, '+') == nullptr) return HostOpenRead(path);
  if (mode[0] == 'w') return OpenReplace(path, mode);
  if (mode[0] == 'r' || mode[0] == 'a') return OpenInPlace(path, mode);
  return nullptr;
}

namespace {

struct RangeCookie {
  FILE* file;
  int64_t start;
  int64_t size;
  int64_t pos;
};

ssize_t RangeRead(void* c, char* buf, size_t n) {
  auto* rc = static_cast<RangeCookie*>(c);
  if (rc->pos >= rc->size) return 0;
  int64_t left = rc->size - rc->pos;
  if (static_cast<int64_t>(n) > left) n = static_cast<size_t>(left);
  if (fseeko(rc->file, rc->start + rc->pos, SEEK_SET) != 0) return -1;
  size_t got = std::fread(buf, 1, n, rc->file);
  rc->pos += static_cast<int64_t>(got);
  return static_cast<ssize_t>(got);
}

int RangeSeek(void* c, off64_t* off, int whence) {
  auto* rc = static_cast<RangeCookie*>(c);
  int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? rc->pos : rc->size;
  int64_t np = base + *off;
  if (np < 0) return -1;
  rc->pos = np;
  *off = np;
  return 0;
}

int RangeClose(void* c) {
  auto* rc = static_cast<RangeCookie*>(c);
  int r = std::fclose(rc->file);
  delete rc;
  return r;
}

}  // namespace

FILE* HostOpenRange(const char* path, int64_t offset, int64_t size) {
  if (offset < 0 || size < 0) return nullptr;
  FILE* f = HostOpenRead(path);
  if (!f) return nullptr;
  auto* rc = new RangeCookie{f, offset, size, 0};
  cookie_io_functions_t io{};
  io.read = RangeRead;
  io.seek = RangeSeek;
  io.close = RangeClose;
  FILE* s = fopencookie(rc, "rb", io);
  if (!s) {
    std::fclose(f);
    delete rc;
  }
  return s;
}

bool HostExists(const char* path) { return !HostResolvePath(path).empty(); }

bool HostIsDirectory(const char* path) {
  std::string real = HostResolvePath(path);
  struct stat st;
  return !real.empty() && stat(real.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string HostModuleFolder() {
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  if (n <= 0) return HostCurrentFolder();
  std::string p(buf, static_cast<size_t>(n));
  size_t slash = p.rfind('/');
  return slash == std::string::npos ? p : (slash == 0 ? "/" : p.substr(0, slash));
}

std::string HostCurrentFolder() {
  char buf[PATH_MAX];
  if (!getcwd(buf, sizeof(buf))) return ".";
  return buf;
}

bool HostSetCurrentFolder(const char* path) { return path && chdir(path) == 0; }

bool HostCreateFolder(const char* path) {
  if (!path || !*path) return false;
  if (mkdir(path, 0755) == 0) return true;
  return errno == EEXIST && HostIsDirectory(path);
}

bool HostCreateFolders(const char* path, unsigned mode) {
  if (!path || !*path) return false;
  std::string p(path);
  for (size_t i = 1; i < p.size(); ++i) {
    if (p[i] == '/') {
      std::string part = p.substr(0, i);
      if (!PathExists(part)) mkdir(part.c_str(), static_cast<mode_t>(mode));
    }
  }
  if (mkdir(path, static_cast<mode_t>(mode)) == 0) return true;
  return errno == EEXIST && HostIsDirectory(path);
}

bool HostNameTaken(const char* path) {
  struct stat st;
  return path && *path && lstat(path, &st) == 0;
}

namespace {

// ".NAME.XXXXXX": the temporary name OpenReplace gives mkostemp, whose six
// letters are ASCII letters and digits.
bool IsLeftoverWriteName(const char* name) {
  const size_t n = std::strlen(name);
  if (n < 9 || name[0] != '.' || name[n - 7] != '.') return false;
  for (size_t i = n - 6; i < n; ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

}  // namespace

int HostRemoveLeftoverWrites(const char* folder, int min_age_seconds) {
  const std::string real = HostResolvePath(folder);
  if (real.empty()) return 0;
  const int dfd = open(real.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dfd < 0) return 0;
  DIR* d = fdopendir(dfd);
  if (!d) {
    close(dfd);
    return 0;
  }
  const time_t before = time(nullptr) - min_age_seconds;
  int removed = 0;
  while (const dirent* e = readdir(d)) {
    if (!IsLeftoverWriteName(e->d_name)) continue;
    struct stat st;
    if (fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    if (st.st_uid != geteuid() || st.st_mtime >= before) continue;
    if (unlinkat(dfd, e->d_name, 0) == 0) ++removed;
  }
  closedir(d);
  return removed;
}

bool HostIsWritableFolder(const char* path) { return path && access(path, W_OK) == 0; }

std::string HostDescribeOpenFailure(const char* path, bool forWriting) {
  if (!path || !*path) return "no file name";
  std::string dir, name;
  SplitPath(path, &dir, &name);
  const std::string real = Resolve(path);
  if (real.empty()) {
    if (forWriting && !dir.empty() && Resolve(dir).empty()) return "its folder does not exist";
    if (!forWriting) return "no such file";
  }
  const std::string probe = real.empty() ? Resolve(dir.empty() ? "." : dir) : real;
  if (path[0] != '/' && !probe.empty() && !InsideCurrentFolder(probe))
    return "it leads out of the game folder through a symbolic link";
  struct stat st;
  if (!real.empty() && stat(real.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return "it is a folder, not a file";
    if (!S_ISREG(st.st_mode)) return "it is not a regular file (a pipe, socket or device)";
    if (access(real.c_str(), forWriting ? W_OK : R_OK) != 0) return std::strerror(errno);
  }
  if (forWriting && !probe.empty() && real.empty() && access(probe.c_str(), W_OK) != 0) return std::strerror(errno);
  return "it cannot be opened";
}
