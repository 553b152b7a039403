// The per-pixel loops of the colour filters that the shared filters do not
// cover. Each comes as a plain loop (the reference) and an SSE2 loop that
// gives the same bytes; the plain one also finishes the SSE2 loop's tail.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/graphics/span_kernels.h"

// Contrast scale: every byte c becomes ((4 (c - 128)) x (64 k)) >> 16, plus
// 128, held to 0..255, with k in -254..254.
void ContrastSpan(uint32_t* p, size_t n, int k);
void ContrastSpanScalar(uint32_t* p, size_t n, int k);
void ContrastSpanSse2(uint32_t* p, size_t n, int k);

// Emboss: pixel i (i < n) with its unchanged neighbour i + 1, per byte
// e = ((c - d) >> 1) + 128 and c' = ((4e x 64l) >> 16) + ((4c x 64 (256 - l)) >> 16),
// held to 0..255; l in 0..256. Reads p[n].
void EmbossSpan(uint32_t* p, size_t n, int l);
void EmbossSpanScalar(uint32_t* p, size_t n, int l);
void EmbossSpanSse2(uint32_t* p, size_t n, int l);

// Signed amounts per colour channel for AddSubSpan: c' = clamp(c + v), then
// the pixel is masked by keep.
AddSubArgs SignedAmounts(int red, int green, int blue, uint32_t keep);
