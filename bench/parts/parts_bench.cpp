// The interface parts' per-frame work: saving and putting back the screen
// under the floating parts, drawing a cross-fading button and a zooming menu
// opening, each against memcpy of the same rectangles in the same run.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/lists/name_list.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/menu_button_panel.h"
#include "parts/buttons/menu_button_setup.h"
#include "parts/floating_layer_back.h"
#include "writers/picture_fill.h"

namespace {

struct Rect {
  int x, y, w, h;
};

// The floating parts of a busy story frame: 12 buttons, the message cursor,
// the notice and the mouse cursor.
std::vector<std::pair<int, Rect>> FloatingRects() {
  std::vector<std::pair<int, Rect>> r;
  const int slots[12] = {4, 8, 12, 14, 15, 16, 18, 20, 22, 24, 26, 28};
  // The product is taken before the remainder: i = 10 gives 640 and x = 660, while i = 11 gives
  // 704 % 700 = 4 and x = 24. The last button therefore lies over the first, and none reaches past
  // x = 756.
  for (int i = 0; i < 12; ++i) r.push_back({slots[i], {20 + 64 * i % 700, 540, 96, 32}});
  r.push_back({32, {620, 20, 160, 80}});
  r.push_back({2, {700, 500, 32, 32}});
  r.push_back({0, {400, 300, 32, 32}});
  return r;
}

// Each benchmark declares its Screen first, so it is destroyed last, after the parts and pictures
// that were used with it.
struct Screen {
  Screen() { screen.Create(800, 600, 0); }
  ~Screen() { screen.Destroy(); }
  CScreenBuffer screen;
};

// Both pitches count pixels, while memcpy needs bytes, hence w * 4. Rows are copied one at a time
// because the screen and the saved block differ in pitch.
void CopyRect(uint32_t* dst, int dst_pitch, const uint32_t* src, int src_pitch, int w, int h) {
  for (int y = 0; y < h; ++y) std::memcpy(dst + y * dst_pitch, src + y * src_pitch, w * 4);
}

void zav_floating_save_restore(benchmark::State& state) {
  Screen s;
  CFloatingLayerBack store;
  const auto rects = FloatingRects();
  // The buffers get their sizes before the timing starts; SaveBack is then given only a slot and a
  // position.
  for (const auto& [slot, r] : rects) store.GetBuffer(slot, r.w, r.h);
  for (auto _ : state) {
    // Saving walks the list backwards, from slot 0 to slot 4. Nothing is drawn between saving and
    // restoring, so the screen looks the same at the start of each turn.
    for (auto it = rects.rbegin(); it != rects.rend(); ++it) store.SaveBack(it->first, it->second.x, it->second.y);
    CScreenBuffer::ClearDirtyRects();
    store.RestoreAll();
    benchmark::ClobberMemory();
  }
}

void ref_floating_save_restore(benchmark::State& state) {
  Screen s;
  const auto rects = FloatingRects();
  std::vector<std::vector<uint32_t>> saved;
  for (const auto& p : rects) saved.emplace_back(static_cast<size_t>(p.second.w) * p.second.h);
  for (auto _ : state) {
    // All rectangles are saved before any is put back, so a turn costs two copies of each, the
    // least that saving and restoring can take.
    for (size_t i = 0; i < rects.size(); ++i) {
      const Rect& r = rects[i].second;
      CopyRect(saved[i].data(), r.w, ScreenPixels + r.y * 800 + r.x, 800, r.w, r.h);
    }
    for (size_t i = 0; i < rects.size(); ++i) {
      const Rect& r = rects[i].second;
      CopyRect(ScreenPixels + r.y * 800 + r.x, 800, saved[i].data(), r.w, r.w, r.h);
    }
    benchmark::ClobberMemory();
  }
}

std::unique_ptr<CPicture> Looks(int w, int h) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  std::vector<uint8_t> mask(px.size());
  // A multiplicative pattern gives neighbouring pixels unlike colours, with the top byte cleared.
  // Every seventh pixel has mask 128 and the rest 255, so drawing meets both half-covered and
  // fully covered pixels.
  for (size_t i = 0; i < px.size(); ++i) {
    px[i] = static_cast<uint32_t>(i * 2654435761u) & 0x00FFFFFF;
    mask[i] = static_cast<uint8_t>(i % 7 == 0 ? 128 : 255);
  }
  auto p = std::make_unique<CPicture>();
  p->Init();
  FillPicture(p.get(), w, h, px.data(), mask.data());
  return p;
}

void zav_button_crossfade(benchmark::State& state) {
  Screen s;
  // The picture is four button widths by two button heights: 800 = 4 * 200 and 96 = 2 * 48.
  auto looks = Looks(800, 96);
  CCommonButton b(nullptr, "b", nullptr);
  b.SetSize(200, 48);
  b.x = 300;
  b.y = 280;
  b.picture = looks.get();
  b.anime[0] = {2, 4, 5};  // two frames, a cross-fade every frame
  for (auto _ : state) {
    CScreenBuffer::ClearDirtyRects();
    // Puts the animation counter back before each Print, so that every turn draws the same step of
    // the cross-fade.
    b.animeCount[0] = 1;
    b.Print();
    benchmark::ClobberMemory();
  }
}

void ref_button_crossfade(benchmark::State& state) {
  Screen s;
  auto looks = Looks(800, 96);
  for (auto _ : state) {
    // The same 200 x 48 pixels at (300, 280) as the button covers, copied without any blending.
    CopyRect(ScreenPixels + 280 * 800 + 300, 800, looks->pixels, 800, 200, 48);
    benchmark::ClobberMemory();
  }
}

void zav_menu_zoom_open(benchmark::State& state) {
  Screen s;
  auto looks = Looks(880, 52);
  CNameList list(64);
  const char text[] = "basicButtonNumber 4 menu1Button1SizeX 220 menu1Button1SizeY 52 menuNextY 64 "
                      "menu1button1PrintX 290 menu1button1PrintY 250";
  // The length leaves out the closing zero of the literal. The order of the set-up matters: the
  // list must hold its text before the setup is made from it, and the panel is made from the
  // setup.
  list.AppendText(text, sizeof text - 1, "bench");
  CMenuButtonSetup setup(&list, 0);
  CMenuButtonPanel panel(&setup, nullptr);
  // Four buttons, matching basicButtonNumber in the text; they share one picture, which is set
  // before Init runs.
  for (int b = 0; b < 4; ++b) panel.ModeButton(b)->picture = looks.get();
  panel.Init();
  for (auto _ : state) {
    CScreenBuffer::ClearDirtyRects();
    panel.PrintAnime(10, 20, 7, 0, 0);  // zoom in both directions, fading
    benchmark::ClobberMemory();
  }
}

void ref_menu_zoom_open(benchmark::State& state) {
  Screen s;
  auto looks = Looks(880, 52);
  for (auto _ : state) {
    // Stands for the buttons at half size about their centres: 220 x 52 shrinks to 110 x 26, which
    // moves the corner by 55 and 13, from (290, 250) to (345, 263). The step of 64 is menuNextY.
    for (int b = 0; b < 4; ++b) CopyRect(ScreenPixels + (263 + 64 * b) * 800 + 345, 800, looks->pixels, 880, 110, 26);
    benchmark::ClobberMemory();
  }
}

BENCHMARK(zav_floating_save_restore)->Unit(benchmark::kMicrosecond);
BENCHMARK(ref_floating_save_restore)->Unit(benchmark::kMicrosecond);
BENCHMARK(zav_button_crossfade)->Unit(benchmark::kMicrosecond);
BENCHMARK(ref_button_crossfade)->Unit(benchmark::kMicrosecond);
BENCHMARK(zav_menu_zoom_open)->Unit(benchmark::kMicrosecond);
BENCHMARK(ref_menu_zoom_open)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
