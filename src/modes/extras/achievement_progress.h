// The achievements screen's progress rules over the system file's 1024
// achievement values: the mean of named values ("ending"), the mean of a
// range of them ("endingrange"), and no rule for the picture-book type.
#pragma once

#include <functional>

constexpr int kAchievementParams = 16;
constexpr int kAchievementValues = 1024;

// A number (first character a digit) or a type name matched without regard
// to ASCII case; unknown names give 0.
int AchievementTypeOf(const char* text);

// The progress of one achievement. value(i): achievement value i (0..1023).
int AchievementProgress(int type, const int* params, int count, const std::function<int(int)>& value);

// Progress once at 100 or more stays: it is not computed again.
inline int UpdateAchievementProgress(int stored, int type, const int* params, int count,
                                     const std::function<int(int)>& value) {
  return stored >= 100 ? stored : AchievementProgress(type, params, count, value);
}
