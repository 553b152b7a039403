// The music room's spectrum analysis: block sizes, the band table, and the
// levels of silence and of a sine against a plain discrete transform.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "modes/extras/listen_bgm_spectrum.h"

namespace {

TEST(ListenBGMSpectrum, BlockSizeRoundsDownToAPowerOfTwoWithin64To1024) {
  const struct { int asked, n; } cases[] = {
      {100, 64}, {5000, 1024}, {300, 256}, {-5, 64}, {64, 64}, {127, 64}, {128, 128},
      {255, 128}, {256, 256}, {511, 256}, {512, 512}, {1023, 512}, {1024, 1024}};
  for (const auto& c : cases) EXPECT_EQ(CListenBGMSpectrum::RoundBlockSize(c.asked), c.n) << c.asked;
}

TEST(ListenBGMSpectrum, DefaultBandsStartAtBinOneAndSpreadLogarithmically) {
  CListenBGMSpectrum s(256, 16, 200, 10000);
  EXPECT_EQ(s.FirstBins(),
            (std::vector<int>{1, 1, 1, 2, 3, 4, 5, 7, 9, 12, 15, 20, 26, 34, 44, 57}));
}

TEST(ListenBGMSpectrum, OddBarCountsAndFrequenciesFallBackSafely) {
  // One bar (or fewer) is one bar on the start frequency's bin.
  for (int bars : {1, 0, -3}) {
    CListenBGMSpectrum s(256, bars, 200, 10000);
    EXPECT_EQ(s.FirstBins(), std::vector<int>{1}) << bars;
  }
  // 0 Hz or less gives the defaults instead of a logarithm of nothing.
  CListenBGMSpectrum d(256, 16, 0, -1);
  EXPECT_EQ(d.FirstBins().front(), 1);
  EXPECT_EQ(d.FirstBins().back(), 57);
  // Frequencies past the top bin stay on the last bin below N / 2.
  CListenBGMSpectrum high(64, 2, 30000, 90000);
  EXPECT_EQ(high.FirstBins(), (std::vector<int>{31, 31}));
}

// The levels a plain O(N^2) transform gives for the same window and bands.
std::vector<int> ReferenceLevels(const std::vector<float>& x, const std::vector<int>& bins) {
  const int n = static_cast<int>(x.size());
  std::vector<double> mag(static_cast<size_t>(n / 2));
  for (int k = 0; k < n / 2; ++k) {
    double re = 0, im = 0;
    for (int i = 0; i < n; ++i) {
      const double w = (1.0 - std::cos(i / static_cast<double>(n / 2) * 6.28318)) * 0.5;
      re += x[static_cast<size_t>(i)] * w * std::cos(2 * M_PI * k * i / n);
      im += x[static_cast<size_t>(i)] * w * std::sin(2 * M_PI * k * i / n);
    }
    mag[static_cast<size_t>(k)] = std::sqrt(re * re + im * im) / n;
  }
  std::vector<int> out;
  int width = 1;
  for (size_t b = 0; b < bins.size(); ++b) {
    if (b + 1 < bins.size()) width = std::max(bins[b + 1] - bins[b], 1);
    double sum = 0;
    for (int k = bins[b]; k < bins[b] + width && k < n / 2; ++k)
      sum += std::max(20 * std::log10(mag[static_cast<size_t>(k)] + 0.00001), -100.0) + 100;
    out.push_back(static_cast<int>(sum / width));
  }
  return out;
}

TEST(ListenBGMSpectrum, SilenceGivesZeroAndASineMatchesThePlainTransform) {
  for (int n : {256, 1024}) {
    CListenBGMSpectrum s(n, 16, 200, 10000);
    for (int i = 0; i < n; ++i) s.Samples()[i] = 0.0f;
    s.Analyse();
    EXPECT_EQ(s.Levels(), std::vector<int>(16, 0)) << n;

    std::vector<float> sine(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
      sine[static_cast<size_t>(i)] = static_cast<float>(0.5 * std::sin(2 * M_PI * 1000.0 * i / 44100));
    std::copy(sine.begin(), sine.end(), s.Samples());
    s.Analyse();
    const std::vector<int> want = ReferenceLevels(sine, s.FirstBins());
    int loudest = 0;
    for (int b = 0; b < 16; ++b) {
      EXPECT_NEAR(s.Levels()[static_cast<size_t>(b)], want[static_cast<size_t>(b)], 1) << n << " bar " << b;
      if (s.Levels()[static_cast<size_t>(b)] > s.Levels()[static_cast<size_t>(loudest)]) loudest = b;
    }
    // 1000 Hz lies in the band that starts at or just below its bin.
    const int bin1000 = 1000 * n / 44100;
    EXPECT_LE(s.FirstBins()[static_cast<size_t>(loudest)], bin1000 + 1) << n;
    EXPECT_GT(s.Levels()[static_cast<size_t>(loudest)], 60) << n;
  }
}

}  // namespace
