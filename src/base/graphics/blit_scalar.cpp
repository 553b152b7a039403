// The plain row kernels: one pixel at a time by the rules of blit_pixel.h.
// Kept as the reference the SIMD kernels are tested against, and used when
// the packed paths are switched off.
#include "base/graphics/blit_kernels.h"
#include "base/graphics/blit_pixel.h"

namespace {

using namespace blit;

void Copy(uint32_t* d, const uint32_t* s, int n) {
  for (int i = 0; i < n; ++i) d[i] = s[i];
}

void Key(uint32_t* d, const uint32_t* s, int n, uint32_t key) {
  for (int i = 0; i < n; ++i)
    if (s[i] != key) d[i] = s[i];
}

void MaskRow(uint32_t* d, const uint32_t* s, const uint8_t* m, int n) {
  for (int i = 0; i < n; ++i) d[i] = Mask(s[i], d[i], m[i]);
}

void TransRow(uint32_t* d, const uint32_t* s, int n, int L) {
  for (int i = 0; i < n; ++i) d[i] = Trans(s[i], d[i], L);
}

void TransKeyRow(uint32_t* d, const uint32_t* s, int n, uint32_t key, int L) {
  for (int i = 0; i < n; ++i)
    if (s[i] != key) d[i] = Trans(s[i], d[i], L);
}

void TransMaskRow(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, int L) {
  for (int i = 0; i < n; ++i) d[i] = TransMask(s[i], d[i], m[i], L);
}

void AddRow(uint32_t* d, const uint32_t* s, int n) {
  for (int i = 0; i < n; ++i) d[i] = AddSat(s[i], d[i]);
}

void CrossFadeRow(uint32_t* d, const uint32_t* a, const uint32_t* b, int n, int wa, int wb) {
  for (int i = 0; i < n; ++i) d[i] = Mix(b[i], a[i], wb, wa);
}

// The scaled blit exactly as described: a running 16.16 position per row and
// per column, rows and columns outside the picture skipped one by one.
void Stretch(const StretchJob& j, uint32_t* screen, int screenWidth) {
  int64_t y = j.y0;
  for (int row = 0; row < j.h; ++row, y += j.stepY) {
    int64_t sy = y >> 16;
    if (sy < 0 || sy >= j.ph) continue;
    const uint32_t* src = j.pixels + sy * j.pw;
    const uint8_t* msk = j.mask ? j.mask + sy * j.pw : nullptr;
    uint32_t* d = screen + static_cast<int64_t>(j.dy + row) * screenWidth + j.dx;
    int64_t x = j.x0;
    for (int col = 0; col < j.w; ++col, x += j.stepX) {
      int64_t sx = x >> 16;
      if (sx < 0 || sx >= j.pw) continue;
      uint32_t raw = src[sx];
      uint32_t s = j.offsets ? Offset(raw, j.r, j.g, j.b) : raw;
      switch (j.mode) {
        case StretchJob::kCopy:
          d[col] = s;
          break;
        case StretchJob::kKey:
          if (raw != j.key) d[col] = s;
          break;
        case StretchJob::kMask:
          d[col] = StretchMask(s, d[col], msk[sx]);
          break;
        case StretchJob::kMaskLevel:
          d[col] = StretchMaskLevel(s, d[col], msk[sx], j.L);
          break;
        case StretchJob::kKeyLevel:
          if (raw != j.key) d[col] = StretchLevel(s, d[col], j.L);
          break;
      }
    }
  }
}

const BlitRowKernels kScalar = {Copy,    Key,    MaskRow,      TransRow, TransKeyRow,
                                TransMaskRow, AddRow, CrossFadeRow, Stretch};

}  // namespace

const BlitRowKernels& ScalarBlitKernels() { return kScalar; }
