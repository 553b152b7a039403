// The galleries' two heavy frames, at 800 x 600 and 1920 x 1080, against one
// memcpy of the back buffer of the same size:
// - a thumbnail page load of the picture grid: its flags read, the page
//   started and its 12 seen thumbnails decoded;
// - a viewer frame through the whole frame step while a four-piece picture
//   twice the screen's width scrolls and the wipe from its variant runs,
//   and the same viewer step and drawing alone, without the present.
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
#include "base/tables/cg_list.h"
#include "core/game.h"
#include "host/headless/headless_backend.h"
#include "host/host_dialog.h"
#include "host/host_files.h"
#include "host/host_messages.h"
#include "host/host_window.h"
#include "modes/extras/common_print_cg.h"
#include "modes/extras/common_select_cg.h"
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

std::vector<uint8_t> Picture(int w, int h, uint32_t tint, DwqKind kind) {
  DwqImage img;
  img.w = w;
  img.h = h;
  img.px.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.px[static_cast<size_t>(y) * w + x] = tint ^ static_cast<uint32_t>((x * 255 / w) << 8 | (y * 255 / h));
  return BuildDwq(kind, img);
}

// Row 1: a four-piece picture with a variant in one cell, then twelve
// pictures so that the grid's first page is full of seen thumbnails.
std::string MakeGalleryGame(int w, int h) {
  char tmpl[] = "/tmp/zav-bench-gallery-XXXXXX";
  const std::string dir = mkdtemp(tmpl);
  WriteListFile(dir + "/init/game.xtx",
                "frameTime 50", false);
  WriteListFile(dir + "/init/nothing.xtx", "nextMode title", false);
  WriteListFile(dir + "/init/PrintCG.xtx", "diffFadeType 1 diffFadeTime 1000000000", false);
  for (const char* name :
       {"init/mainControl", "init/title", "init/Config", "init/logo", "init/opening", "init/load", "init/save",
        "init/BackLog", "init/ListenBGM", "init/PrintMessage", "init/SelectCG", "init/SelectMessage",
        "init/SelectMovie", "init/SelectMovieChara", "init/SelectScene", "init/SelectSceneChara",
        "init/SystemMenu", "init/miniGame", "init/omake", "init/optionButton", "init/selectcgchara",
        "init/CodecError", "qoz/systemse", "qoz/sceneVoice", "spt/bgmlist", "spt/charaname", "spt/command",
        "spt/facelist", "spt/function", "spt/selist", "spt/cgVoice"})
    WriteListFile(dir + "/" + name + ".xtx", "", false);
  std::string row = "[\x81\xA8" "4:1000000000_0]ev00 @ev00b";
  for (int i = 1; i <= 12; ++i) row += " ev" + std::to_string(100 + i).substr(1);
  WriteListFile(dir + "/spt/cglist01.xtx", row, false);
  const std::vector<uint8_t> piece = Picture(w / 2, h, 0x204080, DwqKind::kBmp);
  WriteFile(dir + "/dwq/ev/ev00.dwq", piece);
  for (int k = 2; k <= 4; ++k) WriteFile(dir + "/dwq/ev/ev00_" + std::to_string(k) + ".dwq", piece);
  WriteFile(dir + "/dwq/ev/ev00b.dwq", Picture(w, h, 0x402010, DwqKind::kBmp));
  // Thumbnails in the grid's cell size, as the games ship them (JPEG).
  WriteFile(dir + "/dwq/sys/sm/smev00.dwq", Picture(133, 100, 0x306090, DwqKind::kJpeg));
  for (int i = 1; i <= 12; ++i)
    WriteFile(dir + "/dwq/sys/sm/smev" + std::to_string(100 + i).substr(1) + ".dwq",
              Picture(133, 100, 0x306090 + static_cast<uint32_t>(i), DwqKind::kJpeg));
  WriteFile(dir + "/dwq/sys/bg_cg.dwq", Picture(w, h, 0x101010, DwqKind::kBmp));
  std::string errors;
  if (!BuildScripts(dir, {{"sys", "sys.zs", "var idle = 0\nend\n"}}, &errors)) std::fprintf(stderr, "%s\n", errors.c_str());
  return dir;
}

struct GalleryBenchGame {
  GalleryBenchGame(int w, int h) : width(w), height(h) {
    dir = MakeGalleryGame(w, h);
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
    for (int j = 0; j < 14; ++j) systemFile.SetCGFlag(0, j);
    g_pictureListCount = 1;
    game = std::make_unique<CGame>(window.get(), &systemFile, w, h, 32);
    g_pGame = game.get();
    game->SetMainControl(&mainControl);
    game->GeneralCreate();
    game->PostCreate();
    game->CopyExpansionOptions();
    g_pictureListCount = 0;
    for (int i = 0; i < 5; ++i) Frame();
  }
  ~GalleryBenchGame() {
    game.reset();
    g_pGame = nullptr;
    window.reset();
    ReleaseArchive();
    HostSetCurrentFolder(old.c_str());
    std::filesystem::remove_all(dir);
  }
  void Frame() {
    HostMessage msg;
    while (window->PollEvent(&msg)) game->WindowProc(window.get(), msg.message, msg.wParam, msg.lParam);
    game->GameFrame(50);
    window->FrameDone();
  }
  int width, height;
  std::string dir, old;
  std::unique_ptr<CHostWindow> window;
  CMainControl mainControl;
  CCommonSystemFile systemFile;
  std::unique_ptr<CGame> game;
};

void PageLoad(benchmark::State& state, int w, int h) {
  GalleryBenchGame g(w, h);
  auto* grid = dynamic_cast<CCommonSelectCG*>(g.game->ModeObject(17));
  if (!grid || !g.game->CgList()) return state.SkipWithError("no picture grid");
  g.game->CgList()->currentRow = 0;
  g.game->CgList()->currentColumn = 1;
  g.game->SetCurrentMode(17);
  grid->ClassInit();
  if (grid->State(11) != CThumbnailGrid::kSeen) state.SkipWithError("the page is not full of seen cells");
  for (auto _ : state) {
    grid->Init();
    benchmark::ClobberMemory();
  }
}

// draw_only: the viewer's own step and drawing, without the present the
// frame step adds, to tell the two costs apart.
void ViewerFrame(benchmark::State& state, int w, int h, bool draw_only = false) {
  GalleryBenchGame g(w, h);
  auto* viewer = dynamic_cast<CCommonPrintCG*>(g.game->ModeObject(23));
  if (!viewer || !g.game->CgList()) return state.SkipWithError("no picture viewer");
  g.game->CgList()->currentRow = 0;
  g.game->CgList()->currentColumn = 1;
  g.game->SetCurrentMode(23);
  viewer->ClassInit();
  // One wheel notch up steps back to the four-piece picture of the same cell.
  g.window->PostMessage(WM_MOUSEWHEEL, static_cast<uintptr_t>(120) << 16, 0);
  for (int i = 0; i < 3; ++i) g.Frame();
  if (g.game->CurrentMode() != 23 || g.game->CgList()->currentColumn != 0 || !viewer->SameCell() ||
      viewer->Across() != 4 || !viewer->ScrollingX())
    state.SkipWithError("the viewer is not wiping into the scrolling picture");
  for (auto _ : state) {
    if (draw_only) {
      viewer->Calcu();
      viewer->Print();
    } else {
      g.Frame();
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * w * h * 4);
}

void BackBufferCopy(benchmark::State& state, int w, int h) {
  std::vector<uint32_t> from(static_cast<size_t>(w) * h, 0x123456), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * 4);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * w * h * 4);
}

#define GALLERY_CASE(size, w, h)                                                        \
  void zav_gallery_page_load_##size(benchmark::State& s) { PageLoad(s, w, h); }         \
  void zav_gallery_viewer_wipe_##size(benchmark::State& s) { ViewerFrame(s, w, h); }    \
  void zav_gallery_viewer_draw_##size(benchmark::State& s) { ViewerFrame(s, w, h, true); } \
  void ref_gallery_##size(benchmark::State& s) { BackBufferCopy(s, w, h); }             \
  BENCHMARK(zav_gallery_page_load_##size)->Unit(benchmark::kMicrosecond);               \
  BENCHMARK(zav_gallery_viewer_wipe_##size)->Unit(benchmark::kMicrosecond);             \
  BENCHMARK(zav_gallery_viewer_draw_##size)->Unit(benchmark::kMicrosecond);             \
  BENCHMARK(ref_gallery_##size)->Unit(benchmark::kMicrosecond);

GALLERY_CASE(800x600, 800, 600)
GALLERY_CASE(1920x1080, 1920, 1080)

}  // namespace
