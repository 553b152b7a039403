/*
 * Turns an achievement's type text into a rule number and computes its progress from the stored
 * values. Both rules sum through one guarded lookup and share one rounding step.
 */
#include "modes/extras/achievement_progress.h"

#include <algorithm>

#include "base/lists/list_atoi.h"

namespace {

int Lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

bool SameName(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (Lower(static_cast<unsigned char>(*a)) != Lower(static_cast<unsigned char>(*b))) return false;
  // Equal only when both strings end together, so "ending" does not match "endingrange".
  return *a == *b;
}

// Integer mean that keeps a started achievement visible: a sum of 3 over 16 values truncates to 0
// and is raised to 1.
int Mean(long long sum, long long count) {
  if (count < 1) return 0;
  long long p = sum / count;
  if (p == 0 && sum > 0) p = 1;
  return static_cast<int>(std::clamp<long long>(p, -2147483647LL - 1, 2147483647LL));
}

}  // namespace

int AchievementTypeOf(const char* text) {
  if (!text) return 0;
  if (*text >= '0' && *text <= '9') return ListAtoi(text);
  static const char* const kNames[] = {"ending", "endingrange",
                                       "\x90\x7d\x8a\xd3\x8c\xa9\x82\xbd\x83\x74\x83\x89\x83\x4f"};
  for (int i = 0; i < 3; ++i)
    if (SameName(text, kNames[i])) return i + 1;
  return 0;
}

int AchievementProgress(int type, const int* params, int count, const std::function<int(int)>& value) {
  count = std::clamp(count, 0, kAchievementParams);
  auto at = [&](int i) { return i >= 0 && i < kAchievementValues && value ? value(i) : 0; };
  if (type == 1) {
    long long sum = 0;
    // An index outside the table adds 0 but still counts in the divisor.
    for (int j = 0; j < count; ++j) sum += at(params[j]);
    return Mean(sum, count);
  }
  if (type == 2) {
    if (count < 2 || params[1] < params[0]) return 0;
    // Values outside the table are 0: only the part inside is summed, so a
    // huge range takes no longer than the table, with the same mean.
    const long long span = static_cast<long long>(params[1]) - params[0] + 1;
    // For 1000 to 1100 only 1000 to 1023 are summed, yet the divisor stays 101.
    const int from = std::max(params[0], 0), to = std::min(params[1], kAchievementValues - 1);
    long long sum = 0;
    for (int i = from; i <= to; ++i) sum += at(i);
    return Mean(sum, span);
  }
  return 0;
}
