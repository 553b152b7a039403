// One frame of the story screen: a background, two characters, the
// message window with its name plate, a speaker's name and four lines being
// revealed at one character a frame, and the click-wait cursor once a page
// is complete (then the page starts again), run through the whole frame
// step with the present on the headless display, at 800 x 600 and
// 1920 x 1080; and the page at rest, written out and waiting. The reference
// is one memcpy of the back buffer.
#include <cstdio>
#include <string>

#include "bench_support.h"
#include "host/host_text.h"
#include "modes/story/common_print_message.h"
#include "writers/list_writer.h"
#include "writers/script_compiler.h"

namespace {

std::string MakeStoryGame(int w, int h) {
  const std::string dir = MakeGameFolder("story");
  const int wx = 20, wy = h - 142, ww = w - 40, wh = 134;
  char list[512];
  std::snprintf(list, sizeof(list),
                "printX %d printY %d sizeX %d sizeY %d nameWindowFlag 1 namePrintX %d namePrintY %d nameSizeX 196 "
                "nameSizeY 36",
                wx, wy, ww, wh, wx + 20, wy - 36);
  WriteListFile(dir + "/init/messageWindow.xtx", list, false);
  std::snprintf(list, sizeof(list), "sizeX1 24 sizeY1 24 printX1 %d printY1 %d animePattern1 8 animeSpeed1 2",
                wx + ww - 40, wy + wh - 32);
  WriteListFile(dir + "/init/messageCursor.xtx", list, false);
  std::snprintf(list, sizeof(list),
                "fontSize 24 printX %d printY %d nextY 28 nameX %d nameY %d windowMessageNumber 5 "
                "customMessageSpeed 1 messageSpeed3 20",
                wx + 40, wy + 14, wx + 40, wy - 30);
  WriteListFile(dir + "/init/PrintMessage.xtx", list, false);
  WriteGameFile(dir + "/dwq/bg/bg01.dwq", BenchPicture(w, h, 0x204080));
  WriteGameFile(dir + "/dwq/ch/ch01.dwq", BenchPicture(300, 500, 0xC05070, BenchMask::kOval));
  WriteGameFile(dir + "/dwq/ch/ch02.dwq", BenchPicture(300, 500, 0x4060C0, BenchMask::kOval));
  WriteGameFile(dir + "/dwq/sys/ta_meswin.dwq", BenchPicture(ww, wh, 0x102040, BenchMask::kOval));
  WriteGameFile(dir + "/dwq/sys/ta_namewin.dwq", BenchPicture(196, 36, 0x402040, BenchMask::kOval));
  WriteGameFile(dir + "/dwq/sys/mes_cur.dwq", BenchPicture(24 * 8, 24, 0xF0E090, BenchMask::kOval));
  char script[1024];
  std::snprintf(script, sizeof(script),
                "sys picture 0, \"bg01\"\nsys effect 0, 0\n"
                "sys picture 4, \"ch01\"\nsys layerrect 4, %d, %d, 300, 500, %d, %d, 300, 500\nsys effect 4, 0\n"
                "sys picture 5, \"ch02\"\nsys layerrect 5, %d, %d, 300, 500, %d, %d, 300, 500\nsys effect 5, 0\n"
                "wait 1\nmsg \"x\"\nend\n",
                w / 2 - 420, h - 560, w / 2 - 420, h - 560, w / 2 + 120, h - 560, w / 2 + 120, h - 560);
  std::string errors;
  if (!BuildScripts(dir, {{"sys", "sys.zs", script}}, &errors)) std::fprintf(stderr, "%s\n", errors.c_str());
  return dir;
}

struct StoryBenchGame : HeadlessGame {
  StoryBenchGame(int w, int h) : HeadlessGame(MakeStoryGame(w, h), w, h, {{}, true, {}}) {
    text = HostUtf8ToSjis(
        "案内役\r\nこんにちは。今日は物語の一場面をお見せします。\r\n背景と二人の人物、名前と四行の文章が\r\n"
        "一文字ずつ現れ、読み終えるとカーソルが\r\n出て、また始めから現れます。");
    // Past the boot screen, then a new game runs the story's script.
    Frames(5);
    game->NewGame(-1, 0);
    FramesUntilMode(10, 60);
  }
  // The frame; a complete page shows its cursor for a few frames and then
  // starts again, so that the frames keep revealing.
  void StoryFrame() {
    CCommonPrintMessage* m = dynamic_cast<CCommonPrintMessage*>(game->ModeObject(10));
    if (m && !m->IsPrinting() && ++completeFrames > 4) {
      completeFrames = 0;
      m->StartMessage(CCommonPrintMessage::kKindWindow, 1, text.c_str(), 0);
    }
    Frame();
  }
  std::string text;
  int completeFrames = 0;
};

void StoryFrame(benchmark::State& state, int w, int h) {
  StoryBenchGame g(w, h);
  if (g.game->CurrentMode() != 10) state.SkipWithError("the message screen is not current");
  RunGameFrames(state, g, w, h, [&g] { g.StoryFrame(); });
}

// The page written out and waiting for a click: the cursor blinks, nothing
// else moves.
void StoryRestFrame(benchmark::State& state, int w, int h) {
  StoryBenchGame g(w, h);
  if (g.game->CurrentMode() != 10) state.SkipWithError("the message screen is not current");
  auto* m = dynamic_cast<CCommonPrintMessage*>(g.game->ModeObject(10));
  if (m) m->StartMessage(CCommonPrintMessage::kKindWindow, 1, g.text.c_str(), 0);
  for (int i = 0; i < 400 && m && m->IsPrinting(); ++i) g.Frame();
  g.Frames(10);
  if (!m || m->IsPrinting()) state.SkipWithError("the page is not written out");
  RunGameFrames(state, g, w, h);
}

void zav_story_frame_800x600(benchmark::State& state) { StoryFrame(state, 800, 600); }
void ref_story_frame_800x600(benchmark::State& state) { BackBufferCopy(state, 800, 600); }
void zav_story_frame_1920x1080(benchmark::State& state) { StoryFrame(state, 1920, 1080); }
void ref_story_frame_1920x1080(benchmark::State& state) { BackBufferCopy(state, 1920, 1080); }
void zav_story_rest_frame_800x600(benchmark::State& state) { StoryRestFrame(state, 800, 600); }
void zav_story_rest_frame_1920x1080(benchmark::State& state) { StoryRestFrame(state, 1920, 1080); }

BENCHMARK(zav_story_frame_800x600)->Unit(benchmark::kMicrosecond);
BENCHMARK(ref_story_frame_800x600)->Unit(benchmark::kMicrosecond);
BENCHMARK(zav_story_frame_1920x1080)->Unit(benchmark::kMicrosecond);
BENCHMARK(ref_story_frame_1920x1080)->Unit(benchmark::kMicrosecond);
BENCHMARK(zav_story_rest_frame_800x600)->Unit(benchmark::kMicrosecond);
BENCHMARK(zav_story_rest_frame_1920x1080)->Unit(benchmark::kMicrosecond);

}  // namespace
