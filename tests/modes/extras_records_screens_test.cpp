// The achievements screen and the picture book in a created game: progress
// read from the system file into "ok" and "not" pictures and the number,
// kept once complete; the picture book's "zukanon" words, its sheet cells,
// the entry view handed to the back script and the way back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/graphics/screen_buffer.h"
#include "core/game_lists.h"
#include "modes/extras/common_print_achievement.h"
#include "modes/extras/common_select_zukan.h"
#include "modes/mode_fixture.h"
#include "modes/screen_steps.h"
#include "writers/dwq_writer.h"
#include "writers/list_writer.h"

namespace {

uint32_t At(int x, int y) { return ScreenPixels[static_cast<size_t>(y) * ScreenWidth + x]; }

// A sys picture of w x h whose pixel (x, y) is colour(x, y).
template <typename Colour>
void WriteSys(GameFixture& fx, const std::string& name, int w, int h, Colour colour) {
  fx.dir.Write("dwq/sys/" + name + ".dwq", BuildDwq(DwqKind::kBmp, PaintedDwqImage(w, h, colour)));
}

void ClickRight(TestGame& g) { g.Mouse().trig[kMouseRight] = g.Mouse().button[kMouseRight] = 1; }

// Steps after a right click until the screen answers (the back button decides
// once its click time has run); -2 when it never does.
int BackOut(TestGame& g, CCommonGeneral* m) {
  ClickRight(g);
  for (int frame = 0; frame < 30; ++frame) {
    const int next = Step(g, m);
    g.Mouse().trig[kMouseRight] = g.Mouse().button[kMouseRight] = 0;
    if (next != -1) return next;
  }
  return -2;
}

// --- achievements ------------------------------------------------------------------

constexpr uint32_t kOk = 0x20C040, kNot = 0xC02020, kKey = 0xFF00FF;
// Digit d is drawn in grey 20 d + 40.
uint32_t DigitGrey(int d) { return 0x010101u * static_cast<uint32_t>(20 * d + 40); }

// Three achievements 8 x 8 at (2, 2), (16, 2), (30, 2); digits 4 x 5, the
// number 3 x (1, 4) right and down of the picture: the offset counts twice.
struct AchievementGame {
  explicit AchievementGame(const std::string& extra = "") {
    // Pixel (0, 0) is the colour key of a picture without a mask.
    WriteSys(fx, "okpic", 8, 8, [](int x, int y) { return x + y == 0 ? kKey : kOk; });
    WriteSys(fx, "notpic", 8, 8, [](int x, int y) { return x + y == 0 ? kKey : kNot; });
    WriteSys(fx, "digits", 40, 5, [](int x, int y) { return x == 0 && y == 0 ? kKey : DigitGrey(x / 4); });
    std::string keys =
        "achievementNumber 3\n"
        "achievementType1 ENDINGRANGE\nachievementParamNumber1 2\nachievement1Param1 10\nachievement1Param2 11\n"
        "achievementType2 ending\nachievementParamNumber2 2\nachievement2Param1 5\nachievement2Param2 6\n"
        "achievementType3 1\nachievementParamNumber3 20\n"
        "percentPrintFlag 1\npercentPrintX 1\npercentPrintY 4\n"
        "filenamesuuji digits\nsuujiFontSizeX 4\nsuujiFontSizeY 5\n";
    for (int k = 1; k <= 16; ++k) keys += "achievement3Param" + std::to_string(k) + " 20\n";
    for (int k = 1; k <= 3; ++k) {
      const std::string a = "achievement" + std::to_string(k);
      const std::string x = std::to_string(2 + 14 * (k - 1));
      keys += "filename" + a + "ok okpic\n" + a + "okSizeX 8\n" + a + "okSizeY 8\n" + a + "okPrintX " + x + "\n" + a +
              "okPrintY 2\nfilename" + a + "not notpic\n" + a + "notSizeX 8\n" + a + "notSizeY 8\n" + a +
              "notPrintX " + x + "\n" + a + "notPrintY 2\n";
    }
    // The first of two equal keys holds: the test's own keys go first.
    fx.WriteList("PrintAchievement", extra + keys);
    screen = new CCommonPrintAchievement(fx.game.get());
    fx.game->Replace(42, screen);
    fx.game->SetCurrentMode(42);
  }
  void Enter() {
    screen->ClassInit();
    Step(*fx.game, screen);
  }
  CCommonSystemFile& Sys() { return fx.systemFile; }
  GameFixture fx;
  CCommonPrintAchievement* screen = nullptr;
};

TEST(AchievementScreen, ProgressPicksThePictureAndTheNumberSitsAtTwiceTheOffset) {
  AchievementGame g;
  g.Sys().SetAchievementValue(10, 100);
  g.Sys().SetAchievementValue(11, 100);
  g.Sys().SetAchievementValue(5, 1);
  g.Sys().SetAchievementValue(20, 150);
  g.Enter();
  CCommonPrintAchievement* s = g.screen;
  ASSERT_EQ(s->Count(), 3);
  EXPECT_EQ(s->Item(0).type, 2);
  EXPECT_EQ(s->Item(2).paramCount, 16);
  EXPECT_EQ(s->Item(0).progress, 100);
  EXPECT_EQ(s->Item(1).progress, 1);  // sum 1 over two values: raised from 0
  EXPECT_EQ(s->Item(2).progress, 150);
  EXPECT_EQ(At(5, 5), kOk);
  EXPECT_EQ(At(19, 5), kNot);
  EXPECT_EQ(At(33, 5), kOk);
  // The third number "150" at (30 + 2, 2 + 8): three places, right-aligned.
  EXPECT_EQ(At(32 + 1, 10 + 1), DigitGrey(1));
  EXPECT_EQ(At(36 + 1, 10 + 1), DigitGrey(5));
  EXPECT_EQ(At(40 + 1, 10 + 1), DigitGrey(0));
  // The second number "1" in the last place only; the rest is the black fill.
  EXPECT_EQ(At(26 + 1, 10 + 1), DigitGrey(1));
  EXPECT_EQ(At(18 + 1, 10 + 1), 0u);
}

TEST(AchievementScreen, CompleteStaysCompleteWhenTheValuesFall) {
  AchievementGame g;
  g.Sys().SetAchievementValue(10, 100);
  g.Sys().SetAchievementValue(11, 100);
  g.Sys().SetAchievementValue(5, 60);
  g.Sys().SetAchievementValue(6, 60);
  g.Enter();
  EXPECT_EQ(g.screen->Item(1).progress, 60);
  for (int i : {10, 11, 5, 6}) g.Sys().SetAchievementValue(i, i == 5 ? 140 : 0);
  g.Enter();
  EXPECT_EQ(g.screen->Item(0).progress, 100);
  EXPECT_EQ(g.screen->Item(1).progress, 70);
  EXPECT_EQ(At(5, 5), kOk);
  EXPECT_EQ(At(19, 5), kNot);
}

TEST(AchievementScreen, UnknownTypesShowNothingDoneAndTheBackButtonLeadsHome) {
  AchievementGame g("achievementType1 endings\nachievementType2 \x90\x7d\x8a\xd3\x8c\xa9\x82\xbd\x83\x74\x83\x89\x83\x4f\n");
  g.Sys().SetAchievementValue(10, 100);
  g.Sys().SetAchievementValue(11, 100);
  g.Sys().SetAchievementValue(5, 100);
  g.Enter();
  EXPECT_EQ(g.screen->Item(0).type, 0);
  EXPECT_EQ(g.screen->Item(1).type, 3);
  EXPECT_EQ(g.screen->Item(0).progress, 0);
  EXPECT_EQ(g.screen->Item(1).progress, 0);
  EXPECT_EQ(At(5, 5), kNot);
  EXPECT_EQ(BackOut(*g.fx.game, g.screen), 15);
}

TEST(AchievementScreen, OffsetsAtTheEndsOfIntDrawOffScreen) {
  AchievementGame g("percentPrintX 2147483647\npercentPrintY -2147483648\nachievementNumber 5000\n");
  g.Sys().SetAchievementValue(20, 150);
  g.Enter();
  // Counts beyond the table's size are cut to it; the pictures stay put.
  EXPECT_EQ(g.screen->Count(), 1024);
  EXPECT_EQ(At(33, 5), kOk);
  EXPECT_EQ(At(33, 11), 0u);
}

TEST(AchievementScreen, PicturesWaitForTheFirstEntryAndAMissingOneIsReportedThen) {
  // Made with the game: the keys are read, no picture is loaded and no
  // missing one reported yet.
  testing::internal::CaptureStderr();
  AchievementGame g("filenameachievement2not missingpic\n");
  const std::string made = testing::internal::GetCapturedStderr();
  EXPECT_EQ(made.find("missingpic"), std::string::npos) << made;
  EXPECT_FALSE(g.screen->PicturesLoaded());
  EXPECT_EQ(g.screen->Item(0).ok->picture, nullptr);
  EXPECT_EQ(g.screen->Item(1).notYet->x, 16);
  // Entered: every picture is loaded, the missing one reported as a load at
  // creation reported it, and the screen draws what it has.
  g.Sys().SetAchievementValue(10, 100);
  g.Sys().SetAchievementValue(11, 100);
  testing::internal::CaptureStderr();
  g.Enter();
  const std::string entered = testing::internal::GetCapturedStderr();
  EXPECT_NE(entered.find("zav: dwq\\sys\\missingpic.dwq: picture not loaded: no such file"), std::string::npos)
      << entered;
  EXPECT_TRUE(g.screen->PicturesLoaded());
  EXPECT_EQ(At(5, 5), kOk);
  EXPECT_EQ(At(19, 5), 0u);
  EXPECT_EQ(At(33, 5), kNot);
  // A second entry loads nothing again.
  testing::internal::CaptureStderr();
  g.Enter();
  EXPECT_EQ(testing::internal::GetCapturedStderr().find("missingpic"), std::string::npos);
}

// --- picture book --------------------------------------------------------------------

// Variables 10 "図鑑見たフラグ", 11 "second", 12 "図鑑番号". A sheet of 2 x 4
// cells of 8 x 8, cell k in colour 30 k + 20 (red); a grid of 3 x 2 cells at
// (4, 4), 10 apart (gaps of 2), 45 entries in two words.
constexpr const char* kSeenName = "\x90\x7d\x8a\xd3\x8c\xa9\x82\xbd\x83\x74\x83\x89\x83\x4f";
constexpr const char* kNumberName = "\x90\x7d\x8a\xd3\x94\xd4\x8d\x86";
uint32_t SheetCell(int k) { return static_cast<uint32_t>(30 * k + 20) << 16 | 0x0040; }

struct BookGame {
  explicit BookGame(const std::string& extra = "")
      // The book is a screen scripts open: the game list turns it on.
      : fx("selectzukanIsDefault 1", false, [] {
          std::string words;
          for (int i = 0; i < 10; ++i) words += "v" + std::to_string(i) + " ";
          WriteListFile("spt/var.fxf", words + kSeenName + " second " + kNumberName, true);
          WriteListFile("spt/function.xtx", "zukanon 1", false);
        }) {
    WriteSys(fx, "sheet", 16, 32, [](int x, int y) { return x + y == 0 ? kKey : SheetCell(x / 8 + 2 * (y / 8)); });
    fx.WriteList("selectzukan", extra +
                 "zukanPrintX 4\nzukanPrintY 4\nzukanSizeX 8\nzukanSizeY 8\nzukanNextX 10\nzukanNextY 10\n"
                 "zukanNumberX 3\nzukanNumberY 2\nzukanNumber 45\nappearVarName2 second\nfilenameSeat sheet\n");
    book = new CCommonSelectZukan(fx.game.get());
    fx.game->Replace(24, book);
  }
  // The script function as a script calls it.
  void Zukanon(int n) {
    const int handle = fx.game->Lists()->FunctionIndex("zukanon");
    fx.game->SetSpecialVar(handle, 1, &n);
  }
  void Enter() {
    fx.game->SetCurrentMode(24);
    book->ClassInit();
    Step(*fx.game, book);
  }
  int Var(int n) { return fx.game->GetVar(n); }
  GameFixture fx;
  CCommonSelectZukan* book = nullptr;
};

TEST(PictureBook, ZukanonSetsTheEntrysBitInItsWordOnly) {
  BookGame g;
  ASSERT_EQ(g.book->WordCount(), 2);
  EXPECT_EQ(g.book->VarNumber(0), 10);
  EXPECT_EQ(g.book->VarNumber(1), 11);
  // Entry 30 is the first word's last bit, 31 the second word's first; 46
  // lies past the book's 45 entries and 0 before the first.
  g.Zukanon(30);
  g.Zukanon(31);
  g.Zukanon(46);
  g.Zukanon(0);
  EXPECT_EQ(g.Var(10), 1 << 29);
  EXPECT_EQ(g.Var(11), 1);
  EXPECT_EQ(g.Var(12), 0);
}

TEST(PictureBook, SeenCellsAreCutFromTheSheetAndOnlyGridCellsAreHit) {
  BookGame g;
  for (int n : {1, 3, 8}) g.Zukanon(n);
  g.Enter();
  EXPECT_EQ(g.book->SheetColumns(), 2);
  EXPECT_EQ(g.book->SheetRows(), 4);
  // Entry index 7 lies below the grid's two rows: drawn, never hit.
  EXPECT_EQ(At(5, 5), SheetCell(0));
  EXPECT_NE(At(15, 5), SheetCell(1));
  EXPECT_EQ(At(25, 5), SheetCell(2));
  EXPECT_EQ(At(15, 25), SheetCell(7));
  struct Case {
    int x, y, cell;
  } const cases[] = {
      {4, 4, 0},   {11, 11, 0}, {12, 4, -1}, {13, 4, -1}, {14, 4, -1},  // gap, then unseen entry 1
      {24, 4, 2},  {3, 4, -1},  {4, 3, -1},  {15, 25, -1}, {34, 4, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(g.book->HitCell(c.x, c.y), c.cell) << c.x << "," << c.y;
}

TEST(PictureBook, AClickShowsTheEntryThroughTheReturnVariableAndAnyClickComesBack) {
  BookGame g;
  g.Zukanon(3);
  g.Enter();
  PressLeft(*g.fx.game, 25, 5);
  Step(*g.fx.game, g.book);
  g.fx.game->Mouse().button[kMouseLeft] = 0;
  EXPECT_EQ(g.book->ShownEntry(), 2);
  EXPECT_EQ(g.Var(12), 3);
  // The back script draws the entry: the cells are not drawn over it.
  Step(*g.fx.game, g.book);
  EXPECT_NE(At(25, 5), SheetCell(2));
  ClickRight(*g.fx.game);
  EXPECT_EQ(Step(*g.fx.game, g.book), -1);
  EXPECT_EQ(g.book->ShownEntry(), -1);
  EXPECT_EQ(g.book->CellUnderPointer(), -1);
  EXPECT_EQ(g.Var(12), 0);
  Step(*g.fx.game, g.book);
  EXPECT_EQ(At(25, 5), SheetCell(2));
}

TEST(PictureBook, BackLeavesForTheOpenerAndRestoresTheStoryOnlyForAScript) {
  BookGame g;
  g.book->SetParam(15);
  g.Enter();
  EXPECT_EQ(BackOut(*g.fx.game, g.book), 15);
  EXPECT_EQ(g.fx.game->RestoreRequested(), 0);
  g.book->CallFromScript(0, nullptr);
  g.Enter();
  BackOut(*g.fx.game, g.book);
  EXPECT_EQ(g.fx.game->RestoreRequested(), 1);
}

TEST(PictureBook, WithoutASheetNoCellIsDrawnAndUnknownNamesSeeNothing) {
  BookGame g("appearVarName1 nosuch\nzukanNextX 0\nfilenameSeat nosheet\n");
  EXPECT_EQ(g.book->VarNumber(0), -1);
  g.Zukanon(1);
  g.Zukanon(31);
  g.Enter();
  EXPECT_TRUE(g.book->Seen(30));
  EXPECT_FALSE(g.book->Seen(0));
  EXPECT_EQ(g.book->SheetColumns(), 0);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) ASSERT_NE(At(x, y) >> 16, 50u) << x << "," << y;
  // A step of 0 counts as 1: cells touch, nothing divides by zero.
  EXPECT_EQ(g.book->Grid().nextX, 1);
}

TEST(PictureBook, SettingsAtTheEndsOfIntNeitherOverflowNorDraw) {
  BookGame g("zukanPrintX -2147483648\nzukanPrintY 2147483647\nzukanSizeX -4\nzukanNextY -9\n"
             "zukanNumberX 2147483647\nzukanNumber 2147483647\n");
  EXPECT_EQ(g.book->EntryCount(), 30000);
  g.Zukanon(1);
  g.Zukanon(2147483647);
  g.Enter();
  EXPECT_TRUE(g.book->Seen(0));
  for (int x : {0, 63})
    for (int y : {0, 47}) {
      g.fx.game->Mouse().x = x;
      g.fx.game->Mouse().y = y;
      Step(*g.fx.game, g.book);
      EXPECT_EQ(g.book->CellUnderPointer(), -1);
    }
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) ASSERT_NE(At(x, y) >> 16, 20u) << x << "," << y;
}

}  // namespace
