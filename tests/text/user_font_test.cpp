// User bitmap fonts: the slot layout, the three packings, trimming to the
// glyph size, blank glyphs for codes without a slot or past the file, and
// refused files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/text/user_font.h"
#include "host/host_dialog.h"
#include "host/host_text.h"
#include "support/scratch.h"
#include "writers/user_font_writer.h"

namespace {

// Row-major test glyph with values wrapped to a byte. The seed shifts every pixel by 53, so glyphs
// of neighbouring seeds differ everywhere and a mixed-up slot shows. With seed 1, x = 1, y = 2 the
// value is 37 + 22 + 53 = 112.
std::vector<uint8_t> Pattern(int s, int seed) {
  std::vector<uint8_t> g(static_cast<size_t>(s) * s);
  for (int y = 0; y < s; ++y)
    for (int x = 0; x < s; ++x) g[static_cast<size_t>(y) * s + x] = static_cast<uint8_t>((x * 37 + y * 11 + seed * 53) & 0xFF);
  return g;
}

// Passes the code lead byte first, as the renderer's 2-byte cells hold it, and copies GlyphSize()
// squared bytes so that results can be compared by value.
std::vector<uint8_t> Glyph(CUserFont& f, uint16_t code) {
  const unsigned char cell[2] = {static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code)};
  const uint8_t* g = f.GetGlyph(cell);
  const size_t n = static_cast<size_t>(f.GlyphSize()) * f.GlyphSize();
  return std::vector<uint8_t>(g, g + n);
}

// A 64-byte header with only the two fields these tests vary: three size digits at offset 41 and
// one depth digit at 57, both stored as characters, not numbers.
std::vector<uint8_t> Header(const char* size3, char bits) {
  std::vector<uint8_t> h(64, 0);
  std::memcpy(h.data() + 41, size3, 3);
  h[57] = static_cast<uint8_t>(bits);
  return h;
}

}  // namespace

TEST(UserFont, RoundTripsEverySizeAndPacking) {
  ScratchDir dir;
  struct Case {
    int size, bits;
  } cases[] = {{24, 4}, {20, 2}, {8, 8}, {72, 8}, {1, 2}, {13, 4}, {16, 2}, {33, 8}};
  // The codes include slot 1 (0x8140), the last slot (0xEFFE), both sides of the lead byte gap
  // (0x9FFC is slot 5949, 0xE040 is 5953) and trail bytes equal to a backslash (0x5C).
  const uint16_t codes[] = {0x8140, 0x82A0, 0x889F, 0x9FFC, 0xE040, 0xEFFE, 0x815C, 0x835C};
  for (const Case& c : cases) {
    CUserFontWriter w(c.size, c.bits);
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(w.SetGlyph(codes[i], Pattern(c.size, i)));
    const std::string name = "font" + std::to_string(c.size) + "_" + std::to_string(c.bits);
    dir.Write("qoz/" + name + ".mft", w.Bytes());
    CUserFont f(name.c_str());
    ASSERT_EQ(f.GlyphSize(), c.size);
    EXPECT_EQ(f.Bits(), c.bits);
    for (int i = 0; i < 8; ++i) {
      std::vector<uint8_t> want = Pattern(c.size, i);
      // Packing to fewer bits loses detail, so the expected pixels go through the writer's own
      // rounding first.
      for (uint8_t& v : want) v = CUserFontWriter::Quantize(v, c.bits);
      EXPECT_EQ(Glyph(f, codes[i]), want) << c.size << "/" << c.bits << " code " << std::hex << codes[i];
    }
    // A code with a slot but no glyph set is blank.
    EXPECT_EQ(Glyph(f, 0x8141), std::vector<uint8_t>(static_cast<size_t>(c.size) * c.size, 0));
  }
  EXPECT_TRUE(HostTakeBoxes().empty());
}

TEST(UserFont, SlotLayoutAndPackingAsStored) {
  // S = 24, D = 4: slots of 288 bytes; "あ" (0x82A0) is slot 289.
  EXPECT_EQ(CUserFont::SlotOf(0x82, 0xA0), 289);
  // A slot is 192 times the lead's index plus trail - 0x3F. For 0x82A0 that is 192 + 97 = 289.
  // Leads 0xA0 to 0xDF take no slots, so 0xE0 follows 0x9F directly with index 31.
  EXPECT_EQ(CUserFont::SlotOf(0x81, 0x3F), 0);
  EXPECT_EQ(CUserFont::SlotOf(0xE0, 0x3F), 31 * 192);
  EXPECT_EQ(CUserFont::SlotOf(0xEF, 0xFE), 9023);
  {
    std::vector<uint8_t> file = Header("024", '4');
    file.resize(64 + 290 * 288, 0);
    // At 4 bits a byte holds two rows of one column, the upper row in the low half. 0x21 gives 1
    // above 2, which scale by 17 to 17 and 34; 0xF0 leaves row 22 blank and makes row 23 255.
    uint8_t* slot = file.data() + 64 + 289 * 288;
    for (int j = 0; j < 24; ++j) slot[j] = 0x21;       // rows 0 and 1
    slot[11 * 24 + 5] = 0xF0;                          // rows 22 and 23, column 5
    CUserFont f(file.data(), file.size());
    ASSERT_EQ(f.GlyphSize(), 24);
    const std::vector<uint8_t> g = Glyph(f, 0x82A0);
    EXPECT_EQ(g[0], 17);
    EXPECT_EQ(g[23], 17);
    EXPECT_EQ(g[24], 34);
    EXPECT_EQ(g[2 * 24], 0);
    EXPECT_EQ(g[22 * 24 + 5], 0);
    EXPECT_EQ(g[23 * 24 + 5], 255);
  }
  {
    // D = 2: one byte holds a column of four rows; S = 20 trims A = 24.
    std::vector<uint8_t> file = Header("020", '2');
    const size_t slot_bytes = 24 * 24 / 4;
    file.resize(64 + slot_bytes, 0);
    uint8_t* slot = file.data() + 64;
    // The lowest two bits are the top row: 0xE4 is 11 10 01 00 in binary, so going down the column
    // the levels are 0, 1, 2, 3, each scaled by 85.
    slot[3] = 0xE4;          // rows 0..3 of column 3: 0, 1, 2, 3
    slot[22] = 0xFF;         // column 22 lies outside the 20 x 20 glyph
    slot[4 * 24 + 19] = 3;   // row 16, column 19: the last one inside
    CUserFont f(file.data(), file.size());
    ASSERT_EQ(f.GlyphSize(), 20);
    // The result is packed at 20 bytes a row although the slot's rows are 24 wide, so the indexes
    // below use 20.
    const std::vector<uint8_t> g = Glyph(f, 0x813F);
    ASSERT_EQ(g.size(), 400u);
    EXPECT_EQ(g[0 * 20 + 3], 0);
    EXPECT_EQ(g[1 * 20 + 3], 85);
    EXPECT_EQ(g[2 * 20 + 3], 170);
    EXPECT_EQ(g[3 * 20 + 3], 255);
    EXPECT_EQ(g[16 * 20 + 19], 255);
    int ink = 0;
    for (uint8_t v : g) ink += v != 0;
    // Three inked pixels from column 3, whose row 0 is level 0, plus the one at row 16. A higher
    // count would mean column 22 leaked in.
    EXPECT_EQ(ink, 4);
  }
}

TEST(UserFont, CodesWithoutSlotsAreBlank) {
  CUserFontWriter w(8, 8);
  std::vector<uint8_t> full(64, 200);
  // Fill every slot so a stray slot choice would show ink.
  for (int lead = 0x81; lead <= 0xEF; ++lead)
    for (int trail = 0x3F; trail <= 0xFE; ++trail) w.SetGlyph(static_cast<uint16_t>(lead << 8 | trail), full);
  const std::vector<uint8_t> bytes = w.Bytes();
  CUserFont f(bytes.data(), bytes.size());
  const std::vector<uint8_t> blank(64, 0);
  // Several of these would land on a filled slot, or outside the table, if only the slot formula
  // were applied: 0x81FF gives 192, the slot of 0x823F, 0x813E gives -1 and 0xEFFF gives 9024, one
  // past the last.
  for (uint16_t code : {0xB1B1, 0x4141, 0xF040, 0xFC40, 0x813E, 0x81FF, 0xEFFF, 0x9FFF, 0xA0A0, 0x8000}) {
    EXPECT_EQ(Glyph(f, code), blank) << std::hex << code;
  }
  // The highest trail byte, 0xFE, still has a slot, so the upper bound is inclusive.
  EXPECT_EQ(Glyph(f, 0xEFFE), full);
  EXPECT_EQ(Glyph(f, 0x81FE), full);
}

TEST(UserFont, ShortFileGivesBlankGlyphsPastItsEnd) {
  CUserFontWriter w(16, 4);
  const std::vector<uint8_t> ink(256, 255);
  w.SetGlyph(0x8140, ink);  // slot 1
  w.SetGlyph(0x8141, ink);  // slot 2
  std::vector<uint8_t> bytes = w.Bytes(3);
  bytes.resize(bytes.size() - 1);  // slot 2 is cut short by one byte
  CUserFont f(bytes.data(), bytes.size());
  ASSERT_EQ(f.GlyphSize(), 16);
  EXPECT_EQ(Glyph(f, 0x8140), ink);
  // A slot that is only partly in the file gives a wholly blank glyph, not the rows that are
  // there.
  EXPECT_EQ(Glyph(f, 0x8141), std::vector<uint8_t>(256, 0));
  EXPECT_EQ(Glyph(f, 0x9F40), std::vector<uint8_t>(256, 0));
}

TEST(UserFont, UnusableFilesAreReportedAndLeaveTheFontEmpty) {
  ScratchDir dir;
  // Taking the boxes also empties the list, so leftovers from earlier tests cannot upset the
  // counts below.
  HostTakeBoxes();
  struct Case {
    const char* label;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"size0", Header("000", '4')},  {"size73", Header("073", '8')}, {"digits", Header("0a4", '4')},
      {"big", Header("999", '8')},    {"bits3", Header("024", '3')},  {"bits0", Header("024", '0')},
      {"short", std::vector<uint8_t>(63, '0')},
  };
  for (const Case& c : cases) {
    dir.Write(std::string("qoz/") + c.label + ".mft", c.bytes);
    CUserFont f(c.label);
    EXPECT_EQ(f.GlyphSize(), 0) << c.label;
    const unsigned char cell[2] = {0x82, 0xA0};
    // Even an empty font must return a usable pointer, so callers need no null check.
    EXPECT_NE(f.GetGlyph(cell), nullptr);
    const auto boxes = HostTakeBoxes();
    ASSERT_EQ(boxes.size(), 1u) << c.label;
    EXPECT_EQ(boxes[0].caption, SjisLiteral("ユーザーフォントLOADエラー"));
    // The box shows the name given to the constructor, without the folder or extension.
    EXPECT_EQ(boxes[0].text, c.label);
  }
  // A file that does not exist is reported the same way as a malformed one.
  CUserFont missing("nothere");
  EXPECT_EQ(missing.GlyphSize(), 0);
  const auto boxes = HostTakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "nothere");
}
