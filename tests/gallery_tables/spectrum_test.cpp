// The bar spectrum's peaks and boxes, and the transform on known signals.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <string>
#include <vector>

#include "base/graphics/all_geo.h"
#include "base/graphics/box_painters.h"
#include "base/lists/name_list.h"
#include "base/tables/fft.h"
#include "base/tables/spectrum.h"

namespace {

// Checks the bar spectrum by recording what it paints, and the transform by comparing it with sums
// computed directly. The fixture puts its own painter in the global g_pTransBoxFill;
// CSpectrum::Print paints through that global, and the recorded boxes are compared in paint order.
// Settings reach a CSpectrum as "key,value" words in a CNameList. The FFT tests use neither the
// fixture nor the painter; they hand real and imaginary arrays to CFFT::Transform, which
// overwrites them with the result.
struct Box {
  int x, y, w, h, r, g, b, level;
  bool operator==(const Box&) const = default;
};

class RecordingBoxFill : public CTransBoxFill {
 public:
  void Paint(int x, int y, int w, int h, int r, int g, int b, int level) override {
    boxes.push_back({x, y, w, h, r, g, b, level});
  }
  std::vector<Box> boxes;
};

class SpectrumTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = g_pTransBoxFill;
    g_pTransBoxFill = &fill_;
  }
  // fill_ dies with the fixture, so the global must stop pointing at it before the next test.
  void TearDown() override { g_pTransBoxFill = saved_; }
  // Appends to the fixture's single list, so a second call in one test would add to the first
  // call's keys, not replace them.
  CNameList* Settings(const std::string& text) {
    list_.AppendText(text.data(), static_cast<int64_t>(text.size()), "test");
    return &list_;
  }
  RecordingBoxFill fill_;
  CTransBoxFill* saved_ = nullptr;
  CNameList list_;
};

TEST_F(SpectrumTest, DefaultsAndKeys) {
  CSpectrum d(3, nullptr);
  EXPECT_EQ(d.printType, 2);
  EXPECT_EQ(d.holdTime, 15);
  EXPECT_EQ(d.printY, 600);
  EXPECT_EQ(d.nextX, 5);
  EXPECT_EQ(d.color[1], 255);
  EXPECT_EQ(d.peakColor[0], 255);
  // The step's default follows the width read before it.
  CSpectrum s(3, Settings("spectrumSizeX,10 spectrumPrintX,7 spectrumMaxPercent,40 spectrumColorB,1"));
  // The step is the width plus 1: 10 + 1 here, and 4 + 1 = 5 for the defaults above.
  EXPECT_EQ(s.nextX, 11);
  EXPECT_EQ(s.printX, 7);
  EXPECT_EQ(s.peakPercent, 40);
  EXPECT_EQ(s.color[2], 1);
}

TEST_F(SpectrumTest, BarsAndPeaksAreDrawnAtTheirPlaces) {
  CSpectrum s(2, Settings("spectrumPrintX,10 spectrumPrintY,100 spectrumSizeY,50 spectrumNextX,6 "
                          "spectrumPercent,70 spectrumMaxPercent,30"));
  const int levels[2] = {150, 33};
  s.Print(levels);
  // All bars are painted first, then all peak marks, so indexes 0 and 1 are bars and 2 and 3 are
  // marks.
  ASSERT_EQ(fill_.boxes.size(), 4u);
  // A level above 100 draws a full bar; 33 x 50 / 100 = 16.
  EXPECT_EQ(fill_.boxes[0], (Box{10, 50, 4, 50, 128, 255, 192, 70}));
  // The second bar starts one step to the right, 10 + 6 = 16, and its top is at 100 - 16 = 84,
  // since printY is the bottom edge.
  EXPECT_EQ(fill_.boxes[1], (Box{16, 84, 4, 16, 128, 255, 192, 70}));
  // The peak keeps 150 but is drawn at 100, its mark above the bar top.
  EXPECT_EQ(s.GetPeak(0), 150);
  // The mark is 2 high and sits on the bar top: 50 - 2 = 48, and 84 - 2 = 82 for the second bar.
  EXPECT_EQ(fill_.boxes[2], (Box{10, 48, 4, 2, 255, 0, 0, 30}));
  EXPECT_EQ(fill_.boxes[3], (Box{16, 82, 4, 2, 255, 0, 0, 30}));
}

TEST_F(SpectrumTest, PrintTypesChooseWhatIsDrawnButPeaksAlwaysMove) {
  for (int type : {0, 1, 2, 5}) {
    fill_.boxes.clear();
    // A fresh list for each type, so the keys of earlier rounds cannot take part.
    CNameList keys;
    const std::string text = "spectrumPrintType," + std::to_string(type);
    keys.AppendText(text.data(), static_cast<int64_t>(text.size()), "test");
    CSpectrum s(3, &keys);
    const int levels[3] = {10, 20, 30};
    s.Print(levels);
    // Type 1 paints the three bars without marks; the other nonzero types tried here, 2 and 5,
    // paint both.
    const size_t expected = type == 0 ? 0 : type == 1 ? 3 : 6;
    EXPECT_EQ(fill_.boxes.size(), expected) << type;
    EXPECT_EQ(s.GetPeak(2), 30) << type;
  }
  g_pTransBoxFill = nullptr;  // no painter: nothing drawn, nothing breaks
  CSpectrum s(1, nullptr);
  const int one[1] = {50};
  s.Print(one);
  EXPECT_EQ(s.GetPeak(0), 50);
}

TEST_F(SpectrumTest, PeakHoldsThenFallsFasterUntilItMeetsTheBar) {
  CSpectrum s(1, nullptr);  // hold 15, acceleration 1
  int level[1] = {90};
  s.Print(level);
  level[0] = 10;
  std::vector<int> peaks;
  for (int frame = 0; frame < 30; ++frame) {
    s.Print(level);
    peaks.push_back(s.GetPeak(0));
  }
  // The first Print spent one hold frame; 14 more frames held, then falls of
  // 0, 1, 2, ... until the next would pass the bar, which resets it.
  std::vector<int> expected(14, 90);
  // The first fall is 0, so 90 appears once more. After that the step grows by 1 a frame: 90 - 1 =
  // 89, 89 - 2 = 87, and so on down to 24 - 12 = 12.
  for (int p : {90, 89, 87, 84, 80, 75, 69, 62, 54, 45, 35, 24, 12}) expected.push_back(p);
  expected.push_back(10);  // 12 - 13 < 10: lands on the bar, held again
  while (expected.size() < 30) expected.push_back(10);
  EXPECT_EQ(peaks, expected);
  s.Clear();
  EXPECT_EQ(s.GetPeak(0), 0);
  EXPECT_EQ(s.GetLevel(0), 0);
}

TEST_F(SpectrumTest, HugeFallAccelerationDoesNotOverflow) {
  // With no hold time the fall starts early, and its step is already the largest int after one
  // increase; one more plain addition would overflow.
  CSpectrum s(1, Settings("spectrumMaxGrav,2147483647 spectrumMaxWaitTime,0"));
  int level[1] = {100};
  s.Print(level);
  // The bar is put far below the peak so that it does not stop the fall before the step has had a
  // chance to grow again.
  level[0] = -2147483647;
  for (int i = 0; i < 6; ++i) s.Print(level);
  EXPECT_GE(s.GetPeak(0), level[0]);
}

// The reference for Transform: output k is the sum of input j times e^(+2*pi*i*j*k/n), divided by
// n. It takes n * n steps in double precision, which is slow but simple enough to check by eye.
std::vector<std::complex<double>> NaiveInverseScaled(const std::vector<float>& re, const std::vector<float>& im) {
  const size_t n = re.size();
  std::vector<std::complex<double>> out(n);
  for (size_t k = 0; k < n; ++k) {
    std::complex<double> sum = 0;
    for (size_t j = 0; j < n; ++j) {
      // Whole turns do not change the sine or cosine, so k * j is reduced modulo n to keep the
      // angle small and exact.
      const double a = 2.0 * M_PI * static_cast<double>(k * j % n) / static_cast<double>(n);
      sum += std::complex<double>(re[j], im[j]) * std::complex<double>(std::cos(a), std::sin(a));
    }
    out[k] = sum / static_cast<double>(n);
  }
  return out;
}

TEST(FFT, TableUsesTheFloatStepConstant) {
  float c = 6.28318f;
  uint32_t bits = 0;
  std::memcpy(&bits, &c, 4);
  // Pins the constant to the bit: 6.28318f is not the float nearest to 2 pi, and the table values
  // below depend on the difference.
  EXPECT_EQ(bits, 0x40C90FD0u);
  CFFT fft;
  EXPECT_EQ(fft.Table(8), nullptr);
  fft.MakeTable(256);
  // Table takes the exponent: 8 stands for size 256, as 2^8 = 256.
  const float* t = fft.Table(8);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t[0], 1.0f);
  EXPECT_EQ(t[1], 0.0f);
  const float angle = (6.28318f / 256.0f) * 64.0f;
  // Entries are cosine and sine pairs, so index 128 is the cosine of step 64, a quarter turn. The
  // slightly short constant leaves it a little above zero.
  EXPECT_EQ(t[128], static_cast<float>(std::cos(static_cast<double>(angle))));
  EXPECT_EQ(t[129], static_cast<float>(std::sin(static_cast<double>(angle))));
  fft.MakeTable(300);  // not a power of two: nothing made
  EXPECT_EQ(fft.Table(9), nullptr);
}

TEST(FFT, ImpulseGivesAFlatSpectrum) {
  for (int size : {256, 512, 1024}) {
    std::vector<float> re(static_cast<size_t>(size), 0.0f), im(static_cast<size_t>(size), 0.0f);
    // A single 1 at index 0 adds the same amount to every output, so after the division each bin
    // is 1 / size, with no imaginary part.
    re[0] = 1.0f;
    CFFT fft;
    fft.Transform(size, re.data(), im.data());
    for (int k = 0; k < size; ++k) {
      EXPECT_FLOAT_EQ(re[static_cast<size_t>(k)], 1.0f / static_cast<float>(size)) << size << " " << k;
      EXPECT_EQ(im[static_cast<size_t>(k)], 0.0f);
    }
  }
}

TEST(FFT, MatchesTheScaledPositiveExponentSum) {
  for (int size : {256, 512, 1024}) {
    const size_t n = static_cast<size_t>(size);
    std::vector<float> re(n), im(n);
    for (size_t i = 0; i < n; ++i) {
      re[i] = static_cast<float>(std::sin(0.37 * static_cast<double>(i)) + 0.25 * std::cos(3.1 * static_cast<double>(i)));
      im[i] = static_cast<float>(0.1 * std::sin(1.7 * static_cast<double>(i)));
    }
    // Has to come before Transform, which works in place and destroys the input.
    const auto want = NaiveInverseScaled(re, im);
    CFFT fft;
    fft.Transform(size, re.data(), im.data());
    for (size_t k = 0; k < n; ++k) {
      EXPECT_NEAR(re[k], want[k].real(), 1e-4) << size << " " << k;
      EXPECT_NEAR(im[k], want[k].imag(), 1e-4) << size << " " << k;
    }
  }
}

TEST(FFT, PureToneLandsInItsBin) {
  const int size = 512;
  std::vector<float> re(size), im(size, 0.0f);
  // Twenty whole cycles in 512 samples. A real cosine splits evenly between bins 20 and 492, which
  // gives 0.5 in each; the loop below looks at the lower half, so it meets just one of them.
  for (int i = 0; i < size; ++i) re[static_cast<size_t>(i)] = static_cast<float>(std::cos(2.0 * M_PI * 20.0 * i / size));
  CFFT fft;
  fft.Transform(size, re.data(), im.data());
  for (int k = 0; k < size / 2; ++k) {
    const float mag = std::hypot(re[static_cast<size_t>(k)], im[static_cast<size_t>(k)]);
    if (k == 20)
      EXPECT_NEAR(mag, 0.5f, 1e-3);
    else
      EXPECT_LT(mag, 1e-3f) << k;
  }
}

}  // namespace
