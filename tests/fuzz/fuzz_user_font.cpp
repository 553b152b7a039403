// User bitmap font files from untrusted bytes: the header and every glyph
// slot the input can name must load or be refused without reading outside
// the file.
#include <cstddef>
#include <cstdint>

#include "base/text/user_font.h"
#include "fuzz_support.h"
#include "host/host_dialog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzQuietOnce();
  CUserFont font(data, size, "fuzz");
  HostTakeBoxes();
  const int s = font.GlyphSize();
  unsigned sum = 0;
  // Codes at the edges of the slot table, and a few taken from the input.
  const unsigned char fixed[][2] = {{0x81, 0x3F}, {0x81, 0x40}, {0x9F, 0xFE}, {0xE0, 0x3F}, {0xEF, 0xFE},
                                    {0xEF, 0xFF}, {0xF0, 0x40}, {0x82, 0xA0}, {0x41, 0x42}};
  for (const auto& cell : fixed) {
    const uint8_t* g = font.GetGlyph(cell);
    for (int i = 0; i < s * s; ++i) sum += g[i];
  }
  for (size_t i = 64; i + 1 < size && i < 64 + 32; i += 2) {
    const uint8_t* g = font.GetGlyph(data + i);
    for (int k = 0; k < s * s; ++k) sum += g[k];
  }
  return sum == 0xFFFFFFFFu ? 1 : 0;
}
