/*
 * Decodes one PNG at a time through libpng into a reusable row buffer, then turns the stored rows
 * into 32-bit pixels, palette indices or an alpha mask. ReadPng has to succeed first, because the
 * expanding methods rely on the header values, row pointers and palette it leaves behind, and the
 * next ReadPng replaces them. Input is limited by a byte budget in the session that PngRead counts
 * down. Errors from libpng or from the checks here pass through PngError, which jumps back into
 * ReadPng for one shared cleanup.
 */
#include "base/graphics/png_reader.h"

#include <png.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t kMiB = 1024 * 1024;
constexpr size_t kFirstCapacity = 4 * kMiB;
constexpr size_t kAllocationExtra = 4352;
constexpr int kFirstRows = 2048;
constexpr double kMaxDeflateRatio = 1032;

}  // namespace

// The state one ReadPng shares with libpng's callbacks. It lives outside the
// frame that calls setjmp, so nothing in that frame changes after it.
struct PngReadSession {
  FILE* stream;
  int64_t left;
  char message[128];
};

namespace {

// The budget is tested before the read, so the stream is never advanced beyond the caller's limit.
// png_error does not return, so left shrinks after complete reads only.
void PngRead(png_structp png, png_bytep out, size_t n) {
  PngReadSession* s = static_cast<PngReadSession*>(png_get_io_ptr(png));
  if (static_cast<int64_t>(n) > s->left || std::fread(out, 1, n, s->stream) != n) {
    png_error(png, "the PNG data end early");
  }
  s->left -= static_cast<int64_t>(n);
}

// libpng requires that an error handler never returns. The text is copied into the session, cut to
// 127 characters if longer, so that it outlives the jump.
void PngError(png_structp png, png_const_charp msg) {
  PngReadSession* s = static_cast<PngReadSession*>(png_get_error_ptr(png));
  std::snprintf(s->message, sizeof(s->message), "%s", msg ? msg : "libpng error");
  png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

}  // namespace

CPngHolder::CPngHolder() {
  // 65793 is 0x010101, so the product repeats the level in red, green and blue: 0x80 becomes
  // 0x808080.
  for (int i = 0; i < 256; ++i) palette_[i] = static_cast<uint32_t>(i) * 65793u;
  Reserve(kFirstCapacity, kFirstRows);
}

CPngHolder::~CPngHolder() { std::free(buffer_); }

// Makes room for need bytes of rows and for the row pointers. Growing discards the old contents,
// so pointers in rows_ must be set again afterwards. Sizes round up to whole MiB: 5,000,000 bytes
// give 5,242,880. The new block is obtained before the old one is freed, so a failed allocation
// leaves the holder as it was.
bool CPngHolder::Reserve(size_t need, int rows) {
  if (need > capacity_ || buffer_ == nullptr) {
    size_t cap = need <= kFirstCapacity && buffer_ == nullptr ? kFirstCapacity : (need + kMiB - 1) / kMiB * kMiB;
    uint8_t* fresh = static_cast<uint8_t*>(std::malloc(cap + kAllocationExtra));
    if (fresh == nullptr) return false;
    std::free(buffer_);
    buffer_ = fresh;
    capacity_ = cap;
  }
  if (static_cast<int>(rows_.size()) < rows) rows_.resize(static_cast<size_t>(rows));
  return true;
}

bool CPngHolder::ReadPng(FILE* stream, int64_t limit, int64_t max_pixels, const char** error) {
  // Static, so the pointer handed out through error stays valid after the return; a later libpng
  // failure in any holder overwrites the text.
  static char message[128];
  PngReadSession* session = static_cast<PngReadSession*>(std::calloc(1, sizeof(PngReadSession)));
  if (session == nullptr) {
    *error = "no memory";
    return false;
  }
  session->stream = stream;
  session->left = limit;
  width_ = 0;
  height_ = 0;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, session, PngError, PngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr) {
    png_destroy_read_struct(png ? &png : nullptr, nullptr, nullptr);
    std::free(session);
    *error = "libpng could not start";
    return false;
  }
  bool ok = false;
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_set_read_fn(png, session, PngRead);
    png_read_info(png, info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, type = 0, interlace = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &type, &interlace, nullptr, nullptr);
    // Stored ahead of the size check, since the caller may ask for the dimensions of a picture
    // refused as too large.
    width_ = static_cast<int>(w);
    height_ = static_cast<int>(h);
    if (static_cast<int64_t>(w) * static_cast<int64_t>(h) > max_pixels) png_error(png, "the picture is too large");
    depth_ = depth;
    color_type_ = type;
    alpha_ = false;
    switch (type) {
      case PNG_COLOR_TYPE_RGB: channels_ = 3; break;
      case PNG_COLOR_TYPE_PALETTE: channels_ = 1; break;
      case PNG_COLOR_TYPE_GRAY_ALPHA: channels_ = 2; alpha_ = true; break;
      case PNG_COLOR_TYPE_RGB_ALPHA: channels_ = 4; alpha_ = true; break;
      default: channels_ = 1; break;
    }
    // Rows are padded to a multiple of 4 bytes: 5 RGB pixels of 8 bits are 120 bits, (120 + 31) /
    // 32 * 4 = 16 bytes for 15 of data.
    row_bytes_ = (static_cast<size_t>(channels_) * w * static_cast<size_t>(depth) + 31) / 32 * 4;
    if (interlace != PNG_INTERLACE_NONE) png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // libpng writes this many bytes through each row pointer, so a longer row would run into the
    // next one, or past the buffer on the last.
    if (png_get_rowbytes(png, info) > row_bytes_) png_error(png, "unexpected row size");
    // Deflate packs at most 1032 bytes into one, so rows the rest of the
    // file cannot fill are refused before their buffer is made.
    if ((static_cast<double>(png_get_rowbytes(png, info)) + 1) * h > (static_cast<double>(session->left) + 1) * kMaxDeflateRatio)
      png_error(png, "the PNG's size is more than its data can fill (cut short, or a false size)");
    if (!Reserve(row_bytes_ * h, static_cast<int>(h))) png_error(png, "no memory for the rows");
    for (png_uint_32 r = 0; r < h; ++r) rows_[r] = buffer_ + r * row_bytes_;
    if (type == PNG_COLOR_TYPE_PALETTE) {
      png_colorp plte = nullptr;
      int count = 0;
      if (!png_get_PLTE(png, info, &plte, &count)) count = 0;
      for (int i = 0; i < 256; ++i) {
        // Entries beyond the file's palette become black, so an index that is too high still finds
        // a defined colour.
        palette_[i] = i < count ? (static_cast<uint32_t>(plte[i].red) << 16) |
                                      (static_cast<uint32_t>(plte[i].green) << 8) | plte[i].blue
                                : 0u;
      }
    }
    png_read_image(png, rows_.data());
    // Set after the last call that can raise an error, so every jump to the else branch leaves ok
    // false.
    ok = true;
  } else {
    std::memcpy(message, session->message, sizeof(message));
    *error = message;
  }
  png_destroy_read_struct(&png, &info, nullptr);
  if (!ok && capacity_ > kFirstCapacity) {
    // A picture that failed keeps nothing it grew the buffers for.
    std::free(buffer_);
    buffer_ = nullptr;
    capacity_ = 0;
    // Swapping with an empty vector releases the storage, which clear() would keep.
    std::vector<uint8_t*>().swap(rows_);
    Reserve(kFirstCapacity, kFirstRows);
  }
  std::free(session);
  return ok;
}

bool CPngHolder::CanExpand() const {
  switch (color_type_) {
    case PNG_COLOR_TYPE_PALETTE:
      return depth_ == 1 || depth_ == 2 || depth_ == 4 || depth_ == 8;
    case PNG_COLOR_TYPE_GRAY:
      return depth_ == 1 || depth_ == 2 || depth_ == 4 || depth_ == 8 || depth_ == 16;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
    case PNG_COLOR_TYPE_RGB:
    case PNG_COLOR_TYPE_RGB_ALPHA:
      return depth_ == 8 || depth_ == 16;
    default:
      return false;
  }
}

// Call after a successful ReadPng and when CanExpand is true: the packed branches divide by 8 /
// depth_, which would be 0 for a 16-bit palette picture. Alpha samples are ignored.
void CPngHolder::ExpandPngRows(uint32_t* pixels) const {
  const size_t ss = depth_ == 16 ? 2 : 1;  // bytes per sample
  for (int y = 0; y < height_; ++y) {
    const uint8_t* row = rows_[static_cast<size_t>(y)];
    uint32_t* out = pixels + static_cast<size_t>(y) * width_;
    if (color_type_ == PNG_COLOR_TYPE_PALETTE) {
      const int per_byte = 8 / depth_;
      const int mask = (1 << depth_) - 1;
      for (int x = 0; x < width_; ++x) {
        // Leftmost pixels sit in the high bits. At depth 2, x = 5 is the second pixel of byte 1:
        // shift = 8 - 2 * 2 = 4, which selects bits 5 and 4.
        int shift = 8 - depth_ * (x % per_byte + 1);
        out[x] = palette_[(row[x / per_byte] >> shift) & mask];
      }
    } else if (color_type_ == PNG_COLOR_TYPE_GRAY && depth_ < 8) {
      // 1, 2 or 4-bit grey, high bits first: the level scaled to 0..255
      // (1 bit: 0 or 255; 2 bits: steps of 85; 4 bits: steps of 17).
      const int per_byte = 8 / depth_;
      const int mask = (1 << depth_) - 1;
      const uint32_t scale = 255u / static_cast<uint32_t>(mask);
      for (int x = 0; x < width_; ++x) {
        const int shift = 8 - depth_ * (x % per_byte + 1);
        out[x] = ((row[x / per_byte] >> shift) & mask) * scale * 65793u;
      }
    } else if (color_type_ == PNG_COLOR_TYPE_GRAY || color_type_ == PNG_COLOR_TYPE_GRAY_ALPHA) {
      // PNG stores 16-bit samples high byte first, so reading the first byte of each sample keeps
      // its upper 8 bits.
      const size_t step = static_cast<size_t>(channels_) * ss;
      for (int x = 0; x < width_; ++x) out[x] = row[static_cast<size_t>(x) * step] * 65793u;
    } else {
      const size_t step = static_cast<size_t>(channels_) * ss;
      for (int x = 0; x < width_; ++x) {
        const uint8_t* p = row + static_cast<size_t>(x) * step;
        out[x] = (static_cast<uint32_t>(p[0]) << 16) | (static_cast<uint32_t>(p[ss]) << 8) | p[2 * ss];
      }
    }
  }
}

// Needs IsIndexed8, as it takes one byte per pixel. The grey ramp is computed here because
// palette_ may still hold the colours of an earlier palette picture.
void CPngHolder::CopyPngPalette(uint8_t* indices, uint32_t* palette) const {
  for (int y = 0; y < height_; ++y)
    std::memcpy(indices + static_cast<size_t>(y) * width_, rows_[static_cast<size_t>(y)], static_cast<size_t>(width_));
  for (int i = 0; i < 256; ++i)
    palette[i] = color_type_ == PNG_COLOR_TYPE_PALETTE ? palette_[i] : static_cast<uint32_t>(i) * 65793u;
}

// Alpha is the last sample of a pixel. For 16-bit RGBA, step is 8 and last is 6, the high byte of
// alpha. Without an alpha channel this would pick up a grey, index or blue sample instead.
void CPngHolder::ExtractPngAlpha(uint8_t* mask) const {
  const size_t ss = depth_ == 16 ? 2 : 1;
  const size_t step = static_cast<size_t>(channels_) * ss;
  const size_t last = static_cast<size_t>(channels_ - 1) * ss;
  for (int y = 0; y < height_; ++y) {
    const uint8_t* row = rows_[static_cast<size_t>(y)];
    uint8_t* out = mask + static_cast<size_t>(y) * width_;
    for (int x = 0; x < width_; ++x) out[x] = row[static_cast<size_t>(x) * step + last];
  }
}
