// The JPEG decoder on untrusted bytes: every path must stay inside the
// payload and the plane, and the SSE2 fixed-point path must give the plain
// path's pixels.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/graphics/jpeg_decoder.h"

namespace {

struct Plane : CJpegTarget {
  std::vector<uint32_t> px;
  uint32_t* Resize(int w, int h) override {
    if (static_cast<int64_t>(w) * h > 4096 * 4096) return nullptr;
    px.assign(static_cast<size_t>(w) * h, 0x12345678u);
    return px.data();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CJpegDecoder dec;
  Plane simd;
  int a = dec.Decode(data, size, &simd);
  CJpegDecoder plain_dec;
  plain_dec.SetSimd(false);
  Plane plain;
  int b = plain_dec.Decode(data, size, &plain);
  if (a != b || simd.px != plain.px) std::abort();
  CJpegDecoder float_dec;
  float_dec.SetFloatPath(true);
  Plane flt;
  float_dec.Decode(data, size, &flt);
  return 0;
}
