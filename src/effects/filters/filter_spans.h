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
// The whole groups of eight in AVX2 (only with CpuHasAvx2); returns how many
// pixels it did.
size_t ContrastSpanAvx2(uint32_t* p, size_t n, int k);

// Emboss: pixel i (i < n) with its unchanged neighbour i + 1, per byte
// e = ((c - d) >> 1) + 128 and c' = ((4e x 64l) >> 16) + ((4c x 64 (256 - l)) >> 16),
// held to 0..255; l in 0..256. Reads p[n].
void EmbossSpan(uint32_t* p, size_t n, int l);
void EmbossSpanScalar(uint32_t* p, size_t n, int l);
void EmbossSpanSse2(uint32_t* p, size_t n, int l);
// The whole groups of eight in AVX2 (only with CpuHasAvx2); returns how many
// pixels it did.
size_t EmbossSpanAvx2(uint32_t* p, size_t n, int l);

// AVX2 rows (only with CpuHasAvx2 and BlitSimd on): each does the pixels
// of the whole groups of eight and returns how many; the caller's plain loop
// finishes. The wrapping multiply-and-add look, mul and add per blue, green,
// red (their low 16 and 8 bits), blended through the mask (m + 1, 255 - m).
int SaikeRowAvx2(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, const uint32_t* mul, const uint32_t* add);
// The clip's visible part without a tint: a = ((m + 1) o) >> 8 (m 255 where
// the mask is null), then (a c + (256 - a) d) >> 8; o 0..255.
int ClipRowAvx2(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, int o);

// The colour balance: luminance k = (29 b + 150 g + 77 r) >> 8 of the
// picture's pixel, v = (pixel sat+ add[k]) sat- sub[k], then (v m + d (256 -
// m)) >> 8; the table holds 256 entries of the amounts' sizes in the colour
// bytes and their signs (set: subtract) in bits 24-26.
int BalanceRowAvx2(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, const uint32_t* both);

// A layer row through its mask at opacity o (0..256): q = (o m) >> 8, then
// (s q + d (256 - q)) >> 8, copied where o m reaches 65280.
int LayerRowAvx2(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, int o);

// The reveal in another picture's order: per byte w = (clamp(s E + T, 0,
// 255) m) >> 8 with E the order pixel's byte (255 - E when inverted), then
// (d (256 - w) + c w) >> 8; s 1..255, T -65280..256.
int MaskAppearRowAvx2(uint32_t* d, const uint32_t* src, const uint8_t* m, const uint32_t* order, int n, int s, int T,
                      bool invert);
// The picture limited to another's silhouette: a = (((u (v + 1)) >> 8) o)
// >> 8, then (a c + (256 - a) d) >> 8 per byte, o 0..256; with tint =
// {blue, green, red parts, e} each colour byte is first ((c e) >> 8) + its
// part held to 255, with the fourth byte 0.
int DualMaskRowAvx2(uint32_t* d, const uint32_t* src, const uint8_t* u, const uint8_t* v, int n, int o, const int* tint);

