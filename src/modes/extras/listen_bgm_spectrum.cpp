#include "modes/extras/listen_bgm_spectrum.h"

#include <algorithm>
#include <cmath>

int CListenBGMSpectrum::RoundBlockSize(int requested) {
  if (requested >= 1024) return 1024;
  if (requested >= 512) return 512;
  if (requested >= 256) return 256;
  if (requested >= 128) return 128;
  return 64;
}

CListenBGMSpectrum::CListenBGMSpectrum(int blockSize, int bars, int startHz, int endHz)
    : n_(RoundBlockSize(blockSize)), bars_(std::max(bars, 1)) {
  if (startHz <= 0) startHz = 200;
  if (endHz <= 0) endHz = 10000;
  const size_t n = static_cast<size_t>(n_);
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
}

void CListenBGMSpectrum::ClearLevels() { std::fill(levels_.begin(), levels_.end(), 0); }

void CListenBGMSpectrum::Analyse() {
  for (size_t i = 0; i < re_.size(); ++i) {
    re_[i] *= window_[i];
    im_[i] = 0.0f;
  }
  fft_.Transform(n_, re_.data(), im_.data());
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
