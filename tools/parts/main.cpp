// zav-parts GAMEDIR LIST [--input FILE] [--frames N] [--shot FRAME:OUT.png]... [--codes]
//
// Builds the interface parts that settings list LIST of GAMEDIR describes
// over a background on a headless back buffer, plays an input list (the
// format of zav --headless), writes the screens asked for and, with --codes,
// prints the event code of every frame ("FRAME CODE", the code in eight hex
// digits or -1; a slider prints its value). The list's keys say which part
// it is (parts_scene.h). Each frame runs as a screen runs its parts: the
// input of the frame, the parts' step, then their drawing. Ends with 0 when
// its frames are done.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/files/file_access.h"
#include "base/graphics/screen_buffer.h"
#include "base/lists/setup_list.h"
#include "host/host_files.h"
#include "host/host_input_list.h"
#include "parts_scene.h"
#include "writers/tool_run.h"

namespace {

const ToolInfo kTool{"zav-parts",
                     "usage: zav-parts GAMEDIR LIST [--input FILE] [--frames N] [--shot FRAME:OUT.png]... [--codes]\n"
                     "  builds the interface parts the settings list LIST describes, plays the input\n"
                     "  list, writes the screens asked for; --codes prints the event codes per frame\n"};

int Usage(const char* why) { return ToolUsageError(kTool, why); }

}  // namespace

int main(int argc, char** argv) {
  if (const int rc = ToolCommonOptions(kTool, argc, argv); rc >= 0) return rc;
  std::string gameDir, listName;
  ToolRunOptions run;
  bool codes = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    std::string why;
    if (const int taken = TakeToolRunOption(argc, argv, &i, &run, &why); taken != 0) {
      if (taken < 0) return Usage(why.c_str());
    } else if (a == "--codes") {
      codes = true;
    } else if (!TakeToolOperand(a, {&gameDir, &listName}, &why)) {
      return Usage(why.c_str());
    }
  }
  if (gameDir.empty() || listName.empty()) return Usage("GAMEDIR and LIST are required");

  std::vector<HostInputEvent> events;
  if (!ReadToolRun(kTool, &run, &events)) return 1;
  int rc = 0;
  {
    ToolGameScreen game;
    if (!game.Open(kTool, gameDir)) return 1;
    CSetupList list;
    if (!list.Load(listName.c_str())) {
      std::fprintf(stderr, "zav-parts: no settings list %s\n", listName.c_str());
      rc = 1;
    } else {
      PartsScene scene(list.List());
      std::fprintf(stderr, "zav-parts: %s\n", scene.Describe());
      size_t next = 0;
      for (int f = 1; f <= run.frames; ++f) {
        scene.BeginFrame();
        for (; next < events.size() && std::max(events[next].frame, 1) <= f; ++next) scene.Apply(events[next]);
        const int code = scene.Step();
        if (codes) {
          if (code == -1 || scene.PrintsValues())
            std::printf("%d %d\n", f, code);
          else
            std::printf("%d %08X\n", f, static_cast<unsigned>(code));
        }
        if (!WriteToolShots(kTool, run.shots, f)) rc = 1;
      }
    }
  }
  return rc;
}
