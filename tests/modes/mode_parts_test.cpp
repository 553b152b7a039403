// The standard parts of the mode base: the back button and page buttons it
// builds, the floating-button tables, the cursor keys, the button result
// codes and the animation layers.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/graphics/screen_buffer.h"
#include "base/graphics/system_picture_list.h"
#include "modes/mode_fixture.h"
#include "parts/anime_picture.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/page_up_down.h"

namespace {

TEST(ModeParts, FreeButtonTableDefaultsDependOnTheChoiceScreen) {
  GameFixture fx;
  fx.WriteList("some", "disableFreesaveButton 3 disableQuickconfigButton 4 disableQuickbacklogButton 0");
  struct Case {
    int mode;
    int autoEntry, skipEntry;
  };
  for (const Case& c : {Case{9, 2, 2}, Case{10, 0, 0}}) {
    SCOPED_TRACE(c.mode);
    RecordingMode m(fx.game.get(), c.mode, "some", nullptr);
    EXPECT_EQ(m.GetDisableButton(256, 1, 0), 0);  // no table yet
    m.ReadFreeButtonSetup();
    m.ReadQuickButtonSetup();
    EXPECT_EQ(m.GetDisableButton(256, 1, 0), c.autoEntry);
    EXPECT_EQ(m.GetDisableButton(257, 1, 0), c.skipEntry);
    EXPECT_EQ(m.GetDisableButton(258, 1, 0), 0);
    EXPECT_EQ(m.GetDisableButton(6, 1, 0), 3);   // "save" is mode 6
    EXPECT_EQ(m.GetDisableButton(12, 0, 0), 4);  // "config" is mode 12
    EXPECT_EQ(m.GetDisableButton(7, 0, 0), 0);
    EXPECT_EQ(m.GetDisableButton(12, 2, 0), 0);  // no third table
    EXPECT_EQ(m.GetDisableButton(600, 1, 0), 0);
    EXPECT_EQ(m.GetDisableButton(-1, 0, 0), 0);
  }
}

// The back button and the page pair of type 0 are the mode's own, built by
// the base from the "back", "up" and "down" keys of the mode's list, or of
// the game's list with the common-setup switches (the mode's places win);
// a mode whose list names neither gets neither, and other types give none
// (the game's common parts exist only when a game makes them).
TEST(ModeParts, TheBaseBuildsTheBackAndPageButtonsTheSettingsName) {
  struct Case {
    std::string keys;
    bool back;
    int backX, backY, backSizeX;
    bool commonBackground;
    bool pages;
  };
  const Case cases[] = {
      {"", false, 0, 0, 0, false, false},
      {"backPrintX 7 backPrintY 9 backSizeX 5", true, 7, 9, 5, true, false},
      {"backButtonType 2 backPrintX 7", false, 0, 0, 0, false, false},
      {"backButtonBGUse 0 backPrintX 1", true, 1, 0, 0, false, false},
      {"useCommonBackSetup 1 backPrintY 4", true, 30, 4, 12, true, false},
      {"updownButtonType 1 upPrintX 3", false, 0, 0, 0, false, false},
      {"backButtonType 1 updownButtonType 1", false, 0, 0, 0, false, false},
      {"upPrintX 3 upPrintY 4 downPrintX 5 downPrintY 6 UpFileName u", false, 0, 0, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    GameFixture fx("backPrintX 30 backPrintY 31 backSizeX 12 BackFileName gb");
    fx.WriteList("some", c.keys);
    RecordingMode m(fx.game.get(), 22, "some", nullptr);
    m.CreateBackButton();
    CCommonBackButton* back = m.BackButton();
    m.CreateBackButton();
    EXPECT_EQ(m.BackButton(), back) << "a second read keeps the one button";
    ASSERT_EQ(back != nullptr, c.back);
    if (back) {
      m.SetBackButtonPosition();
      EXPECT_EQ(back->x, c.backX);
      EXPECT_EQ(back->y, c.backY);
      if (c.backSizeX) {
        EXPECT_EQ(back->sizeX, c.backSizeX);
      }
      EXPECT_EQ(back->cancel, 1) << "a right click anywhere presses it";
      EXPECT_EQ(back->picture, GetSystemPicture(0));
      EXPECT_EQ(back->background != nullptr, c.commonBackground);
    }
    m.CreateUpDownButton();
    CPageUpDown* pages = m.UpDownButtons();
    ASSERT_EQ(pages != nullptr, c.pages);
    if (pages) {
      m.LoadUpDownPictures();
      EXPECT_EQ(pages->buttons[0]->picture, GetSystemPicture(1));
      EXPECT_EQ(pages->buttons[1]->picture, GetSystemPicture(2));
      EXPECT_EQ(pages->buttons[0]->x, 3);
      EXPECT_EQ(pages->buttons[1]->y, 6);
    }
    m.CreateUpdownBack();
    m.Release();
    EXPECT_EQ(m.BackButton(), nullptr);
    EXPECT_EQ(m.UpDownButtons(), nullptr);
  }
}

TEST(ModeParts, CursorKeysFollowTheLayout) {
  GameFixture fx;
  fx.WriteList("across", "");
  fx.WriteList("down", "keyMoveTateYoko 1");
  fx.WriteList("noside", "keyMoveLeftRightEnable 0");
  struct Case {
    const char* list;
    int key;
    std::vector<int> move;  // empty: MoveCursor is not asked
  };
  const Case cases[] = {
      {"across", 38, {-1, 0, 0}}, {"across", 40, {1, 0, 0}}, {"across", 39, {1, 0, 0}}, {"across", 37, {-1, 0, 0}},
      {"down", 38, {0, 0, -1}},   {"down", 39, {0, 1, 0}},   {"down", 37, {0, -1, 0}},  {"noside", 39, {}},
      {"across", 13, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " " + std::to_string(c.key));
    RecordingMode m(fx.game.get(), 4, c.list, nullptr);
    m.ReadKeyMoveSetup();
    fx.game->keys = {c.key};
    EXPECT_EQ(m.KeyMove(), -1);
    if (c.move.empty()) {
      EXPECT_TRUE(m.cursorMoves.empty());
    } else {
      ASSERT_EQ(m.cursorMoves.size(), 1u);
      EXPECT_EQ(m.cursorMoves[0], c.move);
    }
  }
}

TEST(ModeParts, ButtonResultCodesPlayTheirSoundAndGiveTheButton) {
  GameFixture fx;
  RecordingMode m(fx.game.get(), 4, "none", nullptr);
  struct Case {
    uint32_t code;
    int answer;
    std::vector<std::pair<int, int>> sounds;
  };
  const Case cases[] = {
      {0xF0008385u, 5, {{2, 0}}},          // decided, sound 3, button 5
      {0xF0A08385u, 5, {{2, 5}}},          // volume type 5 in bits 21-23
      {0xF0000085u, 5, {}},                // no sound flag
      {0xF0008005u, -1, {}},               // button without its flag; sound 0 plays nothing
      {0xFB008181u, -1, {{0, 0}}},         // a sound only
      {0xFFFFFFFFu, -1, {}},               // -1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    fx.game->sounds.clear();
    EXPECT_EQ(m.DecodeButtonResult(static_cast<int>(c.code)), c.answer);
    EXPECT_EQ(m.DecodeButtonResult3(static_cast<int>(c.code)), c.answer);
    std::vector<std::pair<int, int>> twice = c.sounds;
    twice.insert(twice.end(), c.sounds.begin(), c.sounds.end());
    EXPECT_EQ(fx.game->sounds, twice);
  }

  ModeButtonSounds button;
  button.clickSound = 2;
  button.badSound = 3;
  button.enterSound = 4;
  button.exitSound = 5;
  button.exitWait = 1;
  button.volumeType = 1;
  fx.game->sounds.clear();
  for (uint32_t code : {0xF8000000u, 0xFA000000u, 0xFB000000u, 0xFC000000u, 0xFD000700u, 0xF0000000u})
    m.PlayButtonSound(&button, static_cast<int>(code));
  // The exit sound waits for its delay; kind 0xf0 plays nothing here.
  EXPECT_EQ(fx.game->sounds, (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}, {6, 1}}));
}

}  // namespace

namespace {

// The animation layers: one part a layer from the keys "animeLayer%d...",
// the control variable looked up unless its name starts with an at sign,
// each layer drawn at its own place with the picture it was given.
TEST(ModeParts, AnimationLayersAreBuiltFromTheirKeysAndDrawnWhereTheySay) {
  GameFixture fx("", true);
  fx.WriteList("some",
               "animeLayerNumber 2 animeLayerFirst 0 animeLayer1PrintX 5 animeLayer1PrintY 6 animeLayer1SizeX 4 "
               "animeLayer1SizeY 4 animeLayer2VarName @free");
  RecordingMode m(fx.game.get(), 22, "some", nullptr);
  m.ReadAnimeLayerSetup();
  ASSERT_EQ(m.AnimeLayerCount(), 2);
  CBackScriptAnime* first = m.AnimeLayer(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->x, 5);
  EXPECT_EQ(first->y, 6);
  EXPECT_EQ(first->varNumber, -1);
  EXPECT_EQ(m.AnimeLayer(1)->varNumber, -1);  // "@free" names no variable
  EXPECT_EQ(m.AnimeLayer(2), nullptr);
  CScreenBuffer::ClearDirtyRects();
  m.PrintAnimeLayers();
  // Both layers are shown (neither has a variable) and mark their place.
  ASSERT_EQ(DirtyRectCount, 2);
  EXPECT_EQ(DirtyRects[0].x, 5);
  EXPECT_EQ(DirtyRects[0].y, 6);
  EXPECT_EQ(DirtyRects[0].width, 4);
}

}  // namespace
