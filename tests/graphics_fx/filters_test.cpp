// The whole-screen filters through their owner and singletons: hand-worked
// pixels, every pixel of odd-sized screens (the last ones included), the
// rectangle forms against the whole-screen form, and the packed loops
// against the plain ones on random screens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/graphics/all_graphics.h"
#include "base/graphics/screen_filters.h"
#include "fx_screen.h"

namespace {

// One filter call with the pixel it is given and the pixel it must leave. The call is stored as a
// function because the singletons exist only while a screen does; each lambda reads its global
// pointer when run, not when the table is built.
struct Golden {
  const char* what;
  std::function<void()> apply;
  uint32_t in, out;
};

// In the multi cases -1 for green takes red's level, and for blue it takes green's; -9999 plays
// that part for addsub. So "addsub mixed" adds 10 to red and green, 0xF0 to 0xFA and 0x0A to 0x14,
// while blue 16 - 20 is held at 0. For "grey", blue and green give (29 * 48 + 150 * 32) >> 8 = 24
// and red gives 76 * 16 >> 8 = 4, together 28 = 0x1C. The two parts are shifted separately, so
// each loses its own fraction.
std::vector<Golden> GoldenCases() {
  return {
      // m = 256 keeps the colours; the fourth byte becomes 0.
      {"multi 100", [] { g_pMulti->Apply(100, -1, -1); }, 0x80FF4001, 0x00FF4001},
      {"multi 50", [] { g_pMulti->Apply(50, -1, -1); }, 0x00FFFFFF, 0x007F7F7F},
      // red 50 -> 128, green 0, blue 200 clamped to 100 -> 256.
      {"multi per channel", [] { g_pMulti->Apply(50, 0, 200); }, 0x12FFFFFF, 0x007F00FF},
      // 33 -> 84: 200 * 84 >> 8 = 65.
      {"multi 33", [] { g_pMulti->Apply(33, -1, -1); }, 0x00C8C8C8, 0x00414141},
      {"addsub white", [] { g_pAddSub->Apply(300, -9999, -9999); }, 0x80102030, 0x80FFFFFF},
      {"addsub black", [] { g_pAddSub->Apply(-300, -9999, -9999); }, 0x80102030, 0x80000000},
      {"addsub mixed", [] { g_pAddSub->Apply(10, -9999, -20); }, 0x80F00A10, 0x80FA1400},
      // (29 + 150) * 255 >> 8 = 178, 76 * 255 >> 8 = 75.
      {"grey white", [] { g_pGrey->Apply(); }, 0xFFFFFFFF, 0x00FDFDFD},
      {"grey", [] { g_pGrey->Apply(); }, 0x80102030, 0x001C1C1C},
      {"nega", [] { g_pNega->Apply(); }, 0x80102030, 0x80EFDFCF},
      // grey 28; (28 * 128 + c * 128) >> 8 per byte, the fourth included.
      {"layer grey 128", [] { g_pLayerGrey->Apply(128); }, 0x80102030, 0x4E161E26},
      {"layer grey 256", [] { g_pLayerGrey->Apply(256); }, 0x80102030, 0x1C1C1C1C},
      {"layer grey 0", [] { g_pLayerGrey->Apply(0); }, 0x80102030, 0x80102030},
      // grey 253 tinted by 255, 128, 0: 252, 126, 0; the fourth byte to 0.
      {"sepia 256", [] { g_pLayerSepia->Apply(256, 255, 128, 0); }, 0x80FFFFFF, 0x00FC7E00},
      {"sepia 0", [] { g_pLayerSepia->Apply(0, 255, 128, 0); }, 0x80FFFFFF, 0x80FFFFFF},
      // (2c * 32767) >> 16 is c - 1 for c >= 1, and nothing of the colour.
      {"fade keep", [] { g_pFade->Apply(100, 255, -1, -1, -1); }, 0x80FF0100, 0x7FFE0000},
      // All colour: (510 * 32767) >> 16 = 254; the fourth byte has no colour.
      {"fade to colour", [] { g_pFade->Apply(0, 255, -1, -1, -1); }, 0x80FF0100, 0x00FEFEFE},
      // A = E = 16383: 200 -> 99, red's share 127.
      {"fade half", [] { g_pFade->Apply(50, 255, 0, 0, 50); }, 0xC8C8C8C8, 0x63E26363},
      {"fade saturates", [] { g_pFade->Apply(100, 255, -1, -1, 100); }, 0x00FFFFFF, 0x00FFFFFF},
      {"fill grey", [] { g_pFillScreen->Apply(90, -1, -1); }, 0x80102030, 0x005A5A5A},
      {"fill colour", [] { g_pFillScreen->Apply(1, 2, 3); }, 0x80102030, 0x00010203},
  };
}

}  // namespace

// Joining with && makes a single missing filter fail the first check, and joining with || makes a
// single survivor fail the second. The inner block ends in between, so that the screen's
// destructor has destroyed the buffer by then.
TEST(ScreenFilters, OwnerCreatesAndReleasesTheSingletons) {
  {
    FxScreen screen(8, 4);
    EXPECT_TRUE(g_pFade && g_pFillScreen && g_pMulti && g_pAddSub && g_pGrey && g_pNega &&
                g_pLayerSepia && g_pLayerGrey);
  }
  EXPECT_FALSE(g_pFade || g_pFillScreen || g_pMulti || g_pAddSub || g_pGrey || g_pNega ||
               g_pLayerSepia || g_pLayerGrey);
}

TEST(ScreenFilters, HandWorkedPixelsReachEveryPixel) {
  // 13 x 7 = 91 pixels: neither groups of four nor of eight fit, so the last
  // pixels must be filtered like the others.
  for (bool simd : {true, false}) {
    for (const Golden& g : GoldenCases()) {
      FxScreen screen(13, 7);
      // Has to follow the construction of each screen: the previous screen's destructor switched
      // the packed loops back on, so setting this once per outer pass would test the plain loops
      // on the first case only.
      SetBlitSimd(simd);
      screen.Fill(g.in);
      g.apply();
      // Spare rows are left out because Fill does not write them, so they hold no expected value.
      const std::vector<uint32_t> px = screen.Visible();
      for (size_t i = 0; i < px.size(); ++i) {
        ASSERT_EQ(px[i], g.out) << g.what << " pixel " << i << (simd ? " packed" : " plain");
      }
    }
  }
}

// The whole-screen form serves as the reference: inside the clipped rectangle the result must
// equal it, and everywhere else the original pixels must remain.
TEST(ScreenFilters, RectanglesFilterExactlyTheirClippedArea) {
  // Both calls of an entry must carry the same levels, or the comparison means nothing.
  struct Filter {
    const char* what;
    std::function<void()> whole;
    std::function<void(int, int, int, int)> rect;
  };
  const Filter filters[] = {
      {"multi", [] { g_pMulti->Apply(60, 20, -1); },
       [](int x, int y, int w, int h) { g_pMulti->ApplyRect(x, y, w, h, 60, 20, -1); }},
      {"addsub", [] { g_pAddSub->Apply(40, -9999, -90); },
       [](int x, int y, int w, int h) { g_pAddSub->ApplyRect(x, y, w, h, 40, -9999, -90); }},
      {"grey", [] { g_pGrey->Apply(); }, [](int x, int y, int w, int h) { g_pGrey->ApplyRect(x, y, w, h); }},
      {"nega", [] { g_pNega->Apply(); }, [](int x, int y, int w, int h) { g_pNega->ApplyRect(x, y, w, h); }},
  };
  struct Rect {
    int x, y, w, h;
    int cx, cy, cw, ch;  // the part on the 40 x 30 screen (cw 0: none)
  };
  // The clipped parts are worked by hand. For {-5, 2, 6, 4} the columns run from -5 to 0, so only
  // column 0 is left and cw is 1; for {3, 25, 7, 9} the screen ends at row 30, leaving 5 rows.
  // Empty and negative sizes must change nothing.
  const Rect rects[] = {
      {-10, -10, 20, 20, 0, 0, 10, 10},  {35, 5, 20, 3, 35, 5, 5, 3},   {3, 25, 7, 9, 3, 25, 7, 5},
      {-5, 2, 6, 4, 0, 2, 1, 4},         {7, 3, 1, 1, 7, 3, 1, 1},      {0, 0, 40, 30, 0, 0, 40, 30},
      {-1, -1, 42, 32, 0, 0, 40, 30},    {-20, 0, 20, 5, 0, 0, 0, 0},   {40, 0, 5, 5, 0, 0, 0, 0},
      {0, 30, 5, 5, 0, 0, 0, 0},         {0, -8, 5, 8, 0, 0, 0, 0},     {3, 3, 0, 5, 0, 0, 0, 0},
      {3, 3, 5, -2, 0, 0, 0, 0},
  };
  for (const Filter& f : filters) {
    for (const Rect& r : rects) {
      FxScreen screen(40, 30);
      screen.Randomise(7);
      const std::vector<uint32_t> before = screen.All();
      f.whole();
      const std::vector<uint32_t> filtered = screen.All();
      // Undoes the whole-screen pass, so that the rectangle form starts from the same pixels.
      screen.Set(before);
      f.rect(r.x, r.y, r.w, r.h);
      const std::vector<uint32_t> after = screen.All();
      // 32 rows are the 30 visible ones and the two spare ones. No clipped part reaches past row
      // 30, so the spare rows must still hold their mark.
      for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 40; ++x) {
          const bool in = x >= r.cx && x < r.cx + r.cw && y >= r.cy && y < r.cy + r.ch;
          const size_t i = static_cast<size_t>(y) * 40 + x;
          ASSERT_EQ(after[i], in ? filtered[i] : before[i])
              << f.what << " rect " << r.x << "," << r.y << " " << r.w << "x" << r.h << " at "
              << x << "," << y;
        }
      }
    }
  }
}

// The plain loops give the reference and the packed ones must match it bit for bit, whatever the
// right value may be; the hand-worked cases check the values themselves.
TEST(ScreenFilters, PackedEqualsPlainOnRandomScreens) {
  const int levels[] = {0, 1, 128, 255, 256};
  std::vector<std::pair<std::string, std::function<void()>>> calls;
  for (int l : levels) {
    // Turns the levels into percentages, 0, 0, 50, 99 and 100. The lambdas copy l and pct, since
    // they run after this loop has ended.
    const int pct = l * 100 / 256;
    calls.push_back({"multi", [=] { g_pMulti->Apply(pct, pct / 2, 100 - pct); }});
    // Runs past the right edge at every width tried, and at width 1 it lies wholly outside.
    calls.push_back({"multi rect", [=] { g_pMulti->ApplyRect(1, 1, 100, 2, pct, -1, -1); }});
    calls.push_back({"addsub", [=] { g_pAddSub->Apply(l - 128, -l, l); }});
    calls.push_back({"addsub rect", [=] { g_pAddSub->ApplyRect(3, 0, 9, 9, l, -9999, -9999); }});
    calls.push_back({"layer grey", [=] { g_pLayerGrey->Apply(l); }});
    calls.push_back({"sepia", [=] { g_pLayerSepia->Apply(l, 240, 200, 145); }});
    // The mask keeps the second tone within 0 to 255: level 256 gives 255, not -1.
    calls.push_back({"sepia odd tone", [=] { g_pLayerSepia->Apply(l, l, 255 - (l & 255), 1); }});
    calls.push_back({"fade", [=] { g_pFade->Apply(pct, 255, 30, 0, -1); }});
    calls.push_back({"fade colour", [=] { g_pFade->Apply(100 - pct, l, -1, 7, pct); }});
  }
  calls.push_back({"grey", [] { g_pGrey->Apply(); }});
  calls.push_back({"grey rect", [] { g_pGrey->ApplyRect(1, 0, 66, 3); }});
  calls.push_back({"nega", [] { g_pNega->Apply(); }});
  calls.push_back({"nega rect", [] { g_pNega->ApplyRect(2, 1, 5, 1); }});
  // Odd widths times three rows give odd pixel counts, so groups of four or eight always leave a
  // remainder.
  for (int w = 1; w <= 67; w += 2) {
    for (const auto& [what, call] : calls) {
      FxScreen screen(w, 3);
      screen.Randomise(static_cast<uint32_t>(w));
      const std::vector<uint32_t> before = screen.All();
      SetBlitSimd(false);
      call();
      const std::vector<uint32_t> plain = screen.All();
      screen.Set(before);
      SetBlitSimd(true);
      call();
      // Compares the spare rows too, so a packed loop that writes past the last visible pixel
      // fails here.
      ASSERT_EQ(screen.All(), plain) << what << " width " << w;
    }
  }
}

// Each pair is an out-of-range call and the in-range call it must equal. In the multi pair blue's
// -1 follows green, so it ends at green's held 100 and not at red's 0.
TEST(ScreenFilters, OutOfRangeLevelsAndTonesAreHeldAtTheirEnds) {
  // Beyond their ranges the 16-bit products would wrap; the ends are used.
  const std::pair<std::function<void()>, std::function<void()>> pairs[] = {
      {[] { g_pLayerGrey->Apply(1000); }, [] { g_pLayerGrey->Apply(256); }},
      {[] { g_pLayerGrey->Apply(-3); }, [] { g_pLayerGrey->Apply(0); }},
      {[] { g_pLayerSepia->Apply(300, 999, -4, 128); }, [] { g_pLayerSepia->Apply(256, 255, 0, 128); }},
      {[] { g_pMulti->Apply(-50, 150, -1); }, [] { g_pMulti->Apply(0, 100, 100); }},
      {[] { g_pFade->Apply(140, 255, 255, 255, -7); }, [] { g_pFade->Apply(100, 255, 255, 255, 0); }},
  };
  for (const auto& [odd, clamped] : pairs) {
    FxScreen screen(11, 5);
    screen.Randomise(3);
    const std::vector<uint32_t> before = screen.All();
    odd();
    const std::vector<uint32_t> a = screen.All();
    // Both calls must start from identical pixels, since the filters work in place.
    screen.Set(before);
    clamped();
    EXPECT_EQ(a, screen.All());
  }
}
