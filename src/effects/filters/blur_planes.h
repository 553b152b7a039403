// The column sums of the three box blurs: per picture column the four lane
// sums (blue, green, red and a fourth lane) of the window's rows, side by
// side, so that one register holds every lane of several columns. A
// window's sums are the differences of two running totals of the column
// sums across the row. The lanes are 16 bits wide, and every window sum
// fits in them (at most 256 pixels of at most 255), so a difference of
// totals is exact whatever the totals wrap to. A mask-weighted colour (up to
// 65025 a pixel) is summed as its low and its high byte apart, each in its
// own 16-bit sums. Each loop has a plain form (the reference) and an AVX2
// form that gives the same sums and bytes, chosen when the processor has
// AVX2 and the packed paths are on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// What a picture pixel adds to its column's four lanes.
enum class BlurLanes {
  kBytes,   // its four bytes (16-bit lanes)
  kCount,   // blue, green, red and 1 (16-bit lanes)
  kMasked,  // blue, green and red times the mask byte, and the mask byte (low and high bytes apart)
};

class BlurPlanes {
 public:
  // Room for the sums of n columns in the lanes given, all 0; grows only
  // when a wider area needs it.
  void Reset(size_t n, BlurLanes lanes);
  size_t Columns() const { return n_; }
  BlurLanes Lanes() const { return lanes_; }
  // Adds one picture row of the n columns (m is the row's mask bytes for
  // kMasked) and makes the running totals.
  void AddRow(const uint32_t* px, const uint8_t* m) { Step(nullptr, nullptr, px, m); }
  // Takes the row that leaves the windows away and adds the row that
  // enters (either may be null: nothing), then makes the running totals.
  void Step(const uint32_t* leave, const uint8_t* leaveMask, const uint32_t* enter, const uint8_t* enterMask);
  void MakeTotals() { Step(nullptr, nullptr, nullptr, nullptr); }
  // Four steps one after another (step j takes leave[j] away and adds
  // enter[j]), the running totals after step j kept as row j; row 0 is
  // the one read. The packed form makes the totals of the four rows
  // together, a register holding one column of each row, so that the total
  // across a row is one addition a column.
  static constexpr int kRows = 4;
  struct Steps {
    const uint32_t* leave[kRows];
    const uint8_t* leaveMask[kRows];
    const uint32_t* enter[kRows];
    const uint8_t* enterMask[kRows];
  };
  void Step4(const Steps& steps);
  // Which row of totals the window sums and the totals read (Step makes
  // row 0 and reads it).
  void Read(int row) { row_ = row; }
  // The four sums of the columns lo..hi - 1 (0 <= lo <= hi <= n).
  void WindowSum(size_t lo, size_t hi, uint32_t S[4]) const;
  // The running totals, four lanes an entry: entry i holds the sums of the
  // first i columns (i = 0..n); for kMasked those of the products' low
  // bytes, and in TotalsHigh those of their high bytes.
  const uint16_t* Totals16() const { return totals16_[row_].data(); }
  const uint16_t* TotalsHigh() const { return totalsHigh_[row_].data(); }

 private:
  void Contribution(const uint32_t* px, const uint8_t* m, size_t c, uint32_t out[4]) const;
  // The plain step of columns c..n - 1 into row's totals.
  void StepFrom(size_t c, const uint32_t* leave, const uint8_t* leaveMask, const uint32_t* enter,
                const uint8_t* enterMask, int row);
  size_t n_ = 0;
  BlurLanes lanes_ = BlurLanes::kBytes;
  int row_ = 0;
  std::vector<uint16_t> sums16_, sumsHigh_, totals16_[kRows], totalsHigh_[kRows];
  // A row of nothing, read in place of a row that is not there.
  std::vector<uint32_t> zeroPx_;
  std::vector<uint8_t> zeroMask_;
};

// The pixel loops, for screen pixels X = 0..n - 1 whose windows run from
// total entry lo + X to hi + X (columns outside the picture's valid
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

// The AVX2 forms (only with CpuHasAvx2): whole groups of four columns or
// eight pixels; each returns how many it did and the plain form does the
// rest.
bool BlurPacked();
// The column sums s (four lanes a column) updated by the leaving and
// entering rows (each may be null), and their totals t (t[0..3] given,
// entry i + 1 = entry i + column i).
size_t BlurStep16Avx2(uint16_t* s, uint16_t* t, bool count, const uint32_t* leave, const uint32_t* enter, size_t n);
// The masked form: the sums and totals of the products' low bytes (sLow,
// tLow) and of their high bytes (sHigh, tHigh).
size_t BlurStepMaskedAvx2(uint16_t* sLow, uint16_t* tLow, uint16_t* sHigh, uint16_t* tHigh, const uint32_t* leave,
                          const uint8_t* leaveMask, const uint32_t* enter, const uint8_t* enterMask, size_t n);
// Four steps: row j's pixels leave[j] and enter[j] (never null; a row of
// zeros for none), count[j] the change of the count lane (-1, 0 or 1) with
// count lanes, the totals after step j into t[j] (t[j][0..3] given).
size_t BlurStep16x4Avx2(uint16_t* s, uint16_t* const t[4], bool countLanes, const int count[4],
                        const uint32_t* const leave[4], const uint32_t* const enter[4], size_t n);
size_t BlurStepMasked4Avx2(uint16_t* sLow, uint16_t* const tLow[4], uint16_t* sHigh, uint16_t* const tHigh[4],
                           const uint32_t* const leave[4], const uint8_t* const leaveMask[4],
                           const uint32_t* const enter[4], const uint8_t* const enterMask[4], size_t n);
// The pixel loops on the totals from entries lo and hi on; the counted one
// takes the count and reciprocal q of the first window for every window (a
// whole window counts bx columns of the same rows, so a run of them counts
// the same pixels), and a count of 0 leaves the run.
size_t BlurCountPixelsAvx2(uint32_t* out, const uint16_t* lo, const uint16_t* hi, size_t n, uint32_t count,
                           int32_t q);
size_t BlurMaskedPixelsAvx2(uint32_t* out, const uint16_t* lowLo, const uint16_t* lowHi, const uint16_t* highLo,
                            const uint16_t* highHi, size_t n, int32_t recip);
size_t BlurWindowValuesAvx2(uint32_t* out, const uint16_t* lo, const uint16_t* hi, size_t n, int32_t recip);
