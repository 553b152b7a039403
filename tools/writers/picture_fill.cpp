/*
 * Copies pixels and an optional mask into a CPicture. LoadPictureFromPng decodes a file and passes
 * its planes to FillPicture, which empties the picture first and marks it loaded only after the
 * copies succeed.
 */
#include "writers/picture_fill.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/graphics/picture.h"
#include "writers/png_io.h"

bool FillPicture(CPicture* p, int w, int h, const uint32_t* pixels, const uint8_t* mask,
                 const std::string& name) {
  if (!p || w < 1 || h < 1) return false;
  p->Flush();
  p->Init();
  if (!p->Resize(w, h)) return false;
  // Both planes are copied in one piece, so the caller's rows must have no padding: 64 x 48 reads
  // 3072 pixels.
  const size_t n = static_cast<size_t>(w) * h;
  std::memcpy(p->pixels, pixels, n * 4);
  if (mask) {
    if (!p->CreateMaskBuffer(static_cast<int32_t>(n))) return false;
    std::memcpy(p->mask, mask, n);
    p->hasMask = 1;
  } else {
    p->hasMask = 0;
    p->maskValid = 0;
  }
  p->loaded = 1;
  // A longer name is cut, keeping one byte for the closing zero.
  const size_t len = std::min(name.size(), sizeof(p->name) - 1);
  std::memcpy(p->name, name.data(), len);
  p->name[len] = 0;
  return true;
}

bool LoadPictureFromPng(CPicture* p, const std::string& path, bool withMask) {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  std::vector<uint8_t> alpha;
  if (!ReadPngXrgb(path, &w, &h, &px, &alpha)) return false;
  const bool masked = withMask || std::any_of(alpha.begin(), alpha.end(), [](uint8_t a) { return a != 255; });
  return FillPicture(p, w, h, px.data(), masked ? alpha.data() : nullptr, path);
}
