// A message page through the text printer at 800 x 600: four lines of 40
// full-width characters at 24 pixels with a shadow, rendered cold (the
// string cache emptied before every page) and cached (every line a hit and a
// copy). ref_text_page_copy copies the same four line rectangles with
// memcpy, the floor of a cached page.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

#include "base/graphics/screen_buffer.h"
#include "base/text/font_config.h"
#include "base/text/my_font.h"
#include "base/text/text_drawer.h"
#include "host/host_text.h"

namespace {

struct Page {
  std::unique_ptr<CScreenBuffer> screen;
  std::unique_ptr<CMyFont> font;
  std::unique_ptr<CTextDrawer> drawer;
  std::string text;

  Page() {
    screen = std::make_unique<CScreenBuffer>();
    screen->Create(800, 600, 0);
    g_MyFontConfig = MyFontConfig{};
    SetFukuroMojiType(0);
    font = std::make_unique<CMyFont>();
    drawer = std::make_unique<CTextDrawer>(font.get());
    const std::string line =
        "吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。何でも薄暗いじめじめした所で";
    const std::string sjis = HostUtf8ToSjis(line);
    for (int l = 0; l < 4; ++l) {
      // 40 characters a line, each line different.
      for (int c = 0; c < 40; ++c) text.append(sjis, static_cast<size_t>(((c + 7 * l) % 45) * 2), 2);
      if (l < 3) text += '\n';
    }
  }
  void Print() {
    font->SetFontSize(24);
    drawer->Print(0, 1000, 0, 400, text.c_str(), 24, 255, 255, 255, 0, 28, 0, -1, 0);
  }
};

Page& Shared() {
  static Page* p = new Page();
  return *p;
}

void zav_text_page_cold(benchmark::State& state) {
  Page& p = Shared();
  p.Print();  // fonts and glyphs made once, as in a running game
  for (auto _ : state) {
    p.font->Cache()->Clear();
    p.Print();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 160);
}

void zav_text_page_cold_glyphs(benchmark::State& state) {
  // Also without the host font's glyph bitmaps: a fresh renderer per page.
  Page& p = Shared();
  for (auto _ : state) {
    state.PauseTiming();
    p.drawer.reset();
    p.font = std::make_unique<CMyFont>();
    p.drawer = std::make_unique<CTextDrawer>(p.font.get());
    state.ResumeTiming();
    p.Print();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 160);
}

void zav_text_page_cached(benchmark::State& state) {
  Page& p = Shared();
  p.Print();
  for (auto _ : state) {
    p.Print();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 160);
}

void ref_text_page_copy(benchmark::State& state) {
  Page& p = Shared();
  const CPicture* page = p.font->Cache()->Page();
  for (auto _ : state) {
    for (int l = 0; l < 4; ++l)
      for (int y = 0; y < 24; ++y)
        std::memcpy(ScreenPixels + (400 + 28 * l + y) * 800, page->pixels + (24 * l + y) * page->width, 800 * 4);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 160);
}

}  // namespace

BENCHMARK(zav_text_page_cold)->Unit(benchmark::kMicrosecond);
BENCHMARK(zav_text_page_cold_glyphs)->Unit(benchmark::kMicrosecond);
BENCHMARK(zav_text_page_cached)->Unit(benchmark::kMicrosecond);
BENCHMARK(ref_text_page_copy)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
