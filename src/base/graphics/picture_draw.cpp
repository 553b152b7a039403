// CPicture's drawing entry points: each checks the picture and its blitter,
// clips, and runs one loop of blitters.h. Pictures whose planes are absent or
// smaller than their size draw nothing.
#include <algorithm>
#include <cstring>

#include "base/graphics/all_picture.h"
#include "base/graphics/blit_kernels.h"
#include "base/graphics/blit_pixel.h"
#include "base/graphics/blitters.h"
#include "base/graphics/mix_words.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"

namespace {

// A picture that may be drawn as 32-bit pixels.
bool Ready32(const CPicture& p) { return p.loaded && !p.is8Bit && p.PixelsUsable() && ScreenPixels; }

// Gives the loops a mask pointer only when the plane really fits the picture. A null result goes
// to the loop in place of the mask, so the callers below need no second branch for pictures
// without one.
const uint8_t* MaskOrNull(const CPicture& p) { return p.MaskUsable() ? p.mask : nullptr; }

}  // namespace

// Draws the whole picture, so its result is the one Blt gives: 1 when a loop ran, 0 when nothing
// was drawn.
int CPicture::Put(int x, int y, int transparent) {
  return Blt(x, y, 0, 0, width, height, transparent);
}

// Picks the loop from three facts: whether transparency is asked for, whether the picture is 8-bit
// and whether a mask is usable. Clip takes its arguments by reference and cuts them in place, so
// it must run before any loop reads them.
int CPicture::Blt(int dx, int dy, int sx, int sy, int w, int h, int transparent) {
  if (!loaded || !PixelsUsable() || !ScreenPixels) return 0;
  if (!Clip(dx, dy, sx, sy, w, h)) return 0;
  // A usable mask wins over the colour key. An 8-bit picture never takes this way, even with a
  // mask, because its plane holds palette indices and not colours; there transparency comes from
  // KeyIndex() alone.
  if (transparent && !is8Bit && MaskUsable()) {
    MaskBltLoop(dx, dy, sx, sy, w, h, pixels, mask, width);
    return 1;
  }
  if (is8Bit) {
    if (!palette) return 0;
    if (transparent) {
      if (!g_pBlt256) return 0;
      Blt256Loop(dx, dy, sx, sy, w, h, IndexBytes(), width, palette, KeyIndex());
    } else {
      if (!g_pBlt256Beta) return 0;
      Blt256BetaLoop(dx, dy, sx, sy, w, h, IndexBytes(), width, palette);
    }
    return 1;
  }
  // A 32-bit picture without a usable mask falls back to the key colour: pixels are compared with
  // Key() by the loop instead of being weighted.
  if (transparent) {
    if (!g_pBlt) return 0;
    BltLoop(dx, dy, sx, sy, w, h, pixels, width, Key());
  } else {
    if (!g_pBltBeta) return 0;
    BltBetaLoop(dx, dy, sx, sy, w, h, pixels, width);
  }
  return 1;
}

// Runs the same loop as TransLucentBlt; the two differ only in the blitter pointer that must be
// set. Neither passes a mask or a key, so the level applies to the rectangle as a whole.
int CPicture::TransLucentBlt0(int dx, int dy, int sx, int sy, int w, int h, int level) {
  if (!g_pTransLucentBlt0 || !Ready32(*this) || !Clip(dx, dy, sx, sy, w, h)) return 0;
  TransLucentBltLoop(dx, dy, sx, sy, w, h, pixels, width, level);
  return 1;
}

int CPicture::TransLucentBlt(int dx, int dy, int sx, int sy, int w, int h, int level) {
  if (!g_pTransLucentBlt || !Ready32(*this) || !Clip(dx, dy, sx, sy, w, h)) return 0;
  TransLucentBltLoop(dx, dy, sx, sy, w, h, pixels, width, level);
  return 1;
}

// A usable mask sends the call to TransLucentBlt3 before any other test, so in that case
// g_pTransLucentBlt3 and not g_pTransLucentBlt2 decides whether it draws. Without a mask the key
// colour marks the transparent pixels.
int CPicture::TransLucentBlt2(int dx, int dy, int sx, int sy, int w, int h, int level) {
  if (MaskUsable()) return TransLucentBlt3(dx, dy, sx, sy, w, h, level);
  if (!g_pTransLucentBlt2 || !Ready32(*this) || level <= 0 || !Clip(dx, dy, sx, sy, w, h))
    return 0;
  TransLucentBlt2Loop(dx, dy, sx, sy, w, h, pixels, width, Key(), level);
  return 1;
}

// The mask is required here, with no fallback to the key. A level of 0 or less returns 0 before
// anything is clipped or drawn.
int CPicture::TransLucentBlt3(int dx, int dy, int sx, int sy, int w, int h, int level) {
  if (!g_pTransLucentBlt3 || !Ready32(*this) || !MaskUsable() || level <= 0 ||
      !Clip(dx, dy, sx, sy, w, h))
    return 0;
  TransLucentBlt3Loop(dx, dy, sx, sy, w, h, pixels, mask, width, level);
  return 1;
}

int CPicture::MaskBlt(int dx, int dy, int sx, int sy, int w, int h) {
  // No loaded test: callers fill masked pictures of their own.
  if (!g_pMaskBlt || is8Bit || !PixelsUsable() || !MaskUsable() || !ScreenPixels) return 0;
  // The size is tested after the cut because Clip writes the reduced w and h back. An empty
  // rectangle gives 0 even if Clip accepts it.
  if (!Clip(dx, dy, sx, sy, w, h) || w < 1 || h < 1) return 0;
  MaskBltLoop(dx, dy, sx, sy, w, h, pixels, mask, width);
  return 1;
}

int CPicture::BltVariant(int dx, int dy, int sx, int sy, int w, int h) {
  if (!g_pRedBlt || !loaded || !PixelsUsable() || !ScreenPixels) return 0;
  // The index bytes mean nothing without a palette, so an 8-bit picture that has none is turned
  // down before clipping.
  if (is8Bit && !palette) return 0;
  if (!Clip(dx, dy, sx, sy, w, h)) return 0;
  // One loop serves both pixel forms, told apart by which pointers are null: 8-bit pictures hand
  // over index bytes and palette, 32-bit ones pixels, an optional mask and the key. Each call must
  // leave the other form's pointers null.
  if (is8Bit)
    RedBltLoop(dx, dy, sx, sy, w, h, nullptr, nullptr, IndexBytes(), palette, width, 0);
  else
    RedBltLoop(dx, dy, sx, sy, w, h, pixels, MaskOrNull(*this), nullptr, nullptr, width, Key());
  return 1;
}

// Follows the same two-form call as BltVariant, with its own blitter pointer and with mode passed
// on to the loop unchanged.
int CPicture::MaskBltVariant(int dx, int dy, int sx, int sy, int w, int h, int mode) {
  if (!g_pMonoBlt || !loaded || !PixelsUsable() || !ScreenPixels) return 0;
  if (is8Bit && !palette) return 0;
  if (!Clip(dx, dy, sx, sy, w, h)) return 0;
  if (is8Bit)
    MonoBltLoop(dx, dy, sx, sy, w, h, nullptr, nullptr, IndexBytes(), palette, width, 0, mode);
  else
    MonoBltLoop(dx, dy, sx, sy, w, h, pixels, MaskOrNull(*this), nullptr, nullptr, width, Key(),
                mode);
  return 1;
}

// Works on 32-bit pictures only, since Ready32 refuses 8-bit ones. The mask is optional and level
// goes to the loop as given, with no range test here.
int CPicture::GreyBlt(int dx, int dy, int sx, int sy, int w, int h, int level, int) {
  if (!Ready32(*this) || !Clip(dx, dy, sx, sy, w, h)) return 0;
  GreyLevelBltLoop(dx, dy, sx, sy, w, h, pixels, MaskOrNull(*this), width, level);
  return 1;
}

// Needs the colour plane as well as the tint r, g, b, unlike ShapeBlt, which draws from the mask
// alone.
int CPicture::ShapeBltVariant(int dx, int dy, int sx, int sy, int w, int h, int level, int r,
                              int g, int b, int) {
  if (!g_pTintBlt || !Ready32(*this) || !Clip(dx, dy, sx, sy, w, h)) return 0;
  TintBltLoop(dx, dy, sx, sy, w, h, pixels, MaskOrNull(*this), width, level, r, g, b);
  return 1;
}

int CPicture::ShapeBlt(int dx, int dy, int sx, int sy, int w, int h, int r, int g, int b) {
  // No loaded test; only the mask plane is read.
  if (!MaskUsable() || !ScreenPixels || !Clip(dx, dy, sx, sy, w, h)) return 0;
  ShapeBltLoop(dx, dy, sx, sy, w, h, mask, width, r, g, b);
  return 1;
}

// Drawing starts from the picture's top left corner whatever source position the caller gives. sx
// and sy are still variables because Clip has to move them when the destination is cut at the left
// or top.
int CPicture::AddBlt(int dx, int dy, int, int, int w, int h) {
  int sx = 0, sy = 0;
  if (!g_pAddBlt || !Ready32(*this) || !Clip(dx, dy, sx, sy, w, h)) return 0;
  AddBltLoop(dx, dy, sx, sy, w, h, pixels, width);
  return 1;
}

// Only a level of exactly 0 is refused. Negative levels go on to the loop, unlike in
// TransLucentBlt3, so a caller may use both signs.
int CPicture::AddSubBlt(int dx, int dy, int sx, int sy, int w, int h, int level) {
  if (!g_pAddSubBlt || !Ready32(*this) || !MaskUsable() || level == 0 ||
      !Clip(dx, dy, sx, sy, w, h))
    return 0;
  AddSubBltLoop(dx, dy, sx, sy, w, h, pixels, mask, width, level);
  return 1;
}

// Mask, key and the transparent flag are all handed over, so the choice between them is made in
// the loop and not here.
int CPicture::ColorAddBlt(int dx, int dy, int sx, int sy, int w, int h, int transparent, int r,
                          int g, int b, int level) {
  if (!g_pColorAddBlt || !Ready32(*this) || !Clip(dx, dy, sx, sy, w, h)) return 0;
  ColorAddBltLoop(dx, dy, sx, sy, w, h, pixels, MaskOrNull(*this), width, Key(), r, g, b, level,
                  transparent);
  return 1;
}

// Like AddBlt, takes the source from the picture's corner. The blitter itself is passed by
// reference, so the pointer must be tested before it is dereferenced in the call.
int CPicture::YUVChangeBlt(int dx, int dy, int, int, int w, int h, int, int) {
  int sx = 0, sy = 0;
  if (!g_pYUVChangeBlt || !Ready32(*this) || !Clip(dx, dy, sx, sy, w, h)) return 0;
  YUVChangeBltLoop(*g_pYUVChangeBlt, dx, dy, sx, sy, w, h, pixels, MaskOrNull(*this), width);
  return 1;
}

// Clip is not used, because source and destination sizes differ and one shared w and h could not
// describe both. The rectangles go to the loop uncut, together with the picture's width and
// height.
int CPicture::StretchBlt(int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh,
                         int level, int transparent) {
  if (!g_pStretchBlt || is8Bit || !PixelsUsable()) return 0;
  StretchBltLoop(pixels, MaskOrNull(*this), transparent, level, dx, dy, sx, sy, dw, dh, sw, sh,
                 width, height);
  return 1;
}

// The source rectangle begins at 0, 0 and only its size can be chosen. As in StretchBlt, nothing
// is clipped before the loop.
int CPicture::StretchAddSubBlt(int dx, int dy, int dw, int dh, int sw, int sh, int level,
                               int transparent, int r, int g, int b) {
  if (!g_pStretchAddSubBlt || is8Bit || !PixelsUsable()) return 0;
  StretchAddSubBltLoop(pixels, MaskOrNull(*this), transparent, level, dx, dy, 0, 0, dw, dh, sw,
                       sh, width, height, r, g, b);
  return 1;
}

namespace {

// One picture's share of a blend: where it lands, where it is read from, and the size common to
// both.
struct Rect6 {
  int dx, dy, sx, sy, w, h;
};

// The rectangle handling of the two-picture blends: each picture's source
// is cut to its own valid rectangle, the two destination rectangles are
// united, both sources are shifted to the union and both are cut to the
// screen and their pictures; the part both keep is drawn.
bool PairRects(const CPicture& a, const CPicture& b, Rect6* ra, Rect6* rb) {
  // Pictures and screens are far smaller than 2^24: a rectangle beyond that
  // draws nothing, and refusing it keeps the sums below from overflowing.
  constexpr int kFar = 1 << 24;
  // With each value within 2^24, sums and differences of a few of them stay well below 2^31, so
  // the plain int arithmetic that follows cannot overflow.
  for (const Rect6* r : {ra, rb})
    for (int v : {r->dx, r->dy, r->sx, r->sy, r->w, r->h})
      if (v > kFar || v < -kFar) return false;
  // The cuts are made on copies. The caller's rectangles must stay as they were until both
  // fallbacks below have run, since these measure the shift from the original dx and dy.
  Rect6 ca = *ra, cb = *rb;
  const bool okA = a.ClipSrc(ca.dx, ca.dy, ca.sx, ca.sy, ca.w, ca.h);
  const bool okB = b.ClipSrc(cb.dx, cb.dy, cb.sx, cb.sy, cb.w, cb.h);
  if (!okA && !okB) return false;
  // A picture with nothing visible in its rectangle takes the other's.
  if (!okA) ca = {cb.dx, cb.dy, ra->sx + (cb.dx - ra->dx), ra->sy + (cb.dy - ra->dy), cb.w, cb.h};
  // The source moves by as much as the destination did. If b was asked for at dx 10 with sx 0 and
  // a kept dx 30, b is read from sx 20, so its pixels stay where they would have been on the
  // screen.
  if (!okB) cb = {ca.dx, ca.dy, rb->sx + (ca.dx - rb->dx), rb->sy + (ca.dy - rb->dy), ca.w, ca.h};
  *ra = ca;
  *rb = cb;
  // Example: a covers columns 10 to 50 and b 30 to 80. The union is 10 to 80, so both get dx 10
  // and w 70, and b's sx drops by 20.
  const int left = std::min(ra->dx, rb->dx), top = std::min(ra->dy, rb->dy);
  const int right = std::max(ra->dx + ra->w, rb->dx + rb->w);
  const int bottom = std::max(ra->dy + ra->h, rb->dy + rb->h);
  for (Rect6* r : {ra, rb}) {
    // These two lines must come before dx and dy are overwritten, as they need the old position.
    // The source may turn negative here; the ClipDst calls below cut that part away again.
    r->sx -= r->dx - left;
    r->sy -= r->dy - top;
    r->dx = left;
    r->dy = top;
    r->w = right - left;
    r->h = bottom - top;
  }
  if (!a.ClipDst(ra->dx, ra->dy, ra->sx, ra->sy, ra->w, ra->h)) return false;
  if (!b.ClipDst(rb->dx, rb->dy, rb->sx, rb->sy, rb->w, rb->h)) return false;
  // The two cuts can differ, so the common part is taken: the larger left and top, the smaller
  // right and bottom. Without it the blend loop, which gets one size for both pictures, could read
  // past the narrower one.
  const int l2 = std::max(ra->dx, rb->dx), t2 = std::max(ra->dy, rb->dy);
  const int r2 = std::min(ra->dx + ra->w, rb->dx + rb->w);
  const int b2 = std::min(ra->dy + ra->h, rb->dy + rb->h);
  if (r2 <= l2 || b2 <= t2) return false;
  for (Rect6* r : {ra, rb}) {
    // Each source advances by the columns dropped at the left: with dx 10 and l2 25, sx grows by
    // 15. Again this has to precede the change of dx.
    r->sx += l2 - r->dx;
    r->sy += t2 - r->dy;
    r->dx = l2;
    r->dy = t2;
    r->w = r2 - l2;
    r->h = b2 - t2;
  }
  return true;
}

}  // namespace

int CPicture::ChangeTransLucentBlt(int dx, int dy, int sx, int sy, int w, int h, int level1,
                                   int level2, CPicture* other, int sx2, int sy2) {
  // Unless both pictures have usable masks, the blend is done without either. The null test on
  // other comes first, so the mask test never touches a null picture, and ChangeTransLucentBlt2
  // answers null with 0.
  if (!other || !MaskUsable() || !other->MaskUsable())
    return ChangeTransLucentBlt2(dx, dy, sx, sy, w, h, level1, level2, other, sx2, sy2);
  if (!g_pChangeTransLucentBlt || !Ready32(*this) || !Ready32(*other)) return 0;
  // Both pictures are asked for at the same place and size; only their source corners differ.
  // After PairRects the two rectangles still agree in position and size, so passing ra's is
  // enough.
  Rect6 ra = {dx, dy, sx, sy, w, h}, rb = {dx, dy, sx2, sy2, w, h};
  if (!PairRects(*this, *other, &ra, &rb)) return 0;
  ChangeTransLucentBltLoop(ra.dx, ra.dy, ra.w, ra.h, pixels, ra.sx, ra.sy, width, mask,
                           other->pixels, rb.sx, rb.sy, other->width, other->mask, level1, level2);
  return 1;
}

int CPicture::ChangeTransLucentBlt2(int dx, int dy, int sx, int sy, int w, int h, int level1,
                                    int level2, CPicture* other, int sx2, int sy2) {
  if (!other || !g_pChangeTransLucentBlt || !ScreenPixels) return 0;
  if (!loaded || !other->loaded || !PixelsUsable() || !other->PixelsUsable()) return 0;
  Rect6 ra = {dx, dy, sx, sy, w, h}, rb = {dx, dy, sx2, sy2, w, h};
  // Two 8-bit pictures blend through their own palettes, so the same index may stand for different
  // colours in each.
  if (is8Bit && other->is8Bit && palette && other->palette) {
    if (!PairRects(*this, *other, &ra, &rb)) return 0;
    ChangeTransLucentBlt256Loop(ra.dx, ra.dy, ra.w, ra.h, IndexBytes(), palette, ra.sx, ra.sy,
                                width, other->IndexBytes(), other->palette, rb.sx, rb.sy,
                                other->width, level1, level2);
    return 1;
  }
  // Reached by mixed depths and by 8-bit pairs lacking a palette. Neither loop can read such a
  // pair, so nothing is drawn.
  if (is8Bit || other->is8Bit) return 0;
  if (!PairRects(*this, *other, &ra, &rb)) return 0;
  ChangeTransLucentBltLoop(ra.dx, ra.dy, ra.w, ra.h, pixels, ra.sx, ra.sy, width, nullptr,
                           other->pixels, rb.sx, rb.sy, other->width, nullptr, level1, level2);
  return 1;
}

int CPicture::OverrapBlt(int level, int ox, int oy) {
  if (!g_pOverrapBlt || !Ready32(*this)) return 0;
  // The clamp keeps both weights in 0 to 100 with a sum of 100: level 30 gives 70 and 30, level
  // 130 gives 0 and 100.
  level = std::clamp(level, 0, 100);
  // The null pointer with zero sizes stands for the absent second picture; OverrapBlt2 fills the
  // same places.
  OverrapBltLoop(pixels, width, height, ox, oy, nullptr, 0, 0, 0, 0, 100 - level, level);
  return 1;
}

int CPicture::OverrapBlt2(CPicture* other, int level, int ox, int oy, int ox2, int oy2) {
  if (!g_pOverrapBlt || !other || !Ready32(*this) || !Ready32(*other)) return 0;
  level = std::clamp(level, 0, 100);
  OverrapBltLoop(pixels, width, height, ox, oy, other->pixels, other->width, other->height, ox2,
                 oy2, 100 - level, level);
  return 1;
}

namespace {

// Columns [from, to) of one row through the mask at weight L:
// a = (m * L) >> 8; 255 copies, else (a * S) >> 8 + ((256 - a) * D) >> 8.
void ScreenOpRow(uint32_t* d, const uint32_t* s, const uint8_t* m, int from, int to, int L) {
  // The AVX2 routine returns how many columns it finished, and the loop below does the rest from
  // there. Both must give the same result for a pixel, or a seam would show where they meet.
  if (from < to && BlitSimd() && CpuHasAvx2()) from += ScreenOpRowAvx2(d + from, s + from, m + from, to - from, L);
  for (int i = from; i < to; ++i) {
    if (m[i] == 0) continue;
    // With L 256 a mask of 255 gives a = 255 and the pixel is copied. With L 128 it gives 127, so
    // the screen keeps a weight of 129; the two weights add up to 256.
    const int a = (m[i] * L) >> 8;
    d[i] = a == 255 ? s[i] : blit::MixSplitWords(s[i], d[i], static_cast<uint32_t>(a));
  }
}

int ScreenOp(CPicture& p, int dx, int dy, int sx, int sy, int w, int h, const int* limits,
             int level, bool before) {
  if (!limits || !Ready32(p) || !p.MaskUsable()) return 0;
  // Clip may move dy down, but limits is indexed from the row the caller asked for, so the first
  // dy is kept. A call at dy -3 cut to 0 starts with limits[3].
  const int dy0 = dy;
  if (!p.Clip(dx, dy, sx, sy, w, h)) return 0;
  const int L = LevelWeight(std::min(level, 100));
  for (int r = 0; r < h; ++r) {
    // Limits count in picture columns, so the clipped sx is subtracted to get a column of this
    // rectangle. A limit of 50 with sx 20 gives 30; the clamp turns limits outside the rectangle
    // into an empty or a full row.
    const int d = limits[dy - dy0 + r] - sx;
    int from = 0, to = w;
    if (before)
      to = std::clamp(d, 0, w);
    else
      from = std::clamp(d, 0, w);
    // Pixels and mask share the picture's width as their stride, so one offset serves both. It is
    // computed in 64 bits before the multiplication.
    const int64_t so = static_cast<int64_t>(sy + r) * p.width + sx;
    ScreenOpRow(ScreenPixels + static_cast<int64_t>(dy + r) * ScreenWidth + dx, p.pixels + so,
                p.mask + so, from, to, L);
  }
  return 1;
}

}  // namespace

// Draws the columns left of each row's limit. BltScreenOp2 draws from the limit on, so with equal
// limits the two cover every column of the rectangle once, and two pictures can meet along the
// line.
int CPicture::BltScreenOp(int dx, int dy, int sx, int sy, int w, int h, const int* limits,
                          int level) {
  return ScreenOp(*this, dx, dy, sx, sy, w, h, limits, level, true);
}

int CPicture::BltScreenOp2(int dx, int dy, int sx, int sy, int w, int h, const int* limits,
                           int level) {
  return ScreenOp(*this, dx, dy, sx, sy, w, h, limits, level, false);
}

namespace {

// The end of the run of mask bytes equal to v from i on (before to), eight
// bytes at a time where it can.
int64_t MaskRunEnd(const uint8_t* m, int64_t i, int64_t to, uint8_t v) {
  // The multiplication repeats v in all eight bytes, so one comparison tests eight mask values.
  // memcpy reads the word because m + i need not be aligned. The first word that differs is left
  // to the byte loop, which finds the exact end.
  const uint64_t all = 0x0101010101010101ull * v;
  for (uint64_t word; i + 8 <= to; i += 8) {
    std::memcpy(&word, m + i, 8);
    if (word != all) break;
  }
  while (i < to && m[i] == v) ++i;
  return i;
}

}  // namespace

void BltLayerToScreen(CPicture* p, int dx, int dy, int sx, int sy, int w, int h,
                      int transparent, const int* offsets) {
  if (!p || !offsets || w <= 0 || h <= 0 || !Ready32(*p)) return;
  const uint8_t* m = MaskOrNull(*p);
  // Transparency here rests on the mask alone; there is no fallback to the key colour.
  if (transparent && !m) return;
  // The source rectangle is held inside the picture.
  if (sx < 0 || sy < 0 || sx >= p->width || sy >= p->height) return;
  w = std::min(w, p->width - sx);
  h = std::min(h, p->height - sy);
  for (int r = 0; r < h; ++r) {
    const int64_t y = static_cast<int64_t>(dy) + r;
    // Rows above the screen are skipped one by one, but the first row below it ends the loop,
    // since y only grows.
    if (y < 0) continue;
    if (y >= ScreenHeight) break;
    int64_t x = static_cast<int64_t>(dx) + offsets[r];
    int64_t from = 0, to = w;
    // Each row is cut on its own because its offset moves it sideways. With x -10 and w 50 columns
    // 10 to 49 are drawn; with x 780 on a screen 800 wide, columns 0 to 19.
    if (x < 0) from = -x;
    if (x + to > ScreenWidth) to = ScreenWidth - x;
    if (from >= to) continue;
    uint32_t* d = ScreenPixels + y * ScreenWidth + x;
    const int64_t so = static_cast<int64_t>(sy + r) * p->width + sx;
    const uint32_t* s = p->pixels + so;
    if (!transparent) {
      for (int64_t i = from; i < to; ++i) d[i] = s[i];
      continue;
    }
    const uint8_t* mr = m + so;
    for (int64_t i = from; i < to;) {
      // Opaque runs are copied whole and transparent runs skipped whole.
      if (mr[i] == 255 || mr[i] == 0) {
        // The run holds at least the pixel at i, so j is greater than i and the loop moves on. The
        // search stops at to, which keeps the copy inside the clipped part of the row.
        const int64_t j = MaskRunEnd(mr, i, to, mr[i]);
        if (mr[i] == 255) std::memcpy(d + i, s + i, static_cast<size_t>(j - i) * 4);
        i = j;
        continue;
      }
      // The two weights add up to 255: a mask of 100 takes 100 parts of the picture and 155 of the
      // screen.
      d[i] = blit::MixSplit(s[i], d[i], mr[i], 255 - mr[i]);
      ++i;
    }
  }
}
