// One row of the greyscale mask wipe. Per 8-bit channel, with m the mask's
// value in that channel: the target weight w = min(255, max(0, S x m + P))
// and out = ((256 - w) x source + w x target) >> 8. S is 0..127, so the
// sums fit the 16-bit lanes of the packed path, which gives the plain
// path's bytes.
#pragma once

#include <cstdint>

void MaskWipeRowScalar(uint32_t* d, const uint32_t* s, const uint32_t* t, const uint32_t* m, int n, int S, int P);
void MaskWipeRowSse2(uint32_t* d, const uint32_t* s, const uint32_t* t, const uint32_t* m, int n, int S, int P);
// Only for a processor with AVX2 (CpuHasAvx2).
void MaskWipeRowAvx2(uint32_t* d, const uint32_t* s, const uint32_t* t, const uint32_t* m, int n, int S, int P);
// The plain row when the packed paths are off, else AVX2 or SSE2.
void MaskWipeRow(uint32_t* d, const uint32_t* s, const uint32_t* t, const uint32_t* m, int n, int S, int P);

// One row y of the displacement cross-fade: the map pixel at x moves the
// sample point by ((blue - 128) x D) >> 8 and ((green - 128) x D) >> 8,
// held to the screen of W x H; every byte of the output is
// ((s x ws) >> 7) + ((t x wt) >> 7) with ws + wt = 128, s and t the source
// and target pixels at the sample point. source and target address the
// pixel shown at the screen's top-left, rows sourceStride and targetStride
// pixels apart. The AVX2 form (only with CpuHasAvx2) gives the same bytes.
struct DisplaceRowJob {
  const uint32_t* source;
  int64_t sourceStride;
  const uint32_t* target;
  int64_t targetStride;
  int W, H, D;
  uint32_t ws, wt;
};
void DisplaceRowPlain(uint32_t* d, const uint32_t* map, int y, const DisplaceRowJob& job);
void DisplaceRowAvx2(uint32_t* d, const uint32_t* map, int y, const DisplaceRowJob& job);
void DisplaceRow(uint32_t* d, const uint32_t* map, int y, const DisplaceRowJob& job);
