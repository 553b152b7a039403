// The load and save screens: the cursor animation's frame rule, the slot
// grid and its file numbers, saving a slot (and a save that cannot be
// written), loading one back (and one that cannot be read), the quick slot
// the screens refuse, and the game's quick save and quick load.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <ios>
#include <string>
#include <vector>

#include "host/host_dialog.h"
#include "host/host_text.h"
#include "modes/loadsave/common_load.h"
#include "modes/loadsave/common_save.h"
#include "saves/data_file_setup.h"
#include "modes/loadsave/save_dialog_extra.h"
#include "modes/mode_fixture.h"
#include "modes/screen_steps.h"
#include "parts/buttons/common_button_group.h"
#include "parts/buttons/page_up_down.h"
#include "parts/buttons/scene_option_button.h"
#include "parts/part_code.h"
#include "parts/text/edit_box.h"
#include "writers/dwq_writer.h"
#include "writers/list_writer.h"
#include "saves/common_system_file.h"
#include "saves/save_folder.h"

namespace {

bool Exists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

std::vector<char> ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::vector<char>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

TEST(SlotCursorAnime, FrameRule) {
  struct Case {
    int pattern, type, speed;
    std::vector<int> cells;     // current cell after 0, 1, 2 ... steps
    std::vector<int> percents;  // the blend, where it matters
  };
  const Case cases[] = {
      {4, 3, 1, {0, 1, 2, 3, 2, 1, 0, 1}, {}},                    // ping-pong loop
      {4, 1, 1, {0, 1, 2, 3, 0, 1}, {}},                          // plain loop
      {4, 2, 2, {0, 0, 1, 1, 2, 2, 3, 3, 3, 3, 3, 3}, {}},        // stops on the last cell
      {4, 5, 4, {0, 0, 0, 0, 1}, {100, 75, 50, 25, 100}},         // cross-fade over each cell
      {1, 1, 1, {0, 0, 0}, {100, 100, 100}},                      // one cell: no animation
      {0, 3, 1, {0, 0}, {100, 100}},
  };
  for (const Case& c : cases) {
    SlotCursorAnime a;
    a.pattern = c.pattern;
    a.type = c.type;
    a.speed = c.speed;
    for (size_t i = 0; i < c.cells.size(); ++i) {
      const SlotCursorFrame f = CalcCursorFrame(a);
      EXPECT_EQ(f.current, c.cells[i]) << c.pattern << "/" << c.type << "/" << c.speed << " step " << i;
      if (i < c.percents.size()) {
        EXPECT_EQ(f.percent, c.percents[i]) << "step " << i;
      }
      StepCursorAnime(&a);
    }
  }
  // The cross-fade blends towards the following cell, the last into the first.
  SlotCursorAnime a{3, 5, 2, 5};
  EXPECT_EQ(CalcCursorFrame(a).current, 2);
  EXPECT_EQ(CalcCursorFrame(a).next, 0);
  EXPECT_EQ(CalcCursorFrame(a).percent, 50);
}

// A game with the three lists written; the screens made by the test.
struct Screens {
  explicit Screens(const std::string& game = "", const std::string& load = "", const std::string& save = "",
                   const std::string& data_file = "", const std::function<void()>& more = nullptr)
      : fx(game, false, [&] {
          WriteListFile("init/dataFile.xtx", data_file, false);
          WriteListFile("init/load.xtx", load, false);
          WriteListFile("init/save.xtx", save, false);
          if (more) more();
        }) {
    SetUpSaveFolder(0, nullptr, nullptr);
    CreateSaveFolders();
    loadScreen = new CCommonLoad(fx.game.get());
    saveScreen = new CCommonSave(fx.game.get());
    fx.game->Replace(5, loadScreen);
    fx.game->Replace(6, saveScreen);
  }
  // Enters a screen from the story.
  void Enter(CCommonLoadSave* s) {
    fx.game->SetCurrentMode(s->ModeNumber());
    s->SetParam(10);
    s->ClassInit();
  }
  // Clicks a slot's corner and steps until the click wait is over.
  void ClickSlot(CCommonLoadSave* s, int index) {
    CLoadSaveSlot* slot = s->Slot(index);
    PressLeft(*fx.game, slot->x + 1, slot->y + 1);
    for (int i = 0; i < 12; ++i) {
      Step(*fx.game, s);
      fx.game->Mouse().button[kMouseLeft] = 0;
    }
  }
  GameFixture fx;
  CCommonLoad* loadScreen = nullptr;
  CCommonSave* saveScreen = nullptr;
};

TEST(LoadSaveScreen, SlotGridAndFileNumbers) {
  struct Case {
    std::string keys;
    int page;          // SetPage's argument
    int index;         // a slot
    int pageAfter, file, x, y, pageMode;
  };
  const Case cases[] = {
      {"", 9, 11, 9, 119, 3 * 166 + 85, 2 * 124 + 113, 1},     // the defaults' last slot
      {"", 0, 0, 0, 0, 85, 113, 1},
      {"", 50, 0, 9, 108, 85, 113, 1},                         // held to the last page
      {"", -3, 5, 0, 5, 166 + 85, 124 + 113, 1},
      {"page 1", 4, 2, 0, 2, 2 * 166 + 85, 113, 0},            // one page: no page controls
      {"blockNumberX 3 blockNumberY 2 printX 10 printY 20 nextX 30 nextY 40 page 5", 2, 4, 2, 16, 40, 60, 1},
      {"pageMode 2 page 3", 1, 0, 1, 12, 85, 113, 2},
      {"dataPrintCustomFlag 1 dataPrintX2 7 dataPrintY2 9", 0, 1, 0, 1, 7, 9, 1},
      // Places at the ends of int are held far from them.
      {"blockNumberX 2 printX 2147483647 nextX 2147483647 printY -2147483648", 0, 1, 0, 1, 2 << 16, -(1 << 16), 1},
      {"dataPrintCustomFlag 1 dataPrintX1 -2147483648", 0, 0, 0, 0, -(1 << 16), 113, 1},
  };
  for (const Case& c : cases) {
    Screens s("", c.keys, c.keys);
    for (CCommonLoadSave* screen : {static_cast<CCommonLoadSave*>(s.loadScreen), static_cast<CCommonLoadSave*>(s.saveScreen)}) {
      s.Enter(screen);
      screen->SetPage(c.page);
      EXPECT_EQ(screen->Page(), c.pageAfter) << c.keys;
      EXPECT_EQ(screen->FileNumber(c.index), c.file) << c.keys;
      EXPECT_EQ(screen->Slot(c.index)->x, c.x) << c.keys;
      EXPECT_EQ(screen->Slot(c.index)->y, c.y) << c.keys;
      EXPECT_EQ(screen->PageMode(), c.pageMode) << c.keys;
    }
  }
}

TEST(LoadSaveScreen, SavingAPageSlotWritesItsFileMarksItAndPlaysTheSaveSound) {
  Screens s;
  s.Enter(s.saveScreen);
  s.saveScreen->SetPage(2);
  s.fx.game->sounds.clear();
  s.ClickSlot(s.saveScreen, 5);
  EXPECT_TRUE(Exists("sav/data29.sav"));
  EXPECT_EQ(s.fx.systemFile.lastSavedSlot, 30);
  EXPECT_TRUE(s.saveScreen->Slot(5)->hasData);
  EXPECT_FALSE(s.saveScreen->Waiting());
  ASSERT_FALSE(s.fx.game->sounds.empty());
  EXPECT_EQ(s.fx.game->sounds.back().first, 0);  // "saveSound" 1: system sound 0
  // The system file was written before the slot.
  EXPECT_TRUE(Exists("sav/sysfile.sav"));
  EXPECT_EQ(s.fx.game->CurrentMode(), 6);  // the screen stays
}

TEST(LoadSaveScreen, AUsedSlotWithTheWarningSavesOnlyAfterItsOk) {
  const std::string keys =
      "warningPrintFlag 1 dialogX 0 dialogY 0 dialogOkPrintX 0 dialogOkPrintY 0 dialogOkSizeX 8 dialogOkSizeY 6 "
      "dialogCancelPrintX 10 dialogCancelPrintY 0 dialogCancelSizeX 8 dialogCancelSizeY 6 printX 0 printY 20";
  Screens s("", "", keys);
  s.Enter(s.saveScreen);
  s.ClickSlot(s.saveScreen, 1);
  const std::vector<char> first = ReadFile("sav/data1.sav");
  ASSERT_FALSE(first.empty());
  s.fx.game->SetVar(150, 42);
  s.ClickSlot(s.saveScreen, 1);
  EXPECT_EQ(s.saveScreen->DialogState(), CCommonLoadSave::kWarningDialog);
  EXPECT_EQ(ReadFile("sav/data1.sav"), first);
  for (int i = 0; i < 2; ++i) PaintButton(s.saveScreen->WarningButtons()->Button(i));
  ClickAndStep(*s.fx.game, s.saveScreen, 12, 2, [&] { return s.saveScreen->DialogState() == 0; });
  EXPECT_EQ(s.saveScreen->DialogState(), 0);
  EXPECT_EQ(ReadFile("sav/data1.sav"), first);  // cancel kept the slot
  s.ClickSlot(s.saveScreen, 1);
  ClickAndStep(*s.fx.game, s.saveScreen, 2, 2, [&] { return s.saveScreen->DialogState() == 0; });
  EXPECT_NE(ReadFile("sav/data1.sav"), first);
}

// With "warningUpDownBackPrintFlag" the back button, at rest, is drawn over
// an open dialog; without it the dialog covers the button.
TEST(LoadSaveScreen, ThePageControlsOverAnOpenDialogFollowTheirFlag) {
  for (int flag : {0, 1}) {
    const std::string keys =
        "warningPrintFlag 1 dialogX 0 dialogY 0 dialogOkSizeX 8 dialogOkSizeY 6 dialogCancelPrintX 10 "
        "dialogCancelSizeX 8 dialogCancelSizeY 6 printX 0 printY 20 warningUpDownBackPrintFlag " +
        std::to_string(flag);
    Screens s("", "", keys);
    s.Enter(s.saveScreen);
    s.ClickSlot(s.saveScreen, 1);
    s.ClickSlot(s.saveScreen, 1);
    ASSERT_EQ(s.saveScreen->DialogState(), CCommonLoadSave::kWarningDialog);
    CCommonButton* back = s.saveScreen->Back();
    CCommonButton* ok = s.saveScreen->WarningButtons()->Button(0);
    ok->x = back->x;
    ok->y = back->y;
    back->state = CCommonButton::kPressed;
    Paint(back->picture, back->sizeX * 4, back->sizeY * 4, 0x102030);
    Paint(ok->picture, ok->sizeX * 4, ok->sizeY, 0x405060);
    s.saveScreen->Print();
    EXPECT_EQ(ScreenPixels[(back->y + 1) * ScreenWidth + back->x + 1] & 0xFFFFFF, flag ? 0x102030u : 0x405060u);
    if (flag) {
      EXPECT_EQ(back->state, CCommonButton::kNormal);
    }
  }
}

TEST(LoadSaveScreen, ASaveThatCannotBeWrittenKeepsTheOldSlotAndIsReported) {
  Screens s;
  s.Enter(s.saveScreen);
  s.ClickSlot(s.saveScreen, 3);
  const std::vector<char> old = ReadFile("sav/data3.sav");
  ASSERT_FALSE(old.empty());
  s.fx.systemFile.lastSavedSlot = 0;
  HostTakeBoxes();
  s.fx.game->sounds.clear();
  // The save folder's name now belongs to a plain file: nothing can be
  // written there, also as root.
  ASSERT_EQ(std::rename("sav", "kept"), 0);
  { std::ofstream("sav") << "x"; }
  s.ClickSlot(s.saveScreen, 3);
  EXPECT_EQ(ReadFile("kept/data3.sav"), old);
  EXPECT_EQ(s.fx.systemFile.lastSavedSlot, 0);
  EXPECT_TRUE(s.fx.game->sounds.empty());
  bool told = false;
  for (const HostBoxRecord& b : HostTakeBoxes()) told |= b.caption == "Error";
  EXPECT_TRUE(told);
}

TEST(LoadSaveScreen, LoadingASlotRestoresTheVariablesAndTheSavedMode) {
  Screens s;
  s.fx.game->SetVar(120, 7);
  s.fx.game->SetSaveModeNumber(10);
  s.Enter(s.saveScreen);
  s.ClickSlot(s.saveScreen, 2);
  ASSERT_TRUE(Exists("sav/data2.sav"));
  s.fx.game->SetVar(120, 99);
  s.Enter(s.loadScreen);
  s.ClickSlot(s.loadScreen, 2);
  EXPECT_EQ(s.loadScreen->Loaded(), 1);
  EXPECT_EQ(s.fx.game->GetVar(120), 7);
  EXPECT_EQ(s.fx.game->CurrentMode(), 10);
}

TEST(LoadSaveScreen, ASlotThatCannotBeLoadedChangesNothingAndTheScreenStays) {
  Screens s("", "cannotLoadSound 4");
  s.fx.game->SetSaveModeNumber(10);
  s.Enter(s.saveScreen);
  s.ClickSlot(s.saveScreen, 0);
  s.Enter(s.loadScreen);
  // Damaged after the screen read its summary: the load itself refuses it.
  std::vector<char> bytes = ReadFile("sav/data0.sav");
  bytes.resize(bytes.size() / 2);
  std::ofstream("sav/data0.sav", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  s.fx.game->SetVar(120, 55);
  s.fx.game->sounds.clear();
  s.ClickSlot(s.loadScreen, 0);
  EXPECT_EQ(s.loadScreen->Loaded(), 0);
  EXPECT_EQ(s.fx.game->GetVar(120), 55);
  EXPECT_EQ(s.fx.game->CurrentMode(), 5);
  ASSERT_FALSE(s.fx.game->sounds.empty());
  EXPECT_EQ(s.fx.game->sounds.back().first, 3);  // the cannot-load sound
  // An empty slot on the load screen shows no cursor and is refused.
  s.fx.game->sounds.clear();
  PressLeft(*s.fx.game, s.loadScreen->Slot(4)->x + 1, s.loadScreen->Slot(4)->y + 1);
  Step(*s.fx.game, s.loadScreen);
  EXPECT_EQ(s.loadScreen->Hovered(), -1);
  EXPECT_FALSE(s.loadScreen->Waiting());
  ASSERT_FALSE(s.fx.game->sounds.empty());
  EXPECT_EQ(s.fx.game->sounds.back().first, 3);
}

// A slot saved by a newer version of the game cannot be loaded; where the
// game names no error picture to mark it, a click on it says why instead of
// doing nothing. A slot of this version loads without a word.
TEST(LoadSaveScreen, ASlotOfANewerVersionSaysWhyItIsNotLoadedWhereNoPictureMarksIt) {
  Screens s;
  s.fx.game->SetSaveModeNumber(10);
  s.Enter(s.saveScreen);
  s.ClickSlot(s.saveScreen, 0);
  s.ClickSlot(s.saveScreen, 1);
  // The INFO chunk's version word (after the file's head and the chunk's
  // header): a later high number than this game's.
  std::vector<char> bytes = ReadFile("sav/data0.sav");
  ASSERT_GT(bytes.size(), 72u);
  const char later[4] = {0, 0, 0x7F, 0};
  std::copy(later, later + 4, bytes.begin() + 68);
  std::ofstream("sav/data0.sav", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  s.Enter(s.loadScreen);
  ASSERT_EQ(s.loadScreen->Slot(0)->CheckVersion(), -1);
  HostSetBoxEcho(false);
  HostTakeBoxes();
  s.ClickSlot(s.loadScreen, 0);
  EXPECT_EQ(s.loadScreen->Loaded(), 0);
  const std::vector<HostBoxRecord> boxes = HostTakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find(SjisLiteral("新しいバージョン")), std::string::npos);
  s.ClickSlot(s.loadScreen, 1);
  EXPECT_EQ(s.loadScreen->Loaded(), 1);
  EXPECT_TRUE(HostTakeBoxes().empty());
  HostSetBoxEcho(true);
}

TEST(LoadSaveScreen, TheQuickSlotIsRefusedWhileQuickSavingOrLoadingIsOn) {
  struct Case {
    std::string game, screenKeys;
    bool takes;
  };
  const Case cases[] = {
      {"", "", true},
      {"quickSaveEnable 1 quickLoadEnable 1", "", false},
      {"quickSaveEnable 1 quickLoadEnable 1", "quickSaveSelectOk 1 quickLoadSelectOk 1", true},
  };
  for (const Case& c : cases) {
    Screens s(c.game, c.screenKeys, c.screenKeys);
    s.fx.game->SetSaveModeNumber(10);
    s.Enter(s.saveScreen);
    ASSERT_EQ(s.saveScreen->QuickFile(), 0);
    s.ClickSlot(s.saveScreen, 0);
    EXPECT_EQ(Exists("sav/data0.sav"), c.takes) << c.game << " " << c.screenKeys;
    // The load screen, with the slot there.
    s.saveScreen->QuickSave();
    s.Enter(s.loadScreen);
    s.fx.game->Mouse().x = s.loadScreen->Slot(0)->x + 1;
    s.fx.game->Mouse().y = s.loadScreen->Slot(0)->y + 1;
    Step(*s.fx.game, s.loadScreen);
    EXPECT_EQ(s.loadScreen->Hovered() == 0, c.takes) << c.game << " " << c.screenKeys;
  }
}

TEST(QuickSaveLoad, QuickSaveWritesTheQuickSlotWithoutCommentOrSystemFile) {
  Screens s("quickSaveEnable 1 quickLoadEnable 1", "", "quickSetLastFlag -1", "quickSlotNumber 3");
  s.fx.game->SetSaveModeNumber(10);
  s.fx.game->SetSaveComment("first line", 0);
  s.fx.systemFile.lastSavedSlot = 5;
  std::remove("sav/sysfile.sav");
  s.fx.game->SetVar(120, 11);
  EXPECT_EQ(s.fx.game->QuickLoadSave(6), -1);
  EXPECT_TRUE(Exists("sav/data2.sav"));
  EXPECT_FALSE(Exists("sav/sysfile.sav"));
  EXPECT_EQ(s.fx.systemFile.lastSavedSlot, 0);
  EXPECT_STREQ(s.fx.game->SaveComment(0), "first line");
  // The saved comment line is empty: the slot shows none.
  CLoadSaveSlot* slot = s.loadScreen->Slot(0);
  ASSERT_EQ(slot->LoadSlotInfo(2), 1);
  EXPECT_EQ(slot->gameStatus[32 + 6032], 0);

  s.fx.game->SetVar(120, 12);
  EXPECT_EQ(s.fx.game->CanQuickLoadNow(), 1);
  EXPECT_EQ(s.fx.game->QuickLoadSave(5), 0);
  EXPECT_EQ(s.fx.game->GetVar(120), 11);
}

TEST(QuickSaveLoad, QuickLoadOfAnEmptyQuickSlotChangesNothing) {
  {
    Screens s("quickLoadEnable 1");
    s.fx.game->SetVar(120, 3);
    const int mode = s.fx.game->CurrentMode();
    EXPECT_EQ(s.fx.game->CanQuickLoadNow(), 0);
    EXPECT_EQ(s.fx.game->QuickLoadSave(5), -1);
    EXPECT_EQ(s.loadScreen->QuickLoad(), 0);
    EXPECT_EQ(s.fx.game->GetVar(120), 3);
    EXPECT_EQ(s.fx.game->CurrentMode(), mode);
  }
  // Quick loading switched off: nothing is loaded. (One game at a time:
  // the screen state is the process's.)
  Screens off("");
  EXPECT_EQ(off.fx.game->QuickLoadSave(5), -1);
}

// "picPrintType" 1 draws the thumbnail through the luminance transfer: the
// slot keeps the colour of what lies under it and takes the thumbnail's
// brightness; 0 copies it. The thumbnail is clipped at the screen's edge.
// The page controls are the mode base's: "backButtonType" 2 leaves the
// screen without a back button, and its page pair still turns the pages.
TEST(LoadSaveScreen, WithoutABackButtonThePagePairStillTurnsThePages) {
  const std::string keys =
      "backButtonType 2 page 3 upPrintX 0 upPrintY 0 upSizeX 8 upSizeY 8 upcheckSizeX 8 upcheckSizeY 8 "
      "downPrintX 10 downPrintY 0 downSizeX 8 downSizeY 8 downcheckSizeX 8 downcheckSizeY 8";
  Screens s("", keys, keys);
  for (CCommonLoadSave* screen : {static_cast<CCommonLoadSave*>(s.loadScreen), static_cast<CCommonLoadSave*>(s.saveScreen)}) {
    s.Enter(screen);
    EXPECT_EQ(screen->Back(), nullptr);
    ASSERT_NE(screen->PageButtons(), nullptr);
    for (CCommonButton* b : screen->PageButtons()->buttons) PaintButton(b);
    ClickAndStep(*s.fx.game, screen, 12, 2, [&] { return screen->Page() == 1; });
    EXPECT_EQ(screen->Page(), 1);
    s.fx.game->Mouse().trig[kMouseRight] = 1;  // no back button to press
    EXPECT_EQ(Step(*s.fx.game, screen), -1);
  }
}

// A slot whose list puts its parts at the ends of int is drawn without
// overflowing the slot corner plus them, or the added picture's cell.
TEST(LoadSaveScreen, ASlotWithPlacesAtTheEndsOfIntIsDrawn) {
  std::string keys = "addPicPrintFlag 1 addPicMultiFlag 1 addPicSizeX 2147483647 addPicSizeY 2147483647 "
                     "addPicMultiNumberX 2147483647 specialNumberPrintFlag 1 specialNumberFontNextX 2147483647 "
                     "saveTimeFontNextX 2147483647 numberPrintFlag 1 numberNextX -2147483648 areaSizeX 2147483647";
  for (const char* k : {"picPrintX", "saveTimePrintX", "kazariPrintX", "addPicPrintX", "specialNumberPrintX",
                        "serialPrintX", "commentPrintX", "textPrintX", "errorPrintX", "numberPrintX", "selectPrintX"})
    keys += std::string(" ") + k + " 2147483647";
  Screens s("", "", "", keys);
  s.Enter(s.saveScreen);
  CLoadSaveSlot* slot = s.saveScreen->Slot(0);
  slot->hasData = 1;
  slot->x = 1 << 16;
  slot->gameStatus[32 + 152] = 0xFF;  // the special number
  slot->gameStatus[32 + 155] = 0x7F;
  slot->PrintSlot(CLoadSaveSlot::kSaveCursor, 0, 0, 1, 0);
  EXPECT_EQ(slot->x, 1 << 16);
  // The slot saved last, read from the system file at the int limit, names
  // no slot (the sanitizer build stops on an overflow).
  s.fx.game->SystemFile()->lastSavedSlot = INT32_MIN;
  s.Enter(s.loadScreen);
  s.loadScreen->Print();
}

TEST(LoadSaveScreen, TheThumbnailPrintTypeChoosesACopyOrTheLuminanceTransfer) {
  struct Case {
    int type;
    uint32_t expected[3];  // over 0x402010, for grey 0x808080, white, black
  };
  // Ys 128 over Yd 39: r = 128 * (0x7FFF / 39) >> 8 = 420; each channel
  // times r >> 7. White: r = 836, red limited to 255. Black: r = 0.
  const Case cases[] = {
      {0, {0x808080u, 0xFFFFFFu, 0x000000u}},
      {1, {0xD26934u, 0xFFD168u, 0x000000u}},
  };
  for (const Case& c : cases) {
    Screens s("", "", "", "picPrintType " + std::to_string(c.type) + " picSizeX 4 picSizeY 2 saveTimePrintFlag 0");
    s.Enter(s.saveScreen);
    CLoadSaveSlot* slot = s.saveScreen->Slot(0);
    slot->hasData = 1;
    slot->thumbWidth = 4;
    slot->thumbHeight = 2;
    slot->thumbnail = {0x808080u, 0xFFFFFFu, 0x000000u, 0x808080u, 0x808080u, 0x808080u, 0x808080u, 0x808080u};
    slot->x = ScreenWidth - 3;  // the last column falls off the screen
    slot->y = 0;
    for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) ScreenPixels[i] = 0x402010u;
    slot->PrintSlot(0, 0, 0, 1, 0);
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(ScreenPixels[slot->x + k] & 0xFFFFFFu, c.expected[k]) << "type " << c.type << " pixel " << k;
    EXPECT_EQ(ScreenPixels[ScreenWidth + slot->x] & 0xFFFFFFu, c.expected[0]) << "second row";
    EXPECT_EQ(ScreenPixels[2 * ScreenWidth + slot->x], 0x402010u) << "below the thumbnail";
    EXPECT_EQ(ScreenPixels[ScreenWidth + 0], 0x402010u) << "nothing wraps to the next row";
  }
}

}  // namespace

namespace {

// The comment dialog over a used slot: it starts from the slot's own line
// (cut to whole characters within 254 bytes), the OK button saves with the
// box's text as the line, cancel saves nothing.
TEST(LoadSaveScreen, TheCommentDialogStartsFromTheSlotsLineAndSavesTheBoxText) {
  const std::string keys =
      "commentInputFlag 1 dialogX2 0 dialogY2 0 dialogOk2PrintX 0 dialogOk2PrintY 0 dialogOk2SizeX 8 "
      "dialogOk2SizeY 6 dialogCancel2PrintX 10 dialogCancel2PrintY 0 dialogCancel2SizeX 8 dialogCancel2SizeY 6 "
      "printX 0 printY 20 saveCommentLineNumber 9 textInputMax 300";
  Screens s("", "", keys);
  ASSERT_NE(s.fx.game->GetEditBox(), nullptr);
  // 253 single bytes and a double-byte character that would end at 255.
  std::string line(253, 'a');
  line += "\x82\xa0";
  s.Enter(s.saveScreen);
  s.ClickSlot(s.saveScreen, 1);
  ASSERT_EQ(s.saveScreen->DialogState(), CCommonLoadSave::kCommentDialog);
  EXPECT_STREQ(s.fx.game->GetEditBox()->Text(), "");  // an empty slot starts empty
  s.fx.game->GetEditBox()->SetText(line.c_str());
  for (int i = 0; i < 2; ++i) PaintButton(s.saveScreen->CommentButtons()->Button(i));
  ClickAndStep(*s.fx.game, s.saveScreen, 2, 2, [&] { return s.saveScreen->DialogState() == 0; });
  for (int i = 0; i < 10; ++i) Step(*s.fx.game, s.saveScreen);
  ASSERT_TRUE(Exists("sav/data1.sav"));
  // "saveCommentLineNumber" 9 is held to the fourth line.
  s.saveScreen->Slot(1)->LoadSlotInfo(1);
  s.ClickSlot(s.saveScreen, 1);
  ASSERT_EQ(s.saveScreen->DialogState(), CCommonLoadSave::kCommentDialog);
  EXPECT_EQ(std::string(s.fx.game->GetEditBox()->Text()), std::string(253, 'a'));
  s.fx.game->GetEditBox()->SetText("new words");
  ClickAndStep(*s.fx.game, s.saveScreen, 2, 2, [&] { return s.saveScreen->DialogState() == 0; });
  for (int i = 0; i < 10; ++i) Step(*s.fx.game, s.saveScreen);
  EXPECT_STREQ(s.fx.game->SaveComment(3), "new words");
  const std::vector<char> kept = ReadFile("sav/data1.sav");
  s.ClickSlot(s.saveScreen, 1);
  ClickAndStep(*s.fx.game, s.saveScreen, 12, 2, [&] { return s.saveScreen->DialogState() == 0; });
  for (int i = 0; i < 10; ++i) Step(*s.fx.game, s.saveScreen);
  EXPECT_EQ(ReadFile("sav/data1.sav"), kept);
}

// The comment dialog shows, from its corner, the thumbnail the save will
// carry (the part both the game's and the slots' sizes cover), the current
// date and time, the in-game year and date and the special number with its
// added picture, all from digit strips whose cell 10 is the time separator
// and cell 11 the date separator.
TEST(LoadSaveScreen, TheCommentDialogShowsTheGameBeingSaved) {
  const std::string keys =
      "commentInputFlag 1 dialogX2 0 dialogY2 0 dialogSizeX2 64 dialogSizeY2 48 textBoxPrintX 50 textBoxPrintY 40 "
      "dialogOk2PrintX 60 dialogOk2PrintY 44 dialogCancel2PrintX 62 dialogCancel2PrintY 44 "
      "miniCGPrintFlag 1 miniCGPrintX 10 miniCGPrintY 0 "
      "textBoxDatePrintFlag 1 textBoxDatePrintX 0 textBoxDatePrintY 4 filenameTextBoxDate digits "
      "textBoxDateFontSizeX 2 textBoxDateFontSizeY 2 "
      "textBoxGameYearPrintFlag 1 textBoxGameYearPrintX 0 textBoxGameYearPrintY 8 filenameTextBoxGameYear digits "
      "textBoxGameYearFontSizeX 2 textBoxGameYearFontSizeY 2 "
      "textBoxGameDatePrintFlag 1 textBoxGameDatePrintX 0 textBoxGameDatePrintY 12 filenameTextBoxGameDate digits "
      "textBoxGameDateFontSizeX 2 textBoxGameDateFontSizeY 2 textBoxGameDateUpZeroFlag2 1 "
      "textBoxAddPicPrintFlag 1 textBoxAddPicPrintX 40 textBoxAddPicPrintY 4 filenameTextBoxAddPic faces "
      "textBoxAddPicSizeX 2 textBoxAddPicSizeY 2 textBoxAddPicMultiFlag 1 textBoxAddPicMultiNumberX 2 "
      "textBoxSpecialNumberPrintFlag 1 textBoxSpecialNumberPrintX 40 textBoxSpecialNumberPrintY 8 "
      "filenameTextBoxSpecialNumberFont digits textBoxSpecialNumberFontSizeX 2 textBoxSpecialNumberFontSizeY 2 "
      "textBoxSpecialNumberFontNextX 2";
  auto cell = [](int c) { return 0x100000u * static_cast<uint32_t>(c + 1) | 0x80u; };
  Screens s("miniCGSizeX 6 miniCGSizeY 4 specialNumberForSaveSetFlag 1 specialNumberForSaveVarName special", "",
            keys, "picSizeX 4 picSizeY 2 saveTimePrintFlag 0", [&] {
              std::string words;
              for (int i = 0; i < 200; ++i) words += "v" + std::to_string(i) + " ";
              WriteListFile("spt/var.fxf", words + "year date special", true);
            });
  // A strip of twelve 2 x 2 cells, each its own colour; four cells of faces.
  DwqImage digits;
  digits.w = 24;
  digits.h = 2;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 24; ++x) digits.px.push_back(cell(x / 2));
  digits.mask.assign(48, 255);
  s.fx.dir.Write("dwq/sys/digits.dwq", BuildDwq(DwqKind::kBmp, digits));
  DwqImage faces;
  faces.w = faces.h = 4;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) faces.px.push_back(0x00000100u * static_cast<uint32_t>(1 + x / 2 + 2 * (y / 2)));
  faces.mask.assign(16, 255);
  s.fx.dir.Write("dwq/sys/faces.dwq", BuildDwq(DwqKind::kBmp, faces));
  auto* save = new CCommonSave(s.fx.game.get());
  s.fx.game->Replace(6, save);
  ASSERT_NE(save->DialogExtra(), nullptr);
  TestGame& g = *s.fx.game;
  g.SetVar(200, 2031);
  g.SetVar(201, 1207);
  g.SetVar(202, 3);
  for (int i = 0; i < 24; ++i) g.MiniCGBuffer()[i] = 0x00C00000u + static_cast<uint32_t>(i);

  s.Enter(save);
  s.ClickSlot(save, 0);
  ASSERT_EQ(save->DialogState(), CCommonLoadSave::kCommentDialog);
  for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) ScreenPixels[i] = 0x111111u;
  save->PrintDialogExtra();
  auto at = [](int x, int y) { return ScreenPixels[y * ScreenWidth + x] & 0xFFFFFFu; };
  // The preview: 4 x 2 of the game's 6 x 4 rows.
  EXPECT_EQ(at(10, 0), 0xC00000u);
  EXPECT_EQ(at(13, 1), 0xC00009u) << "row 1 starts at the game's row length";
  EXPECT_EQ(at(14, 0), 0x111111u);
  EXPECT_EQ(at(10, 2), 0x111111u);
  struct Digit {
    int x, y, cell;
  };
  const Digit digitsShown[] = {
      {0, 4, 2}, {8, 4, 11}, {14, 4, 11}, {26, 4, 10},          // now: 2xxx/mm/dd hh:mm
      {0, 8, 2}, {2, 8, 0}, {4, 8, 3}, {6, 8, 1}, {8, 8, 11},    // the in-game year, then a separator
      {0, 12, 1}, {2, 12, 2}, {4, 12, 11}, {6, 12, 0}, {8, 12, 7},  // 12/07
      {42, 8, 3},                                                // the special number
  };
  for (const Digit& d : digitsShown) EXPECT_EQ(at(d.x, d.y), cell(d.cell) & 0xFFFFFFu) << d.x << "," << d.y;
  EXPECT_EQ(at(40, 8), 0x111111u) << "no leading zero";
  EXPECT_EQ(at(40, 4), 0x000400u) << "face 3: the second row's second cell";
  EXPECT_EQ(at(42, 4), 0x111111u);
}

}  // namespace

namespace {

// A floating free button's code: only a decision of its member 0 is taken,
// as 0xf0000080 | kind (0xf0000000 for a negative kind); its sound is
// handed out whenever the code carries one.
TEST(FloatingButtons, TakeFreeButtonTakesOnlyTheFirstMembersDecision) {
  GameFixture fx("freeSaveButtonCreateFlag 1");
  CSceneOptionButton* b = fx.game->Floating(CGameCallBack::kFreeSaveButton);
  ASSERT_NE(b, nullptr);
  struct Case {
    CSceneOptionButton* button;
    int code, kind;
    int taken, out, sound;
  };
  const int none = PartCode::kNone;
  const Case cases[] = {
      {nullptr, PartCode::Make(PartCode::kDecided, 3, 0, 0), 3, 0, none, 0},
      {b, none, 3, 0, none, 0},
      {b, PartCode::Make(PartCode::kDecided, 3, 0, 0), 3, 1, static_cast<int>(0xF0000083u), 3},
      {b, PartCode::Make(PartCode::kDecided, -1, 0, 0), 7, 1, static_cast<int>(0xF0000087u), 0},
      {b, PartCode::Make(PartCode::kDecided, 0, 0, 0), -1, 1, static_cast<int>(0xF0000000u), 0},
      {b, PartCode::Make(PartCode::kPressed, 2, 0, 0), 3, 0, none, 2},
      {b, PartCode::Make(PartCode::kDecided, 0, 1, 0), 3, 0, none, 0},
  };
  for (const Case& c : cases) {
    int out = none, sound = 0;
    EXPECT_EQ(fx.game->TakeFreeButton(c.button, c.code, c.kind, &out, &sound), c.taken) << std::hex << c.code;
    EXPECT_EQ(out, c.out) << std::hex << c.code;
    EXPECT_EQ(sound, c.sound) << std::hex << c.code;
  }
}

// The skip-film step runs only on the story screen outside a scene replay,
// and uses up the availability; without it the button is not asked.
TEST(SkipFilm, StepRunsOnlyOnTheStoryScreenOutsideAReplay) {
  struct Case {
    int mode, replay;
    bool skips;
  };
  const Case cases[] = {{10, 0, true}, {4, 0, false}, {10, 1, false}};
  for (const Case& c : cases) {
    GameFixture fx("skipFilmButtonCreateFlag 1");
    fx.game->SetCurrentMode(c.mode);
    fx.game->SetSceneReplay(c.replay);
    fx.game->SetSkipFilmAvailable(1);
    fx.game->SkipFilm();
    EXPECT_EQ(fx.game->SkipFilmAvailable(), c.skips ? 0 : 1) << c.mode << " " << c.replay;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(fx.game->SceneSkipFlags()[i], c.skips ? 1 : 0) << c.mode << " " << i;
    EXPECT_EQ(fx.game->ScriptRunFlag(), c.skips ? 1 : 0);
  }
  GameFixture fx("skipFilmButtonCreateFlag 1");
  ASSERT_NE(fx.game->Floating(CGameCallBack::kSkipFilmButton), nullptr);
  fx.game->SetCurrentMode(10);
  EXPECT_EQ(fx.game->CheckSkipFilmButton(), 0) << "not available: nothing asked";
  GameFixture none("");
  none.game->SetSkipFilmAvailable(1);
  EXPECT_EQ(none.game->CheckSkipFilmButton(), 0) << "no button";
}

// The story's film command makes skip film available once the film has been
// seen: the story screen's request then offers the button, and its decision
// runs the script on to the end of the film. A reset of the play state and a
// new game take the offer back.
TEST(SkipFilm, ASeenFilmOffersTheButtonAndItsDecisionRunsToTheSceneEnd) {
  GameFixture fx("skipFilmButtonCreateFlag 1", false, [] {
    WriteListFile("init/skipFilmButton.xtx",
                  "skipFilmButtonPrintX 20 skipFilmButtonPrintY 10 skipFilmButtonSizeX 8 skipFilmButtonSizeY 6", false);
  });
  TestGame& g = *fx.game;
  CSceneOptionButton* b = g.Floating(CGameCallBack::kSkipFilmButton);
  ASSERT_NE(b, nullptr);
  PaintButton(b->Button());
  g.SetCurrentMode(10);
  int film[1] = {3};
  auto offer = [&] {
    g.Function(0x3333001A, 1, film, 0);
    g.RequestSkipFilmButton();
    return g.SkipFilmRequested();
  };
  EXPECT_EQ(offer(), 0) << "a film seen for the first time is not offered";
  EXPECT_EQ(g.SkipFilmAvailable(), 0);
  EXPECT_EQ(offer(), 1) << "the same film again";
  EXPECT_EQ(g.SkipFilmAvailable(), 1);

  // A click elsewhere is not a decision; one on the button is.
  PressLeft(g, 2, 2);
  EXPECT_EQ(g.CheckSkipFilmButton(), 0);
  g.Mouse().button[kMouseLeft] = g.Mouse().trig[kMouseLeft] = 0;
  int decided = 0;
  PressLeft(g, 22, 12);
  for (int i = 0; i < 12 && !decided; ++i) {
    decided = g.CheckSkipFilmButton();
    g.Mouse().trig[kMouseLeft] = 0;
  }
  ASSERT_EQ(decided, 1);
  const ScriptLevelState& s = g.ScriptState();
  EXPECT_EQ(s.fastForward, 1);
  EXPECT_EQ(s.fastForwardSkipsScreen, 1);
  EXPECT_EQ(s.fastForwardToSceneEnd, 1) << "the fast forward ends at the scene end";
  EXPECT_EQ(s.stopAtUnread, 0);
  EXPECT_EQ(g.ScriptRunFlag(), 1);
  EXPECT_EQ(g.SkipFilmAvailable(), 0) << "used up";

  // Offered again, then taken back by a reset of the play state.
  EXPECT_EQ(offer(), 1);
  g.ShowSkipFilmButton();  // the frame draws it and clears the request
  g.ResetPlayState(0, 0, -1, 0);
  EXPECT_EQ(g.SkipFilmAvailable(), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(g.SceneSkipFlags()[i], 0);
  g.RequestSkipFilmButton();
  EXPECT_EQ(g.SkipFilmRequested(), 0);
  EXPECT_EQ(g.CheckSkipFilmButton(), 0);
  // So does a new game.
  EXPECT_EQ(offer(), 1);
  g.NewGame(-1, 0);
  EXPECT_EQ(g.SkipFilmAvailable(), 0);
}

TEST(BossScreen, TypeOneFillsTheScreenWithTheBossColour) {
  GameFixture fx("bossComingType 1 bossComingColorR 10 bossComingColorG 20 bossComingColorB 30", true);
  for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) ScreenPixels[i] = 0xFFFFFF;
  fx.game->PrintBossComing();
  EXPECT_EQ(ScreenPixels[0] & 0xFFFFFF, 0x0A141Eu);
  EXPECT_EQ(ScreenPixels[ScreenWidth * ScreenHeight - 1] & 0xFFFFFF, 0x0A141Eu);
  EXPECT_EQ(RedrawRequest | FullUpdate, 1);
}

}  // namespace
