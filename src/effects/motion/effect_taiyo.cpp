/*
 * Adds the light flare to the screen. SetParam fills the record's words and has MakeFlare draw a
 * random set of circles; Print then moves a light point and an axis point linearly with the frame
 * and places the circles along the line through both. The circles belong to the effect object, not
 * to the record, so each SetParam or ReSetParam replaces them for whatever else uses the object.
 * AddDisc and AddRing clip every row to the screen before AddSpan, which checks nothing itself.
 */
#include "effects/motion/effect_taiyo.h"

#include <algorithm>
#include <cmath>

#include "base/graphics/screen_buffer.h"
#include "effects/game_random.h"
#include "effects/motion/blend_rows.h"
#include "effects/motion/motion_draw.h"

namespace {

// from..to inclusive, already inside the screen.
void AddSpan(int64_t y, int64_t from, int64_t to, int red, int green, int blue) {
  AddColourRowSse2(ScreenPixels + static_cast<size_t>(y) * ScreenWidth + from, static_cast<int>(to - from + 1), red, green,
                   blue);
}

// Half the chord of a circle of radius r at height h, rounded: r 5 and h 3 give 4. |h| must not
// exceed r, or the root is of a negative number.
int64_t HalfWidth(int64_t r, int64_t h) {
  return static_cast<int64_t>(std::sqrt(static_cast<double>(r * r - h * h)) + 0.5);
}

}  // namespace

// Words: 29 frames, 30 circles (1..20), 31/32 light point at the start,
// 33/34 at the end, 35/36 axis point at the start, 37/38 at the end, 39
// the most circles that may be rings.
int CEffectTaiyo::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 11);
  const int w = ScreenWidth, h = ScreenHeight;
  r[29] = p.Get(1, 20);
  // MakeFlare divides by this count and indexes circles_ with it, so it must stay in
  // 1..kMostCircles.
  r[30] = std::clamp(p.Get(2, 10), 1, kMostCircles);
  p.Store(r, 3, {120, h - 40, -100, -100, w - 200, 3 * h / 4, w / 2, h / 2, 2});
  Start(r, kNumber, r[29]);
  MakeFlare(r[30], r[39]);
  return 1;
}

void CEffectTaiyo::ReSetParam(EffectLayer& r, int layer) { SetParam(r, 32, &r[29], layer); }

void CEffectTaiyo::Calcu(EffectLayer& r, int) {
  if (r[kLayerFrame] > r[kLayerTotal]) r[kLayerFrame] = r[kLayerTotal];
}

void CEffectTaiyo::MakeFlare(int n, int mostRings) {
  int rings = 0;
  for (int j = 0; j < n; ++j) {
    Circle& c = circles_[j];
    // Each circle gets its own slice of the axis: with n 10, circle 0 falls in 15..29 and circle 9
    // in 150..164, beyond the axis point at 100.
    c.position = GameRand() % (150 / n) + 150 * (j + 1) / n;
    c.radius = j == n - 1 ? GameRand() % 12 + 12 : GameRand() % 64 + 16;
    c.red = GameRand() % 64 + 24;
    c.green = GameRand() % 64 + 24;
    c.blue = GameRand() % 64 + 24;
    c.ring = 0;
    c.inner = 0;
    // The third circle from the end becomes a ring whenever the limit still has room; other
    // circles have a chance of 18 in 100.
    if (rings < mostRings && (GameRand() % 100 < 18 || j == n - 3)) {
      ++rings;
      c.ring = 1;
      c.radius = GameRand() % 64 + 72;
      c.inner = std::max(c.radius - GameRand() % 16 - 20, 3);
      c.red = GameRand() % 24 + 10;
      c.green = GameRand() % 24 + 10;
      c.blue = GameRand() % 24 + 10;
    }
    c.blink = GameRand() % 30 + 20;
  }
}

void CEffectTaiyo::Print(EffectLayer& r, int) {
  if (!ScreenPixels) return;
  int64_t f = r[kLayerFrame], t = r[kLayerTotal];
  // Without a length, the flare stands at its end points and the division by t stays defined.
  if (t <= 0) f = t = 1;
  auto at = [&](int from, int to) { return r[from] + (int64_t{r[to]} - r[from]) * f / t; };
  const int64_t lx = at(31, 33), ly = at(32, 34);
  const int64_t dx = at(35, 37) - lx, dy = at(36, 38) - ly;
  const int n = std::clamp(r[30], 1, kMostCircles);
  for (int i = 0; i < n; ++i) {
    Circle& c = circles_[i];
    // The countdown runs per Print call, not per frame: a value of 30 gives 29 drawn calls, then
    // one skipped.
    if (--c.blink <= 0) {
      c.blink = GameRand() % 60 + 30;
      continue;
    }
    const int64_t cx = lx + c.position * dx / 100, cy = ly + c.position * dy / 100;
    if (c.ring)
      AddRing(cx, cy, c.radius, c.inner, c.red, c.green, c.blue);
    else
      AddDisc(cx, cy, c.radius, c.red, c.green, c.blue);
  }
}

void CEffectTaiyo::AddDisc(int64_t cx, int64_t cy, int64_t r, int red, int green, int blue) {
  const int64_t w = ScreenWidth, h = ScreenHeight;
  const int64_t first = std::max<int64_t>(cy - r, 0), last = std::min<int64_t>(cy + r, h - 1);
  if (first >= h || last < 0) return;
  for (int64_t y = first; y <= last; ++y) {
    const int64_t half = HalfWidth(r, y - cy);
    const int64_t from = std::max<int64_t>(cx - half, 0), to = std::min<int64_t>(cx + half, w - 1);
    if (from <= to) AddSpan(y, from, to, red, green, blue);
  }
}

void CEffectTaiyo::AddRing(int64_t cx, int64_t cy, int64_t r, int64_t inner, int red, int green, int blue) {
  const int64_t w = ScreenWidth, h = ScreenHeight;
  const int64_t first = std::max<int64_t>(cy - r, 0), last = std::min<int64_t>(cy + r, h - 1);
  if (first >= h || last < 0) return;
  for (int64_t y = first; y <= last; ++y) {
    const int64_t dy = y - cy;
    const int64_t half = HalfWidth(r, dy);
    // Rows above or below the hole are one full span; HalfWidth could not take them for the inner
    // radius.
    if (inner * inner - dy * dy < 0) {
      const int64_t from = std::max<int64_t>(cx - half, 0), to = std::min<int64_t>(cx + half, w - 1);
      if (from <= to) AddSpan(y, from, to, red, green, blue);
      continue;
    }
    const int64_t hole = HalfWidth(inner, dy);
    const int64_t leftFrom = std::max<int64_t>(cx - half, 0), leftEnd = std::min<int64_t>(cx - hole, w - 1);
    if (leftEnd > leftFrom) AddSpan(y, leftFrom, leftEnd - 1, red, green, blue);
    const int64_t rightFrom = std::max<int64_t>(cx + hole, 0), rightEnd = std::min<int64_t>(cx + half, w - 1);
    if (rightEnd > rightFrom) AddSpan(y, rightFrom, rightEnd - 1, red, green, blue);
  }
}
