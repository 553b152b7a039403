// zav-pack SRC_DIR OUT.qoz: packs a data folder tree into an archive, one
// section per folder ("dwq\an" for nested folders).
#include <cstdio>

#include <filesystem>

#include "writers/archive_writer.h"
#include "writers/tool_args.h"

namespace {

const ToolInfo kTool{"zav-pack",
                     "usage: zav-pack SRC_DIR OUT.qoz\n"
                     "  packs the data folder tree SRC_DIR into the archive OUT.qoz (a game reads\n"
                     "  \"iospack.qoz\" in its folder), one section per folder\n"};

}  // namespace

int main(int argc, char** argv) {
  // A result of 0 or more is an exit code and ends the run here; a negative one lets the work go
  // on.
  if (const int rc = ToolStart(kTool, argc, argv, 2); rc >= 0) return rc;
  if (!ToolInputFolder(kTool, argv[1]) || !ToolOutputFolder(kTool, argv[2])) return 1;
  std::vector<ArchiveSection> sections;
  try {
    // Only the walk of the tree sits in the try block, so an unreadable folder ends in a message
    // naming the path, not in an uncaught exception.
    sections = SectionsFromTree(argv[1]);
  } catch (const std::filesystem::filesystem_error& e) {
    return ToolFail(kTool, "cannot read " + e.path1().string() + ": " + e.code().message());
  }
  if (!WriteFileBytes(argv[2], BuildArchive(sections))) return ToolFail(kTool, std::string("cannot write ") + argv[2]);
  // Sums over the sections: two of them holding 3 and 4 files print "2 sections, 7 files".
  size_t files = 0;
  for (const auto& s : sections) files += s.files.size();
  std::printf("zav-pack: %zu sections, %zu files\n", sections.size(), files);
  return 0;
}
