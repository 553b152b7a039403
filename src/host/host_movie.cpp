/*
 * Makes movies through the current backend's factory, and judges a path by its text alone, part by
 * part.
 */
#include "host/host_movie.h"

#include <cstring>

#include "host/host_backend.h"

CHostMovie* HostCreateMovie() {
  const HostBackend& b = HostCurrentBackend();
  return b.createMovie ? b.createMovie() : nullptr;
}

bool HostIsMoviePath(const char* path) {
  if (!path || path[0] != '/') return false;
  for (const char* p = path; *p;) {
    while (*p == '/') ++p;
    const char* end = std::strchr(p, '/');
    const size_t len = end ? static_cast<size_t>(end - p) : std::strlen(p);
    // Only the exact dot parts are refused: /a/..b passes, /a/../b does not.
    if ((len == 1 && p[0] == '.') || (len == 2 && p[0] == '.' && p[1] == '.')) return false;
    if (!end) break;
    p = end;
  }
  return true;
}
