// The box blurs against window sums added up pixel by pixel: the running
// sums of the effects must give exactly what a plain sum over each window
// gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/graphics/blit_kernels.h"
#include "effects/effect_fixture.h"

namespace {

constexpr uint32_t kBack = 0x00204060;

int B(uint32_t p, int c) { return static_cast<int>((p >> (8 * c)) & 0xFF); }
// Each byte follows its own pattern, so swapped bytes or a window one pixel off change the sums.
// The top byte is 0 to 3, which shows whether an effect carries it along or replaces it.
uint32_t Rough(int x, int y) {
  return (((x * 37 + y * 91) % 256) * 0x010000u + ((x * x + y * 7) % 256) * 0x100u + ((x * 5 + y * y * 3) % 256)) |
         static_cast<uint32_t>((x + y) % 4) << 24;
}

class Blurs : public EffectTest {
 protected:
  // The layer keeps its position in three pairs of slots. All are set alike, so the place does not
  // depend on which pair is read.
  void Place(int layer, int x, int y) {
    for (int k : {7, 15, 23}) L(layer)[k] = x;
    for (int k : {8, 16, 24}) L(layer)[k] = y;
  }
};

TEST_F(Blurs, TheBlurSizeFollowsTheStrengthAndTheSizeRules) {
  SetPicture(5, kW, kH, Rough, false);
  ASSERT_EQ(Start(5, 126, {20, 20, 20}), 1);
  EXPECT_EQ(L(5)[30], 20);
  // The window may hold at most 256 pixels, and the height gives way: 20 x 12 = 240 fits, 20 x 13
  // = 260 would not.
  EXPECT_EQ(L(5)[31], 12);  // 256 / 20
  // Values out of range are pulled in, not refused: 300 becomes 256, -4 becomes 1, 150 becomes
  // 100, and the negative ones become 0.
  ASSERT_EQ(Start(5, 126, {20, 300, -4, 150, -20, 0, -3}), 1);
  EXPECT_EQ(L(5)[30], 256);
  EXPECT_EQ(L(5)[31], 1);
  EXPECT_EQ(L(5)[32], 100);
  EXPECT_EQ(L(5)[33], 0);
  EXPECT_EQ(L(5)[35], 0);
}

// Effect 77 over a picture that covers the screen from (-x, -y): the sum of
// the window of (X, Y), scaled as the effect scales it.
uint32_t FullScreenBlur(int x, int y, int W, int H, int bx, int by, int X, int Y) {
  // A window larger than the screen is cut to it, so 1 x 256 on a screen of 30 rows sums 30
  // pixels, and the divisor follows.
  bx = std::min(bx, W), by = std::min(by, H);
  // The reciprocal must fit a signed 16-bit factor. The cap matters for one or two pixels, where
  // 65536 / 2 = 32768 becomes 32767.
  const int64_t r = std::min(65536 / (bx * by), 32767);
  // The window's start is squeezed so that the window never leaves the screen: with W = 64 and bx
  // = 8, X = 63 starts at 63 x 57 / 64 = 56 and ends at column 63.
  const int c0 = X * (W - bx + 1) / W, r0 = Y * (H - by + 1) / H;
  uint32_t out = 0;
  for (int k = 0; k < 4; ++k) {
    int64_t S = 0;
    for (int j = 0; j < by; ++j)
      for (int i = 0; i < bx; ++i) S += B(Rough(-x + c0 + i, -y + r0 + j), k);
    // The sum is halved before the multiplication and doubled after the shift, so results are
    // even. Nine bytes of 255 give 2295, halved 1147, x 7281 >> 16 = 127, doubled 254.
    out |= static_cast<uint32_t>(std::min<int64_t>((((S >> 1) * r) >> 16) * 2, 255)) << (8 * k);
  }
  return out;
}

// Full-screen blur: window of (X, Y) from (X (W - bx + 1) / W, Y (H - by + 1) / H).
TEST_F(Blurs, BokashiAveragesItsSlidingWindows) {
  const struct {
    int pw, ph, x, y, size;
  } cases[] = {{kW, kH, 0, 0, 3}, {kW + 5, kH + 3, -4, -2, 4}, {kW, kH, 0, 0, 8}};
  for (const auto& c : cases) {
    Make(kW, kH, 16);
    SetSolidPicture(0, kBack, false);
    SetPicture(5, c.pw, c.ph, Rough, false);
    Place(5, c.x, c.y);
    ASSERT_EQ(Start(5, 77, {1, c.size, c.size}), 1);
    // The run is one frame long, so the second frame shows the state after its end.
    Frames(2);
    ExpectScreen([&](int X, int Y) { return FullScreenBlur(c.x, c.y, kW, kH, c.size, c.size, X, Y); },
                 ("bokashi " + std::to_string(c.size)).c_str());
  }
  // A layer that does not cover the left edge is not drawn.
  Make(kW, kH, 16);
  SetSolidPicture(0, kBack, false);
  // Wide enough for the screen, but placed at 10 it leaves columns 0 to 9 bare, and then the whole
  // layer is left out, not just those columns.
  SetPicture(5, kW + 20, kH, Rough, false);
  Place(5, 10, 0);
  ASSERT_EQ(Start(5, 77, {1, 4, 4}), 1);
  Frames(2);
  ExpectScreenIs(kBack, "not covering");
}

TEST_F(Blurs, StrengthFromNothingStartsWithAPlainDrawAndPassesOddSizes) {
  Make(kW, kH, 16);
  SetSolidPicture(0, kBack, false);
  SetPicture(5, kW, kH, Rough, false);
  ASSERT_EQ(Start(5, 126, {10, 8, 8, 100, 0, 0, 0, 1}), 1);
  Frame();
  // An 8 x 8 window is asked for, yet frame 0 must show the picture's own pixels with no
  // averaging.
  ExpectScreen(Rough, "plain at frame 0");
  EXPECT_EQ(L(5)[36], 1);
}

// The byte sums of one window and the number of pixels that went into them, which is also the
// divisor.
struct Window {
  int64_t S[4] = {0, 0, 0, 0};
  int64_t n = 0;
};

TEST_F(Blurs, BGBokashiAveragesOnlyThePicturesOwnPixels) {
  for (int size : {3, 4}) {
    Make(kW, kH, 16);
    SetSolidPicture(0, kBack, false);
    SetPicture(5, 8, 5, Rough, false);
    CPicture* p = C().GetLayerPicture(5);
    // Right and bottom are exclusive: columns 1 to 6 and rows 1 to 3 count, and the picture's
    // outer ring must not leak into the average.
    p->validLeft = 1, p->validTop = 1, p->validRight = 7, p->validBottom = 4;
    Place(5, 3, 2);
    L(5)[9] = 8, L(5)[10] = 5;
    ASSERT_EQ(Start(5, 126, {1, size, size}), 1);
    Frames(2);
    // An even window is lopsided: size 4 reaches two pixels to the left and one to the right, size
    // 3 one each way.
    const int D = size / 2, F = size / 2;
    // The area: valid columns 4..9, rows 3..5, widened by the window.
    const int left = 3 + 1 - D, right = 3 + 1 + 6 + size - D, top = 2 + 1 - F, bottom = 2 + 1 + 3 + size - F;
    ExpectScreen([&](int X, int Y) {
      if (X < left || X >= right || Y < top || Y >= bottom) return kBack;
      Window w;
      for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i) {
          const int px = X - 3 - D + i, py = Y - 2 - F + j;
          // Pixels outside the valid rectangle are left out of the count as well as the sum, so
          // the average does not darken towards the border.
          if (px < 1 || px >= 7 || py < 1 || py >= 4) continue;
          for (int k = 0; k < 3; ++k) w.S[k] += B(Rough(px, py), k);
          ++w.n;
        }
      // The area can be one column wider than the windows that find anything: for size 3 it ends
      // at X = 11, whose window starts at picture column 7, past the last valid one. The screen
      // stays there.
      if (w.n == 0) return kBack;
      // The fourth byte is made from the pixel count, not from the picture's top byte. Two pixels
      // give (1 x 16384) >> 14 = 1, three give (1 x 10922) >> 14 = 0.
      w.S[3] = w.n;
      const int64_t recip = std::min<int64_t>(32768 / w.n, 32767);
      uint32_t out = 0;
      for (int k = 0; k < 4; ++k) out |= static_cast<uint32_t>(std::min<int64_t>(((w.S[k] >> 1) * recip) >> 14, 255)) << (8 * k);
      return out;
    }, ("bg bokashi " + std::to_string(size)).c_str());
  }
  // A window holding one white pixel gives 253.
  Make(kW, kH, 16);
  SetSolidPicture(0, kBack, false);
  SetPicture(5, 1, 1, [](int, int) { return 0x00FFFFFFu; }, false);
  Place(5, 4, 4);
  L(5)[9] = 1, L(5)[10] = 1;
  // The window is 2 x 1 but only one pixel is valid, so n = 1 and the reciprocal is capped at
  // 32767: (255 >> 1) x 32767 >> 14 = 253.
  ASSERT_EQ(Start(5, 126, {1, 2, 1}), 1);
  Frames(2);
  EXPECT_EQ(At(4, 4) & 0x00FFFFFF, 0x00FDFDFDu);
}

// A mask with empty columns at the left, a ramp, and full cover at the right, so windows meet all
// three kinds.
uint8_t Soft(int x, int y) { return static_cast<uint8_t>(x < 2 ? 0 : std::min(255, (x - 2) * 60 + y * 10)); }

TEST_F(Blurs, CharaBokashiBlendsTheMaskWeightedAverage) {
  for (bool repeat : {false, true}) {
    Make(kW, kH, 16);
    SetSolidPicture(0, kBack, false);
    SetPicture(5, 8, 5, Rough);
    CPicture* p = C().GetLayerPicture(5);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 8; ++x) p->mask[y * 8 + x] = Soft(x, y);
    Place(5, 3, 1);
    L(5)[9] = 8, L(5)[10] = 5;
    ASSERT_EQ(Start(5, 125, {1, 3, 4, 100, 100, 0, 0, 0, repeat ? 1 : 0}), 1);
    Frames(2);
    const int bx = 3, by = 4, D = 1, F = 2, r = 65536 / 12;
    ExpectScreen([&](int X, int Y) {
      if (X < 3 - D || X >= 3 + 8 + bx - D || Y < 1 - F || Y >= 1 + 5 + by - F) return kBack;
      int64_t S[3] = {0, 0, 0}, M = 0;
      for (int j = 0; j < by; ++j)
        for (int i = 0; i < bx; ++i) {
          const int px = X - 3 - D + i;
          int py = Y - 1 - F + j;
          if (px < 0 || px >= 8 || py < 0) continue;
          // Only rows below the picture can be repeated; rows above it are skipped in both modes.
          if (py >= 5) {
            if (!repeat) continue;
            py = 4;
          }
          const int m = Soft(px, py);
          // Colours are weighted by their mask, so a pixel with mask 0 adds no colour, just as it
          // adds nothing to M.
          for (int k = 0; k < 3; ++k) S[k] += B(Rough(px, py), k) * m;
          M += m;
        }
      // No mask at all leaves the screen untouched. A tiny M is different: up to 25 it still gives
      // a = 0, and the screen is then scaled by 254 / 256.
      if (M == 0) return kBack;
      // Twelve mask bytes of 255 give M = 3060 and 2 x (1530 x 5461 >> 16) = 254, the highest
      // value, which is why the screen's weight below is 254 - a.
      const int64_t a = 2 * (((M >> 1) * r) >> 16);
      uint32_t out = 0;
      for (int k = 0; k < 4; ++k) {
        // The weighted sum exceeds 16 bits, so its high and low halves are scaled apart. Twelve
        // white pixels at full mask sum to 780300: 11 x 5461 = 60071 plus 4950 from the rest makes
        // 65021, which the final shift by 8 turns into 253.
        const int64_t col = k < 3 ? ((S[k] / 65536) * r + 2 * ((((S[k] % 65536) >> 1) * r) >> 16)) % 65536 : 0;
        out |= static_cast<uint32_t>(std::clamp<int64_t>((col + B(kBack, k) * (254 - a)) >> 8, 0, 255)) << (8 * k);
      }
      return out;
    }, repeat ? "chara bokashi repeating the last row" : "chara bokashi");
  }
}

// The three blurs over screens and pictures of several sizes, windows from
// 2 x 1 to 256 x 1 and 1 x 256, pictures cut by the screen's edges and by
// their valid rectangles: the packed and the plain paths both give exactly
// the window sums added up pixel by pixel.
struct Placed {
  int pw, ph, x, y;          // picture size and place
  // In the picture's own pixels, with right and bottom exclusive: 2, 1, 47, 16 means columns 2 to
  // 46 and rows 1 to 15.
  int vx0, vy0, vx1, vy1;    // its valid rectangle
};

uint32_t Back(int x, int y) { return (x * 53 + y * 17) % 256 * 0x010101u ^ 0x00305070u ^ static_cast<uint32_t>(y % 3) << 24; }
// Zeros are scattered among values that jump from pixel to pixel, so a running sum that adds or
// drops the wrong pixel shows at once.
uint8_t Ragged(int x, int y) { return static_cast<uint8_t>((x * 7 + y * 3) % 5 == 0 ? 0 : (x * 41 + y * 23) % 256); }

// The area effects 125 and 126 change: the layer narrowed to the valid
// rectangle, widened by the window, cut to the screen.
bool InArea(const Placed& c, int W, int H, int bx, int by, int X, int Y) {
  int left = c.x + c.vx0, top = c.y + c.vy0;
  const int w = std::min(c.pw - c.vx0, c.vx1 - c.vx0), h = std::min(c.ph - c.vy0, c.vy1 - c.vy0);
  const int D = bx / 2, F = by / 2;
  const int right = std::min(W, left + w + bx - D), bottom = std::min(H, top + h + by - F);
  // Left and top are widened and cut only after right and bottom were taken from them. A picture
  // whose valid part starts at -4 and is 45 wide ends at -4 + 45 + 3 - 1 = 43 for bx = 3; from a
  // left already cut to 0 it would end at 47.
  left = std::max(0, left - D), top = std::max(0, top - F);
  return X >= left && X < right && Y >= top && Y < bottom;
}

uint32_t OpaqueBlur(const Placed& c, int W, int H, int bx, int by, int X, int Y) {
  if (!InArea(c, W, H, bx, by, X, Y)) return Back(X, Y);
  int64_t S[4] = {0, 0, 0, 0};
  for (int j = 0; j < by; ++j)
    for (int i = 0; i < bx; ++i) {
      const int px = X - c.x - bx / 2 + i, py = Y - c.y - by / 2 + j;
      // Only the valid rectangle is tested, not the screen: picture pixels beyond the screen's
      // edge still count in the windows near it.
      if (px < c.vx0 || px >= c.vx1 || py < c.vy0 || py >= c.vy1) continue;
      for (int k = 0; k < 3; ++k) S[k] += B(Rough(px, py), k);
      ++S[3];
    }
  if (S[3] == 0) return Back(X, Y);
  const int64_t recip = std::min<int64_t>(32768 / S[3], 32767);
  uint32_t out = 0;
  for (int k = 0; k < 4; ++k) out |= static_cast<uint32_t>(std::min<int64_t>(((S[k] >> 1) * recip) >> 14, 255)) << (8 * k);
  return out;
}

uint32_t MaskedBlur(const Placed& c, int W, int H, int bx, int by, bool repeat, int X, int Y) {
  if (!InArea(c, W, H, bx, by, X, Y)) return Back(X, Y);
  const int64_t r = std::min(65536 / (bx * by), 32767);
  int64_t S[3] = {0, 0, 0}, M = 0;
  for (int j = 0; j < by; ++j)
    for (int i = 0; i < bx; ++i) {
      int px = X - c.x - bx / 2 + i, py = Y - c.y - by / 2 + j;
      if (px < c.vx0 || px >= c.vx1 || py < c.vy0) continue;
      if (py >= c.vy1) {
        // Repeating needs a valid rectangle that ends below row 1; otherwise the rows under it are
        // skipped.
        if (!repeat || c.vy1 <= 1) continue;
        // The repeated row is the last valid one, not the picture's last, and the mask below is
        // read from that row too.
        py = c.vy1 - 1;
      }
      const int m = Ragged(px, py);
      for (int k = 0; k < 3; ++k) S[k] += B(Rough(px, py), k) * m;
      M += m;
    }
  if (M == 0) return Back(X, Y);
  const int64_t a = 2 * (((M >> 1) * r) >> 16);
  uint32_t out = 0;
  for (int k = 0; k < 4; ++k) {
    const int64_t col = k < 3 ? ((S[k] / 65536) * r + 2 * ((((S[k] % 65536) >> 1) * r) >> 16)) % 65536 : 0;
    // The fourth byte gets no colour from the picture, only the screen's own top byte scaled by
    // its weight.
    out |= static_cast<uint32_t>(std::clamp<int64_t>((col + B(Back(X, Y), k) * (254 - a)) >> 8, 0, 255)) << (8 * k);
  }
  return out;
}

TEST_F(Blurs, PackedAndPlainPathsGiveTheWindowSumsOverSizesAndEdges) {
  const struct {
    int W, H;
    Placed full, part;  // for 77; for 125 and 126
  } screens[] = {
      {64, 30, {70, 33, -3, -2, 0, 0, 70, 33}, {64, 30, 0, 0, 0, 0, 64, 30}},
      {45, 17, {45, 17, 0, 0, 0, 0, 45, 17}, {50, 19, -6, 3, 2, 1, 47, 16}},
      {130, 12, {131, 12, -1, 0, 0, 0, 131, 12}, {100, 9, 9, -2, 0, 0, 100, 9}},
      // Rows taken four at a time, the last few one by one, the picture cut
      // at the top by the screen and at the bottom by its valid rectangle.
      {37, 43, {40, 50, -2, -6, 0, 0, 40, 50}, {41, 52, -3, -7, 2, 3, 38, 44}},
  };
  // Thin, square and odd windows up to the limit of 256 pixels; 20 x 20 exceeds it and is narrowed
  // by Start.
  const int sizes[][2] = {{2, 1}, {3, 4}, {8, 8}, {16, 16}, {20, 20}, {256, 1}, {1, 256}, {5, 51}, {7, 2}};
  for (const auto& sc : screens)
    for (const auto& size : sizes)
      for (int effect : {77, 126, 125, 1125})
        for (int simd = 0; simd < 2; ++simd) {
          SetBlitSimd(simd == 1);
          const bool repeat = effect == 1125;
          const int number = repeat ? 125 : effect;
          // Effect 77 draws only a picture that covers the screen, so it gets its own placement;
          // the other two are also tried with pictures that leave part of the screen bare.
          const Placed& c = number == 77 ? sc.full : sc.part;
          Make(sc.W, sc.H, 16);
          SetPicture(0, sc.W, sc.H, Back, false);
          SetPicture(5, c.pw, c.ph, Rough, number == 125);
          CPicture* p = C().GetLayerPicture(5);
          p->validLeft = c.vx0, p->validTop = c.vy0, p->validRight = c.vx1, p->validBottom = c.vy1;
          if (number == 125)
            for (int y = 0; y < c.ph; ++y)
              for (int x = 0; x < c.pw; ++x) p->mask[y * c.pw + x] = Ragged(x, y);
          Place(5, c.x, c.y);
          L(5)[9] = c.pw, L(5)[10] = c.ph;
          ASSERT_EQ(Start(5, number, {1, size[0], size[1], 100, 100, 0, 0, 0, repeat ? 1 : 0}), 1);
          // The window is read back from the layer because Start may have changed it: 20 x 20
          // arrives as 20 x 12.
          const int bx = L(5)[30], by = L(5)[31];
          Frames(2);
          const std::string what = "effect " + std::to_string(number) + (repeat ? " repeating" : "") + " " +
                                   std::to_string(bx) + " x " + std::to_string(by) + " on " + std::to_string(sc.W) +
                                   " x " + std::to_string(sc.H) + (simd ? " packed" : " plain");
          ExpectScreen([&](int X, int Y) {
            if (number == 77) return FullScreenBlur(c.x, c.y, sc.W, sc.H, bx, by, X, Y);
            if (number == 126) return OpaqueBlur(c, sc.W, sc.H, bx, by, X, Y);
            return MaskedBlur(c, sc.W, sc.H, bx, by, repeat, X, Y);
          }, what.c_str());
        }
  // The switch outlives the test, so the packed path is turned on again for whatever runs next.
  SetBlitSimd(true);
}

}  // namespace
