// Writes user bitmap font files (".mft"): a 64-byte header with the glyph
// size and bits per pixel, then the glyph slots in Shift-JIS order.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CUserFontWriter {
 public:
  // size: glyph size S (written as three digits); bits: 2, 4 or 8 (others are
  // written as given, for tests of bad files).
  CUserFontWriter(int size, int bits);
  // Sets the glyph of a double-byte code from S x S coverage bytes (row by
  // row); the coverage is rounded to the file's bits. False for a code
  // without a slot.
  bool SetGlyph(uint16_t sjis, const std::vector<uint8_t>& coverage);
  // The file: all 9024 slots, or only the first `slots`.
  std::vector<uint8_t> Bytes(int slots = -1) const;
  bool Write(const std::string& path, int slots = -1) const;

  // The coverage a value reads back as after rounding to `bits`.
  static uint8_t Quantize(uint8_t coverage, int bits);

 private:
  int size_, bits_, align_;
  std::map<int, std::vector<uint8_t>> glyphs_;  // slot -> S x S coverage
};
