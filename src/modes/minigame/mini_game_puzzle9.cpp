/*
 * Moves 18 pieces across the screen; one click catches a piece and the next drops it. A piece's
 * number is the grid place it belongs to, or -1 for a decoy, and held is the index of the caught
 * piece, whose position stays frozen until the drop. A correct drop marks the place in placed and
 * turns the piece into a decoy, so the count of pieces stays the same. Print shows progress by
 * leaving the tint off filled places.
 */
#include "modes/minigame/mini_game_puzzle9.h"

#include "base/graphics/all_geo.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/game_random.h"

namespace {

int PieceWidth() { return ScreenWidth / 8; }
int PieceHeight() { return ScreenHeight / 8; }
// Random draws modulo a count that a tiny screen could make 0.
int RandBelow(int n) { return n > 0 ? GameRand() % n : (GameRand(), 0); }

}  // namespace

// Places are one piece large and one piece apart: on a 640 x 480 screen a piece is 80 x 60, and k
// = 5 lies at (440, 210). Init takes the piece's source in picture A from the same point, so a
// filled gap shows the same part.
void CMiniGamePuzzle9::PlaceAt(int k, int* x, int* y) {
  const int cw = PieceWidth(), ch = PieceHeight();
  *x = cw + cw / 2 + k % 3 * 2 * cw;
  *y = ch + ch / 2 + k / 3 * 2 * ch;
}

// A launch makes seven random draws whichever side comes up. Speeds are 3 to 9 on each axis, and
// the one across the chosen side is turned inwards; otherwise a piece starting on the limit W + cw
// or H + ch would be launched again at the next step.
void CMiniGamePuzzle9::Launch(int i) {
  const int W = ScreenWidth, H = ScreenHeight, cw = PieceWidth(), ch = PieceHeight();
  const int side = GameRand() % 4;
  const int rx = cw + RandBelow(W + 2 * cw);
  const int ry = ch + RandBelow(H + 2 * ch);
  const int s1 = 2 * (GameRand() % 2) - 1;
  int vx = s1 * (GameRand() % 7 + 3);
  const int s2 = 2 * (GameRand() % 2) - 1;
  int vy = s2 * (GameRand() % 7 + 3);
  Piece& p = pieces[i];
  auto positive = [](int v) { return v < 0 ? -v : v; };
  switch (side) {
    case 0: p.x = rx, p.y = -ch, vy = positive(vy); break;
    case 1: p.x = rx, p.y = H + ch, vy = -positive(vy); break;
    case 2: p.x = -cw, p.y = ry, vx = positive(vx); break;
    default: p.x = W + cw, p.y = ry, vx = -positive(vx); break;
  }
  p.vx = vx;
  p.vy = vy;
}

void CMiniGamePuzzle9::NewDecoySource(int i) {
  const int cw = PieceWidth(), ch = PieceHeight();
  // The 4 x 4 choices fit a screen-sized picture: the last column starts at 6.5 piece widths and
  // ends at 7.5 of 8.
  pieces[i].sx = cw / 2 + 2 * cw * (GameRand() % 4);
  pieces[i].sy = ch / 2 + 2 * ch * (GameRand() % 4);
}

int CMiniGamePuzzle9::Init() {
  for (int32_t& f : placed) f = 0;
  for (int i = 0; i < 9; ++i) {
    Piece& p = pieces[i];
    p.floating = 1;
    p.number = i;
    p.picture = 0;
    PlaceAt(i, &p.sx, &p.sy);
    Launch(i);
  }
  for (int i = 9; i < kPieces; ++i) {
    Piece& p = pieces[i];
    p.floating = 1;
    p.number = -1;
    p.picture = 1;
    NewDecoySource(i);
    Launch(i);
  }
  held = -1;
  clear = 0;
  SetFullRedraw();
  return -1;
}

int CMiniGamePuzzle9::Calcu() {
  if (clear) return -1;
  const int W = ScreenWidth, H = ScreenHeight, cw = PieceWidth(), ch = PieceHeight();
  for (int i = 0; i < kPieces; ++i) {
    Piece& p = pieces[i];
    if (!p.floating) continue;
    const int nx = p.x + p.vx, ny = p.y + p.vy;
    if (nx < -2 * cw || nx > W + cw || ny < -2 * ch || ny > H + ch) {
      Launch(i);
      // A true piece keeps its part of picture A when it comes back, as its number ties it to one
      // place.
      if (p.number == -1) NewDecoySource(i);
    } else {
      p.x = nx;
      p.y = ny;
    }
  }
  if (!Click()) return -1;
  const int mx = MouseX(), my = MouseY();
  if (held < 0) {
    // The piece drawn last (the highest index) is the one on top.
    for (int i = kPieces - 1; i >= 0; --i) {
      const Piece& p = pieces[i];
      if (p.floating && mx >= p.x && mx < p.x + cw && my >= p.y && my < p.y + ch) {
        pieces[i].floating = 0;
        held = i;
        RequestSound(kMiniGameSoundClick);
        break;
      }
    }
    return -1;
  }
  Piece& p = pieces[held];
  // Released before the drop is judged, so every outcome below leaves nothing held; p still refers
  // to the piece.
  held = -1;
  int place = -1;
  for (int k = 0; k < 9 && place < 0; ++k) {
    int x, y;
    PlaceAt(k, &x, &y);
    if (mx >= x && mx < x + cw && my >= y && my < y + ch) place = k;
  }
  // Outside the grid, on a filled place or on the wrong one, the piece
  // floats on from where it was caught.
  p.floating = 1;
  if (place < 0 || placed[place]) return -1;
  // A decoy fails here on any empty place, because its number is -1.
  if (place != p.number) {
    RequestSound(kMiniGameSoundBad);
    return -1;
  }
  placed[place] = 1;
  // It turns into a decoy that keeps showing picture A.
  p.number = -1;
  NewDecoySource(static_cast<int>(&p - pieces));
  Launch(static_cast<int>(&p - pieces));
  bool all = true;
  for (int32_t f : placed) all = all && f;
  if (all) clear = 1;
  RequestSound(all ? kMiniGameSoundClear : kMiniGameSoundGood);
  return -1;
}

int CMiniGamePuzzle9::Print() {
  SetFullRedraw();
  if (clear) {
    PrintSolved(pictureA);
    return -1;
  }
  const int cw = PieceWidth(), ch = PieceHeight();
  if (pictureA) pictureA->Put(0, 0, 0);
  for (int k = 0; k < 9; ++k) {
    if (placed[k]) continue;
    int x, y;
    PlaceAt(k, &x, &y);
    TransBoxFill(x, y, cw, ch, 32, 64, 128, 80);
  }
  auto source = [&](const Piece& p) { return p.picture ? pictureB : pictureA; };
  for (const Piece& p : pieces)
    if (p.floating)
      if (CPicture* s = source(p)) s->TransLucentBlt0(p.x, p.y, p.sx, p.sy, cw, ch, 50);
  if (held >= 0)
    if (CPicture* s = source(pieces[held]))
      s->Blt(MouseX() - cw / 2, MouseY() - ch / 2, pieces[held].sx, pieces[held].sy, cw, ch, 0);
  return -1;
}
