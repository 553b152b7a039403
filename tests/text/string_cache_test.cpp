// The string cache: the ring of lines on one page, lookups by key and
// attributes, and the fade and reveal copies.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "base/text/string_image_cache.h"
#include "text_fixture.h"

namespace {

// A string picture whose first h rows and w columns hold the value v.
void Paint(CPicture& p, int w, int h, uint32_t v) {
  for (int y = 0; y < h && y < p.height; ++y)
    for (int x = 0; x < w && x < p.width; ++x) {
      p.pixels[y * p.width + x] = v;
      p.mask[y * p.width + x] = static_cast<uint8_t>(v | 1);
    }
}

std::unique_ptr<CPicture> LinePicture(int w) {
  auto p = std::make_unique<CPicture>();
  p->Init();
  EXPECT_EQ(p->Resize(w, 72), 1);
  p->maskValid = 1;
  p->loaded = 1;
  return p;
}

int Add(CStringImageCache& c, const std::string& key, int size, int width, CPicture* pic) {
  const int h = std::clamp(size, 1, 72);
  return c.Add(key, size, 1, 2, 3, 0, -1, width, h, pic, nullptr);
}

}  // namespace

using StringCacheTest = TextTest;

TEST_F(StringCacheTest, RingNeverOverlapsALiveLine) {
  for (int pageH : {240, 600, 97, 40}) {
    CStringImageCache cache(320, pageH, false);
    ASSERT_EQ(cache.Capacity(), std::max(pageH / 16, 1));
    auto pic = LinePicture(320);
    std::mt19937 rng(pageH);
    struct Live {
      std::string key;
      uint32_t value;
      int size;
    };
    std::vector<Live> expected(static_cast<size_t>(cache.Capacity()));
    for (int step = 0; step < 3000; ++step) {
      // Mostly message sizes, now and then an empty or absurd request.
      const int pick = static_cast<int>(rng() % 20);
      const int size = pick == 0 ? -static_cast<int>(rng() % 5) : pick == 1 ? 72 + static_cast<int>(rng() % 200)
                                                                             : 8 + static_cast<int>(rng() % 60);
      const int width = 1 + static_cast<int>(rng() % 320);
      const uint32_t value = 0x010101u * static_cast<uint32_t>(step % 200 + 1) ^ static_cast<uint32_t>(step) << 20;
      const std::string key = "line " + std::to_string(step);
      Paint(*pic, width, 72, value);
      const int index = Add(cache, key, size, width, pic.get());
      if (std::clamp(size, 1, 72) > pageH) {
        ASSERT_EQ(index, -1);
        continue;
      }
      ASSERT_GE(index, 0) << "step " << step;
      expected[static_cast<size_t>(index)] = Live{key, value, size};

      // Every live line lies on the page, apart from every other, and still
      // holds its own pixels.
      std::vector<int> owner(static_cast<size_t>(pageH), -1);
      for (int i = 0; i < cache.Capacity(); ++i) {
        if (!cache.IsLive(i)) continue;
        const auto& e = cache.GetEntry(i);
        const Live& live = expected[static_cast<size_t>(i)];
        ASSERT_EQ(e.key, live.key);
        ASSERT_GE(e.row, 0);
        ASSERT_LE(e.row + e.height, pageH) << "step " << step;
        for (int r = e.row; r < e.row + e.height; ++r) {
          ASSERT_EQ(owner[static_cast<size_t>(r)], -1) << "rows of " << i << " and " << owner[static_cast<size_t>(r)]
                                                       << " overlap at step " << step;
          owner[static_cast<size_t>(r)] = i;
        }
        const CPicture* page = cache.Page();
        for (int r = e.row; r < e.row + e.height; ++r) {
          ASSERT_EQ(page->pixels[r * page->width], live.value) << "step " << step;
          ASSERT_EQ(page->pixels[r * page->width + e.width - 1], live.value) << "step " << step;
        }
        ASSERT_EQ(cache.Find(live.key, live.size, 1, 2, 3, 0, -1), i);
      }
    }
  }
}

TEST_F(StringCacheTest, OldestLineMakesRoomAndAHitDoesNotRenewIt) {
  CStringImageCache cache(800, 600, false);
  ASSERT_EQ(cache.Capacity(), 37);
  auto pic = LinePicture(800);
  for (int i = 0; i < 37; ++i) ASSERT_GE(Add(cache, "L" + std::to_string(i), 16, 100, pic.get()), 0);
  EXPECT_EQ(cache.Count(), 37);
  const int first = cache.Find("L0", 16, 1, 2, 3, 0, -1);
  ASSERT_GE(first, 0);
  ASSERT_GE(Add(cache, "new", 16, 100, pic.get()), 0);
  EXPECT_EQ(cache.Find("L0", 16, 1, 2, 3, 0, -1), -1);
  EXPECT_GE(cache.Find("L1", 16, 1, 2, 3, 0, -1), 0);
  EXPECT_GE(cache.Find("new", 16, 1, 2, 3, 0, -1), 0);
  EXPECT_EQ(cache.Count(), 37);

  // A picture taller than the page is refused and the page keeps its lines.
  CStringImageCache small(800, 50, false);
  ASSERT_GE(Add(small, "a", 20, 10, pic.get()), 0);
  EXPECT_EQ(small.Add("tall", 72, 0, 0, 0, 0, -1, 10, 72, pic.get(), nullptr), -1);
  EXPECT_GE(small.Find("a", 20, 1, 2, 3, 0, -1), 0);

  cache.Clear();
  EXPECT_EQ(cache.Count(), 0);
  EXPECT_EQ(cache.Find("L1", 16, 1, 2, 3, 0, -1), -1);
  EXPECT_EQ(cache.FreeRows(), 600);
}

TEST_F(StringCacheTest, EveryAttributeAndEveryKeyByteCounts) {
  CStringImageCache cache(320, 240, false);
  auto pic = LinePicture(320);
  // Two long keys that agree in their first 300 bytes are different lines.
  const std::string longA = std::string(300, 'x') + "A";
  const std::string longB = std::string(300, 'x') + "B";
  const std::string withZero = std::string("ab\0cd", 5);
  ASSERT_GE(cache.Add(longA, 20, 1, 2, 3, 4, 5, 10, 20, pic.get(), nullptr), 0);
  ASSERT_GE(cache.Add(withZero, 20, 1, 2, 3, 4, 5, 10, 20, pic.get(), nullptr), 0);
  EXPECT_GE(cache.Find(longA, 20, 1, 2, 3, 4, 5), 0);
  EXPECT_EQ(cache.Find(longB, 20, 1, 2, 3, 4, 5), -1);
  EXPECT_GE(cache.Find(withZero, 20, 1, 2, 3, 4, 5), 0);
  EXPECT_EQ(cache.Find(std::string("ab", 2), 20, 1, 2, 3, 4, 5), -1);
  struct Miss {
    int size, r, g, b, spacing, edge;
  } misses[] = {{21, 1, 2, 3, 4, 5}, {20, 9, 2, 3, 4, 5}, {20, 1, 9, 3, 4, 5},
                {20, 1, 2, 9, 4, 5}, {20, 1, 2, 3, 9, 5}, {20, 1, 2, 3, 4, -1}};
  for (const Miss& m : misses) EXPECT_EQ(cache.Find(longA, m.size, m.r, m.g, m.b, m.spacing, m.edge), -1);
}

TEST_F(StringCacheTest, FadeWindowRampsInAndOut) {
  MakeScreen(320, 60);
  CStringImageCache cache(320, 60, false);
  auto pic = LinePicture(320);
  Paint(*pic, 320, 16, 0xFFFFFF);
  for (int x = 0; x < 320; ++x)
    for (int y = 0; y < 16; ++y) pic->mask[y * 320 + x] = 255;
  const int e = cache.Add("fade", 16, 0, 0, 0, 0, -1, 320, 16, pic.get(), nullptr);
  ASSERT_GE(e, 0);
  // Window [40, 280) with a fade width of 32: eight steps of 4 columns; the
  // request covers [20, 300) so that the window cuts it on both sides.
  cache.PrintFade(e, 40, 280, 32, 20, 10, 0, 0, 280, 16);
  auto level = [&](int x) { return static_cast<int>(At(x, 12) & 0xFF); };
  for (int x = 0; x < 40; ++x) EXPECT_EQ(At(x, 12), kBack) << x;
  for (int x = 280; x < 320; ++x) EXPECT_EQ(At(x, 12), kBack) << x;
  for (int k = 0; k < 8; ++k) {
    // Each step matches the masked translucent copy at its level.
    CPicture ref;
    ref.Init();
    ref.Resize(1, 1);
    ref.pixels[0] = 0xFFFFFF;
    ref.mask[0] = 255;
    ref.maskValid = 1;
    ref.loaded = 1;
    const uint32_t saved = At(0, 0);
    ref.TransLucentBlt3(0, 0, 0, 0, 1, 1, (k + 1) * 100 / 9);
    const int want = static_cast<int>(At(0, 0) & 0xFF);
    ScreenPixels[0] = saved;
    for (int x = 40 + 4 * k; x < 44 + 4 * k; ++x) EXPECT_EQ(level(x), want) << "fade in " << k << " at " << x;
    for (int x = 248 + 4 * k; x < 252 + 4 * k; ++x) {
      ref.TransLucentBlt3(0, 0, 0, 0, 1, 1, (8 - k) * 100 / 9);
      EXPECT_EQ(At(x, 12) & 0xFF, At(0, 0) & 0xFF) << "fade out " << k << " at " << x;
      ScreenPixels[0] = saved;
    }
  }
  for (int x = 72; x < 248; ++x) EXPECT_EQ(At(x, 12), 0xFFFFFFu) << x;
  // Rows outside the request stay untouched.
  EXPECT_EQ(Changed(0, 0, 320, 10), 0);
  EXPECT_EQ(Changed(0, 26, 320, 60), 0);
}

TEST_F(StringCacheTest, RevealGrowsFadesStretchesOrBoxesTheNextCell) {
  MakeScreen(200, 60);
  CStringImageCache cache(200, 60, false);
  auto pic = LinePicture(200);
  // Cell 1 (columns 24..47) is white with a black column at its centre.
  Paint(*pic, 200, 24, 0xFFFFFF);
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 200; ++x) pic->mask[y * 200 + x] = 255;
    pic->pixels[y * 200 + 36] = 0;
  }
  const int e = cache.Add("reveal", 24, 0, 0, 0, 0, -1, 200, 24, pic.get(), nullptr);
  ASSERT_GE(e, 0);
  struct Case {
    int flags, progress;
    int x0, x1, y0, y1;  // the changed rectangle on the screen (cell at 100, 20)
  } cases[] = {
      {0, 500, 100, 124, 20, 44},   // no growth: the whole cell
      {1, 500, 106, 118, 20, 44},   // half the width, centred
      {2, 250, 100, 124, 29, 35},   // a quarter of the height, centred
      {3, 1000, 100, 124, 20, 44},  // full progress: the whole cell
      {17, 500, 106, 118, 20, 44},  // a box of the reveal colour
      {5, 500, 106, 118, 20, 44},   // the whole cell squeezed into half the width
      {8, 1, 0, 0, 0, 0},           // level 0: nothing
      {1, 40, 0, 0, 0, 0},          // width 0: nothing
  };
  for (const Case& c : cases) {
    Fill(kBack);
    g_StringReveal = StringRevealEffect{255, 0, 0, 100};
    cache.PrintReveal(e, 100, 20, 24, 0, 24, 24, c.flags, c.progress);
    const int area = (c.x1 - c.x0) * (c.y1 - c.y0);
    EXPECT_EQ(Changed(c.x0, c.y0, c.x1, c.y1), area) << c.flags << "/" << c.progress;
    EXPECT_EQ(Changed(0, 0, 200, 60), area) << c.flags << "/" << c.progress;
    // The box has the reveal colour; the copies keep the black centre column.
    if (area == 0) continue;
    if (c.flags & 16) {
      EXPECT_EQ(At(110, 30), 0xFF0000u);
    } else if (c.flags == 0 || c.flags == 1 || c.flags == 5) {
      EXPECT_EQ(At(112, 30), 0u) << c.flags;
    }
  }
  // Fading: half the level at half the progress.
  Fill(0);
  g_StringReveal = StringRevealEffect{};
  cache.PrintReveal(e, 100, 20, 24, 0, 24, 24, 8, 500);
  const uint32_t half = At(101, 25) & 0xFF;
  EXPECT_GT(half, 100u);
  EXPECT_LT(half, 155u);
}
