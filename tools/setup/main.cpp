// zav-setup GAMEDIR NAME: prints settings list NAME as the engine reads it,
// one "key=value" a line (a key without a value is left out).
#include <cstdio>

#include "base/files/file_access.h"
#include "base/lists/name_list.h"
#include "base/lists/setup_list.h"
#include "host/host_files.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: zav-setup GAMEDIR NAME\n");
    return 2;
  }
  if (!HostSetCurrentFolder(argv[1])) {
    std::fprintf(stderr, "zav-setup: no folder %s\n", argv[1]);
    return 2;
  }
  FILE* saved = stdout;
  stdout = stderr;
  InitArchive();
  CSetupList setup;
  const int ok = setup.Load(argv[2]);
  stdout = saved;
  if (!ok) return 1;
  const CNameList* list = setup.List();
  for (int i = 0; i + 1 < list->Count(); i += 2) std::printf("%s=%s\n", list->GetName(i), list->GetName(i + 1));
  ReleaseArchive();
  return 0;
}
