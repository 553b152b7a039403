// The anime frame rule over its types, stepped one tick a frame.
#include <gtest/gtest.h>

#include <vector>

#include "parts/anime_rule.h"

namespace {

std::vector<int> Shown(AnimeParams a, int ticks) {
  std::vector<int> out;
  int c = 0;
  for (int t = 0; t < ticks; ++t) {
    out.push_back(AnimeFrameAt(a, c).shown);
    c = AnimeAdvance(a, c, 1);
  }
  return out;
}

TEST(AnimeRule, ShownFramesByType) {
  struct Row {
    int pattern, speed, type;
    std::vector<int> shown;
  } rows[] = {
      {4, 1, 1, {0, 1, 2, 3, 0, 1, 2, 3, 0}},
      {4, 1, 2, {0, 1, 2, 3, 3, 3, 3}},
      {4, 1, 3, {0, 1, 2, 3, 2, 1, 0, 1, 2, 3}},
      {4, 1, 4, {0, 1, 2, 3, 2, 1, 0, 0, 0}},
      {3, 2, 5, {0, 0, 1, 1, 2, 2, 0, 0}},
      {3, 2, 6, {0, 0, 1, 1, 2, 2, 2, 2}},
      {3, 1, 7, {0, 1, 2, 1, 0, 1}},
      {3, 1, 8, {0, 1, 2, 1, 0, 0, 0}},
      // A single pattern never divides by 0 and never leaves frame 0, also
      // ping-pong once (2p - 2 - 1 would be frame -1).
      {1, 1, 3, {0, 0, 0}},
      {1, 1, 4, {0, 0, 0}},
      {1, 3, 8, {0, 0, 0, 0, 0}},
      // Counts and speeds below 1 count as 1; other types loop.
      {0, 0, 1, {0, 0, 0}},
      {2, 1, 0, {0, 1, 0, 1}},
      {2, 1, 12, {0, 1, 0, 1}},
  };
  for (const Row& r : rows)
    EXPECT_EQ(Shown({r.pattern, r.speed, r.type}, static_cast<int>(r.shown.size())), r.shown)
        << "pattern " << r.pattern << " speed " << r.speed << " type " << r.type;
}

TEST(AnimeRule, NextFrameAndCrossFade) {
  // Type 2 at its end: the next frame is the last one too.
  const AnimeFrame end = AnimeFrameAt({4, 1, 2}, 4);
  EXPECT_EQ(end.shown, 3);
  EXPECT_EQ(end.next, 3);
  EXPECT_EQ(end.percent, 100);
  // Type 5, speed 4: 100, 75, 50, 25 within each frame, next frame one on.
  const AnimeParams fade{3, 4, 5};
  const int percents[] = {100, 75, 50, 25, 100};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(AnimeFrameAt(fade, c).percent, percents[c]) << c;
  EXPECT_EQ(AnimeFrameAt(fade, 2).next, 1);
  EXPECT_EQ(AnimeFrameAt(fade, 9).next, 0) << "the last frame fades into the first";
  // Types below 5 never cross-fade; 9 and above do.
  EXPECT_EQ(AnimeFrameAt({3, 4, 4}, 1).percent, 100);
  EXPECT_EQ(AnimeFrameAt({3, 4, 9}, 1).percent, 75);
  // Ping-pong with a cross-fade turns at the last frame: 2 fades into 1.
  EXPECT_EQ(AnimeFrameAt({3, 2, 7}, 4).shown, 2);
  EXPECT_EQ(AnimeFrameAt({3, 2, 7}, 4).next, 1);
}

TEST(AnimeRule, CounterStepsAndReportsTheEndOfACycle) {
  CAnimeCounter a;
  a.pattern = 3;
  a.speed = 2;
  a.type = 1;
  a.Init();
  std::vector<int> ended;
  for (int i = 0; i < 7; ++i) ended.push_back(a.Step(1));
  EXPECT_EQ(ended, (std::vector<int>{0, 0, 0, 0, 0, 1, 0})) << "from 5 to 6 ends the cycle";
  EXPECT_EQ(a.count, 1);
  CAnimeCounter once;
  once.pattern = 2;
  once.type = 2;
  once.Init();
  EXPECT_EQ(once.Step(1), 0);
  EXPECT_EQ(once.Step(1), 1);
  EXPECT_EQ(once.Step(5), 1) << "every step after the end";
  EXPECT_EQ(once.count, 2);
  EXPECT_EQ(once.shown, 1);
}

}  // namespace
