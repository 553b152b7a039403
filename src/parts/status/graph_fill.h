// The two blend rules of the status graph shapes, one row span at a time.
// Each weighs the new colour and the old pixel separately, each product cut
// to whole steps of 1/256 before they are added; the fourth byte becomes 0.
// The packed paths give the plain paths' bytes and are used while BlitSimd()
// is on: the AVX2 forms where the processor has AVX2, else the SSE2 forms.
#pragma once

#include <cstddef>
#include <cstdint>

// c' = C x A / 256 + ((c x (255 - A)) >> 8), A 0..255 for the whole span.
void GraphColorSpan(uint32_t* p, size_t n, uint32_t colour, int opacity);
void GraphColorSpanScalar(uint32_t* p, size_t n, uint32_t colour, int opacity);
void GraphColorSpanSse2(uint32_t* p, size_t n, uint32_t colour, int opacity);
// Only with AVX2 (CpuHasAvx2); returns how many pixels it did (all of
// them), so that a caller can finish any rest with another form.
size_t GraphColorSpanAvx2(uint32_t* p, size_t n, uint32_t colour, int opacity);

// c' = s x a / 256 + ((c x (255 - a)) >> 8) with a = mask[i]; without a mask
// a is 255 for every pixel.
void GraphPictureSpan(uint32_t* p, size_t n, const uint32_t* src, const uint8_t* mask);
void GraphPictureSpanScalar(uint32_t* p, size_t n, const uint32_t* src, const uint8_t* mask);
void GraphPictureSpanSse2(uint32_t* p, size_t n, const uint32_t* src, const uint8_t* mask);
size_t GraphPictureSpanAvx2(uint32_t* p, size_t n, const uint32_t* src, const uint8_t* mask);
