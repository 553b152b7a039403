// The system menu: its options' inactive states by opener and in a scene
// replay, the opening that a click completes, the end warning, closing back
// to the opener with the restore request, and the backlog in the same frame.
#include <gtest/gtest.h>

#include <string>

#include "modes/mode_fixture.h"
#include "modes/screen_steps.h"
#include "modes/story/common_print_message.h"
#include "modes/system/common_system_menu.h"
#include "parts/buttons/common_button_group.h"
#include "parts/buttons/menu_button_panel.h"

namespace {

// Options 4 pixels high, 5 apart, from (40, 0); the dialog's buttons at the
// bottom left.
const char* const kMenuKeys =
    "menu1Button1SizeX 20 menu1Button1SizeY 4 menuNextY 5 menu1button1PrintX 40 menu1button1PrintY 0 "
    "dialogX 0 dialogY 0 dialogOkPrintX 2 dialogOkPrintY 40 dialogOkSizeX 8 dialogOkSizeY 6 "
    "dialogCancelPrintX 12 dialogCancelPrintY 40 dialogCancelSizeX 8 dialogCancelSizeY 6 ";

CCommonSystemMenu* MakeMenu(GameFixture& fx, const std::string& keys, int opener) {
  fx.WriteList("SystemMenu", std::string(kMenuKeys) + keys);
  auto* menu = new CCommonSystemMenu(fx.game.get());
  fx.game->Replace(13, menu);
  fx.game->SetCurrentMode(13);
  menu->SetParam(opener);
  return menu;
}

// Enters the menu and opens it with a click.
void Open(GameFixture& fx, CCommonSystemMenu* menu) {
  menu->ClassInit();
  PressLeft(*fx.game, 1, 1);
  Step(*fx.game, menu);
  fx.game->Mouse().button[kMouseLeft] = 0;
  ASSERT_TRUE(menu->Opened());
  for (int i = 0; i < menu->OptionCount(); ++i) PaintButton(menu->Panel()->ModeButton(i));
  if (menu->Dialog())
    for (int i = 0; i < 2; ++i) PaintButton(menu->Dialog()->Button(i));
}

int Choose(GameFixture& fx, CCommonSystemMenu* menu, int option) {
  return ClickAndStep(*fx.game, menu, 42, 5 * option + 1, [] { return false; });
}

TEST(SystemMenu, InactiveOptionsByOpener) {
  struct Case {
    int opener;
    int replay;
    int enabled[9];
  };
  const Case cases[] = {
      {10, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {9, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {4, 0, {1, 1, 1, 0, 0, 0, 0, 1, 1}},
      {10, 1, {0, 0, 1, 1, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.opener << " replay " << c.replay);
    GameFixture fx;
    CCommonSystemMenu* menu = MakeMenu(fx, "optionNumber 11 expOptionMode10 15 expOptionCommand11 6", c.opener);
    fx.game->replay = c.replay;
    if (c.replay) fx.game->PrepareMenuOpen(13, 10);
    menu->ClassInit();
    EXPECT_EQ(menu->SceneReplay(), c.replay);
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(menu->OptionEnabled(i), c.enabled[i]) << i;
      EXPECT_EQ(menu->Panel()->ModeButton(i)->enabled, c.enabled[i]) << i;
    }
    // The extended options, from their own keys; all off in a replay.
    EXPECT_EQ(menu->ExtendedMode(9), 15);
    EXPECT_EQ(menu->ExtendedCommand(10), 6);
    EXPECT_EQ(menu->OptionEnabled(9), c.replay ? 0 : 1);
    EXPECT_EQ(menu->OptionEnabled(10), c.replay ? 0 : 1);
  }
}

TEST(SystemMenu, TheOpeningRunsUntilEveryOptionIsInAndAClickOnlyCompletesIt) {
  GameFixture fx;
  CCommonSystemMenu* menu = MakeMenu(fx, "menuPrintType 0", 10);
  menu->ClassInit();
  // Without an opening animation the step is the whole progress at once,
  // but each option still waits out its delay and adds its speed.
  int frames = 0;
  while (!menu->Opened() && frames < 100) {
    Step(*fx.game, menu);
    ++frames;
  }
  EXPECT_TRUE(menu->Opened());
  EXPECT_GE(frames, 2);
  EXPECT_LE(frames, 15);

  // A click during the opening opens the menu and chooses nothing.
  menu->ClassInit();
  for (int i = 0; i < menu->OptionCount(); ++i) PaintButton(menu->Panel()->ModeButton(i));
  EXPECT_EQ(Choose(fx, menu, CCommonSystemMenu::kConfig), -1);
  EXPECT_TRUE(menu->Opened());
  EXPECT_EQ(fx.game->ModeObject(13), menu);
}

TEST(SystemMenu, ReturnClosesToTheOpenerAndRaisesTheRestoreRequest) {
  GameFixture fx;
  CCommonSystemMenu* menu = MakeMenu(fx, "", 10);
  Open(fx, menu);
  EXPECT_EQ(Choose(fx, menu, CCommonSystemMenu::kReturn), 10);
  EXPECT_TRUE(fx.game->RestoreRequested());
}

TEST(SystemMenu, TheBacklogOpensInTheSameFrameWithoutTheRestoreRequest) {
  GameFixture fx;
  CCommonSystemMenu* menu = MakeMenu(fx, "exitFadeOutType -1 exitFadeOutTime 5", 10);
  Open(fx, menu);
  EXPECT_EQ(Choose(fx, menu, CCommonSystemMenu::kBacklog), 7);
  EXPECT_FALSE(fx.game->RestoreRequested());
  EXPECT_EQ(fx.game->ModeObject(7)->GetParam(), 10);
}

TEST(SystemMenu, ConfigurationGetsTheMenusOpener) {
  GameFixture fx;
  CCommonSystemMenu* menu = MakeMenu(fx, "", 9);
  Open(fx, menu);
  EXPECT_EQ(Choose(fx, menu, CCommonSystemMenu::kConfig), 12);
  EXPECT_EQ(fx.game->ModeObject(12)->GetParam(), 9);
  EXPECT_FALSE(fx.game->RestoreRequested());
}

TEST(SystemMenu, TheEndWarningsCancelClosesTheWholeMenu) {
  GameFixture fx;
  CCommonSystemMenu* menu = MakeMenu(fx, "", 10);
  Open(fx, menu);
  EXPECT_EQ(Choose(fx, menu, CCommonSystemMenu::kEnd), -1);
  ASSERT_TRUE(menu->DialogShown());
  for (int i = 0; i < 2; ++i) PaintButton(menu->Dialog()->Button(i));
  EXPECT_EQ(ClickAndStep(*fx.game, menu, 14, 42, [] { return false; }), 10);
  EXPECT_TRUE(fx.game->RestoreRequested());
  // Entered again, OK in the warning ends the game at the title.
  Open(fx, menu);
  Choose(fx, menu, CCommonSystemMenu::kEnd);
  for (int i = 0; i < 2; ++i) PaintButton(menu->Dialog()->Button(i));
  EXPECT_EQ(ClickAndStep(*fx.game, menu, 4, 42, [] { return false; }), 4);
}

TEST(SystemMenu, InAReplayTheEndGoesToTheSceneListWithoutAWarning) {
  GameFixture fx;
  CCommonSystemMenu* menu = MakeMenu(fx, "", 10);
  fx.game->replay = 1;
  fx.game->PrepareMenuOpen(13, 10);
  Open(fx, menu);
  EXPECT_FALSE(menu->DialogShown());
  EXPECT_EQ(Choose(fx, menu, CCommonSystemMenu::kEnd), 18);
}

TEST(SystemMenu, WindowOffSkipAndAutoReadingSetTheirSwitchAndClose) {
  GameFixture fx;
  CCommonSystemMenu* menu = MakeMenu(fx, "", 10);
  Open(fx, menu);
  EXPECT_EQ(Choose(fx, menu, CCommonSystemMenu::kAuto), 10);
  EXPECT_EQ(fx.game->GetSystemParam(6), 1);
  Open(fx, menu);
  EXPECT_EQ(Choose(fx, menu, CCommonSystemMenu::kSkip), 10);
  EXPECT_EQ(fx.game->GetShiftSkip(), 1);
  // Window off hides the message screen's window, the one a click brings
  // back; the script's own window switch stays as it was.
  auto* message = new CCommonPrintMessage(fx.game.get());
  fx.game->Replace(10, message);
  Open(fx, menu);
  EXPECT_EQ(Choose(fx, menu, CCommonSystemMenu::kWindowOff), 10);
  EXPECT_EQ(message->windowOff, 1);
  EXPECT_EQ(fx.game->MessageWindowShown(), 1);
}

TEST(SystemMenu, StandardOptionsGetTheirDefaultKeys) {
  GameFixture fx;
  CCommonSystemMenu* menu = MakeMenu(fx, "menu1button1AccelKey1 83", 10);
  const int* save = menu->Panel()->ModeButton(0)->accelKey;
  // The save option already has S: it is not given twice.
  EXPECT_EQ(save[0], 0x53);
  EXPECT_LE(save[1], 0);
  EXPECT_EQ(menu->Panel()->ModeButton(2)->accelKey[0], 0x43);
  EXPECT_LE(menu->Panel()->ModeButton(7)->accelKey[0], 0);
  EXPECT_EQ(menu->Panel()->ModeButton(7)->cancel, 1);
}

}  // namespace
