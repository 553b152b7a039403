/*
 * Looks up the documents and application-data folders from the XDG variables and HOME, and fills
 * buffers with system random bytes. Relative paths are turned into empty strings, which mean "not
 * known" throughout, so each lookup falls through to its next candidate. The folders returned are
 * not checked to exist.
 */
#include "host/host_user_folders.h"

#include <sys/random.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

std::string Home() {
  const char* h = std::getenv("HOME");
  return h && h[0] == '/' ? std::string(h) : std::string();
}

std::string Absolute(const char* v) { return v && v[0] == '/' ? std::string(v) : std::string(); }

// The value of XDG_DOCUMENTS_DIR in a user-dirs.dirs file: a quoted path,
// absolute or starting with "$HOME/".
std::string DocumentsFromUserDirs(const std::string& file, const std::string& home) {
  std::ifstream in(file);
  std::string line;
  const std::string key = "XDG_DOCUMENTS_DIR=";
  while (std::getline(in, line)) {
    const size_t at = line.find_first_not_of(" \t");
    // A commented-out entry begins with '#', so it fails this match.
    if (at == std::string::npos || line.compare(at, key.size(), key) != 0) continue;
    std::string v = line.substr(at + key.size());
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (v.rfind("$HOME", 0) == 0) {
      if (home.empty()) return {};
      // 5 is the length of "$HOME": with home "/h", "$HOME/Docs" becomes "/h/Docs".
      v = home + v.substr(5);
    }
    // The first matching line decides; an unusable value ends the search and the caller falls back
    // to home + "/Documents".
    if (v.empty() || v[0] != '/') return {};
    while (v.size() > 1 && v.back() == '/') v.pop_back();
    return v;
  }
  return {};
}

}  // namespace

std::string HostDocumentsFolder() {
  const std::string home = Home();
  std::string config = Absolute(std::getenv("XDG_CONFIG_HOME"));
  if (config.empty() && !home.empty()) config = home + "/.config";
  if (!config.empty()) {
    const std::string v = DocumentsFromUserDirs(config + "/user-dirs.dirs", home);
    if (!v.empty()) return v;
  }
  return home.empty() ? std::string() : home + "/Documents";
}

std::string HostAppDataFolder() {
  std::string v = Absolute(std::getenv("XDG_DATA_HOME"));
  while (v.size() > 1 && v.back() == '/') v.pop_back();
  if (!v.empty()) return v;
  const std::string home = Home();
  return home.empty() ? std::string() : home + "/.local/share";
}

bool HostRandomBytes(uint8_t* out, size_t n) {
  size_t got = 0;
  while (got < n) {
    // getrandom may deliver fewer bytes than asked, so the loop continues behind those already
    // written.
    const ssize_t r = getrandom(out + got, n - got, 0);
    if (r <= 0) return false;
    got += static_cast<size_t>(r);
  }
  return true;
}
