// zav-cat GAMEDIR PATH: writes to standard output the bytes the engine reads
// for data path PATH when it runs in GAMEDIR (archive or folders).
#include <cstdio>

#include "base/files/file_access.h"
#include "host/host_files.h"
#include "writers/tool_run.h"

namespace {

const ToolInfo kTool{"zav-cat",
                     "usage: zav-cat GAMEDIR PATH\n"
                     "  writes to standard output the bytes the engine reads for the data path\n"
                     "  PATH (\"spt\\sys.spt\") in GAMEDIR, from its archive or its folders\n"};

}  // namespace

int main(int argc, char** argv) {
  if (const int rc = ToolStart(kTool, argc, argv, 2); rc >= 0) return rc;
  if (!EnterToolGame(kTool, argv[1])) return 1;
  int64_t size = 0;
  FILE* f = OpenGameFile(argv[2], &size);
  if (!f) return ToolFail(kTool, std::string(argv[2]) + ": " + DescribeGameFileFailure(argv[2]));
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
