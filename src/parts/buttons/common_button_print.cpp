// The drawing side of the button: where each state's look and its animation
// frames lie in the picture, the per-frame drawing and the transition
// variants the menu panels open with. The look is chosen here from the state
// alone; nothing in the drawing changes the state (only the anime counter).
#include <algorithm>
#include <iterator>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "parts/buttons/common_button.h"
#include "parts/part_math.h"

// With tateYoko 0 the frames run down from the state's look and go on at the top of the next
// column when the picture ends. For an 80 x 20 look at (0, 0) in a picture 60 high, frame 2 lies
// at (0, 40); frame 3 has q = 0 and lies at (80, 0), frame 4 has q = 1 and lies at (80, 20).
CCommonButton::Point CCommonButton::GetPicSrc(int s, int frame) const {
  s = std::clamp(s, 0, kStates - 1);
  // The lower limits of 1 keep the divisions below from dividing by zero for an empty size or an
  // absent picture.
  const int w = std::max(sizeX, 1), h = std::max(sizeY, 1);
  const int W = picture ? std::max(picture->width, 1) : 1;
  const int H = picture ? std::max(picture->height, 1) : 1;
  const int columns = std::max(W / w, 1), rows = std::max(H / h, 1);
  const int bx = picSrcX[s], by = picSrcY[s];
  if (!tateYoko) {
    const int64_t fy = int64_t{by} + int64_t{h} * frame;
    if (fy + h <= H) return {bx, PartInt(fy)};
    const int64_t q = (fy + h - H) / h - 1;
    return {PartInt(bx + (q / rows + 1) * w), PartInt((q % rows) * h)};
  }
  // The same with the axes exchanged: frames run to the right, and when the row is full they go on
  // at the left edge of the picture one look height further down.
  const int64_t fx = int64_t{bx} + int64_t{w} * frame;
  if (fx + w <= W) return {PartInt(fx), by};
  const int64_t q = (fx + w - W) / w - 1;
  return {PartInt((q % columns) * w), PartInt(by + (q / columns + 1) * h)};
}

// Reads the counter without moving it; UpdateAnime advances it after drawing, so the first frame
// is shown before any step is taken.
void CCommonButton::CalcuAnime() {
  const int s = std::clamp(state, 0, kStates - 1);
  const AnimeFrame f = AnimeFrameAt(anime[s], animeCount[s]);
  shownFrame = f.shown;
  nextFrame = f.next;
  crossPercent = f.percent;
}

void CCommonButton::UpdateAnime() {
  const int s = std::clamp(state, 0, kStates - 1);
  animeCount[s] = AnimeAdvance(anime[s], animeCount[s], 1);
}

void CCommonButton::ResetAnimeCount() { std::fill(std::begin(animeCount), std::end(animeCount), 0); }

// A state that is left loses its position, so its animation starts over when the button returns to
// it.
void CCommonButton::ResetOtherAnime() {
  for (int i = 0; i < kStates; ++i)
    if (i != state) animeCount[i] = 0;
}

// Print compares these numbers to decide whether it can skip drawing, so whatever changes the
// drawn result has to be among them. contentsCount makes the look differ even when the picture
// pointer is the same.
void CCommonButton::AppendLook(std::vector<int64_t>* out) const {
  const int s = std::clamp(state, 0, kStates - 1);
  const AnimeFrame f = AnimeFrameAt(anime[s], animeCount[s]);
  const Point a = GetPicSrc(s, f.shown), b = GetPicSrc(s, f.next);
  out->insert(out->end(), {visible, s, a.x, a.y, b.x, b.y, f.percent, x, y, sizeX, sizeY, printMode,
                           static_cast<int64_t>(reinterpret_cast<intptr_t>(picture)),
                           picture ? static_cast<int64_t>(picture->contentsCount) : 0,
                           static_cast<int64_t>(reinterpret_cast<intptr_t>(background))});
}

void CCommonButton::Print() {
  if (!picture) return;
  // One scratch list for every button: a frame at rest allocates nothing.
  static thread_local std::vector<int64_t> look;
  look.clear();
  AppendLook(&look);
  if (!IsFullUpdate() && look == drawn_) {
    // The screen shows this look already.
    CalcuAnime();
    // The counter must advance on skipped frames too, or an animated look would stay on its
    // current frame.
    UpdateAnime();
    return;
  }
  drawn_.assign(look.begin(), look.end());
  CalcuAnime();
  const Point a = GetPicSrc(state, shownFrame), b = GetPicSrc(state, nextFrame);
  AddDirtyRect(x, y, sizeX, sizeY);
  // Source and destination are the same coordinates, so the background picture is laid out like
  // the screen. The copy removes the previous look before the new one is drawn over it.
  if (background) background->Blt(x, y, x, y, sizeX, sizeY, 0);
  const int t = printMode != 0 ? 1 : 0;
  // At 100 the shown frame is drawn and at 0 the next one. In between, a printMode of 2 or more
  // mixes them, 70 giving weights of 70 and 30, while lower modes keep the shown frame until 0.
  if (crossPercent == 100 || (crossPercent != 0 && printMode < 2)) {
    picture->Blt(x, y, a.x, a.y, sizeX, sizeY, t);
  } else if (crossPercent == 0) {
    picture->Blt(x, y, b.x, b.y, sizeX, sizeY, t);
  } else {
    picture->ChangeTransLucentBlt(x, y, a.x, a.y, sizeX, sizeY, crossPercent, 100 - crossPercent, picture, b.x, b.y);
  }
  UpdateAnime();
}

// The transitions draw something AppendLook does not describe, so the stored look is dropped and
// the next Print draws in full.
CCommonButton::Point CCommonButton::FirstLook() {
  drawn_.clear();
  animeCount[std::clamp(state, 0, kStates - 1)] = 0;
  CalcuAnime();
  return GetPicSrc(state, shownFrame);
}

// Zooms about the button's centre: 80 wide at x 100 with zoom 50 gives a half width of 20 and
// covers 120 to 160. The halves are whole numbers, so an 81 wide button is drawn 80 wide at zoom
// 100.
void CCommonButton::PrintZoom(int zoom_x, int zoom_y, int percent, int dx, int dy) {
  if (!picture) return;
  const Point a = FirstLook();
  const int64_t hw = sizeX / 2, hh = sizeY / 2;
  const int sx = PartInt(hw * zoom_x / 100), sy = PartInt(hh * zoom_y / 100);
  const int tx = PartInt(x + hw - sx + dx), ty = PartInt(y + hh - sy + dy);
  const int tw = PartInt(2 * static_cast<int64_t>(sx)), th = PartInt(2 * static_cast<int64_t>(sy));
  AddDirtyRect(tx, ty, tw, th);
  if (sx <= 0 || sy <= 0) return;
  picture->StretchBlt(tx, ty, tw, th, a.x, a.y, sizeX, sizeY, percent, 1);
}

// Like the other transitions this copies no background, so what is on the screen there stays
// underneath.
void CCommonButton::PrintPercent(int percent, int dx, int dy) {
  if (!picture) return;
  const Point a = FirstLook();
  const int px = PartInt(static_cast<int64_t>(x) + dx), py = PartInt(static_cast<int64_t>(y) + dy);
  AddDirtyRect(px, py, sizeX, sizeY);
  if (percent == 100)
    picture->Blt(px, py, a.x, a.y, sizeX, sizeY, 1);
  else
    picture->TransLucentBlt3(px, py, a.x, a.y, sizeX, sizeY, percent);
}

namespace {

// The hidden rows or columns of a reveal at percent p: (100 - p) x size / d.
int Hidden(int p, int size, int d) { return PartInt((100 - static_cast<int64_t>(p)) * size / d); }

}  // namespace

// The whole button is marked dirty even when the visible part is small or empty.
void CCommonButton::PrintPart(int dx, int dy, int sx, int sy, int w, int h) {
  drawn_.clear();
  AddDirtyRect(x, y, sizeX, sizeY);
  if (w <= 0 || h <= 0) return;
  picture->Blt(dx, dy, sx, sy, w, h, 1);
}

// At 25 percent an 80 wide button hides 60 columns: the look's left 20 are drawn at x + 60, so it
// moves in from the right edge.
void CCommonButton::PrintSlideFromRight(int p) {
  if (!picture) return;
  const Point a = FirstLook();
  const int c = Hidden(p, sizeX, 100);
  PrintPart(PartInt(int64_t{x} + c), y, a.x, a.y, PartInt(int64_t{sizeX} - c), sizeY);
}

// Here the source moves instead of the destination: at 25 percent the look's last 20 of 80 columns
// appear at x.
void CCommonButton::PrintSlideFromLeft(int p) {
  if (!picture) return;
  const Point a = FirstLook();
  const int c = Hidden(p, sizeX, 100);
  PrintPart(x, y, PartInt(int64_t{a.x} + c), a.y, PartInt(int64_t{sizeX} - c), sizeY);
}

void CCommonButton::PrintSlideFromTop(int p) {
  if (!picture) return;
  const Point a = FirstLook();
  const int c = Hidden(p, sizeY, 100);
  PrintPart(x, y, a.x, PartInt(int64_t{a.y} + c), sizeX, PartInt(int64_t{sizeY} - c));
}

void CCommonButton::PrintSlideFromBottom(int p) {
  if (!picture) return;
  const Point a = FirstLook();
  const int c = Hidden(p, sizeY, 100);
  PrintPart(x, PartInt(int64_t{y} + c), a.x, a.y, sizeX, PartInt(int64_t{sizeY} - c));
}

// The divisor 200 splits the hidden rows between top and bottom: a height of 40 at 50 percent
// hides 10 on each side and draws 20. Source and destination shift alike, so the look is uncovered
// in place. An odd height of 41 still shows one row at 0 percent, as 2 x 20 rows are hidden.
void CCommonButton::PrintOpenVertical(int p) {
  if (!picture) return;
  const Point a = FirstLook();
  const int c = Hidden(p, sizeY, 200);
  PrintPart(x, PartInt(int64_t{y} + c), a.x, PartInt(int64_t{a.y} + c), sizeX, PartInt(int64_t{sizeY} - 2 * int64_t{c}));
}

void CCommonButton::PrintOpenHorizontal(int p) {
  if (!picture) return;
  const Point a = FirstLook();
  const int c = Hidden(p, sizeX, 200);
  PrintPart(PartInt(int64_t{x} + c), y, PartInt(int64_t{a.x} + c), a.y, PartInt(int64_t{sizeX} - 2 * int64_t{c}), sizeY);
}
