// zav-pack SRC_DIR OUT.qoz: packs a data folder tree into an archive, one
// section per folder ("dwq\an" for nested folders).
#include <cstdio>

#include "writers/archive_writer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: zav-pack SRC_DIR OUT.qoz\n");
    return 2;
  }
  std::vector<ArchiveSection> sections;
  try {
    sections = SectionsFromTree(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zav-pack: %s\n", e.what());
    return 1;
  }
  if (!WriteFileBytes(argv[2], BuildArchive(sections))) {
    std::fprintf(stderr, "zav-pack: cannot write %s\n", argv[2]);
    return 1;
  }
  size_t files = 0;
  for (const auto& s : sections) files += s.files.size();
  std::printf("zav-pack: %zu sections, %zu files\n", sections.size(), files);
  return 0;
}
