/*
 * Turns a tick counter into frames: the counter divided by the speed gives an index into the
 * cycle, which ping-pong types then fold back onto the patterns. AnimeAdvance moves the counter
 * and AnimeFrameAt reads it, both working from the same frame count so that they agree on where a
 * cycle ends.
 */
#include "parts/anime_rule.h"

#include <algorithm>

#include "parts/part_math.h"

namespace {

bool IsPingPong(int type) { return type == 3 || type == 4 || type == 7 || type == 8; }

int Speed(const AnimeParams& a) { return std::max(a.speed, 1); }
int Pattern(const AnimeParams& a) { return std::max(a.pattern, 1); }

}  // namespace

bool AnimeIsOnce(int type) { return type == 2 || type == 4 || type == 6 || type == 8; }

int AnimeFrameCount(const AnimeParams& a) {
  const int p = Pattern(a);
  // Four patterns run 0 1 2 3 2 1, which is 6 frames; one pattern would give 0, hence the floor of
  // 1.
  return IsPingPong(a.type) ? PartInt(std::max<int64_t>(2 * int64_t{p} - 2, 1)) : p;
}

int AnimeCycleLength(const AnimeParams& a) {
  const long long len = static_cast<long long>(AnimeFrameCount(a)) * Speed(a);
  return static_cast<int>(std::min<long long>(len, 0x7FFFFFFF));
}

AnimeFrame AnimeFrameAt(const AnimeParams& a, int c) {
  const int p = Pattern(a), s = Speed(a), n = AnimeFrameCount(a);
  c = std::max(c, 0);
  int i = c / s;
  int j = i + 1;
  if (AnimeIsOnce(a.type)) {
    // Index n folds to frame 0, so a ping-pong that runs once ends where it began.
    const int last = IsPingPong(a.type) ? n : n - 1;
    if (i >= n) i = last;
    if (j >= n) j = last;
  } else {
    // A looping counter stays inside its cycle; one set from outside wraps.
    i %= n;
  }
  j %= n;
  AnimeFrame f;
  if (IsPingPong(a.type)) {
    // The way back: p-2 .. 1. With one pattern every index is frame 0.
    auto reflect = [p](int k) { return PartInt(std::clamp<int64_t>(k >= p ? 2 * int64_t{p} - 2 - k : k, 0, p - 1)); };
    i = reflect(i);
    j = reflect(j);
  }
  f.shown = i;
  f.next = j;
  // At speed 4 the shares are 100, 75, 50 and 25.
  f.percent = a.type >= 5 ? static_cast<int>((s - int64_t{c % s}) * 100 / s) : 100;
  return f;
}

int AnimeAdvance(const AnimeParams& a, int c, int d, int* ended) {
  const int len = AnimeCycleLength(a);
  const long long t = static_cast<long long>(std::max(c, 0)) + d;
  if (ended) *ended = t >= len ? 1 : 0;
  // Stepping back past the start stops at 0, even for loops.
  if (t < 0) return 0;
  if (AnimeIsOnce(a.type)) return static_cast<int>(std::min<long long>(t, len));
  return static_cast<int>(t % len);
}

void CAnimeCounter::Init() {
  count = 0;
  shown = 0;
  next = 0;
  percent = 100;
}

int CAnimeCounter::Step(int d) {
  const AnimeParams a{pattern, speed, type};
  int ended = 0;
  count = AnimeAdvance(a, count, d, &ended);
  // The frames are read after the advance, so Step(0) gives the current one.
  const AnimeFrame f = AnimeFrameAt(a, count);
  shown = f.shown;
  next = f.next;
  percent = f.percent;
  return ended;
}
