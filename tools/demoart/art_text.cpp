#include "art_text.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "host/host_font.h"
#include "host/host_text.h"

namespace demoart {

void Text(Sheet& s, const char* utf8, int size, double cx, double cy, Rgb ink, double alpha) {
  auto font = CHostFont::Create(SjisLiteral("ＭＳ ゴシック"), size * 2, 0, 700, false);
  if (!font) return;
  // Plain ASCII is the same in Shift-JIS (and the converted texts are kept
  // by their address, which a caller's buffer reuses).
  bool ascii = true;
  for (const char* p = utf8; *p; ++p) ascii = ascii && static_cast<unsigned char>(*p) < 0x80;
  const char* text = ascii ? utf8 : SjisLiteral(utf8);
  const int len = static_cast<int>(std::strlen(text));
  int tw = 0, th = 0;
  font->Measure(text, len, &tw, &th);
  const int bw = tw + 4, bh = th + 4;
  std::vector<uint8_t> big(size_t(bw) * bh, 0);
  font->Draw8(big.data(), bw, bh, bw, 2, 2, text, len, 255);
  const int x0 = int(cx - bw / 4.0), y0 = int(cy - bh / 4.0);
  for (int y = 0; y < bh / 2; ++y)
    for (int x = 0; x < bw / 2; ++x) {
      const size_t b = size_t(2 * y) * bw + 2 * x;
      const double a = (big[b] + big[b + 1] + big[b + bw] + big[b + bw + 1]) / (4.0 * 255);
      s.Put(x0 + x, y0 + y, ink, a * alpha);
    }
}

}  // namespace demoart
