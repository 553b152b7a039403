/*
 * Draws vertical scratches that wander sideways over an area of the screen. Each scratch keeps its
 * state in four words of the record; SetParam fills them through InitScratch. Print both advances
 * and draws, so every call ages and moves the scratches by one step, including those it does not
 * show.
 */
#include "effects/filters/effect_old_film.h"

#include <algorithm>

#include "base/graphics/all_geo.h"
#include "base/graphics/screen_buffer.h"
#include "effects/filters/filter_common.h"
#include "effects/game_random.h"

namespace {

// Four words a scratch, so scratch 2 has words 53 to 56. The position and speed are in 1/256
// pixel.
int Position(int i) { return 45 + 4 * i; }
int Speed(int i) { return 46 + 4 * i; }
int Timer(int i) { return 47 + 4 * i; }
int Life(int i) { return 48 + 4 * i; }

// The scratch width and count of a record, from a script or a save.
int64_t Width(const EffectLayer& r) { return std::clamp(r[35], 1, 4); }
int Count(const EffectLayer& r) { return std::clamp(r[34], 0, CEffectOldFilm::kScratches); }

// For non-negative draws the size is 128 to 1151, half a pixel to about 4.5 pixels a step.
int32_t NewSpeed() {
  const int speed = GameRand() % 1024 + 128;
  return GameRand() % 100 < 50 ? -speed : speed;
}

}  // namespace

// Words: 29 kept, 30-33 area left, top, width, height, 34 scratch count,
// 35 scratch width, 36-38 colour, 39 life, 40 life variation percent, 41
// chance a scratch shows, percent; scratches from word 45.
int CEffectOldFilm::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 13);
  const int32_t W = ScreenWidth, H = ScreenHeight;
  // The width comes first because the limits of the area's left and top below leave room for it.
  r[35] = std::clamp(p.Get(7, 1), 1, 4);
  const int32_t g = r[35];
  r[29] = p.Get(1, 0);
  r[30] = std::clamp(p.Get(2, 0), 0, std::max(W - g, 0));
  r[31] = std::clamp(p.Get(3, 0), 0, std::max(H - g, 0));
  r[32] = std::min(p.Get(4, W), W - r[30]);
  r[33] = std::min(p.Get(5, H), H - r[31]);
  r[34] = std::min(p.Get(6, 3), kScratches);
  for (int k = 8; k <= 10; ++k) r[28 + k] = p.Get(k, 128);
  p.Store(r, 11, {200, 80, 30});
  Start(r, kNumber, 9999);
  // Comes after the stores, since InitScratch reads the area, width and life words.
  for (int i = 0; i < Count(r); ++i) InitScratch(r, i);
  return 1;
}

void CEffectOldFilm::InitScratch(EffectLayer& r, int i) {
  r[Timer(i)] = GameRand() % 20 + 10;
  // Life 200 with variation 80 gives v = 160, so lives run from 41 to 359.
  const int64_t v = int64_t{r[39]} * std::max(r[40], 1) / 100;
  const int64_t h = GameRand() % std::max<int64_t>(v, 1);
  const int64_t life = GameRand() % 100 >= 50 ? int64_t{r[39]} + h : int64_t{r[39]} - h;
  r[Life(i)] = Sat32(std::max<int64_t>(life, 1));
  // An area 640 wide has 639 starting columns for a scratch 2 wide.
  const int64_t span = std::max<int64_t>(int64_t{r[32]} - Width(r) + 1, 1);
  r[Position(i)] = Sat32((int64_t{r[30]} + GameRand() % span) * 256);
  r[Speed(i)] = NewSpeed();
}

void CEffectOldFilm::Print(EffectLayer& r, int) {
  const int64_t g = Width(r), left = r[30];
  const int64_t limit = (left + r[32] - g + 1) * 256;
  for (int i = 0; i < Count(r); ++i) {
    r[Life(i)] = Sat32(int64_t{r[Life(i)]} - 1);
    if (r[Life(i)] <= 0) InitScratch(r, i);
    r[Timer(i)] = Sat32(int64_t{r[Timer(i)]} - 1);
    if (r[Timer(i)] <= 0) {
      r[Timer(i)] = GameRand() % 20 + 10;
      r[Speed(i)] = NewSpeed();
    }
    int64_t t = int64_t{r[Position(i)]} + r[Speed(i)];
    // Bounces at the right edge: limit - 1 still divides down to the last column where the scratch
    // fits. The left edge is tested afterwards and so wins if the area is narrower than the
    // scratch.
    if (t >= limit) {
      r[Speed(i)] = Sat32(-int64_t{r[Speed(i)]});
      t = limit - 1;
    }
    if (t < left * 256) {
      r[Speed(i)] = Sat32(-int64_t{r[Speed(i)]});
      t = left * 256;
    }
    r[Position(i)] = Sat32(t);
    if (GameRand() % 100 < r[41]) BoxFill(Sat32(t / 256), r[31], static_cast<int>(g), r[33], r[36], r[37], r[38]);
  }
}
