// Every SIMD kernel against the plain one: same inputs, same bytes.
#include <algorithm>
#include <functional>
#include <random>
#include <string>

#include "base/graphics/blit_kernels.h"
#include "base/graphics/blitters.h"
#include "graphics_fixture.h"

namespace {

// Weights out of 256, both ends included: 256 stands for full and does not fit in a byte.
// crossFade pairs each L with 256 - L, so 0 and 256 swap roles there.
const int kWeights[] = {0, 1, 128, 255, 256};

// Rows of random pixels with mixed masks, the destination misaligned by one
// pixel so that no vector load is aligned.
struct RowData {
  // a and b start out equal; the plain row is drawn into a and the row under test into b. Element
  // 0 lies before the row the kernels are given, so a stray write there by one of them shows up
  // when the whole vectors are compared.
  std::vector<uint32_t> src, a, b;
  std::vector<uint8_t> mask;
  RowData(int n, std::mt19937& rng) : src(n + 1), a(n + 1), b(n + 1), mask(n + 1) {
    for (int i = 0; i <= n; ++i) {
      src[i] = rng();
      a[i] = rng();
      b[i] = a[i];
      // One source pixel in five becomes the colour that key and transKey skip; random 32-bit
      // values would almost never hit it.
      if (rng() % 5 == 0) src[i] = 0x00123456;
      // The mask kind changes every 16 elements: 0 to 15 are zero, 16 to 31 are 255, 32 to 47 mix
      // 0, 255 and noise, 48 to 63 are noise, and 64 starts again at zero. A row needs n of at
      // least 48 to meet all four kinds.
      int kind = (i / 16) % 4;
      const uint8_t mixed[3] = {0, 255, static_cast<uint8_t>(rng())};
      mask[i] = kind == 0 ? 0 : kind == 1 ? 255 : kind == 2 ? mixed[rng() % 3] : static_cast<uint8_t>(rng());
    }
  }
};

// The SSE2 rows, and the AVX2 rows where the processor has them.
void ExpectRowsEqualPlainRows(const BlitRowKernels& s) {
  const BlitRowKernels& p = ScalarBlitKernels();
  std::mt19937 rng(7);
  // Zero is included because an empty row must write nothing. Going up to 67 meets every remainder
  // that groups of 4, 8, 16 or 32 pixels can leave.
  for (int n = 0; n <= 67; ++n) {
    for (int L : kWeights) {
      using Run = std::function<void(const BlitRowKernels&, RowData&, std::vector<uint32_t>&)>;
      // The destination is passed apart from the RowData so that both runs share one source and
      // one mask. crossFade gets the destination as its first input too, which checks blending in
      // place. Kernels that take no weight still run once per L, each time on new random data.
      const std::pair<const char*, Run> kernels[] = {
          {"copy", [&](const BlitRowKernels& k, RowData& r, auto& d) { k.copy(d.data() + 1, r.src.data() + 1, n); }},
          {"key", [&](const BlitRowKernels& k, RowData& r, auto& d) { k.key(d.data() + 1, r.src.data() + 1, n, 0x00123456); }},
          {"mask", [&](const BlitRowKernels& k, RowData& r, auto& d) { k.mask(d.data() + 1, r.src.data() + 1, r.mask.data() + 1, n); }},
          {"trans", [&](const BlitRowKernels& k, RowData& r, auto& d) { k.trans(d.data() + 1, r.src.data() + 1, n, L); }},
          {"transKey", [&](const BlitRowKernels& k, RowData& r, auto& d) { k.transKey(d.data() + 1, r.src.data() + 1, n, 0x00123456, L); }},
          {"transMask", [&](const BlitRowKernels& k, RowData& r, auto& d) { k.transMask(d.data() + 1, r.src.data() + 1, r.mask.data() + 1, n, L); }},
          {"add", [&](const BlitRowKernels& k, RowData& r, auto& d) { k.add(d.data() + 1, r.src.data() + 1, n); }},
          {"crossFade", [&](const BlitRowKernels& k, RowData& r, auto& d) { k.crossFade(d.data() + 1, d.data() + 1, r.src.data() + 1, n, 256 - L, L); }},
      };
      for (const auto& [name, run] : kernels) {
        RowData data(n, rng);
        run(p, data, data.a);
        run(s, data, data.b);
        ASSERT_EQ(data.a, data.b) << name << " n=" << n << " L=" << L;
      }
    }
  }
}

TEST(BlitKernels, Sse2RowsEqualPlainRows) { ExpectRowsEqualPlainRows(Sse2BlitKernels()); }

TEST(BlitKernels, Avx2RowsEqualPlainRows) {
  // Without this check the AVX2 instructions would fault on a processor that lacks them.
  if (!CpuHasAvx2()) GTEST_SKIP() << "no AVX2";
  ExpectRowsEqualPlainRows(Avx2BlitKernels());
}

// The same through the pictures: every hot entry point, pictures of every
// width from 1 to 67, placed inside the screen and cut at each edge.
class PictureSimdTest : public ScreenTest {
 protected:
  // Draws twice from one starting screen, first plain and then packed, and compares every pixel.
  // The draw must therefore be repeatable and leave its pictures unchanged. A failed ASSERT_EQ
  // returns from this helper only, so the caller's loops go on to the next case.
  void ExpectSameBothWays(const std::function<void()>& draw, const std::string& what) {
    std::mt19937 rng(11);
    RandomScreen(rng);
    const std::vector<uint32_t> start = Screen();
    SetBlitSimd(false);
    draw();
    const std::vector<uint32_t> plain = Screen();
    // The second draw must blend over the same pixels as the first; over the first result,
    // translucent draws would add up and differ even when the paths agree.
    SetScreen(start);
    SetBlitSimd(true);
    draw();
    ASSERT_EQ(plain, Screen()) << what;
  }
};

TEST_F(PictureSimdTest, EntryPointsEqualPlainPathAtEveryWidthAndEdge) {
  std::mt19937 rng(3);
  // One list serves two scales: TransLucentBlt takes a percentage, GreyBlt a weight out of 256.
  // The values above 100 thus also push the percentage calls past their range, where the two paths
  // must still agree.
  const int levels[] = {0, 1, 33, 50, 100, 128, 255, 256};
  for (int w = 1; w <= 67; ++w) {
    const int h = 1 + w % 5;
    auto pic = Random(w, h, rng, false);
    auto masked = Random(w, h, rng, true);
    const struct {
      // In order: inside, then cut at the left, right, top and bottom. Small pictures fall wholly
      // outside at some of these: with w = 1, x = -3 ends before column 0, and nothing may be
      // drawn.
      int x, y;
    } places[] = {{5, 3}, {-3, 4}, {ScreenWidth - w + 3, 6}, {7, -2}, {2, ScreenHeight - h + 1}};
    for (const auto& at : places) {
      const std::string where = "w=" + std::to_string(w) + " at " + std::to_string(at.x) + "," +
                                std::to_string(at.y);
      ExpectSameBothWays([&] { pic->Put(at.x, at.y, 0); }, "copy " + where);
      ExpectSameBothWays([&] { pic->Put(at.x, at.y, 1); }, "key " + where);
      ExpectSameBothWays([&] { masked->Put(at.x, at.y, 1); }, "mask " + where);
      ExpectSameBothWays([&] { pic->AddBlt(at.x, at.y, 0, 0, w, h); }, "add " + where);
      ExpectSameBothWays([&] { masked->ShapeBlt(at.x, at.y, 0, 0, w, h, 250, 12, 300); }, "silhouette " + where);
      for (int level : levels) {
        const std::string lw = where + " level " + std::to_string(level);
        ExpectSameBothWays([&] { pic->TransLucentBlt(at.x, at.y, 0, 0, w, h, level); }, "trans " + lw);
        ExpectSameBothWays([&] { pic->TransLucentBlt2(at.x, at.y, 0, 0, w, h, level); }, "transKey " + lw);
        ExpectSameBothWays([&] { masked->TransLucentBlt3(at.x, at.y, 0, 0, w, h, level); }, "transMask " + lw);
        ExpectSameBothWays([&] { pic->GreyBlt(at.x, at.y, 0, 0, w, h, level, level); }, "grey " + lw);
        ExpectSameBothWays([&] { masked->AddSubBlt(at.x, at.y, 0, 0, w, h, level); }, "add " + lw);
        ExpectSameBothWays([&] { masked->AddSubBlt(at.x, at.y, 0, 0, w, h, -level); }, "subtract " + lw);
        for (int t : {0, 1}) {
          ExpectSameBothWays([&] { masked->ColorAddBlt(at.x, at.y, 0, 0, w, h, t, 40, -300, 7, level); },
                             "masked colour add " + lw);
          ExpectSameBothWays([&] { pic->ColorAddBlt(at.x, at.y, 0, 0, w, h, t, -20, 300, 0, level); },
                             "colour add " + lw);
        }
        ExpectSameBothWays([&] { masked->GreyBlt(at.x, at.y, 0, 0, w, h, level, level); }, "masked grey " + lw);
        // Above 100 the second level turns negative (256 gives -156). Starting the second picture
        // at row h / 2 also asks for more rows than it has left once h is 2 or more, so both paths
        // must cut it alike.
        ExpectSameBothWays([&] { masked->ChangeTransLucentBlt(at.x, at.y, 0, 0, w, h, level, 100 - level, masked.get(), 0, h / 2); },
                           "masked two-picture blend " + lw);
        ExpectSameBothWays([&] { masked->ChangeTransLucentBlt(at.x, at.y, 0, 0, w, h, level, level, masked.get(), 0, 0); },
                           "masked two-picture blend at twice the level " + lw);
        ExpectSameBothWays([&] { pic->ChangeTransLucentBlt(at.x, at.y, 0, 0, w, h, level, 100 - level, pic.get(), 0, h / 2); },
                           "two-picture blend " + lw);
        // The cut's two halves, each row split at its own limit (before the
        // picture, inside it, past it).
        std::vector<int> limits(static_cast<size_t>(h));
        // Limits are screen columns from at.x - 5 to at.x + w + 6. With w = 14 and level 33, rows
        // 0 to 3 get at.x + 2, + 9, + 16 and - 3: two inside the picture, one past it, one before
        // it.
        for (int r = 0; r < h; ++r) limits[r] = at.x + (r * 7 + level) % (w + 12) - 5;
        ExpectSameBothWays([&] { masked->BltScreenOp(at.x, at.y, 0, 0, w, h, limits.data(), level); }, "cut " + lw);
        ExpectSameBothWays([&] { masked->BltScreenOp2(at.x, at.y, 0, 0, w, h, limits.data(), level); }, "cut 2 " + lw);
        ExpectSameBothWays([&] { masked->ShapeBltVariant(at.x, at.y, 0, 0, w, h, level, 107, 74, 43, level); },
                           "sepia " + lw);
        ExpectSameBothWays([&] { pic->ShapeBltVariant(at.x, at.y, 0, 0, w, h, level, 255, 0, 300, level); },
                           "tint beyond a byte " + lw);
      }
    }
  }
}

TEST_F(PictureSimdTest, CrossFadesEqualPlainPath) {
  std::mt19937 rng(5);
  // Each picture exceeds the screen by at least the offsets used below, so a whole screen can
  // still be taken from it.
  auto a = Random(ScreenWidth + 3, ScreenHeight + 2, rng, false);
  auto b = Random(ScreenWidth + 1, ScreenHeight, rng, false);
  for (int level : {0, 1, 33, 50, 99, 100}) {
    ExpectSameBothWays([&] { a->OverrapBlt(level, 3, 1); }, "one picture " + std::to_string(level));
    ExpectSameBothWays([&] { a->OverrapBlt2(b.get(), level, 2, 2, 1, 0); },
                       "two pictures " + std::to_string(level));
  }
}

TEST_F(PictureSimdTest, ScaledBlitsEqualPlainPathInEveryMode) {
  std::mt19937 rng(9);
  auto pic = Random(23, 17, rng, false);
  auto masked = Random(23, 17, rng, true);
  struct Case {
    // A destination rectangle, then a source one. A negative sw or sh mirrors, and sx or sy then
    // names the far edge: 22 with -23 reads columns 22 down to 0.
    int dx, dy, dw, dh, sx, sy, sw, sh;
  };
  const Case cases[] = {
      {0, 0, 34, 25, 0, 0, 23, 17},      // x1.5
      {-7, -5, 46, 34, 0, 0, 23, 17},    // x2, cut left and top
      {80, 50, 46, 34, 0, 0, 23, 17},    // cut right and bottom
      {3, 2, 23, 17, 22, 0, -23, 17},    // mirrored across
      {3, 2, 23, 17, 0, 16, 23, -17},    // mirrored down
      {-4, 3, 51, 29, 22, 16, -23, -17}, // mirrored both ways, scaled
      {5, 5, 11, 8, 2, 3, 19, 13},       // shrunk, part of the picture
      {1, 1, 67, 3, 4, 4, 7, 1},         // one source row, long
      {10, 10, 1, 1, 5, 5, 3, 3},        // one pixel
  };
  for (const Case& c : cases)
    for (int transparent : {0, 1})
      for (int level : {100, 50, 1, 0}) {
        // The destination size is left out of the label, so a new case should differ from the
        // others in position or source size to be told apart.
        const std::string what = std::to_string(c.dx) + "," + std::to_string(c.dy) + " " +
                                 std::to_string(c.sw) + "x" + std::to_string(c.sh) + " t" +
                                 std::to_string(transparent) + " l" + std::to_string(level);
        ExpectSameBothWays([&] { pic->StretchBlt(c.dx, c.dy, c.dw, c.dh, c.sx, c.sy, c.sw, c.sh, level, transparent); },
                           "key " + what);
        ExpectSameBothWays([&] { masked->StretchBlt(c.dx, c.dy, c.dw, c.dh, c.sx, c.sy, c.sw, c.sh, level, transparent); },
                           "mask " + what);
      }
}

// The two-picture blend's row, packed and plain, against its rule written
// with divisions, for every level from 0 to 100 beside a second level that
// sums to 100, is 0 or is 100 (the destination's weight held at 0), over
// every pair of mask bytes with random pixels.
TEST(BlitKernels, TwoPictureBlendRowsGiveTheRuleForEveryLevelAndMaskPair) {
  // Turns a percentage into a rounded weight out of 256, held within 0 to 256: 33 gives (8448 +
  // 50) / 100 = 84.
  auto weight = [](int level) { return std::min(256, (std::max(level, 0) * 256 + 50) / 100); };
  // The result is out of 16384. Mask 255 is a case of its own because (255 * 256) >> 2 is 16320,
  // which would leave the screen a share of 64 under an opaque pixel at full level.
  auto maskWeight = [](int m, int f) { return m == 0 ? 0 : m == 255 ? 64 * f : (m * f) >> 2; };
  constexpr int n = 65536;
  std::mt19937 rng(13);
  std::vector<uint32_t> a(n), b(n), d(n), want(n), plain(n), packed(n), unmasked(n);
  std::vector<uint8_t> ma(n), mb(n);
  // The low byte of i is the first mask and the high byte the second, so 65536 pixels hold each
  // pair once: i = 0x80FF gives 255 and 128.
  for (int i = 0; i < n; ++i) ma[i] = static_cast<uint8_t>(i & 255), mb[i] = static_cast<uint8_t>(i >> 8);
  for (int l1 = 0; l1 <= 100; ++l1)
    for (int l2 : {100 - l1, 0, 100}) {
      for (int i = 0; i < n; ++i) a[i] = rng(), b[i] = rng(), d[i] = rng();
      const int f1 = weight(l1), f2 = weight(l2);
      for (int i = 0; i < n; ++i) {
        const int64_t W1 = maskWeight(ma[i], f1), W2 = maskWeight(mb[i], f2);
        want[i] = d[i];
        // The weights decide, not the masks: at level 0 even an opaque mask leaves the pixel as it
        // was.
        if (W1 == 0 && W2 == 0) continue;
        const int64_t W0 = std::max<int64_t>(0, 16384 - W1 - W2);
        uint32_t out = 0;
        // Each product is floored before the sum, and the kernels must do the same. With both
        // weights 8192, bytes 201 and 33 give 100 + 16 = 116, while flooring the sum would give
        // 117.
        for (int c = 0; c < 4; ++c) {
          const int64_t v = (((a[i] >> (8 * c)) & 255) * W1) / 16384 + (((b[i] >> (8 * c)) & 255) * W2) / 16384 +
                            (W0 > 0 ? (((d[i] >> (8 * c)) & 255) * W0) / 16384 : 0);
          out |= static_cast<uint32_t>(std::min<int64_t>(v, 255)) << (8 * c);
        }
        want[i] = out;
      }
      plain = d, packed = d;
      SetBlitSimd(false);
      ChangeTransLucentRow(plain.data(), a.data(), b.data(), ma.data(), mb.data(), n, f1, f2);
      SetBlitSimd(true);
      ChangeTransLucentRow(packed.data(), a.data(), b.data(), ma.data(), mb.data(), n, f1, f2);
      ASSERT_EQ(plain, want) << "plain, levels " << l1 << " and " << l2;
      ASSERT_EQ(packed, want) << "packed, levels " << l1 << " and " << l2;
      // Without masks: ((P1 f1) >> 8) + ((P2 f2) >> 8), held to 255.
      for (int i = 0; i < n; ++i) {
        // This rule never reads the destination: with both levels 0 the result is 0, whereas the
        // masked rule keeps the screen.
        uint32_t out = 0;
        for (int c = 0; c < 4; ++c)
          out |= std::min<uint32_t>(((((a[i] >> (8 * c)) & 255) * f1) >> 8) + ((((b[i] >> (8 * c)) & 255) * f2) >> 8), 255)
                 << (8 * c);
        want[i] = out;
      }
      for (int simd = 0; simd < 2; ++simd) {
        SetBlitSimd(simd == 1);
        unmasked = d;
        ChangeTransLucentRow(unmasked.data(), a.data(), b.data(), nullptr, nullptr, n, f1, f2);
        ASSERT_EQ(unmasked, want) << (simd ? "packed" : "plain") << " without masks, levels " << l1 << " and " << l2;
      }
      // The switch is shared state, and this test has no fixture whose TearDown would turn it back
      // on.
      SetBlitSimd(true);
    }
}

}  // namespace
