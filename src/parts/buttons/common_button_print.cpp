// The drawing side of the button: where each state's look and its animation
// frames lie in the picture, the per-frame drawing and the transition
// variants the menu panels open with. The look is chosen here from the state
// alone; nothing in the drawing changes the state (only the anime counter).
#include <algorithm>
#include <iterator>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "parts/buttons/common_button.h"

CCommonButton::Point CCommonButton::GetPicSrc(int s, int frame) const {
  s = std::clamp(s, 0, kStates - 1);
  const int w = std::max(sizeX, 1), h = std::max(sizeY, 1);
  const int W = picture ? std::max(picture->width, 1) : 1;
  const int H = picture ? std::max(picture->height, 1) : 1;
  const int columns = std::max(W / w, 1), rows = std::max(H / h, 1);
  const int bx = picSrcX[s], by = picSrcY[s];
  if (!tateYoko) {
    const long long fy = static_cast<long long>(by) + static_cast<long long>(h) * frame;
    if (fy + h <= H) return {bx, static_cast<int>(fy)};
    const long long q = (fy + h - H) / h - 1;
    return {static_cast<int>(bx + (q / rows + 1) * w), static_cast<int>((q % rows) * h)};
  }
  const long long fx = static_cast<long long>(bx) + static_cast<long long>(w) * frame;
  if (fx + w <= W) return {static_cast<int>(fx), by};
  const long long q = (fx + w - W) / w - 1;
  return {static_cast<int>((q % columns) * w), static_cast<int>(by + (q / columns + 1) * h)};
}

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

void CCommonButton::ResetOtherAnime() {
  for (int i = 0; i < kStates; ++i)
    if (i != state) animeCount[i] = 0;
}

void CCommonButton::Print() {
  if (!picture) return;
  CalcuAnime();
  const Point a = GetPicSrc(state, shownFrame), b = GetPicSrc(state, nextFrame);
  AddDirtyRect(x, y, sizeX, sizeY);
  if (background) background->Blt(x, y, x, y, sizeX, sizeY, 0);
  const int t = printMode != 0 ? 1 : 0;
  if (crossPercent == 100 || (crossPercent != 0 && printMode < 2)) {
    picture->Blt(x, y, a.x, a.y, sizeX, sizeY, t);
  } else if (crossPercent == 0) {
    picture->Blt(x, y, b.x, b.y, sizeX, sizeY, t);
  } else {
    picture->ChangeTransLucentBlt(x, y, a.x, a.y, sizeX, sizeY, crossPercent, 100 - crossPercent, picture, b.x, b.y);
  }
  UpdateAnime();
}

CCommonButton::Point CCommonButton::FirstLook() {
  animeCount[std::clamp(state, 0, kStates - 1)] = 0;
  CalcuAnime();
  return GetPicSrc(state, shownFrame);
}

void CCommonButton::PrintZoom(int zoom_x, int zoom_y, int percent, int dx, int dy) {
  if (!picture) return;
  const Point a = FirstLook();
  const int hw = sizeX / 2, hh = sizeY / 2;
  const int sx = hw * zoom_x / 100, sy = hh * zoom_y / 100;
  const int tx = x + hw - sx + dx, ty = y + hh - sy + dy;
  AddDirtyRect(tx, ty, 2 * sx, 2 * sy);
  if (sx <= 0 || sy <= 0) return;
  picture->StretchBlt(tx, ty, 2 * sx, 2 * sy, a.x, a.y, sizeX, sizeY, percent, 1);
}

void CCommonButton::PrintPercent(int percent, int dx, int dy) {
  if (!picture) return;
  const Point a = FirstLook();
  AddDirtyRect(x + dx, y + dy, sizeX, sizeY);
  if (percent == 100)
    picture->Blt(x + dx, y + dy, a.x, a.y, sizeX, sizeY, 1);
  else
    picture->TransLucentBlt3(x + dx, y + dy, a.x, a.y, sizeX, sizeY, percent);
}

void CCommonButton::PrintPart(int dx, int dy, int sx, int sy, int w, int h) {
  AddDirtyRect(x, y, sizeX, sizeY);
  if (w <= 0 || h <= 0) return;
  picture->Blt(dx, dy, sx, sy, w, h, 1);
}

void CCommonButton::PrintSlideFromRight(int p) {
  if (!picture) return;
  const Point a = FirstLook();
  const int c = (100 - p) * sizeX / 100;
  PrintPart(x + c, y, a.x, a.y, sizeX - c, sizeY);
}

void CCommonButton::PrintSlideFromLeft(int p) {
  if (!picture) return;
  const Point a = FirstLook();
  const int c = (100 - p) * sizeX / 100;
  PrintPart(x, y, a.x + c, a.y, sizeX - c, sizeY);
}

void CCommonButton::PrintSlideFromTop(int p) {
  if (!picture) return;
  const Point a = FirstLook();
  const int c = (100 - p) * sizeY / 100;
  PrintPart(x, y, a.x, a.y + c, sizeX, sizeY - c);
}

void CCommonButton::PrintSlideFromBottom(int p) {
  if (!picture) return;
  const Point a = FirstLook();
  const int c = (100 - p) * sizeY / 100;
  PrintPart(x, y + c, a.x, a.y, sizeX, sizeY - c);
}

void CCommonButton::PrintOpenVertical(int p) {
  if (!picture) return;
  const Point a = FirstLook();
  const int c = (100 - p) * sizeY / 200;
  PrintPart(x, y + c, a.x, a.y + c, sizeX, sizeY - 2 * c);
}

void CCommonButton::PrintOpenHorizontal(int p) {
  if (!picture) return;
  const Point a = FirstLook();
  const int c = (100 - p) * sizeX / 200;
  PrintPart(x + c, y, a.x + c, a.y, sizeX - 2 * c, sizeY);
}
