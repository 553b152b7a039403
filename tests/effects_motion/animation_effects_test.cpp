// The background animation with its picture cache, the flip-book over layer
// pictures, the cell animation, the blinks and lip-sync, and the 8-bit
// full-screen movie read from files the test writes.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/graphics/screen_buffer.h"
#include "effects/effect_fixture.h"
#include "effects/game_random.h"
#include "effects/motion/effect_animation.h"
#include "effects/motion/effect_full_anime.h"
#include "support/scratch.h"
#include "writers/dwq_writer.h"

namespace {

uint32_t Shade(int n) { return 0x00100000u * static_cast<uint32_t>(n + 1) + 0x20u; }

class Animation : public EffectTest {
 protected:
  void WithCache(int bufferMax = 60, int depth = 32) {
    control_.reset();
    control_ = std::make_unique<CEffectControl>(16, EffectAnimeSetup{1, bufferMax, depth});
  }
  // bg\bganimeN: a screen-sized picture of one colour each.
  void WriteFrames(int count) {
    for (int n = 0; n < count; ++n) {
      DwqImage img;
      img.w = kW;
      img.h = kH;
      img.px.assign(kW * kH, Shade(n));
      dir_.Write("dwq/bg/bganime" + std::to_string(n) + ".dwq", BuildDwq(DwqKind::kBmp, img));
    }
  }
  ScratchDir dir_;
};

TEST_F(Animation, BackgroundAnimationLoopsOrStopsOnItsLastPicture) {
  WriteFrames(4);
  WithCache();
  ASSERT_EQ(Start(0, 137), 1);
  for (int f = 0; f < 8; ++f) {
    Frame();
    ExpectScreenIs(Shade(f % 4), "one picture per frame, repeating");
  }
  ASSERT_EQ(Start(1, 137, {20, 4, 0, 0}), 1);
  Frames(6);
  ExpectScreenIs(Shade(3), "no loop: stays on bganime3");
  // The cache the game object hands out, index held to the cache.
  EXPECT_EQ(GetAnimeBufferPicture(&C(), 2)->width, kW);
  EXPECT_EQ(GetAnimeBufferPicture(&C(), 500), GetAnimeBufferPicture(&C(), 59));
  EXPECT_EQ(GetAnimeBufferPicture(&C(), -3), GetAnimeBufferPicture(&C(), 0));
}

TEST_F(Animation, RestartOnTheSameLayerCrossFadesFromThePictureDrawnLast) {
  WriteFrames(4);
  WithCache();
  ASSERT_EQ(Start(0, 137), 1);
  Frames(3);  // drew bganime2 last
  ASSERT_EQ(Start(0, 137, {20, 1, 3}), 1);
  EXPECT_EQ(L(0)[42], 1);
  EXPECT_EQ(L(0)[44], 2);
  Frame();
  ExpectScreenIs(Shade(2), "frame 0: the previous picture at 100%");
  Frames(5);
  ExpectScreenIs(Shade(3), "after the 5 cross-fade frames: the new picture");
  ASSERT_EQ(Start(2, 137, {20, 1, 3}), 1);
  EXPECT_EQ(L(2)[42], 0) << "another layer starts plainly";
}

TEST_F(Animation, WithoutTheCacheNothingIsDrawn) {
  WriteFrames(1);
  EXPECT_EQ(GetAnimeBufferPicture(&C(), 0), nullptr);
  SetSolidPicture(0, 0x00123456, false);
  ASSERT_EQ(Start(4, 137, {20, 1}), 1);
  Frame();
  ExpectScreenIs(0x00123456, "no cache");
}

TEST_F(Animation, FlipBookOverLayerPictures) {
  for (int l = 12; l < 16; ++l) SetPicture(l, kW, kH, [l](int, int) { return Shade(l); }, true);
  for (int l = 12; l < 16; ++l) C().layerShown[l] = 0;  // only the flip-book draws them
  ASSERT_EQ(Start(5, 19, {20, 4, 1, 1}), 1);
  for (int f = 0; f < 6; ++f) {
    Frame();
    ExpectScreenIs(Shade(12 + f % 4), "translucent at 100%");
  }
  // Parameter 5 = 0: layers 0.. opaque.
  SetPicture(1, kW, kH, Coded, true);
  ASSERT_EQ(Start(5, 19, {20, 4, 1, 0, 0}), 1);
  Frames(2);
  ExpectScreen(Coded, "layer 1's picture in the second frame");
}

TEST_F(Animation, CellAnimationRunsThroughTheGrid) {
  // 32 x 16 picture of 8 x 8 cells: 4 across, 2 down.
  SetPicture(6, 32, 16, Coded, false);
  auto cellShown = [&](int cell) {
    const int sx = cell % 4 * 8, sy = cell / 4 * 8;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        if (At(x, y) != Coded(sx + x, sy + y)) return false;
    return true;
  };
  ASSERT_EQ(Start(6, 63, {20, 8, 8}), 1);
  for (int f = 0; f < 8; ++f) {
    Frame();
    EXPECT_TRUE(cellShown(f)) << "frame " << f;
  }
  ASSERT_EQ(Start(6, 63, {20, 8, 8, 1, 0, 0, 0, 0, 0, 3}), 1);
  for (int f = 0; f < 7; ++f) {
    Frame();
    EXPECT_TRUE(cellShown(f % 3)) << "three cells repeating, frame " << f;
  }
  // It moves from its start to its end point over total - 1 steps.
  ASSERT_EQ(Start(6, 63, {5, 8, 8, 1, 8, 4, 0, 0}), 1);
  EXPECT_EQ(C().GetEffect(63)->CheckChange(L(6), 6), 1);
  Frames(2);
  FillScreen(0);
  Frame();  // frame 2 of t = 4: (4, 2)
  EXPECT_EQ(At(4, 2), Coded(16, 0));
}

TEST_F(Animation, BlinkWaitsThenRunsItsCellsOnce) {
  std::vector<uint32_t> px(kW * 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < kW; ++x) px[y * kW + x] = x < 4 ? 0x00AA0000u : 0x0000BB00u;
  ASSERT_TRUE(FillPicture(C().GetLayerPicture(7), kW, 4, px.data(), nullptr));
  C().SetLayerPicture(7, 7);
  GameSrand(3);
  ASSERT_EQ(Start(7, 98, {20, 4, 4}), 1);
  const int wait = L(7)[43];
  EXPECT_GE(wait, 8);
  EXPECT_LE(wait, 71);
  EXPECT_EQ(L(7)[28], 9999);
  for (int f = 1; f < wait; ++f) {
    FillScreen(0);
    C().Calcu();
    C().PrintLayers(7, 7);
    ASSERT_EQ(At(0, 0), 0u) << "waiting, frame " << f;
  }
  const uint32_t cells[2] = {0x00AA0000u, 0x0000BB00u};
  for (uint32_t cell : cells) {
    FillScreen(0);
    C().Calcu();
    C().PrintLayers(7, 7);
    EXPECT_EQ(At(0, 0), cell);
  }
  RedrawRequest = 0;
  C().Calcu();
  EXPECT_EQ(RedrawRequest, 1) << "the end of the run asks for a redraw";
  EXPECT_EQ(L(7)[42], 0);
  EXPECT_EQ(L(7)[27], 0) << "the effect never ends";
  // Mouth mode: drawn only while a voice plays.
  ASSERT_EQ(Start(7, 98, {20, 4, 4, 2, -1, 0, 1, 1, 40, 80, 1, 0}), 1);
  C().Calcu();
  C().voicePlaying = 0;
  FillScreen(0);
  C().PrintLayers(7, 7);
  EXPECT_EQ(At(0, 0), 0u);
  C().voicePlaying = 1;
  C().PrintLayers(7, 7);
  EXPECT_EQ(At(0, 0), 0x00AA0000u);
  EXPECT_EQ(Start(7, 98, {20, 4, 4, 2, 32}), 0) << "a layer outside -1..31 is refused";
}

// A frame file as the movie reads it, written field by field: a 64-byte
// picture header, the 14-byte file header, the 40-byte info header, the
// colour table (blue, green, red, spare) and the rows from the top, each
// padded to four bytes.
std::vector<uint8_t> MovieFrame(int width, int height, uint16_t bits, uint32_t used,
                                const std::vector<uint32_t>& colours, const std::vector<uint8_t>& rows) {
  std::vector<uint8_t> f(64, 0);
  auto le = [&](uint32_t v, int n) {
    for (int i = 0; i < n; ++i) f.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  f.push_back('B');
  f.push_back('M');
  le(0, 4);
  le(0, 4);
  le(14 + 40 + 4 * static_cast<uint32_t>(colours.size()), 4);
  le(40, 4);
  le(static_cast<uint32_t>(width), 4);
  le(static_cast<uint32_t>(height), 4);
  le(1, 2);
  le(bits, 2);
  le(0, 4);
  le(0, 4);
  le(0, 4);
  le(0, 4);
  le(used, 4);
  le(0, 4);
  for (uint32_t c : colours) {
    f.push_back(static_cast<uint8_t>(c));
    f.push_back(static_cast<uint8_t>(c >> 8));
    f.push_back(static_cast<uint8_t>(c >> 16));
    f.push_back(0);
  }
  f.insert(f.end(), rows.begin(), rows.end());
  return f;
}

TEST_F(Animation, MovieFramesAreNamedByMovieAndPicture) {
  char name[64];
  CEffectFullAnime::FrameName(12, 7, name, sizeof name);
  EXPECT_STREQ(name, "dwq\\an\\an012007.dwq");
}

// Rows long enough for the decoder's groups of eight, with a tail, and
// every colour of a full table.
TEST_F(Animation, MovieDecodesLongRowsThroughTheWholeTable) {
  constexpr int kWidth = 37, kHeight = 4, kStride = 40;
  std::vector<uint32_t> colours(256);
  for (uint32_t i = 0; i < 256; ++i) colours[i] = (i * 0x010307u + 0x00405060u) & 0x00FFFFFFu;
  auto index = [](int x, int y) { return static_cast<uint8_t>(x * 7 + y * 61 + 3); };
  std::vector<uint8_t> rows;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kStride; ++x) rows.push_back(x < kWidth ? index(x, y) : 0xEE);
  for (const int screenWidth : {45, 30}) {
    Make(screenWidth, 6, 16);
    dir_.Write("dwq/an/an003000.dwq", MovieFrame(kWidth, kHeight, 8, 0, colours, rows));
    ASSERT_EQ(Start(0, 79, {20, 3}), 1);
    FillScreen(0x00777777);
    C().PrintLayers(0, 0);
    ExpectScreen(
        [&](int x, int y) { return x >= kWidth || y >= kHeight ? 0x00777777u : colours[index(x, y)]; },
        ("the frame on a screen " + std::to_string(screenWidth) + " wide").c_str());
  }
}

TEST_F(Animation, MovieDecodesItsFrameIntoTheScreen) {
  // 5 x 3, stride 8: rows 0 1 0 1 0 | 1 1 1 1 1 | 0 0 0 0 1.
  const std::vector<uint8_t> rows = {0, 1, 0, 1, 0, 9, 9, 9, 1, 1, 1, 1, 1, 9, 9, 9, 0, 0, 0, 0, 1, 9, 9, 9};
  dir_.Write("dwq/an/an003000.dwq", MovieFrame(5, 3, 8, 2, {0x00112233, 0x00AABBCC}, rows));
  ASSERT_EQ(Start(0, 79, {20, 3}), 1);
  FillScreen(0x00777777);
  C().PrintLayers(0, 0);
  const uint8_t want[3][5] = {{0, 1, 0, 1, 0}, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 1}};
  ExpectScreen(
      [&](int x, int y) {
        if (x >= 5 || y >= 3) return 0x00777777u;
        return want[y][x] ? 0x00AABBCCu : 0x00112233u;
      },
      "the overlap of the frame and the screen");
  // Frames of another depth, or with too many colours, draw nothing; a short
  // file stops where its rows end.
  struct Bad {
    uint16_t bits;
    uint32_t used;
    size_t cut;
  } bad[] = {{24, 2, 0}, {8, 300, 0}, {8, 2, 64 + 54 + 4}};
  for (const Bad& b : bad) {
    std::vector<uint8_t> file = MovieFrame(5, 3, b.bits, b.used, {0x00112233, 0x00AABBCC}, rows);
    if (b.cut) file.resize(b.cut);
    dir_.Write("dwq/an/an003000.dwq", file);
    ASSERT_EQ(Start(0, 79, {20, 3}), 1);
    FillScreen(0x00777777);
    C().PrintLayers(0, 0);
    ExpectScreenIs(0x00777777, "refused or cut short");
  }
  // Hold: a picture already decoded is not decoded again.
  dir_.Write("dwq/an/an003000.dwq", MovieFrame(5, 3, 8, 2, {0x00112233, 0x00AABBCC}, rows));
  ASSERT_EQ(Start(0, 79, {20, 3, 4, 1}), 1);
  C().PrintLayers(0, 0);
  FillScreen(0x00777777);
  C().PrintLayers(0, 0);
  ExpectScreenIs(0x00777777, "held");
}

// Wide frames whose rows are read several at a time (stride 200: two rows
// of the 16 x 8 screen's scratch buffer a read) or one by one (stride 600,
// more than it holds): every row is drawn from its own bytes, and a file
// cut inside a row draws the rows before it.
TEST_F(Animation, WideMovieRowsAreReadInBlocksAndStopWhereTheFileEnds) {
  for (int width : {198, 600}) {
    const int stride = (width + 3) & ~3;
    std::vector<uint8_t> rows(static_cast<size_t>(stride) * kH);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < stride; ++x) rows[static_cast<size_t>(y * stride + x)] = static_cast<uint8_t>((x + 3 * y) % 4);
    const std::vector<uint32_t> colours = {0x00000010, 0x00002000, 0x00300000, 0x00404040};
    const std::vector<uint8_t> whole = MovieFrame(width, kH, 8, 4, colours, rows);
    for (int cutRow : {kH, 5}) {
      std::vector<uint8_t> file = whole;
      // Cut inside row cutRow's visible bytes (after its first 10).
      if (cutRow < kH) file.resize(whole.size() - rows.size() + static_cast<size_t>(cutRow * stride + 10));
      dir_.Write("dwq/an/an003000.dwq", file);
      ASSERT_EQ(Start(0, 79, {20, 3}), 1);
      FillScreen(0x00777777);
      C().PrintLayers(0, 0);
      ExpectScreen([&](int x, int y) { return y < cutRow ? colours[static_cast<size_t>((x + 3 * y) % 4)] : 0x00777777u; },
                   ("stride " + std::to_string(stride) + ", rows " + std::to_string(cutRow)).c_str());
    }
  }
}

}  // namespace
