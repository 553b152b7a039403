// zav-setup GAMEDIR NAME: prints settings list NAME as the engine reads it,
// one "key=value" a line (a key without a value is left out).
#include <cstdio>

#include "base/files/file_access.h"
#include "base/lists/name_list.h"
#include "base/lists/setup_list.h"
#include "host/host_files.h"
#include "writers/tool_run.h"

namespace {

const ToolInfo kTool{"zav-setup",
                     "usage: zav-setup GAMEDIR NAME\n"
                     "  prints the settings list NAME of GAMEDIR (\"init\\NAME.xtx\", or\n"
                     "  \"init2\\NAME.fxf\") as the engine reads it, one \"key=value\" a line\n"};

}  // namespace

int main(int argc, char** argv) {
  if (const int rc = ToolStart(kTool, argc, argv, 2); rc >= 0) return rc;
  if (!EnterToolGame(kTool, argv[1])) return 1;
  CSetupList setup;
  if (!setup.Load(argv[2])) return 1;
  const CNameList* list = setup.List();
  for (int i = 0; i + 1 < list->Count(); i += 2) std::printf("%s=%s\n", list->GetName(i), list->GetName(i + 1));
  ReleaseArchive();
  return 0;
}
