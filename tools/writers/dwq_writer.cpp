/*
 * Builds image files and the packs that hold them. An image file is a 64-byte header, a payload
 * (BMP, row-packed BMP, JPEG or PNG) and, for some kinds, a mask stored as a second, packed BMP.
 * BuildDwq checks the image, makes the payload for the wanted kind, works out the margins and only
 * then writes the header, which needs the payload's size; JPEG images branch off to
 * BuildDwqFromJpeg. BuildDwqPack joins finished files into one data block with a sorted index.
 */
#include "writers/dwq_writer.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "writers/jpeg_writer.h"
#include "writers/png_io.h"

namespace {

void Put32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  p[3] = static_cast<uint8_t>(v >> 24);
}

void Append32(std::vector<uint8_t>* o, uint32_t v) {
  uint8_t b[4];
  Put32(b, v);
  o->insert(o->end(), b, b + 4);
}

// 14-byte file header and 40-byte info header.
std::vector<uint8_t> BmpHeaders(int w, int h_field, int bits, int colors, uint32_t data_bytes) {
  std::vector<uint8_t> o(54, 0);
  // The pixel data starts after both headers and 4 bytes per palette colour: 54 without a palette,
  // 54 + 1024 = 1078 with 256 colours.
  const uint32_t offset = 54 + 4u * static_cast<uint32_t>(colors);
  o[0] = 'B';
  o[1] = 'M';
  Put32(&o[2], offset + data_bytes);
  Put32(&o[10], offset);
  Put32(&o[14], 40);
  Put32(&o[18], static_cast<uint32_t>(w));
  // A negative height is stored as two's complement, which in a BMP means that the top row comes
  // first.
  Put32(&o[22], static_cast<uint32_t>(h_field));
  o[26] = 1;
  o[28] = static_cast<uint8_t>(bits);
  Put32(&o[34], data_bytes);
  // For 8-bit images a BMP colour count of 0 stands for the full 256; a smaller palette is stored
  // with its real count.
  Put32(&o[46], static_cast<uint32_t>(colors == 256 ? 0 : colors));
  return o;
}

// Colours are 0xRRGGBB and go out as blue, green, red, zero, the BMP palette order. The 24-bit
// pixel rows use the opposite order, so the two can't share code.
void AppendPalette(std::vector<uint8_t>* o, const std::vector<uint32_t>& pal) {
  for (uint32_t c : pal) {
    o->push_back(static_cast<uint8_t>(c));
    o->push_back(static_cast<uint8_t>(c >> 8));
    o->push_back(static_cast<uint8_t>(c >> 16));
    o->push_back(0);
  }
}

std::string Lower(const std::string& s) {
  std::string o = s;
  for (size_t i = 0; i < o.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(o[i]);
    // The second byte of a two-byte character can lie between 'A' and 'Z': the Shift-JIS character
    // 0x83 0x41 would turn into another one if its 0x41 were lowered.
    if (c >= 0x80) {
      ++i;  // leave two-byte characters as they are
    } else if (c >= 'A' && c <= 'Z') {
      o[i] = static_cast<char>(c - 'A' + 'a');
    }
  }
  return o;
}

}  // namespace

std::vector<uint8_t> BuildDwqHeader(const DwqHeaderFields& f) {
  std::vector<uint8_t> h(64, 0);
  Put32(&h[16], static_cast<uint32_t>(f.top));
  Put32(&h[20], static_cast<uint32_t>(f.left));
  Put32(&h[24], static_cast<uint32_t>(f.right));
  Put32(&h[28], static_cast<uint32_t>(f.bottom));
  Put32(&h[32], f.payload_size);
  Put32(&h[36], static_cast<uint32_t>(f.width));
  Put32(&h[40], static_cast<uint32_t>(f.height));
  h[57] = static_cast<uint8_t>(f.kind);
  if (f.margins) h[58] = 'A';
  return h;
}

// Counts the empty rows and columns on each side of the mask; one nonzero value is enough to make
// a row or column count as used. Right and bottom are distances from the far edges: with width 10
// and columns 2 to 6 used, left is 2 and right is 10 - 1 - 6 = 3. An image without a mask counts
// as fully used and gets four zeros. Only the size and the mask are read, so callers may leave the
// pixels empty.
void MarginsFromMask(const DwqImage& img, DwqHeaderFields* f) {
  int top = img.h, bottom = -1, left = img.w, right = -1;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (img.mask.empty() || img.mask[static_cast<size_t>(y) * img.w + x]) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        left = std::min(left, x);
        right = std::max(right, x);
      }
  f->margins = true;
  // Nothing is used, so top and left take the whole size and the other two stay 0; each pair then
  // adds up to exactly the height or width.
  if (bottom < 0) {
    f->top = img.h;
    f->left = img.w;
    f->right = 0;
    f->bottom = 0;
    return;
  }
  f->top = top;
  f->left = left;
  f->right = img.w - 1 - right;
  f->bottom = img.h - 1 - bottom;
}

// Each row is XORed with the row above, the first with zeros. A nonzero difference is stored as it
// is, and a run of zeros as 0 and its length, so repeated rows shrink well. The row 5 5 0 0 0 at
// the top gives 5 5 0 3, and the same row again gives 0 5. The input must hold w * h bytes.
std::vector<uint8_t> PackRows(const uint8_t* rows, int w, int h) {
  std::vector<uint8_t> out;
  std::vector<uint8_t> prev(static_cast<size_t>(w), 0);
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = rows + static_cast<size_t>(y) * w;
    int x = 0;
    while (x < w) {
      uint8_t d = row[x] ^ prev[static_cast<size_t>(x)];
      if (d != 0) {
        out.push_back(d);
        ++x;
        continue;
      }
      int run = 0;
      // A run stops at 255, the most its length byte can hold, and at the end of the row: 300
      // equal pixels give 0 255 0 45.
      while (x < w && run < 255 && (row[x] ^ prev[static_cast<size_t>(x)]) == 0) {
        ++run;
        ++x;
      }
      out.push_back(0);
      out.push_back(static_cast<uint8_t>(run));
    }
    std::memcpy(prev.data(), row, static_cast<size_t>(w));
  }
  return out;
}

// Up to 256 different colours are kept exactly, with the palette in ascending order. With more,
// each pixel goes to the nearest level of a fixed palette of 6 reds, 7 greens and 6 blues, 252
// colours in all. The top byte of a pixel is ignored.
void Palettize(const DwqImage& img, std::vector<uint8_t>* indices, std::vector<uint32_t>* palette) {
  std::map<uint32_t, int> seen;
  for (uint32_t p : img.px) {
    seen.emplace(p & 0xFFFFFF, 0);
    if (seen.size() > 256) break;
  }
  indices->resize(img.px.size());
  palette->clear();
  if (seen.size() <= 256) {
    // The map yields its keys in order, so the indices follow the sorted colours; they can be
    // given only now that all colours are known.
    for (auto& [colour, index] : seen) {
      index = static_cast<int>(palette->size());
      palette->push_back(colour);
    }
    for (size_t i = 0; i < img.px.size(); ++i) (*indices)[i] = static_cast<uint8_t>(seen[img.px[i] & 0xFFFFFF]);
    return;
  }
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 7; ++g)
      for (int b = 0; b < 6; ++b)
        palette->push_back((static_cast<uint32_t>(r * 51) << 16) | (static_cast<uint32_t>(g * 255 / 6) << 8) |
                           static_cast<uint32_t>(b * 51));
  // The additions before dividing round to the nearest level. 0x6480FF has red 100, green 128 and
  // blue 255, giving levels 2, 3 and 5 and index (2 * 7 + 3) * 6 + 5 = 107. This formula must
  // match the nesting of the loops above.
  for (size_t i = 0; i < img.px.size(); ++i) {
    uint32_t p = img.px[i];
    int r = (static_cast<int>((p >> 16) & 255) + 25) / 51;
    int g = (static_cast<int>((p >> 8) & 255) * 6 + 127) / 255;
    int b = (static_cast<int>(p & 255) + 25) / 51;
    (*indices)[i] = static_cast<uint8_t>((r * 7 + g) * 6 + b);
  }
}

std::vector<uint8_t> BuildBmpPayload24(const DwqImage& img, bool positive_height) {
  // Rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, stored as 16.
  const int stride = (3 * img.w + 3) / 4 * 4;
  // positive_height changes only the sign in the header; the rows are written top first either
  // way.
  std::vector<uint8_t> o = BmpHeaders(img.w, positive_height ? img.h : -img.h, 24, 0,
                                      static_cast<uint32_t>(stride) * static_cast<uint32_t>(img.h));
  for (int y = 0; y < img.h; ++y) {
    size_t start = o.size();
    for (int x = 0; x < img.w; ++x) {
      uint32_t p = img.px[static_cast<size_t>(y) * img.w + x];
      o.push_back(static_cast<uint8_t>(p >> 16));  // red, green, blue in file order
      o.push_back(static_cast<uint8_t>(p >> 8));
      o.push_back(static_cast<uint8_t>(p));
    }
    o.resize(start + static_cast<size_t>(stride), 0);
  }
  return o;
}

std::vector<uint8_t> BuildBmpPayload8(int w, int h, const std::vector<uint8_t>& indices,
                                      const std::vector<uint32_t>& palette, bool positive_height) {
  const int stride = (w + 3) / 4 * 4;
  std::vector<uint8_t> o = BmpHeaders(w, positive_height ? h : -h, 8, static_cast<int>(palette.size()),
                                      static_cast<uint32_t>(stride) * static_cast<uint32_t>(h));
  AppendPalette(&o, palette);
  for (int y = 0; y < h; ++y) {
    size_t start = o.size();
    o.insert(o.end(), indices.begin() + static_cast<long>(y) * w, indices.begin() + static_cast<long>(y + 1) * w);
    o.resize(start + static_cast<size_t>(stride), 0);
  }
  return o;
}

// Packed rows have no padding, and their length depends on the content, so they are packed before
// the headers, which store that length.
std::vector<uint8_t> BuildPackedPayload(int w, int h, const std::vector<uint8_t>& indices,
                                        const std::vector<uint32_t>& palette) {
  std::vector<uint8_t> packed = PackRows(indices.data(), w, h);
  std::vector<uint8_t> o = BmpHeaders(w, -h, 8, static_cast<int>(palette.size()), static_cast<uint32_t>(packed.size()));
  AppendPalette(&o, palette);
  o.insert(o.end(), packed.begin(), packed.end());
  return o;
}

std::vector<uint8_t> BuildMaskImage(int w, int h, const std::vector<uint8_t>& mask) {
  std::vector<uint8_t> packed = PackRows(mask.data(), w, h);
  std::vector<uint32_t> grey(256);
  // The palette maps each index to the grey of the same value, 128 to 0x808080, so a mask value is
  // its own index.
  for (int i = 0; i < 256; ++i) grey[static_cast<size_t>(i)] = static_cast<uint32_t>(i) * 0x010101u;
  std::vector<uint8_t> o = BmpHeaders(w, -h, 8, 256, static_cast<uint32_t>(packed.size()));
  AppendPalette(&o, grey);
  o.insert(o.end(), packed.begin(), packed.end());
  return o;
}

// Wraps a finished JPEG without reading it, so w and h must be right, and a mask must hold w * h
// values. Margins are worked out only when there is a mask.
std::vector<uint8_t> BuildDwqFromJpeg(const std::vector<uint8_t>& jpeg, int w, int h,
                                      const std::vector<uint8_t>* mask, bool margins) {
  DwqHeaderFields f;
  f.kind = mask ? '7' : '5';
  // The size covers the JPEG alone; the mask image then starts at 64 + payload_size.
  f.payload_size = static_cast<uint32_t>(jpeg.size());
  f.width = w;
  f.height = h;
  if (mask && margins) {
    DwqImage m;
    m.w = w;
    m.h = h;
    m.mask = *mask;
    MarginsFromMask(m, &f);
  }
  std::vector<uint8_t> o = BuildDwqHeader(f);
  o.insert(o.end(), jpeg.begin(), jpeg.end());
  if (mask) {
    std::vector<uint8_t> mi = BuildMaskImage(w, h, *mask);
    o.insert(o.end(), mi.begin(), mi.end());
  }
  return o;
}

// Returns an empty vector when the size, pixel count or mask size don't agree, or when an encoder
// fails.
std::vector<uint8_t> BuildDwq(DwqKind kind, const DwqImage& img, const DwqWriteOptions& opt) {
  if (img.w < 1 || img.h < 1 || img.px.size() != static_cast<size_t>(img.w) * img.h) return {};
  const bool has_mask = !img.mask.empty();
  if (has_mask && img.mask.size() != img.px.size()) return {};
  DwqHeaderFields f;
  f.width = img.w;
  f.height = img.h;
  std::vector<uint8_t> payload;
  // This copy decides whether a mask image is appended at the end, and the cases below may fill or
  // clear it.
  std::vector<uint8_t> mask = img.mask;
  switch (kind) {
    case DwqKind::kBmp:
      payload = BuildBmpPayload24(img);
      f.kind = has_mask ? '2' : '0';
      break;
    case DwqKind::kBmp8:
    case DwqKind::kBmpPacked: {
      std::vector<uint8_t> idx;
      std::vector<uint32_t> pal;
      Palettize(img, &idx, &pal);
      if (kind == DwqKind::kBmp8) {
        payload = BuildBmpPayload8(img.w, img.h, idx, pal);
        f.kind = has_mask ? '2' : '0';
      } else {
        payload = BuildPackedPayload(img.w, img.h, idx, pal);
        f.kind = '3';
        // Kind '3' is written with a mask image in every case, so an image without one gets a
        // fully opaque mask.
        if (!has_mask) mask.assign(img.px.size(), 255);
      }
      break;
    }
    case DwqKind::kJpeg: {
      JpegWriteOptions jo;
      jo.quality = opt.jpeg_quality;
      std::vector<uint8_t> jpeg = EncodeJpegXrgb(img.w, img.h, img.px.data(), img.w, jo);
      if (jpeg.empty()) return {};
      return BuildDwqFromJpeg(jpeg, img.w, img.h, has_mask ? &img.mask : nullptr, opt.margins);
    }
    case DwqKind::kPng: {
      if (!EncodePngXrgb(&payload, img.w, img.h, img.px.data(), img.w, has_mask ? img.mask.data() : nullptr, img.w))
        return {};
      f.kind = '8';
      // The PNG encoder has already been given the mask, so no separate mask image may follow.
      // Clearing it also skips the margin step below, which is why the margins are taken from img
      // here.
      mask.clear();
      if (opt.margins && has_mask) {
        MarginsFromMask(img, &f);
      }
      break;
    }
  }
  if (opt.margins && !mask.empty() && kind != DwqKind::kPng) {
    DwqImage m;
    m.w = img.w;
    m.h = img.h;
    m.mask = mask;
    MarginsFromMask(m, &f);
  }
  f.payload_size = static_cast<uint32_t>(payload.size());
  std::vector<uint8_t> o = BuildDwqHeader(f);
  o.insert(o.end(), payload.begin(), payload.end());
  if (!mask.empty()) {
    std::vector<uint8_t> mi = BuildMaskImage(img.w, img.h, mask);
    o.insert(o.end(), mi.begin(), mi.end());
  }
  return o;
}

// The index holds the count, n name offsets, n data offsets and the names, each ended by a zero.
// Entries are taken by value because they are lowered and sorted here; lowering must come first,
// as it can change the order.
void BuildDwqPack(std::vector<DwqPackEntry> entries, bool wide, std::vector<uint8_t>* gtb,
                  std::vector<uint8_t>* gpk) {
  for (DwqPackEntry& e : entries) e.name = Lower(e.name);
  std::sort(entries.begin(), entries.end(),
            [](const DwqPackEntry& a, const DwqPackEntry& b) { return std::strcmp(a.name.c_str(), b.name.c_str()) < 0; });
  gtb->clear();
  gpk->clear();
  const uint32_t n = static_cast<uint32_t>(entries.size());
  Append32(gtb, n);
  std::vector<uint8_t> names;
  std::vector<uint64_t> offsets;
  for (const DwqPackEntry& e : entries) {
    // Offsets are noted before the name and data are appended, and name offsets count from the
    // first name: "a" and "bc" get 0 and 2.
    Append32(gtb, static_cast<uint32_t>(names.size()));
    names.insert(names.end(), e.name.begin(), e.name.end());
    names.push_back(0);
    offsets.push_back(gpk->size());
    gpk->insert(gpk->end(), e.data.begin(), e.data.end());
  }
  // Only the low 31 bits fit here, so 0x80000010 is stored as 0x10; the wide table below holds the
  // full offsets.
  for (uint64_t off : offsets) Append32(gtb, static_cast<uint32_t>(off & 0x7FFFFFFFu));
  gtb->insert(gtb->end(), names.begin(), names.end());
  if (wide) {
    for (uint64_t off : offsets) {
      Append32(gtb, static_cast<uint32_t>(off));
      Append32(gtb, static_cast<uint32_t>(off >> 32));
    }
    // The marker comes last, so the wide table begins 16 + 8 * n bytes before the end of the
    // index.
    static const char trailer[16] = {0, 0, 0, 0, 0, 0, 0, 0, 'o', 'v', 'e', 'r', '2', 'G', '!', 0};
    gtb->insert(gtb->end(), trailer, trailer + 16);
  }
}

DwqImage PaintedDwqImage(int w, int h, const std::function<uint32_t(int, int)>& colour,
                         const std::function<uint8_t(int, int)>& mask) {
  DwqImage img;
  img.w = w;
  img.h = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      img.px.push_back(colour(x, y));
      // An empty mask function leaves the mask empty, which BuildDwq takes as an image without
      // one.
      if (mask) img.mask.push_back(mask(x, y));
    }
  return img;
}

std::vector<uint8_t> PlainDwq(int w, int h, uint32_t colour, bool masked) {
  DwqImage img;
  img.w = w;
  img.h = h;
  img.px.assign(static_cast<size_t>(w) * h, colour);
  if (masked) img.mask.assign(img.px.size(), 255);
  return BuildDwq(DwqKind::kBmp, img);
}
