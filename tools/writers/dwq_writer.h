// Writers of picture files (".dwq": a 64-byte header, a bitmap, packed
// bitmap, JPEG or PNG payload and the mask image) and picture packs (".gtb"
// index and ".gpk" data), as the engine reads them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A picture to write: 0x00RRGGBB pixels and, when not empty, a mask of
// w x h bytes (0 transparent .. 255 opaque).
struct DwqImage {
  int w = 0;
  int h = 0;
  std::vector<uint32_t> px;
  std::vector<uint8_t> mask;
};

// A picture of w x h whose pixel (x, y) is colour(x, y), with the mask
// mask(x, y) when one is given (OpaqueMask: opaque throughout), none else.
DwqImage PaintedDwqImage(int w, int h, const std::function<uint32_t(int, int)>& colour,
                         const std::function<uint8_t(int, int)>& mask = {});
inline uint8_t OpaqueMask(int, int) { return 255; }

// The header fields the engine reads.
struct DwqHeaderFields {
  char kind = '0';
  bool margins = false;  // writes "A" at 58
  int32_t top = 0, left = 0, right = 0, bottom = 0;
  uint32_t payload_size = 0;
  int32_t width = 0;
  int32_t height = 0;
};
std::vector<uint8_t> BuildDwqHeader(const DwqHeaderFields& f);

// Margins (rows and columns with nothing visible) found from a mask.
void MarginsFromMask(const DwqImage& img, DwqHeaderFields* f);

// The packed coding of rows of w bytes: each row XORed with the row above
// (the first with zeros), then zero runs (0, count up to 255) and literal
// non-zero bytes; runs never cross a row.
std::vector<uint8_t> PackRows(const uint8_t* rows, int w, int h);

// Palette indices: the exact colours when there are at most 256, else the
// nearest of a 6 x 7 x 6 colour cube.
void Palettize(const DwqImage& img, std::vector<uint8_t>* indices, std::vector<uint32_t>* palette);

// Bitmap payloads: 14-byte file header, 40-byte info header, palette, rows.
// 24-bit pixels are stored red, green, blue; rows top first. The height
// field is written as -h, or as h with positive_height.
std::vector<uint8_t> BuildBmpPayload24(const DwqImage& img, bool positive_height = false);
std::vector<uint8_t> BuildBmpPayload8(int w, int h, const std::vector<uint8_t>& indices,
                                      const std::vector<uint32_t>& palette, bool positive_height = false);
// The packed payload (8-bit, rows in the packed coding).
std::vector<uint8_t> BuildPackedPayload(int w, int h, const std::vector<uint8_t>& indices,
                                        const std::vector<uint32_t>& palette);
// The mask image: headers, a grey palette, the mask in the packed coding.
std::vector<uint8_t> BuildMaskImage(int w, int h, const std::vector<uint8_t>& mask);

enum class DwqKind { kBmp, kBmp8, kBmpPacked, kJpeg, kPng };

struct DwqWriteOptions {
  bool margins = false;  // margins from the mask, "A" set
  int jpeg_quality = 90;
};

// A whole picture file of the kind: '0' bitmap, '2' bitmap and mask, '3'
// packed bitmap and mask (an opaque one when the image has none), '5' JPEG,
// '7' JPEG and mask, '8' PNG (the mask becomes its alpha). Empty on failure.
std::vector<uint8_t> BuildDwq(DwqKind kind, const DwqImage& img, const DwqWriteOptions& opt = {});
// A bitmap file of w x h pixels of one colour, with an opaque mask when
// `masked` (also opaque where the picture is drawn with transparency).
std::vector<uint8_t> PlainDwq(int w, int h, uint32_t colour, bool masked = true);
// A kind '5' or '7' file around a JPEG stored as it is; w and h go into the
// header.
std::vector<uint8_t> BuildDwqFromJpeg(const std::vector<uint8_t>& jpeg, int w, int h,
                                      const std::vector<uint8_t>* mask, bool margins = false);

struct DwqPackEntry {
  std::string name;  // picture name without folder; stored lower-cased
  std::vector<uint8_t> data;  // the picture file
};
// The index and the data of one pack; entries are sorted by their
// lower-cased names. wide adds the 64-bit offsets and the "over2G!" trailer.
void BuildDwqPack(std::vector<DwqPackEntry> entries, bool wide, std::vector<uint8_t>* gtb,
                  std::vector<uint8_t>* gpk);
