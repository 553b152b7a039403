/*
 * Computes a complex transform in place over separate real and imaginary arrays. Transform
 * reorders the input, runs the butterfly passes and scales the result, using a cosine and sine
 * table that MakeTable builds once per size and keeps.
 */
#include "base/tables/fft.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace {

// The angle step is built from this float (bits 0x40C90FD0), not from 2 pi.
constexpr float kTwoPiApprox = 6.28318f;

// The base-2 logarithm, which indexes the tables: 256 gives 8. Unsupported sizes give -1.
int ExponentOf(int size) {
  if (size < 2 || size > 1024 || (size & (size - 1)) != 0) return -1;
  int e = 0;
  while ((1 << e) < size) ++e;
  return e;
}

}  // namespace

CFFT::~CFFT() = default;

void CFFT::MakeTable(int size) {
  const int e = ExponentOf(size);
  if (e < 0 || made_[e]) return;
  made_[e] = true;
  std::vector<float>& t = table_[e];
  t.resize(static_cast<size_t>(size) * 2);
  const float step = kTwoPiApprox / static_cast<float>(size);
  for (int i = 0; i < size; ++i) {
    const float angle = step * static_cast<float>(i);
    t[static_cast<size_t>(i) * 2] = static_cast<float>(std::cos(static_cast<double>(angle)));
    t[static_cast<size_t>(i) * 2 + 1] = static_cast<float>(std::sin(static_cast<double>(angle)));
  }
}

const float* CFFT::Table(int exponent) const {
  return exponent >= 0 && exponent < kExponents && made_[exponent] ? table_[exponent].data() : nullptr;
}

void CFFT::Transform(int size, float* re, float* im) {
  const int exponent = ExponentOf(size);
  if (exponent < 0 || !re || !im) return;
  MakeTable(size);
  const float* w = table_[exponent].data();

  // Bit-reversal permutation.
  int j = 0;
  // j follows i with its bits reversed: for size 8, i = 1, 2, 3 gives j = 4, 2, 6. The first and
  // last index map to themselves and are left out.
  for (int i = 1; i <= size - 2; ++i) {
    int bit = size / 2;
    j ^= bit;
    while (j < bit) {
      bit >>= 1;
      j ^= bit;
    }
    // Swaps each pair once; without the test the second visit would undo it.
    if (i < j) {
      std::swap(re[i], re[j]);
      std::swap(im[i], im[j]);
    }
  }

  // Butterflies; one twiddle per block, its index counting in bit-reversed
  // order with size / 4 as the top bit.
  for (int d = 2; d <= size; d *= 2) {
    const int half = d / 2;
    int e = 0;
    for (int start = 0; start < size; start += d) {
      const float wr = w[e * 2];
      const float wi = w[e * 2 + 1];
      for (int k = 0; k < half; ++k) {
        const int a = start + k;
        const int c = a + half;
        // Both differences are taken before the sums overwrite re[a] and im[a].
        const float dr = re[a] - re[c];
        const float di = im[a] - im[c];
        re[a] += re[c];
        im[a] += im[c];
        re[c] = dr * wr - di * wi;
        im[c] = dr * wi + di * wr;
      }
      int bit = size / 4;
      // Size 2 has one block, so its index stays 0.
      if (bit == 0) continue;
      e ^= bit;
      // For size 8 the index runs 0, 2, 1, 3. The bit > 1 test ends the carry after the last
      // block.
      while (e < bit && bit > 1) {
        bit >>= 1;
        e ^= bit;
      }
    }
  }

  const float n = static_cast<float>(size);
  for (int i = 0; i < size; ++i) {
    re[i] /= n;
    im[i] /= n;
  }
}
