/*
 * Keeps for each picture column the sum of the rows now inside the blur window, plus running
 * totals of those sums from left to right, so that any window's sum is one subtraction. Step and
 * Step4 move the window down by adding the entering row and removing the leaving one; the pixel
 * functions then scale the window sums by a fixed-point reciprocal. Packed routines do the first
 * part of a row where the processor allows, and the plain loops continue from the index they
 * return, so both must agree on the stored layout.
 */
#include "effects/filters/blur_planes.h"

#include <algorithm>

#include "base/graphics/blit_kernels.h"

bool BlurPacked() { return BlitSimd() && CpuHasAvx2(); }

// The totals keep one entry more than the sums (n + 1 of them) and a spare
// group, so that a packed store of a whole group always fits.
void BlurPlanes::Reset(size_t n, BlurLanes lanes) {
  n_ = n;
  lanes_ = lanes;
  row_ = 0;
  const size_t need = 4 * (n + 8);
  auto clear = [&](std::vector<uint16_t>& sums, std::vector<uint16_t>* totals) {
    if (sums.size() < need) sums.resize(need);
    // Only the sums of the n columns and the first total group need clearing: every later total is
    // rebuilt from the one before it, starting from that zero group.
    std::fill(sums.begin(), sums.begin() + static_cast<std::ptrdiff_t>(4 * n), uint16_t{0});
    for (int j = 0; j < kRows; ++j) {
      if (totals[j].size() < need) totals[j].resize(need);
      std::fill(totals[j].begin(), totals[j].begin() + 4, uint16_t{0});
    }
  };
  clear(sums16_, totals16_);
  if (lanes == BlurLanes::kMasked) clear(sumsHigh_, totalsHigh_);
  if (zeroPx_.size() < n + 8) zeroPx_.assign(n + 8, 0), zeroMask_.assign(n + 8, 0);
}

// Gives one pixel's share of the four lanes. Masked lanes weight the colours by the mask and add
// up the mask in lane 3, byte lanes carry the pixel's top byte there, and count lanes add 1, so
// that lane ends up as the number of pixels in the window.
void BlurPlanes::Contribution(const uint32_t* px, const uint8_t* m, size_t c, uint32_t out[4]) const {
  const uint32_t v = px[c];
  const uint32_t w = lanes_ == BlurLanes::kMasked ? m[c] : 1;
  for (int k = 0; k < 3; ++k) out[k] = ((v >> (8 * k)) & 0xFF) * w;
  out[3] = lanes_ == BlurLanes::kBytes ? v >> 24 : w;
}

namespace {

// s[c] += in - out and t[c + 1] = t[c] + s[c], lane by lane, in 16 bits
// (the sums wrap as the packed ones do); shift 8 takes the contributions'
// high bytes.
void StepColumn(uint16_t* s, uint16_t* t, size_t c, const uint32_t in[4], const uint32_t out[4], int shift) {
  for (int k = 0; k < 4; ++k) {
    s[4 * c + k] = static_cast<uint16_t>(s[4 * c + k] + (in[k] >> shift) - (out[k] >> shift));
    t[4 * (c + 1) + k] = static_cast<uint16_t>(t[4 * c + k] + s[4 * c + k]);
  }
}

}  // namespace

void BlurPlanes::Step(const uint32_t* leave, const uint8_t* leaveMask, const uint32_t* enter,
                      const uint8_t* enterMask) {
  // Step writes into total set 0, so WindowSum must read that set, even if an earlier Step4 left
  // another one selected.
  row_ = 0;
  size_t c = 0;
  if (BlurPacked())
    c = lanes_ == BlurLanes::kMasked
            ? BlurStepMaskedAvx2(sums16_.data(), totals16_[0].data(), sumsHigh_.data(), totalsHigh_[0].data(), leave,
                                 leaveMask, enter, enterMask, n_)
            : BlurStep16Avx2(sums16_.data(), totals16_[0].data(), lanes_ == BlurLanes::kCount, leave, enter, n_);
  StepFrom(c, leave, leaveMask, enter, enterMask, 0);
}

void BlurPlanes::Step4(const Steps& steps) {
  row_ = 0;
  size_t c = 0;
  if (BlurPacked()) {
    // A missing row reads as zeros; with count lanes its count is taken
    // apart.
    const uint32_t *leave[kRows], *enter[kRows];
    const uint8_t *leaveMask[kRows], *enterMask[kRows];
    int count[kRows];
    uint16_t *t[kRows], *tHigh[kRows];
    for (int j = 0; j < kRows; ++j) {
      leave[j] = steps.leave[j] ? steps.leave[j] : zeroPx_.data();
      enter[j] = steps.enter[j] ? steps.enter[j] : zeroPx_.data();
      leaveMask[j] = steps.leave[j] ? steps.leaveMask[j] : zeroMask_.data();
      enterMask[j] = steps.enter[j] ? steps.enterMask[j] : zeroMask_.data();
      // A row of zeros adds nothing to the colours, but a present row must still count as 1. The
      // net change is therefore 1 when a row only enters, -1 when one only leaves, and 0 when both
      // or neither exist.
      count[j] = (steps.enter[j] ? 1 : 0) - (steps.leave[j] ? 1 : 0);
      t[j] = totals16_[j].data();
      tHigh[j] = totalsHigh_[j].data();
    }
    c = lanes_ == BlurLanes::kMasked
            ? BlurStepMasked4Avx2(sums16_.data(), t, sumsHigh_.data(), tHigh, leave, leaveMask, enter, enterMask, n_)
            : BlurStep16x4Avx2(sums16_.data(), t, lanes_ == BlurLanes::kCount, count, leave, enter, n_);
  }
  // Rows must go in order: each step changes the shared column sums that the next one starts from,
  // while its totals go to a set of their own.
  for (int j = 0; j < kRows; ++j)
    StepFrom(c, steps.leave[j], steps.leaveMask[j], steps.enter[j], steps.enterMask[j], j);
}

void BlurPlanes::StepFrom(size_t c, const uint32_t* leave, const uint8_t* leaveMask, const uint32_t* enter,
                          const uint8_t* enterMask, int row) {
  const bool masked = lanes_ == BlurLanes::kMasked;
  // These stay zero for a null row, so a row that does not count changes nothing.
  uint32_t out[4] = {0, 0, 0, 0}, in[4] = {0, 0, 0, 0};
  for (; c < n_; ++c) {
    if (leave) Contribution(leave, leaveMask, c, out);
    if (enter) Contribution(enter, enterMask, c, in);
    if (!masked) {
      StepColumn(sums16_.data(), totals16_[row].data(), c, in, out, 0);
      continue;
    }
    // A colour times its mask needs up to 16 bits, too much to sum in 16-bit lanes, so its two
    // bytes go to separate planes: 255 * 255 = 65025 is stored as 1 in the low plane and 254 in
    // the high one.
    uint32_t inLow[4], outLow[4];
    for (int k = 0; k < 4; ++k) inLow[k] = in[k] & 0xFF, outLow[k] = out[k] & 0xFF;
    StepColumn(sums16_.data(), totals16_[row].data(), c, inLow, outLow, 0);
    StepColumn(sumsHigh_.data(), totalsHigh_[row].data(), c, in, out, 8);
  }
}

void BlurPlanes::WindowSum(size_t lo, size_t hi, uint32_t S[4]) const {
  for (int k = 0; k < 4; ++k) {
    const uint16_t* t = totals16_[row_].data();
    // The totals may have wrapped many times, yet the 16-bit difference is exact, because 256
    // pixels of 255 sum to only 65280. From 65000 to 500, for instance, it is 1036. A window of
    // more than 256 pixels would break this.
    S[k] = static_cast<uint16_t>(t[4 * hi + k] - t[4 * lo + k]);
    if (lanes_ == BlurLanes::kMasked) {
      const uint16_t* h = totalsHigh_[row_].data();
      // Joins the planes again; 256 pixels of 65025 make 16646400, which fits in 32 bits.
      S[k] += 256u * static_cast<uint16_t>(h[4 * hi + k] - h[4 * lo + k]);
    }
  }
}

uint32_t BlurCountPixel(const uint32_t S[4], uint32_t screen, const int32_t* recip) {
  // No picture pixel lies in the window, so the screen shows through unchanged.
  if (S[3] == 0) return screen;
  const uint64_t q = static_cast<uint64_t>(recip[std::min<uint32_t>(S[3], 256)]);
  uint32_t px = 0;
  // Halving the sum and shifting by 14 amounts to S * q / 32768. With an entry of 8192, which
  // divides by 4, a sum of 400 gives (200 * 8192) >> 14 = 100.
  for (int k = 0; k < 4; ++k) px |= static_cast<uint32_t>(std::min<uint64_t>(((S[k] >> 1) * q) >> 14, 255)) << (8 * k);
  return px;
}

uint32_t BlurMaskedPixel(const uint32_t S[4], uint32_t screen, int32_t recip) {
  if (S[3] == 0) return screen;
  const uint64_t q = static_cast<uint64_t>(recip);
  // The mean mask comes out even, with 254 as full cover: 16 pixels of mask 255 sum to 4080, and a
  // reciprocal of 4096 gives 2 * 127 = 254, leaving the screen a weight of 0.
  const uint64_t alpha = 2 * (((S[3] >> 1) * q) >> 16);
  uint32_t px = 0;
  for (int k = 0; k < 4; ++k) {
    const uint64_t behind = ((screen >> (8 * k)) & 0xFF) * (254 - alpha);
    // The sums already carry the mask, so the colour is not multiplied by alpha again. The product
    // with q is taken in two 16-bit halves; 16 pixels of colour 200 at mask 255, with q at 4096,
    // give 51000, which ends as 199. Lane 3 adds nothing, so the top byte is only the faded screen
    // byte.
    const uint64_t colour = k < 3 ? ((S[k] >> 16) * q + 2 * ((((S[k] & 0xFFFF) >> 1) * q) >> 16)) & 0xFFFF : 0;
    px |= static_cast<uint32_t>(std::min<uint64_t>((colour + behind) >> 8, 255)) << (8 * k);
  }
  return px;
}

void BlurCountPixels(uint32_t* out, const BlurPlanes& p, size_t lo, size_t hi, size_t n, const int32_t* recip) {
  uint32_t S[4];
  size_t x = 0;
  if (BlurPacked() && n > 0) {
    // The first window's count serves the whole packed run, so the run must consist of whole
    // windows with equal counts. Windows cut by the picture's edge have to be drawn one at a time.
    p.WindowSum(lo, hi, S);
    x = BlurCountPixelsAvx2(out, p.Totals16() + 4 * lo, p.Totals16() + 4 * hi, n, S[3],
                            recip[std::min<uint32_t>(S[3], 256)]);
  }
  for (; x < n; ++x) {
    p.WindowSum(lo + x, hi + x, S);
    out[x] = BlurCountPixel(S, out[x], recip);
  }
}

// One reciprocal serves every window here, whatever its mask sum, so thinly masked windows come
// out fainter instead of being scaled up to full strength.
void BlurMaskedPixels(uint32_t* out, const BlurPlanes& p, size_t lo, size_t hi, size_t n, int32_t recip) {
  uint32_t S[4];
  size_t x = BlurPacked() ? BlurMaskedPixelsAvx2(out, p.Totals16() + 4 * lo, p.Totals16() + 4 * hi, p.TotalsHigh() + 4 * lo,
                                                 p.TotalsHigh() + 4 * hi, n, recip)
                           : 0;
  for (; x < n; ++x) {
    p.WindowSum(lo + x, hi + x, S);
    out[x] = BlurMaskedPixel(S, out[x], recip);
  }
}

// Averages all four lanes without reading the screen. The last window ends at total n - 1 + bx, so
// the planes must have been stepped with at least that many columns.
void BlurWindowValues(uint32_t* out, const BlurPlanes& p, size_t bx, size_t n, int32_t recip) {
  const uint64_t q = static_cast<uint64_t>(recip);
  uint32_t S[4];
  size_t x = BlurPacked() ? BlurWindowValuesAvx2(out, p.Totals16(), p.Totals16() + 4 * bx, n, recip) : 0;
  for (; x < n; ++x) {
    p.WindowSum(x, x + bx, S);
    uint32_t v = 0;
    // Doubling after the shift makes every result even: four pixels of 255 with a reciprocal of
    // 16384 give 127 * 2 = 254.
    for (int k = 0; k < 4; ++k) v |= static_cast<uint32_t>(std::min<uint64_t>((((S[k] >> 1) * q) >> 16) * 2, 255)) << (8 * k);
    out[x] = v;
  }
}
