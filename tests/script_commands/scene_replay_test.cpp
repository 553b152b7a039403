// The scene list's replay round trip on a small game: three scenes of one
// character, one of them unseen; the page buttons, the unseen scene that
// cannot be picked, the pick that replays its scene after the exit fade,
// and the list on the same page afterwards with the play variables cleared.
#include <gtest/gtest.h>

#include <string>

#include "base/graphics/picture.h"
#include "base/input/input_status.h"
#include "base/input/mouse_status.h"
#include "base/sound/se_control.h"
#include "base/sound/voice_control.h"
#include "base/tables/scene_progress.h"
#include "modes/extras/common_select_scene.h"
#include "modes/story/common_print_message.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/page_up_down.h"
#include "script_commands/script_game.h"
#include "writers/scene_data_writer.h"

namespace {

// One scene a page at (2, 2); the page buttons at (40, 40) and (52, 40).
const char* const kList =
    "blockNumberX 1 blockNumberY 1 printX 2 printY 2 nextX 20 nextY 20 sizeX 16 sizeY 12 "
    "upPrintX 40 upPrintY 40 upSizeX 8 upSizeY 8 downPrintX 52 downPrintY 40 downSizeX 8 downSizeY 8 ";

struct ReplayGame {
  // keys: further words of the list's settings.
  explicit ReplayGame(const std::string& keys = "")
      : g(ScriptSources{{"sys", "msg \"control\"\n"},
                        {"story", "scene a\nmsg \"a\"\nsceneend\nscene b\nmsg \"b\"\nsceneend\n"}},
          "", ScriptSources{{"spt/scene.dat", ToString(SceneDataBytes({{{1, {1}}, {1, {2}}, {1, {1}}}}))},
                            {"qoz/sceneVoice.xtx", "[a @s1 !v @s2 !v @s3 !v\r\n"},
                            {"init/SelectScene.xtx", std::string(kList) + keys + "\r\n"}}) {
    // Segment 1 of script 1 seen: scenes 1 and 3.
    g.file->SetFilmFlag(1, 0);
    list = new CCommonSelectScene(g.game.get());
    g.game->Replace(18, list);
  }
  static std::string ToString(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }
  CMouseStatus& Mouse() { return *g.game->GetMouseStatus(); }
  // One frame of the list as the game runs it; the step's answer.
  int Frame() {
    const int next = list->GeneralCalcu();
    list->GeneralPrint();
    if (list->IsExitDone()) {
      list->ExitClear();
      list->ExitDone();
      list->ClearExitDone();
    }
    Mouse().trig[kMouseLeft] = 0;
    return next;
  }
  void Click(int x, int y) {
    Mouse().x = x;
    Mouse().y = y;
    Mouse().button[kMouseLeft] = Mouse().trig[kMouseLeft] = 1;
    Frame();
    Mouse().button[kMouseLeft] = 0;
  }
  void Enter() {
    g.game->SetCurrentModeForTest(18);
    list->SetParam(20);
    list->ClassInit();
    for (int b = 0; b < 2; ++b)
      if (CCommonButton* button = list->UpDownButtons()->buttons[b]; button && button->picture) {
        CPicture* p = button->picture;
        p->Resize(button->sizeX * 4, button->sizeY);
        p->loaded = 1;
        // The first pixel is the key colour; the rest of the look is hit.
        for (int i = 0; i < p->width * p->height; ++i) p->pixels[i] = 0x406080;
        p->pixels[0] = 0;
      }
  }
  ScriptGame g;
  CCommonSelectScene* list = nullptr;
};

TEST(SceneReplay, RoundTripKeepsThePageAndClearsThePlayVariables) {
  ReplayGame r;
  ASSERT_NE(r.list, nullptr);
  r.Enter();
  EXPECT_EQ(r.list->SceneCount(), 3);
  EXPECT_EQ(r.list->ScenePercent(), 66);
  EXPECT_EQ(r.list->PageCount(), 3);
  // The unseen second scene cannot be picked.
  r.Click(53, 41);
  for (int i = 0; i < 12 && r.list->Page() != 1; ++i) r.Frame();
  ASSERT_EQ(r.list->Page(), 1);
  EXPECT_EQ(r.list->HitTest(3, 3), -1);
  r.Click(3, 3);
  EXPECT_EQ(r.list->Picked(), -1);
  r.Click(53, 41);
  for (int i = 0; i < 12 && r.list->Page() != 2; ++i) r.Frame();
  ASSERT_EQ(r.list->Page(), 2);
  r.Click(3, 3);
  ASSERT_EQ(r.list->Picked(), 0);
  for (int i = 0; i < 60 && !r.g.game->IsSceneReplay(); ++i) r.Frame();
  ASSERT_EQ(r.g.game->IsSceneReplay(), 1);
  EXPECT_EQ(r.g.game->SceneProgress()->currentEntry, 2);
  EXPECT_EQ(r.g.game->ScriptLevel(), 1);
  r.g.game->SetVar(150, 5);
  r.g.game->SetVar(400, 6);
  r.g.game->SetVar(250, 7);
  // The list left the script to run at the end of the frame.
  EXPECT_EQ(r.g.game->GetScriptRunFlag(), 1);
  r.g.game->ScriptLoop();
  CCommonPrintMessage* m = r.g.Message();
  ASSERT_NE(m, nullptr);
  ASSERT_GT(m->lineCount, 0);
  EXPECT_EQ(std::string(m->lines[0]), "a");
  r.g.Run();
  EXPECT_EQ(r.g.game->RequestedMode(), 18);
  // The game enters the list again: the same page, the variables cleared.
  r.Enter();
  EXPECT_EQ(r.list->Page(), 2);
  EXPECT_EQ(r.g.game->GetVar(150), 0);
  EXPECT_EQ(r.g.game->GetVar(400), 0);
  EXPECT_EQ(r.g.game->GetVar(250), 7);
}

// Leaving for a replay with "exitStopVoiceFlag": the voice of channel 0
// fades out over the set time (tenths of a second); the sound effects, the
// pick's select sound among them, are not stopped. Without the flag the
// voice is left alone.
TEST(SceneReplay, LeavingFadesOutTheVoiceAndLeavesTheSoundEffects) {
  struct Case {
    const char* keys;
    int fadeMs, voicePlaying;
  };
  for (const Case& c : {Case{"exitStopVoiceFlag 1 exitStopVoiceFadeOutTime 5", 500, 0}, Case{"", 0, 1},
                        Case{"exitStopVoiceFlag 1 exitStopVoiceFadeOutTime -3", 0, 0}}) {
    ReplayGame r(c.keys);
    r.Enter();
    CVoiceControl* voices = r.g.game->VoiceControl();
    CSeControl* effects = r.g.game->SeControl();
    ASSERT_TRUE(voices && effects);
    voices->Param(0)[CSoundChannelSet::kPlayingWord] = 1;
    effects->Param(1)[CSoundChannelSet::kPlayingWord] = 1;
    // Scene 1 on page 1 is seen: the pick leaves after its blink.
    r.Click(3, 3);
    ASSERT_EQ(r.list->Picked(), 0) << c.keys;
    for (int i = 0; i < 60 && !r.g.game->IsSceneReplay(); ++i) r.Frame();
    ASSERT_EQ(r.g.game->IsSceneReplay(), 1) << c.keys;
    EXPECT_EQ(voices->FadeOf(0)->total, c.fadeMs) << c.keys;
    EXPECT_EQ(voices->Param(0)[CSoundChannelSet::kPlayingWord], c.voicePlaying) << c.keys;
    EXPECT_EQ(effects->Param(1)[CSoundChannelSet::kPlayingWord], 1) << c.keys;
  }
}

}  // namespace
