// The cross-fade of an anime picture without a mask: its colour key stays
// see-through as in the plain draw, on and off the screen's edges.
#include <vector>

#include "parts/anime_picture.h"
#include "parts_fixture.h"

namespace {

constexpr uint32_t kKey = 0x00FF00FFu, kA = 0x00C0C0C0u, kB = 0x00404040u, kScreen = 0x00102030u;

class AnimePictureTest : public PartsTest {
 protected:
  // Two 4 x 2 cells side by side, without a mask; pixel (0, 0) makes magenta
  // the key. Row 0 holds every pairing of see-through and shown: key over
  // key, A over key, key under B, A and B; row 1 is A and B throughout.
  CPicture* TwoCells() {
    static constexpr uint32_t kRow0[8] = {kKey, kA, kKey, kA, kKey, kKey, kB, kB};
    return Picture(8, 2, [](int x, int y) { return y == 0 ? kRow0[x] : (x < 4 ? kA : kB); }, false);
  }
};

TEST_F(AnimePictureTest, CrossFadeWithoutAMaskKeepsTheKeySeeThrough) {
  CPicture* p = TwoCells();
  ASSERT_FALSE(p->MaskUsable());
  struct Case {
    int percent;
    uint32_t row0[4];  // key/key, A alone, B alone, A and B
    uint32_t both;     // row 1
  } cases[] = {
      // A share over the screen where the other cell is see-through; where
      // both are there, the colours of the plain two-picture blend.
      {50, {kScreen, 0x00687078u, 0x00283038u, 0x00808080u}, 0x00808080u},
      {25, {kScreen, 0x003C4854u, 0x0034383Cu, 0x00606060u}, 0x00606060u},
  };
  for (const Case& c : cases) {
    Fill(kScreen);
    PrintAnimeFrames(p, 10, 5, 4, 2, 2, AnimeFrame{0, 1, c.percent});
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(At(10 + i, 5), c.row0[i]) << c.percent << "% column " << i;
      EXPECT_EQ(At(10 + i, 6), c.both) << c.percent << "% column " << i;
    }
    EXPECT_EQ(At(9, 5), kScreen);
    EXPECT_EQ(At(14, 5), kScreen);
    EXPECT_EQ(At(10, 7), kScreen);
  }
  // Cut by the left and bottom edges: the columns and row that are on the
  // screen are blended as they are away from the edges.
  Fill(kScreen);
  PrintAnimeFrames(p, -2, kH - 1, 4, 2, 2, AnimeFrame{0, 1, 50});
  EXPECT_EQ(At(0, kH - 1), 0x00283038u);
  EXPECT_EQ(At(1, kH - 1), 0x00808080u);
  EXPECT_EQ(At(2, kH - 1), kScreen);
  // The ends of a fade are plain draws, which skip the key as well.
  Fill(kScreen);
  PrintAnimeFrames(p, 10, 5, 4, 2, 2, AnimeFrame{0, 1, 100});
  EXPECT_EQ(At(10, 5), kScreen);
  EXPECT_EQ(At(11, 5), kA);
  PrintAnimeFrames(p, 20, 5, 4, 2, 2, AnimeFrame{0, 1, 0});
  EXPECT_EQ(At(21, 5), kScreen);
  EXPECT_EQ(At(22, 5), kB);
}

// Far off the screen, at the ends of the int range, or with cells far larger
// than the picture: nothing drawn (only the part on the screen is worked on).
TEST_F(AnimePictureTest, CrossFadeOffTheScreenDrawsNothing) {
  CPicture* p = TwoCells();
  Fill(kScreen);
  PrintAnimeFrames(p, 2147483647 - 2, 0, 4, 2, 2, AnimeFrame{0, 1, 50});
  PrintAnimeFrames(p, -2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647, 1, AnimeFrame{0, 1, 50});
  PrintAnimeFrames(p, kW, kH, 4, 2, 2, AnimeFrame{0, 1, 50});
  PrintAnimeFrames(p, -1000, -1000, 2147483647, 2147483647, 1, AnimeFrame{0, 1, 50});
  EXPECT_EQ(Screen(), std::vector<uint32_t>(kW * kH, kScreen));
}

}  // namespace
