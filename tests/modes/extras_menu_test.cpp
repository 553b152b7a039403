// The extras menu: where each button leads (with and without the shortcut
// flags), the buttons that start the story with a return value, the all-on
// button with and without its dialog, the opening a click skips, and the
// system pictures the menu takes behind the mini-game area buttons.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/main_control.h"
#include "base/graphics/system_picture_list.h"
#include "base/tables/cg_list.h"
#include "base/tables/scene_progress.h"
#include "modes/extras/common_omake.h"
#include "modes/mode_fixture.h"
#include "modes/screen_steps.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/common_button_group.h"
#include "parts/buttons/menu_button_panel.h"
#include "support/scratch.h"
#include "writers/list_writer.h"

namespace {

// Menu buttons 20 x 6 at (10, 2), 8 apart; the all-on button at (40, 2);
// the dialog's OK and Cancel at (2, 30) and (20, 30) inside a dialog at 0, 0.
const char* const kMenu =
    "menu1Button1SizeX 20 menu1Button1SizeY 6 menuNextY 8 menu1button1PrintX 10 menu1button1PrintY 2 "
    "allOnButtonPrintX 40 allOnButtonPrintY 2 allOnButtonSizeX 10 allOnButtonSizeY 6 "
    "allOnDialogX 0 allOnDialogY 0 allOnDialogOkPrintX 2 allOnDialogOkPrintY 30 allOnDialogOkSizeX 8 "
    "allOnDialogOkSizeY 6 allOnDialogCancelPrintX 20 allOnDialogCancelPrintY 30 allOnDialogCancelSizeX 8 "
    "allOnDialogCancelSizeY 6 ";

CCommonOmake* MakeMenu(GameFixture& fx, const std::string& keys) {
  fx.WriteList("omake", std::string(kMenu) + keys);
  auto* menu = new CCommonOmake(fx.game.get());
  fx.game->Replace(15, menu);
  fx.game->SetCurrentMode(15);
  menu->ClassInit();
  for (int b = 0; b < menu->Panel()->ButtonCount(); ++b) PaintButton(menu->Panel()->ModeButton(b));
  PaintButton(menu->AllOnButton());
  if (menu->Dialog())
    for (int i = 0; i < 2; ++i) PaintButton(menu->Dialog()->Button(i));
  return menu;
}

// A variable list whose variables 200 and 201 are named name and "頁".
std::function<void()> NameVar200(const std::string& name) {
  return [name] {
    std::string words;
    for (int i = 0; i < 200; ++i) words += "v" + std::to_string(i) + " ";
    WriteListFile("spt/var.fxf", words + name + " 頁", true);
  };
}

int Choose(GameFixture& fx, CCommonOmake* menu, int b) {
  return ClickAndStep(*fx.game, menu, 12, 3 + 8 * b, [] { return false; });
}

TEST(ExtrasMenu, EachButtonLeadsToItsScreen) {
  struct Case {
    std::string keys;
    int button, next, opener;
  };
  const std::vector<Case> cases = {
      {"", CCommonOmake::kPictures, 16, -1},
      {"autoCGCharaFlag 1", CCommonOmake::kPictures, 17, 15},
      {"", CCommonOmake::kScenes, 20, -1},
      {"autoSceneCharaFlag 1", CCommonOmake::kScenes, 18, 15},
      {"", CCommonOmake::kMusic, 8, -1},
      {"", CCommonOmake::kTitle, 4, -1},
      // A fifth basic button with its special mode opens it with the opener.
      {"basicButtonNumber 5 basicButtonSpecialMode5 24", 4, 24, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys + " button " + std::to_string(c.button));
    GameFixture fx;
    CCommonOmake* menu = MakeMenu(fx, c.keys);
    std::vector<std::string> log;
    fx.game->Replace(c.next, new RecordingMode(fx.game.get(), c.next, "target", &log));
    fx.game->ModeObject(c.next)->SetParam(-7);
    EXPECT_EQ(Choose(fx, menu, c.button), c.next);
    if (c.opener >= 0) {
      EXPECT_EQ(fx.game->ModeObject(c.next)->GetParam(), c.opener);
    }
  }
}

TEST(ExtrasMenu, TheShortcutOpensTheFirstRowAndTheFirstCharacter) {
  GameFixture fx;
  CCommonOmake* menu = MakeMenu(fx, "autoCGCharaFlag 1 autoSceneCharaFlag 1");
  fx.game->CgList()->currentRow = 3;
  fx.game->SceneProgress()->currentGroup = 2;
  EXPECT_EQ(Choose(fx, menu, CCommonOmake::kPictures), 17);
  EXPECT_EQ(fx.game->CgList()->currentRow, 0);
  menu->ClassInit();
  EXPECT_EQ(Choose(fx, menu, CCommonOmake::kScenes), 18);
  EXPECT_EQ(fx.game->SceneProgress()->currentGroup, 0);
}

TEST(ExtrasMenu, ButtonsWithoutASpecialModeStartTheStoryWithTheirValue) {
  struct Case {
    std::string keys;
    int button, value;
  };
  const std::vector<Case> cases = {
      // The fifth basic button: 3 - 4.
      {"basicButtonNumber 6", 4, -1},
      {"basicButtonNumber 6", 5, -2},
      // The first ext button, on the ext page the check variable picks: +1.
      {"extButtonNumber 1 extModeNumber 1 extModeReturnVarName 戻り extModeCheckVarName 頁", 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys + " button " + std::to_string(c.button));
    GameFixture fx("", false, NameVar200("戻り"));
    fx.game->SetVar(201, 1);
    CCommonOmake* menu = MakeMenu(fx, c.keys);
    fx.game->SetScriptRunFlag(0);
    fx.game->SetVar(150, 4);
    ASSERT_NE(menu->Panel()->ModeButton(c.button), nullptr);
    EXPECT_EQ(Choose(fx, menu, c.button), -1);
    EXPECT_EQ(fx.game->GetScriptRunFlag(), 1);
    EXPECT_EQ(fx.game->GetVar(150), 0);
    if (c.keys.find("extModeReturnVarName") != std::string::npos) {
      EXPECT_EQ(fx.game->GetVar(200), c.value);
    }
  }
}

TEST(ExtrasMenu, AClickDuringTheOpeningOnlyFinishesIt) {
  GameFixture fx;
  CCommonOmake* menu = MakeMenu(fx, "menuStartWaitTime 3 menuStartEffectTime 6");
  Step(*fx.game, menu);
  EXPECT_EQ(menu->OpeningCount(), 1);
  PressLeft(*fx.game, 12, 3 + 8 * CCommonOmake::kMusic);
  EXPECT_EQ(Step(*fx.game, menu), -1);
  EXPECT_EQ(menu->OpeningCount(), 9);
  EXPECT_EQ(Choose(fx, menu, CCommonOmake::kMusic), 8);
}

TEST(ExtrasMenu, HiddenPositionsNeitherShowNorAnswer) {
  GameFixture fx;
  CCommonOmake* menu = MakeMenu(fx, "cgModeExistFlag 0 bgmModeExistFlag 0");
  EXPECT_EQ(menu->Panel()->ModeButton(CCommonOmake::kPictures)->visible, 0);
  EXPECT_EQ(menu->Panel()->ModeButton(CCommonOmake::kScenes)->visible, 1);
  EXPECT_EQ(Choose(fx, menu, CCommonOmake::kPictures), -1);
  EXPECT_EQ(Choose(fx, menu, CCommonOmake::kMusic), -1);
  EXPECT_EQ(Choose(fx, menu, CCommonOmake::kScenes), 20);
}

// Two picture rows of two entries each and the built-in scene table.
struct AllOnGame {
  AllOnGame()
      : fx("", false, [] {
          g_pictureListCount = 2;
          WriteListFile("spt/cglist01.xtx", "a b", false);
          WriteListFile("spt/cglist02.xtx", "c @d", false);
        }) {
    g_pictureListCount = 0;
  }
  int Pictures() { return fx.game->CgList()->GetPercent(); }
  int Scenes() { return fx.game->SceneProgress()->GetTotalPercent(); }
  GameFixture fx;
};

TEST(ExtrasMenu, AllOnSetsWhatItsTypeSaysAfterTheDialog) {
  struct Case {
    int type, answer, pictures, scenes;
  };
  // Answer 0 is OK, 1 Cancel.
  const Case cases[] = {{3, 0, 100, 100}, {1, 0, 100, 0}, {2, 0, 0, 100}, {0, 0, 0, 0}, {3, 1, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " answer " << c.answer);
    AllOnGame g;
    ASSERT_EQ(g.fx.game->CgList()->GetRowCount(), 2);
    CCommonOmake* menu = MakeMenu(
        g.fx, "allOnButtonUseFlag 1 allOnWarningPrintFlag 1 allOnType " + std::to_string(c.type));
    ASSERT_TRUE(menu->AllOnShown());
    ClickAndStep(*g.fx.game, menu, 42, 3, [&] { return menu->DialogOpen() != 0; });
    ASSERT_TRUE(menu->DialogOpen());
    EXPECT_EQ(g.Pictures(), 0);
    ClickAndStep(*g.fx.game, menu, c.answer ? 22 : 4, 31, [&] { return menu->DialogOpen() == 0; });
    EXPECT_FALSE(menu->DialogOpen());
    EXPECT_EQ(g.Pictures(), c.pictures);
    EXPECT_EQ(g.Scenes(), c.scenes);
  }
}

TEST(ExtrasMenu, AllOnWithoutTheWarningActsAtOnce) {
  AllOnGame g;
  CCommonOmake* menu = MakeMenu(g.fx, "allOnButtonUseFlag 1 allOnType 3");
  EXPECT_EQ(menu->Dialog(), nullptr);
  ClickAndStep(*g.fx.game, menu, 42, 3, [&] { return g.Pictures() == 100; });
  EXPECT_FALSE(menu->DialogOpen());
  EXPECT_EQ(g.Pictures(), 100);
  EXPECT_EQ(g.Scenes(), 100);
  // The menu goes on answering.
  EXPECT_EQ(Choose(g.fx, menu, CCommonOmake::kMusic), 8);
}

TEST(ExtrasMenu, TheCheckVariableIsReadOnEntryOnly) {
  GameFixture fx("", false, NameVar200("全開放"));
  CCommonOmake* menu = MakeMenu(fx, "allOnButtonUseFlag 1 allOnCheckVar 全開放");
  EXPECT_FALSE(menu->AllOnShown());
  fx.game->SetVar(200, 1);
  Step(*fx.game, menu);
  EXPECT_FALSE(menu->AllOnShown());
  menu->ClassInit();
  EXPECT_TRUE(menu->AllOnShown());
}

TEST(ExtrasMenu, MenuPicturesFollowTheMiniGameAreas) {
  // Three areas from "addMiniGame" alone: the area buttons hold pictures
  // 1..3, so the menu starts at 6 and the all-on button follows its four.
  // One game at a time: the screen buffer is the program's own.
  {
    GameFixture fx("", false, [] {
      WriteListFile("init/miniGame.xtx", "areaButtonMode 1 addMiniGame 3", false);
    });
    CCommonOmake* menu = MakeMenu(fx, "allOnButtonUseFlag 1 allOnWarningPrintFlag 1");
    EXPECT_EQ(menu->PictureBase(), 6);
    EXPECT_EQ(menu->Panel()->ModeButton(0)->picture, GetSystemPicture(6));
    EXPECT_EQ(menu->AllOnButton()->picture, GetSystemPicture(10));
    EXPECT_EQ(menu->Dialog()->Button(1)->picture, GetSystemPicture(12));
  }
  // Past picture 199 a button has none and draws nothing.
  GameFixture many("", false, [] {
    WriteListFile("init/miniGame.xtx", "areaButtonMode 1 addMiniGame 150", false);
  });
  CCommonOmake* big = MakeMenu(many, "basicButtonNumber 60");
  EXPECT_EQ(big->Panel()->ModeButton(46)->picture, GetSystemPicture(199));
  EXPECT_EQ(big->Panel()->ModeButton(47)->picture, nullptr);
  Step(*many.game, big);
}

}  // namespace
