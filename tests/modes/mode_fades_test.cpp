// The fades of the mode base: the percentages each frame draws, a click
// cutting a fade short, the special exit settings, and the settings that
// give a fade no frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "modes/mode_fixture.h"

namespace {

// What the screen's corner shows when fade picture 0 is blended with fade
// picture 1 at each percentage (the blend itself is the picture's).
std::vector<uint32_t> Blends(CPicture* from, CPicture* to, const std::vector<int>& percents) {
  std::vector<uint32_t> out;
  for (int p : percents) {
    from->OverrapBlt2(to, p);
    out.push_back(ScreenCorner());
  }
  return out;
}

// Runs frames of the mode as the frame step does: its step, then its drawing.
struct Frame {
  int next;
  int phase;
  uint32_t corner;
};
Frame RunFrame(CCommonGeneral* m) {
  Frame f;
  f.next = m->GeneralCalcu();
  f.phase = m->FadePhase();
  m->GeneralPrint();
  f.corner = ScreenCorner();
  return f;
}

TEST(ModeFades, EnterFadeFromAColourShowsTenStepsAndAClickEndsIt) {
  GameFixture fx;
  fx.WriteList("fadein", "enterFadeInType -1 enterFadeInTime 10 enterFadeInColorR 0 enterFadeInColorG 0 "
                         "enterFadeInColorB 0");
  std::vector<std::string> log;
  auto* m = new RecordingMode(fx.game.get(), 4, "fadein", &log);
  fx.game->Replace(4, m);
  EXPECT_EQ(m->ClassInit(), 7);
  CPicture* from = fx.game->GetScreenPicture(0);
  CPicture* to = fx.game->GetScreenPicture(1);
  // The first screen was drawn and captured; the colour waits in picture 0.
  EXPECT_EQ(to->pixels[0] & 0xFFFFFF, 0x0000C8u);
  EXPECT_EQ(from->pixels[0] & 0xFFFFFF, 0u);

  std::vector<uint32_t> shown;
  for (int i = 0; i < 10; ++i) {
    const Frame f = RunFrame(m);
    EXPECT_EQ(f.next, -1);
    EXPECT_EQ(f.phase, CCommonGeneral::kFadeEnter);
    shown.push_back(f.corner);
  }
  EXPECT_EQ(shown, Blends(from, to, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
  // Every step shows more of the new screen, and the last shows it whole.
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_GT(shown[i] & 0xFF, shown[i - 1] & 0xFF) << i;
  EXPECT_EQ(shown.back(), 0x0000C8u);
  log.clear();
  m->answer = 9;
  const Frame after = RunFrame(m);
  EXPECT_EQ(after.next, 9);
  EXPECT_EQ(after.phase, CCommonGeneral::kFadeNone);
  EXPECT_EQ(log, (std::vector<std::string>{"4:Calcu", "4:Print"}));

  // Entered again, a left click in the third frame shows the end at once.
  m->ClassInit();
  RunFrame(m);
  RunFrame(m);
  fx.game->Mouse().trig[kMouseLeft] = 1;
  const Frame clicked = RunFrame(m);
  fx.game->Mouse().trig[kMouseLeft] = 0;
  EXPECT_EQ(clicked.phase, CCommonGeneral::kFadeEnter);
  EXPECT_EQ(clicked.corner, Blends(from, to, {100})[0]);
  EXPECT_FALSE(m->IsFading());
  EXPECT_EQ(RunFrame(m).phase, CCommonGeneral::kFadeNone);
}

TEST(ModeFades, ExitFadeRunsFromNoughtToAHundredAndLeavesOnItsLastFrame) {
  GameFixture fx;
  fx.WriteList("fadeout", "exitFadeOutType -1 exitFadeOutTime 10");
  auto* m = new RecordingMode(fx.game.get(), 4, "fadeout", nullptr);
  fx.game->Replace(4, m);
  m->ClassInit();
  CPicture* from = fx.game->GetScreenPicture(0);
  CPicture* to = fx.game->GetScreenPicture(1);
  FillWith(to, 0xC80000);
  RunFrame(m);  // a frame of the mode's own screen
  m->leaveTo = 12;
  const Frame asked = RunFrame(m);
  EXPECT_EQ(asked.next, -1);  // the fade runs first
  EXPECT_FALSE(m->IsExitDone());
  // The old screen was captured into picture 0; a cross-fade keeps picture 1.
  EXPECT_EQ(from->pixels[0] & 0xFFFFFF, 0x0000C8u);
  EXPECT_EQ(to->pixels[0] & 0xFFFFFF, 0xC80000u);
  const std::vector<uint32_t> expected = Blends(from, to, {0, 11, 22, 33, 44, 55, 66, 77, 88, 100});

  std::vector<uint32_t> shown;
  std::vector<int> nexts;
  for (int i = 0; i < 10; ++i) {
    const Frame f = RunFrame(m);
    EXPECT_EQ(f.phase, CCommonGeneral::kFadeExit);
    nexts.push_back(f.next);
    shown.push_back(f.corner);
  }
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(shown.front(), 0x0000C8u);
  EXPECT_EQ(shown.back(), 0xC80000u);
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_GT(shown[i] >> 16, shown[i - 1] >> 16) << i;
  EXPECT_EQ(nexts, (std::vector<int>{-1, -1, -1, -1, -1, -1, -1, -1, -1, 12}));
  EXPECT_TRUE(m->IsExitDone());
  // The end fills picture 0 with the exit colour for the next mode's wipe.
  EXPECT_EQ(from->pixels[0] & 0xFFFFFF, 0u);
}

TEST(ModeFades, LeavingForTheSpecialModeTakesTheSpecialSettings) {
  GameFixture fx;
  fx.WriteList("special",
               "exitFadeOutType 3 exitFadeOutTime 6 exitFadeOutColorR 4 exitFadeOutColorG 5 exitFadeOutColorB 6 "
               "exitFadeOutSpecialMode Title exitFadeOutTypeSpecial 2 exitFadeOutTimeSpecial 3 "
               "exitFadeOutColorSpecialR 1 exitFadeOutColorSpecialG 2 exitFadeOutColorSpecialB 3");
  auto* m = new RecordingMode(fx.game.get(), 12, "special", nullptr);
  fx.game->Replace(12, m);
  CPicture* to = fx.game->GetScreenPicture(1);
  struct Case {
    int next;
    uint32_t color;
    int frames;
    int wipe;
  };
  for (const Case& c : {Case{4, 0x010203, 3, 1}, Case{5, 0x040506, 6, 2}}) {
    SCOPED_TRACE(c.next);
    m->ClassInit();
    fx.game->wipes.clear();
    m->leaveTo = c.next;
    RunFrame(m);
    EXPECT_EQ(to->pixels[0] & 0xFFFFFF, c.color);  // the wipe runs to the colour
    int frames = 0;
    for (int next = -1; next == -1 && frames < 20; ++frames) next = RunFrame(m).next;
    EXPECT_EQ(frames, c.frames);
    ASSERT_EQ(fx.game->wipes.size(), static_cast<size_t>(c.frames));
    // Progress of T - 1 steps, ending at the whole.
    EXPECT_EQ(fx.game->wipes.back(), (std::vector<int>{c.frames - 1, c.frames - 1, c.wipe}));
    EXPECT_EQ(fx.game->wipes.front()[0], 1);
  }
}

TEST(ModeFades, FadesWithoutFramesAreSkipped) {
  GameFixture fx;
  // An exit fade time of 0 would leave a counter that never runs: the mode
  // leaves at once instead of staying for ever.
  fx.WriteList("zero", "enterFadeInType -1 enterFadeInTime 0 exitFadeOutType -1 exitFadeOutTime 0");
  auto* m = new RecordingMode(fx.game.get(), 4, "zero", nullptr);
  fx.game->Replace(4, m);
  m->ClassInit();
  EXPECT_FALSE(m->IsFading());
  m->leaveTo = 12;
  EXPECT_EQ(RunFrame(m).next, 12);
  EXPECT_TRUE(m->IsExitDone());

  // No exit fade at all: the mode leaves in the frame that asked.
  fx.WriteList("none", "");
  auto* plain = new RecordingMode(fx.game.get(), 5, "none", nullptr);
  fx.game->Replace(5, plain);
  plain->ClassInit();
  plain->leaveTo = 13;
  EXPECT_EQ(RunFrame(plain).next, 13);
  EXPECT_TRUE(plain->IsExitDone());
}

}  // namespace
