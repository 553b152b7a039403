#include "effects/particles/effect_kira.h"

#include <algorithm>

#include <emmintrin.h>

#include "base/graphics/blit_kernels.h"

#include "base/graphics/screen_buffer.h"
#include "effects/particles/particle_util.h"

CEffectKira::CEffectKira(CEffectControl* control) : CCommonEffect(control, kRedrawsAtEnd) {
  picture_.Init();
  loaded_ = picture_.LoadDWQ("sys\\kirakira", 0) != 0;
  // The pattern is the blue byte of the picture's top-left 64 x 64 pixels.
  if (loaded_ && !picture_.is8Bit && picture_.PixelsUsable() && picture_.width >= kSize && picture_.height >= kSize)
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        pattern_[y * kSize + x] = static_cast<uint8_t>(picture_.pixels[static_cast<size_t>(y) * picture_.width + x]);
}

CEffectKira::~CEffectKira() { picture_.Flush(); }

// Words: 30 count, 31-34 the area; the area is held inside the screen so
// that a sparkle's square always is.
int CEffectKira::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 6);
  Start(r, kNumber, 99999);
  const int32_t W = ScreenWidth, H = ScreenHeight;
  r[29] = p.Get(1, 0);
  r[30] = std::clamp(p.Get(2, kSparkles), 1, kSparkles);
  r[31] = std::min(std::max(p.Get(3, 32), 32), W - 32);
  r[32] = std::min(std::max(p.Get(4, 32), 32), H - 32);
  // Lowered to the screen first, then at least 1: an area at the right
  // edge still has a width to draw from.
  r[33] = std::max(std::min(Bound(p.Get(5, W - 64)), W - 33 - r[31]), 1);
  r[34] = std::max(std::min(Bound(p.Get(6, H - 64)), H - 33 - r[32]), 1);
  for (Sparkle& s : sparkles_) Spawn(r, s, true);
  return 1;
}

int CEffectKira::CheckRecord(EffectLayer& r, int) {
  r[30] = std::clamp(r[30], 1, kSparkles);
  BoundWords(r, 31, 32);
  BoundWords(r, 33, 34, 1);
  return 1;
}

void CEffectKira::Spawn(const EffectLayer& r, Sparkle& s, bool first) {
  const int32_t W = ScreenWidth, H = ScreenHeight;
  s.age = 0;
  s.life = RandMod(8) + 5;
  s.x = static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(int64_t{r[31]} + RandMod(r[33]) - 32, 32), W - 32));
  s.y = static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(int64_t{r[32]} + RandMod(r[34]) - 32, 32), H - 32));
  if (first) s.age = RandMod(s.life);
}

int CEffectKira::Level(int age, int life) {
  const int L = std::max(life, 1), c = std::max((7 * L + 5) / 10, 1);
  const int level = age <= c ? age * 100 / c : (L - age) * 100 / std::max(L - c, 1);
  return std::clamp(level, 0, 100);
}

void CEffectKira::Print(EffectLayer& r, int) {
  if (!loaded_ || picture_.width < kSize || picture_.height < kSize || !ScreenPixels) return;
  const int n = std::clamp(r[30], 1, kSparkles);
  for (int i = 0; i < n; ++i) {
    Sparkle& s = sparkles_[i];
    if (s.age + 1 < s.life) {
      ++s.age;
    } else {
      Spawn(r, s, false);
    }
  }
  const int W = ScreenWidth, H = ScreenHeight;
  for (int i = 0; i < n; ++i) {
    const Sparkle& s = sparkles_[i];
    const int dark = 255 - Level(s.age, s.life) * 255 / 100;
    // Pattern values at or below the darkness (0 among them) add nothing.
    if (dark >= 255) continue;
    const int c0 = std::clamp(-s.x, 0, kSize), c1 = std::clamp(W - s.x, c0, kSize);
    for (int row = 0; row < kSize; ++row) {
      const int y = s.y + row;
      if (y < 0 || y >= H) continue;
      // Columns c0..c1 - 1 lie on the screen: s.x + col is never negative.
      uint32_t* line = ScreenPixels + static_cast<size_t>(y) * W;
      const uint8_t* t = pattern_ + row * kSize;
      int col = c0;
      if (BlitSimd()) {
        // Sixteen pattern bytes a step: max(t - dark, 0) spread over the
        // four bytes of each pixel and added with saturation.
        const __m128i d = _mm_set1_epi8(static_cast<char>(dark));
        for (; col + 16 <= c1; col += 16) {
          const __m128i a = _mm_subs_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t + col)), d);
          const __m128i lo = _mm_unpacklo_epi8(a, a), hi = _mm_unpackhi_epi8(a, a);
          const __m128i q[4] = {_mm_unpacklo_epi16(lo, lo), _mm_unpackhi_epi16(lo, lo), _mm_unpacklo_epi16(hi, hi),
                                _mm_unpackhi_epi16(hi, hi)};
          for (int k = 0; k < 4; ++k) {
            __m128i* p = reinterpret_cast<__m128i*>(line + (s.x + col + 4 * k));
            _mm_storeu_si128(p, _mm_adds_epu8(_mm_loadu_si128(p), q[k]));
          }
        }
      }
      for (; col < c1; ++col)
        if (t[col] > dark)
          line[s.x + col] = AddBytesSaturated(line[s.x + col], static_cast<uint32_t>(t[col] - dark) * 0x01010101u);
    }
  }
}

void CEffectKira::ReSetParam(EffectLayer& r, int layer) {
  RestartFromWords(*this, r, 6, layer);
}
