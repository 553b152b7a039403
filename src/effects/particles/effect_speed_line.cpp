/*
 * Keeps a pool of moving horizontal streaks and paints them into the screen buffer. SetParam
 * bounds the script values into the layer's record, and ReSetParam then scatters the lines over
 * the area. Calcu steps them and replaces those that have left, while Print only reads them. The
 * pool belongs to the object, so a record decides just how many of the first lines it handles and
 * with which speed, area and colour.
 */
#include "effects/particles/effect_speed_line.h"

#include <algorithm>
#include <cstdlib>

#include "base/graphics/screen_buffer.h"
#include "effects/particles/particle_util.h"

namespace {

// Words: 30 lines, 31 base length, 32 kept, 33 speed, 34-36 colour, 37-40
// the area.
int Lines(const EffectLayer& r) { return std::clamp(r[30], 0, CEffectSpeedLine::kLines); }

}  // namespace

void CEffectSpeedLine::Table() {
  // The pool gets its full kLines entries at once, so an index below Lines(r) is in range whatever
  // count a record holds.
  if (lines_.empty()) lines_.assign(kLines, Line{});
}

int CEffectSpeedLine::SetParam(EffectLayer& r, int count, const int32_t* params, int layer) {
  const EffectParams p(count, params, 12);
  const int32_t total = p.Get(1, 20);
  const int32_t W = ScreenWidth, H = ScreenHeight;
  Start(r, kNumber, total);
  r[29] = total;
  r[30] = std::clamp(p.Get(2, 10), 0, kLines);
  // Print ends the solid part of an outer row 81 pixels before the line's end, so a shorter line
  // would have that point left of its own x.
  r[31] = Bound(p.Get(3, 100), 81);
  r[32] = p.Get(4, 3);
  r[33] = Bound(p.Get(5, 30));
  p.Store(r, 6, {255, 3, 3});
  r[37] = std::clamp(p.Get(9, 0), 0, std::max(W - 1, 0));
  r[38] = std::clamp(p.Get(10, 0), 0, std::max(H - 1, 0));
  // The width is cut by the x already stored: x 600 on a 640 screen leaves at most 40.
  r[39] = std::min(Bound(p.Get(11, W)), W - r[37]);
  r[40] = std::min(Bound(p.Get(12, H)), H - r[38]);
  // A line may cover rows y to y + 2, so the area needs three rows. On a 480 screen, y 479 has
  // height 1 and becomes y 477 with height 3.
  if (r[40] < 3) {
    r[40] = 3;
    if (r[38] - 2 >= 0) r[38] -= 2;
  }
  Table();
  ReSetParam(r, layer);
  return 1;
}

int CEffectSpeedLine::CheckRecord(EffectLayer& r, int) {
  r[30] = std::clamp(r[30], 0, kLines);
  r[31] = Bound(r[31], 81);
  BoundWords(r, 33, 33);
  BoundWords(r, 37, 40);
  return 1;
}

// Keeps y + 2 inside the area: with height 3 the only possible offset is 0.
void CEffectSpeedLine::NewRow(const EffectLayer& r, Line& l) { l.y = r[38] + RandMod(std::max(r[40] - 2, 1)); }

// Varies step and length around the record's values. Speed 30 gives o = 7 and steps of 23 to 36;
// length 100 gives 100 to 149. The draws come from the shared generator, so reordering them
// changes all that follows.
void CEffectSpeedLine::NewRest(const EffectLayer& r, Line& l) {
  const int64_t L = r[31], speed = r[33];
  const int64_t o = std::max<int64_t>(std::llabs(speed / 4), 1);
  l.stepX = static_cast<int32_t>(speed - o + RandMod(2 * o));
  l.zero = 0;
  l.length = static_cast<int32_t>(L + RandMod(std::max<int64_t>(L / 2, 1)));
  l.kept = r[32];
  l.thick = RandMod(2);
}

void CEffectSpeedLine::LayOut(const EffectLayer& r, Line& l) {
  const int64_t L = r[31];
  NewRow(r, l);
  // Starts may lie up to L outside either side: with left 0, width 640 and L 100, x is -100 to
  // 739.
  l.x = static_cast<int32_t>(r[37] - L + RandMod(std::max<int64_t>(int64_t{r[39]} + 2 * L, 1)));
  NewRest(r, l);
}

void CEffectSpeedLine::ReSetParam(EffectLayer& r, int) {
  Table();
  for (int i = 0; i < Lines(r); ++i) LayOut(r, lines_[i]);
}

void CEffectSpeedLine::Calcu(EffectLayer& r, int) {
  Table();
  const int64_t L = r[31], speed = r[33], left = r[37], width = r[39];
  for (int i = 0; i < Lines(r); ++i) {
    Line& l = lines_[i];
    // The limit keeps the addition inside 32 bits however long a line runs.
    l.x = Bound(l.x + l.stepX, -(1 << 30), 1 << 30);
    // Speed 0 takes the leftward test too. With left 0 and L 100, a leftward line is replaced once
    // x is below -125.
    const bool gone = speed <= 0 ? l.x < left - L * 125 / 100 : l.x > left + width;
    if (!gone) continue;
    NewRow(r, l);
    // The new start lies outside the edge the line enters by: for left 0 and L 100, a rightward
    // one begins at -200 to -100.
    l.x = static_cast<int32_t>(speed < 0 ? left + width + RandMod(L + 1) : left + RandMod(L + 1) - 2 * L);
    NewRest(r, l);
  }
}

void CEffectSpeedLine::Row(int y, int x, int solidEnd, int fadeStart, uint32_t colour, int left, int right) {
  if (y < 0 || y >= ScreenHeight || !ScreenPixels) return;
  left = std::max(left, 0);
  right = std::min(right, ScreenWidth);
  uint32_t* line = ScreenPixels + static_cast<size_t>(y) * ScreenWidth;
  for (int64_t i = std::max(x, left); i <= std::min(solidEnd, right - 1); ++i) line[i] = colour;
  const int64_t from = std::max(fadeStart, left);
  // Starts lower by 4 for each fade pixel cut off on the left, so clipping doesn't shift the
  // gradient: fadeStart -10 with left 0 begins at 215. The last of the 64 pixels has 3.
  int64_t a = 255 - 4 * (from - fadeStart);
  for (int64_t i = from; i < int64_t{fadeStart} + 64 && i < right; ++i, a = std::max<int64_t>(a - 4, 0)) {
    const uint32_t d = line[i];
    uint32_t out = 0;
    for (int s = 0; s < 32; s += 8)
      out |= static_cast<uint32_t>(((((colour >> s) & 255) * a) + ((d >> s) & 255) * (255 - a)) >> 8) << s;
    line[i] = out;
  }
}

void CEffectSpeedLine::Print(EffectLayer& r, int) {
  Table();
  const uint32_t colour =
      (static_cast<uint32_t>(r[34] & 255) << 16) | (static_cast<uint32_t>(r[35] & 255) << 8) | (r[36] & 255);
  const int left = r[37], right = static_cast<int>(std::min<int64_t>(int64_t{r[37]} + r[39], 1 << 30));
  for (int i = 0; i < Lines(r); ++i) {
    const Line& l = lines_[i];
    if (l.x >= right || int64_t{l.x} + l.length < left) continue;
    const int end = static_cast<int>(std::min<int64_t>(int64_t{l.x} + l.length, 1 << 30));
    if (l.thick) Row(l.y, l.x, end - 81, end - 80, colour, left, right);
    // The middle row's fade ends exactly at the line's end: x 0 and length 100 give solid 0 to 35
    // and fade 36 to 99.
    Row(l.y + 1, l.x, end - 65, end - 64, colour, left, right);
    if (l.thick) Row(l.y + 2, l.x, end - 65, end - 80, colour, left, right);
  }
}
