// The bitmap payloads of picture files (plain and packed), the mask image
// that follows them, and the valid rectangle found from the mask.
#include <algorithm>
#include <cstring>

#include "base/graphics/aligned_block.h"
#include "base/graphics/dwq_load_shared.h"
#include "base/graphics/picture.h"
#include "host/byte_order.h"

namespace {

int BitCount(const uint8_t* info) { return LeU16(info + 14); }
// Palette entries of an 8-bit bitmap: colours used, or 256 when 0.
int64_t PaletteEntries(const uint8_t* info) {
  // Reading the count as unsigned turns a negative field into a huge one, which ReadBmpHeader and
  // ReadMask reject with their limit of 256.
  uint32_t used = static_cast<uint32_t>(LeI32(info + 32));
  return used == 0 ? 256 : static_cast<int64_t>(used);
}

}  // namespace

// A non-zero byte is XORed with the pixel above; a zero byte is followed by a count of pixels
// copied from above. With prev 5 5 5 5 7 and data 3 0 4, the row becomes 6 5 5 5 7. The position
// in at moves on only when the whole row succeeds.
bool DwqUnpackRow(const uint8_t* src, size_t size, size_t* at, uint8_t* row, const uint8_t* prev, int width) {
  size_t i = *at;
  int x = 0;
  while (x < width) {
    if (i >= size) return false;
    uint8_t b = src[i++];
    if (b != 0) {
      row[x] = b ^ prev[x];
      ++x;
      continue;
    }
    if (i >= size) return false;
    int run = src[i++];
    // A run may not cross the end of the row, which also keeps the copy inside both row buffers. A
    // run of 0 adds no pixels but still uses up two bytes, so the loop ends at the latest when the
    // data do.
    if (run > width - x) return false;
    std::memcpy(row + x, prev + x, static_cast<size_t>(run));  // zeros XOR the row above
    x += run;
  }
  *at = i;
  return true;
}

int CPicture::ReadBmpHeader(FILE* f, uint32_t* colors) {
  if (!DwqRead(this, f, bmpFileHeader, 14) || !DwqRead(this, f, bmpInfoHeader, 40)) return 0;
  const int bits = BitCount(bmpInfoHeader);
  if (bits != 8 && bits != 24) return 0;
  // Clearing the whole table gives index bytes beyond the stored entries the colour 0 instead of
  // leftover values.
  for (int i = 0; i < 256; ++i) colors[i] = 0;
  if (bits != 8) return 1;
  const int64_t entries = PaletteEntries(bmpInfoHeader);
  // This bound protects both the 1024-byte buffer and the 256-entry table.
  if (entries > 256) return 0;
  uint8_t pal[1024];
  if (!DwqRead(this, f, pal, static_cast<size_t>(entries) * 4)) return 0;
  for (int64_t i = 0; i < entries; ++i)
    colors[i] = (static_cast<uint32_t>(pal[4 * i + 2]) << 16) | (static_cast<uint32_t>(pal[4 * i + 1]) << 8) |
                pal[4 * i];
  // Setting is8Bit changes the plane size from four bytes per pixel to one, so this has to happen
  // before the planes are sized. A 24-bit bitmap has already returned above and does not get the
  // flag here.
  if (want8Bit) {
    if (paletteBlock == nullptr) {
      paletteBlock = AllocAlignedBlock(kPaletteBlockBytes);
      palette = reinterpret_cast<uint32_t*>(paletteBlock);  // the block itself is 64-byte aligned
    }
    if (palette == nullptr) return 0;
    std::memcpy(palette, colors, 256 * sizeof(uint32_t));
    is8Bit = 1;
  }
  return 1;
}

// Needs the header and is8Bit as ReadBmpHeader leaves them. The text in why is set only when the
// result is false.
bool DwqBmpGeometryOk(CPicture* p, const char** why) {
  const uint8_t* info = p->bmpInfoHeader;
  const int64_t w = LeI32(info + 4);
  int64_t h = LeI32(info + 8);
  if (h < 0) h = -h;
  const int bits = BitCount(info);
  if (w < 1 || h < 1) {
    *why = "the bitmap has no size";
    return false;
  }
  if (!DwqPlaneAllowed(p, w, h)) {
    *why = "the bitmap is too large";
    return false;
  }
  // Rows are padded to a multiple of 4 bytes: 5 pixels at 24 bits take 15 bytes and are stored as
  // 16.
  const int64_t stride = (bits / 8 * w + 3) / 4 * 4;
  if (p->isPacked && bits != 8) {
    *why = "a packed bitmap must have 8 bits per pixel";
    return false;
  }
  // The two limits follow the two readers in ReadBmpPixels: 24-bit rows go through the load buffer
  // in blocks, the others one by one through a fixed row array on the stack.
  const bool blocks = bits == 24 && !p->is8Bit;
  if ((blocks && stride > kDwqBulkBytes) || (!blocks && stride > kDwqMaxRowBytes) ||
      (p->isPacked && w > kDwqMaxRowBytes)) {
    *why = "the bitmap rows are too long";
    return false;
  }
  // The planes are made only for rows the data can fill: plain rows are
  // stored whole; a packed row costs at least one byte per 255 pixels.
  const int64_t left = std::max<int32_t>(p->bytesLeft, 0);
  if (!p->isPacked && stride * h > left) {
    *why = "the bitmap's rows are more than its data hold (cut short, or a false size)";
    return false;
  }
  if (p->isPacked) {
    // 54 is the 14-byte and 40-byte headers already read; the palette comes off too. For the last
    // test, a 640-pixel row counts as at least (640 + 254) / 255 = 3 bytes, so 480 such rows need
    // 1440.
    const int64_t packed = int64_t{p->payloadSize} - 54 - (bits == 8 ? 4 * PaletteEntries(info) : 0);
    if (packed < 0 || packed > left || packed < h * ((w + 254) / 255)) {
      *why = "the packed bitmap's rows are more than its data can fill (cut short, or a false size)";
      return false;
    }
  }
  return true;
}

// The arithmetic is 32-bit, so it relies on a header whose size has passed DwqBmpGeometryOk. Only
// the fields change; the planes are not resized here.
void CPicture::SetBmpGeometry() {
  const int32_t w = LeI32(bmpInfoHeader + 4);
  const int32_t h = LeI32(bmpInfoHeader + 8);
  width = w;
  height = h < 0 ? -h : h;
  rowStride = (BitCount(bmpInfoHeader) / 8 * w + 3) / 4 * 4;
  // The sign says where the rows start; the file stores them top row first
  // either way, so it is only recorded.
  rowStart = h < 0 ? 0 : height - 1;
  rowStep = h < 0 ? 1 : -1;
}

int CPicture::ReadBmpPixels(FILE* f, const uint32_t* colors) {
  if (!PixelsUsable() || rowStride < 1) return 0;
  const int bits = BitCount(bmpInfoHeader);
  if (bits == 24 && !is8Bit) {
    uint8_t* buf = DwqLoadBuffer();
    if (buf == nullptr || rowStride > kDwqBulkBytes) return 0;
    // The check above keeps rowStride within the block size, so this is at least 1 and the loop
    // advances. With 400 rows per block, a height of 1000 is read as 400, 400 and 200.
    const int per_block = kDwqBulkBytes / rowStride;
    for (int y = 0; y < height;) {
      const int n = std::min(height - y, per_block);
      if (!DwqRead(this, f, buf, static_cast<size_t>(n) * rowStride)) return 0;
      for (int r = 0; r < n; ++r) {
        const uint8_t* src = buf + static_cast<size_t>(r) * rowStride;
        uint32_t* dst = pixels + static_cast<size_t>(y + r) * width;
        // The first byte of each triple becomes the high colour byte, the reverse of the palette
        // entries, whose third byte goes there.
        for (int x = 0; x < width; ++x)
          dst[x] = (static_cast<uint32_t>(src[3 * x]) << 16) | (static_cast<uint32_t>(src[3 * x + 1]) << 8) |
                   src[3 * x + 2];
      }
      y += n;
    }
    return 1;
  }
  // A 24-bit bitmap for a picture in 8-bit mode also ends here, since there are no indices to
  // store.
  if (bits != 8 || rowStride > kDwqMaxRowBytes) return 0;
  uint8_t row[kDwqMaxRowBytes];
  for (int y = 0; y < height; ++y) {
    // The padding has to be read to reach the next row, but only width bytes of it are used.
    if (!DwqRead(this, f, row, static_cast<size_t>(rowStride))) return 0;
    if (is8Bit) {
      std::memcpy(IndexBytes() + static_cast<size_t>(y) * width, row, static_cast<size_t>(width));
    } else {
      uint32_t* dst = pixels + static_cast<size_t>(y) * width;
      for (int x = 0; x < width; ++x) dst[x] = colors[row[x]];
    }
  }
  return 1;
}

int CPicture::ReadPackedBmpPixels(FILE* f, const uint32_t* colors) {
  if (!PixelsUsable() || width > kDwqMaxRowBytes) return 0;
  // The palette is always subtracted because DwqBmpGeometryOk accepts packed bitmaps only with 8
  // bits per pixel.
  const int64_t size = int64_t{payloadSize} - 54 - 4 * PaletteEntries(bmpInfoHeader);
  uint8_t* buf = DwqLoadBuffer();
  if (buf == nullptr || size < 0 || size > static_cast<int64_t>(kDwqLoadBufferBytes)) return 0;
  if (!DwqRead(this, f, buf, static_cast<size_t>(size))) return 0;
  // The row above the first one counts as all zeros, so the literal bytes of row 0 are the indices
  // themselves.
  uint8_t prev[kDwqMaxRowBytes] = {};
  uint8_t row[kDwqMaxRowBytes];
  size_t at = 0;
  for (int y = 0; y < height; ++y) {
    if (!DwqUnpackRow(buf, static_cast<size_t>(size), &at, row, prev, width)) return 0;
    // The XOR works on indices, not colours, so the previous row is kept here as indices; in
    // 32-bit mode the picture itself holds only the converted colours.
    std::memcpy(prev, row, static_cast<size_t>(width));
    if (is8Bit) {
      std::memcpy(IndexBytes() + static_cast<size_t>(y) * width, row, static_cast<size_t>(width));
    } else {
      uint32_t* dst = pixels + static_cast<size_t>(y) * width;
      for (int x = 0; x < width; ++x) dst[x] = colors[row[x]];
    }
  }
  return 1;
}

int CPicture::ReadMask(FILE* f) {
  if (width < 1 || height < 1 || width > kDwqMaxRowBytes) {
    maskValid = 0;
    return 0;
  }
  // From here on maskValid is 1, so each later failure goes through fail to clear it; otherwise a
  // half-filled plane would pass MaskUsable.
  if (!CreateMaskBuffer(width * height)) {
    maskValid = 0;
    return 0;
  }
  auto fail = [this]() {
    maskValid = 0;
    return 0;
  };
  uint8_t file_header[14];
  uint8_t info[40];
  if (!DwqRead(this, f, file_header, 14) || !DwqRead(this, f, info, 40)) return fail();
  // Only the palette count is taken from this header. The rows are unpacked at the picture's own
  // width and height.
  const int64_t entries = PaletteEntries(info);
  if (entries > 256) return fail();
  uint8_t pal[1024];
  if (!DwqRead(this, f, pal, static_cast<size_t>(entries) * 4)) return fail();
  uint8_t values[256] = {};
  // The first byte of each palette entry serves as the mask value. Indices without an entry map to
  // 0, which HitTest treats as transparent.
  for (int64_t i = 0; i < entries; ++i) values[i] = pal[4 * i];
  // From a plain file up to 3 MiB; inside a pack the entry's bytes left.
  uint8_t* buf = DwqLoadBuffer();
  if (buf == nullptr) return fail();
  // Fewer bytes than the limit is normal here. Passing got to DwqUnpackRow makes a mask that ends
  // too early fail instead of reading stale buffer bytes.
  const size_t got = DwqReadUpTo(this, f, buf, fromPack ? kDwqLoadBufferBytes : kDwqBulkBytes);
  uint8_t prev[kDwqMaxRowBytes] = {};
  uint8_t row[kDwqMaxRowBytes];
  size_t at = 0;
  for (int y = 0; y < height; ++y) {
    if (!DwqUnpackRow(buf, got, &at, row, prev, width)) return fail();
    std::memcpy(prev, row, static_cast<size_t>(width));
    uint8_t* dst = mask + static_cast<size_t>(y) * width;
    for (int x = 0; x < width; ++x) dst[x] = values[row[x]];
  }
  return 1;
}

// Leaves a margin around the non-zero mask bytes and does not trim the bottom. For a 100 x 50
// picture with mask in columns 20 to 60 and rows 10 to 30, the result is left 19, top 9, right 63
// (exclusive), bottom 50. An 8-bit picture or one without a usable mask keeps its rectangle.
void CPicture::CalcMaskRect() {
  if (is8Bit || !MaskUsable()) return;
  int top = -1;
  int first = width;
  int last = -1;
  for (int y = 0; y < height; ++y) {
    const uint8_t* m = mask + static_cast<size_t>(y) * width;
    int x0 = 0;
    while (x0 < width && m[x0] == 0) ++x0;
    if (x0 == width) continue;
    // The byte at x0 is non-zero, so the backward scan stops there at the latest and needs no
    // bounds test.
    int x1 = width - 1;
    while (m[x1] == 0) --x1;
    if (top < 0) top = y;
    first = std::min(first, x0);
    last = std::max(last, x1);
  }
  validTop = top < 0 ? height - 1 : (top > 0 ? top - 1 : 0);
  // With an all-zero mask, left lands past right: a width of 100 gives left 99 and right 2, so
  // ClipSrc finds nothing to draw.
  validLeft = last < 0 ? width - 1 : (first > 0 ? first - 1 : 0);
  int right = std::min(last + 2, width);
  if (right < width - 1) right += 1;
  validRight = right;
  validBottom = height;
}
