// The tiled sheet gives the bytes of the scaled blit put tile by tile, with
// the packed paths on and off, over a table of tile sizes (shrunk and
// grown), placements cut at every screen edge, opacities and masks.
#include <gtest/gtest.h>

#include "base/graphics/blit_kernels.h"
#include "base/graphics/blitters.h"
#include "base/graphics/picture.h"
#include "effects/effect_fixture.h"
#include "effects/particles/tiled_sheet.h"

namespace {

using TiledSheet = EffectTest;

// The x * y term keeps the colour from being a plain sum of a column part and a row part, so a
// pixel fetched from the wrong place shows as a different value.
uint32_t Coded(int x, int y) { return static_cast<uint32_t>(x * 0x0B1D3 + y * 0x2F07 + x * y * 0x101) ^ 0x5A000000u; }

TEST_F(TiledSheet, EqualsTheScaledBlitOfEachTile) {
  constexpr int W = 61, H = 37, PW = 23, PH = 17;
  Make(W, H, 16);
  SetPicture(5, PW, PH, Coded);
  CPicture* p = C().GetLayerPicture(5);
  // The mask mixes clear (0), full (255) and partial values, so each kind of blend gets pixels.
  // The partial value can exceed 255 and then wraps in the cast: at x 22, y 16 the sum is 354.
  for (int y = 0; y < PH; ++y)
    for (int x = 0; x < PW; ++x)
      p->mask[y * PW + x] = static_cast<uint8_t>((x + 2 * y) % 5 == 0 ? 0 : (x * 41 + y * 13) % 4 == 0 ? 255 : x * 11 + y * 7);
  const struct {
    int64_t x0, y0, tw, th;
    int opacity;
  } cases[] = {
      {0, 0, 9, 6, 100},   {-4, -3, 9, 6, 100},  {7, 5, 5, 4, 50},     {-13, -7, 40, 30, 73},
      {3, -20, 80, 70, 1}, {-50, 10, 23, 17, 100}, {2, 2, 1, 1, 30},   {-1, -1, 61, 37, 99},
      {20, 11, 3, 50, 100}, {-7, 30, 11, 2, 64},
      // grown a little, shrunk to about half and just below: eight screen
      // columns reach 8 to 17 source ones
      {0, 0, 26, 19, 100}, {-5, -2, 25, 18, 60}, {1, 0, 24, 17, 100},
      {0, 0, 12, 9, 100}, {-3, 4, 11, 8, 45}, {2, -1, 15, 10, 100},
  };
  for (const auto& c : cases) {
    // Columns and rows reaching the screen from the tile around (x0, y0).
    const int64_t c0 = c.x0 > 0 ? -((c.x0 + c.tw - 1) / c.tw) : 0, c1 = c.x0 + c.tw < W ? (W - c.x0 - 1) / c.tw : 0;
    // Rows follow the same rule as columns: y0 = 5 with th = 4 gives r0 = -2, a tile at -3 that
    // still shows row 0, and r1 = 7, a tile at 33 that reaches the last row, 36. An origin at or
    // below 0 starts the range at tile 0, even if that tile lies wholly off the screen.
    const int64_t r0 = c.y0 > 0 ? -((c.y0 + c.th - 1) / c.th) : 0, r1 = c.y0 + c.th < H ? (H - c.y0 - 1) / c.th : 0;
    std::vector<uint32_t> want, got[2];
    // Partial masks and opacities blend with what is already on the screen, so the reference and
    // both runs must each start from this same pattern.
    for (int i = 0; i < W * H; ++i) ScreenPixels[i] = Coded(i, 3);
    for (int64_t row = r0; row <= r1; ++row)
      for (int64_t col = c0; col <= c1; ++col)
        StretchBltLoop(p->pixels, p->mask, 1, c.opacity, static_cast<int>(c.x0 + col * c.tw),
                       static_cast<int>(c.y0 + row * c.th), 0, 0, static_cast<int>(c.tw), static_cast<int>(c.th), PW, PH,
                       PW, PH);
    want.assign(ScreenPixels, ScreenPixels + W * H);
    for (int simd = 0; simd < 2; ++simd) {
      SetBlitSimd(simd == 1);
      for (int i = 0; i < W * H; ++i) ScreenPixels[i] = Coded(i, 3);
      // A new sheet for each pass, so nothing held in the object can carry over from the plain run
      // to the packed one.
      CTiledSheet sheet;
      sheet.Draw(*p, c.opacity, c.x0, c.y0, c.tw, c.th, c0, c1, r0, r1);
      got[simd].assign(ScreenPixels, ScreenPixels + W * H);
    }
    // The switch outlives the loop, so the packed paths are turned on again for whatever runs
    // next.
    SetBlitSimd(true);
    EXPECT_EQ(got[0], want) << "plain, tiles " << c.tw << "x" << c.th << " at " << c.x0 << "," << c.y0;
    EXPECT_EQ(got[1], want) << "packed, tiles " << c.tw << "x" << c.th << " at " << c.x0 << "," << c.y0;
  }
}

TEST_F(TiledSheet, ShiftedRowsEqualTheLayerRowBlit) {
  constexpr int W = 53, H = 29, PW = 41, PH = 23;
  Make(W, H, 16);
  SetPicture(5, PW, PH, Coded);
  CPicture* p = C().GetLayerPicture(5);
  for (int y = 0; y < PH; ++y)
    for (int x = 0; x < PW; ++x)
      p->mask[y * PW + x] = static_cast<uint8_t>((x + y) % 7 == 0 ? 0 : (x * 5 + y) % 3 == 0 ? 255 : x * 13 + y * 3);
  std::vector<int> offsets(PH);
  // One shift for each picture row, within -22 to 22 and jumping between neighbours: -22, -5, 12,
  // -16. A row drawn with its neighbour's shift would therefore show.
  for (int r = 0; r < PH; ++r) offsets[r] = (r * 17) % 45 - 22;
  // Two of the source rectangles run past the picture: sx 5 with w 41 ends at column 46 of 41, and
  // (40, 22) is the last pixel of the picture with 9 x 9 asked for.
  const struct {
    int dx, dy, sx, sy, w, h;
  } cases[] = {{0, 0, 0, 0, PW, PH}, {-9, -5, 0, 0, PW, PH}, {20, 14, 3, 2, 30, 19}, {-30, 20, 5, 0, 41, 23}, {7, -3, 40, 22, 9, 9}};
  for (const auto& c : cases)
    for (const bool transparent : {true, false}) {
      std::vector<uint32_t> want, got[2];
      for (int i = 0; i < W * H; ++i) ScreenPixels[i] = Coded(i, 5);
      BltLayerToScreen(p, c.dx, c.dy, c.sx, c.sy, c.w, c.h, transparent, offsets.data());
      want.assign(ScreenPixels, ScreenPixels + W * H);
      for (int simd = 0; simd < 2; ++simd) {
        SetBlitSimd(simd == 1);
        for (int i = 0; i < W * H; ++i) ScreenPixels[i] = Coded(i, 5);
        ShiftedRows(*p, c.dx, c.dy, c.sx, c.sy, c.w, c.h, transparent, offsets.data());
        got[simd].assign(ScreenPixels, ScreenPixels + W * H);
      }
      SetBlitSimd(true);
      EXPECT_EQ(got[0], want) << "plain, at " << c.dx << "," << c.dy << (transparent ? " masked" : " opaque");
      EXPECT_EQ(got[1], want) << "packed, at " << c.dx << "," << c.dy << (transparent ? " masked" : " opaque");
    }
}

}  // namespace
