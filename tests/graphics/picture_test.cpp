#include "base/graphics/aligned_block.h"
#include "base/graphics/all_picture.h"
#include "base/graphics/blitters.h"
#include "graphics_fixture.h"
#include "host/host_memory.h"

namespace {

// Pixel value that encodes its own position: (x, y) -> 0x00YYXX + 0x010000.
uint32_t Tag(int x, int y) { return 0x00010000u | static_cast<uint32_t>(y) << 8 | static_cast<uint32_t>(x); }

std::unique_ptr<CPicture> Tagged(int w, int h) {
  auto p = ScreenTest::Solid(w, h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p->pixels[y * w + x] = Tag(x, y);
  return p;
}

TEST(PictureMemory, PlanesAreAlignedReusedAndGrownOnlyWhenNeeded) {
  CPicture p;
  p.Init();
  EXPECT_EQ(p.width, 1);
  EXPECT_EQ(p.pixels, nullptr);
  ASSERT_EQ(p.Resize(33, 7), 1);
  ASSERT_NE(p.pixels, nullptr);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(p.pixels) % 64, 0u);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(p.mask) % 64, 0u);
  EXPECT_GE(p.pixelCapacity, 33 * 7 * 4);
  EXPECT_GE(p.maskCapacity, 33 * 7);
  EXPECT_EQ(p.validRight, 33);
  EXPECT_EQ(p.validBottom, 7);
  uint32_t* before = p.pixels;
  ASSERT_EQ(p.Resize(7, 33), 1);  // same bytes: the planes stay
  EXPECT_EQ(p.pixels, before);
  ASSERT_EQ(p.Resize(64, 64), 1);
  EXPECT_GE(p.maskCapacity, 64 * 64);
  p.pixels[64 * 64 - 1] = 1;  // the whole plane is usable (the sanitizer build checks)
  p.mask[64 * 64 - 1] = 1;
  EXPECT_EQ(p.CreateBuffer(100), 1);  // small enough: kept
  // A reused mask plane is valid again after a request (a reload of a masked
  // picture of the same size keeps its mask).
  p.maskValid = 0;
  EXPECT_EQ(p.CreateMaskBuffer(64 * 64), 1);
  EXPECT_EQ(p.maskValid, 1);
  p.Flush();
  EXPECT_EQ(p.pixels, nullptr);
  EXPECT_EQ(p.mask, nullptr);
  EXPECT_EQ(p.maskValid, 0);
  EXPECT_EQ(p.Resize(0, 5), 0);
  // Sizes whose byte count does not fit are refused and leave the picture
  // as it was; their product times four once wrapped round to a few bytes.
  ASSERT_EQ(p.Resize(8, 8), 1);
  struct Case {
    int w, h;
  } huge[] = {{0x7FFFFFFF, 0x7FFFFFFF}, {0x40000001, 0x40000000}, {65536, 65536}, {0x7FFFFFFF, 1}};
  for (const Case& c : huge) {
    EXPECT_EQ(p.Resize(c.w, c.h), 0) << c.w << " x " << c.h;
    EXPECT_EQ(p.width, 8);
    EXPECT_EQ(p.height, 8);
  }
}

// Blocks of every size are zero-filled and aligned. A reserved large one
// takes memory page by page as it is touched; any other one at once.
TEST(PictureMemory, ReservedPlanesTakeMemoryOnlyWhereTouched) {
  for (bool reserve : {false, true})
    for (size_t n : {size_t{1}, size_t{1000}, kLazyBlockBytes - 200, kLazyBlockBytes, size_t{8} << 20}) {
      SCOPED_TRACE(testing::Message() << n << (reserve ? " reserved" : ""));
      uint8_t* b = reserve ? ReserveAlignedBlock(n) : AllocAlignedBlock(n);
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(reinterpret_cast<uintptr_t>(b) % kPlaneAlign, 0u);
      const bool lazy = reserve && n >= kLazyBlockBytes;
      const size_t whole = (n + kPlaneAlign - 1) / kPlaneAlign * kPlaneAlign;
      // Before and after the first byte is written.
      EXPECT_EQ(AlignedBlockBytesInMemory(b), lazy ? 0 : whole);
      b[n / 2] = 7;
      EXPECT_EQ(AlignedBlockBytesInMemory(b), lazy ? HostPageBytes() : whole);
      size_t nonzero = 0;
      for (size_t i = 0; i < n; ++i) nonzero += b[i] != 0;
      EXPECT_EQ(nonzero, 1u);
      b[n - 1] = 1;  // the last byte is the block's (the sanitizer build checks)
      FreeAlignedBlock(b);
    }
  EXPECT_EQ(AllocAlignedBlock(SIZE_MAX - 10), nullptr);
  EXPECT_EQ(ReserveAlignedBlock(SIZE_MAX - 10), nullptr);
  EXPECT_EQ(AlignedBlockBytesInMemory(nullptr), 0u);
}

TEST(PictureClip, ClipDstCases) {
  ScreenClip = {0, 0, 800, 600};
  CPicture p;
  p.Init();
  ASSERT_EQ(p.Resize(100, 100), 1);
  struct Case {
    int dx, dy, sx, sy, w, h;
    int ok, ox, oy, osx, osy, ow, oh;
  };
  const Case cases[] = {
      {-20, -30, 0, 0, 100, 100, 1, 0, 0, 20, 30, 80, 70},
      {790, 595, 0, 0, 100, 100, 1, 790, 595, 0, 0, 10, 5},
      {10, 10, -5, -6, 50, 50, 1, 10, 10, 0, 0, 45, 44},  // negative source: destination stays
      {10, 10, 60, 0, 100, 10, 1, 10, 10, 60, 0, 40, 10},
      {800, 0, 0, 0, 10, 10, 0, 800, 0, 0, 0, 0, 0},      // touches the right edge only
      {-10, 0, 0, 0, 10, 10, 0, -10, 0, 0, 0, 0, 0},
      {0, 0, 100, 0, 10, 10, 0, 0, 0, 100, 0, 0, 0},      // source outside the picture
      {-2000000000, 0, 0, 0, 2000000100, 10, 0, 0, 0, 0, 0, 0, 0},  // no overflow
  };
  for (const Case& c : cases) {
    int dx = c.dx, dy = c.dy, sx = c.sx, sy = c.sy, w = c.w, h = c.h;
    int ok = p.ClipDst(dx, dy, sx, sy, w, h);
    EXPECT_EQ(ok, c.ok) << c.dx << "," << c.dy;
    EXPECT_EQ(w, c.ow) << c.dx << "," << c.dy;
    EXPECT_EQ(h, c.oh) << c.dx << "," << c.dy;
    if (c.ok) {
      EXPECT_EQ(dx, c.ox);
      EXPECT_EQ(dy, c.oy);
      EXPECT_EQ(sx, c.osx);
      EXPECT_EQ(sy, c.osy);
    }
  }
}

class PictureTest : public ScreenTest {};

TEST_F(PictureTest, PutCutsAtTheScreenAndAtTheValidRectangle) {
  auto p = Tagged(30, 20);
  FillScreen(0);
  p->Put(-20, -15, 0);
  EXPECT_EQ(At(0, 0), Tag(20, 15));
  EXPECT_EQ(At(9, 4), Tag(29, 19));
  EXPECT_EQ(At(10, 0), 0u);
  EXPECT_EQ(At(0, 5), 0u);

  p->validLeft = 10;
  p->validTop = 5;
  p->validRight = 25;
  p->validBottom = 18;
  FillScreen(0);
  p->Put(0, 0, 0);
  EXPECT_EQ(At(10, 5), Tag(10, 5));
  EXPECT_EQ(At(24, 17), Tag(24, 17));
  EXPECT_EQ(At(9, 5), 0u);
  EXPECT_EQ(At(25, 17), 0u);
  EXPECT_EQ(At(24, 18), 0u);
}

TEST_F(PictureTest, FullWidthCopiesReachTheLastColumnOfAnOddWidthScreen) {
  for (bool simd : {false, true}) {
    SetBlitSimd(simd);
    auto p = Tagged(ScreenWidth, ScreenHeight);
    FillScreen(0);
    p->Put(0, 0, 0);
    EXPECT_EQ(Screen(), std::vector<uint32_t>(p->pixels, p->pixels + ScreenWidth * ScreenHeight));
  }
}

TEST_F(PictureTest, TransparentBltUsesTheKeyWithoutAMaskAndTheMaskWithOne) {
  auto p = Solid(4, 1, 0x00AAAAAA);
  p->pixels[1] = 0x00BBBBBB;
  FillScreen(0x00010203);
  p->Blt(0, 0, 0, 0, 4, 1, 1);
  EXPECT_EQ(At(0, 0), 0x00010203u);
  EXPECT_EQ(At(1, 0), 0x00BBBBBBu);
  ASSERT_EQ(p->CreateMaskBuffer(4), 1);
  const uint8_t m[4] = {255, 0, 255, 0};
  std::memcpy(p->mask, m, 4);
  FillScreen(0x00010203);
  p->Blt(0, 0, 0, 0, 4, 1, 1);
  EXPECT_EQ(At(0, 0), 0x00AAAAAAu);  // key colour, but the mask says opaque
  EXPECT_EQ(At(1, 0), 0x00010203u);
  EXPECT_EQ(At(2, 0), 0x00AAAAAAu);
}

TEST_F(PictureTest, PalettePicturesDrawThroughThePalette) {
  CPicture p;
  p.Init();
  p.is8Bit = 1;
  ASSERT_EQ(p.Resize(3, 1), 1);
  p.paletteBlock = AllocAlignedBlock(CPicture::kPaletteBlockBytes);
  p.palette = reinterpret_cast<uint32_t*>(p.paletteBlock);
  for (int i = 0; i < 256; ++i) p.palette[i] = 0x00100000u * (i & 0xF) + i;
  const uint8_t idx[3] = {7, 9, 7};
  std::memcpy(p.IndexBytes(), idx, 3);
  p.loaded = 1;
  FillScreen(0);
  p.Blt(0, 0, 0, 0, 3, 1, 0);
  EXPECT_EQ(At(0, 0), p.palette[7]);
  EXPECT_EQ(At(1, 0), p.palette[9]);
  FillScreen(0);
  p.Blt(0, 0, 0, 0, 3, 1, 1);  // index 7 is the key
  EXPECT_EQ(At(0, 0), 0u);
  EXPECT_EQ(At(1, 0), p.palette[9]);
  EXPECT_EQ(At(2, 0), 0u);
  // Loops that read 32-bit pixels refuse an 8-bit picture.
  EXPECT_EQ(p.TransLucentBlt(0, 0, 0, 0, 3, 1, 50), 0);
  EXPECT_EQ(p.AddBlt(0, 0, 0, 0, 3, 1), 0);
  EXPECT_EQ(p.StretchBlt(0, 0, 6, 2, 0, 0, 3, 1, 100, 0), 0);
}

TEST_F(PictureTest, HitTestByIndexMaskOrKey) {
  auto p = Solid(3, 2, 0x00123456);
  p->pixels[4] = 0x00000001;
  EXPECT_EQ(p->HitTest(0, 0), 0);
  EXPECT_EQ(p->HitTest(1, 1), 1);
  EXPECT_EQ(p->HitTest(3, 0), 0);
  EXPECT_EQ(p->HitTest(-1, 0), 0);
  p->hasMask = 1;  // the file kind carries a mask: only the mask counts
  EXPECT_EQ(p->CreateMaskBuffer(6), 1);
  std::memset(p->mask, 0, 6);
  p->mask[0] = 9;
  EXPECT_EQ(p->HitTest(0, 0), 1);
  EXPECT_EQ(p->HitTest(1, 1), 0);
}

// A reserved picture of the screen's size takes no memory until it is used,
// reads as black before, and holds the screen's pixels once it has copied
// them.
TEST_F(PictureTest, AReservedScreenPictureIsMadeWhenFirstUsed) {
  MakeScreen(800, 600);
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) At(x, y) = Tag(x, y);
  const std::vector<uint32_t> screen = Screen();
  CPicture kept, never;
  kept.Init();
  never.Init();
  ASSERT_EQ(kept.Reserve(800, 600), 1);
  ASSERT_EQ(never.Reserve(800, 600), 1);
  EXPECT_EQ(kept.BytesInMemory(), 0u);
  ASSERT_EQ(kept.GetScreen(), 1);
  EXPECT_GE(AlignedBlockBytesInMemory(kept.pixelBlock), size_t{800 * 600 * 4});
  EXPECT_EQ(AlignedBlockBytesInMemory(kept.maskBlock), 0u);
  // A picture never drawn into draws black, as a cleared one did.
  never.loaded = kept.loaded = 1;
  EXPECT_EQ(never.Put(0, 0, 0), 1);
  EXPECT_EQ(Screen(), std::vector<uint32_t>(screen.size(), 0u));
  EXPECT_EQ(kept.Put(0, 0, 0), 1);
  EXPECT_EQ(Screen(), screen);
  kept.Flush();
  EXPECT_EQ(kept.BytesInMemory(), 0u);
}

TEST_F(PictureTest, ScreenCopies) {
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) At(x, y) = Tag(x, y);
  CPicture p;
  p.Init();
  ASSERT_EQ(p.GetScreen(), 1);  // a 1 x 1 picture grows to the screen
  EXPECT_EQ(p.width, ScreenWidth);
  EXPECT_EQ(p.pixels[(ScreenHeight - 1) * ScreenWidth + ScreenWidth - 1],
            Tag(ScreenWidth - 1, ScreenHeight - 1));

  auto q = Solid(20, 10, 0);
  q->maskValid = 1;
  std::strcpy(q->name, "bg01");
  ASSERT_EQ(q->GetScreenRect(-10, 2, 20, 5), 1);
  EXPECT_EQ(q->pixels[10], Tag(0, 2));  // screen column 0 into picture column 10
  EXPECT_EQ(q->pixels[19], Tag(9, 2));
  EXPECT_EQ(q->pixels[9], 0u);
  EXPECT_EQ(q->maskValid, 0);
  EXPECT_EQ(q->name[0], 0);
  EXPECT_EQ(q->GetScreenRect(0, 0, 21, 5), 0);  // larger than the picture
  EXPECT_EQ(q->GetScreenRect(ScreenWidth, 0, 5, 5), 0);
  ASSERT_EQ(q->GetScreenRect(ScreenWidth - 3, 0, -1, -1), 1);  // cut at the right
  EXPECT_EQ(q->pixels[2], Tag(ScreenWidth - 1, 0));
}

TEST_F(PictureTest, NothingIsDrawnWithoutTheBlittersOrWhenNotLoaded) {
  auto p = Solid(4, 4, 0x00FFFFFF);
  p->loaded = 0;
  FillScreen(0);
  EXPECT_EQ(p->Put(0, 0, 0), 0);
  p->loaded = 1;
  screen_->Destroy();  // the blitter objects go with the back buffer
  MakeScreen(8, 8);
  delete screen_->picture;
  screen_->picture = nullptr;
  FillScreen(0);
  EXPECT_EQ(p->Put(0, 0, 0), 0);
  EXPECT_EQ(p->TransLucentBlt(0, 0, 0, 0, 4, 4, 50), 0);
  EXPECT_EQ(p->StretchBlt(0, 0, 8, 8, 0, 0, 4, 4, 100, 0), 0);
  EXPECT_EQ(At(0, 0), 0u);
}

TEST_F(PictureTest, GreyAndRedVariantsAndShape) {
  auto p = Solid(1, 1, 0x00C86432);
  FillScreen(0x00FFFFFF);
  p->MaskBltVariant(0, 0, 0, 0, 1, 1, 0);
  EXPECT_EQ(At(0, 0), 0x00646464u);  // green byte in all three
  p->BltVariant(1, 0, 0, 0, 1, 1);  // the only pixel is the key: skipped
  EXPECT_EQ(At(1, 0), 0x00FFFFFFu);
  ASSERT_EQ(p->CreateMaskBuffer(1), 1);
  p->mask[0] = 255;
  p->BltVariant(1, 0, 0, 0, 1, 1);
  EXPECT_EQ(At(1, 0), 0x00C80000u);
  p->MaskBltVariant(2, 0, 0, 0, 1, 1, 1);  // luminance grey in all four bytes
  EXPECT_EQ(At(2, 0), 0x7B7B7B7Bu);

  auto s = Solid(3, 1, 0);
  ASSERT_EQ(s->CreateMaskBuffer(3), 1);
  const uint8_t m[3] = {4, 4, 9};  // the first byte is the background
  std::memcpy(s->mask, m, 3);
  FillScreen(0);
  s->ShapeBlt(0, 0, 1, 0, 2, 1, 10, 20, 30);
  EXPECT_EQ(At(0, 0), 0u);
  EXPECT_EQ(At(1, 0), 0x000A141Eu);
}

TEST_F(PictureTest, LayerRowsAndScreenOpColumns) {
  auto p = Tagged(4, 3);
  FillScreen(0);
  const int offsets[3] = {-2, 0, ScreenWidth - 1};
  BltLayerToScreen(p.get(), 0, -1, 0, 0, 4, 3, 0, offsets);  // row 0 above the screen
  EXPECT_EQ(At(0, 0), Tag(0, 1));
  EXPECT_EQ(At(ScreenWidth - 1, 1), Tag(0, 2));  // cut at the right edge
  EXPECT_EQ(At(0, 1), 0u);
  BltLayerToScreen(p.get(), 0, 0, 0, 0, 4, 3, 1, offsets);  // no mask: nothing
  EXPECT_EQ(At(0, 2), 0u);

  ASSERT_EQ(p->CreateMaskBuffer(12), 1);
  std::memset(p->mask, 255, 12);
  FillScreen(0);
  const int limits[3] = {2, 0, 9};
  p->BltScreenOp(0, 0, 0, 0, 4, 3, limits, 100);
  EXPECT_EQ(At(1, 0), Tag(1, 0));
  EXPECT_EQ(At(2, 0), 0u);
  EXPECT_EQ(At(0, 1), 0u);
  EXPECT_EQ(At(3, 2), Tag(3, 2));
  FillScreen(0);
  p->BltScreenOp2(0, 0, 0, 0, 4, 3, limits, 100);
  EXPECT_EQ(At(1, 0), 0u);
  EXPECT_EQ(At(2, 0), Tag(2, 0));
  EXPECT_EQ(At(0, 1), Tag(0, 1));
  EXPECT_EQ(At(3, 2), 0u);
  // Cut at the top: the first row's entry is skipped with it, and the limit
  // counts from the clipped source column.
  FillScreen(0);
  p->BltScreenOp(-1, -1, 0, 0, 4, 3, limits, 100);
  EXPECT_EQ(At(0, 0), 0u);  // row 1: limit 0 draws nothing
  EXPECT_EQ(At(2, 1), Tag(3, 2));  // row 2: limit 9 - 1 draws all
}

}  // namespace
