// The glossary in a created 800 x 600 game: the type keys as a table, read
// marks in the system file's TERM block, new marks, locked terms, pages and
// types from their buttons, and the black behind the rows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "modes/extras/common_print_term.h"
#include "modes/mode_fixture.h"
#include "parts/buttons/multi_state_button.h"
#include "writers/dwq_writer.h"
#include "writers/list_writer.h"

namespace {

struct TermGame {
  TermGame(const std::string& terms, const std::string& keys)
      : fx("", false, [&] {
          WriteListFile("spt/termList.xtx", terms, false);
          WriteListFile("init/PrintTerm.xtx", keys, false);
        }, 800, 600) {}
  CCommonSystemFile& Sys() { return fx.systemFile; }
  // One step with the pointer at (x, y), the left button newly pressed or
  // a wheel notch.
  int Step(CCommonGeneral& s, int x, int y, bool left = false, bool right = false, int wheel = 0) {
    return StepWithPointer(fx.game->Mouse(), s, x, y, left, right, wheel, true);
  }
  // A press, then steps with the pointer kept there until done() or a
  // button's click time has passed.
  template <class F>
  int Press(CCommonGeneral& s, int x, int y, F done, bool right = false, int wheel = 0) {
    int next = Step(s, x, y, !right && !wheel, right, wheel);
    for (int i = 0; i < 30 && next == -1 && !done(); ++i) next = Step(s, x, y);
    return next;
  }
  GameFixture fx;
};

int RowX(int row) { return CCommonPrintTerm::kRowX + CCommonPrintTerm::kRowStepX * row; }
int RowY(int row) { return CCommonPrintTerm::kRowY + CCommonPrintTerm::kRowStepY * row; }

std::vector<std::string> Names(const CCommonPrintTerm& s) {
  std::vector<std::string> out;
  for (const TermRecord& t : s.Shown()) out.push_back(t.name);
  return out;
}

// The TERM block's word of term n, read from the file image by its layout.
int32_t TermWord(const CCommonSystemFile& sys, int n) {
  int32_t w = 0;
  std::memcpy(&w, sys.Image() + 68992 + 32 + 4 * n, 4);
  return w;
}

const char kTerms[] = "b 1 0 db\nA 1 0 da\nc 2 0 dc\nd 3 0 dd\ne 5 0 de\nzero 0 0 dz\n";

TEST(Glossary, TypeKeysDecideTheShownTermsAndPages) {
  using V = std::vector<std::string>;
  const struct {
    const char* keys;
    V names;
    int pages;
  } cases[] = {
      {"", {"A", "b"}, 1},  // type 1 shows type value 1
      {"termTypeDataNumber1 2\ntermTypeData1_1 0\ntermTypeData1_2 0\n", {"A", "b", "c", "d", "e", "zero"}, 1},
      {"termTypeDataNumber1 0\n", {"A", "b", "c", "d", "e", "zero"}, 1},
      {"termTypeDataNumber1 2\ntermTypeData1_1 3\ntermTypeData1_2 5\n", {"d", "e"}, 1},
      {"termTypeData1_1 0\ntermPerPage 4\n", {"A", "b", "c", "d", "e", "zero"}, 2},
      {"termTypeData1_1 9\n", {}, 1},  // nothing shown: one empty page
      {"termPerPage 0\n", {"A", "b"}, 2},  // a page holds at least one term
      {"termPerPage -5\n", {"A", "b"}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    TermGame g(kTerms, c.keys);
    CCommonPrintTerm s(g.fx.game.get());
    s.Init();
    EXPECT_EQ(Names(s), c.names);
    EXPECT_EQ(s.PageCount(), c.pages);
    EXPECT_EQ(s.TypeCount(), 1);
    EXPECT_EQ(s.TypeButtons(), nullptr);  // one type: no buttons
  }
  // Type 2's values 3 and 5; type 3 by default shows type value 3.
  TermGame g(kTerms, "termTypeNumber 3\ntermTypeDataNumber2 2\ntermTypeData2_1 3\ntermTypeData2_2 5\n");
  CCommonPrintTerm s(g.fx.game.get());
  s.Init();
  ASSERT_NE(s.TypeButtons(), nullptr);
  EXPECT_EQ(s.TypeButtons()->count, 3);
  // Radio pictures stay below the 200 numbered ones, however many types.
  TermGame many(kTerms, "termTypeNumber 100000\n");
  CCommonPrintTerm m(many.fx.game.get());
  EXPECT_EQ(m.TypeCount() + CCommonPrintTerm::kFirstTypePicture, 200);
}

// The new mark's offsets at the ends of the int range are added to a row's
// place when it is drawn: held, so the sanitizer build finds no overflow.
TEST(Glossary, NewMarkOffsetsAtTheIntLimitsAreDrawnWithoutOverflow) {
  TermGame g(kTerms, "createNewMark 1\nnewMark mk\nfilenamemk mark\nmkSizeX 8\nmkSizeY 8\n"
                     "newMarkPrintDeltaX 2147483647\nnewMarkPrintDeltaY -2147483648\n");
  DwqImage mark;
  mark.w = mark.h = 8;
  mark.px.assign(64, 0xFF0000);
  g.fx.dir.Write("dwq/sys/mark.dwq", BuildDwq(DwqKind::kBmp, mark));
  g.Sys().SetTermFlag(0, 1);
  g.Sys().SetTermFlag(1, 1);
  CCommonPrintTerm s(g.fx.game.get());
  s.Init();
  ASSERT_TRUE(s.ShowsNewMark(0));
  s.Print();
}

TEST(Glossary, AClickOpensAnUnlockedTermAndMarksItReadAtOnce) {
  // Terms 0..2 of type 1, fillers of type 2 up to number 1023, then term
  // 1024 of type 1, which sorts first.
  std::string terms = "Beta 1 0 beta\nalpha 1 0 alpha\nGamma 1 0 gamma\n";
  for (int i = 3; i < 1024; ++i) terms += "z" + std::to_string(i) + " 2 0 x\n";
  terms += "aaa 1 0 aaa\n";
  TermGame g(terms, "createNewMark 1\nnewMark mk\nfilenamemk mark\nmkSizeX 8\nmkSizeY 8\n");
  g.fx.dir.Write("qoz/term/alpha.xtx", std::string("one two\nthree\n"));
  DwqImage mark;
  mark.w = mark.h = 8;
  mark.px.assign(64, 0xFF0000);
  mark.px[0] = 0;
  g.fx.dir.Write("dwq/sys/mark.dwq", BuildDwq(DwqKind::kBmp, mark));
  g.Sys().SetTermFlag(0, 1);
  g.Sys().SetTermFlag(1, 1);
  g.Sys().SetTermReadFlag(0, 1);
  CCommonPrintTerm s(g.fx.game.get());
  s.Init();
  ASSERT_EQ(Names(s), (std::vector<std::string>{"aaa", "alpha", "Beta", "Gamma"}));
  EXPECT_EQ(s.RowTerm(0)->number, 1024);
  EXPECT_FALSE(s.Unlocked(1024));
  // Only the unread unlocked term carries the mark.
  for (int row = 0; row < 4; ++row) EXPECT_EQ(s.ShowsNewMark(row), row == 1) << row;

  g.Step(s, RowX(1) + 5, RowY(1) + 5, true);
  EXPECT_EQ(s.Selected(), 1);
  EXPECT_EQ(s.Pointed(), 1);
  EXPECT_EQ(TermWord(g.Sys(), 1), 3);  // unlocked and read
  EXPECT_FALSE(s.ShowsNewMark(1));
  EXPECT_EQ(s.DescriptionLines().size(), 3u);
  EXPECT_STREQ(s.DescriptionLines()[2], "three");
  s.Print();

  // Locked terms, also the one past the flag table, neither open nor get a
  // mark; nothing of the system file changes.
  const std::vector<uint8_t> before(g.Sys().Image(), g.Sys().Image() + CCommonSystemFile::kFileBytes);
  g.Step(s, RowX(3) + 5, RowY(3) + 5, true);
  g.Step(s, RowX(0) + 5, RowY(0) + 5, true);
  EXPECT_EQ(s.Selected(), 1);
  EXPECT_EQ(std::vector<uint8_t>(g.Sys().Image(), g.Sys().Image() + CCommonSystemFile::kFileBytes), before);
  // Between the rows nothing is pointed.
  g.Step(s, RowX(1) + 5, RowY(1) + CCommonPrintTerm::kRowH + 2);
  EXPECT_EQ(s.Pointed(), -1);
}

// The page pair turns with the wheel; radio 2 at (600, 100).
const char kButtons[] =
    "termTypeNumber 2\ntermPerPage 2\n"
    "termType1Button1PrintX 560\ntermType1Button1PrintY 100\ntermType1Button1SizeX 30\ntermType1Button1SizeY 20\n"
    "termType1Button2PrintX 560\ntermType1Button2PrintY 100\ntermType1Button2SizeX 30\ntermType1Button2SizeY 20\n"
    "termType2Button1PrintX 600\ntermType2Button1PrintY 100\ntermType2Button1SizeX 30\ntermType2Button1SizeY 20\n"
    "termType2Button2PrintX 600\ntermType2Button2PrintY 100\ntermType2Button2SizeX 30\ntermType2Button2SizeY 20\n"
    "termType1Button1PrintMode 0\ntermType1Button2PrintMode 0\ntermType2Button1PrintMode 0\n"
    "termType2Button2PrintMode 0\ntermType2Button1checkSizeX 30\ntermType2Button1checkSizeY 20\n";

TEST(Glossary, PagesAndTypesComeFromTheirButtons) {
  TermGame g("a1 1 0 x\na2 1 0 x\na3 1 0 x\na4 1 0 x\na5 1 0 x\nb1 2 0 x\n", kButtons);
  for (int n = 0; n < 6; ++n) g.Sys().SetTermFlag(n, 1);
  CCommonPrintTerm s(g.fx.game.get());
  s.Init();
  ASSERT_EQ(s.PageCount(), 3);
  // Page codes give the page: also past the second, and not beyond the last.
  for (int expected : {1, 2, 2}) {
    g.Press(s, 700, 500, [&, p = s.Page()] { return s.Page() != p; }, false, -1);
    EXPECT_EQ(s.Page(), expected);
  }
  g.Step(s, RowX(0) + 5, RowY(0) + 5, true);
  EXPECT_EQ(s.Selected(), 4);
  EXPECT_EQ(s.RowTerm(1), nullptr);
  // A page change drops the selection.
  g.Press(s, 700, 500, [&, p = s.Page()] { return s.Page() != p; }, false, 1);
  EXPECT_EQ(s.Page(), 1);
  EXPECT_EQ(s.Selected(), -1);

  g.Press(s, 610, 110, [&] { return s.CurrentType() == 1; });
  EXPECT_EQ(s.CurrentType(), 1);
  EXPECT_EQ(Names(s), std::vector<std::string>{"b1"});
  EXPECT_EQ(s.Page(), 0);
  EXPECT_EQ(s.PageCount(), 1);
  EXPECT_EQ(s.TypeButtons()->selected, 1);
  // The type is kept when the screen is entered again.
  s.Init();
  EXPECT_EQ(s.CurrentType(), 1);
  EXPECT_EQ(s.TypeButtons()->selected, 1);

  // Back leaves for the opener with the restore request.
  s.SetParam(15);
  EXPECT_EQ(g.Press(s, 700, 500, [] { return false; }, true), 15);
  EXPECT_TRUE(g.fx.game->RestoreRequested());
}

uint32_t Pixel(int x, int y) { return ScreenPixels[static_cast<size_t>(y) * ScreenWidth + x]; }

TEST(Glossary, RowsGoOnBlackWithoutABackgroundAndShowTheirBoxes) {
  for (bool background : {false, true}) {
    SCOPED_TRACE(background);
    TermGame g("a 1 0 x\nb 1 0 x\n", background ? "filenameBG termbg\n" : "");
    DwqImage bg;
    bg.w = 800;
    bg.h = 600;
    bg.px.assign(800 * 600, 0x336699);
    g.fx.dir.Write("dwq/sys/termbg.dwq", BuildDwq(DwqKind::kBmp, bg));
    g.Sys().SetTermFlag(0, 1);
    g.Sys().SetTermFlag(1, 1);
    CCommonPrintTerm s(g.fx.game.get());
    s.Init();
    // What the last screen left on the screen and in the screen picture.
    std::fill(ScreenPixels, ScreenPixels + 800 * 600, 0xFFFFFFu);
    CPicture* last = g.fx.game->GetCommonPicture();
    if (!background) {
      last->Resize(800, 600);
      last->loaded = 1;
      FillWith(last, 0xFFFFFF);
    }
    g.Step(s, RowX(0) + 5, RowY(0) + 5, true);  // row 0 selected, then pointed
    g.Step(s, RowX(1) + 5, RowY(1) + 5);
    s.Print();
    const uint32_t behind = background ? 0x336699u : 0u;
    EXPECT_EQ(Pixel(5, 5), behind);
    EXPECT_EQ(Pixel(RowX(2) + 5, RowY(2) + 5), behind);
    // The selected box is reddish, the pointer's greenish, both half over
    // what is behind.
    const uint32_t sel = Pixel(RowX(0) + 290, RowY(0) + 35), hov = Pixel(RowX(1) + 290, RowY(1) + 35);
    auto r = [](uint32_t p) { return (p >> 16) & 0xFF; };
    auto gr = [](uint32_t p) { return (p >> 8) & 0xFF; };
    EXPECT_GT(r(sel), gr(sel));
    EXPECT_GT(gr(hov), r(hov));
    EXPECT_NE(sel, behind);
    EXPECT_NE(hov, behind);
  }
}

}  // namespace
