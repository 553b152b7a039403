// zav [GAMEDIR]: runs the game in GAMEDIR (default: the program's folder).
// Until the window and loop stand, it reports what it finds in the data.
#include <cstdio>
#include <cstring>
#include <string>

#include "base/files/file_access.h"
#include "base/files/pack_archive.h"
#include "base/lists/name_list.h"
#include "base/lists/setup_list.h"
#include "host/host_files.h"
#include "host/host_text.h"

int main(int argc, char** argv) {
  std::string dir = HostModuleFolder();
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] == '-') {
      std::fprintf(stderr, "usage: zav [GAMEDIR]\n");
      return 2;
    }
    dir = argv[i];
  }
  const std::string old_dir = HostCurrentFolder();
  if (!HostSetCurrentFolder(dir.c_str())) {
    std::fprintf(stderr, "zav: no game folder %s\n", dir.c_str());
    return 2;
  }
  InitArchive();
  if (g_bArchiveMode) {
    std::printf("archive: %lld sections\n", static_cast<long long>(g_pPackArchive->SectionCount()));
    for (int64_t i = 0; i < g_pPackArchive->SectionCount(); ++i) {
      const CPackSection* s = g_pPackArchive->Section(i);
      std::printf("  %s: %lld files\n", HostSjisToUtf8(s->FolderName()).c_str(),
                  static_cast<long long>(s->FileCount()));
    }
  } else {
    std::printf("no archive: data come from the folders\n");
  }
  for (const char* name : {"mainControl", "game"}) {
    CSetupList setup;
    if (setup.Load(name)) std::printf("list %s: %d words\n", name, setup.List()->Count());
  }
  int64_t size = 0;
  if (FILE* f = OpenGameFile("spt\\sys.spt", &size)) {
    std::printf("start script spt\\sys.spt: %lld bytes\n", static_cast<long long>(size));
    std::fclose(f);
  }
  ReleaseArchive();
  HostSetCurrentFolder(old_dir.c_str());
  return 0;
}
