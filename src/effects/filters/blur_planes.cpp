#include "effects/filters/blur_planes.h"

#include <algorithm>

#include "base/graphics/blit_kernels.h"

bool BlurPacked() { return BlitSimd() && CpuHasAvx2(); }

// The totals keep one entry more than the sums (n + 1 of them) and a spare
// group, so that a packed store of a whole group always fits.
void BlurPlanes::Reset(size_t n, BlurLanes lanes) {
  n_ = n;
  lanes_ = lanes;
  const size_t need = 4 * (n + 8);
  if (lanes == BlurLanes::kMasked) {
    if (sums32_.size() < need) sums32_.resize(need), totals32_.resize(need);
    std::fill(sums32_.begin(), sums32_.begin() + static_cast<std::ptrdiff_t>(4 * n), 0u);
    std::fill(totals32_.begin(), totals32_.begin() + 4, 0u);
  } else {
    if (sums16_.size() < need) sums16_.resize(need), totals16_.resize(need);
    std::fill(sums16_.begin(), sums16_.begin() + static_cast<std::ptrdiff_t>(4 * n), uint16_t{0});
    std::fill(totals16_.begin(), totals16_.begin() + 4, uint16_t{0});
  }
}

void BlurPlanes::Contribution(const uint32_t* px, const uint8_t* m, size_t c, uint32_t out[4]) const {
  const uint32_t v = px[c];
  const uint32_t w = lanes_ == BlurLanes::kMasked ? m[c] : 1;
  for (int k = 0; k < 3; ++k) out[k] = ((v >> (8 * k)) & 0xFF) * w;
  out[3] = lanes_ == BlurLanes::kBytes ? v >> 24 : w;
}

namespace {

// s[c] += in - out and t[c + 1] = t[c] + s[c], lane by lane, in the lanes'
// own width (the sums wrap as the packed ones do).
template <typename T>
void StepColumn(T* s, T* t, size_t c, const uint32_t in[4], const uint32_t out[4]) {
  for (int k = 0; k < 4; ++k) {
    s[4 * c + k] = static_cast<T>(s[4 * c + k] + in[k] - out[k]);
    t[4 * (c + 1) + k] = static_cast<T>(t[4 * c + k] + s[4 * c + k]);
  }
}

}  // namespace

void BlurPlanes::Step(const uint32_t* leave, const uint8_t* leaveMask, const uint32_t* enter,
                      const uint8_t* enterMask) {
  const bool wide = lanes_ == BlurLanes::kMasked;
  size_t c = 0;
  if (BlurPacked())
    c = wide ? BlurStep32Avx2(sums32_.data(), totals32_.data(), leave, leaveMask, enter, enterMask, n_)
             : BlurStep16Avx2(sums16_.data(), totals16_.data(), lanes_ == BlurLanes::kCount, leave, enter, n_);
  uint32_t out[4] = {0, 0, 0, 0}, in[4] = {0, 0, 0, 0};
  for (; c < n_; ++c) {
    if (leave) Contribution(leave, leaveMask, c, out);
    if (enter) Contribution(enter, enterMask, c, in);
    if (wide)
      StepColumn(sums32_.data(), totals32_.data(), c, in, out);
    else
      StepColumn(sums16_.data(), totals16_.data(), c, in, out);
  }
}

void BlurPlanes::WindowSum(size_t lo, size_t hi, uint32_t S[4]) const {
  for (int k = 0; k < 4; ++k)
    S[k] = lanes_ == BlurLanes::kMasked ? totals32_[4 * hi + k] - totals32_[4 * lo + k]
                                        : static_cast<uint16_t>(totals16_[4 * hi + k] - totals16_[4 * lo + k]);
}

uint32_t BlurCountPixel(const uint32_t S[4], uint32_t screen, const int32_t* recip) {
  if (S[3] == 0) return screen;
  const uint64_t q = static_cast<uint64_t>(recip[std::min<uint32_t>(S[3], 256)]);
  uint32_t px = 0;
  for (int k = 0; k < 4; ++k) px |= static_cast<uint32_t>(std::min<uint64_t>(((S[k] >> 1) * q) >> 14, 255)) << (8 * k);
  return px;
}

uint32_t BlurMaskedPixel(const uint32_t S[4], uint32_t screen, int32_t recip) {
  if (S[3] == 0) return screen;
  const uint64_t q = static_cast<uint64_t>(recip);
  const uint64_t alpha = 2 * (((S[3] >> 1) * q) >> 16);
  uint32_t px = 0;
  for (int k = 0; k < 4; ++k) {
    const uint64_t behind = ((screen >> (8 * k)) & 0xFF) * (254 - alpha);
    const uint64_t colour = k < 3 ? ((S[k] >> 16) * q + 2 * ((((S[k] & 0xFFFF) >> 1) * q) >> 16)) & 0xFFFF : 0;
    px |= static_cast<uint32_t>(std::min<uint64_t>((colour + behind) >> 8, 255)) << (8 * k);
  }
  return px;
}

void BlurCountPixels(uint32_t* out, const BlurPlanes& p, size_t lo, size_t hi, size_t n, const int32_t* recip) {
  uint32_t S[4];
  size_t x = 0;
  if (BlurPacked() && n > 0) {
    p.WindowSum(lo, hi, S);
    x = BlurCountPixelsAvx2(out, p.Totals16() + 4 * lo, p.Totals16() + 4 * hi, n, S[3],
                            recip[std::min<uint32_t>(S[3], 256)]);
  }
  for (; x < n; ++x) {
    p.WindowSum(lo + x, hi + x, S);
    out[x] = BlurCountPixel(S, out[x], recip);
  }
}

void BlurMaskedPixels(uint32_t* out, const BlurPlanes& p, size_t lo, size_t hi, size_t n, int32_t recip) {
  uint32_t S[4];
  size_t x = BlurPacked() ? BlurMaskedPixelsAvx2(out, p.Totals32() + 4 * lo, p.Totals32() + 4 * hi, n, recip) : 0;
  for (; x < n; ++x) {
    p.WindowSum(lo + x, hi + x, S);
    out[x] = BlurMaskedPixel(S, out[x], recip);
  }
}

void BlurWindowValues(uint32_t* out, const BlurPlanes& p, size_t bx, size_t n, int32_t recip) {
  const uint64_t q = static_cast<uint64_t>(recip);
  uint32_t S[4];
  size_t x = BlurPacked() ? BlurWindowValuesAvx2(out, p.Totals16(), p.Totals16() + 4 * bx, n, recip) : 0;
  for (; x < n; ++x) {
    p.WindowSum(x, x + bx, S);
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k) v |= static_cast<uint32_t>(std::min<uint64_t>((((S[k] >> 1) * q) >> 16) * 2, 255)) << (8 * k);
    out[x] = v;
  }
}
