// The music room's spectrum analysis: a block of the playing music's left
// channel, a two-humped raised-cosine window, the transform, and one level
// (0..100 and more) per bar from the mean decibel magnitude of its bins.
// All arrays are made once when the room is built.
#pragma once

#include <vector>

#include "base/tables/fft.h"

class CListenBGMSpectrum {
 public:
  static constexpr int kSampleRate = 44100;

  // blockSize: "spectrumCalcuPoint"; bars: "spectrumPrintNumber" (below 1
  // counts as 1); startHz / endHz: centre frequencies of the first and last
  // bar (0 Hz or less gives the defaults 200 and 10000).
  CListenBGMSpectrum(int blockSize, int bars, int startHz, int endHz);

  // 64..1024 rounded down to a power of two.
  static int RoundBlockSize(int requested);

  int BlockSize() const { return n_; }
  int Bars() const { return bars_; }
  const std::vector<int>& FirstBins() const { return firstBin_; }
  const std::vector<int>& Levels() const { return levels_; }
  // The sample buffer to fill with BlockSize() samples in -1..1.
  float* Samples() { return re_.data(); }

  // Windows and transforms the samples in Samples() and sets the levels.
  void Analyse();
  void ClearLevels();

 private:
  int n_;
  int bars_;
  std::vector<float> re_, im_, window_;
  std::vector<int> firstBin_;
  std::vector<int> levels_;
  CFFT fft_;
};
