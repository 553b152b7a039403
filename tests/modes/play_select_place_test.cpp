// The place choice in a created game: hidden and inactive places, the
// cursor keys, the input delay, the result variable and the auto pictures.
#include <gtest/gtest.h>

#include <string>

#include "base/input/window_fit.h"
#include "host/host_messages.h"
#include "host/host_window.h"
#include "modes/play/common_select_place.h"
#include "modes/play_game.h"
#include "parts/buttons/common_button.h"
#include "parts/anime_rule.h"
#include "parts/buttons/common_button_group.h"

namespace {

// Three 10 x 10 places in a row at y 10, hit by their rectangles.
std::string Places(int n = 3) {
  std::string s = "placeNumber " + std::to_string(n) + "\n";
  for (int i = 1; i <= n; ++i) {
    const std::string p = "place" + std::to_string(i);
    s += p + "PrintX " + std::to_string(i * 12) + "\n" + p + "PrintY 10\n" + p + "SizeX 10\n" + p + "SizeY 10\n" + p +
         "PrintMode 0\n" + p + "checkSizeX 10\n" + p + "checkSizeY 10\n";
  }
  return s;
}

int CenterX(int place) { return (place + 1) * 12 + 5; }

TEST(PlaySelectPlace, AHiddenPlaceIsSkippedAndChoosingPlaceThreeWritesThree) {
  PlayGame g("choice a1 a2 a3", {{"init/SelectPlace.xtx", Places() + "placeAppearFlag 1\nplaceAppearVarName1 a1\n"
                                                                    "placeAppearVarName2 a2\nplaceAppearVarName3 a3\n"
                                                                    "selectedPlaceVarName choice\n"}});
  g.Set("a1", 1);
  g.Set("a3", 1);
  CCommonSelectPlace s(&g.Game(), 0);
  EXPECT_EQ(s.ModeNumber(), 22);
  s.Init();
  EXPECT_EQ(s.Buttons()->Button(1)->visible, 0);
  EXPECT_FALSE(s.IsSelectable(1));
  // The cursor keys go from place 1 straight to place 3 and back.
  EXPECT_EQ(s.KeyCursor(), 2);  // one back from the first place
  for (int expected : {0, 2, 0}) {
    g.fx.game->keys = {VK_RIGHT};
    g.Step(s, -50, -50);
    EXPECT_EQ(s.KeyCursor(), expected);
  }
  g.fx.game->keys.clear();
  // A click on place 3: after the click time the screen closes with it.
  g.Press(s, CenterX(2), 15, [] { return false; });
  ASSERT_TRUE(s.IsExitDone());
  EXPECT_EQ(s.Chosen(), 2);
  g.Game().SetScriptRunFlag(0);
  s.ExitClear();
  s.ExitDone();
  EXPECT_EQ(g.Get("choice"), 3);
  EXPECT_EQ(g.Game().GetScriptRunFlag(), 1);
}

TEST(PlaySelectPlace, TheCursorKeysPutThePointerOnThePlaceInTheWindow) {
  PlayGame g("", {{"init/SelectPlace.xtx", Places()}}, "", true);
  // The game screen shown twice its size, 10 pixels in from the left.
  WindowFit& fit = g.fx.mainControl.windowFit;
  fit.fitWidth = 128;
  fit.fitHeight = 96;
  fit.fitOffsetX = 10;
  fit.fitOffsetY = 0;
  CCommonSelectPlace s(&g.Game(), 0);
  s.Init();
  g.fx.game->keys = {VK_RIGHT};
  g.Step(s, -50, -50);
  g.fx.game->keys.clear();
  ASSERT_EQ(s.KeyCursor(), 0);
  int x = 0, y = 0;
  g.fx.window->GetCursorPos(&x, &y);
  // Place 1's centre (17, 15) in the window.
  EXPECT_EQ(x, 10 + 17 * 2);
  EXPECT_EQ(y, 30);
}

TEST(PlaySelectPlace, EnterPressesThePlaceUnderThePointer) {
  PlayGame g("choice", {{"init/SelectPlace.xtx", Places() + "selectedPlaceVarName choice\n"}});
  CCommonSelectPlace s(&g.Game(), 0);
  s.Init();
  for (int frame = 0; frame < 4; ++frame) g.Step(s, -50, -50);
  g.fx.game->keys = {VK_RETURN};
  g.Step(s, CenterX(1), 15);
  g.fx.game->keys.clear();
  EXPECT_FALSE(s.IsExitDone());
  for (int frame = 0; frame < 30 && !s.IsExitDone(); ++frame) g.Step(s, CenterX(1), 15);
  ASSERT_TRUE(s.IsExitDone());
  EXPECT_EQ(s.Chosen(), 1);
}

TEST(PlaySelectPlace, TheFirstThreeFramesIgnoreClicks) {
  PlayGame g("choice", {{"init/SelectPlace.xtx", Places() + "selectedPlaceVarName choice\n"}});
  CCommonSelectPlace s(&g.Game(), 0);
  s.Init();
  for (int frame = 0; frame < 3; ++frame) g.Step(s, CenterX(0), 15, true);
  for (int frame = 0; frame < 30; ++frame) g.Step(s, CenterX(0), 15);
  EXPECT_FALSE(s.IsExitDone());
  g.Press(s, CenterX(0), 15, [] { return false; });
  EXPECT_TRUE(s.IsExitDone());
  EXPECT_EQ(s.Chosen(), 0);
}

TEST(PlaySelectPlace, APlaceWithoutItsCharacterIsInactive) {
  PlayGame g("c1 c2", {{"init/SelectPlace.xtx", Places(2) + "charaFlag 1\nplaceCharaVarName1 c1\nplaceCharaVarName2 c2\n"}});
  g.Set("c1", 2);
  g.Set("c2", 0);
  CCommonSelectPlace s(&g.Game(), 0);
  s.Init();
  EXPECT_EQ(s.At(0).chara, 2);
  EXPECT_TRUE(s.IsSelectable(0));
  EXPECT_FALSE(s.IsSelectable(1));
  EXPECT_EQ(s.Buttons()->Button(1)->visible, 1);
  EXPECT_EQ(s.Buttons()->Button(1)->enabled, 0);
  for (int frame = 0; frame < 4; ++frame) g.Step(s, -50, -50);
  g.Press(s, CenterX(1), 15, [] { return false; });
  EXPECT_FALSE(s.IsExitDone());
}

TEST(PlaySelectPlace, BothModesReadTheirOwnLists) {
  {
    PlayGame g("", {{"init/SelectPlace.xtx", Places(2)}, {"init/SelectPlace2.xtx", Places(3)}});
    CCommonSelectPlace first(&g.Game(), 0), second(&g.Game(), 1);
    EXPECT_EQ(first.ModeNumber(), 22);
    EXPECT_EQ(second.ModeNumber(), 35);
    EXPECT_EQ(first.PlaceCount(), 2);
    EXPECT_EQ(second.PlaceCount(), 3);
  }
  // "placeNumber" 0 still gives one place to count with (one game at a time).
  PlayGame h("", {{"init/SelectPlace.xtx", "placeNumber 0\ncharaFlag 1\ncharaAnimeSpeed 0\n"}});
  CCommonSelectPlace least(&h.Game(), 0);
  EXPECT_EQ(least.PlaceCount(), 1);
  least.Init();
  least.Print();
}

TEST(PlaySelectPlace, PointingLoadsTheAutoPicturesOfThePlaceOnce) {
  PlayGame g("on", {{"init/SelectPlace.xtx", Places() + "autoPicLoad 1\nautoPicLayerTag0 bgplace\nonButtonVarName on\n"}});
  CCommonSelectPlace s(&g.Game(), 0);
  s.Init();
  EXPECT_TRUE(g.Game().PictureLoadLock(0));
  EXPECT_FALSE(g.Game().PictureLoadLock(1));
  EXPECT_EQ(s.LastAutoPicture(), 0);
  struct Case {
    int x;
    int pointedVar, loaded;
  };
  for (const Case c : {Case{CenterX(1), 2, 2}, {-50, 0, 0}, {CenterX(1), 2, 2}, {CenterX(1), 2, 2}}) {
    g.Step(s, c.x, 15);
    s.Print();
    EXPECT_EQ(g.Get("on"), c.pointedVar);
    EXPECT_EQ(s.LastAutoPicture(), c.loaded);
  }
  s.ExitClear();
  EXPECT_FALSE(g.Game().PictureLoadLock(0));
}

TEST(PlaySelectPlace, PingPongCharactersRunThroughTheirPatterns) {
  PlayGame g("c", {{"init/SelectPlace.xtx",
                    Places(1) + "charaFlag 1\nplaceCharaVarName1 c\ncharaAnimePattern 4\ncharaAnimeSpeed 2\n"
                                "charaAnimeType 3\n"}});
  g.Set("c", 1);
  CCommonSelectPlace s(&g.Game(), 0);
  s.Init();
  std::string seen;
  for (int k = 0; k < 13; ++k) {
    s.Print();
    seen += std::to_string(AnimeFrameAt({4, 2, 3}, s.CharaCounter()).shown);
  }
  // 0, 1, 2, 3, 2, 1 two drawings each, the counter counting before it draws.
  EXPECT_EQ(seen, "0112233221100");
}

}  // namespace

// The free buttons answer packed codes; their decided index opens the system
// menu, the configuration or the backlog as a screen that returns here, and a
// free button still being pressed holds the places back.
TEST(PlaySelectPlace, FreeButtonsOpenTheMenusByTheirDecidedIndex) {
  PlayGame g("choice", {{"init/SelectPlace.xtx", Places() + "selectedPlaceVarName choice\n"}});
  CCommonSelectPlace s(&g.Game(), 0);
  for (const auto& [code, mode] : {std::pair{0xF0000080u, 13}, {0xF0000081u, 12}, {0xF0000082u, 7}}) {
    SCOPED_TRACE(mode);
    s.Init();
    g.fx.game->freeCode = static_cast<int>(code);
    EXPECT_EQ(g.Step(s, -50, -50), mode);
    if (mode != 13) {
      EXPECT_EQ(g.Game().ModeObject(mode)->GetParam(), 22);
    }
  }
  s.Init();
  g.fx.game->freeCode = -1;
  for (int frame = 0; frame < 3; ++frame) g.Step(s, -50, -50);
  g.fx.game->freeCode = static_cast<int>(0xF9000000u);
  g.Press(s, CenterX(1), 15, [] { return false; });
  EXPECT_EQ(s.Chosen(), -1);
  g.fx.game->freeCode = -1;
}
