/*
 * Chooses a place for a diagnostic file and opens it there for writing. HostOpenDiagnosticFile
 * turns down an unknown mode first, gets the path from HostDiagnosticPath, and wraps the
 * descriptor in a stream only after fstat has shown a regular file.
 */
#include "host/host_diag_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "host/host_files.h"

std::string HostDiagnosticPath(const char* name) {
  const std::string here = HostCurrentFolder();
  if (HostIsWritableFolder(here.empty() ? "." : here.c_str())) return name;
  std::string base;
  if (const char* s = std::getenv("XDG_STATE_HOME"); s && s[0] == '/') {
    base = s;
  } else if (const char* h = std::getenv("HOME"); h && h[0] == '/') {
    base = std::string(h) + "/.local/state";
  } else {
    return name;
  }
  // The last part of the current folder names the subfolder: "/games/foo/" gives "foo". The root
  // folder leaves nothing and an unknown folder is ".", so both become "_".
  std::string game = here;
  while (game.size() > 1 && game.back() == '/') game.pop_back();
  const size_t slash = game.rfind('/');
  if (slash != std::string::npos) game = game.substr(slash + 1);
  if (game.empty() || game == "." || game == "..") game = "_";
  const std::string dir = base + "/zav/" + game;
  HostCreateFolders(dir.c_str());
  return dir + "/" + name;
}

FILE* HostOpenDiagnosticFile(const char* name, const char* mode) {
  if (!name || !mode) return nullptr;
  const bool append = mode[0] == 'a';
  if (!append && mode[0] != 'w') return nullptr;
  const std::string path = HostDiagnosticPath(name);
  // Never through a link, and only into a regular file: O_NONBLOCK keeps a
  // named pipe from holding up the open, and O_TRUNC waits for the check.
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | (append ? O_APPEND : 0);
  const int fd = open(path.c_str(), flags, 0644);
  if (fd < 0) return nullptr;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (!append && ftruncate(fd, 0) != 0)) {
    close(fd);
    return nullptr;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // fdopen with "w" does not truncate; the ftruncate above has emptied the file.
  FILE* f = fdopen(fd, append ? "a" : "w");
  // On success the stream owns the descriptor, and its fclose closes it.
  if (!f) close(fd);
  return f;
}
