/*
 * Collects glyph coverage by slot number and lays it out as a header followed by fixed-size slots.
 * SetGlyph keeps full 8-bit coverage; rounding to the file's depth waits until Bytes, which Write
 * calls before opening the file. Quantize and Bytes share Level, so both round alike.
 */
#include "writers/user_font_writer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Lead 0xE0 follows directly on 0x9F as row 31, so 0xE040 gives 31 * 192 + 1 = 5953. The last row
// is 46, hence 47 * 192 = 9024 slots.
int Slot(unsigned lead, unsigned trail) {
  if (!(lead >= 0x81 && lead <= 0x9F) && !(lead >= 0xE0 && lead <= 0xEF)) return -1;
  if (trail < 0x3F || trail > 0xFE) return -1;
  return static_cast<int>((lead < 0xA0 ? lead - 0x81 : lead - 0xC1) * 192 + (trail - 0x3F));
}

// Rounds to nearest: at 2 bits, 42 gives 0 and 43 gives 1.
int Level(uint8_t c, int bits) {
  if (bits == 2) return (c + 42) / 85;
  if (bits == 4) return (c + 8) / 17;
  return c;
}

}  // namespace

CUserFontWriter::CUserFontWriter(int size, int bits) : size_(size), bits_(bits), align_((size + 7) / 8 * 8) {}

uint8_t CUserFontWriter::Quantize(uint8_t coverage, int bits) {
  const int v = Level(coverage, bits);
  if (bits == 2) return static_cast<uint8_t>(v * 85);
  if (bits == 4) return static_cast<uint8_t>(v * 17);
  return coverage;
}

bool CUserFontWriter::SetGlyph(uint16_t sjis, const std::vector<uint8_t>& coverage) {
  const int slot = Slot(sjis >> 8, sjis & 0xFF);
  if (slot < 0) return false;
  std::vector<uint8_t> g(static_cast<size_t>(size_) * size_, 0);
  // Short input leaves the remaining pixels zero; excess is ignored.
  std::memcpy(g.data(), coverage.data(), std::min(g.size(), coverage.size()));
  glyphs_[slot] = std::move(g);
  return true;
}

std::vector<uint8_t> CUserFontWriter::Bytes(int slots) const {
  const int bits = bits_ == 2 || bits_ == 4 ? bits_ : 8;
  const size_t slot_bytes = static_cast<size_t>(align_) * align_ * bits / 8;
  if (slots < 0) slots = 9024;
  std::vector<uint8_t> out(64 + slot_bytes * static_cast<size_t>(slots), 0);
  std::memcpy(out.data(), "zav user font", 13);
  char digits[8];
  std::snprintf(digits, sizeof digits, "%03d", size_ % 1000);
  std::memcpy(out.data() + 41, digits, 3);
  out[57] = static_cast<uint8_t>('0' + bits_);
  for (const auto& [slot, g] : glyphs_) {
    if (slot >= slots) continue;
    uint8_t* dst = out.data() + 64 + slot_bytes * static_cast<size_t>(slot);
    for (int y = 0; y < size_; ++y)
      for (int x = 0; x < size_; ++x) {
        const int v = Level(g[static_cast<size_t>(y) * size_ + x], bits);
        if (bits == 8) {
          dst[static_cast<size_t>(y) * align_ + x] = static_cast<uint8_t>(v);
        } else if (bits == 4) {
          dst[static_cast<size_t>(y / 2) * align_ + x] |= static_cast<uint8_t>(v << (4 * (y & 1)));
        } else {
          // Four pixel rows share one row of bytes, lowest bits first: y = 6 lands in byte row 1,
          // shifted by 4.
          dst[static_cast<size_t>(y / 4) * align_ + x] |= static_cast<uint8_t>(v << (2 * (y & 3)));
        }
      }
  }
  return out;
}

bool CUserFontWriter::Write(const std::string& path, int slots) const {
  const std::vector<uint8_t> bytes = Bytes(slots);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose runs first so that a short write still closes the file; a failed final flush also
  // returns false.
  return std::fclose(f) == 0 && ok;
}
