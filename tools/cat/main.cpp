// zav-cat GAMEDIR PATH: writes to standard output the bytes the engine reads
// for data path PATH when it runs in GAMEDIR (archive or folders).
#include <cstdio>

#include "base/files/file_access.h"
#include "host/host_files.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: zav-cat GAMEDIR PATH\n");
    return 2;
  }
  if (!HostSetCurrentFolder(argv[1])) {
    std::fprintf(stderr, "zav-cat: no folder %s\n", argv[1]);
    return 2;
  }
  // The engine's own not-found line goes to standard output; keep that clean.
  InitArchive();
  FILE* saved = stdout;
  stdout = stderr;
  int64_t size = 0;
  FILE* f = OpenGameFile(argv[2], &size);
  stdout = saved;
  if (!f) {
    std::fprintf(stderr, "zav-cat: %s not found\n", argv[2]);
    return 1;
  }
  char buf[65536];
  int64_t left = size;
  while (left > 0) {
    size_t want = left < static_cast<int64_t>(sizeof(buf)) ? static_cast<size_t>(left) : sizeof(buf);
    size_t n = std::fread(buf, 1, want, f);
    if (n == 0) break;
    std::fwrite(buf, 1, n, stdout);
    left -= static_cast<int64_t>(n);
  }
  std::fclose(f);
  ReleaseArchive();
  return left == 0 ? 0 : 1;
}
