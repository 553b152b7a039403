// The music room's spectrum analysis: block sizes, the band table, and the
// levels of silence and of a sine against a plain discrete transform.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "base/tables/fft.h"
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
  // A count at the int limit is held, so the tables stay small.
  CListenBGMSpectrum many(1024, 2147483647, 200, 10000);
  EXPECT_EQ(many.FirstBins().size(), static_cast<size_t>(CListenBGMSpectrum::kMaxBars));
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

// The analysis as it was first written, kept frozen: the window in place,
// the engine's transform, then the bands. The analysis must give its
// transform and its levels bit for bit.
struct FrozenAnalysis {
  std::vector<float> re, im;
  std::vector<int> levels;
};

FrozenAnalysis Frozen(const std::vector<float>& x, const std::vector<int>& firstBin) {
  const int n = static_cast<int>(x.size());
  FrozenAnalysis out{x, std::vector<float>(x.size(), 0.0f), {}};
  const int half = n / 2;
  for (int i = 0; i < n; ++i) {
    const float angle = static_cast<float>(i) / static_cast<float>(half) * 6.28318f;
    out.re[static_cast<size_t>(i)] *= (1.0f - std::cos(angle)) * 0.5f;
  }
  CFFT fft;
  fft.MakeTable(n);
  fft.Transform(n, out.re.data(), out.im.data());
  const int bars = static_cast<int>(firstBin.size());
  int lastWidth = 1;
  for (int b = 0; b < bars; ++b) {
    const int k0 = firstBin[static_cast<size_t>(b)];
    int width = b + 1 < bars ? std::max(firstBin[static_cast<size_t>(b) + 1] - k0, 1) : lastWidth;
    width = std::max(std::min(width, half - k0), 1);
    lastWidth = width;
    double sum = 0.0;
    for (int k = k0; k < k0 + width; ++k) {
      const double r = out.re[static_cast<size_t>(k)];
      const double m = out.im[static_cast<size_t>(k)];
      double d = 20.0 * std::log(std::sqrt(r * r + m * m) + 0.00001) / std::log(10.0);
      if (d < -100.0) d = -100.0;
      sum += d + 100.0;
    }
    out.levels.push_back(static_cast<int>(sum / width));
  }
  return out;
}

bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

TEST(ListenBGMSpectrum, TheAnalysisEqualsTheEnginesTransformBitForBit) {
  uint32_t seed = 1;
  auto noise = [&seed] {
    seed = seed * 214013u + 2531011u;
    return static_cast<float>(static_cast<int>(seed >> 16 & 0xFFFF) - 32768) / 32768.0f;
  };
  // What the tap can hand over: silence, a sine, full-scale square waves,
  // noise, the quietest samples, single clicks.
  const std::vector<std::function<float(int)>> signals = {
      [](int) { return 0.0f; },
      [](int i) { return static_cast<float>(0.5 * std::sin(2 * M_PI * 1000.0 * i / 44100)); },
      [](int i) { return (i / 7) % 2 ? 1.0f : -1.0f; },
      [&](int) { return noise(); },
      [](int i) { return (i % 3 - 1) / 32768.0f; },
      [](int i) { return i == 5 ? -32768 / 32768.0f : 0.0f; },
      [](int i) { return i % 2 ? 32767 / 32768.0f : -1.0f; }};
  for (int n : {64, 128, 256, 512, 1024})
    for (int bars : {1, 2, 16, 40}) {
      CListenBGMSpectrum s(n, bars, 200, 10000);
      for (size_t k = 0; k < signals.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "n " << n << " bars " << bars << " signal " << k);
        std::vector<float> x(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) x[static_cast<size_t>(i)] = signals[k](i);
        std::copy(x.begin(), x.end(), s.Samples());
        s.Analyse();
        const FrozenAnalysis want = Frozen(x, s.FirstBins());
        EXPECT_TRUE(SameBits(s.Real(), want.re));
        EXPECT_TRUE(SameBits(s.Imaginary(), want.im));
        EXPECT_EQ(s.Levels(), want.levels);
      }
    }
}

}  // namespace
