// An in-place complex transform for the music room's spectrum: after a
// bit-reversal permutation, butterflies whose twiddle is chosen per block in
// bit-reversed order; the result is scaled by 1 / size. In natural order
// X[k] = (1 / size) x sum_n x[n] e^(+2 pi i k n / size).
#pragma once

#include <vector>

class CFFT {
 public:
  static constexpr int kExponents = 32;

  CFFT() = default;
  ~CFFT();
  CFFT(const CFFT&) = delete;
  CFFT& operator=(const CFFT&) = delete;

  // Builds the (cos, sin) table of a power-of-two size once.
  void MakeTable(int size);
  // size is a power of two from 2 to 1024 (the music room uses 256, 512 and
  // 1024); other sizes leave the values alone.
  void Transform(int size, float* re, float* im);

  // The table of an exponent (pairs of cos, sin), or null when not made.
  const float* Table(int exponent) const;

 private:
  bool made_[kExponents] = {};
  std::vector<float> table_[kExponents];
};
