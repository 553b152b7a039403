// The packed masked blits step over see-through groups and copy opaque ones
// without blending; these rows of runs check that every packed kernel still
// gives the plain rule's bytes, writes nothing outside its row, and does so
// at every alignment of the destination.
#include <functional>
#include <string>

#include "base/graphics/blit_kernels.h"
#include "base/graphics/blitters.h"
#include "graphics_fixture.h"

namespace {

using MaskPattern = std::function<uint8_t(int i, int n)>;

uint8_t Soft(int i) { return static_cast<uint8_t>(1 + (i * 37) % 254); }

// Mask rows, each a function of the pixel's place and the row's length.
const std::pair<const char*, MaskPattern> kPatterns[] = {
    {"all 0", [](int, int) { return uint8_t{0}; }},
    {"all 255", [](int, int) { return uint8_t{255}; }},
    {"all soft", [](int i, int) { return Soft(i); }},
    // A figure's row: see-through, a soft edge, opaque, a soft edge, see-through.
    {"figure", [](int i, int n) {
       const int a = n / 5, b = a + 3, c = n - n / 5 - 3, e = n - n / 5;
       return i < a || i >= e ? uint8_t{0} : i < b || i >= c ? Soft(i) : uint8_t{255};
     }},
    // Opaque but for one end: a run that is copied must stop short of it.
    {"255 but the last", [](int i, int n) { return i == n - 1 ? uint8_t{254} : uint8_t{255}; }},
    {"255 but the first", [](int i, int) { return i == 0 ? uint8_t{0} : uint8_t{255}; }},
    {"0 but the last", [](int i, int n) { return i == n - 1 ? uint8_t{255} : uint8_t{0}; }},
    {"runs of 7", [](int i, int) { return (i / 7) % 2 ? uint8_t{255} : uint8_t{0}; }},
    {"runs of 8", [](int i, int) { return (i / 8) % 3 == 0 ? uint8_t{0} : (i / 8) % 3 == 1 ? uint8_t{255} : Soft(i); }},
    {"runs of 9", [](int i, int) { return (i / 9) % 2 ? uint8_t{0} : uint8_t{255}; }},
    {"runs of 33", [](int i, int) { return (i / 33) % 3 == 0 ? uint8_t{255} : (i / 33) % 3 == 1 ? uint8_t{0} : Soft(i); }},
    {"long opaque, soft every 41", [](int i, int) { return i % 41 == 40 ? Soft(i) : uint8_t{255}; }},
    {"long see-through, a lone pixel", [](int i, int) {
       return i % 81 != 40 ? uint8_t{0} : i % 2 ? Soft(i) : uint8_t{255};
     }},
};

// One row of n pixels (up to 800) at `shift` pixels past a 32-byte boundary,
// in a buffer with guard pixels on both sides; returns the whole buffer.
std::vector<uint32_t> RunRow(const BlitRowKernels& k, const MaskPattern& pattern, int n, int shift, uint32_t seed) {
  std::mt19937 rng(seed);
  alignas(32) static uint32_t dst[8 + 8 + 800 + 8];
  std::vector<uint32_t> src(static_cast<size_t>(n) + 1);
  std::vector<uint8_t> mask(static_cast<size_t>(n) + 1);
  for (uint32_t& p : dst) p = rng();
  for (int i = 0; i < n; ++i) {
    src[i + 1] = rng();
    mask[i + 1] = pattern(i, n);
  }
  // The source one pixel in, so that it is never on the destination's alignment.
  k.mask(dst + 8 + shift, src.data() + 1, mask.data() + 1, n);
  return std::vector<uint32_t>(std::begin(dst), std::end(dst));
}

void ExpectMaskRowsEqualPlainRule(const BlitRowKernels& k) {
  std::vector<int> widths;
  for (int n = 1; n <= 70; ++n) widths.push_back(n);
  for (int n : {95, 96, 97, 255, 256, 300, 777}) widths.push_back(n);
  for (const auto& [name, pattern] : kPatterns)
    for (int n : widths)
      for (int shift = 0; shift < 8; ++shift) {
        const uint32_t seed = static_cast<uint32_t>(n * 8 + shift);
        ASSERT_EQ(RunRow(ScalarBlitKernels(), pattern, n, shift, seed), RunRow(k, pattern, n, shift, seed))
            << name << " n=" << n << " shift=" << shift;
      }
}

TEST(MaskRuns, Sse2RowsEqualPlainRule) { ExpectMaskRowsEqualPlainRule(Sse2BlitKernels()); }

TEST(MaskRuns, Avx2RowsEqualPlainRule) {
  if (!CpuHasAvx2()) GTEST_SKIP() << "no AVX2";
  ExpectMaskRowsEqualPlainRule(Avx2BlitKernels());
}

// The rule itself at the ends of the runs, worked by hand, for every table:
// 0 keeps the screen, 255 takes the picture, anything else splits the products.
TEST(MaskRuns, RuleAtRunEnds) {
  const uint32_t s = 0x80FF4010, d = 0x10203040;
  // Eight opaque, then 0 and 128, then six opaque.
  const uint8_t m[16] = {255, 255, 255, 255, 255, 255, 255, 255, 0, 128, 255, 255, 255, 255, 255, 255};
  // At 128 each byte is (s * 128 >> 8) + (d * 128 >> 8): 0x40 + 0x08, 0x7F + 0x10, 0x20 + 0x18, 0x08 + 0x20.
  const uint32_t half = 0x488F3828;
  std::vector<const BlitRowKernels*> tables = {&ScalarBlitKernels(), &Sse2BlitKernels()};
  if (CpuHasAvx2()) tables.push_back(&Avx2BlitKernels());
  for (const BlitRowKernels* k : tables) {
    std::vector<uint32_t> src(16, s), dst(16, d);
    k->mask(dst.data(), src.data(), m, 16);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(dst[i], i == 8 ? d : i == 9 ? half : s) << i;
  }
}

// Through the pictures: oval masks (long see-through and opaque runs with soft
// edges) drawn inside the screen and cut at each edge, packed and plain alike.
class MaskRunPictureTest : public ScreenTest {
 protected:
  void SetUp() override { MakeScreen(203, 41); }
};

TEST_F(MaskRunPictureTest, OvalFiguresAtEdgesEqualPlainPath) {
  std::mt19937 rng(17);
  for (int w : {9, 33, 70, 150}) {
    const int h = 23;
    auto pic = Random(w, h, rng, true);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0), r = dx * dx + dy * dy;
        pic->mask[y * w + x] = r < 0.8 ? 255 : r < 1 ? static_cast<uint8_t>((1 - r) * 1275) : 0;
      }
    const struct {
      int x, y;
    } places[] = {{5, 3}, {-w / 2, 4}, {ScreenWidth - w / 3, 6}, {7, -h / 2}, {1, ScreenHeight - h / 2}};
    for (const auto& at : places) {
      RandomScreen(rng);
      const std::vector<uint32_t> start = Screen();
      SetBlitSimd(false);
      pic->Put(at.x, at.y, 1);
      const std::vector<uint32_t> plain = Screen();
      SetScreen(start);
      SetBlitSimd(true);
      pic->Put(at.x, at.y, 1);
      ASSERT_EQ(plain, Screen()) << "w=" << w << " at " << at.x << "," << at.y;
    }
  }
}

}  // namespace
