// The JPEG decoder against libjpeg-turbo, its SSE2 forms against the plain
// ones, and its refusals.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "base/graphics/blit_kernels.h"
#include "base/graphics/jpeg_decoder.h"
#include "base/graphics/jpeg_transform.h"
#include "support/jpeg_ref.h"

namespace {

struct VecTarget : CJpegTarget {
  std::vector<uint32_t> px;
  int w = 0;
  int h = 0;
  int resizes = 0;
  uint32_t* Resize(int width, int height) override {
    w = width;
    h = height;
    ++resizes;
    px.assign(static_cast<size_t>(w) * h, 0xFFFFFFFFu);  // exactly the plane: ASan sees overruns
    return px.data();
  }
};

struct Decoded {
  int result = -1;
  VecTarget t;
};

Decoded Decode(CJpegDecoder* dec, const std::vector<uint8_t>& jpg) {
  Decoded d;
  d.result = dec->Decode(jpg.data(), jpg.size(), &d.t);
  return d;
}

const char* SamplingName(RefSampling s) {
  switch (s) {
    case RefSampling::k444: return "4:4:4";
    case RefSampling::k422: return "4:2:2";
    case RefSampling::k420: return "4:2:0";
    case RefSampling::k440: return "1x2";
    case RefSampling::k411: return "4x1";
    case RefSampling::k414: return "1x4";
    case RefSampling::kGrey: return "grey";
  }
  return "?";
}

// Where the entropy-coded data of the first scan end (the 0xFF of EOI).
size_t EndOfScan(const std::vector<uint8_t>& jpg) {
  for (size_t i = jpg.size() - 2; i > 0; --i)
    if (jpg[i] == 0xFF && jpg[i + 1] == 0xD9) return i;
  return 0;
}

// Where they start (after the scan header).
size_t StartOfScan(const std::vector<uint8_t>& jpg) {
  for (size_t i = 0; i + 3 < jpg.size(); ++i)
    if (jpg[i] == 0xFF && jpg[i + 1] == 0xDA) return i + 2 + static_cast<size_t>((jpg[i + 2] << 8) | jpg[i + 3]);
  return 0;
}

}  // namespace

// Every subsampling, quality 50 and 95, sizes 8x8, 17x9 and 800x600, with and
// without restart intervals, on both paths: within 35 dB of libjpeg-turbo's
// accurate decoder; and the SSE2 fixed-point path equal to the plain one.
//
// The fixed-point path rounds each coefficient to its prescaled value before
// dequantising, so a high-frequency coefficient loses up to a few quantisation
// steps. On a crop that is nothing but one hard edge that error fills the
// whole picture; those crops are held to a lower floor that still catches a
// misplaced block or a wrong channel.
TEST(JpegDecoder, MatchesReferenceDecoder) {
  struct Case {
    int w, h, ox, oy;
    double fixed_floor;
    const char* what;
  };
  const Case cases[] = {
      {8, 8, 0, 0, 35.0, ""},
      {17, 9, 0, 0, 35.0, ""},
      {800, 600, 0, 0, 35.0, ""},
      {8, 8, 386, 246, 25.0, " edge"},
      {17, 9, 382, 246, 25.0, " edge"},
  };
  const RefSampling samplings[] = {RefSampling::k444, RefSampling::k422, RefSampling::k420,
                                   RefSampling::kGrey,  RefSampling::k440, RefSampling::k411,
                                   RefSampling::k414};
  CJpegDecoder dec;
  double worst = 99.0;
  for (const Case& s : cases) {
    std::vector<uint32_t> img = MakeTestImage(s.w, s.h, static_cast<uint32_t>(s.w), s.ox, s.oy);
    for (RefSampling samp : samplings) {
      for (int quality : {50, 95}) {
        for (int restart : {0, 1, 7}) {
          if (restart == 7 && s.w < 800) continue;
          bool extra = samp == RefSampling::k440 || samp == RefSampling::k411 || samp == RefSampling::k414;
          if (extra && (restart == 7 || quality == 50)) continue;
          RefJpegOptions opt;
          opt.sampling = samp;
          opt.quality = quality;
          opt.restart_mcus = restart;
          std::vector<uint8_t> jpg = RefEncodeJpeg(img, s.w, s.h, opt);
          ASSERT_FALSE(jpg.empty());
          int rw = 0, rh = 0;
          std::vector<uint32_t> ref;
          ASSERT_TRUE(RefDecodeJpeg(jpg, &rw, &rh, &ref));

          std::string label = std::to_string(s.w) + "x" + std::to_string(s.h) + s.what + " " +
                              SamplingName(samp) + " q" + std::to_string(quality) + " restart " +
                              std::to_string(restart);
          dec.SetFloatPath(false);
          dec.SetSimd(true);
          Decoded fixed = Decode(&dec, jpg);
          ASSERT_EQ(fixed.result, 1) << label;
          ASSERT_TRUE(dec.ScanDecoded());
          ASSERT_EQ(fixed.t.w, rw);
          ASSERT_EQ(fixed.t.h, rh);
          dec.SetAvx2(false);
          Decoded sse2 = Decode(&dec, jpg);
          dec.SetAvx2(true);
          ASSERT_EQ(sse2.result, 1) << label;
          EXPECT_EQ(sse2.t.px, fixed.t.px) << "AVX2 and SSE2 fixed point differ: " << label;
          dec.SetSimd(false);
          Decoded plain = Decode(&dec, jpg);
          ASSERT_EQ(plain.result, 1) << label;
          EXPECT_EQ(plain.t.px, fixed.t.px) << "SSE2 and plain fixed point differ: " << label;
          dec.SetFloatPath(true);
          Decoded flt = Decode(&dec, jpg);
          ASSERT_EQ(flt.result, 1) << label;

          double p_fixed = PsnrXrgb(fixed.t.px, ref);
          double p_float = PsnrXrgb(flt.t.px, ref);
          std::printf("PSNR %-34s fixed %6.2f dB  float %6.2f dB\n", label.c_str(), p_fixed, p_float);
          EXPECT_GE(p_fixed, s.fixed_floor) << label;
          EXPECT_GE(p_float, 35.0) << label;
          if (s.fixed_floor >= 35.0) worst = std::min(worst, std::min(p_fixed, p_float));
        }
      }
    }
  }
  std::printf("PSNR lowest (picture crops) %.2f dB\n", worst);
  RecordProperty("psnr_lowest_db", std::to_string(worst));
}

// The transform and the colour conversion in SSE2 give the plain path's bytes,
// also for values far outside the normal ranges (16-bit wrap-around, clamps).
TEST(JpegDecoder, Sse2TransformEqualsPlain) {
  std::mt19937 rng(7);
  alignas(16) int16_t in[64], a[64], b[64];
  for (int round = 0; round < 20000; ++round) {
    int range = round % 4 == 0 ? 32767 : (round % 4 == 1 ? 4000 : (round % 4 == 2 ? 600 : 60));
    std::uniform_int_distribution<int> val(-range - 1, range);
    std::uniform_int_distribution<int> count(1, 64);
    std::memset(in, 0, sizeof(in));
    int n = count(rng);
    for (int i = 0; i < n; ++i) in[rng() % 64] = static_cast<int16_t>(val(rng));
    JpegIdctFixedScalar(in, a);
    JpegIdctFixedSse2(in, b);
    ASSERT_EQ(0, std::memcmp(a, b, sizeof(a))) << "round " << round;
  }

  std::uniform_int_distribution<int> any(-32768, 32767);
  std::uniform_int_distribution<int> near(-200, 460);
  alignas(16) int16_t y[64], cb[64], cr[64];
  uint32_t pa[8 * 12], pb[8 * 12];
  const int hv[][2] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {4, 1}, {1, 4}};
  for (int round = 0; round < 3000; ++round) {
    for (int i = 0; i < 64; ++i) {
      bool wild = round % 3 == 0;
      y[i] = static_cast<int16_t>(wild ? any(rng) : near(rng));
      cb[i] = static_cast<int16_t>(wild ? any(rng) : near(rng));
      cr[i] = static_cast<int16_t>(wild ? any(rng) : near(rng));
    }
    for (const auto& f : hv) {
      std::memset(pa, 0xAB, sizeof(pa));
      std::memset(pb, 0xAB, sizeof(pb));
      JpegColourFixedScalar(y, cb, cr, f[0], f[1], pa, 12);
      JpegColourFixedSse2(y, cb, cr, f[0], f[1], pb, 12);
      ASSERT_EQ(0, std::memcmp(pa, pb, sizeof(pa))) << "round " << round << " h " << f[0] << " v " << f[1];
    }
    JpegGreyFixedScalar(y, pa, 12);
    JpegGreyFixedSse2(y, pb, 12);
    ASSERT_EQ(0, std::memcmp(pa, pb, sizeof(pa)));
  }
}

// The AVX2 transform of two blocks gives each block's plain bytes, and so
// does the colour conversion of two luma blocks that share chroma samples.
TEST(JpegDecoder, PairedFormsEqualPlain) {
  if (!CpuHasAvx2()) GTEST_SKIP() << "no AVX2";
  std::mt19937 rng(11);
  alignas(16) int16_t in[2][64], a[2][64], b[2][64];
  for (int round = 0; round < 10000; ++round) {
    int range = round % 4 == 0 ? 32767 : (round % 4 == 1 ? 4000 : (round % 4 == 2 ? 600 : 60));
    std::uniform_int_distribution<int> val(-range - 1, range);
    for (auto& block : in) {
      std::memset(block, 0, sizeof(block));
      for (int i = 0, n = 1 + static_cast<int>(rng() % 64); i < n; ++i) block[rng() % 64] = static_cast<int16_t>(val(rng));
    }
    JpegIdctFixedScalar(in[0], a[0]);
    JpegIdctFixedScalar(in[1], a[1]);
    JpegIdctFixedAvx2Pair(in[0], in[1], b[0], b[1]);
    ASSERT_EQ(0, std::memcmp(a, b, sizeof(a))) << "round " << round;
  }

  std::uniform_int_distribution<int> any(-32768, 32767);
  std::uniform_int_distribution<int> near(-200, 460);
  alignas(16) int16_t y[2][64], cb[64], cr[64];
  uint32_t pa[8 * 20], pb[8 * 20];
  for (int round = 0; round < 3000; ++round) {
    const bool wild = round % 3 == 0;
    for (int i = 0; i < 64; ++i) {
      y[0][i] = static_cast<int16_t>(wild ? any(rng) : near(rng));
      y[1][i] = static_cast<int16_t>(wild ? any(rng) : near(rng));
      cb[i] = static_cast<int16_t>(wild ? any(rng) : near(rng));
      cr[i] = static_cast<int16_t>(wild ? any(rng) : near(rng));
    }
    for (int v : {1, 2}) {
      std::memset(pa, 0xAB, sizeof(pa));
      std::memset(pb, 0xAB, sizeof(pb));
      JpegColourFixedScalar(y[0], cb, cr, 2, v, pa, 20);
      JpegColourFixedScalar(y[1], cb + 4, cr + 4, 2, v, pa + 8, 20);
      JpegColourFixedSse2Wide(y[0], y[1], cb, cr, v, pb, 20);
      ASSERT_EQ(0, std::memcmp(pa, pb, sizeof(pa))) << "round " << round << " v " << v;
    }
  }
}

// The transform's constants, and clamping of samples far outside 0..255.
TEST(JpegDecoder, ConstantsAndClamping) {
  const uint16_t* a = JpegAanScaleQ14();
  EXPECT_EQ(a[0], 16384);
  EXPECT_EQ(a[1], 22725);
  EXPECT_EQ(a[9], 31521);
  EXPECT_EQ(a[63], 1247);
  EXPECT_EQ(kJpegK1082, 17990);

  // A DC-only block: prescale 16c * 16384 / 65536 rounded, halved: 2c.
  EXPECT_EQ(JpegPrescaleFixed(100, 16384, 1), 200);
  EXPECT_EQ(JpegPrescaleFixed(-3, 22725, 2), static_cast<int16_t>(2 * (((-48 * 22725 + 32768) >> 16) >> 1)));

  alignas(16) int16_t y[64], c[64];
  for (int i = 0; i < 64; ++i) {
    y[i] = static_cast<int16_t>(i % 2 ? 900 : -700);
    c[i] = 128;
  }
  uint32_t out[64];
  JpegColourFixedSse2(y, c, c, 1, 1, out, 8);
  EXPECT_EQ(out[0], 0x000000u);
  EXPECT_EQ(out[1], 0xFFFFFFu & 0x00FFFFFF);
  float fy[64], fc[64];
  for (int i = 0; i < 64; ++i) {
    fy[i] = i % 2 ? 900.0f : -700.0f;
    fc[i] = 0.0f;
  }
  JpegColourFloat(fy, fc, fc, 1, 1, out, 8);
  EXPECT_EQ(out[0], 0x000000u);
  EXPECT_EQ(out[1], 0xFFFFFFu);
}

// Restart interval 1 resynchronises at every MCU and ignores the markers'
// numbers; a corrupt MCU ends the scan with 0 but keeps the MCUs before it.
TEST(JpegDecoder, RestartsAndCorruptData) {
  std::vector<uint32_t> img = MakeTestImage(64, 48, 1, 250, 200);
  RefJpegOptions opt;
  opt.sampling = RefSampling::k420;
  opt.restart_mcus = 1;
  std::vector<uint8_t> jpg = RefEncodeJpeg(img, 64, 48, opt);
  CJpegDecoder dec;
  Decoded base = Decode(&dec, jpg);
  ASSERT_EQ(base.result, 1);

  std::vector<uint8_t> renumbered = jpg;
  int markers = 0;
  for (size_t i = 0; i + 1 < renumbered.size(); ++i) {
    if (renumbered[i] == 0xFF && renumbered[i + 1] >= 0xD0 && renumbered[i + 1] <= 0xD7) {
      renumbered[i + 1] = 0xD5;
      ++markers;
    }
  }
  EXPECT_EQ(markers, 4 * 3 - 1);
  Decoded again = Decode(&dec, renumbered);
  EXPECT_EQ(again.result, 1);
  EXPECT_EQ(again.t.px, base.t.px);

  // Cut inside the scan: the result is 0, the MCU rows before the cut stay.
  opt.restart_mcus = 0;
  std::vector<uint8_t> whole = RefEncodeJpeg(img, 64, 48, opt);
  Decoded full = Decode(&dec, whole);
  ASSERT_EQ(full.result, 1);
  size_t start = StartOfScan(whole);
  size_t end = EndOfScan(whole);
  ASSERT_GT(end, start + 100);
  std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(start + (end - start) * 3 / 4));
  Decoded part = Decode(&dec, cut);
  EXPECT_EQ(part.result, 0);
  EXPECT_FALSE(dec.ScanDecoded());
  ASSERT_EQ(part.t.px.size(), full.t.px.size());
  EXPECT_TRUE(std::equal(part.t.px.begin(), part.t.px.begin() + 64 * 16, full.t.px.begin()));
  EXPECT_EQ(part.t.px.back(), 0xFFFFFFFFu);  // never written

  // A marker inside the entropy-coded data.
  std::vector<uint8_t> marked = whole;
  size_t mid = 0;
  for (size_t i = (start + end) / 2; i + 1 < end; ++i)
    if (marked[i] != 0xFF && marked[i + 1] != 0xFF) {
      mid = i;
      break;
    }
  marked[mid] = 0xFF;
  marked[mid + 1] = 0xD3;
  EXPECT_EQ(Decode(&dec, marked).result, 0);

  // Every shorter prefix fails cleanly.
  for (size_t n = 0; n < end; n += (n < 700 ? 1 : 37)) {
    std::vector<uint8_t> pre(whole.begin(), whole.begin() + static_cast<long>(n));
    Decoded d = Decode(&dec, pre);
    ASSERT_EQ(d.result, 0) << "prefix " << n;
  }
}

// Tables persist between pictures: an abbreviated image decodes with the
// tables a previous payload left.
TEST(JpegDecoder, TablesCarryOverToTheNextImage) {
  std::vector<uint32_t> img = MakeTestImage(40, 24);
  RefJpegOptions opt;
  opt.sampling = RefSampling::k444;
  opt.quality = 75;
  std::vector<uint8_t> full = RefEncodeJpeg(img, 40, 24, opt);
  opt.tables = false;
  std::vector<uint8_t> bare = RefEncodeJpeg(img, 40, 24, opt);
  ASSERT_LT(bare.size(), full.size());

  CJpegDecoder fresh;
  EXPECT_EQ(Decode(&fresh, bare).result, 0);  // no tables yet: no code matches

  CJpegDecoder dec;
  Decoded a = Decode(&dec, full);
  ASSERT_EQ(a.result, 1);
  Decoded b = Decode(&dec, bare);
  EXPECT_EQ(b.result, 1);
  EXPECT_EQ(b.t.px, a.t.px);

  CJpegDecoder dec2;
  ASSERT_EQ(Decode(&dec2, RefEncodeTablesOnly(75)).result, 1);  // tables, then EOI
  EXPECT_FALSE(dec2.ScanDecoded());
  Decoded c = Decode(&dec2, bare);
  EXPECT_EQ(c.result, 1);
  EXPECT_EQ(c.t.px, a.t.px);
}

// Frames outside the baseline subset, and damaged headers, give 0.
TEST(JpegDecoder, RefusesOtherFramesAndBadHeaders) {
  std::vector<uint32_t> img = MakeTestImage(32, 16);
  CJpegDecoder dec;
  RefJpegOptions opt;
  opt.progressive = true;
  EXPECT_EQ(Decode(&dec, RefEncodeJpeg(img, 32, 16, opt)).result, 0) << "progressive";
  EXPECT_FALSE(dec.ScanDecoded());
  opt.progressive = false;
  opt.arithmetic = true;
  EXPECT_EQ(Decode(&dec, RefEncodeJpeg(img, 32, 16, opt)).result, 0) << "arithmetic";
  opt.arithmetic = false;
  std::vector<uint8_t> good = RefEncodeJpeg(img, 32, 16, opt);
  ASSERT_EQ(Decode(&dec, good).result, 1);

  auto find = [&](uint8_t marker) {
    for (size_t i = 0; i + 1 < good.size(); ++i)
      if (good[i] == 0xFF && good[i + 1] == marker) return i;
    return size_t{0};
  };
  const size_t sof = find(0xC0);
  const size_t dht = find(0xC4);
  const size_t dqt = find(0xDB);
  const size_t sos = find(0xDA);
  ASSERT_TRUE(sof && dht && dqt && sos);

  struct Patch {
    const char* what;
    size_t at;
    std::vector<uint8_t> bytes;
  };
  const Patch patches[] = {
      {"12-bit samples", sof + 4, {12}},
      {"zero height", sof + 5, {0, 0}},
      {"zero width", sof + 7, {0, 0}},
      {"two components", sof + 9, {2}},
      {"luma sampling 3x1", sof + 11, {0x31}},
      {"luma sampling 0x1", sof + 11, {0x01}},
      {"luma sampling 4x2", sof + 11, {0x42}},
      {"chroma sampling 2x1", sof + 14, {0x21}},
      {"quantisation id 4", sof + 12, {4}},
      {"frame length past the end", sof + 2, {0xFF, 0xF0}},
      {"frame length 1", sof + 2, {0, 1}},
      {"frame segment too short", sof + 2, {0, 8}},
      {"Huffman class 2", dht + 4, {0x20}},
      {"Huffman id 2", dht + 4, {0x02}},
      {"Huffman counts over 256", dht + 5, {255, 255}},
      {"Huffman codes overflow", dht + 5, {3}},
      {"quantisation segment cut", dqt + 2, {0, 40}},
      {"scan without every component", sos + 4, {1}},
  };
  for (const Patch& p : patches) {
    std::vector<uint8_t> bad = good;
    for (size_t k = 0; k < p.bytes.size(); ++k) bad[p.at + k] = p.bytes[k];
    CJpegDecoder d;
    EXPECT_EQ(Decode(&d, bad).result, 0) << p.what;
  }

  // A scan with no baseline frame header before it.
  std::vector<uint8_t> no_frame(good.begin(), good.begin() + static_cast<long>(sof));
  no_frame.insert(no_frame.end(), good.begin() + static_cast<long>(dht), good.end());
  CJpegDecoder d1;
  EXPECT_EQ(Decode(&d1, no_frame).result, 0);

  // Tiny inline payloads.
  const std::vector<std::vector<uint8_t>> tiny = {
      {},
      {0xFF},
      {0xFF, 0xD8},
      {0xFF, 0xD8, 0xFF},
      {0xFF, 0xD8, 0xFF, 0xC0},
      {0xFF, 0xD8, 0xFF, 0xC0, 0x00},
      {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02},
      {0xFF, 0xD8, 0xFF, 0xDD, 0x00, 0x02, 0xFF, 0xD9},
      {0xFF, 0xD8, 0xFF, 0xC4, 0x00, 0x13, 0x00, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& t : tiny) {
    CJpegDecoder d;
    EXPECT_EQ(Decode(&d, t).result, 0) << "tiny payload of " << t.size() << " bytes";
  }
  CJpegDecoder d2;
  const std::vector<uint8_t> eoi = {0xFF, 0xD8, 0xFF, 0xFF, 0xD9};
  EXPECT_EQ(Decode(&d2, eoi).result, 1);  // end of image first: 1, but no scan
  EXPECT_FALSE(d2.ScanDecoded());
}
