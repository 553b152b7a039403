// The packed loops against the plain ones: every run length from 1 to 67 at
// every start alignment, over random pixels with the extreme byte values mixed
// in, for a table of arguments. Guard pixels on both sides catch overruns.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "base/graphics/blit_kernels.h"
#include "base/graphics/span_kernels.h"

namespace {

using Kernel = std::function<void(uint32_t*, size_t)>;

constexpr uint32_t kGuard = 0xA5C3E187;

std::vector<uint32_t> RandomPixels(std::mt19937& rng, size_t n) {
  std::vector<uint32_t> v(n);
  for (auto& p : v) {
    p = rng();
    // Some bytes at the ends of the range, where saturation and rounding bite.
    for (int k = 0; k < 4; ++k) {
      const uint32_t pick = rng() % 8;
      if (pick == 0) p &= ~(0xFFu << (8 * k));
      if (pick == 1) p |= 0xFFu << (8 * k);
    }
  }
  return v;
}

void ExpectSameBytes(const std::string& what, const Kernel& plain, const Kernel& packed) {
  std::mt19937 rng(12345);
  for (size_t n = 1; n <= 67; ++n) {
    for (size_t start = 0; start < 4; ++start) {
      std::vector<uint32_t> a = RandomPixels(rng, n + 8);
      for (size_t i = 0; i < start; ++i) a[i] = kGuard;
      for (size_t i = start + n; i < a.size(); ++i) a[i] = kGuard;
      std::vector<uint32_t> b = a;
      plain(a.data() + start, n);
      packed(b.data() + start, n);
      ASSERT_EQ(a, b) << what << " n=" << n << " start=" << start;
      for (size_t i = start + n; i < a.size(); ++i) ASSERT_EQ(b[i], kGuard) << what;
      for (size_t i = 0; i < start; ++i) ASSERT_EQ(b[i], kGuard) << what;
    }
  }
}

const int kLevels[] = {0, 1, 128, 255, 256};

}  // namespace

TEST(SpanKernels, ScaleAddPackedEqualsPlain) {
  // Multiply (add 0), box and circle blends (add = colour x weight).
  std::vector<ScaleAddArgs> cases;
  for (int m : kLevels) cases.push_back({{0, 0, 0, 0}, {uint16_t(m), uint16_t(m / 2), 256, 0}});
  for (int l : kLevels) {
    const uint16_t keep = uint16_t(256 - l);
    cases.push_back({{uint16_t(255 * l), 0, uint16_t(128 * l), 0}, {keep, keep, keep, keep}});
    const uint16_t less = l == 0 ? 255 : keep;  // circle rule: weights sum to 255
    cases.push_back({{uint16_t(17 * l), uint16_t(255 * l), uint16_t(1 * l), 0}, {less, less, less, less}});
  }
  for (const auto& c : cases) {
    ExpectSameBytes("scale-add", [&](uint32_t* p, size_t n) { ScaleAddSpanScalar(p, n, c); },
                    [&](uint32_t* p, size_t n) { ScaleAddSpanSse2(p, n, c); });
  }
}

TEST(SpanKernels, AddSubPackedEqualsPlain) {
  const AddSubArgs cases[] = {
      {{0, 0, 0, 0}, {0, 0, 0, 0}, 0xFFFFFFFF},
      {{255, 255, 255, 0}, {0, 0, 0, 0}, 0xFFFFFFFF},
      {{0, 0, 0, 0}, {255, 255, 255, 0}, 0xFFFFFFFF},
      {{1, 0, 128, 0}, {0, 7, 0, 0}, 0xFFFFFFFF},
      {{40, 0, 0, 0}, {0, 200, 1, 0}, 0x00FFFFFF},
      {{0, 0, 90, 0}, {0, 0, 0, 0}, 0x00FFFFFF},
      {{0, 0, 0, 0}, {9, 0, 0, 0}, 0x00FFFFFF},
      {{0, 0, 0, 0}, {0, 0, 0, 0}, 0x00FFFFFF},
  };
  for (const auto& c : cases) {
    ExpectSameBytes("add-sub", [&](uint32_t* p, size_t n) { AddSubSpanScalar(p, n, c); },
                    [&](uint32_t* p, size_t n) { AddSubSpanSse2(p, n, c); });
  }
}

TEST(SpanKernels, GreyTintPackedEqualsPlain) {
  std::vector<GreyTintArgs> cases;
  for (int l : kLevels) {
    cases.push_back({{256, 256, 256, 256}, uint16_t(l)});  // grey blend
    cases.push_back({{256, 256, 256, 0}, uint16_t(l)});    // grey
    cases.push_back({{112, 66, 20, 0}, uint16_t(l)});      // sepia tone
    cases.push_back({{255, 0, 1, 0}, uint16_t(l)});
  }
  for (const auto& c : cases) {
    ExpectSameBytes("grey-tint", [&](uint32_t* p, size_t n) { GreyTintSpanScalar(p, n, c); },
                    [&](uint32_t* p, size_t n) { GreyTintSpanSse2(p, n, c); });
    if (CpuHasAvx2())
      ExpectSameBytes("grey-tint avx2", [&](uint32_t* p, size_t n) { GreyTintSpanScalar(p, n, c); },
                      [&](uint32_t* p, size_t n) { GreyTintSpanAvx2(p, n, c); });
  }
}

TEST(SpanKernels, FadePackedEqualsPlain) {
  const FadeArgs cases[] = {
      {32767, {0, 0, 0, 0}},          {0, {255, 255, 255, 0}},   {16383, {127, 0, 254, 0}},
      {327, {-255, 255, -1, 0}},      {32767, {255, 255, 255, 0}}, {1, {1, 2, 3, 0}},
  };
  for (const auto& c : cases) {
    ExpectSameBytes("fade", [&](uint32_t* p, size_t n) { FadeSpanScalar(p, n, c); },
                    [&](uint32_t* p, size_t n) { FadeSpanSse2(p, n, c); });
    if (CpuHasAvx2())
      ExpectSameBytes("fade avx2", [&](uint32_t* p, size_t n) { FadeSpanScalar(p, n, c); },
                      [&](uint32_t* p, size_t n) { FadeSpanAvx2(p, n, c); });
  }
}

TEST(SpanKernels, XorPackedEqualsPlain) {
  for (uint32_t bits : {0x00FFFFFFu, 0xFFFFFFFFu, 0u}) {
    ExpectSameBytes("xor", [&](uint32_t* p, size_t n) { XorSpanScalar(p, n, bits); },
                    [&](uint32_t* p, size_t n) { XorSpanSse2(p, n, bits); });
  }
}

TEST(SpanKernels, PlainLoopsByHand) {
  // One pixel worked through each rule on paper.
  uint32_t p = 0x80FF4001;  // fourth 0x80, red 0xFF, green 0x40, blue 0x01
  ScaleAddSpanScalar(&p, 1, {{0, 0, 0, 0}, {128, 128, 128, 0}});
  EXPECT_EQ(p, 0x007F2000u);

  p = 0x80FF4001;
  AddSubSpanScalar(&p, 1, {{10, 10, 10, 0}, {20, 0, 0, 0}, 0xFFFFFFFF});
  EXPECT_EQ(p, 0x80FF4A00u);  // blue 1+10-20 stops at 0, red stops at 255

  p = 0x00FFFFFF;  // white: grey 178 + 75 = 253
  GreyTintSpanScalar(&p, 1, {{256, 256, 256, 0}, 256});
  EXPECT_EQ(p, 0x00FDFDFDu);

  p = 0x00FFFFFF;  // half way to a tone of 128 on red only: (126*128 + 255*128) >> 8
  GreyTintSpanScalar(&p, 1, {{0, 0, 128, 0}, 128});
  EXPECT_EQ(p, 0x00BE7F7Fu);

  p = 0x00FF0100;  // (2c x 32767) >> 16 is c - 1 for c >= 1
  FadeSpanScalar(&p, 1, {32767, {0, 0, 0, 0}});
  EXPECT_EQ(p, 0x00FE0000u);
}
