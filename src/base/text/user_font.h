// A game's own bitmap font for one font size: pre-drawn double-byte glyphs
// with 2, 4 or 8 bits of coverage a pixel, read whole from "qoz\<name>.mft"
// and handed out one glyph at a time as a square of 8-bit coverage.
//
// File: a 64-byte header (glyph size S as three ASCII digits at 41, bits per
// pixel D as one digit at 57), then glyph slots of A x A pixels (A = S rounded
// up to a multiple of 8), 192 slots per Shift-JIS lead byte 0x81-0x9F and
// 0xE0-0xEF, one per trail byte 0x3F-0xFE.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CUserFont {
 public:
  static constexpr int kHeaderBytes = 64;
  static constexpr int kSlotsPerLead = 192;
  static constexpr int kLeadRows = 47;
  static constexpr int kSlots = kSlotsPerLead * kLeadRows;
  static constexpr int kMaxSize = 72;  // the largest font size the renderer has

  // Loads "qoz\<name>.mft". A file that cannot be opened or whose header is
  // unusable is reported in a box and leaves the font empty (glyph size 0,
  // which no font size matches).
  explicit CUserFont(const char* name);
  // The same from the bytes of a file (reported under `name`).
  CUserFont(const uint8_t* data, size_t size, const char* name = "");
  ~CUserFont();
  CUserFont(const CUserFont&) = delete;
  CUserFont& operator=(const CUserFont&) = delete;

  // The glyph of a cell's two bytes: S x S coverage bytes, row by row, valid
  // until the next call. Codes without a slot, and slots past the end of the
  // file, give a blank glyph.
  const uint8_t* GetGlyph(const unsigned char* cell);

  int GlyphSize() const { return size_; }
  int Bits() const { return bits_; }
  int SlotSize() const { return align_; }
  // The slot of a Shift-JIS code, or -1 when it has none.
  static int SlotOf(unsigned lead, unsigned trail);

 private:
  bool Load(const uint8_t* data, size_t size);
  void Unpack2Bit(const uint8_t* slot);
  void Unpack4Bit(const uint8_t* slot);
  void Unpack8Bit(const uint8_t* slot);
  const uint8_t* TrimGlyph();
  void Fail(const char* name);

  std::vector<uint8_t> file_;    // the glyph table (header stripped)
  std::vector<uint8_t> unpack_;  // A x A
  std::vector<uint8_t> glyph_;   // S x S
  int size_ = 0;                 // S
  int bits_ = 0;                 // D
  int align_ = 0;                // A
  size_t slotBytes_ = 0;
};
