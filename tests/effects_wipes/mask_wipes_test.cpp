// The greyscale mask wipe and the displacement cross-fade against the
// pixels of their formulas, their refusals, and the packed path of the mask
// blend against its plain path.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "base/graphics/blit_kernels.h"
#include "effects/effect_ease.h"
#include "effects/wipes/mask_wipe_kernels.h"
#include "wipe_fixture.h"

namespace {

using MaskWipes = WipeTest;

// Each channel gets its own gradient, so a blend that used one channel's weight for another would
// fail. Red and green are not masked: x must stay below 16 and y below 8 to keep them in their
// bytes.
uint32_t MaskColour(int x, int y) { return static_cast<uint32_t>((x * 16) << 16 | (y * 32) << 8 | ((x * 5 + y * 9) & 0xFF)); }

// The reference for one pixel, with a separate weight for each of the four bytes. The weight stops
// at 255 while the divisor is 256, so even the end keeps 1/256 of the source: s = 0, t = 200 gives
// 51000 >> 8 = 199.
uint32_t MaskRef(uint32_t s, uint32_t t, uint32_t m, int S, int P) {
  uint32_t out = 0;
  for (int c = 0; c < 32; c += 8) {
    const int w = std::clamp(S * static_cast<int>((m >> c) & 0xFF) + P, 0, 255);
    out |= (((256 - w) * ((s >> c) & 0xFF) + w * ((t >> c) & 0xFF)) >> 8) << c;
  }
  return out;
}

TEST(MaskWipeKernel, PackedPathEqualsPlainPath) {
  // The fixed seed makes a failure repeatable. The length 37 is a multiple of neither 4 nor 8, the
  // pixels in an SSE2 and an AVX2 register, so both packed paths also have a remainder to handle.
  std::mt19937 gen(3);
  std::vector<uint32_t> s(37), t(37), m(37), d1(37), d2(37);
  for (size_t i = 0; i < s.size(); ++i) {
    s[i] = gen();
    t[i] = gen();
    m[i] = gen();
  }
  for (int S : {0, 1, 2, 7, 64, 127})
    for (int pct : {0, 1, 13, 33, 50, 71, 99, 100}) {
      // P slides the weight ramp S * m + P from wholly off to wholly on. For S = 1, 0 percent
      // gives P = -256 and each weight is 0; 50 gives P = 0, so the weight is the mask value; 100
      // gives P = 256 and each weight is held at 255.
      const int P = std::min(std::max((S + 1) * 256 * pct / 100, 0), (S + 1) * 256) - S * 256;
      MaskWipeRowScalar(d1.data(), s.data(), t.data(), m.data(), 37, S, P);
      MaskWipeRowSse2(d2.data(), s.data(), t.data(), m.data(), 37, S, P);
      EXPECT_EQ(d1, d2) << "S " << S << " percent " << pct;
      // AVX2 instructions would fault on a processor without them, so this path runs only where
      // they are present.
      if (CpuHasAvx2()) {
        MaskWipeRowAvx2(d2.data(), s.data(), t.data(), m.data(), 37, S, P);
        EXPECT_EQ(d1, d2) << "AVX2, S " << S << " percent " << pct;
      }
      // Equal paths could share one mistake, so the plain result is also held against the separate
      // reference.
      for (int i = 0; i < 37; ++i) ASSERT_EQ(d1[i], MaskRef(s[i], t[i], m[i], S, P));
    }
}

TEST_F(MaskWipes, MaskSetsWhenEachPixelChanges) {
  const struct {
    std::vector<int32_t> params;
    int frame;
    int S, percent;
  } cases[] = {
      {{10, 13, 12}, 5, 1, 50},                   // weight = mask value
      {{10, 13, 12, 0}, 3, 0, 30},                // a plain cross-fade
      {{10, 13, 12, 4}, 6, 4, 60},
      {{10, 13, 12, 1, 0, 0, 0, 0, 0, 100}, 2, 1, 80},  // backwards from the target
      {{10, 13, 12}, 10, 1, 100},                 // the end: (s + 255 t) >> 8
  };
  for (const auto& c : cases) {
    Make(kW, kH, 16);
    SetPicture(0, kW, kH, SourceColour);
    Picture(13, kW, kH, TargetColour);
    Picture(12, kW, kH, MaskColour);
    ASSERT_EQ(Start(0, 60, c.params), 1);
    // Frames count from 0, so reaching frame 5 takes six calls.
    Frames(c.frame + 1);
    const int p = c.params.size() >= 10 ? 100 - c.percent : c.percent;
    // The case with ten values runs from 100 percent down to 0, and its percent comes from
    // EffectEase; the shorter lists use the table's percent directly.
    const int pct = c.params.size() >= 10 ? EffectEase(c.frame, 10, 100, 0, 0, 0) : p;
    const int P = std::min(std::max((c.S + 1) * 256 * pct / 100, 0), (c.S + 1) * 256) - c.S * 256;
    ExpectScreen([&](int x, int y) { return MaskRef(SourceColour(x, y), TargetColour(x, y), MaskColour(x, y), c.S, P); },
                 ("mask wipe S " + std::to_string(c.S) + " frame " + std::to_string(c.frame)).c_str());
  }
}

TEST_F(MaskWipes, RefusalsAndMissingPictures) {
  SetPicture(0, kW, kH, SourceColour);
  EXPECT_EQ(Start(0, 60, {10, 13}), 0);
  EXPECT_EQ(Start(0, 101, {10, 13}), 0);
  // Word 2 holds the number of the running effect; a refused start leaves it at 0.
  EXPECT_EQ(L(0)[2], 0);
  Picture(13, kW, kH, TargetColour);
  Picture(12, kW - 1, kH, MaskColour);  // smaller than the screen
  for (int effect : {60, 101}) {
    // These starts are accepted, unlike the two-value ones above, so the pictures have to be
    // checked when drawing. Between them the lists cover a mask one column too narrow, a missing
    // mask, a missing target, and both missing.
    for (const std::vector<int32_t>& p : {std::vector<int32_t>{10, 13, 12}, {10, 13, -1}, {10, -1, 12}, {10, 40, -9}}) {
      ASSERT_EQ(Start(0, effect, p), 1);
      L(0)[27] = 5;
      // Print is called directly over a known fill, so a single written pixel would show.
      FillScreen(0xDEAD);
      C().GetEffect(effect)->Print(L(0), 0);
      ExpectScreenIs(0xDEAD, "nothing drawn");
    }
  }
}

// A map pixel with blue 0 and green 255 samples 128 columns left and 127
// rows down at the strongest push, held at the screen's edges.
TEST_F(MaskWipes, DisplacementCrossFade) {
  const struct {
    int hard, frame;
  } cases[] = {{0, 5}, {1, 5}, {1, 4}, {0, 2}};
  for (const auto& c : cases) {
    Make(kW, kH, 16);
    SetPicture(0, kW, kH, SourceColour);
    Picture(13, kW, kH, TargetColour);
    // The right part holds 128 in green and blue, which means no push, so those columns show the
    // cross-fade alone.
    Picture(12, kW, kH, [](int x, int) { return x < 8 ? 0x0000FF00u : 0x00008080u; });
    ASSERT_EQ(Start(0, 101, {10, 13, 12, 0, 0, 0, 0, c.hard}), 1);
    Frames(c.frame + 1);
    const int t = EffectEase(c.frame, 10, 0, 512, 0, 0);
    int a = std::clamp(t / 2, 0, 256);
    // The hard variant swaps pictures at the middle instead of fading: frame 4 has a = 102 and
    // shows only the source, frame 5 has a = 128 and shows only the target.
    if (c.hard) a = a < 128 ? 0 : 256;
    // The push grows to 256 at half time and shrinks back to 0, so both ends are undistorted.
    const int D = std::clamp(t <= 256 ? t : 512 - t, 0, 256);
    ExpectScreen(
        [&](int x, int y) {
          int sx = x, sy = y;
          if (x < 8) {
            sx = std::clamp(x + ((-128 * D) >> 8), 0, kW - 1);
            sy = std::clamp(y + ((127 * D) >> 8), 0, kH - 1);
          }
          uint32_t out = 0;
          const uint32_t s = SourceColour(sx, sy), g = TargetColour(sx, sy);
          // Each product is shifted before the sum, so both round down: two bytes of 101 at equal
          // weights give 50 + 50 = 100. A single shift of the sum would give 101.
          for (int k = 0; k < 32; k += 8)
            out |= std::min<uint32_t>(255, ((((s >> k) & 0xFF) * (128 - a / 2)) >> 7) + ((((g >> k) & 0xFF) * (a / 2)) >> 7)) << k;
          return out;
        },
        ("move-mask frame " + std::to_string(c.frame) + " hard " + std::to_string(c.hard)).c_str());
  }
}

TEST_F(MaskWipes, DisplacementStartsWithTheSourceAtTheOrigin) {
  Make(kW, kH, 16);
  SetPicture(0, kW + 4, kH + 2, SourceColour);
  L(0)[23] = L(0)[15] = 3;  // the layer's place: (3, 1)
  L(0)[24] = L(0)[16] = 1;
  Picture(13, kW, kH, TargetColour);
  Picture(12, kW, kH, MaskColour);
  ASSERT_EQ(Start(0, 101, {10, 13, 12}), 1);
  Frame();
  ExpectScreen(SourceColour, "frame 0: the source put at (0, 0)");
  // Ten more frames reach frame 10, where the push is 0 and the source's weight is 0.
  Frames(10);
  ExpectScreen(TargetColour, "the end: the target");
  EXPECT_EQ(L(0)[2], 101);
}

}  // namespace
