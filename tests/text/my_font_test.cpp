// The font renderer: the 2 x 2 resolve, edges, special characters, user-font
// glyphs and the ready switch. Special characters and user-font glyphs are
// our own bitmaps, so their results are exact; lines of FreeType glyphs are
// checked by relations that hold for any glyph shape.
#include <gtest/gtest.h>

#include "base/text/my_font.h"
#include "support/scratch.h"
#include "text_fixture.h"
#include "writers/dwq_writer.h"
#include "writers/special_font_sheet.h"
#include "writers/user_font_writer.h"

namespace {

// Renders single lines through CMyFont::PrintText and checks the pixels and alpha that end up on
// the string cache's page. A test puts its settings and glyph source in place, gets the renderer
// from Font(), sets a size, fills the shared line cells with SetLine and prints; Line() then reads
// the result back through the current cache entry. Text, size, colour, spacing and edge colour
// form the cache key, so a test that wants a fresh rendering needs a new key or an empty cache.
// PrintText packs its result as height << 16 | width, and 0 means that nothing was rendered or
// found.
struct Px {
  uint32_t colour;
  uint8_t alpha;
};

// Final pixel (x, y) of the current line, read from the cache page.
Px Line(CMyFont& f, int x, int y) {
  // CurrentEntry() follows the latest print, so Line() must be called before another line is
  // printed.
  const auto& e = f.Cache()->GetEntry(f.CurrentEntry());
  const CPicture* page = f.Cache()->Page();
  // The page holds many lines one below the other, and e.row is the first row of this one. With
  // row 24 on a page 320 wide, pixel (5, 2) is at 26 * 320 + 5 = 8325.
  const int i = (e.row + y) * page->width + x;
  return Px{page->pixels[i] & 0xFFFFFF, page->mask[i]};
}

// Glyph 1: a solid 8 x 8 square at (4, 4), one pixel at (20, 20), two at
// (30, 30) and (31, 30), three at (40, 40), (41, 40), (40, 41). Glyph 2: one
// 2 x 2 block at (24, 24). Glyph 3: the whole cell.
bool Sheet(int k, int x, int y) {
  // Coordinates are in the picture's cell, at twice the final resolution for size 24: the square
  // at 4..11 ends up at 2..5. Numbers other than 1 to 3 give an empty cell, which the tests for
  // missing ink rely on.
  if (k == 1) {
    if (x >= 4 && x < 12 && y >= 4 && y < 12) return true;
    if (x == 20 && y == 20) return true;
    if (y == 30 && (x == 30 || x == 31)) return true;
    return (x == 40 && y == 40) || (x == 41 && y == 40) || (x == 40 && y == 41);
  }
  if (k == 2) return (x == 24 || x == 25) && (y == 24 || y == 25);
  return k == 3;
}

}  // namespace

using MyFontTest = TextTest;

// Glyph 1 holds blocks with one, two, three and four inked pixels, so one print covers each
// coverage level.
TEST_F(MyFontTest, ResolveAveragesEachTwoByTwoBlock) {
  SetSpecialSheet(Sheet);
  CMyFont& f = Font();
  f.SetFontSize(24);
  SetLine({{0x80, 1}});
  const int r = f.PrintText("k", 10, 200, 30, 0, -1, nullptr, 0, 1, nullptr, nullptr);
  EXPECT_EQ(r, 24 << 16 | 24);
  ASSERT_GE(f.CurrentEntry(), 0);
  // The call's colour 10, 200, 30 written as one red-green-blue value.
  const uint32_t c = 0x0AC81E;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) {
      // Each inked pixel of a 2 x 2 block adds 64, and a full block is held at 255 because 256
      // does not fit a byte. The lone pixel at (20, 20) gives 64 at (10, 10); the three around
      // (40, 40) give 192 at (20, 20).
      uint8_t want = 0;
      if (x >= 2 && x < 6 && y >= 2 && y < 6) want = 255;
      if (x == 10 && y == 10) want = 64;
      if (x == 15 && y == 15) want = 128;
      if (x == 20 && y == 20) want = 192;
      const Px p = Line(f, x, y);
      ASSERT_EQ(p.alpha, want) << x << "," << y;
      if (x == 0 && y == 0) continue;  // the colour key
      ASSERT_EQ(p.colour, want ? c : CMyFont::kBlank) << x << "," << y;
    }
}

// Glyph 2 resolves to a single full pixel at (12, 12), so the offsets in the table are exactly the
// pixels an edge pattern may add around it. Pattern 8 adds none.
TEST_F(MyFontTest, EdgePatternsDrawWhereTheTextHasNoInk) {
  struct Case {
    int pattern;
    std::vector<std::pair<int, int>> offsets;
  } cases[] = {
      {0, {{1, 1}}},
      {1, {{0, -1}, {0, 1}, {-1, 0}, {1, 0}}},
      {2, {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}},
      {3, {{1, 1}, {0, 1}, {1, 0}}},
      {4, {{-1, -1}}},
      {5, {{-1, -1}, {-1, 0}, {0, -1}}},
      {6, {{0, -1}, {0, 1}}},
      {7, {{-1, 0}, {1, 0}}},
      {8, {}},
  };
  for (const Case& c : cases) {
    // The pattern is not part of the cache key, and "e" is printed with the same attributes in
    // each round. A cache kept from the round before would return that round's edge.
    MakeScreen(320, 240);
    SetFukuroMojiType(c.pattern);
    SetSpecialSheet(Sheet);
    CMyFont& f = Font();
    f.SetFontSize(24);
    SetLine({{0x80, 2}});
    // The edge colour is given as red-green-blue and reaches the page unchanged; -1 in its place
    // means no edge.
    ASSERT_GT(f.PrintText("e", 255, 255, 255, 0, 0x102030, nullptr, 0, 1, nullptr, nullptr), 0);
    for (int y = 0; y < 24; ++y)
      for (int x = 1; x < 24; ++x) {
        const Px p = Line(f, x, y);
        bool edge = false;
        for (auto [dx, dy] : c.offsets) edge |= x == 12 + dx && y == 12 + dy;
        // The text pixel is tested before the edge, since ink wins wherever the two meet.
        if (x == 12 && y == 12) {
          EXPECT_EQ(p.alpha, 255);
          EXPECT_EQ(p.colour, 0xFFFFFFu);
        } else if (edge) {
          EXPECT_EQ(p.alpha, 255) << c.pattern << " at " << x << "," << y;
          EXPECT_EQ(p.colour, 0x102030u) << c.pattern << " at " << x << "," << y;
        } else {
          EXPECT_EQ(p.alpha, 0) << c.pattern << " at " << x << "," << y;
        }
      }
  }
}

// With textMode 1 the edge pattern has no influence: patterns that elsewhere draw two, four or
// eight pixels, and the number 99, all give the one pixel down and right.
TEST_F(MyFontTest, SingleByteTextAlwaysHasAOnePixelShadow) {
  for (int pattern : {1, 2, 7, 99}) {
    MakeScreen(320, 240);
    g_MyFontConfig.textMode = 1;
    SetFukuroMojiType(pattern);
    // A single-byte cell is half as wide, 12 final columns at size 24. The block therefore sits at
    // columns 12 and 13, which resolve to column 6; glyph 2 of Sheet, at column 24, would fall
    // outside.
    SetSpecialSheet([](int k, int x, int y) { return k == 2 && (x == 12 || x == 13) && (y == 24 || y == 25); });
    CMyFont& f = Font();
    f.SetFontSize(24);
    SetLine({{0x80, 2}});
    ASSERT_EQ(f.PrintText("s", 255, 255, 255, 0, 0, nullptr, 0, 1, nullptr, nullptr), 24 << 16 | 12);
    int ink = 0;
    for (int y = 0; y < 24; ++y)
      for (int x = 1; x < 12; ++x) ink += Line(f, x, y).alpha != 0;
    // Two pixels in all, the text at (6, 12) and its shadow at (7, 13), rule out any further edge
    // pixels.
    EXPECT_EQ(ink, 2) << pattern;
    EXPECT_EQ(Line(f, 6, 12).colour, 0xFFFFFFu);
    EXPECT_EQ(Line(f, 7, 13).colour, 0u) << pattern;
    EXPECT_EQ(Line(f, 7, 13).alpha, 255) << pattern;
  }
}

TEST_F(MyFontTest, CellColoursAndSpecialCharacterNumbers) {
  SetSpecialSheet(Sheet);
  CMyFont& f = Font();
  f.SetFontSize(24);
  // Glyph 2 in red, then green; numbers without a glyph draw nothing.
  SetLine({{0x80, 2}, {0x80, 2}, {0x80, 21}, {0x80, 50}, {0x80, 0}, {0x80, 12}});
  // Cell colours carry red in the low byte, the reverse of the edge colour and of the page's
  // pixels: 0x0000FF here comes out as 0xFF0000. They also replace the 1, 2, 3 passed to
  // PrintText.
  uint32_t colours[kLineCells] = {0x0000FF, 0x00FF00, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
  ASSERT_EQ(f.PrintText("c", 1, 2, 3, 0, -1, colours, 0, 6, nullptr, nullptr), 24 << 16 | 144);
  EXPECT_EQ(Line(f, 12, 12).colour, 0xFF0000u);
  EXPECT_EQ(Line(f, 36, 12).colour, 0x00FF00u);
  // The first cell's colour is the line's colour in its key.
  const auto& e = f.Cache()->GetEntry(f.CurrentEntry());
  EXPECT_EQ(e.r, 255);
  EXPECT_EQ(e.g, 0);
  EXPECT_EQ(e.b, 0);
  // Columns 48 to 143 are the last four cells. 21, 50 and 0 lie outside the picture's 20 glyphs,
  // while 12 has a cell that Sheet leaves blank.
  int ink = 0;
  for (int y = 0; y < 24; ++y)
    for (int x = 48; x < 144; ++x) ink += Line(f, x, y).alpha != 0;
  EXPECT_EQ(ink, 0);

  // A picture too narrow for a glyph's cell draws nothing for it.
  CPicture* p = f.SpecialPicture();
  // Glyph n takes the 50 columns from (n - 1) * 50. At a width of 100, glyph 2 ends exactly at the
  // border and glyph 3 would need columns up to 149. The fill makes the whole picture ink, so an
  // empty second cell can only come from the width check.
  p->Resize(2 * 50, 48);
  for (int i = 0; i < 100 * 48; ++i) p->pixels[i] = 0xFFFFFF;
  SetLine({{0x80, 2}, {0x80, 3}});
  ASSERT_GT(f.PrintText("narrow", 255, 255, 255, 0, -1, nullptr, 0, 2, nullptr, nullptr), 0);
  EXPECT_EQ(Line(f, 12, 12).alpha, 255);
  EXPECT_EQ(Line(f, 36, 12).alpha, 0);
}

TEST_F(MyFontTest, SpecialCharactersScaleToOtherSizes) {
  SetSpecialSheet(Sheet);
  CMyFont& f = Font();
  f.SetFontSize(12);
  SetLine({{0x80, 3}});
  ASSERT_EQ(f.PrintText("solid", 255, 255, 255, 0, -1, nullptr, 0, 1, nullptr, nullptr), 12 << 16 | 12);
  // The 50 x 48 cell fills a 26 x 24 cell of the work surface: 13 final
  // columns (cut at the line's 12) by 12 rows.
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) EXPECT_EQ(Line(f, x, y).alpha, 255) << x << "," << y;
}

TEST_F(MyFontTest, LineWidthSizeAndSpacing) {
  CMyFont& f = Font();
  std::vector<std::pair<uint8_t, uint8_t>> cells(20, {0x82, 0xA0});
  SetLine(cells);
  f.SetFontSize(24);
  // Cut at the screen's 320 columns.
  EXPECT_EQ(f.PrintText("wide", 255, 255, 255, 0, -1, nullptr, 0, 20, nullptr, nullptr), 24 << 16 | 320);
  f.SetFontSize(24);
  // The spacing is added to the size to give the pitch: 24 - 10 = 14, and five cells make 70
  // columns.
  EXPECT_EQ(f.PrintText("spaced", 255, 255, 255, -10, -1, nullptr, 0, 5, nullptr, nullptr), 24 << 16 | 70);
  // A spacing that would make the pitch 0 or less keeps one pixel.
  f.SetFontSize(24);
  // 24 - 100 = -76 is raised to 1, so five cells are 5 columns wide.
  EXPECT_EQ(f.PrintText("squeezed", 255, 255, 255, -100, -1, nullptr, 0, 5, nullptr, nullptr), 24 << 16 | 5);
  // A size of 0 or less renders at 1 and stores one row.
  for (int size : {0, -7}) {
    f.SetFontSize(size);
    EXPECT_EQ(f.PrintText("tiny" + std::to_string(size), 255, 255, 255, 0, -1, nullptr, 0, 3, nullptr, nullptr),
              1 << 16 | 3);
    EXPECT_EQ(f.Cache()->GetEntry(f.CurrentEntry()).height, 1);
    // The entry keeps the size as requested, not the size rendered, so lines asked for at 0 and at
    // -7 stay separate although both are one row high.
    EXPECT_EQ(f.Cache()->GetEntry(f.CurrentEntry()).size, size);
  }
  // Sizes above 72 render at 72.
  f.SetFontSize(100);
  EXPECT_EQ(f.PrintText("huge", 255, 255, 255, 0, -1, nullptr, 0, 1, nullptr, nullptr), 72 << 16 | 72);
}

// SetFontSize turns the switch on. While it is off, a line already in the cache still returns its
// full result and a new one returns 0. SetRubyFontSize neither turns it on nor alters the
// requested size.
TEST_F(MyFontTest, ReadySwitchGatesRenderingNotHits) {
  CMyFont& f = Font();
  SetLine({{0x82, 0xA0}});
  EXPECT_FALSE(f.IsReady());
  EXPECT_EQ(f.PrintText("a", 255, 255, 255, 0, -1, nullptr, 0, 1, nullptr, nullptr), 0);
  f.SetFontSize(20);
  EXPECT_TRUE(f.IsReady());
  EXPECT_EQ(f.PrintText("a", 255, 255, 255, 0, -1, nullptr, 0, 1, nullptr, nullptr), 20 << 16 | 20);
  f.SetReady(false);
  EXPECT_EQ(f.PrintText("a", 255, 255, 255, 0, -1, nullptr, 0, 1, nullptr, nullptr), 20 << 16 | 20);
  EXPECT_EQ(f.PrintText("b", 255, 255, 255, 0, -1, nullptr, 0, 1, nullptr, nullptr), 0);
  f.SetRubyFontSize(8);
  EXPECT_FALSE(f.IsReady());
  EXPECT_EQ(f.RequestedSize(), 20);
}

TEST_F(MyFontTest, SystemGlyphsAreTwoLevelWithAShadowDownAndRight) {
  SetFukuroMojiType(0);
  CMyFont& f = Font();
  const std::string s = SjisLiteral("漢字かなアイ");
  std::vector<std::pair<uint8_t, uint8_t>> cells;
  for (size_t i = 0; i < s.size(); i += 2)
    cells.push_back({static_cast<uint8_t>(s[i]), static_cast<uint8_t>(s[i + 1])});
  SetLine(cells);
  f.SetFontSize(24);
  ASSERT_GT(f.PrintText("shadow", 255, 255, 255, 0, 0, nullptr, 0, static_cast<int>(cells.size()), nullptr, nullptr),
            0);
  int text = 0, shadow = 0;
  // Row and column 0 are left out because each shadow pixel is compared with its neighbour up and
  // left.
  for (int y = 1; y < 24; ++y)
    for (int x = 1; x < 144; ++x) {
      const Px p = Line(f, x, y);
      if (!p.alpha) continue;
      // These are the coverages of one to four inked pixels in a block; any other value would mean
      // that the glyph was smoothed before the resolve.
      ASSERT_TRUE(p.alpha == 64 || p.alpha == 128 || p.alpha == 192 || p.alpha == 255);
      if (p.colour == 0xFFFFFF) {
        ++text;
        continue;
      }
      // A shadow pixel repeats the text's coverage one pixel up and left.
      ASSERT_EQ(p.colour, 0u) << x << "," << y;
      const Px src = Line(f, x - 1, y - 1);
      ASSERT_EQ(src.colour, 0xFFFFFFu) << x << "," << y;
      ASSERT_EQ(src.alpha, p.alpha) << x << "," << y;
      ++shadow;
    }
  // The lower bounds keep the loop from passing on a line that came out blank or without a shadow.
  EXPECT_GT(text, 300);
  EXPECT_GT(shadow, 50);

  // Ink in the no-ink colour vanishes.
  f.SetFontSize(24);
  ASSERT_GT(f.PrintText("grey", 0x50, 0x50, 0x50, 0, -1, nullptr, 0, static_cast<int>(cells.size()), nullptr, nullptr),
            0);
  int ink = 0;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 144; ++x) ink += Line(f, x, y).alpha != 0;
  EXPECT_EQ(ink, 0);
}

TEST_F(MyFontTest, UserFontGlyphsGoStraightIntoTheAlphaPlane) {
  ScratchDir dir;
  const int s = 20;
  // Ink values run from 40 to 230 in steps of 10 and are nowhere 64, 128 or 192. A match therefore
  // shows that the glyph's bytes were copied and not resolved, and 0 is left to mean no ink.
  std::vector<uint8_t> glyph(s * s, 0);
  for (int y = 0; y < s; ++y)
    for (int x = 0; x < s; ++x)
      if (x == y || x == s - 1 || y == s - 1) glyph[y * s + x] = static_cast<uint8_t>(40 + 10 * (x % 20));
  CUserFontWriter w(s, 8);
  w.SetGlyph(0x82A0, glyph);
  dir.Write("qoz/uf.mft", w.Bytes(300));
  SetFukuroMojiType(2);  // the user font's edge is a shadow whatever the pattern
  SetSpecialSheet(Sheet);
  CMyFont& f = Font();
  ASSERT_EQ(f.LoadUserFont("uf"), 1);
  EXPECT_EQ(f.UserFontSize(), s);
  f.SetFontSize(s);
  // The font has a glyph for the first cell only; the second stays blank and the third is a
  // special character.
  SetLine({{0x82, 0xA0}, {0x81, 0x40}, {0x80, 2}});
  ASSERT_EQ(f.PrintText("u", 255, 0, 0, 0, 0x0000FF, nullptr, 0, 3, nullptr, nullptr), s << 16 | 3 * s);
  for (int y = 0; y < s; ++y)
    for (int x = 0; x < s; ++x) {
      const Px p = Line(f, x, y);
      const uint8_t text = glyph[y * s + x];
      // Row 0 and column 0 have nothing up and left of them; the guard also keeps the index inside
      // the glyph.
      const uint8_t under = x >= 1 && y >= 1 ? glyph[(y - 1) * s + x - 1] : 0;
      if (text) {
        ASSERT_EQ(p.alpha, text) << x << "," << y;
        ASSERT_EQ(p.colour, 0xFF0000u) << x << "," << y;
      } else if (under && x < s && y < s) {
        ASSERT_EQ(p.alpha, under) << x << "," << y;
        ASSERT_EQ(p.colour, 0x0000FFu) << x << "," << y;
      } else {
        ASSERT_EQ(p.alpha, 0) << x << "," << y;
      }
    }
  // The shadow loses the glyph's last column and row: nothing spills into
  // the blank cell beside it.
  for (int y = 0; y < s; ++y)
    for (int x = s; x < 2 * s; ++x) ASSERT_EQ(Line(f, x, y).alpha, 0) << x << "," << y;
  // The special character after it still comes from its picture.
  int special = 0;
  for (int y = 0; y < s; ++y)
    for (int x = 2 * s; x < 3 * s; ++x) special += Line(f, x, y).alpha != 0;
  EXPECT_GT(special, 0);

  // Another size uses the system font.
  f.SetFontSize(24);
  SetLine({{0x82, 0xA0}});
  ASSERT_GT(f.PrintText("u24", 255, 0, 0, 0, -1, nullptr, 0, 1, nullptr, nullptr), 0);
  // A level of 64 or 192 does not occur in the user glyph, so finding one proves that the line
  // went through the 2 x 2 resolve of the system font.
  bool quarter = false;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) quarter |= Line(f, x, y).alpha == 64 || Line(f, x, y).alpha == 192;
  EXPECT_TRUE(quarter);
}

// The line is still measured and stored, two cells of 6 columns at size 12, but has no ink. The
// solid glyph would be plain to see if it were drawn.
TEST_F(MyFontTest, UserFontInSingleByteTextLeavesTheLineEmpty) {
  ScratchDir dir;
  CUserFontWriter w(12, 4);
  w.SetGlyph(0x8140, std::vector<uint8_t>(144, 255));
  dir.Write("qoz/sb.mft", w.Bytes(2));
  g_MyFontConfig.textMode = 1;
  CMyFont& f = Font();
  f.LoadUserFont("sb");
  f.SetFontSize(12);
  SetLine({{'A', 'A'}, {0x81, 0x81}});
  ASSERT_EQ(f.PrintText("sb", 255, 255, 255, 0, 0, nullptr, 0, 2, nullptr, nullptr), 12 << 16 | 12);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) ASSERT_EQ(Line(f, x, y).alpha, 0);
}

TEST_F(MyFontTest, RubySizeIsHeldToTheRendererRange) {
  g_MyFontConfig.rubyOn = 1;
  g_MyFontConfig.rubyPercent = 400;
  CMyFont& f = Font();
  f.SetFontSize(30);
  // RubySize() reports the plain percentage, 30 * 400 / 100 = 120, even though it is above the 72
  // the renderer draws at; the print must still succeed and store ruby.
  EXPECT_EQ(f.RubySize(), 120);
  SetLine({{0x8A, 0xBF}, {0x8E, 0x9A}});
  const char* ruby[1] = {nullptr};
  const std::string kana = SjisLiteral("かんじ");
  // The array only points into kana, which has to live until the last print that is given ruby.
  ruby[0] = kana.c_str();
  RubyGroup g{2, 3, 0, 0};
  ASSERT_GT(f.PrintText("big ruby", 255, 255, 255, 0, 0, nullptr, 1, 2, &g, ruby), 0);
  EXPECT_TRUE(f.Cache()->GetEntry(f.CurrentEntry()).ruby);
  // No ruby below one pixel.
  g_MyFontConfig.rubyPercent = 40;
  f.SetFontSize(2);
  // 2 * 40 / 100 is 0.8 and is cut to 0, which turns ruby off for the line although the group is
  // still passed in.
  EXPECT_EQ(f.RubySize(), 0);
  ASSERT_GT(f.PrintText("no ruby", 255, 255, 255, 0, 0, nullptr, 1, 2, &g, ruby), 0);
  EXPECT_FALSE(f.Cache()->GetEntry(f.CurrentEntry()).ruby);
  // Rendering ruby leaves the renderer ready for the call's next line.
  EXPECT_TRUE(f.IsReady());
  EXPECT_EQ(f.CurrentSize(), 2);
}

TEST_F(MyFontTest, FaceNamesFromTheSettings) {
  // Each "?" in the setting stands for a blank, except where it is the second byte of a
  // double-byte character.
  SetFontFaceName("MS?UI?Gothic");
  EXPECT_STREQ(g_MyFontConfig.faceName, "MS UI Gothic");
  EXPECT_EQ(g_MyFontConfig.faceGiven, 1);
  SetFontFaceName("\x81?a?");  // a lead byte takes the "?" after it along
  EXPECT_STREQ(g_MyFontConfig.faceName, "\x81?a ");

  struct Case {
    // given chooses whether the face name is set at all. An unknown name stays the primary face,
    // and the fallback is then the default that goes with the mode and the mincho setting.
    int textMode, mincho, given;
    const char* face;
    const char* primary;
    const char* fallback;
  } cases[] = {
      {2, 0, 0, "", "ＭＳ ゴシック", "ＭＳ ゴシック"},
      {2, 1, 0, "", "ＭＳ 明朝", "ＭＳ 明朝"},
      {2, 0, 1, "NoSuchFace", "NoSuchFace", "ＭＳ ゴシック"},
      {1, 0, 0, "", "Consolas", "Consolas"},
      {1, 1, 0, "", "Courier New", "Courier New"},
  };
  for (const Case& c : cases) {
    MakeScreen(320, 240);
    g_MyFontConfig.textMode = c.textMode;
    g_MyFontConfig.mincho = c.mincho;
    if (c.given) SetFontFaceName(c.face);
    CMyFont& f = Font();
    // The table is in UTF-8 while the renderer holds its names in Shift-JIS, so they are converted
    // before the comparison.
    EXPECT_STREQ(f.PrimaryFace(), HostUtf8ToSjis(c.primary).c_str());
    EXPECT_STREQ(f.FallbackFace(), HostUtf8ToSjis(c.fallback).c_str());
    // Whatever the name, the line gets glyphs.
    if (c.textMode == 2) {
      SetLine({{0x82, 0xA0}});
    } else {
      SetLine({{'W', 'W'}});
    }
    f.SetFontSize(20);
    ASSERT_GT(f.PrintText("face", 255, 255, 255, 0, -1, nullptr, 0, 1, nullptr, nullptr), 0);
    int ink = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < (c.textMode == 1 ? 10 : 20); ++x) ink += Line(f, x, y).alpha != 0;
    EXPECT_GT(ink, 10) << c.primary;
  }
}

TEST_F(MyFontTest, SpecialCharactersComeFromTheirPictureFile) {
  ScratchDir dir;
  // Both pictures are written before any renderer loads one, so the text mode alone decides which
  // file is used.
  for (int mode : {2, 1}) {
    DwqImage img;
    img.px = PaintSpecialFontSheet(mode, &img.w, &img.h);
    dir.Write(mode == 2 ? "dwq/sys/spfont24.dwq" : "dwq/sys/spfont24_1byte.dwq", BuildDwq(DwqKind::kBmp, img));
  }
  for (int mode : {2, 1}) {
    MakeScreen(320, 240);
    g_MyFontConfig.textMode = mode;
    CMyFont& f = Font();
    ASSERT_EQ(f.SpecialPicture()->loaded, 1) << mode;
    // Twenty cells of 24 * mode + 2 pixels: 1000 for double-byte text and 520 for single-byte
    // text.
    EXPECT_EQ(f.SpecialPicture()->width, 20 * (24 * mode + 2));
    f.SetFontSize(24);
    SetLine({{0x80, 5}, {0x80, 15}});  // the heart, and an empty cell
    ASSERT_GT(f.PrintText("heart", 255, 255, 255, 0, -1, nullptr, 0, 2, nullptr, nullptr), 0);
    const int pitch = mode == 2 ? 24 : 12;
    int heart = 0, empty = 0;
    for (int y = 0; y < 24; ++y) {
      for (int x = 0; x < pitch; ++x) heart += Line(f, x, y).alpha != 0;
      // A picture cell of 50 or 26 pixels resolves to 25 or 13 columns, one more than the pitch.
      // The heart's cell can thus reach the first column of the next one, which is skipped.
      for (int x = pitch + 1; x < 2 * pitch; ++x) empty += Line(f, x, y).alpha != 0;
    }
    // The bound is a third of the cell, 192 of 576 pixels or 96 of 288.
    EXPECT_GT(heart, pitch * 8) << mode;
    EXPECT_EQ(empty, 0) << mode;
  }
}
