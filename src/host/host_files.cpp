#include "host/host_files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/host_text.h"

namespace {

// Folder listings, cached because a game opens thousands of files from few
// folders. A lookup that misses re-reads the folder once, so files created
// after the first listing are still found.
std::mutex g_dir_mutex;
std::unordered_map<std::string, std::vector<std::string>> g_dir_cache;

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

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x += 32;
    if (y >= 'A' && y <= 'Z') y += 32;
    if (x != y) return false;
  }
  return true;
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
  std::lock_guard<std::mutex> lock(g_dir_mutex);
  for (int pass = 0; pass < 2; ++pass) {
    auto it = g_dir_cache.find(dir);
    if (it == g_dir_cache.end() || pass == 1) {
      g_dir_cache[dir] = ListFolder(dir);
      it = g_dir_cache.find(dir);
    }
    for (const std::string& e : it->second)
      if (EqualNoCase(e, name) || EqualNoCase(e, utf8)) return e;
  }
  return std::string();
}

}  // namespace

std::string HostResolvePath(const char* path) {
  if (!path || !*path) return std::string();
  std::string p(path);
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

FILE* HostOpenRead(const char* path) {
  std::string real = HostResolvePath(path);
  if (real.empty()) return nullptr;
  struct stat st;
  if (stat(real.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return nullptr;
  return std::fopen(real.c_str(), "rb");
}

FILE* HostOpenMode(const char* path, const char* mode) {
  if (!path || !mode) return nullptr;
  if (mode[0] == 'r' && std::strchr(mode, '+') == nullptr) return HostOpenRead(path);
  if (mode[0] == 'r') {
    std::string real = HostResolvePath(path);
    return real.empty() ? nullptr : std::fopen(real.c_str(), mode);
  }
  return std::fopen(path, mode);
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

bool HostCreateFolders(const char* path) {
  if (!path || !*path) return false;
  std::string p(path);
  for (size_t i = 1; i < p.size(); ++i) {
    if (p[i] == '/') {
      std::string part = p.substr(0, i);
      if (!PathExists(part)) mkdir(part.c_str(), 0755);
    }
  }
  return HostCreateFolder(path);
}

bool HostIsWritableFolder(const char* path) { return path && access(path, W_OK) == 0; }
