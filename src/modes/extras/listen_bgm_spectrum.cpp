#include "modes/extras/listen_bgm_spectrum.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace {

// The transform's next block twiddle: its index counts in bit-reversed
// order with size / 4 as the top bit.
int NextTwiddle(int e, int size) {
  int bit = size / 4;
  if (bit == 0) return e;
  e ^= bit;
  while (e < bit && bit > 1) {
    bit >>= 1;
    e ^= bit;
  }
  return e;
}

// Butterflies of four blocks side by side: x and y are the values a and c,
// the results go back into them.
inline void Butterflies(__m128& xr, __m128& xi, __m128& yr, __m128& yi, __m128 wr, __m128 wi) {
  const __m128 dr = _mm_sub_ps(xr, yr), di = _mm_sub_ps(xi, yi);
  xr = _mm_add_ps(xr, yr);
  xi = _mm_add_ps(xi, yi);
  yr = _mm_sub_ps(_mm_mul_ps(dr, wr), _mm_mul_ps(di, wi));
  yi = _mm_add_ps(_mm_mul_ps(dr, wi), _mm_mul_ps(di, wr));
}

}  // namespace

int CListenBGMSpectrum::RoundBlockSize(int requested) {
  if (requested >= 1024) return 1024;
  if (requested >= 512) return 512;
  if (requested >= 256) return 256;
  if (requested >= 128) return 128;
  return 64;
}

CListenBGMSpectrum::CListenBGMSpectrum(int blockSize, int bars, int startHz, int endHz)
    : n_(RoundBlockSize(blockSize)), bars_(std::clamp(bars, 1, kMaxBars)) {
  if (startHz <= 0) startHz = 200;
  if (endHz <= 0) endHz = 10000;
  const size_t n = static_cast<size_t>(n_);
  samples_.assign(n, 0.0f);
  re_.assign(n, 0.0f);
  im_.assign(n, 0.0f);
  window_.resize(n);
  const int half = n_ / 2;
  for (int i = 0; i < n_; ++i) {
    // Two raised-cosine humps over the block: the divisor is half the block.
    const float angle = static_cast<float>(i) / static_cast<float>(half) * 6.28318f;
    window_[static_cast<size_t>(i)] = (1.0f - std::cos(angle)) * 0.5f;
  }
  firstBin_.resize(static_cast<size_t>(bars_));
  levels_.assign(static_cast<size_t>(bars_), 0);
  const double l0 = std::log(static_cast<double>(startHz));
  const double l1 = std::log(static_cast<double>(endHz));
  for (int i = 0; i < bars_; ++i) {
    // One bar sits on the start frequency.
    const double f = bars_ > 1 ? std::exp(l0 + i * (l1 - l0) / (bars_ - 1)) : std::exp(l0);
    const double bin = (half - 1) * f / (kSampleRate / 2);
    const int k = bin >= half - 1 ? half - 1 : static_cast<int>(bin);
    firstBin_[static_cast<size_t>(i)] = std::clamp(k, 1, half - 1);
  }
  fft_.MakeTable(n_);
  // The transform's bit-reversal, as its swaps leave the values.
  source_.resize(n);
  std::iota(source_.begin(), source_.end(), 0);
  int j = 0;
  for (int i = 1; i <= n_ - 2; ++i) {
    int bit = n_ / 2;
    j ^= bit;
    while (j < bit) {
      bit >>= 1;
      j ^= bit;
    }
    if (i < j) std::swap(source_[static_cast<size_t>(i)], source_[static_cast<size_t>(j)]);
  }
  // The first two passes have a twiddle per block of two and of four
  // values: one per butterfly, laid out as the passes take them.
  const float* w = fft_.Table(Exponent());
  for (int pass = 0; pass < 2; ++pass) {
    smallWr_[pass].resize(n / 2);
    smallWi_[pass].resize(n / 2);
    const int half = 1 << pass;
    int e = 0, b = 0;
    for (int start = 0; start < n_; start += 2 * half) {
      for (int k = 0; k < half; ++k, ++b) {
        smallWr_[pass][static_cast<size_t>(b)] = w[e * 2];
        smallWi_[pass][static_cast<size_t>(b)] = w[e * 2 + 1];
      }
      e = NextTwiddle(e, n_);
    }
  }
}

int CListenBGMSpectrum::Exponent() const {
  int exponent = 0;
  while ((1 << exponent) < n_) ++exponent;
  return exponent;
}

// CFFT::Transform of the windowed samples: its butterflies with their
// twiddles in its order, each value going through the same float
// operations; only independent butterflies are done side by side.
void CListenBGMSpectrum::Transform() {
  const float* w = fft_.Table(Exponent());
  float* re = re_.data();
  float* im = im_.data();
  // Blocks of two: (a, c) pairs side by side in the array.
  for (int o = 0; o < n_; o += 8) {
    const __m128 r0 = _mm_loadu_ps(re + o), r1 = _mm_loadu_ps(re + o + 4);
    const __m128 i0 = _mm_loadu_ps(im + o), i1 = _mm_loadu_ps(im + o + 4);
    __m128 xr = _mm_shuffle_ps(r0, r1, _MM_SHUFFLE(2, 0, 2, 0)), yr = _mm_shuffle_ps(r0, r1, _MM_SHUFFLE(3, 1, 3, 1));
    __m128 xi = _mm_shuffle_ps(i0, i1, _MM_SHUFFLE(2, 0, 2, 0)), yi = _mm_shuffle_ps(i0, i1, _MM_SHUFFLE(3, 1, 3, 1));
    Butterflies(xr, xi, yr, yi, _mm_loadu_ps(smallWr_[0].data() + o / 2), _mm_loadu_ps(smallWi_[0].data() + o / 2));
    _mm_storeu_ps(re + o, _mm_unpacklo_ps(xr, yr));
    _mm_storeu_ps(re + o + 4, _mm_unpackhi_ps(xr, yr));
    _mm_storeu_ps(im + o, _mm_unpacklo_ps(xi, yi));
    _mm_storeu_ps(im + o + 4, _mm_unpackhi_ps(xi, yi));
  }
  // Blocks of four: two a values, then their two c values.
  for (int o = 0; o < n_; o += 8) {
    const __m128 r0 = _mm_loadu_ps(re + o), r1 = _mm_loadu_ps(re + o + 4);
    const __m128 i0 = _mm_loadu_ps(im + o), i1 = _mm_loadu_ps(im + o + 4);
    __m128 xr = _mm_shuffle_ps(r0, r1, _MM_SHUFFLE(1, 0, 1, 0)), yr = _mm_shuffle_ps(r0, r1, _MM_SHUFFLE(3, 2, 3, 2));
    __m128 xi = _mm_shuffle_ps(i0, i1, _MM_SHUFFLE(1, 0, 1, 0)), yi = _mm_shuffle_ps(i0, i1, _MM_SHUFFLE(3, 2, 3, 2));
    Butterflies(xr, xi, yr, yi, _mm_loadu_ps(smallWr_[1].data() + o / 2), _mm_loadu_ps(smallWi_[1].data() + o / 2));
    _mm_storeu_ps(re + o, _mm_shuffle_ps(xr, yr, _MM_SHUFFLE(1, 0, 1, 0)));
    _mm_storeu_ps(re + o + 4, _mm_shuffle_ps(xr, yr, _MM_SHUFFLE(3, 2, 3, 2)));
    _mm_storeu_ps(im + o, _mm_shuffle_ps(xi, yi, _MM_SHUFFLE(1, 0, 1, 0)));
    _mm_storeu_ps(im + o + 4, _mm_shuffle_ps(xi, yi, _MM_SHUFFLE(3, 2, 3, 2)));
  }
  // Larger blocks: one twiddle each, four butterflies at a time.
  for (int d = 8; d <= n_; d *= 2) {
    const int half = d / 2;
    int e = 0;
    for (int start = 0; start < n_; start += d) {
      const __m128 wr = _mm_set1_ps(w[e * 2]), wi = _mm_set1_ps(w[e * 2 + 1]);
      for (int k = 0; k < half; k += 4) {
        float* ra = re + start + k;
        float* ia = im + start + k;
        __m128 xr = _mm_loadu_ps(ra), xi = _mm_loadu_ps(ia);
        __m128 yr = _mm_loadu_ps(ra + half), yi = _mm_loadu_ps(ia + half);
        Butterflies(xr, xi, yr, yi, wr, wi);
        _mm_storeu_ps(ra, xr);
        _mm_storeu_ps(ia, xi);
        _mm_storeu_ps(ra + half, yr);
        _mm_storeu_ps(ia + half, yi);
      }
      e = NextTwiddle(e, n_);
    }
  }
  // Dividing by a power of two and multiplying by its inverse round alike.
  const __m128 scale = _mm_set1_ps(1.0f / static_cast<float>(n_));
  for (int i = 0; i < n_; i += 4) {
    _mm_storeu_ps(re + i, _mm_mul_ps(_mm_loadu_ps(re + i), scale));
    _mm_storeu_ps(im + i, _mm_mul_ps(_mm_loadu_ps(im + i), scale));
  }
}

void CListenBGMSpectrum::ClearLevels() { std::fill(levels_.begin(), levels_.end(), 0); }

void CListenBGMSpectrum::Analyse() {
  for (size_t k = 0; k < re_.size(); ++k) {
    const size_t i = static_cast<size_t>(source_[k]);
    re_[k] = samples_[i] * window_[i];
    im_[k] = 0.0f;
  }
  Transform();
  const int half = n_ / 2;
  int lastWidth = 1;
  for (int b = 0; b < bars_; ++b) {
    const int k0 = firstBin_[static_cast<size_t>(b)];
    // The last bar has no next bar: it takes the width of the one before.
    int width = b + 1 < bars_ ? std::max(firstBin_[static_cast<size_t>(b) + 1] - k0, 1) : lastWidth;
    width = std::min(width, half - k0);
    width = std::max(width, 1);
    lastWidth = width;
    double sum = 0.0;
    for (int k = k0; k < k0 + width; ++k) {
      const double r = re_[static_cast<size_t>(k)];
      const double m = im_[static_cast<size_t>(k)];
      double d = 20.0 * std::log(std::sqrt(r * r + m * m) + 0.00001) / std::log(10.0);
      if (d < -100.0) d = -100.0;
      sum += d + 100.0;
    }
    levels_[static_cast<size_t>(b)] = static_cast<int>(sum / width);
  }
}
