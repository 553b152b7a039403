// The text printer: codes, names and replacement strings, colours, the
// full-width map, dash and ellipsis, ruby and emphasis layout, revealing by
// character, the result value, text that ends in the middle of a code, and
// the character count of GetPrintLength.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "base/text/text_drawer.h"
#include "base/text/text_names.h"
#include "support/scratch.h"
#include "text_fixture.h"
#include "writers/user_font_writer.h"

// Counts the allocations of this program while a test asks for it. The
// replacements are a malloc/free pair, which the compiler cannot see once
// they are inlined into callers.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
std::atomic<bool> g_countNew{false};
std::atomic<int> g_news{0};

void* operator new(size_t n) {
  if (g_countNew.load()) ++g_news;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// The no-throw form too: the program's delete frees with free, so every
// form of new it pairs with must come from malloc (the sanitizer's own
// no-throw new would not).
void* operator new(size_t n, const std::nothrow_t&) noexcept {
  if (g_countNew.load()) ++g_news;
  return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

using Cells = std::vector<std::pair<int, int>>;

Cells LineCells() {
  Cells out;
  for (int i = 0; i < kLineCells && g_LineCells[2 * i]; ++i) out.push_back({g_LineCells[2 * i], g_LineCells[2 * i + 1]});
  return out;
}

// Cells of a Shift-JIS text taken two bytes at a time; "@n" stands for
// special character n.
Cells Expect(const std::string& utf8) {
  Cells out;
  size_t i = 0;
  while (i < utf8.size()) {
    if (utf8[i] == '@') {
      size_t j = i + 1;
      int n = 0;
      while (j < utf8.size() && utf8[j] >= '0' && utf8[j] <= '9') n = n * 10 + (utf8[j++] - '0');
      out.push_back({0x80, n});
      i = j;
      continue;
    }
    size_t j = i + 1;
    while (j < utf8.size() && (static_cast<unsigned char>(utf8[j]) & 0xC0) == 0x80) ++j;
    const std::string sjis = HostUtf8ToSjis(utf8.substr(i, j - i));
    for (size_t k = 0; k + 1 < sjis.size(); k += 2)
      out.push_back({static_cast<unsigned char>(sjis[k]), static_cast<unsigned char>(sjis[k + 1])});
    i = j;
  }
  return out;
}

class FakeNames : public CTextNameSource {
 public:
  std::string family = HostUtf8ToSjis("山田");
  std::string given = HostUtf8ToSjis("花子");
  std::vector<std::string> user, system;
  int userCount = 0, systemCount = 0;
  const char* FamilyNameTag() const override { return family.c_str(); }
  const char* GivenNameTag() const override { return given.c_str(); }
  int OkikaeCount() const override { return userCount; }
  const char* GetOkikae(int n) const override {
    return n >= 0 && n < static_cast<int>(user.size()) ? user[static_cast<size_t>(n)].c_str() : nullptr;
  }
  int SystemOkikaeCount() const override { return systemCount; }
  const char* GetSystemOkikae(int n) const override {
    return n >= 0 && n < static_cast<int>(system.size()) ? system[static_cast<size_t>(n)].c_str() : nullptr;
  }
};

// A special sheet whose every glyph fills its whole cell.
bool Solid(int, int, int) { return true; }

}  // namespace

class TextDrawerTest : public TextTest {
 protected:
  CTextDrawer& Drawer() {
    if (!drawer_) drawer_ = std::make_unique<CTextDrawer>(&Font());
    return *drawer_;
  }
  // Prints a one-line text (UTF-8 here) and returns its cells.
  Cells PrintCells(const std::string& utf8, int size = 16) {
    Font().SetFontSize(size);
    Drawer().Print(0, 1000, 0, 20, HostUtf8ToSjis(utf8).c_str(), size, 255, 255, 255, 0, -1, -1, -1, 0);
    return LineCells();
  }
  Cells PrintBytes(const std::string& sjis, int size = 16) {
    Font().SetFontSize(size);
    Drawer().Print(0, 1000, 0, 20, sjis.c_str(), size, 255, 255, 255, 0, -1, -1, -1, 0);
    return LineCells();
  }
  void TearDown() override {
    drawer_.reset();
    TextTest::TearDown();
  }
  std::unique_ptr<CTextDrawer> drawer_;
};

TEST_F(TextDrawerTest, CodesBecomeCells) {
  SetSpecialSheet(Solid);
  FakeNames names;
  names.userCount = 20;
  names.systemCount = 10;
  names.user.assign(20, "");
  names.system.assign(10, "");
  names.user[12] = "ab" + HostUtf8ToSjis("字");  // inserted raw: no full-width form
  names.user[3] = HostUtf8ToSjis("三");
  names.system[3] = HostUtf8ToSjis("系");
  Drawer().SetNameSource(&names);
  struct Case {
    const char* text;
    const char* cells;
  } cases[] = {
      {"あいう", "あいう"},
      {"ab 1~", "ａｂ　１～"},
      {"#姓#名さん", "山田花子さん"},
      {"#花", "花の名前"},
      {"#心#汗#怒#足#猫#息#薔", "@5@6@7@8@9@10@11"},
      {"#赤あ#白い#肌う", "あいう"},
      {"#］あ#Ｘい#終う", "あいう"},  // ignored and unknown codes
      {"…", "@1"},
      {"―", "@2"},
      {"――", "@2@4"},
      {"―――", "@2@3@4"},
      {"―あ―", "@2あ@2"},
      {"ソ表", "ソ表"},  // trail byte 0x5C
      {"#３", "三"},
      {"#シ０３", "系"},
      {"#シ３", "系"},
      {"#シ９９", ""},    // beyond the string count
      {"#１９", ""},
      {"漢字#［２かんじ］", "漢字"},      // ruby text is not printed
      {"漢字#［０かな］", "漢字かな］"},  // no count: printed as text
      {"漢字#［あかな］", "漢字かな］"},
      {"強調#強・・］", "強調"},
      {"漢字#［２かな", "漢字"},  // unclosed at the end: skipped
  };
  for (const Case& c : cases) EXPECT_EQ(PrintCells(c.text), Expect(c.cells)) << c.text;
  // Strings go in two bytes a cell as they stand, single-byte pairs too.
  Cells raw = {{'a', 'b'}};
  for (auto cell : Expect("字！")) raw.push_back(cell);
  EXPECT_EQ(PrintCells("#１２！"), raw);

  // Single-byte characters and kana become full width; bytes below 0x20 go.
  EXPECT_EQ(PrintBytes(std::string("\\|\x7F\"'`\x01\xA0\xB1\xDE\xDF\xA1", 12)),
            Expect("￥｜■”’‘アア゛゜。"));
  EXPECT_EQ(PrintBytes("\xB1\xB2\xB3"), Expect("アイウ"));
}

TEST_F(TextDrawerTest, WithoutAStringSourceTheNumberCodesInsertNothing) {
  // The first digit is the code's letter; no string count, no code.
  EXPECT_EQ(PrintCells("あ#１い"), Expect("あい"));
  EXPECT_EQ(PrintCells("あ#シ１い"), Expect("あ１い"));
  EXPECT_EQ(PrintCells("#姓"), Expect("《◆姓》"));
  EXPECT_EQ(PrintCells("#名"), Expect("《◆名》"));
  FakeNames names;
  names.userCount = 5;
  names.user.assign(5, "x");
  Drawer().SetNameSource(&names);
  EXPECT_EQ(PrintCells("#７"), Expect(""));     // 7 is not below the count: dropped
  EXPECT_EQ(PrintCells("#４"), (Cells{{'x', ' '}}));  // a lone byte keeps a blank beside it
}

TEST_F(TextDrawerTest, EllipsisAndDashFollowTheirSwitches) {
  SetSpecialSheet(Solid);
  Drawer().SetSantenUse(0);
  Drawer().SetDashUse(0);
  EXPECT_EQ(PrintCells("…―"), Expect("…―"));
  Drawer().SetSantenUse(1);
  EXPECT_EQ(PrintCells("…―"), Expect("@1―"));
  Drawer().SetDashUse(1);
  // A bar after the first 256 bytes of the text has no next bar to look at.
  std::string text = std::string(252, 'a');
  text += "\x81\x5C\x81\x5C\x81\x5C";
  const Cells cells = PrintBytes(text);
  ASSERT_EQ(cells.size(), 255u);
  EXPECT_EQ(cells[252], std::make_pair(0x80, 2));
  EXPECT_EQ(cells[253], std::make_pair(0x80, 4));  // the third bar lies beyond byte 255
  EXPECT_EQ(cells[254], std::make_pair(0x80, 4));
}

// A game without the special-character picture keeps its ellipses and
// dashes: they are drawn from the font, not dropped.
TEST_F(TextDrawerTest, WithoutTheSpecialPictureEllipsisAndDashComeFromTheFont) {
  EXPECT_EQ(PrintCells("あ…―"), Expect("あ…―"));
  Font().SetFontSize(24);
  Drawer().Print(0, 1000, 0, 20, HostUtf8ToSjis("…―").c_str(), 24, 255, 255, 255, 0, -1, -1, -1, 0);
  EXPECT_GT(Changed(0, 20, 24, 44), 10);
  EXPECT_GT(Changed(24, 20, 48, 44), 10);
}

TEST_F(TextDrawerTest, SingleByteText) {
  g_MyFontConfig.textMode = 1;
  FakeNames names;
  names.family = "Smith";
  names.userCount = 30;
  names.systemCount = 30;
  names.user.assign(30, "");
  names.system.assign(30, "");
  names.user[25] = "u25";
  names.system[7] = "s7";
  Drawer().SetNameSource(&names);
  auto twice = [](const std::string& s) {
    Cells c;
    for (unsigned char b : s) c.push_back({b, b});
    return c;
  };
  EXPECT_EQ(PrintBytes("ab"), twice("ab"));
  EXPECT_EQ(PrintBytes("#LX"), twice("SmithX"));
  EXPECT_EQ(PrintBytes("#25#S7"), twice("u25s7"));
  EXPECT_EQ(PrintBytes("#h#r#e"), (Cells{{0x80, 5}, {0x80, 11}}));
  EXPECT_EQ(PrintBytes("a#Rb#Wc"), twice("abc"));
  EXPECT_EQ(PrintBytes("x#[2ab]"), twice("x"));
  EXPECT_EQ(PrintBytes("\xB1\x82"), (Cells{{0xB1, 0xB1}, {0x82, 0x82}}));
  EXPECT_EQ(PrintBytes("a#Nb"), twice("b"));  // the last line
}

TEST_F(TextDrawerTest, NamesAndStringsThatChangeAreDrawnAnew) {
  Font().SetFontSize(16);
  FakeNames names;
  names.userCount = 1;
  names.user = {HostUtf8ToSjis("剣")};
  Drawer().SetNameSource(&names);
  const std::string text = HostUtf8ToSjis("#姓さんと#０");
  EXPECT_EQ(PrintBytes(text), Expect("山田さんと剣"));
  const std::vector<uint32_t> before(ScreenPixels, ScreenPixels + ScreenWidth * ScreenHeight);
  names.family = HostUtf8ToSjis("佐藤");
  names.user[0] = HostUtf8ToSjis("盾");
  Fill(kBack);
  EXPECT_EQ(PrintBytes(text), Expect("佐藤さんと盾"));
  const std::vector<uint32_t> after(ScreenPixels, ScreenPixels + ScreenWidth * ScreenHeight);
  EXPECT_NE(before, after);
  // Printing the same again is served from the cache.
  const int count = Font().Cache()->Count();
  PrintBytes(text);
  EXPECT_EQ(Font().Cache()->Count(), count);
}

TEST_F(TextDrawerTest, ColourCodesColourTheCellsAfterThem) {
  Font().SetFontSize(16);
  const std::string text = HostUtf8ToSjis("あ#赤い#青う\nえ#緑お\nか");
  Drawer().Print(0, 1000, 0, 20, text.c_str(), 16, 1, 2, 3, 0, -1, -1, -1, 0);
  // The last line has no colour code and takes the call's colour.
  CStringImageCache* c = Font().Cache();
  ASSERT_EQ(c->Count(), 3);
  const auto& l1 = c->GetEntry(0);
  const auto& l2 = c->GetEntry(1);
  const auto& l3 = c->GetEntry(2);
  EXPECT_EQ(l1.key, HostUtf8ToSjis("あ#赤い#青う\n"));
  // A line's colour in its key is its first cell's: the call's colour on
  // line 1, the colour the previous line ended with on line 2.
  EXPECT_EQ(std::make_tuple(l1.r, l1.g, l1.b), std::make_tuple(1, 2, 3));
  EXPECT_EQ(std::make_tuple(l2.r, l2.g, l2.b), std::make_tuple(0, 0, 255));
  EXPECT_EQ(std::make_tuple(l3.r, l3.g, l3.b), std::make_tuple(1, 2, 3));

  // The cell colours of one line: before the first code the current colour.
  PrintCells("あ#赤い#青う");
  EXPECT_EQ(g_LineCellColors[0], Rgb(255, 255, 255));
  EXPECT_EQ(g_LineCellColors[1], Rgb(255, 0, 0));
  EXPECT_EQ(g_LineCellColors[2], Rgb(0, 0, 255));
  PrintCells("#桜あ#苺い#肌う#鉄え");
  EXPECT_EQ(g_LineCellColors[0], Rgb(252, 210, 196));
  EXPECT_EQ(g_LineCellColors[1], Rgb(197, 0, 79));
  EXPECT_EQ(g_LineCellColors[2], Rgb(242, 198, 172));
  EXPECT_EQ(g_LineCellColors[3], Rgb(59, 72, 68));
}

TEST_F(TextDrawerTest, LinesKeysAndTheResult) {
  Font().SetFontSize(16);
  const std::string text = HostUtf8ToSjis("あい\nうえお#改か");
  const int r = Drawer().Print(0, 2, 10, 30, text.c_str(), 16, -1, -1, -1, 0, 20, -1, -1, 0);
  EXPECT_EQ(r, 1 - 2);  // the last line has one character
  CStringImageCache* c = Font().Cache();
  ASSERT_EQ(c->Count(), 3);
  EXPECT_EQ(c->GetEntry(0).key, HostUtf8ToSjis("あい\n"));
  EXPECT_EQ(c->GetEntry(1).key, HostUtf8ToSjis("うえお#改"));
  EXPECT_EQ(c->GetEntry(2).key, HostUtf8ToSjis("か"));
  // Only the first two characters of each line, one line feed apart.
  EXPECT_GT(Changed(10, 30, 42, 46), 0);
  EXPECT_EQ(Changed(42, 30, 320, 46), 0);
  EXPECT_GT(Changed(10, 50, 42, 66), 0);
  EXPECT_EQ(Changed(42, 50, 320, 66), 0);
  EXPECT_GT(Changed(10, 70, 26, 86), 0);
  // Nothing rendered: -to.
  Font().SetReady(false);
  EXPECT_EQ(Drawer().Print(0, 7, 0, 0, HostUtf8ToSjis("新しい行").c_str(), 16, -1, -1, -1, 0, -1, -1, -1, 0), -7);
  // from = to draws nothing but caches the line.
  Fill(kBack);
  Font().SetFontSize(16);
  EXPECT_EQ(Drawer().Print(3, 3, 0, 100, HostUtf8ToSjis("新しい行").c_str(), 16, -1, -1, -1, 0, -1, -1, -1, 0), 1);
  EXPECT_EQ(Changed(0, 0, 320, 240), 0);
  EXPECT_EQ(c->Count(), 4);
}

TEST_F(TextDrawerTest, RevealShowsTheRangeAndTheNextCellGrowing) {
  SetSpecialSheet(Solid);
  const std::string text = HostUtf8ToSjis("#心#心#心#心#心");
  // Characters 1 and 2; the reveal grows character 3 to half its width.
  const int r = Drawer().PrintReveal(1, 2, 20, 40, text.c_str(), 24, 255, 255, 255, 0, -1, -1, 1, 500);
  EXPECT_EQ(r, 5 - 3);
  EXPECT_FALSE(Font().IsReady());
  for (int x = 0; x < 320; ++x) {
    const bool drawn = (x >= 44 && x < 92) || (x >= 98 && x < 110);
    EXPECT_EQ(At(x, 50) != kBack, drawn) << x;
  }
  // Without progress only the range.
  Fill(kBack);
  Drawer().PrintReveal(1, 2, 20, 40, text.c_str(), 24, 255, 255, 255, 0, -1, -1, 1, 0);
  for (int x = 0; x < 320; ++x) EXPECT_EQ(At(x, 50) != kBack, x >= 44 && x < 92) << x;
  // All characters shown: no reveal cell.
  Fill(kBack);
  Drawer().PrintReveal(0, 5, 20, 40, text.c_str(), 24, 255, 255, 255, 0, -1, -1, 1, 500);
  for (int x = 0; x < 320; ++x) EXPECT_EQ(At(x, 50) != kBack, x >= 20 && x < 140) << x;
  // The wrappers restore the printer: a plain print reveals nothing.
  Fill(kBack);
  Font().SetFontSize(24);
  Drawer().Print(1, 3, 20, 40, text.c_str(), 24, 255, 255, 255, 0, -1, -1, -1, 0);
  for (int x = 0; x < 320; ++x) EXPECT_EQ(At(x, 50) != kBack, x >= 44 && x < 92) << x;
  // Glyph rows: only rows 4..9 of the line.
  Fill(kBack);
  Drawer().PrintSimple(4, 6, 20, 40, text.c_str(), 24);
  EXPECT_EQ(Changed(0, 0, 320, 44), 0);
  EXPECT_GT(Changed(20, 44, 140, 50), 0);
  EXPECT_EQ(Changed(0, 50, 320, 240), 0);
}

TEST_F(TextDrawerTest, FadeWindowLimitsTheColumns) {
  SetSpecialSheet(Solid);
  const std::string text = HostUtf8ToSjis("#心#心#心#心#心#心#心#心#心#心");
  Drawer().PrintEx(60, 200, 20, 40, text.c_str(), 24, 255, 255, 255, 0);
  for (int x = 0; x < 320; ++x) EXPECT_EQ(At(x, 50) != kBack, x >= 60 && x < 200) << x;
  // Inside the fades the text is blended, in the middle solid.
  EXPECT_NE(At(62, 50), 0xFFFFFFu);
  EXPECT_EQ(At(130, 50), 0xFFFFFFu);
  EXPECT_NE(At(198, 50), 0xFFFFFFu);
}

class RubyTest : public TextDrawerTest {
 protected:
  // Ruby at 24 with 50 percent: ruby size 12 and a ruby pitch of 13. The
  // ruby glyphs come from a user font of size 12 whose glyphs are one dot at
  // their top-left, so that the page shows where each one was placed.
  void SetUp() override {
    TextDrawerTest::SetUp();
    g_MyFontConfig.rubyOn = 1;
    g_MyFontConfig.rubyPercent = 50;
    g_MyFontConfig.rubyGap = 1;
    g_MyFontConfig.rubyDeltaY = -2;
    CUserFontWriter w(12, 8);
    std::vector<uint8_t> dot(144, 0);
    dot[0] = 255;
    for (const char* ch : {"か", "ん", "じ", "・", "な"}) {
      const std::string s = HostUtf8ToSjis(ch);
      w.SetGlyph(static_cast<uint16_t>(static_cast<uint8_t>(s[0]) << 8 | static_cast<uint8_t>(s[1])), dot);
    }
    dir_.Write("qoz/ruby.mft", w.Bytes());
    Font().LoadUserFont("ruby");
  }
  // Columns of the current line's ruby with ink in row 0.
  std::vector<int> RubyDots() {
    std::vector<int> out;
    const auto& e = Font().Cache()->GetEntry(Font().CurrentEntry());
    const CPicture* page = Font().Cache()->RubyPage();
    for (int x = 0; x < e.width; ++x)
      if (page->mask[e.row * page->width + x]) out.push_back(x);
    return out;
  }
  std::vector<int> Dots(const std::string& utf8) {
    Fill(kBack);
    Font().SetFontSize(24);
    Drawer().Print(0, 1000, 20, 60, HostUtf8ToSjis(utf8).c_str(), 24, 255, 255, 255, 0, -1, -1, -1, 0);
    return RubyDots();
  }
  ScratchDir dir_;
};

TEST_F(RubyTest, RubyIsCentredOverItsBaseAndKeptApart) {
  // Three ruby characters over two base cells: start 24 - 19 = 5, end 31.
  EXPECT_EQ(Dots("漢字#［２かんじ］"), (std::vector<int>{5, 18, 31}));
  // One emphasis mark centred over each base cell.
  EXPECT_EQ(Dots("強調#強・・］"), (std::vector<int>{5, 29}));
  // More base cells than there are before the code: pushed to the line start.
  EXPECT_EQ(Dots("字#［３かんじ］"), (std::vector<int>{0, 5, 10}));
  // A second group may not start before the first one ends; at the line's
  // end it is pushed back and its characters share one place.
  EXPECT_EQ(Dots("漢#［１かんじ］字#［１かんじ］"), (std::vector<int>{0, 13, 26, 35}));
  // The full-width count works as the ASCII one.
  EXPECT_EQ(Dots("漢字#［2かんじ］"), (std::vector<int>{5, 18, 31}));
}

TEST_F(RubyTest, RubyIsDrawnAboveTheLineAndTheCallGoesOn) {
  Fill(kBack);
  Font().SetFontSize(24);
  // Both lines are new: the ruby line must not stop the second one.
  const std::string text = HostUtf8ToSjis("漢字#［２かんじ］\nあいう");
  Drawer().Print(0, 1000, 20, 60, text.c_str(), 24, 255, 255, 255, 0, 30, -1, -1, 0);
  EXPECT_EQ(Font().Cache()->Count(), 2);
  // Ruby row 0 at y + deltaY - ruby size = 60 - 2 - 12.
  EXPECT_EQ(At(25, 46), 0xFFFFFFu);
  EXPECT_EQ(At(38, 46), 0xFFFFFFu);
  EXPECT_EQ(At(51, 46), 0xFFFFFFu);
  EXPECT_GT(Changed(20, 90, 92, 114), 0);  // the second line
  // Ruby off: no ruby groups; emphasis groups are kept but not drawn.
  g_MyFontConfig.rubyOn = 0;
  EXPECT_EQ(PrintCells("漢字#［２かんじ］"), Expect("漢字"));
}

TEST_F(TextDrawerTest, APrintOfLinesAlreadyDrawnAllocatesNothing) {
  // What a message screen does every frame: the same lines, with names,
  // replacement strings, colours and ruby, taken from the cache.
  FakeNames names;
  names.family = HostUtf8ToSjis("長い長い名字の人");
  names.userCount = 3;
  names.user = {HostUtf8ToSjis("置き換えの文字列です"), "b", "c"};
  Drawer().SetNameSource(&names);
  g_MyFontConfig.rubyOn = 1;
  const std::string text = HostUtf8ToSjis("#姓#名は#0と#赤言った\n漢字#［２かんじ］です\n三行目");
  // The first calls render the lines (after a new ruby line, the next call
  // renders the rest).
  for (int i = 0; i < 2; ++i) {
    Font().SetFontSize(16);
    Drawer().Print(0, 1000, 0, 20, text.c_str(), 16, 255, 255, 255, 0, -1, -1, -1, 0);
  }
  for (int frame = 0; frame < 3; ++frame) {
    Font().SetFontSize(16);
    g_news = 0;
    g_countNew = true;
    Drawer().Print(0, 1000, 0, 20, text.c_str(), 16, 255, 255, 255, 0, -1, -1, -1, 0);
    Drawer().Print(0, frame, 0, 20, text.c_str(), 16, 255, 255, 255, 0, -1, -1, -1, 0);
    g_countNew = false;
    EXPECT_EQ(g_news.load(), 0) << "frame " << frame;
  }
  g_MyFontConfig.rubyOn = 0;
}

TEST_F(TextDrawerTest, TextEndingInsideACodeEndsCleanly) {
  SetSpecialSheet(Solid);
  struct Case {
    std::string text;
    Cells cells;
  } cases[] = {
      {HostUtf8ToSjis("#心#心") + "#", Expect("@5@5")},
      {HostUtf8ToSjis("#心") + "#\x81", Expect("@5")},
      {HostUtf8ToSjis("#心") + "\x82", Expect("@5")},
      {HostUtf8ToSjis("#心#［"), Expect("@5")},
      {HostUtf8ToSjis("#心#［") + "\x82", Expect("@5")},
      {HostUtf8ToSjis("#心#［２") + "\x82", Expect("@5")},
      {HostUtf8ToSjis("#心#強・") + "\x81", Expect("@5")},
      {HostUtf8ToSjis("#心#シ") + "\x82", Expect("@5")},
      {HostUtf8ToSjis("#心#１") + "\x82", Expect("@5")},
      {HostUtf8ToSjis("#心#［２かな\r\nあ"), Expect("あ")},
  };
  FakeNames names;
  names.userCount = 5;
  names.systemCount = 5;
  names.user.assign(5, "");
  names.system.assign(5, "");
  Drawer().SetNameSource(&names);
  for (const Case& c : cases) {
    Fill(kBack);
    // The text is copied to a buffer of its own size, so that a read past its
    // end is caught by the address checker.
    std::unique_ptr<char[]> exact(new char[c.text.size() + 1]);
    std::memcpy(exact.get(), c.text.c_str(), c.text.size() + 1);
    Font().SetFontSize(24);
    const int r = Drawer().Print(0, 1000, 20, 40, exact.get(), 24, 255, 255, 255, 0, -1, -1, -1, 0);
    EXPECT_EQ(Drawer().GetPrintLength(exact.get()), static_cast<int>(c.cells.size())) << c.text;
    EXPECT_EQ(LineCells(), c.cells) << c.text;
    EXPECT_GT(r, -1000) << c.text;  // the last line was printed
    EXPECT_GT(Changed(20, 40, 44, 64) + Changed(20, 68, 44, 92), 0) << c.text;
  }
}

TEST_F(TextDrawerTest, PrintLengthCountsTheFirstLine) {
  FakeNames names;
  names.userCount = 3;
  names.systemCount = 3;
  names.user = {"", HostUtf8ToSjis("三文字")};
  names.system = {"", "", HostUtf8ToSjis("二字")};
  struct Case {
    const char* text;
    int length;
  } cases[] = {
      {"あいう", 3},
      {"ab12", 4},
      {"あ\nいう", 1},
      {"#姓", 2},
      {"#姓#名さん", 6},
      {"#心#猫", 2},
      {"#花", 0},
      {"#赤あ", 1},
      {"#改\nあい", 3},  // the break counts, and the line feed after it is stepped over
      {"漢字#［２かんじ］です", 2},
      {"漢字#［２かんじ#］です", 4},
      {"強調#強・・#］", 2},
      {"#１#シ２", 5},
      {"#２", 0},
      {"…――", 3},
      {"ｱｲ", 2},
  };
  CTextDrawer& d = Drawer();
  d.SetNameSource(&names);
  for (const Case& c : cases) EXPECT_EQ(d.GetPrintLength(HostUtf8ToSjis(c.text).c_str()), c.length) << c.text;
  EXPECT_EQ(d.GetPrintLength((HostUtf8ToSjis("あい") + "\x82").c_str()), 2);
  EXPECT_EQ(d.GetPrintLength((HostUtf8ToSjis("あい") + "#").c_str()), 2);
  EXPECT_EQ(d.GetPrintLength(nullptr), 0);
  d.SetNameSource(nullptr);
  EXPECT_EQ(d.GetPrintLength(HostUtf8ToSjis("#姓").c_str()), 4);  // 《◆姓》
  g_MyFontConfig.textMode = 1;
  EXPECT_EQ(d.GetPrintLength("ab#hc#Nd"), 5);
  EXPECT_EQ(d.GetPrintLength("\x82\xA0"), 2);
}
