#include "effects/filters/blur_planes.h"

#include <algorithm>

#include "base/graphics/blit_kernels.h"

bool BlurPacked() { return BlitSimd() && CpuHasAvx2(); }

// Each plane keeps eight spare entries, so its totals (n + 1 of them) fit.
void BlurPlanes::Reset(size_t n) {
  n_ = n;
  const size_t need = 4 * (n + 8);
  if (sums_.size() < need) {
    sums_.resize(need);
    totals_.resize(need);
  }
  std::fill(sums_.begin(), sums_.begin() + static_cast<std::ptrdiff_t>(need), 0u);
}

void BlurPlanes::Contribution(BlurLanes lanes, const uint32_t* px, const uint8_t* m, size_t c, uint32_t out[4]) const {
  const uint32_t v = px[c];
  const uint32_t w = lanes == BlurLanes::kMasked ? m[c] : 1;
  for (int k = 0; k < 3; ++k) out[k] = ((v >> (8 * k)) & 0xFF) * w;
  out[3] = lanes == BlurLanes::kBytes ? v >> 24 : w;
}

void BlurPlanes::AddRow(BlurLanes lanes, const uint32_t* px, const uint8_t* m) {
  uint32_t add[4];
  for (size_t c = 0; c < n_; ++c) {
    Contribution(lanes, px, m, c, add);
    for (int k = 0; k < 4; ++k) Sums(k)[c] += add[k];
  }
}

void BlurPlanes::Step(BlurLanes lanes, const uint32_t* leave, const uint8_t* leaveMask, const uint32_t* enter,
                      const uint8_t* enterMask) {
  uint32_t* const s[4] = {Sums(0), Sums(1), Sums(2), Sums(3)};
  uint32_t* const t[4] = {TotalOf(0), TotalOf(1), TotalOf(2), TotalOf(3)};
  for (int k = 0; k < 4; ++k) t[k][0] = 0;
  size_t c = BlurPacked() ? BlurStepAvx2(s, t, lanes, leave, leaveMask, enter, enterMask, n_) : 0;
  uint32_t out[4] = {0, 0, 0, 0}, in[4] = {0, 0, 0, 0};
  for (; c < n_; ++c) {
    if (leave) Contribution(lanes, leave, leaveMask, c, out);
    if (enter) Contribution(lanes, enter, enterMask, c, in);
    for (int k = 0; k < 4; ++k) {
      s[k][c] += in[k] - out[k];
      t[k][c + 1] = t[k][c] + s[k][c];
    }
  }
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

namespace {

// The four planes' totals at index i.
struct Totals {
  const uint32_t* t[4];
  explicit Totals(const BlurPlanes& p, size_t i) {
    for (int k = 0; k < 4; ++k) t[k] = p.Total(k) + i;
  }
};

void WindowSum(const Totals& lo, const Totals& hi, size_t x, uint32_t S[4]) {
  for (int k = 0; k < 4; ++k) S[k] = hi.t[k][x] - lo.t[k][x];
}

}  // namespace

void BlurCountPixels(uint32_t* out, const BlurPlanes& p, size_t lo, size_t hi, size_t n, const int32_t* recip) {
  const Totals a(p, lo), b(p, hi);
  uint32_t S[4];
  for (size_t x = BlurPacked() ? BlurCountPixelsAvx2(out, a.t, b.t, n, recip) : 0; x < n; ++x) {
    WindowSum(a, b, x, S);
    out[x] = BlurCountPixel(S, out[x], recip);
  }
}

void BlurMaskedPixels(uint32_t* out, const BlurPlanes& p, size_t lo, size_t hi, size_t n, int32_t recip) {
  const Totals a(p, lo), b(p, hi);
  uint32_t S[4];
  for (size_t x = BlurPacked() ? BlurMaskedPixelsAvx2(out, a.t, b.t, n, recip) : 0; x < n; ++x) {
    WindowSum(a, b, x, S);
    out[x] = BlurMaskedPixel(S, out[x], recip);
  }
}

void BlurWindowValues(uint32_t* out, const BlurPlanes& p, size_t bx, size_t n, int32_t recip) {
  const Totals a(p, 0), b(p, bx);
  const uint64_t q = static_cast<uint64_t>(recip);
  uint32_t S[4];
  for (size_t x = BlurPacked() ? BlurWindowValuesAvx2(out, a.t, b.t, n, recip) : 0; x < n; ++x) {
    WindowSum(a, b, x, S);
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k) v |= static_cast<uint32_t>(std::min<uint64_t>((((S[k] >> 1) * q) >> 16) * 2, 255)) << (8 * k);
    out[x] = v;
  }
}
