// Picture files from untrusted bytes, as a plain file and as a pack entry,
// with and without the 8-bit switch: loaded or refused, never a read outside
// the data or the planes.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "base/graphics/picture.h"
#include "base/graphics/picture_load.h"
#include "fuzz_support.h"
#include "host/host_dialog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzQuietOnce();
  if (size == 0) return 0;
  for (int variant = 0; variant < 4; ++variant) {
    FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (f == nullptr) return 0;
    CPicture pic;
    pic.Init();
    pic.want8Bit = variant & 1;
    pic.fromPack = (variant >> 1) & 1;
    pic.bytesLeft = static_cast<int32_t>(size);
    const char* why = nullptr;
    if (LoadDwqFromStream(&pic, f, &why)) {
      // Touch every pixel and mask byte the picture claims to have.
      unsigned sum = 0;
      const size_t n = static_cast<size_t>(pic.width) * pic.height;
      const uint8_t* bytes = reinterpret_cast<const uint8_t*>(pic.pixels);
      for (size_t i = 0; i < n * (pic.is8Bit ? 1 : 4); i += 61) sum += bytes[i];
      if (pic.MaskUsable())
        for (size_t i = 0; i < n; i += 61) sum += pic.mask[i];
      if (pic.validLeft < 0 || pic.validTop < 0 || pic.validRight > pic.width || pic.validBottom > pic.height)
        __builtin_trap();
      (void)sum;
    }
    std::fclose(f);
  }
  HostTakeBoxes();
  HostTakeDebugLines();
  return 0;
}
