/*
 * Builds the client picture of a present and encodes pictures as PNG. HostComposeFrame clips the
 * destination to the client area, then either copies whole row pieces through
 * HostCopyRowRgbPacked, when nothing is scaled or converted, or samples the nearest source pixel
 * for each client pixel. The result is 0x00RRGGBB words, the form HostEncodePng reads. The encoder
 * builds the whole file in memory before HostWritePng opens the target.
 */
#include "host/host_display.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "host/host_compose.h"

int HostBytesPerPixel(EHostPixelFormat format) {
  switch (format) {
    case kHostXrgb8888:
    case kHostXbgr8888:
      return 4;
    case kHostBgr888:
    case kHostRgb888:
      return 3;
    case kHostRgb565:
    case kHostRgb555:
      return 2;
  }
  return 4;
}

// Does no range check: x and y must lie inside the frame. The offsets are widened before
// multiplying, so a large frame does not overflow int.
uint32_t HostFramePixel(const HostFrame& frame, int x, int y) {
  const uint8_t* p = static_cast<const uint8_t*>(frame.pixels) + static_cast<ptrdiff_t>(y) * frame.pitch +
                     static_cast<ptrdiff_t>(x) * HostBytesPerPixel(frame.format);
  uint32_t r = 0, g = 0, b = 0;
  switch (frame.format) {
    case kHostXrgb8888:
      b = p[0], g = p[1], r = p[2];
      break;
    case kHostXbgr8888:
    case kHostRgb888:
      r = p[0], g = p[1], b = p[2];
      break;
    case kHostBgr888:
      b = p[0], g = p[1], r = p[2];
      break;
    case kHostRgb565: {
      // Put together from bytes, low byte first, which also works at an odd address.
      const uint32_t w = p[0] | (p[1] << 8);
      r = (w >> 11) & 31, g = (w >> 5) & 63, b = w & 31;
      // Repeating the top bits makes the full range reach 255: a 5-bit 31 becomes 248 | 7 = 255,
      // and 16 becomes 128 | 4 = 132.
      r = (r << 3) | (r >> 2), g = (g << 2) | (g >> 4), b = (b << 3) | (b >> 2);
      break;
    }
    case kHostRgb555: {
      const uint32_t w = p[0] | (p[1] << 8);
      r = (w >> 10) & 31, g = (w >> 5) & 31, b = w & 31;
      r = (r << 3) | (r >> 2), g = (g << 3) | (g >> 2), b = (b << 3) | (b >> 2);
      break;
    }
  }
  return (r << 16) | (g << 8) | b;
}

void HostComposeFrame(const HostFrame& frame, const HostRect& src, const HostRect& dst, uint32_t fill, int width,
                      int height, std::vector<uint32_t>* out) {
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  const size_t size = static_cast<size_t>(width) * height;
  const bool usable = frame.pixels && src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0;
  // The visible part of dst, with x1 and y1 exclusive. With dst.x = -10, dst.w = 100 and width 64,
  // columns 0 to 63 are drawn.
  const int x0 = dst.x < 0 ? 0 : dst.x;
  const int y0 = dst.y < 0 ? 0 : dst.y;
  const int x1 = dst.x + dst.w > width ? width : dst.x + dst.w;
  const int y1 = dst.y + dst.h > height ? height : dst.y + dst.h;
  // A 32-bit frame shown one to one, its rectangle inside the frame: each
  // client row is a copy of a frame row with the top byte cleared.
  const bool direct = usable && frame.format == kHostXrgb8888 && src.w == dst.w && src.h == dst.h && src.x >= 0 &&
                      src.y >= 0 && src.x + src.w <= frame.width && src.y + src.h <= frame.height;
  if (direct && x0 == 0 && y0 == 0 && x1 == width && y1 == height) {
    out->resize(size);  // every pixel is written below
  } else {
    out->assign(size, fill & 0xFFFFFF);
  }
  // The picture already holds the fill colour here, because the resize branch needs a usable frame
  // that covers the client area.
  if (!usable || x1 <= x0 || y1 <= y0) return;
  if (direct) {
    const uint8_t* base = static_cast<const uint8_t*>(frame.pixels);
    for (int y = y0; y < y1; ++y) {
      // Clipping moves the start inside the source too: with src.y = 0 and dst.y = -10, client row
      // 0 reads frame row 10.
      const uint8_t* in = base + static_cast<ptrdiff_t>(src.y + y - dst.y) * frame.pitch +
                          static_cast<ptrdiff_t>(src.x + x0 - dst.x) * 4;
      HostCopyRowRgbPacked(in, out->data() + static_cast<size_t>(y) * width + x0, x1 - x0);
    }
    return;
  }
  // The source column under the centre of each client column, worked out
  // once per present rather than once per pixel (-1: outside the frame).
  thread_local std::vector<int> columns;
  // The vector keeps its storage between calls on a thread, and each entry in use is written again
  // below.
  columns.resize(static_cast<size_t>(x1 - x0));
  for (int x = x0; x < x1; ++x) {
    // The centre of column i lies at (2i + 1) / (2 dst.w) of the width. Going from 2 source
    // columns to 4 gives 2/8, 6/8, 10/8 and 14/8, cut to 0, 0, 1, 1. The product is 64-bit, and
    // the quotient stays below src.w.
    const int sx = src.x + static_cast<int>(((2LL * (x - dst.x) + 1) * src.w) / (2LL * dst.w));
    columns[static_cast<size_t>(x - x0)] = sx < 0 || sx >= frame.width ? -1 : sx;
  }
  const uint8_t* base = static_cast<const uint8_t*>(frame.pixels);
  for (int y = y0; y < y1; ++y) {
    // Pixel centres: the source row under the centre of this client row.
    const int sy = src.y + static_cast<int>(((2LL * (y - dst.y) + 1) * src.h) / (2LL * dst.h));
    // Rows outside the frame keep the fill colour.
    if (sy < 0 || sy >= frame.height) continue;
    uint32_t* row = out->data() + static_cast<size_t>(y) * width;
    const uint8_t* in = base + static_cast<ptrdiff_t>(sy) * frame.pitch;
    for (int x = x0; x < x1; ++x) {
      const int sx = columns[static_cast<size_t>(x - x0)];
      if (sx < 0) continue;
      if (frame.format == kHostXrgb8888) {
        uint32_t p;
        // memcpy, because the pitch need not keep the words aligned.
        std::memcpy(&p, in + static_cast<ptrdiff_t>(sx) * 4, 4);
        row[x] = p & 0xFFFFFF;
      } else {
        row[x] = HostFramePixel(frame, sx, sy);
      }
    }
  }
}

bool CHostDisplay::WritePng(const std::string& path) {
  std::vector<uint32_t> px;
  int w = 0, h = 0;
  if (!ReadFrame(&px, &w, &h)) return false;
  // ReadFrame gives rows without padding, so the width is also the pitch.
  return HostWritePng(path, px.data(), w, h, w);
}

namespace {

uint32_t Crc32(const uint8_t* data, size_t n, uint32_t crc = 0) {
  static uint32_t table[256];
  // The initialiser of a static local runs once even with several threads, so the table is
  // complete before its first use.
  static bool ready = [] {
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[i] = c;
    }
    return true;
  }();
  (void)ready;
  // Inverting on entry and on return lets a caller pass an earlier result as crc to carry on over
  // more data.
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void PutBe32(std::vector<uint8_t>* v, uint32_t x) {
  v->push_back(static_cast<uint8_t>(x >> 24));
  v->push_back(static_cast<uint8_t>(x >> 16));
  v->push_back(static_cast<uint8_t>(x >> 8));
  v->push_back(static_cast<uint8_t>(x));
}

// The length counts only the data, while the CRC covers the type and the data. An empty IEND
// therefore has length 0 but still a CRC over its four letters.
void Chunk(std::vector<uint8_t>* out, const char* type, const std::vector<uint8_t>& data) {
  PutBe32(out, static_cast<uint32_t>(data.size()));
  const size_t start = out->size();
  out->insert(out->end(), type, type + 4);
  out->insert(out->end(), data.begin(), data.end());
  PutBe32(out, Crc32(out->data() + start, out->size() - start));
}

}  // namespace

std::vector<uint8_t> HostEncodePng(const uint32_t* pixels, int width, int height, int pitch) {
  std::vector<uint8_t> out;
  // An empty result means failure; HostWritePng relies on this.
  if (width <= 0 || height <= 0 || !pixels) return out;
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  out.assign(kSignature, kSignature + 8);
  std::vector<uint8_t> ihdr;
  PutBe32(&ihdr, static_cast<uint32_t>(width));
  PutBe32(&ihdr, static_cast<uint32_t>(height));
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlace
  Chunk(&out, "IHDR", ihdr);

  // Filter byte 0 and R, G, B per pixel, row after row.
  std::vector<uint8_t> raw;
  raw.reserve(static_cast<size_t>(height) * (1 + 3 * static_cast<size_t>(width)));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    const uint32_t* row = pixels + static_cast<size_t>(y) * pitch;
    for (int x = 0; x < width; ++x) {
      raw.push_back(static_cast<uint8_t>(row[x] >> 16));
      raw.push_back(static_cast<uint8_t>(row[x] >> 8));
      raw.push_back(static_cast<uint8_t>(row[x]));
    }
  }
  // A zlib stream of stored deflate blocks.
  std::vector<uint8_t> z = {0x78, 0x01};
  size_t pos = 0;
  do {
    // A stored block has a 16-bit length, so 70000 bytes become blocks of 65535 and 4465.
    const size_t n = raw.size() - pos > 65535 ? 65535 : raw.size() - pos;
    // The lowest bit marks the last block, and the zero bits above it mean stored.
    z.push_back(pos + n == raw.size() ? 1 : 0);
    z.push_back(static_cast<uint8_t>(n));
    z.push_back(static_cast<uint8_t>(n >> 8));
    // The length is followed by its complement, both low byte first, unlike the big-endian PNG
    // fields.
    z.push_back(static_cast<uint8_t>(~n));
    z.push_back(static_cast<uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<ptrdiff_t>(pos), raw.begin() + static_cast<ptrdiff_t>(pos + n));
    pos += n;
  } while (pos < raw.size());
  // Adler-32 of the unpacked bytes, not of the blocks; zlib wants it at the end, high byte first.
  uint32_t a = 1, b = 0;
  for (uint8_t c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  PutBe32(&z, (b << 16) | a);
  Chunk(&out, "IDAT", z);
  Chunk(&out, "IEND", {});
  return out;
}

bool HostWritePng(const std::string& path, const uint32_t* pixels, int width, int height, int pitch) {
  const std::vector<uint8_t> png = HostEncodePng(pixels, width, height, pitch);
  if (png.empty()) return false;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
  // fclose comes first in the test so that it runs even after a short write. It also reports
  // errors from flushing buffered bytes.
  return std::fclose(f) == 0 && ok;
}
