// zav-list encode|decode IN OUT: converts a list between its text form
// (".xtx") and the inverted form (".fxf"). Both directions invert each byte.
#include <cstdio>
#include <cstring>

#include "writers/archive_writer.h"
#include "writers/list_writer.h"
#include "writers/tool_args.h"

namespace {

const ToolInfo kTool{"zav-list",
                     "usage: zav-list encode|decode IN OUT\n"
                     "  converts a list between its text form (\".xtx\", Shift-JIS) and the inverted\n"
                     "  form (\".fxf\", every byte b stored as 255 - b); both directions invert\n"};

}  // namespace

int main(int argc, char** argv) {
  if (const int rc = ToolStart(kTool, argc, argv, 3); rc >= 0) return rc;
  if (std::strcmp(argv[1], "encode") != 0 && std::strcmp(argv[1], "decode") != 0) return ToolUsageError(kTool);
  std::vector<uint8_t> bytes;
  if (!ToolInputFile(kTool, argv[2]) || !ToolOutputFolder(kTool, argv[3])) return 1;
  if (!ReadFileBytes(argv[2], &bytes)) return ToolFail(kTool, std::string("cannot read ") + argv[2]);
  if (!WriteFileBytes(argv[3], InvertListBytes(bytes))) return ToolFail(kTool, std::string("cannot write ") + argv[3]);
  return 0;
}
