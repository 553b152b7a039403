// The whole-screen colour filters: they change everything drawn up to their
// layer and leave the layers above in colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "effects/effect_fixture.h"
#include "effects/filters/filter_spans.h"
#include "base/graphics/blit_kernels.h"

namespace {

// Checks the whole-screen filters against reference formulas written out here in plain integer
// arithmetic. A test puts a picture on layer 0, starts a filter on layer 1, runs some frames and
// compares the screen with the reference. The comparison is exact, so the references repeat the
// rounding order as well as the formula. The last test works without a screen and holds the packed
// contrast and emboss loops to the scalar ones.
int B(uint32_t p, int i) { return static_cast<int>((p >> (8 * i)) & 0xFF); }
// Clamps first, so a reference may pass a sum out of range: 300 packs as 255 and -20 as 0.
uint32_t Pack(const int v[4]) {
  uint32_t out = 0;
  for (int i = 0; i < 4; ++i) out |= static_cast<uint32_t>(std::clamp(v[i], 0, 255)) << (8 * i);
  return out;
}
// The blue and green part and the red part are shifted separately, so white gives 178 + 75 = 253,
// not 255.
int Grey(uint32_t p) { return ((29 * B(p, 0) + 150 * B(p, 1)) >> 8) + ((76 * B(p, 2)) >> 8); }

// Level l of grey (tone 256 on all four bytes) or of the tinted grey.
uint32_t GreyRef(uint32_t p, int l, const int tone[4]) {
  int v[4];
  for (int i = 0; i < 4; ++i) v[i] = ((((Grey(p) * tone[i]) >> 8) * l) + B(p, i) * (256 - l)) >> 8;
  return Pack(v);
}
const int kGreyTone[4] = {256, 256, 256, 256};
// In byte order from blue up. White has grey 253, so its full sepia is 42, 73, 105 and 0.
const int kSepiaTone[4] = {43, 74, 107, 0};

using ColourFilters = EffectTest;

TEST_F(ColourFilters, GreyAndSepiaRunFromThePictureToTheFullLook) {
  for (int effect : {129, 128}) {
    Make(kW, kH, 16);
    SetPicture(0, kW, kH, Coded);
    ASSERT_EQ(Start(1, effect), 1);  // a filter layer needs no picture
    const int* tone = effect == 129 ? kGreyTone : kSepiaTone;
    for (int frame : {0, 10, 20}) {
      // Subtracts the frames that the counter in word 27 has already run; the extra one draws the
      // wanted frame. After frame 0, reaching frame 10 takes 11 - 1 = 10 frames, and l is 128.
      Frames(frame + 1 - L(1)[27]);
      const int l = frame * 256 / 20;
      ExpectScreen([&](int x, int y) { return GreyRef(Coded(x, y), l, tone); },
                   (std::to_string(effect) + " frame " + std::to_string(frame)).c_str());
    }
    Frame();  // stays at its end
    ExpectScreen([&](int x, int y) { return GreyRef(Coded(x, y), 256, tone); }, "after the end");
    EXPECT_EQ(L(1)[2], effect);
  }
}

TEST_F(ColourFilters, AGreyLayerLeavesTheLayersAboveInColour) {
  SetPicture(0, kW, kH, Coded);
  SetPicture(2, 4, 3, [](int x, int y) { return 0x00C03010u + static_cast<uint32_t>(x + y); });
  L(2)[7] = L(2)[15] = L(2)[23] = 5;
  L(2)[8] = L(2)[16] = L(2)[24] = 2;
  ASSERT_EQ(Start(1, 129, {1, 0, 0, 100, 100}), 1);
  Frames(2);
  ExpectScreen([](int x, int y) {
    if (x >= 5 && x < 9 && y >= 2 && y < 5) return 0x00C03010u + static_cast<uint32_t>(x - 5 + y - 2);
    return GreyRef(Coded(x, y), 256, kGreyTone);
  }, "grey below, colour above");
}

// The contrast scale of every byte: floor((c - 128) k / 256) + 128.
uint32_t ContrastRef(uint32_t p, int k) {
  int v[4];
  for (int i = 0; i < 4; ++i) {
    const int d = (B(p, i) - 128) * k;
    // Integer division truncates toward zero, so the negative side is rounded down by hand: d = -1
    // gives -1, where d / 256 would give 0.
    v[i] = (d >= 0 ? d / 256 : -((-d + 255) / 256)) + 128;
  }
  return Pack(v);
}

TEST_F(ColourFilters, NegaScalesTheContrastAndLeavesTheLastPixelsOfAnOddScreen) {
  Make(5, 3, 16);  // 15 pixels: the last three are not filtered
  const struct {
    // Percent 0 is not quite the unchanged picture: with k = 254 a byte of 255 becomes 254 and 0
    // becomes 1. With k = 0 every filtered byte becomes 128.
    int endPercent, k;
  } cases[] = {{0, 254}, {50, 0}, {100, -253}, {75, -126}};
  // The interpolation adds 0.5 and truncates toward zero, so -254 becomes
  // -253 and -127 becomes -126.
  for (const auto& c : cases) {
    C().ResetAllLayers();
    SetPicture(0, 5, 3, [](int x, int y) { return x == 0 && y == 0 ? 0xFF00FF00u : Coded(x, y) | 0x40000000u; }, false);
    ASSERT_EQ(Start(1, 31, {1, 0, 0, c.endPercent, c.endPercent}), 1);
    Frame();
    for (int i = 0; i < 15; ++i) {
      const int x = i % 5, y = i / 5;
      const uint32_t src = x == 0 && y == 0 ? 0xFF00FF00u : Coded(x, y) | 0x40000000u;
      EXPECT_EQ(At(x, y), i < 12 ? ContrastRef(src, c.k) : src) << "percent " << c.endPercent << " pixel " << i;
    }
  }
  // The negative of the extremes, with k = -253: 0 becomes 254, 255 becomes 2.
  EXPECT_EQ(ContrastRef(0xFF00FF00u, -253), 0x02FE02FEu);
}

TEST_F(ColourFilters, LightShiftsEachChannelWithSaturation) {
  const struct {
    std::vector<int32_t> params;
    int frame;
    int red, green, blue;
  } cases[] = {
      {{1, 300}, 1, 300, 300, 300},
      {{1, -300, 0, 20}, 1, -300, 0, 20},
      {{20}, 10, 32, 32, 32},  // halfway to the default 64
  };
  for (const auto& c : cases) {
    Make(kW, kH, 16);
    SetPicture(0, kW, kH, [](int x, int y) { return Coded(x, y) | 0x80000000u; }, false);
    ASSERT_EQ(Start(1, 20, c.params), 1);
    Frames(c.frame + 1);
    ExpectScreen([&](int x, int y) {
      const uint32_t p = Coded(x, y) | 0x80000000u;
      // The fourth byte passes unshifted. Pack supplies the saturation, so +300 turns any colour
      // byte into 255 and -300 into 0.
      const int v[4] = {B(p, 0) + c.blue, B(p, 1) + c.green, B(p, 2) + c.red, B(p, 3)};
      return Pack(v);
    }, "light");
  }
}

TEST_F(ColourFilters, GradationAddsRowAmountsToItsBandOnly) {
  Make(kW, 20, 16);
  auto pic = [](int x, int y) { return Coded(x, y) | 0x11000000u; };
  // Rows 0 draws nothing.
  SetPicture(0, kW, 20, pic, false);
  ASSERT_EQ(Start(1, 50, {1, 0, 0, 0, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), 1);
  Frames(2);
  ExpectScreen(pic, "no rows");
  // From row 10, 50 rows asked, 10 kept; top (0, 10, -20) to bottom (100, -90, 60).
  ASSERT_EQ(Start(1, 50, {1, 0, 10, -20, 100, -90, 60, 0, 0, 0, 10, -20, 100, -90, 60, 10, 50}), 1);
  // The screen has 20 rows, so a band from row 10 is cut to 10 rows, and the kept count is the
  // divisor of the ramp below.
  EXPECT_EQ(L(1)[45], 10);
  Frames(2);
  ExpectScreen([&](int x, int y) {
    const uint32_t p = pic(x, y);
    if (y < 10) return p;
    const int j = y - 10;
    // The eased ends: -20 + 0.5 truncates to -19, -90 to -89.
    const int a[3] = {-19 + j * 79 / 10, 10 + j * -99 / 10, 0 + j * 100 / 10};  // blue, green, red
    // The last row has j = 9, so the ramp stops short of the bottom amounts: blue ends at -19 + 71
    // = 52, not 60. Inside the band the fourth byte is cleared.
    const int v[4] = {B(p, 0) + a[0], B(p, 1) + a[1], B(p, 2) + a[2], 0};
    return Pack(v);
  }, "band of ten rows");
}

uint32_t EmbossRef(uint32_t c, uint32_t d, int l) {
  int v[4];
  for (int i = 0; i < 4; ++i) {
    const int e = ((B(c, i) - B(d, i)) >> 1) + 128;
    // The two products are divided separately: e = 128, a source byte of 1 and l = 1 give 0, where
    // one joint division would give 1.
    v[i] = e * l / 256 + B(c, i) * (256 - l) / 256;
  }
  return Pack(v);
}

TEST_F(ColourFilters, ReleafEmbossesAlongTheWholeScreenRun) {
  for (int percent : {0, 100, 37}) {
    Make(kW, kH, 16);
    SetPicture(0, kW, kH, Coded, false);
    ASSERT_EQ(Start(1, 33, {1, 0, percent, percent}), 1);
    Frame();
    const int l = std::min(256, percent * 256 / 100);
    const int n = kW * kH;
    std::vector<uint32_t> want(n);
    for (int k = 0; k < n; ++k) {
      const uint32_t c = Coded(k % kW, k / kW);
      // The neighbour is the next pixel of the run, so the last pixel of a row looks at the first
      // of the row below. The final two pixels of the screen stay as they were.
      want[k] = k < n - 2 ? EmbossRef(c, Coded((k + 1) % kW, (k + 1) / kW), l) : c;
    }
    // Must follow the loop, as it copies finished pixels: the last column, whose neighbour lay on
    // another row, takes the result to its left.
    for (int y = 0; y < kH; ++y) want[y * kW + kW - 1] = want[y * kW + kW - 2];
    ExpectScreen([&](int x, int y) { return want[y * kW + x]; }, ("emboss " + std::to_string(percent)).c_str());
  }
}

TEST(ColourFilterSpans, PackedLoopsEqualThePlainLoops) {
  std::mt19937 rng(5);
  std::vector<uint32_t> base(67);
  for (auto& v : base) v = rng();
  base[3] = 0, base[4] = 0xFFFFFFFF, base[5] = 0x80808080, base[6] = 0x7F7F7F7F;
  // The longest run of 66 leaves one entry beyond it, and whole vectors are compared, so a write
  // past n + 1 pixels or a changed tail shows up.
  for (size_t n : {0, 1, 3, 4, 5, 8, 17, 66}) {
    for (int k : {-254, -200, -1, 0, 1, 127, 254}) {
      std::vector<uint32_t> a = base, b = base;
      ContrastSpanScalar(a.data(), n, k);
      ContrastSpanSse2(b.data(), n, k);
      EXPECT_EQ(a, b) << "contrast n " << n << " k " << k;
      if (CpuHasAvx2()) {
        std::vector<uint32_t> c = base;
        const size_t done = ContrastSpanAvx2(c.data(), n, k);
        ContrastSpanScalar(c.data() + done, n - done, k);
        EXPECT_EQ(a, c) << "contrast avx2 n " << n << " k " << k;
      }
    }
    for (int l : {0, 1, 100, 128, 255, 256}) {
      std::vector<uint32_t> a = base, b = base;
      EmbossSpanScalar(a.data(), n, l);
      EmbossSpanSse2(b.data(), n, l);
      EXPECT_EQ(a, b) << "emboss n " << n << " l " << l;
      if (CpuHasAvx2()) {
        std::vector<uint32_t> c = base;
        // Returns how many pixels were done, and the scalar loop finishes the rest. That works in
        // place because a pixel is compared with the one after it, which is still unchanged at the
        // join.
        const size_t done = EmbossSpanAvx2(c.data(), n, l);
        EmbossSpanScalar(c.data() + done, n - done, l);
        EXPECT_EQ(a, c) << "emboss avx2 n " << n << " l " << l;
      }
    }
  }
}

}  // namespace
