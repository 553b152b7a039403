// The interpolation: every shape, easing, direction and the random factor,
// as a table of (frame, total, start, end, period, mode) -> value.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "effects/effect_ease.h"
#include "effects/game_random.h"

namespace {

// Checks EffectEase in two ways: a table compares single calls with exact integers, and a second
// test seeds the shared generator to pin down the random factor. No table row has a mode of 200 or
// more, or of -200 or less, so the table needs no seed. The second test does, because each random
// mode moves the generator on and so decides what the next call returns. Since results are
// compared exactly, the rounding rule is fixed here along with the curves.
struct EaseCase {
  // Rows fill these by position, and all six are ints, so two swapped values still compile and
  // merely test something else.
  int frame, total, start, end, period, mode;
  int want;
  const char* what;
};

// A mode packs three choices: the hundreds give direction or randomness, and the rest divides by
// 15 into easing and shape. Mode 32 is 2 x 15 + 2, square easing on shape 2: frame 2 of period 4
// gives 0.5, squared 0.25, so 25 of 100. Mode 115 is 100 + 15, so easing 1 on shape 0, reversed:
// frame 3 of 10 gives 70.
TEST(EffectEase, ShapesEasingsAndDirections) {
  // The period moves the breakpoints: shape 1 with period 4 at frame 7 of 10 is (7 - 4) / (10 -
  // 4), hence 50. In the full-range rows end minus start is 4294967295, too big for an int;
  // halfway is -0.5, and adding 0.5 gives 0.
  const EaseCase cases[] = {
      // clamps of the inputs
      {0, 0, 0, 100, 0, 0, 0, "total 0 counts as 1: frame 0 is the start"},
      {1, 0, 0, 100, 0, 0, 100, "total 0: frame 1 is the end"},
      {1, -5, 0, 100, 0, 0, 100, "negative total"},
      {-3, 10, 0, 100, 0, 0, 0, "frame below 0"},
      {15, 10, 0, 100, 0, 0, 100, "frame past the total"},
      // shape 0: linear, rounding +0.5 then truncation toward zero
      {5, 10, 0, 100, 0, 0, 50, "linear middle"},
      {1, 3, 0, 100, 0, 0, 33, "33.3 rounds down"},
      {2, 3, 0, 100, 0, 0, 67, "66.7 rounds up"},
      {1, 4, 0, 10, 0, 0, 3, "2.5 gives 3"},
      {3, 10, -10, 0, 0, 0, -6, "-7 + 0.5 truncates to -6"},
      {5, 10, -10, 0, 0, 0, -4, "-5 + 0.5 truncates to -4"},
      {5, 10, INT_MIN, INT_MAX, 0, 0, 0, "full range without overflow"},
      {10, 10, INT_MIN, INT_MAX, 0, 0, INT_MAX, "end of the full range"},
      // reversed
      {0, 10, 0, 100, 0, 100, 100, "mode 100 starts at the end"},
      {10, 10, 0, 100, 0, 100, 0, "mode 100 ends at the start"},
      {3, 10, 0, 100, 0, 100, 70, "mode 100 at 3 of 10"},
      {3, 10, 0, 100, 0, -100, 70, "odd negative hundreds reverse too"},
      // shape 1: wait, then linear
      {5, 10, 0, 100, 0, 1, 50, "period 0 is plain linear"},
      {2, 10, 0, 100, 4, 1, 0, "waiting"},
      {7, 10, 0, 100, 4, 1, 50, "after the wait"},
      // shape 2: linear, then hold
      {0, 10, 0, 100, 0, 2, 100, "period 0 holds the end from frame 0"},
      {2, 10, 0, 100, 4, 2, 50, "rising"},
      {6, 10, 0, 100, 4, 2, 100, "holding"},
      // shape 3: rise, then fall
      {2, 10, 0, 100, 4, 3, 50, "rise"},
      {4, 10, 0, 100, 4, 3, 100, "top"},
      {7, 10, 0, 100, 4, 3, 50, "fall"},
      {10, 10, 0, 100, 4, 3, 0, "fallen"},
      {7, 10, 0, 100, 4, 103, 50, "103: rise then fall reversed"},
      {4, 10, 0, 100, 4, 103, 0, "103 at the top"},
      // shape 4: rise, hold, fall
      {1, 10, 0, 100, 2, 4, 50, "rise"},
      {5, 10, 0, 100, 2, 4, 100, "hold"},
      {8, 10, 0, 100, 2, 4, 100, "fall starts at T - P"},
      {9, 10, 0, 100, 2, 4, 50, "fall"},
      {10, 10, 0, 100, 2, 4, 0, "fallen"},
      // shape 5: triangle from 0, period 10 over 40 frames
      {0, 40, 0, 100, 10, 5, 0, "triangle 0"},
      {5, 40, 0, 100, 10, 5, 50, "triangle 5"},
      {10, 40, 0, 100, 10, 5, 100, "triangle 10"},
      {15, 40, 0, 100, 10, 5, 50, "triangle 15"},
      {20, 40, 0, 100, 10, 5, 0, "triangle 20"},
      {30, 40, 0, 100, 10, 5, 100, "triangle 30"},
      {40, 40, 0, 100, 10, 5, 0, "triangle 40"},
      {5, 10, 0, 100, INT_MAX, 5, 0, "huge period"},
      // shape 6: triangle from 1
      {0, 40, 0, 100, 10, 6, 100, "from 1"},
      {5, 40, 0, 100, 10, 6, 50, "half"},
      {10, 40, 0, 100, 10, 6, 0, "bottom"},
      {15, 40, 0, 100, 10, 6, 50, "rising again"},
      // shapes 7 and 8: saws
      {3, 40, 0, 100, 10, 7, 30, "rising saw"},
      {10, 40, 0, 100, 10, 7, 0, "rising saw wraps"},
      {13, 40, 0, 100, 10, 7, 30, "second tooth"},
      {0, 40, 0, 100, 10, 8, 100, "falling saw"},
      {3, 40, 0, 100, 10, 8, 70, "falling saw 3"},
      // shape 9: two triangles, then one slow rise and fall (R 12, H 6)
      {2, 20, 0, 100, 2, 9, 100, "first triangle top"},
      {3, 20, 0, 100, 2, 9, 50, "first triangle falling"},
      {8, 20, 0, 100, 2, 9, 0, "4p still the triangle"},
      {11, 20, 0, 100, 2, 9, 50, "slow rise"},
      {14, 20, 0, 100, 2, 9, 100, "slow top"},
      {17, 20, 0, 100, 2, 9, 50, "slow fall"},
      {20, 20, 0, 100, 2, 9, 0, "slow end"},
      {9, 9, 0, 100, 2, 9, 100, "R 1: H raised to 1, x = H is the top"},
      {5, 10, 0, 100, INT_MAX, 9, 0, "4p of a huge period"},
      // shape 10: two saws, then linear
      {3, 10, 0, 100, 2, 10, 50, "saw"},
      {4, 10, 0, 100, 2, 10, 0, "2p still the saw"},
      {7, 10, 0, 100, 2, 10, 50, "linear after"},
      // shapes 11 to 14 and negative shapes are linear
      {5, 10, 0, 100, 3, 11, 50, "shape 11"},
      {5, 10, 0, 100, 3, 14, 50, "shape 14"},
      {3, 10, 0, 100, 10, -5, 30, "negative mode: shape 0"},
      // easings
      {5, 10, 0, 100, 0, 30, 25, "square"},
      {25, 100, 0, 100, 0, 60, 50, "square root"},
      {5, 10, 0, 100, 0, 75, 50, "half cosine middle"},
      {0, 10, 0, 100, 0, 75, 0, "half cosine start"},
      {10, 10, 0, 100, 0, 75, 100, "half cosine end: (1 - cos 3.14159) / 2 is 99.99..."},
      {2, 10, 0, 1000, 0, 75, 95, "half cosine 0.2: 95.49"},
      {5, 10, 0, 100, 0, 15, 50, "easing 1 is none"},
      {5, 10, 0, 100, 0, 45, 50, "easing 3 is none"},
      {5, 10, 0, 100, 0, 90, 50, "easing 6 is none"},
      {5, 10, 0, 100, 0, -30, 50, "negative easing is none"},
      {3, 10, 0, 100, 0, 115, 70, "115: linear reversed"},
      {2, 10, 0, 100, 4, 32, 25, "shape 2 with square easing"},
  };
  for (const EaseCase& c : cases) {
    // EXPECT lets the remaining rows run after a miss, so one changed rule shows every row it
    // affects.
    EXPECT_EQ(EffectEase(c.frame, c.total, c.start, c.end, c.period, c.mode), c.want)
        << c.what << " (frame " << c.frame << ", total " << c.total << ", mode " << c.mode << ")";
  }
}

TEST(EffectEase, RandomFactorDrawsOncePerCall) {
  // The generator's first draws from state 1 are 41 and 18467.
  GameSrand(1);
  // The factor is the draw's last four digits over 10000: 41 gives 0.0041, and 4.1 rounds to 4.
  EXPECT_EQ(EffectEase(10, 10, 0, 1000, 0, 200), 4);    // 1000 * 0.0041
  // There is deliberately no new seed here: 18467 leaves 8467, and 846.7 rounds to 847 only if the
  // call above drew exactly once.
  EXPECT_EQ(EffectEase(10, 10, 0, 1000, 0, 200), 847);  // 1000 * 0.8467
  GameSrand(1);
  EXPECT_EQ(EffectEase(10, 10, 0, 1000, 0, 300), 996);  // reversed: 1000 - 4.1
  GameSrand(1);
  EXPECT_EQ(EffectEase(10, 10, 0, 1000, 0, -200), 4);   // -200 / 200 is not 0
  GameSrand(1);
  EXPECT_EQ(EffectEase(10, 10, 0, 1000, 0, 100), 0);    // no draw for 100 ...
  // This draw uses up the value it checks, so the next check must seed again.
  EXPECT_EQ(GameRand(), 41);                            // ... so the state is untouched

  GameSrand(7);
  std::set<int> seen;
  for (int i = 0; i < 20; ++i) {
    // Half way, the linear value is 5000, and the draw scales it down. The largest factor, 0.9999,
    // gives 4999.5, which rounds to 5000, so the upper bound has to be inclusive.
    const int v = EffectEase(5, 10, 0, 10000, 0, 200);
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 5000);  // between the start and the linear value
    seen.insert(v);
  }
  // A factor drawn once and reused would leave a single value in the set; asking for more than 10
  // out of 20 still allows chance repeats.
  EXPECT_GT(seen.size(), 10u);
}

}  // namespace
