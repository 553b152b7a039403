// The blitter loops: they walk the rows of a clipped rectangle and run the
// active row kernel (the hot ones) or the per-pixel rule (the rest).
#include "base/graphics/blitters.h"

#include <algorithm>
#include <cstring>

#include <emmintrin.h>

#include "base/graphics/all_picture.h"
#include "base/graphics/blit_kernels.h"
#include "base/graphics/blit_pixel.h"
#include "base/graphics/screen_buffer.h"

using namespace blit;

namespace {

// The product is widened to 64 bits before the column is added, so a large row offset cannot
// overflow int. ScreenWidth serves as the pitch, counted in pixels. Nothing is bounds-checked
// here, so x and y must already be clipped to the screen.
inline uint32_t* DstRow(int x, int y) {
  return ScreenPixels + static_cast<int64_t>(y) * ScreenWidth + x;
}

// The stride counts elements of T, not bytes, so one picture stride serves both its 32-bit colours
// and its 8-bit mask or index plane.
template <typename T>
inline const T* SrcRow(const T* plane, int stride, int x, int y) {
  return plane + static_cast<int64_t>(y) * stride + x;
}

// Also true while there is no screen buffer, so a loop that returns on it never forms a row
// pointer from a null ScreenPixels.
bool Empty(int w, int h) { return w <= 0 || h <= 0 || !ScreenPixels; }

// Runs f(dst, src, mask, n) over each row; mask may be null.
template <typename F>
void Rows(int x, int y, int srcX, int srcY, int w, int h, const uint32_t* src,
          const uint8_t* mask, int stride, F f) {
  // The mask is addressed with the source's own stride and origin, so a mask plane must be laid
  // out exactly like its picture. The null test comes before SrcRow, so f receives a real null
  // rather than an offset from one.
  for (int r = 0; r < h; ++r)
    f(DstRow(x, y + r), SrcRow(src, stride, srcX, srcY + r),
      mask ? SrcRow(mask, stride, srcX, srcY + r) : nullptr, w);
}

}  // namespace

void BltBetaLoop(int x, int y, int srcX, int srcY, int w, int h, const uint32_t* src,
                 int stride) {
  if (Empty(w, h)) return;
  const BlitRowKernels& k = ActiveBlitKernels();
  // A full-width picture at the screen's left edge is one contiguous block.
  if (x == 0 && srcX == 0 && w == ScreenWidth && stride == ScreenWidth) {
    // This holds only because both strides equal w: the last pixel of a row is followed directly
    // by the first pixel of the next, in the source as on the screen. With any other stride the
    // single copy would run through pixels outside the rectangle.
    k.copy(DstRow(0, y), SrcRow(src, stride, 0, srcY), w * h);
    return;
  }
  for (int r = 0; r < h; ++r) k.copy(DstRow(x, y + r), SrcRow(src, stride, srcX, srcY + r), w);
}

void BltLoop(int x, int y, int srcX, int srcY, int w, int h, const uint32_t* src, int stride,
             uint32_t key) {
  if (Empty(w, h)) return;
  const BlitRowKernels& k = ActiveBlitKernels();
  for (int r = 0; r < h; ++r)
    k.key(DstRow(x, y + r), SrcRow(src, stride, srcX, srcY + r), w, key);
}

// No index is treated as transparent here, so the palette needs an entry for whatever byte the
// plane holds.
void Blt256BetaLoop(int x, int y, int srcX, int srcY, int w, int h, const uint8_t* idx,
                    int stride, const uint32_t* palette) {
  if (Empty(w, h)) return;
  for (int r = 0; r < h; ++r) {
    uint32_t* d = DstRow(x, y + r);
    const uint8_t* s = SrcRow(idx, stride, srcX, srcY + r);
    for (int i = 0; i < w; ++i) d[i] = palette[s[i]];
  }
}

// The key is compared as an index, before the palette lookup. Another index that maps to the same
// colour as keyIndex is still drawn.
void Blt256Loop(int x, int y, int srcX, int srcY, int w, int h, const uint8_t* idx, int stride,
                const uint32_t* palette, uint8_t keyIndex) {
  if (Empty(w, h)) return;
  for (int r = 0; r < h; ++r) {
    uint32_t* d = DstRow(x, y + r);
    const uint8_t* s = SrcRow(idx, stride, srcX, srcY + r);
    for (int i = 0; i < w; ++i)
      if (s[i] != keyIndex) d[i] = palette[s[i]];
  }
}

void MaskBltLoop(int x, int y, int srcX, int srcY, int w, int h, const uint32_t* src,
                 const uint8_t* mask, int stride) {
  if (Empty(w, h)) return;
  const BlitRowKernels& k = ActiveBlitKernels();
  Rows(x, y, srcX, srcY, w, h, src, mask, stride,
       [&](uint32_t* d, const uint32_t* s, const uint8_t* m, int n) { k.mask(d, s, m, n); });
}

void TransLucentBltLoop(int x, int y, int srcX, int srcY, int w, int h, const uint32_t* src,
                        int stride, int level) {
  if (Empty(w, h)) return;
  // The weight depends only on the level, so it is worked out once and captured for all rows.
  const int L = LevelWeight(level);
  const BlitRowKernels& k = ActiveBlitKernels();
  Rows(x, y, srcX, srcY, w, h, src, nullptr, stride,
       [&](uint32_t* d, const uint32_t* s, const uint8_t*, int n) { k.trans(d, s, n, L); });
}

void TransLucentBlt2Loop(int x, int y, int srcX, int srcY, int w, int h, const uint32_t* src,
                         int stride, uint32_t key, int level) {
  // A level of zero or below draws nothing, and the test comes before the level is turned into a
  // weight.
  if (level <= 0 || Empty(w, h)) return;
  const int L = LevelWeight(level);
  const BlitRowKernels& k = ActiveBlitKernels();
  Rows(x, y, srcX, srcY, w, h, src, nullptr, stride,
       [&](uint32_t* d, const uint32_t* s, const uint8_t*, int n) { k.transKey(d, s, n, key, L); });
}

void TransLucentBlt3Loop(int x, int y, int srcX, int srcY, int w, int h, const uint32_t* src,
                         const uint8_t* mask, int stride, int level) {
  if (level <= 0 || Empty(w, h)) return;
  const int L = LevelWeight(level);
  const BlitRowKernels& k = ActiveBlitKernels();
  Rows(x, y, srcX, srcY, w, h, src, mask, stride,
       [&](uint32_t* d, const uint32_t* s, const uint8_t* m, int n) { k.transMask(d, s, m, n, L); });
}

void AddBltLoop(int x, int y, int srcX, int srcY, int w, int h, const uint32_t* src,
                int stride) {
  if (Empty(w, h)) return;
  const BlitRowKernels& k = ActiveBlitKernels();
  Rows(x, y, srcX, srcY, w, h, src, nullptr, stride,
       [&](uint32_t* d, const uint32_t* s, const uint8_t*, int n) { k.add(d, s, n); });
}

// The sign of the level picks the operation and its size the strength: -40 subtracts with
// LevelWeight(40), 40 adds with the same weight. The mask is required, and without one nothing is
// drawn.
void AddSubBltLoop(int x, int y, int srcX, int srcY, int w, int h, const uint32_t* src,
                   const uint8_t* mask, int stride, int level) {
  if (level == 0 || !mask || Empty(w, h)) return;
  const bool subtract = level < 0;
  const int L = LevelWeight(subtract ? -level : level);
  const bool packed = BlitSimd() && CpuHasAvx2();
  Rows(x, y, srcX, srcY, w, h, src, mask, stride,
       [&](uint32_t* d, const uint32_t* s, const uint8_t* m, int n) {
         // The packed row returns how many pixels it finished and the plain loop carries on from
         // there, or from 0 when it was not run. Both must follow the same arithmetic, or the tail
         // of a row would look different from the rest.
         for (int i = packed ? AddSubRowAvx2(d, s, m, n, L, subtract) : 0; i < n; ++i) {
           if (m[i] == 0) continue;
           // The source is scaled by the level before it meets the screen: a channel of 200 with L
           // at 128 contributes 100.
           uint32_t t = PerByte(s[i], 0, [=](int a, int) { return (a * L) >> 8; });
           uint32_t u = subtract ? SubSat(d[i], t) : AddSat(t, d[i]);
           // These weights sum to 256, so a mask byte of 255 still gives the old pixel a weight of
           // 1. A mask byte of 0 never gets here.
           d[i] = MixSplit(u, d[i], m[i], 256 - m[i]);
         }
       });
}

void ColorAddBltLoop(int x, int y, int srcX, int srcY, int w, int h, const uint32_t* src,
                     const uint8_t* mask, int stride, uint32_t key, int r, int g, int b,
                     int level, int transparent) {
  if (Empty(w, h)) return;
  const int L = LevelWeight(level);
  const bool packed = BlitSimd() && CpuHasAvx2();
  // With transparent at 0 the mask is dropped and the key test below is off too, so the whole
  // rectangle is drawn. With transparent set, a mask takes precedence and the key is consulted
  // only when there is none.
  Rows(x, y, srcX, srcY, w, h, src, transparent ? mask : nullptr, stride,
       [&](uint32_t* d, const uint32_t* s, const uint8_t* m, int n) {
         for (int i = packed ? ColorAddRowAvx2(d, s, m, n, key, r, g, b, L, transparent) : 0; i < n; ++i) {
           uint32_t c = Offset(s[i], r, g, b);
           if (transparent && m) {
             if (m[i] == 0) continue;
             // Mask and level combine into one weight: a mask byte of 200 with L at 128 gives 100.
             int a = L == 256 ? m[i] : (m[i] * L) >> 8;
             // A weight of 255 stores the colour directly, without reading the screen pixel.
             d[i] = a == 255 ? c : Mix(c, d[i], a, 255 - a);
           } else {
             // The key is matched against the untouched source pixel, not against c, since the
             // offset could turn a key pixel into another colour or another colour into the key.
             if (transparent && s[i] == key) continue;
             d[i] = L == 256 ? c : Trans(c, d[i], L);
           }
         }
       });
}

// Relights the screen instead of painting over it: the source counts only through its luma, and
// the colour written is the destination's own, scaled. The table is indexed by the destination's
// luma.
void YUVChangeBltLoop(const CYUVChangeBlt& blt, int x, int y, int srcX, int srcY, int w, int h,
                      const uint32_t* src, const uint8_t* mask, int stride) {
  if (Empty(w, h)) return;
  Rows(x, y, srcX, srcY, w, h, src, mask, stride,
       [&](uint32_t* d, const uint32_t* s, const uint8_t* m, int n) {
         for (int i = 0; i < n; ++i) {
           if (m && m[i] == 0) continue;
           const uint32_t dv = d[i];
           // The ratio is in 1/128 units because the channels are shifted by 7 below. A source
           // luma of 128 with a table entry of 256 gives 128, which leaves the destination's
           // colour channels as they were.
           const int64_t ratio = (static_cast<int64_t>(Luma(s[i])) * blt.table[Luma(dv)]) >> 8;
           int64_t c[4] = {(Byte(dv, 0) * ratio) >> 7, (Byte(dv, 1) * ratio) >> 7,
                           (Byte(dv, 2) * ratio) >> 7, 0};
           uint32_t out = 0;
           if (!m || m[i] == 255) {
             for (int ch = 0; ch < 3; ++ch) out |= Limit(c[ch]) << (8 * ch);
           } else {
             // The colour before limiting, mixed with the mask byte; computed
             // in 64 bits so that a bright source over a dark destination
             // cannot wrap, then limited.
             const int mm = m[i];
             // With c at 400, a mask byte of 128 and a destination of 100, the halves are 400 and
             // 99, and the result is 249. Limiting c to 255 first would have given 177. The fourth
             // channel has c at 0, so the destination's top byte only fades.
             for (int ch = 0; ch < 4; ++ch)
               out |= Limit((((c[ch] * mm) >> 7) + ((Byte(dv, ch) * (255 - mm)) >> 7)) >> 1)
                      << (8 * ch);
           }
           d[i] = out;
         }
       });
}

namespace {

// Turns a percentage into a weight of 0 to 256, rounded to nearest: 50 gives 128 and 1 gives 3.
// Negative levels count as 0, and levels above 100 are held at 256.
int PairWeight(int level) {
  if (level < 0) level = 0;
  return std::min(256, (level * 256 + 50) / 100);
}

// The screen pixel takes no part, so two weights that sum to less than 256 darken the result
// instead of letting the screen show through.
uint32_t PairBlend(uint32_t p1, uint32_t p2, int f1, int f2) { return MixSplit(p1, p2, f1, f2); }

// Mask byte to a weight in 1/16384.
int PairMaskWeight(int m, int f) {
  if (m == 0) return 0;
  // The full mask is a case of its own so that a weight of 256 reaches exactly 16384. The general
  // formula would stop at 16320 and let a little of the destination through.
  if (m == 255) return 64 * f;
  return (m * f) >> 2;
}

}  // namespace

// Each term x W / 16384 has x and W at or above 0, so its floor is x W >>
// 14; the sum of the three terms is held to 255.
void ChangeTransLucentRow(uint32_t* d, const uint32_t* a, const uint32_t* b, const uint8_t* ma, const uint8_t* mb,
                          int n, int f1, int f2) {
  // Masking needs both planes. If just one is given, it is ignored and the two pictures are
  // blended as unmasked.
  const bool masked = ma && mb;
  int i = BlitSimd() && CpuHasAvx2() ? ChangeTransRowAvx2(d, a, b, masked ? ma : nullptr, masked ? mb : nullptr, n, f1, f2) : 0;
  if (!masked) {
    for (; i < n; ++i) d[i] = PairBlend(a[i], b[i], f1, f2);
    return;
  }
  for (; i < n; ++i) {
    // With both f at 128, mask bytes of 255 and 128 give 8192 and 4096, which leaves 4096 for the
    // destination. Channels of 200, 100 and 40 then add up to 100 + 25 + 10 = 135.
    const int W1 = PairMaskWeight(ma[i], f1), W2 = PairMaskWeight(mb[i], f2);
    // Neither picture contributes here, so the screen pixel is left as it is.
    if (W1 == 0 && W2 == 0) continue;
    // Levels summing above 100 would give the destination a negative
    // weight; it is held at 0.
    const int W0 = std::max(0, 16384 - W1 - W2);
    const uint32_t dv = d[i];
    uint32_t out = 0;
    for (int c = 0; c < 4; ++c)
      out |= Limit(((Byte(a[i], c) * W1) >> 14) + ((Byte(b[i], c) * W2) >> 14) + ((Byte(dv, c) * W0) >> 14)) << (8 * c);
    d[i] = out;
  }
}

void ChangeTransLucentBltLoop(int x, int y, int w, int h, const uint32_t* p1, int srcX1,
                              int srcY1, int stride1, const uint8_t* m1, const uint32_t* p2,
                              int srcX2, int srcY2, int stride2, const uint8_t* m2, int level1,
                              int level2) {
  if (Empty(w, h)) return;
  const int f1 = PairWeight(level1), f2 = PairWeight(level2);
  // Decided before the rows are walked, so that SrcRow is never applied to a null mask. Each mask
  // uses the stride and origin of its own picture.
  const bool masked = m1 && m2;
  for (int r = 0; r < h; ++r)
    ChangeTransLucentRow(DstRow(x, y + r), SrcRow(p1, stride1, srcX1, srcY1 + r), SrcRow(p2, stride2, srcX2, srcY2 + r),
                         masked ? SrcRow(m1, stride1, srcX1, srcY1 + r) : nullptr,
                         masked ? SrcRow(m2, stride2, srcX2, srcY2 + r) : nullptr, w, f1, f2);
}

void ChangeTransLucentBlt256Loop(int x, int y, int w, int h, const uint8_t* p1,
                                 const uint32_t* pal1, int srcX1, int srcY1, int stride1,
                                 const uint8_t* p2, const uint32_t* pal2, int srcX2, int srcY2,
                                 int stride2, int level1, int level2) {
  if (Empty(w, h)) return;
  const int f1 = PairWeight(level1), f2 = PairWeight(level2);
  for (int r = 0; r < h; ++r) {
    uint32_t* d = DstRow(x, y + r);
    const uint8_t* a = SrcRow(p1, stride1, srcX1, srcY1 + r);
    const uint8_t* b = SrcRow(p2, stride2, srcX2, srcY2 + r);
    // The indices are looked up first and the colours blended after, since the two planes have
    // separate palettes and an average of indices would mean nothing. No index is skipped as
    // transparent.
    for (int i = 0; i < w; ++i) d[i] = PairBlend(pal1[a[i]], pal2[b[i]], f1, f2);
  }
}

void OverrapBltLoop(const uint32_t* p1, int w1, int h1, int ox1, int oy1, const uint32_t* p2,
                    int w2, int h2, int ox2, int oy2, int a, int b) {
  if (!ScreenPixels || !p1) return;
  // True when a screen-sized window at the offset lies wholly inside the picture. For a picture
  // 200 pixels wider than the screen, ox may run from 0 to 200. The sums are 64-bit so that a huge
  // offset cannot wrap and pass.
  auto covers = [](int pw, int ph, int ox, int oy) {
    return ox >= 0 && oy >= 0 && static_cast<int64_t>(ox) + ScreenWidth <= pw &&
           static_cast<int64_t>(oy) + ScreenHeight <= ph;
  };
  // There is no partial drawing: if either picture fails to cover the screen, the call leaves the
  // screen untouched. This also lets the row loop run without clipping.
  if (!covers(w1, h1, ox1, oy1)) return;
  if (p2 && !covers(w2, h2, ox2, oy2)) return;
  // The division truncates, so 60 becomes 153. A second level of 60 would then be cut from 153 to
  // 103.
  const int wa = std::clamp(a * 256 / 100, 0, 256);
  // Callers keep a + b at most 100; a larger sum would overflow the lanes,
  // so the second weight takes what the first leaves.
  const int wb = std::clamp(b * 256 / 100, 0, 256 - wa);
  const BlitRowKernels& k = ActiveBlitKernels();
  // Without a second picture the screen's present contents take the first place, so a weighs the
  // screen and b weighs p1. The row is then both input and output of the kernel.
  for (int r = 0; r < ScreenHeight; ++r) {
    uint32_t* d = DstRow(0, r);
    const uint32_t* s1 = SrcRow(p1, w1, ox1, oy1 + r);
    if (p2)
      k.crossFade(d, s1, SrcRow(p2, w2, ox2, oy2 + r), ScreenWidth, wa, wb);
    else
      k.crossFade(d, d, s1, ScreenWidth, wa, wb);
  }
}

void ShapeBltLoop(int x, int y, int srcX, int srcY, int w, int h, const uint8_t* plane,
                  int stride, int r, int g, int b) {
  if (Empty(w, h)) return;
  // The background value is the first byte of the whole plane, not of the clipped rectangle, so a
  // shape keeps the same background however it is clipped.
  const uint8_t first = plane[0];
  const uint32_t colour = (static_cast<uint32_t>(r & 0xFF) << 16) |
                          (static_cast<uint32_t>(g & 0xFF) << 8) | static_cast<uint32_t>(b & 0xFF);
  for (int row = 0; row < h; ++row) {
    uint32_t* d = DstRow(x, y + row);
    const uint8_t* p = SrcRow(plane, stride, srcX, srcY + row);
    int i = 0;
    if (BlitSimd()) {
      // Four pixels a step: the colour where the plane's byte differs.
      const __m128i keep = _mm_set1_epi32(first), fill = _mm_set1_epi32(static_cast<int>(colour));
      // Stops while fewer than four pixels remain, so no load or store passes the end of the row.
      // A width of 10 takes two steps here and leaves two pixels to the plain loop.
      for (; i + 4 <= w; i += 4) {
        uint32_t four;
        std::memcpy(&four, p + i, 4);
        // Widens the four plane bytes to 32 bits, so that one comparison yields a full-pixel mask
        // lined up with the four screen pixels.
        const __m128i bytes = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), _mm_setzero_si128()),
                                                 _mm_setzero_si128());
        const __m128i same = _mm_cmpeq_epi32(bytes, keep);
        __m128i* q = reinterpret_cast<__m128i*>(d + i);
        // All four pixels are written back, the background ones with the value just loaded.
        _mm_storeu_si128(q, _mm_or_si128(_mm_and_si128(same, _mm_loadu_si128(q)), _mm_andnot_si128(same, fill)));
      }
    }
    for (; i < w; ++i)
      if (p[i] != first) d[i] = colour;
  }
}

namespace {

// The rows of a blit that gives each source pixel another colour: `look` for
// an indexed or a plain source, `maskLook` for a masked one (mixed into the
// screen by the mask). With transparent the key (index 0's for an indexed
// source) is left out.
template <class Look, class MaskLook>
void RecolourRows(int x, int y, int srcX, int srcY, int w, int h, const uint32_t* src, const uint8_t* mask,
                  const uint8_t* idx, const uint32_t* palette, int stride, uint32_t key, bool transparent, Look look,
                  MaskLook maskLook) {
  if (Empty(w, h)) return;
  for (int r = 0; r < h; ++r) {
    uint32_t* d = DstRow(x, y + r);
    // An indexed source is tested first: when idx is given, src, mask and key are not used.
    if (idx) {
      const uint8_t* s = SrcRow(idx, stride, srcX, srcY + r);
      // The transparent index is whatever value the plane's first byte holds, taken from the start
      // of the plane and not from the clipped origin.
      const uint8_t keyIndex = idx[0];
      for (int i = 0; i < w; ++i)
        if (!(transparent && s[i] == keyIndex)) d[i] = look(palette[s[i]]);
      continue;
    }
    const uint32_t* s = SrcRow(src, stride, srcX, srcY + r);
    // With a mask, coverage comes from the mask alone, and neither transparent nor key has any
    // effect.
    if (mask) {
      const uint8_t* m = SrcRow(mask, stride, srcX, srcY + r);
      for (int i = 0; i < w; ++i) {
        if (m[i] == 0) continue;
        // The source is recoloured before mixing, so the screen showing through a partly covered
        // pixel keeps its own colour.
        const uint32_t c = maskLook(s[i]);
        d[i] = m[i] == 255 ? c : Mix(c, d[i], m[i], 255 - m[i]);
      }
      continue;
    }
    for (int i = 0; i < w; ++i)
      if (!(transparent && s[i] == key)) d[i] = look(s[i]);
  }
}

}  // namespace

void MonoBltLoop(int x, int y, int srcX, int srcY, int w, int h, const uint32_t* src,
                 const uint8_t* mask, const uint8_t* idx, const uint32_t* palette, int stride,
                 uint32_t key, int transparent) {
  // Copies the green byte into all three channels and clears the top byte: 0x204060 becomes
  // 0x404040. Masked sources use the grey rule below instead, so the same picture can come out in
  // different shades with and without a mask.
  auto greenGrey = [](uint32_t c) {
    uint32_t gb = (c >> 8) & 0xFF;
    return gb | (gb << 8) | (gb << 16);
  };
  auto grey = [](uint32_t c) { return Splat(Grey(c)); };
  RecolourRows(x, y, srcX, srcY, w, h, src, mask, idx, palette, stride, key, transparent != 0, greenGrey, grey);
}

void RedBltLoop(int x, int y, int srcX, int srcY, int w, int h, const uint32_t* src,
                const uint8_t* mask, const uint8_t* idx, const uint32_t* palette, int stride,
                uint32_t key) {
  // Keeps the red byte in place and drops the rest: 0x80FF40 becomes 0x800000. The same rule
  // serves masked and unmasked sources.
  auto red = [](uint32_t c) { return c & 0xFF0000u; };
  RecolourRows(x, y, srcX, srcY, w, h, src, mask, idx, palette, stride, key, true, red, red);
}

namespace {

// The grey and tinted grey blits share their mask rule: T is the 16-bit
// per-channel sum, D' = T >> 8, or ((T >> 8) * (m + 1) + D * (255 - m)) >> 8.
template <typename Tone>
void GreyFamily(int x, int y, int srcX, int srcY, int w, int h, const uint32_t* src,
                const uint8_t* mask, int stride, int k, Tone tone, const int* packedTone) {
  if (Empty(w, h)) return;
  // k is the share of the tone against the source's own colour: 0 leaves the source colour and 256
  // gives the full tone. The clamp keeps 256 - k from going negative.
  k = std::clamp(k, 0, 256);
  // The packed rows take tones of 0..255 only; others go the plain way.
  const bool packed = BlitSimd() && CpuHasAvx2() && (!packedTone || (packedTone[0] >= 0 && packedTone[0] <= 255 &&
                                                                      packedTone[1] >= 0 && packedTone[1] <= 255 &&
                                                                      packedTone[2] >= 0 && packedTone[2] <= 255));
  Rows(x, y, srcX, srcY, w, h, src, mask, stride,
       [&](uint32_t* d, const uint32_t* s, const uint8_t* m, int n) {
         // A null packedTone stands for plain grey. When it is given, it must describe the same
         // tint as the tone functor, because the functor finishes the pixels that the packed row
         // leaves.
         const int done = packed ? GreyLookRowAvx2(d, s, m, n, k, packedTone) : 0;
         for (int i = done; i < n; ++i) {
           if (m && m[i] == 0) continue;
           const uint32_t t = Mix(tone(s[i]), s[i], k, 256 - k);
           // The two weights sum to 256: a mask byte of 127 gives 128 to each side.
           d[i] = (!m || m[i] == 255) ? t : Mix(t, d[i], m[i] + 1, 255 - m[i]);
         }
       });
}

}  // namespace

void GreyLevelBltLoop(int x, int y, int srcX, int srcY, int w, int h, const uint32_t* src,
                      const uint8_t* mask, int stride, int k) {
  GreyFamily(x, y, srcX, srcY, w, h, src, mask, stride, k,
             [](uint32_t s) { return Splat(Grey(s)); }, nullptr);
}

void TintBltLoop(int x, int y, int srcX, int srcY, int w, int h, const uint32_t* src,
                 const uint8_t* mask, int stride, int k, int r, int g, int b) {
  // Blue comes first, matching the byte order of a pixel from its lowest byte up.
  const int packedTone[3] = {b, g, r};
  GreyFamily(x, y, srcX, srcY, w, h, src, mask, stride, k, [=](uint32_t s) {
    // The tint comes from layer records unchecked: the products are taken
    // in 64 bits, so a huge tint clamps instead of overflowing.
    const int64_t grey = Grey(s);
    // A tint of 256 would leave the grey unchanged and 128 halves it, so a grey of 100 gives 50.
    // Limit is applied before the shift into place, so a channel cannot spill into its neighbour.
    return (Limit((grey * b) >> 8)) | (Limit((grey * g) >> 8) << 8) |
           (Limit((grey * r) >> 8) << 16);
  }, packedTone);
}
