// The soft edge of the shape wipes: a run of pixels blended from the target
// with a falling weight a and from the source with the rising weight b.
// Per 8-bit channel: out = min(255, (t x a)>>8 + (s x b)>>8), each product
// kept to 16 bits as a packed 16-bit multiply keeps it; after each pixel
// a = max(a - step, 0) and b = min(b + step, 65535). The SSE2 and AVX2
// paths give the plain path's bytes.
#pragma once

#include <cstdint>

void WipeBlendRunScalar(uint32_t* d, const uint32_t* t, const uint32_t* s, int n, int a, int b, int step);
void WipeBlendRunSse2(uint32_t* d, const uint32_t* t, const uint32_t* s, int n, int a, int b, int step);
// Only for a processor with AVX2 (CpuHasAvx2).
void WipeBlendRunAvx2(uint32_t* d, const uint32_t* t, const uint32_t* s, int n, int a, int b, int step);
// The active path: AVX2 or SSE2 unless the packed paths are switched off.
void WipeBlendRun(uint32_t* d, const uint32_t* t, const uint32_t* s, int n, int a, int b, int step);
