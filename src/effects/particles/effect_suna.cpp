/*
 * Draws random grey blocks from a table of noise words, four greys to a word. SetParam fills the
 * whole table; each Print then changes every other word of the part it uses and paints the result,
 * either opaque or mixed with the screen. The table and the toggle choosing odd or even words are
 * shared by the layers, so a SetParam or Print for one layer also changes the noise another shows.
 */
#include "effects/particles/effect_suna.h"

#include <algorithm>
#include <cstring>

#include "base/graphics/blit_kernels.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_ease.h"
#include "effects/particles/particle_rows.h"
#include "effects/particles/particle_util.h"

CEffectSuna::CEffectSuna(CEffectControl* control) : CCommonEffect(control, kRedrawsAtEnd) { Fit(); }

// One word a screen's 16 pixels: four 2 x 2 blocks of two rows.
void CEffectSuna::Fit() {
  // A 640 x 480 screen needs 19200 words. The table only grows, so earlier noise survives a change
  // of screen size.
  const size_t n = static_cast<size_t>(std::max(ScreenWidth, 0)) * std::max(ScreenHeight, 0) / 16;
  if (table_.size() < n) table_.resize(n, 0);
}

void CEffectSuna::NoiseWords(uint32_t* out, size_t n, size_t stride, bool mix) {
  if (draws_.size() < 2 * n) draws_.resize(2 * n);
  GameRandFill(draws_.data(), 2 * n);
  for (size_t i = 0; i < n; ++i) {
    // Bits 15 and 31 stay clear, so the readers' shift left by one loses nothing. Two draws of
    // 32767 give 0x7FFF7FFF, shifted 0xFFFEFFFE: greys 254, 255, 254, 255. The first and third
    // greys are therefore even numbers.
    const uint32_t v = static_cast<uint32_t>(draws_[2 * i] % 32768) << 16 | static_cast<uint32_t>(draws_[2 * i + 1] % 32768);
    out[i * stride] = mix ? out[i * stride] ^ v : v;
  }
}

// Words: 30 fade flag, 31/32 end and start strength, 33/34 ease, 35-38
// the area.
int CEffectSuna::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 10);
  const int32_t total = p.Get(1, 0);
  const int32_t W = ScreenWidth, H = ScreenHeight;
  Start(r, kNumber, total);
  r[29] = total;
  r[30] = p.Get(2, 0);
  r[31] = Bound(p.Get(3, 100));
  r[32] = Bound(p.Get(4, 0));
  p.Store(r, 5, {0, 0});
  r[35] = std::clamp(p.Get(7, 0), 0, std::max(W - 1, 0));
  r[36] = std::clamp(p.Get(8, 0), 0, std::max(H - 1, 0));
  r[37] = std::min(p.Get(9, W), W - r[35]);
  r[38] = std::min(p.Get(10, H), H - r[36]);
  // Print flips the toggle before using it, so the first one after this changes the odd words.
  toggle_ = 0;
  Fit();
  NoiseWords(table_.data(), table_.size(), 1, false);
  return 1;
}

int CEffectSuna::CheckRecord(EffectLayer& r, int) {
  BoundWords(r, 31, 32);
  BoundWords(r, 35, 38);
  return 1;
}

// Holding the frame at the total keeps a finished fade at its end strength.
void CEffectSuna::Calcu(EffectLayer& r, int) { r[kLayerFrame] = std::min(r[kLayerFrame], r[kLayerTotal]); }

void CEffectSuna::Print(EffectLayer& r, int) {
  toggle_ ^= 1;
  const int W = ScreenWidth, H = ScreenHeight;
  // One word covers eight pixels by two rows, so the area snaps to that grid: x 13 becomes 8 and a
  // width of 100 becomes 96.
  const int x = r[35] < 0 ? 0 : r[35] & ~7, y = r[36] < 0 ? 0 : r[36] & ~1;
  if (x >= W || y >= H || !ScreenPixels) return;
  const int w = std::min(r[37] & ~7, W - x), h = std::min(r[38] & ~1, H - y);
  if (w < 1 || h < 1) return;
  // The screen may have grown since SetParam; this must come before the table is written and its
  // pointer taken.
  Fit();
  // Half the words in use change: the odd ones and the even ones in turn.
  const size_t words = static_cast<size_t>(w) * h / 32;
  NoiseWords(table_.data() + toggle_, words, 2, true);
  int e = 256;
  if (r[30]) {
    const int32_t T = std::max(r[29], 1);
    // Percent becomes a weight out of 256, so 50 gives 128. The noise has already advanced here,
    // even when a weight of 0 or less draws nothing.
    e = EffectEase(std::clamp(r[kLayerFrame], 0, T), T, r[32] * 256 / 100, r[31] * 256 / 100, r[34], r[33]);
    e = std::min(e, 256);
    if (e <= 0) return;
  }
  const int perPair = w / 8;
  // Words are read in sequence from the table's start, not by screen position, so a moved area
  // shows the same noise.
  const uint32_t* word = table_.data();
  if (e == 256) {
    // Each block's four pixels (grey, grey, grey, 0), two at a time.
    const bool packed = BlitSimd() && CpuHasAvx2();
    for (int pair = 0; pair < h / 2; ++pair) {
      uint32_t* row0 = ScreenPixels + static_cast<size_t>(y + 2 * pair) * W + x;
      uint32_t* row1 = row0 + W;
      if (packed) {
        NoiseBlocksAvx2(row0, row1, word, perPair);
        word += perPair;
        continue;
      }
      for (int j = 0; j < perPair; ++j) {
        const uint32_t v = *word++ << 1;
        for (int k = 0; k < 4; ++k) {
          // The product copies the grey into the low three bytes of two pixels: 0x5A gives
          // 0x005A5A5A twice.
          const uint64_t two = ((v >> (8 * k)) & 255) * 0x0001010100010101ull;
          std::memcpy(row0 + 8 * j + 2 * k, &two, 8);
          std::memcpy(row1 + 8 * j + 2 * k, &two, 8);
        }
      }
    }
    return;
  }
  // A blend of the grey by e: a table per grey level and one per screen
  // byte, the same sums as (pixel x (256 - e) >> 8) + (grey x e >> 8).
  uint32_t keep[256], add[256];
  // The two rounded-down parts never add up to more than 255, so the bytes can be packed without a
  // carry into the next. With e 128, 255 over 255 gives 127 + 127 = 254.
  for (uint32_t v = 0; v < 256; ++v) {
    keep[v] = v * static_cast<uint32_t>(256 - e) >> 8;
    add[v] = v * static_cast<uint32_t>(e) >> 8;
  }
  for (int pair = 0; pair < h / 2; ++pair) {
    uint32_t* row0 = ScreenPixels + static_cast<size_t>(y + 2 * pair) * W + x;
    uint32_t* row1 = row0 + W;
    for (int j = 0; j < perPair; ++j) {
      const uint32_t v = *word++ << 1;
      uint32_t* a = row0 + 8 * j;
      uint32_t* b = row1 + 8 * j;
      for (int k = 0; k < 4; ++k, a += 2, b += 2) {
        const uint32_t g = (v >> (8 * k)) & 255;
        const uint32_t add_g = add[g];
        for (uint32_t* p : {a, a + 1, b, b + 1}) {
          const uint32_t d = *p;
          *p = (keep[d & 255] + add_g) | (keep[(d >> 8) & 255] + add_g) << 8 | (keep[(d >> 16) & 255] + add_g) << 16 |
               (keep[d >> 24] + add_g) << 24;
        }
      }
    }
  }
}

void CEffectSuna::ReSetParam(EffectLayer& r, int layer) {
  // The frame is saved around the restart so that a fade goes on from where it was; the noise
  // itself is drawn anew.
  const int32_t frame = r[kLayerFrame];
  RestartFromWords(*this, r, 16, layer);
  r[kLayerFrame] = frame;
}
