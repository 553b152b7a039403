// One frame of the story screen: a background, two characters, the
// message window with its name plate, a speaker's name and four lines being
// revealed at one character a frame, and the click-wait cursor once a page
// is complete (then the page starts again), run through the whole frame
// step with the present on the headless display, at 800 x 600 and
// 1920 x 1080. The reference is one memcpy of the back buffer.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/main_control.h"
#include "base/files/file_access.h"
#include "core/game.h"
#include "host/headless/headless_backend.h"
#include "host/host_dialog.h"
#include "host/host_files.h"
#include "host/host_text.h"
#include "host/host_window.h"
#include "modes/story/common_print_message.h"
#include "saves/common_system_file.h"
#include "writers/dwq_writer.h"
#include "writers/list_writer.h"
#include "writers/script_compiler.h"

namespace {

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

// A picture of w x h: a gradient, or a rounded figure with a soft mask.
std::vector<uint8_t> Picture(int w, int h, uint32_t tint, bool figure) {
  DwqImage img;
  img.w = w;
  img.h = h;
  img.px.resize(static_cast<size_t>(w) * h);
  if (figure) img.mask.resize(img.px.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t i = static_cast<size_t>(y) * w + x;
      img.px[i] = tint ^ static_cast<uint32_t>((x * 255 / w) << 8 | (y * 255 / h));
      if (figure) {
        const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
        const double d = dx * dx + dy * dy;
        img.mask[i] = d < 0.9 ? 255 : d < 1 ? static_cast<uint8_t>((1 - d) * 2550) : 0;
      }
    }
  return BuildDwq(DwqKind::kPng, img);
}

std::string MakeStoryGame(int w, int h) {
  char tmpl[] = "/tmp/zav-bench-story-XXXXXX";
  const std::string dir = mkdtemp(tmpl);
  const int wx = 20, wy = h - 142, ww = w - 40, wh = 134;
  char list[512];
  WriteListFile(dir + "/init/game.xtx", "frameTime 50", false);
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
  for (const char* name :
       {"init/mainControl", "init/nothing", "init/logo", "init/title", "init/opening", "init/load", "init/save",
        "init/BackLog", "init/Config", "init/ListenBGM", "init/PrintCG", "init/SelectCG", "init/SelectMessage",
        "init/SelectMovie", "init/SelectMovieChara", "init/SelectScene", "init/SelectSceneChara",
        "init/SystemMenu", "init/miniGame", "init/omake", "init/optionButton", "init/selectcgchara",
        "init/CodecError", "qoz/systemse", "qoz/sceneVoice", "spt/bgmlist", "spt/charaname", "spt/command",
        "spt/facelist", "spt/function", "spt/selist"})
    WriteListFile(dir + "/" + name + ".xtx", "", false);
  WriteFile(dir + "/dwq/bg/bg01.dwq", Picture(w, h, 0x204080, false));
  WriteFile(dir + "/dwq/ch/ch01.dwq", Picture(300, 500, 0xC05070, true));
  WriteFile(dir + "/dwq/ch/ch02.dwq", Picture(300, 500, 0x4060C0, true));
  WriteFile(dir + "/dwq/sys/ta_meswin.dwq", Picture(ww, wh, 0x102040, true));
  WriteFile(dir + "/dwq/sys/ta_namewin.dwq", Picture(196, 36, 0x402040, true));
  WriteFile(dir + "/dwq/sys/mes_cur.dwq", Picture(24 * 8, 24, 0xF0E090, true));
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

struct StoryBenchGame {
  StoryBenchGame(int w, int h) {
    dir = MakeStoryGame(w, h);
    old = HostCurrentFolder();
    HostSetCurrentFolder(dir.c_str());
    HostUseHeadless(HostHeadlessOptions());
    HostSetBoxEcho(false);
    HostSetProblemEcho(false);
    InitArchive();
    window.reset(HostCreateWindow());
    window->Create("", 0, 0, w, h);
    window->Show(true);
    WindowFit& fit = mainControl.windowFit;
    fit.gameWidth = fit.realWidth = fit.fitWidth = w;
    fit.gameHeight = fit.realHeight = fit.fitHeight = h;
    systemFile.Load(0);
    game = std::make_unique<CGame>(window.get(), &systemFile, w, h, 32);
    g_pGame = game.get();
    game->SetMainControl(&mainControl);
    game->GeneralCreate();
    game->PostCreate();
    game->CopyExpansionOptions();
    text = HostUtf8ToSjis(
        "案内役\r\nこんにちは。今日は物語の一場面をお見せします。\r\n背景と二人の人物、名前と四行の文章が\r\n"
        "一文字ずつ現れ、読み終えるとカーソルが\r\n出て、また始めから現れます。");
    // Past the boot screen, then a new game runs the story's script.
    for (int i = 0; i < 5; ++i) Frame();
    game->NewGame(-1, 0);
    for (int i = 0; i < 60 && game->CurrentMode() != 10; ++i) Frame();
  }
  ~StoryBenchGame() {
    game.reset();
    g_pGame = nullptr;
    window.reset();
    ReleaseArchive();
    HostSetCurrentFolder(old.c_str());
    HostSetProblemEcho(true);
    std::filesystem::remove_all(dir);
  }
  void Frame() {
    HostMessage msg;
    while (window->PollEvent(&msg)) game->WindowProc(window.get(), msg.message, msg.wParam, msg.lParam);
    game->GameFrame(50);
    window->FrameDone();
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
  std::string dir, old, text;
  int completeFrames = 0;
  std::unique_ptr<CHostWindow> window;
  CMainControl mainControl;
  CCommonSystemFile systemFile;
  std::unique_ptr<CGame> game;
};

void StoryFrame(benchmark::State& state, int w, int h) {
  StoryBenchGame g(w, h);
  if (g.game->CurrentMode() != 10) state.SkipWithError("the message screen is not current");
  for (auto _ : state) {
    g.StoryFrame();
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * w * h * 4);
}

void Copy(benchmark::State& state, int w, int h) {
  std::vector<uint32_t> from(static_cast<size_t>(w) * h, 0x123456), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * 4);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * w * h * 4);
}

void zav_story_frame_800x600(benchmark::State& state) { StoryFrame(state, 800, 600); }
void ref_story_frame_800x600(benchmark::State& state) { Copy(state, 800, 600); }
void zav_story_frame_1920x1080(benchmark::State& state) { StoryFrame(state, 1920, 1080); }
void ref_story_frame_1920x1080(benchmark::State& state) { Copy(state, 1920, 1080); }

BENCHMARK(zav_story_frame_800x600)->Unit(benchmark::kMicrosecond);
BENCHMARK(ref_story_frame_800x600)->Unit(benchmark::kMicrosecond);
BENCHMARK(zav_story_frame_1920x1080)->Unit(benchmark::kMicrosecond);
BENCHMARK(ref_story_frame_1920x1080)->Unit(benchmark::kMicrosecond);

}  // namespace
