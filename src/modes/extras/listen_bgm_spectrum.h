// The music room's spectrum analysis: a block of the playing music's left
// channel, a two-humped raised-cosine window, the transform, and one level
// (0..100 and more) per bar from the mean decibel magnitude of its bins.
// All arrays are made once when the room is built. The transform is the
// engine's (CFFT) computed with the same operations in the same order per
// value, with the window folded into its reordering and the butterflies of
// a block four at a time, so the levels are those of CFFT bit for bit.
#pragma once

#include <vector>

#include "base/tables/fft.h"

class CListenBGMSpectrum {
 public:
  static constexpr int kSampleRate = 44100;
  // More bars than bins of the largest block would show the same bins again
  // and let a setting size the tables without bound.
  static constexpr int kMaxBars = 512;

  // blockSize: "spectrumCalcuPoint"; bars: "spectrumPrintNumber" (held to
  // 1..kMaxBars); startHz / endHz: centre frequencies of the first and last
  // bar (0 Hz or less gives the defaults 200 and 10000).
  CListenBGMSpectrum(int blockSize, int bars, int startHz, int endHz);

  // 64..1024 rounded down to a power of two.
  static int RoundBlockSize(int requested);

  int BlockSize() const { return n_; }
  int Bars() const { return bars_; }
  const std::vector<int>& FirstBins() const { return firstBin_; }
  const std::vector<int>& Levels() const { return levels_; }
  // The sample buffer to fill with BlockSize() samples in -1..1.
  float* Samples() { return samples_.data(); }
  // The transform of the last Analyse (BlockSize() values each).
  const std::vector<float>& Real() const { return re_; }
  const std::vector<float>& Imaginary() const { return im_; }

  // Windows and transforms the samples in Samples() and sets the levels.
  void Analyse();
  void ClearLevels();

 private:
  int n_;
  int bars_;
  void Transform();
  int Exponent() const;

  std::vector<float> samples_, re_, im_, window_;
  // The transform's input order: re_[k] starts as sample source_[k].
  std::vector<int> source_;
  // The twiddle of each butterfly of the first two passes.
  std::vector<float> smallWr_[2], smallWi_[2];
  std::vector<int> firstBin_;
  std::vector<int> levels_;
  CFFT fft_;
};
