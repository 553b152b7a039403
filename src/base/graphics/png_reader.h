// PNG payloads of picture files, read through libpng into one holder that
// is kept for the run: the raw rows, the palette and the header values. The
// rows are turned into pixels, palette indices or the mask by the steps
// below. libpng's errors are caught inside ReadPng; nothing of libpng's
// error path crosses our own frames.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

class CPngHolder {
 public:
  CPngHolder();
  ~CPngHolder();
  CPngHolder(const CPngHolder&) = delete;
  CPngHolder& operator=(const CPngHolder&) = delete;

  // Reads one PNG from the stream, at most `limit` bytes of it. False when
  // libpng reports an error, the data end early, or the picture would pass
  // `max_pixels` pixels (Width and Height then tell its size); `error` then
  // says why.
  bool ReadPng(FILE* stream, int64_t limit, int64_t max_pixels, const char** error);

  // Whether the rows can become 32-bit pixels (ExpandPngRows) and whether
  // they are one byte per pixel of palette indices or grey (CopyPngPalette).
  bool CanExpand() const;
  bool IsIndexed8() const { return depth_ == 8 && channels_ == 1; }

  // 32-bit pixels 0x00RRGGBB, width x height, rows without padding.
  void ExpandPngRows(uint32_t* pixels) const;
  // The first width bytes of each row as indices, and the palette (for a grey
  // picture the grey ramp) into `palette` (256 entries).
  void CopyPngPalette(uint8_t* indices, uint32_t* palette) const;
  // The mask from the alpha samples (colour types 4 and 6).
  void ExtractPngAlpha(uint8_t* mask) const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  int ColorType() const { return color_type_; }
  int BitDepth() const { return depth_; }
  bool HasAlpha() const { return alpha_; }
  // Bytes the row buffer holds (4 MiB at first; it grows for larger
  // pictures and goes back after a picture that failed).
  size_t Capacity() const { return capacity_; }

 private:
  friend struct PngReadSession;
  bool Reserve(size_t row_bytes, int rows);

  uint8_t* buffer_ = nullptr;   // the rows, row_bytes_ apart
  size_t capacity_ = 0;
  std::vector<uint8_t*> rows_;  // pointers into buffer_
  uint32_t palette_[256];
  int width_ = 0;
  int height_ = 0;
  int color_type_ = 0;
  int depth_ = 0;
  int channels_ = 1;
  size_t row_bytes_ = 0;
  bool alpha_ = false;
};
