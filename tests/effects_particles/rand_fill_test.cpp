// A run of draws made four steps at a time gives the values of one draw
// after another and leaves the generator where they leave it.
#include <gtest/gtest.h>

#include <vector>

#include "effects/game_random.h"

namespace {

TEST(GameRandFill, EqualsDrawsOneAfterAnother) {
  for (const size_t n : {0, 1, 3, 4, 5, 8, 17, 1000}) {
    GameSrand(12345);
    std::vector<int> want(n);
    for (int& v : want) v = GameRand();
    const int next = GameRand();
    GameSrand(12345);
    std::vector<int> got(n + 1, -1);
    GameRandFill(got.data(), n);
    EXPECT_EQ(std::vector<int>(got.begin(), got.begin() + static_cast<std::ptrdiff_t>(n)), want) << n;
    EXPECT_EQ(got[n], -1) << "writes only n draws";
    EXPECT_EQ(GameRand(), next) << n;
  }
}

}  // namespace
