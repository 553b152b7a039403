// The column sums of the three box blurs, held as four planes of 32-bit sums
// (blue, green, red and a fourth lane) so that a row of them is worked eight
// columns at a time. A window's sum is the difference of two running totals
// of the column sums across the row: exact in 32-bit arithmetic, since
// every window sum fits, whatever the totals wrap to. Each loop has a plain
// form (the reference) and an AVX2 form that gives the same sums and bytes,
// chosen when the processor has AVX2 and the packed paths are on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// What a picture pixel adds to its column's four lanes.
enum class BlurLanes {
  kBytes,   // its four bytes
  kCount,   // blue, green, red and 1
  kMasked,  // blue, green and red times the mask byte, and the mask byte
};

class BlurPlanes {
 public:
  // Room for the sums of n columns, all 0; grows only when a wider area
  // needs it.
  void Reset(size_t n);
  size_t Columns() const { return n_; }
  // Adds one picture row of the n columns; m is the row's mask bytes for
  // kMasked.
  void AddRow(BlurLanes lanes, const uint32_t* px, const uint8_t* m);
  // Takes the row that leaves the windows away and adds the row that
  // enters (either may be null: nothing), then makes the running totals.
  void Step(BlurLanes lanes, const uint32_t* leave, const uint8_t* leaveMask, const uint32_t* enter,
            const uint8_t* enterMask);
  // The running totals: Total(k)[i] is the sum of the first i column sums
  // of lane k (i = 0..n), so columns lo..hi - 1 sum to Total(k)[hi] -
  // Total(k)[lo].
  void MakeTotals() { Step(BlurLanes::kBytes, nullptr, nullptr, nullptr, nullptr); }
  const uint32_t* Total(int k) const { return totals_.data() + k * (n_ + 8); }
  uint32_t* Sums(int k) { return sums_.data() + k * (n_ + 8); }

 private:
  uint32_t* TotalOf(int k) { return totals_.data() + k * (n_ + 8); }
  void Contribution(BlurLanes lanes, const uint32_t* px, const uint8_t* m, size_t c, uint32_t out[4]) const;
  size_t n_ = 0;
  std::vector<uint32_t> sums_, totals_;
};

// The pixel loops, for screen pixels X = 0..n - 1 whose windows run from
// total index lo + X to hi + X (columns outside the picture's valid
// rectangle are not in the planes, so an edge window is cut by clamping
// its indices first; these loops take the windows where no cut is needed).
//
// Opaque-picture blur (the count in the fourth lane): each byte ((S >> 1) x
// recip[N]) >> 14 held to 255, N the count; a count of 0 leaves the pixel.
// recip has 257 entries.
void BlurCountPixels(uint32_t* out, const BlurPlanes& p, size_t lo, size_t hi, size_t n, const int32_t* recip);
uint32_t BlurCountPixel(const uint32_t S[4], uint32_t screen, const int32_t* recip);
// Mask-weighted blur blended onto the screen: with M the mask sum (0 leaves
// the pixel), colour = ((S >> 16) x recip + 2 x ((((S & 65535) >> 1) x
// recip) >> 16)) & 65535, a = 2 x (((M >> 1) x recip) >> 16), and each byte
// (colour + screen x (254 - a)) >> 8 (the fourth without colour), held to
// 255.
void BlurMaskedPixels(uint32_t* out, const BlurPlanes& p, size_t lo, size_t hi, size_t n, int32_t recip);
uint32_t BlurMaskedPixel(const uint32_t S[4], uint32_t screen, int32_t recip);
// Full-screen blur: the values of the windows starting at columns 0..n - 1,
// bx wide, each byte (((S >> 1) x recip) >> 16) x 2 held to 255.
void BlurWindowValues(uint32_t* out, const BlurPlanes& p, size_t bx, size_t n, int32_t recip);

// The AVX2 forms (only with CpuHasAvx2): whole groups of eight; each returns
// how many it did and the plain form does the rest.
bool BlurPacked();
// The sums of the four planes s updated by the leaving and entering rows
// (each may be null), and their totals t (t[k][0] given, t[k][i + 1] =
// t[k][i] + s[k][i]).
size_t BlurStepAvx2(uint32_t* const s[4], uint32_t* const t[4], BlurLanes lanes, const uint32_t* leave,
                    const uint8_t* leaveMask, const uint32_t* enter, const uint8_t* enterMask, size_t n);
size_t BlurCountPixelsAvx2(uint32_t* out, const uint32_t* const lo[4], const uint32_t* const hi[4], size_t n,
                           const int32_t* recip);
size_t BlurMaskedPixelsAvx2(uint32_t* out, const uint32_t* const lo[4], const uint32_t* const hi[4], size_t n,
                            int32_t recip);
size_t BlurWindowValuesAvx2(uint32_t* out, const uint32_t* const lo[4], const uint32_t* const hi[4], size_t n,
                            int32_t recip);
