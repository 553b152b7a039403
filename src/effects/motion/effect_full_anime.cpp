#include "effects/motion/effect_full_anime.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/files/file_access.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "host/byte_order.h"

// Words: 29 frames, 30 the movie number 0..999, 31 frames per picture, 32
// hold (a picture already shown is not decoded again), 33-44 kept.
int CEffectFullAnime::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 16);
  r[29] = p.Get(1, 20);
  r[30] = std::clamp(p.Get(2, 0), 0, 999);
  p.Store(r, 3, {1, 0});
  for (int k = 5; k <= 16; ++k) r[28 + k] = p.Get(k, 0);
  Start(r, kNumber, r[29]);
  lastDecoded_ = -1;
  return 1;
}

void CEffectFullAnime::FrameName(int movie, int m, char* out, size_t size) {
  std::snprintf(out, size, "dwq\\an\\an%d%d%d%d%d%d.dwq", movie / 100, (movie / 10) % 10, movie % 10, m / 100,
                (m / 10) % 10, m % 10);
}

void CEffectFullAnime::Print(EffectLayer& r, int) {
  const int32_t total = r[kLayerTotal];
  const int32_t f = total < 1 ? 0 : std::min(r[kLayerFrame], total - 1);
  const int32_t m = std::max(f, 0) / std::max(r[31], 1);
  if (m == lastDecoded_ && r[32] != 0) return;
  lastDecoded_ = m;
  char name[64];
  FrameName(std::clamp(r[30], 0, 999), m, name, sizeof name);
  FILE* file = OpenGameFile(name);
  if (!file) return;
  Decode(file);
  std::fclose(file);
}

namespace {

// A row of colour indices through the table: eight indices read at once
// and the colours stored in pairs.
void MapRow(uint32_t* dst, const uint8_t* from, int n, const uint32_t* colours) {
  int x = 0;
  for (; x + 8 <= n; x += 8) {
    uint64_t b;
    std::memcpy(&b, from + x, 8);
    for (int k = 0; k < 8; k += 2) {
      const uint64_t pair = colours[(b >> (8 * k)) & 255] | uint64_t{colours[(b >> (8 * k + 8)) & 255]} << 32;
      std::memcpy(dst + x + k, &pair, 8);
    }
  }
  for (; x < n; ++x) dst[x] = colours[from[x]];
}

}  // namespace

bool CEffectFullAnime::Decode(FILE* f) {
  uint8_t head[64 + 14 + 40];
  if (std::fread(head, 1, sizeof head, f) != sizeof head || !ScreenPixels) return false;
  const uint8_t* info = head + 64 + 14;
  const int32_t width = static_cast<int32_t>(LeU32(info + 4));
  // The rows are read from the top either way; a negative height says so.
  const int64_t height = std::llabs(static_cast<int64_t>(static_cast<int32_t>(LeU32(info + 8))));
  const uint32_t used = LeU32(info + 32);
  // Only 8-bit pictures carry the colour table every row is mapped through.
  if (LeU16(info + 14) != 8 || used > 256 || width < 1 || height < 1) return false;
  uint32_t colours[256] = {};
  const uint32_t entries = used == 0 ? 256 : used;
  uint8_t table[256 * 4];
  if (std::fread(table, 4, entries, f) != entries) return false;
  for (uint32_t i = 0; i < entries; ++i) colours[i] = table[i * 4] | table[i * 4 + 1] << 8 | table[i * 4 + 2] << 16;
  // Rows are stored from the top, each padded to four bytes; the overlap
  // of the picture and the screen is drawn.
  const int64_t stride = (int64_t{width} + 3) & ~int64_t{3};
  const int columns = static_cast<int>(std::min<int64_t>(width, ScreenWidth));
  const int rows = static_cast<int>(std::min<int64_t>(height, ScreenHeight));
  auto* bytes = reinterpret_cast<uint8_t*>(control_->ScratchBuffer());
  // As many whole rows as the scratch buffer holds are read at once: one
  // read of a block costs what one row's did, and the padding needs no
  // seek. A row is drawn when its visible bytes were read.
  const int64_t block = std::min<int64_t>(static_cast<int64_t>(control_->ScratchWords() * 4) / stride, rows);
  if (block < 1) {
    for (int y = 0; y < rows; ++y) {
      if (std::fread(bytes, 1, static_cast<size_t>(columns), f) != static_cast<size_t>(columns)) return true;
      MapRow(ScreenPixels + static_cast<size_t>(y) * ScreenWidth, bytes, columns, colours);
      if (stride > columns && std::fseek(f, static_cast<long>(stride - columns), SEEK_CUR) != 0) return true;
    }
    return true;
  }
  for (int y = 0; y < rows;) {
    const int64_t n = std::min<int64_t>(block, rows - y);
    const size_t got = std::fread(bytes, 1, static_cast<size_t>(n * stride), f);
    for (int64_t k = 0; k < n; ++k, ++y) {
      if (static_cast<int64_t>(got) < k * stride + columns) return true;
      const uint8_t* from = bytes + k * stride;
      MapRow(ScreenPixels + static_cast<size_t>(y) * ScreenWidth, from, columns, colours);
    }
  }
  return true;
}
