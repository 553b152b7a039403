// The galleries' two heavy frames, at 800 x 600 and 1920 x 1080, against one
// memcpy of the back buffer of the same size:
// - a thumbnail page load of the picture grid: its flags read, the page
//   started and its 12 seen thumbnails decoded;
// - a viewer frame through the whole frame step while a four-piece picture
//   twice the screen's width scrolls and the wipe from its variant runs,
//   and the same viewer step and drawing alone, without the present.
#include <cstdio>
#include <string>

#include "base/tables/cg_list.h"
#include "bench_support.h"
#include "host/host_messages.h"
#include "modes/extras/common_print_cg.h"
#include "modes/extras/common_select_cg.h"
#include "writers/list_writer.h"
#include "writers/script_compiler.h"

namespace {

// A picture of the kind with no mask.
std::vector<uint8_t> Picture(int w, int h, uint32_t tint, DwqKind kind) {
  return BenchPicture(w, h, tint, BenchMask::kNone, kind);
}

// Row 1: a four-piece picture with a variant in one cell, then twelve
// pictures so that the grid's first page is full of seen thumbnails.
std::string MakeGalleryGame(int w, int h) {
  const std::string dir = MakeGameFolder("gallery");
  WriteListFile(dir + "/init/nothing.xtx", "nextMode title", false);
  WriteListFile(dir + "/init/PrintCG.xtx", "diffFadeType 1 diffFadeTime 1000000000", false);
  WriteListFile(dir + "/spt/cgVoice.xtx", "", false);
  std::string row = "[\x81\xA8" "4:1000000000_0]ev00 @ev00b";
  for (int i = 1; i <= 12; ++i) row += " ev" + std::to_string(100 + i).substr(1);
  WriteListFile(dir + "/spt/cglist01.xtx", row, false);
  const std::vector<uint8_t> piece = Picture(w / 2, h, 0x204080, DwqKind::kBmp);
  WriteGameFile(dir + "/dwq/ev/ev00.dwq", piece);
  for (int k = 2; k <= 4; ++k) WriteGameFile(dir + "/dwq/ev/ev00_" + std::to_string(k) + ".dwq", piece);
  WriteGameFile(dir + "/dwq/ev/ev00b.dwq", Picture(w, h, 0x402010, DwqKind::kBmp));
  // Thumbnails in the grid's cell size, as the games ship them (JPEG).
  WriteGameFile(dir + "/dwq/sys/sm/smev00.dwq", Picture(133, 100, 0x306090, DwqKind::kJpeg));
  for (int i = 1; i <= 12; ++i)
    WriteGameFile(dir + "/dwq/sys/sm/smev" + std::to_string(100 + i).substr(1) + ".dwq",
              Picture(133, 100, 0x306090 + static_cast<uint32_t>(i), DwqKind::kJpeg));
  WriteGameFile(dir + "/dwq/sys/bg_cg.dwq", Picture(w, h, 0x101010, DwqKind::kBmp));
  std::string errors;
  if (!BuildScripts(dir, {{"sys", "sys.zs", "var idle = 0\nend\n"}}, &errors)) std::fprintf(stderr, "%s\n", errors.c_str());
  return dir;
}

// Every picture of row 1 seen; the game is made while the picture list
// count reads 1.
HeadlessGameOptions GalleryOptions() {
  HeadlessGameOptions options;
  options.quietProblems = true;
  options.beforeCreate = [](CCommonSystemFile& systemFile) {
    for (int j = 0; j < 14; ++j) systemFile.SetCGFlag(0, j);
    g_pictureListCount = 1;
  };
  return options;
}

struct GalleryBenchGame : HeadlessGame {
  GalleryBenchGame(int w, int h) : HeadlessGame(MakeGalleryGame(w, h), w, h, GalleryOptions()) {
    g_pictureListCount = 0;
    Frames(5);
  }
};

// The screen of `mode` entered with the first row's second picture
// current; null (the benchmark skipped, saying `missing`) when the game has
// no such screen or no picture list.
template <class Screen>
Screen* EnterAtSecondPicture(benchmark::State& state, GalleryBenchGame& g, int mode, const char* missing) {
  auto* screen = dynamic_cast<Screen*>(g.game->ModeObject(mode));
  if (!screen || !g.game->CgList()) {
    state.SkipWithError(missing);
    return nullptr;
  }
  g.game->CgList()->currentRow = 0;
  g.game->CgList()->currentColumn = 1;
  g.game->SetCurrentMode(mode);
  screen->ClassInit();
  return screen;
}

void PageLoad(benchmark::State& state, int w, int h) {
  GalleryBenchGame g(w, h);
  auto* grid = EnterAtSecondPicture<CCommonSelectCG>(state, g, 17, "no picture grid");
  if (!grid) return;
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
  auto* viewer = EnterAtSecondPicture<CCommonPrintCG>(state, g, 23, "no picture viewer");
  if (!viewer) return;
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
