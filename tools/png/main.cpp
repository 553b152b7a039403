// zav-png GAMEDIR NAME OUT.png: loads picture NAME as a script names it
// ("bg01" for "dwq\bg01.dwq", "sys\button" for an interface picture) the way
// the engine does (pack or file, archive or folders, the "game" settings for
// the packs and the JPEG transform) and writes it as a PNG, its mask as
// alpha. NAME is given in UTF-8.
#include <cstdio>
#include <string>
#include <vector>

#include "base/files/file_access.h"
#include "base/graphics/picture.h"
#include "base/graphics/picture_load.h"
#include "base/lists/setup_list.h"
#include "host/host_dialog.h"
#include "host/host_files.h"
#include "host/host_text.h"
#include "writers/png_io.h"
#include "writers/tool_run.h"

namespace {

const ToolInfo kTool{"zav-png",
                     "usage: zav-png GAMEDIR NAME OUT.png\n"
                     "  loads the picture NAME (\"bg01\", \"sys\\button\", in UTF-8) of GAMEDIR as the\n"
                     "  engine does and writes it as a PNG, its mask as alpha; prints its size\n"};

}  // namespace

int main(int argc, char** argv) {
  if (const int rc = ToolStart(kTool, argc, argv, 3); rc >= 0) return rc;
  std::string out = argv[3];
  if (!out.empty() && out[0] != '/') out = HostCurrentFolder() + "/" + out;
  if (!ToolInputFolder(kTool, argv[1]) || !ToolOutputFolder(kTool, out)) return 1;
  HostSetDebugEcho(false);
  if (!EnterToolGame(kTool, argv[1])) return 1;
  CSetupList game;
  int level = 0, mmx = 1;
  if (game.Load("game")) {
    game.GetInt(&level, "dwqPackLevel");
    game.GetInt(&mmx, "jpegMMX");
  }
  SetDwqPackLevel(level);
  SetJpegMmx(mmx);
  LoadDwqPackTables();
  std::string name = HostUtf8ToSjis(argv[2]);
  CPicture pic;
  pic.Init();
  int rc = 0;
  if (!pic.LoadDWQ(name.c_str(), 0)) {
    std::fprintf(stderr, "zav-png: %s cannot be loaded\n", argv[2]);
    for (const std::string& line : HostTakeDebugLines()) std::fprintf(stderr, "  %s", HostSjisToUtf8(line).c_str());
    rc = 1;
  } else {
    const bool masked = pic.hasMask && pic.MaskUsable();
    std::printf("%s: %dx%d%s%s, valid %d,%d-%d,%d\n", argv[2], pic.width, pic.height, masked ? ", mask" : "",
                pic.fromPack ? ", from a pack" : "", pic.validLeft, pic.validTop, pic.validRight, pic.validBottom);
    if (!WritePngXrgb(out, pic.width, pic.height, pic.pixels, pic.width, masked ? pic.mask : nullptr, pic.width)) {
      std::fprintf(stderr, "zav-png: cannot write %s\n", out.c_str());
      rc = 1;
    }
  }
  pic.Flush();
  FreeDwqPackTables();
  ReleaseArchive();
  return rc;
}
