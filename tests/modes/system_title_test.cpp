// The screens between the boot and the story: the logo's timings, colours
// and skip threshold, the opening's end, and the title's menu, idle restart
// and new game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/system_picture_list.h"
#include "modes/mode_fixture.h"
#include "modes/screen_steps.h"
#include "modes/system/common_logo.h"
#include "modes/system/common_opening.h"
#include "modes/system/common_title.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/menu_button_panel.h"
#include "writers/list_writer.h"

namespace {

// --- logo ----------------------------------------------------------------------

TEST(LogoScreen, TwoLogosWithDefaultTimesThenTheTitle) {
  GameFixture fx;
  fx.WriteList("logo", "logoNumber 2");
  auto* logo = new CCommonLogo(fx.game.get());
  fx.game->Replace(2, logo);
  logo->ClassInit();
  // Fade-in 10, keep 20, fade-out 10, for each logo.
  struct Mark {
    int frames, logo, phase;
  };
  int done = 0;
  for (const Mark& m : {Mark{9, 0, CCommonLogo::kFadeIn}, Mark{10, 0, CCommonLogo::kKeep},
                        Mark{30, 0, CCommonLogo::kFadeOut}, Mark{40, 1, CCommonLogo::kFadeIn},
                        Mark{50, 1, CCommonLogo::kKeep}, Mark{79, 1, CCommonLogo::kFadeOut}}) {
    for (; done < m.frames; ++done) ASSERT_EQ(Step(*fx.game, logo), -1) << done;
    EXPECT_EQ(logo->CurrentLogo(), m.logo) << m.frames;
    EXPECT_EQ(logo->Phase(), m.phase) << m.frames;
  }
  EXPECT_EQ(Step(*fx.game, logo), 4);
}

TEST(LogoScreen, FadesBlendThePictureOverTheColourByTheCounter) {
  GameFixture fx;
  fx.WriteList("logo",
               "logoNumber 1 useCustomTimeFlag 1 fadeInTime1 4 keepTime1 2 fadeOutTime1 0 "
               "useCustomColorFlag 1 fadeInColorR1 0 fadeInColorG1 0 fadeInColorB1 0 "
               "fadeOutColorR1 0 fadeOutColorG1 0 fadeOutColorB1 200");
  auto* logo = new CCommonLogo(fx.game.get());
  fx.game->Replace(2, logo);
  logo->ClassInit();
  CPicture* pic = fx.game->GetCommonPicture();
  Paint(pic, ScreenWidth, ScreenHeight, 0x00C800);
  pic->pixels[0] = 0x00C800;
  std::vector<uint32_t> green;
  for (int i = 0; i < 4; ++i) {
    Step(*fx.game, logo);
    green.push_back((ScreenCorner() >> 8) & 0xFF);
  }
  // 25, 50, 75 percent of the picture over black, then the keep phase.
  for (size_t i = 1; i < 3; ++i) EXPECT_GT(green[i], green[i - 1]);
  EXPECT_GT(green[0], 0u);
  EXPECT_LT(green[2], 200u);
  EXPECT_EQ(logo->Phase(), CCommonLogo::kKeep);
  Step(*fx.game, logo);
  EXPECT_EQ(ScreenCorner(), 0x00C800u);
  // A fade-out of 0 frames counts as 1 and ends on its first frame: its
  // colour shows before the mode leaves.
  Step(*fx.game, logo);
  EXPECT_EQ(logo->Phase(), CCommonLogo::kFadeOut);
  EXPECT_EQ(Step(*fx.game, logo), 4);
}

TEST(LogoScreen, AClickSkipsOnlyFromTheThresholdsStartOn) {
  struct Case {
    int threshold, startCount;
    bool skips;
  };
  // A start count read at the int limit counts as that many starts.
  for (const Case& c : {Case{1, 0, true}, Case{2, 0, false}, Case{2, 1, true}, Case{0, 5, false},
                        Case{2, INT32_MAX, true}}) {
    SCOPED_TRACE(testing::Message() << c.threshold << " " << c.startCount);
    GameFixture fx;
    fx.WriteList("logo", "logoNumber 2 useCustomSkipFlag 1 skipOK1 " + std::to_string(c.threshold) +
                             " skipOK2 " + std::to_string(c.threshold));
    fx.game->SetStartCount(c.startCount);
    auto* logo = new CCommonLogo(fx.game.get());
    fx.game->Replace(2, logo);
    logo->ClassInit();
    Step(*fx.game, logo);
    PressLeft(*fx.game, 1, 1);
    Step(*fx.game, logo);
    EXPECT_EQ(logo->CurrentLogo(), c.skips ? 1 : 0);
    // On the last logo a click leaves for the next mode at once.
    PressLeft(*fx.game, 1, 1);
    const int next = Step(*fx.game, logo);
    EXPECT_EQ(next, c.skips ? 4 : -1);
  }
}

TEST(LogoScreen, PictureNames) {
  GameFixture fx;
  fx.WriteList("logo", "logoNumber 3 useCustomFileFlag 1 filename2 brand filename3 bg\\mark");
  CCommonLogo logo(fx.game.get());
  EXPECT_EQ(logo.PicturePath(0), "sys\\logo1");
  EXPECT_EQ(logo.PicturePath(1), "sys\\brand");
  EXPECT_EQ(logo.PicturePath(2), "bg\\mark");
}

// --- opening --------------------------------------------------------------------

TEST(OpeningScreen, AClickLeavesForTheNextMode) {
  GameFixture fx;
  fx.WriteList("opening", "nextMode config");
  auto* opening = new CCommonOpening(fx.game.get());
  fx.game->Replace(3, opening);
  opening->ClassInit();
  EXPECT_EQ(Step(*fx.game, opening), -1);
  PressLeft(*fx.game, 1, 1);
  EXPECT_EQ(Step(*fx.game, opening), 12);
}

// --- title ----------------------------------------------------------------------

// Five buttons 6 pixels high, 8 apart, from (10, 2).
const char* const kTitleButtons =
    "menu1Button1SizeX 20 menu1Button1SizeY 6 menuNextY 8 menu1button1PrintX 10 menu1button1PrintY 2 ";

CCommonTitle* MakeTitle(GameFixture& fx, const std::string& keys) {
  fx.WriteList("title", std::string(kTitleButtons) + keys);
  auto* title = new CCommonTitle(fx.game.get());
  fx.game->Replace(4, title);
  fx.game->SetCurrentMode(4);
  return title;
}

// The buttons' looks, side by side, in their shared pictures.
void PaintButtons(CCommonTitle* title) {
  for (int b = 0; b < title->Panel()->ButtonCount(); ++b) PaintButton(title->Panel()->ModeButton(b));
}

// Presses button b and steps until the title answers something other than
// -1 or the button's click time has passed; the last answer.
int ChooseButton(TestGame& g, CCommonTitle* title, int b) {
  PaintButtons(title);
  return ClickAndStep(g, title, 12, 3 + 8 * b, [&] { return title->NewGamePending() != 0; });
}

TEST(TitleScreen, IdleRestartAfterTheSetFrames) {
  GameFixture fx;
  CCommonTitle* title = MakeTitle(fx, "autoRestartTime 600");
  title->ClassInit();
  for (int i = 0; i < 599; ++i) ASSERT_EQ(Step(*fx.game, title), -1) << i;
  EXPECT_EQ(Step(*fx.game, title), 1);  // the boot screen by default
}

TEST(TitleScreen, AClickDuringTheMenuStartOnlyFinishesIt) {
  {
    GameFixture fx;
    CCommonTitle* title = MakeTitle(fx, "menuStartWaitTime 5 menuStartEffectTime 10");
    title->ClassInit();
    Step(*fx.game, title);
    EXPECT_EQ(title->MenuStartCount(), 1);
    // A click on the configuration button while the menu comes in.
    PaintButtons(title);
    PressLeft(*fx.game, 12, 3 + 8 * CCommonTitle::kConfig);
    EXPECT_EQ(Step(*fx.game, title), -1);
    EXPECT_EQ(title->MenuStartCount(), 15);
    EXPECT_EQ(fx.game->ModeObject(4), title);
  }
  // Without wait and effect the first frame takes the click.
  GameFixture fx;
  CCommonTitle* at_once = MakeTitle(fx, "");
  at_once->ClassInit();
  EXPECT_EQ(ChooseButton(*fx.game, at_once, CCommonTitle::kConfig), 12);
  EXPECT_EQ(fx.game->ModeObject(12)->GetParam(), 4);
}

TEST(TitleScreen, EntryResetsThePlayVariablesAndCountsTheStartOnce) {
  GameFixture fx;
  CCommonTitle* title = MakeTitle(fx, "");
  fx.game->SetVar(150, 7);
  fx.game->SetVar(250, 8);
  fx.game->SetVar(999, 9);
  fx.game->SetStartCount(3);
  title->ClassInit();
  EXPECT_EQ(fx.game->GetVar(150), 0);
  EXPECT_EQ(fx.game->GetVar(250), 8);
  EXPECT_EQ(fx.game->GetVar(999), 0);
  EXPECT_EQ(fx.game->GetStartCount(), 4);
  title->ClassInit();
  EXPECT_EQ(fx.game->GetStartCount(), 4);
}

TEST(TitleScreen, StoryStartsANewGameAfterTheExitFade) {
  GameFixture fx;
  CCommonTitle* title = MakeTitle(fx, "exitFadeOutType -1 exitFadeOutTime 3");
  title->ClassInit();
  fx.game->SetScriptRunFlag(0);
  fx.game->SetVar(120, 5);
  EXPECT_EQ(ChooseButton(*fx.game, title, CCommonTitle::kStory), -1);
  EXPECT_TRUE(title->NewGamePending());
  EXPECT_EQ(fx.game->GetScriptRunFlag(), 0);
  for (int i = 0; i < 3 && title->NewGamePending(); ++i) EXPECT_EQ(Step(*fx.game, title), -1);
  EXPECT_FALSE(title->NewGamePending());
  EXPECT_EQ(fx.game->GetScriptRunFlag(), 1);
  EXPECT_EQ(fx.game->ModeObject(4), title);
}

TEST(TitleScreen, ButtonsPastTheFifthGiveTheirReturnValues) {
  struct Case {
    std::string keys;
    int button, value, next;
  };
  const std::vector<Case> cases = {
      // A sixth basic button without a special mode: -1.
      {"basicButtonNumber 6", 5, -1, -1},
      // With its special mode it opens that screen.
      {"basicButtonNumber 6 basicButtonSpecialMode6 15", 5, 0, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    GameFixture fx;
    CCommonTitle* title = MakeTitle(fx, c.keys);
    title->ClassInit();
    ASSERT_NE(title->Panel()->ModeButton(c.button), nullptr);
    EXPECT_EQ(ChooseButton(*fx.game, title, c.button), c.next);
    if (c.next == -1) {
      EXPECT_EQ(title->NewGameValue(), c.value);
    }
  }
}

// With mini-game area buttons the title's buttons take the system pictures
// after them: as many as the areas, whose count defaults to the games'.
TEST(TitleScreen, AreaButtonsComeFirstAmongTheSystemPictures) {
  struct Case {
    const char* miniGame;
    int base;
  };
  for (const Case& c : {Case{"areaButtonMode 1 addMiniGame 2", 2}, Case{"areaButtonMode 1 addMiniGame 2 miniGameCheckNumber 5", 5},
                        Case{"addMiniGame 2", 0}}) {
    GameFixture fx("", false, [&] { WriteListFile("init/miniGame.xtx", c.miniGame, false); });
    fx.WriteList("title", "basicButtonNumber 2");
    auto* title = new CCommonTitle(fx.game.get());
    fx.game->Replace(4, title);
    ASSERT_NE(title->Panel()->Button(0, 0), nullptr);
    EXPECT_EQ(title->Panel()->Button(0, 0)->picture, GetSystemPicture(c.base + 3)) << c.miniGame;
  }
}

TEST(TitleScreen, QuitAsksTheWindowToCloseAndTheTitleStays) {
  GameFixture fx("", true);
  CCommonTitle* title = MakeTitle(fx, "");
  title->ClassInit();
  EXPECT_EQ(ChooseButton(*fx.game, title, CCommonTitle::kQuit), -1);
  EXPECT_FALSE(title->NewGamePending());
  EXPECT_EQ(fx.game->ModeObject(4), title);
}

}  // namespace
