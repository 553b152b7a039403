// zav-list encode|decode IN OUT: converts a list between its text form
// (".xtx") and the inverted form (".fxf"). Both directions invert each byte.
#include <cstdio>
#include <cstring>

#include "writers/archive_writer.h"
#include "writers/list_writer.h"

int main(int argc, char** argv) {
  if (argc != 4 || (std::strcmp(argv[1], "encode") != 0 && std::strcmp(argv[1], "decode") != 0)) {
    std::fprintf(stderr, "usage: zav-list encode|decode IN OUT\n");
    return 2;
  }
  std::vector<uint8_t> bytes;
  if (!ReadFileBytes(argv[2], &bytes)) {
    std::fprintf(stderr, "zav-list: cannot read %s\n", argv[2]);
    return 1;
  }
  if (!WriteFileBytes(argv[3], InvertListBytes(bytes))) {
    std::fprintf(stderr, "zav-list: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
