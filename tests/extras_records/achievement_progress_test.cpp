// Achievement types and progress as a table of cases.
#include <gtest/gtest.h>

#include <map>

#include "modes/extras/achievement_progress.h"

namespace {

// A type word becomes a number, a type with its parameters becomes a progress value, and
// UpdateAchievementProgress merges that with the stored one. The values come from a callback by
// index, so the tests need no game state.
TEST(AchievementProgress, TypeNames) {
  EXPECT_EQ(AchievementTypeOf("ENDINGRANGE"), 2);
  EXPECT_EQ(AchievementTypeOf("Ending"), 1);
  EXPECT_EQ(AchievementTypeOf("\x90\x7d\x8a\xd3\x8c\xa9\x82\xbd\x83\x74\x83\x89\x83\x4f"), 3);
  EXPECT_EQ(AchievementTypeOf("endings"), 0);
  EXPECT_EQ(AchievementTypeOf("2"), 2);
  EXPECT_EQ(AchievementTypeOf(nullptr), 0);
}

TEST(AchievementProgress, RulesAsATable) {
  // Indexes not listed read as 0. The listed values sum to 271, so the mean over the huge range
  // rounds down to 0 and is shown as 1 because the sum is not 0.
  const std::map<int, int> values = {{5, 1}, {6, 0}, {10, 100}, {11, 50}, {0, 30}, {1023, 90}};
  auto value = [&](int i) {
    auto it = values.find(i);
    return it == values.end() ? 0 : it->second;
  };
  const struct {
    int type;
    std::vector<int> params;
    int count;
    int progress;
  } cases[] = {
      {1, {5, 6}, 2, 1},              // sum 1, mean 0: shown as 1
      {1, {10, 11}, 2, 75},
      {1, {}, 0, 0},
      {1, {10, -4, 5000}, 3, 33},     // indexes outside the table count as 0
      {2, {10, 11}, 2, 75},
      {2, {10, 9}, 2, 0},             // a range that runs backwards
      {2, {10}, 1, 0},
      {2, {-1000000, 2000000000}, 2, 1},  // huge range: same mean, bounded time
      {2, {1023, 1023}, 2, 90},
      {3, {10}, 1, 0},
      {0, {10}, 1, 0},
      {1, std::vector<int>(16, 10), 20, 100},  // a count of 20 keeps 16
  };
  for (const auto& c : cases) {
    std::vector<int> p = c.params;
    // The function gets a bare pointer, so the array is filled to its full size, and the count
    // tells how much of it is used.
    p.resize(kAchievementParams, 0);
    EXPECT_EQ(AchievementProgress(c.type, p.data(), c.count, value), c.progress) << c.type << " " << c.count;
  }
}

TEST(AchievementProgress, CompleteProgressSticks) {
  int v = 100;
  auto value = [&](int) { return v; };
  const int params[kAchievementParams] = {3};
  int stored = UpdateAchievementProgress(0, 1, params, 1, value);
  EXPECT_EQ(stored, 100);
  v = 0;
  EXPECT_EQ(UpdateAchievementProgress(stored, 1, params, 1, value), 100);
  EXPECT_EQ(UpdateAchievementProgress(150, 1, params, 1, value), 150);
  // 99 is not complete, so the fresh 0 replaces it, while 100 and 150 were kept.
  EXPECT_EQ(UpdateAchievementProgress(99, 1, params, 1, value), 0);
}

}  // namespace
