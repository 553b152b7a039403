// The configuration screen: each control writes its setting into the
// system file, a switched-off volume ignores its slider, the reset to the
// initial values, the sample sounds' entries, the voice buttons, the
// sample window's lines, and the page drawn whole or a changed part alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "base/graphics/screen_buffer.h"
#include "effects/motion/effect_animation.h"
#include "modes/mode_fixture.h"
#include "modes/screen_steps.h"
#include "modes/system/common_config.h"
#include "parts/buttons/multi_state_button.h"
#include "saves/common_system_file.h"
#include "writers/dwq_writer.h"
#include "writers/list_writer.h"

namespace {

CCommonConfig* MakeConfig(GameFixture& fx, const std::string& keys, int opener = 10) {
  fx.WriteList("Config", keys);
  auto* config = new CCommonConfig(fx.game.get());
  fx.game->Replace(12, config);
  fx.game->SetCurrentMode(12);
  config->SetParam(opener);
  return config;
}

void PaintAll(CCommonConfig* c) {
  for (int g = 0; g < CCommonConfig::kModeGroups; ++g)
    if (CCommonRadioButtonGroup* group = c->ModeGroupAt(g))
      for (int r = 0; r < group->count; ++r)
        for (int s = 0; s < 2; ++s) PaintButton(group->radios[r]->buttons[s]);
  auto multi = [](CCommonMultiStateButton* m) {
    if (m)
      for (int s = 0; s < 2; ++s) PaintButton(m->buttons[s]);
  };
  multi(c->AutoContinue());
  for (int i = 0; i < c->ExpRadioCount(); ++i)
    for (int r = 0; r < c->ExpRadio(i)->count; ++r) multi(c->ExpRadio(i)->radios[r]);
  for (int i = 0; i < c->ExpCheckCount(); ++i) multi(c->ExpCheck(i));
  for (int i = 0; i < c->ClickCount(); ++i) PaintButton(c->Click(i));
  for (int i = 0; i < c->VoiceButtonCount(); ++i) multi(c->VoiceButton(i));
  PaintButton(c->Back());
  for (int i = 0; i < c->SliderCount(); ++i) multi(c->SliderAt(i).switchButton.get());
}

int Click(GameFixture& fx, CCommonConfig* c, int x, int y) {
  return ClickAndStep(*fx.game, c, x, y, [] { return false; });
}

// Presses on a slider's bar and lets go in the next frame.
void Slide(GameFixture& fx, CCommonConfig* c, int x, int y) {
  PressLeft(*fx.game, x, y);
  Step(*fx.game, c);
  fx.game->Mouse().button[kMouseLeft] = 0;
  Step(*fx.game, c);
}

// Nine sliders 60 wide, one every 4 rows.
const char* const kSliderKeys =
    "volumeNumber 9 volumeSizeX 60 volumeSizeY 4 windowPercentVolumeExistFlag 1 autoSpeedVolumeExistFlag 1 "
    "totalVolumeExistFlag 1 ";

TEST(ConfigScreen, EverySliderWritesItsSettingIntoTheSystemFile) {
  GameFixture fx("totalVolumeUseFlag 1");
  CCommonConfig* c = MakeConfig(fx, kSliderKeys);
  c->ClassInit();
  const CCommonSystemFile& f = *fx.game->SystemFile();
  struct Case {
    int slider, x, setting, value;
    const int32_t* field;
  };
  const Case cases[] = {
      {CCommonConfig::kMessageSpeed, 45, 105, 3, &f.messageSpeed},
      // Real range 80..100 over 100 divisions: position 50 is volume 90.
      {CCommonConfig::kMusic, 30, 100, 90, &f.musicVolume},
      {CCommonConfig::kSound, 60, 101, 100, &f.seVolume},
      {CCommonConfig::kVoice, 0, 102, 80, &f.voiceVolume},
      {CCommonConfig::kMovie, 30, 103, 90, &f.movieVolume},
      // The window percent slider at 30 is a transparency of 70.
      {CCommonConfig::kWindowPercent, 18, 106, 70, &f.windowPercent},
      {CCommonConfig::kAutoSpeed, 15, 107, 1, &f.autoSpeed},
      {CCommonConfig::kTotal, 60, 108, 100, &f.totalVolume},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.slider);
    Slide(fx, c, k.x, k.slider * 4 + 1);
    EXPECT_EQ(fx.game->GetSystemParam(k.setting), k.value);
    EXPECT_EQ(*k.field, k.value);
  }
}

TEST(ConfigScreen, AVolumeWhoseSwitchIsOffIgnoresItsSlider) {
  GameFixture fx;
  CCommonConfig* c = MakeConfig(fx, kSliderKeys);
  fx.game->SetSystemParam(200, 0);
  fx.game->SetSystemParam(100, 84);
  c->ClassInit();
  EXPECT_EQ(c->SliderAt(CCommonConfig::kMusic).slider.value, 20);
  Slide(fx, c, 60, 5);
  EXPECT_EQ(fx.game->GetSystemParam(100), 84);
  // Switched on, the slider works again and the volume was kept.
  fx.game->SetSystemParam(200, 1);
  Slide(fx, c, 60, 5);
  EXPECT_EQ(fx.game->GetSystemParam(100), 100);
}

TEST(ConfigScreen, AStoredVolumeBelowTheRealRangeShowsPositionNought) {
  GameFixture fx;
  CCommonConfig* c = MakeConfig(fx, kSliderKeys);
  fx.game->SetSystemParam(102, 50);
  fx.game->SetSystemParam(106, 25);
  c->ClassInit();
  EXPECT_EQ(c->SliderAt(CCommonConfig::kVoice).slider.value, 0);
  EXPECT_EQ(c->SliderAt(CCommonConfig::kWindowPercent).slider.value, 75);
  // A transparency read from the system file at the ends of the int range:
  // the window fully opaque (the slider's end) or fully clear.
  const int divisions = c->SliderAt(CCommonConfig::kWindowPercent).divisions;
  for (const auto& [transparency, position] : {std::pair{INT32_MIN, divisions}, std::pair{INT32_MAX, 0}}) {
    fx.game->SetSystemParam(106, transparency);
    c->ClassInit();
    EXPECT_EQ(c->SliderAt(CCommonConfig::kWindowPercent).slider.value, position) << transparency;
  }
}

TEST(ConfigScreen, VolumeNumberAboveNineIsNine) {
  GameFixture fx;
  CCommonConfig* c = MakeConfig(fx, "volumeNumber 40");
  EXPECT_EQ(c->SliderCount(), 9);
}

// Buttons 6 x 4 in rows 6 apart: the three mode groups, the check, an
// extended group of three, an extended check, the reset button; the back
// button at the bottom right.
const char* const kButtonKeys =
    "volumeNumber 0 "
    "screen1Button1SizeX 6 screen1Button1SizeY 4 screen1Button1PrintX 0 screen1Button1PrintY 0 "
    "skip1Button1SizeX 6 skip1Button1SizeY 4 skip1Button1PrintX 0 skip1Button1PrintY 6 "
    "auto1Button1SizeX 6 auto1Button1SizeY 4 auto1Button1PrintX 0 auto1Button1PrintY 12 "
    "autoContinueCheckButtonExistFlag 1 autoContinue1SizeX 6 autoContinue1SizeY 4 autoContinue1PrintY 18 "
    "expRadioNumber 1 exp1Radio 3 exp1Radio1Button1SizeX 6 exp1Radio1Button1SizeY 4 exp1Radio1Button1PrintY 24 "
    "expCheckNumber 1 exp1Check1SizeX 6 exp1Check1SizeY 4 exp1Check1PrintY 30 "
    "clickNumber 1 click1SizeX 6 click1SizeY 4 click1PrintY 36 "
    "backSizeX 10 backSizeY 6 backPrintX 50 backPrintY 40 ";

TEST(ConfigScreen, EveryButtonControlWritesItsSetting) {
  GameFixture fx;
  CCommonConfig* c = MakeConfig(fx, kButtonKeys);
  c->ClassInit();
  PaintAll(c);
  const CCommonSystemFile& f = *fx.game->SystemFile();
  Click(fx, c, 8, 7);  // skip: the second button
  EXPECT_EQ(f.skipMode, 1);
  Click(fx, c, 8, 13);  // automatic reading on
  EXPECT_EQ(f.autoMode, 1);
  Click(fx, c, 2, 13);  // and off again
  EXPECT_EQ(f.autoMode, 0);
  Click(fx, c, 2, 19);  // the check toggles 210
  EXPECT_EQ(f.autoStopAtChoice, 1);
  Click(fx, c, 2, 19);
  EXPECT_EQ(f.autoStopAtChoice, 0);
  Click(fx, c, 14, 25);  // the third of the extended group
  EXPECT_EQ(f.extSetting[0], 2);
  EXPECT_EQ(CEffectAnimation::animationStop, 2);
  CEffectAnimation::animationStop = 0;
  Click(fx, c, 2, 31);  // the extended check
  EXPECT_EQ(f.extCheck[0], 1);
}

TEST(ConfigScreen, TheBackButtonReturnsToTheOpenerWithTheRestoreRequest) {
  GameFixture fx;
  CCommonConfig* c = MakeConfig(fx, kButtonKeys, 4);
  c->ClassInit();
  PaintAll(c);
  EXPECT_EQ(Click(fx, c, 52, 42), 4);
  EXPECT_TRUE(fx.game->RestoreRequested());
}

TEST(ConfigScreen, ExtendedControlsAreLockedByTheMask) {
  GameFixture fx;
  CCommonConfig* c = MakeConfig(fx, kButtonKeys);
  fx.game->SetConfigLockMask(1 | 1 << 8);
  c->ClassInit();
  PaintAll(c);
  Click(fx, c, 14, 25);
  Click(fx, c, 2, 31);
  EXPECT_EQ(fx.game->SystemFile()->extSetting[0], 0);
  EXPECT_EQ(fx.game->SystemFile()->extCheck[0], 0);
}

TEST(ConfigScreen, ResetWithOnlyTheSkipModeChangesSettingTwoAlone) {
  GameFixture fx;
  CCommonConfig* c = MakeConfig(fx, std::string(kButtonKeys) + "initSkipMode 1");
  c->ClassInit();
  PaintAll(c);
  const std::vector<uint8_t> before(fx.game->SystemFile()->Image(),
                                    fx.game->SystemFile()->Image() + CCommonSystemFile::kFileBytes);
  Click(fx, c, 2, 37);
  const uint8_t* after = fx.game->SystemFile()->Image();
  EXPECT_EQ(fx.game->GetSystemParam(2), 1);
  size_t changed = 0;
  for (size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
  EXPECT_EQ(changed, 1u);  // the low byte of setting 2
  EXPECT_EQ(c->ModeGroupAt(CCommonConfig::kSkipGroup)->selected, 1);
}

TEST(ConfigScreen, ResetTakesVolumesAsPercentagesOfTheRealRange) {
  GameFixture fx;
  CCommonConfig* c = MakeConfig(fx, std::string(kSliderKeys) +
                                        "initMusicVolume 50 initVoiceVolume 100 initMessageSpeed 4 "
                                        "initWindowPercent 20 initSoundVolumeSwitch 0 initMusicVolumeSwitch 1");
  c->ClassInit();
  c->ResetToInitialValues();
  EXPECT_EQ(fx.game->GetSystemParam(100), 90);
  EXPECT_EQ(c->SliderAt(CCommonConfig::kMusic).slider.value, 50);
  EXPECT_EQ(fx.game->GetSystemParam(102), 100);
  EXPECT_EQ(fx.game->GetSystemParam(105), 4);
  EXPECT_EQ(fx.game->GetSystemParam(106), 80);
  EXPECT_EQ(c->SliderAt(CCommonConfig::kWindowPercent).slider.value, 20);
  EXPECT_EQ(fx.game->GetSystemParam(201), 0);
  EXPECT_EQ(fx.game->GetSystemParam(200), 1);
  EXPECT_EQ(fx.game->GetSystemParam(101), 90);  // no initial value: kept
}

TEST(ConfigScreen, PagesAndTheirDefaultMode) {
  GameFixture fx;
  EXPECT_EQ(MakeConfig(fx, "modePageMax 2")->PageMode(), 1);
  EXPECT_EQ(MakeConfig(fx, "")->PageMode(), 0);
  EXPECT_EQ(MakeConfig(fx, "modePageMax 3 pageMode 2")->PageMode(), 2);
}

TEST(ConfigScreen, SampleEntriesStepThroughTheList) {
  GameFixture fx;
  WriteListFile("qoz/configSe.xtx", "s0 a s1 a s2 a s3 a s4 a s5 a s6 a s7 a s8 a", false);
  CCommonConfig* c = MakeConfig(fx, std::string(kSliderKeys) + "extSeFlag 1 messageSeNumber 2 musicSeNumber 0 "
                                                               "voiceSeNumber 9");
  // Three steps over four divisions: five entries from the first.
  std::vector<int> entries;
  for (int p = 0; p <= 4; ++p) entries.push_back(c->SampleEntry(CCommonConfig::kMessageSpeed, p));
  EXPECT_EQ(entries, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(c->SampleEntry(CCommonConfig::kMusic, 50), -1);  // none
  // Entries past the list's end play nothing.
  EXPECT_EQ(c->SampleEntry(CCommonConfig::kVoice, 0), 8);
  EXPECT_EQ(c->SampleEntry(CCommonConfig::kVoice, 100), -1);
}

TEST(ConfigScreen, VoiceButtonsMapCharactersAndFollowTheirSwitches) {
  GameFixture fx;
  CCommonConfig* c = MakeConfig(fx,
                                "volumeNumber 0 voiceCutButtonNumber 3 voiceCutButtonCustomFlag 1 "
                                "voiceOffNumberByButton1 2 voiceOffButton2chara1 7 "
                                "voice1Button1SizeX 6 voice1Button1SizeY 4 voice1Button1PrintY 0 "
                                "charaVoiceVolumeFlag 1 charaVoiceVolumeMin -20 charaVoiceVolumeMax -16 "
                                "backSizeX 10 backSizeY 6 backPrintX 50 backPrintY 40");
  EXPECT_EQ(c->CharaVolumeMin(), -15);
  EXPECT_EQ(c->CharaVolumeMax(), -15);
  // Button 1 holds characters 1 and 2, button 2 character 7, button 3
  // character 8; others map to themselves.
  struct Case {
    int character, button;
  };
  for (const Case& k : {Case{1, 1}, Case{2, 1}, Case{7, 2}, Case{8, 3}, Case{3, 3}, Case{9, 9}})
    EXPECT_EQ(c->GetVoiceButtonNumber(k.character), k.button) << k.character;
  fx.game->SetCharaVoiceOn(0, 1);
  c->ClassInit();
  PaintAll(c);
  ASSERT_EQ(c->VoiceButton(0)->state, 1);
  Click(fx, c, 2, 1);
  EXPECT_EQ(fx.game->IsCharaVoiceOn(0), 0);
  EXPECT_EQ(c->VoiceButton(0)->state, 0);
}

}  // namespace

namespace {

// Pixels of a row band that are mostly red.
int RedPixels(int y0, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < ScreenWidth; ++x) {
      const uint32_t p = ScreenPixels[y * ScreenWidth + x];
      if ((p >> 16 & 255) > 150 && (p >> 8 & 255) < 80 && (p & 255) < 80) ++n;
    }
  return n;
}

TEST(ConfigScreen, TheSampleWindowPrintsItsLinesButThePlaceholders) {
  GameFixture fx;
  CCommonConfig* c = MakeConfig(fx,
                                "volumeNumber 0 windowPrintFlag 1 windowMessageNumber 2 windowMessage1 @x "
                                "windowMessage2 ABCD messageNextY 24 messageFontSize 16 messageColorG 0 "
                                "messageColorB 0 backPrintX 60 backPrintY 46");
  c->ClassInit();
  std::fill(ScreenPixels, ScreenPixels + ScreenWidth * ScreenHeight, 0u);
  Step(*fx.game, c);
  EXPECT_EQ(RedPixels(0, 20), 0);
  EXPECT_GT(RedPixels(24, 44), 20);
}

}  // namespace

namespace {

TEST(ConfigScreen, ASwitchButtonTurnsItsVolumeOffAndOnAndShowsItsLook) {
  GameFixture fx;
  CCommonConfig* c = MakeConfig(fx,
                                "volumeNumber 2 volumeSizeX 40 volumeSizeY 4 musicVolumePrintX 20 musicVolumePrintY 10 "
                                "musicButton1Filename sw musicButton1SizeX 6 musicButton1SizeY 4 "
                                "backPrintX 50 backPrintY 40");
  c->ClassInit();
  PaintAll(c);
  CCommonCheckButton* sw = c->SliderAt(CCommonConfig::kMusic).switchButton.get();
  ASSERT_NE(sw, nullptr);
  // By default just left of its slider, and on.
  EXPECT_EQ(sw->buttons[0]->x, 14);
  EXPECT_EQ(sw->state, 1);
  Click(fx, c, 16, 11);
  EXPECT_EQ(fx.game->GetSystemParam(200), 0);
  EXPECT_EQ(sw->state, 0);
  const int volume = fx.game->GetSystemParam(100);
  Slide(fx, c, 59, 11);
  EXPECT_EQ(fx.game->GetSystemParam(100), volume);
  Click(fx, c, 16, 11);
  EXPECT_EQ(fx.game->GetSystemParam(200), 1);
  EXPECT_EQ(sw->state, 1);
}

}  // namespace

namespace {

TEST(ConfigScreen, AVariableSwitchesAVoiceButtonToItsOtherSounds) {
  GameFixture fx("", false, [] { WriteListFile("spt/var.fxf", "v0 v1 v2 heroine", true); });
  const int var = fx.game->GetVarNumber("heroine");
  ASSERT_GE(var, 0);
  const std::string keys =
      "volumeNumber 0 voiceCutButtonNumber 1 voiceVoiceChangeFlag 1 voiceVoiceChangeVar1 heroine "
      "voice1Button1ClickSound 3 voice1Button1EnterSound 4 voice1Button2ClickSound 5 "
      "voiceVoiceChangeVoiceOffClick1 7 voiceVoiceChangeVoiceOnClick1 8 voiceVoiceChangeVoiceOnEnter1 0";
  CCommonConfig* c = MakeConfig(fx, keys);
  struct Case {
    int value;
    int offClick, offEnter, onClick;
  };
  for (const Case& k : {Case{0, 3, 4, 5}, Case{2, 7, 4, 8}}) {
    SCOPED_TRACE(k.value);
    fx.game->SetVar(var, k.value);
    c->ClassInit();
    EXPECT_EQ(c->VoiceButton(0)->buttons[0]->clickSound, k.offClick);
    EXPECT_EQ(c->VoiceButton(0)->buttons[0]->enterSound, k.offEnter);  // 0 keeps the button's own
    EXPECT_EQ(c->VoiceButton(0)->buttons[1]->clickSound, k.onClick);
  }
}

}  // namespace

namespace {

// Gives each look of a button (normal, lit, pressed, inactive) its own
// colour, so that a change of look changes the screen.
void PaintLooks(CCommonButton* b) {
  PaintButton(b);
  CPicture* p = b->picture;
  for (int y = 0; y < p->height; ++y)
    for (int x = b->sizeX; x < p->width; ++x) p->pixels[y * p->width + x] = 0x205000u + 0x30u * (x / b->sizeX);
}

// Two click buttons 10 x 6 and a slider 20 x 4 apart, the back button at
// the bottom right, over a background of the screen's size.
const char* const kPartKeys =
    "volumeNumber 1 volumeSizeX 20 volumeSizeY 4 messageSpeedVolumePrintX 40 messageSpeedVolumePrintY 20 "
    "clickNumber 2 click1SizeX 10 click1SizeY 6 click1PrintX 4 click1PrintY 4 click2SizeX 10 click2SizeY 6 "
    "click2PrintY 4 backSizeX 10 backSizeY 6 backPrintX 50 backPrintY 40 screenModeButtonExistFlag 0 "
    "skipModeButtonExistFlag 0 autoModeButtonExistFlag 0 ";

TEST(ConfigScreen, AChangedPartIsDrawnAloneUnlessItTouchesAnother) {
  struct Case {
    const char* what;
    std::string keys;
    int x, y;  // where the pointer goes: onto the first button, or pressing on the slider
    bool press;
    bool whole;
  };
  const Case cases[] = {
      {"a lit button apart from the rest", std::string(kPartKeys) + "click2PrintX 30", 6, 6, false, false},
      {"a moved slider", std::string(kPartKeys) + "click2PrintX 30", 59, 21, true, false},
      {"a lit button under another", std::string(kPartKeys) + "click2PrintX 10", 6, 6, false, true},
      // Where the sample window's lines reach is not known before they are
      // drawn: on its page every change draws the page whole.
      {"a lit button beside the sample window", std::string(kPartKeys) + "click2PrintX 30 windowPrintFlag 1", 6, 6,
       false, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    GameFixture fx("", false, [] {
      std::filesystem::create_directories("dwq/sys");
      std::ofstream("dwq/sys/bg_config.dwq", std::ios::binary) << [] {
        const std::vector<uint8_t> b = PlainDwq(64, 48, 0x102030, false);
        return std::string(b.begin(), b.end());
      }();
    });
    CCommonConfig* c = MakeConfig(fx, k.keys);
    // As the frame step has it for a screen that draws only what changed.
    AlwaysFullUpdate = 0;
    c->ClassInit();
    for (int i = 0; i < c->ClickCount(); ++i) PaintLooks(c->Click(i));
    PaintLooks(c->Back());
    Paint(c->SliderAt(CCommonConfig::kMessageSpeed).slider.barPicture, 20, 4, 0xC08040);
    SetFullRedraw();
    Step(*fx.game, c);
    // At rest nothing is drawn.
    fx.game->Mouse().x = 60, fx.game->Mouse().y = 0;
    Step(*fx.game, c);
    Step(*fx.game, c);
    EXPECT_EQ(IsFullUpdate(), 0);
    EXPECT_EQ(DirtyRectCount, 0);
    const std::vector<uint32_t> rest(ScreenPixels, ScreenPixels + ScreenWidth * ScreenHeight);
    if (k.press) {
      PressLeft(*fx.game, k.x, k.y);
    } else {
      fx.game->Mouse().x = k.x, fx.game->Mouse().y = k.y;
    }
    Step(*fx.game, c);
    EXPECT_EQ(IsFullUpdate(), k.whole ? 1 : 0);
    if (!k.whole) {
      // Only the part under the pointer, in its own rectangle.
      ASSERT_EQ(DirtyRectCount, 1);
      const DirtyRect& r = DirtyRects[0];
      EXPECT_TRUE(r.x <= k.x && k.x < r.x + r.width && r.y <= k.y && k.y < r.y + r.height);
    }
    const std::vector<uint32_t> drawn(ScreenPixels, ScreenPixels + ScreenWidth * ScreenHeight);
    EXPECT_NE(drawn, rest);
    // The page drawn whole looks the same.
    SetFullRedraw();
    Step(*fx.game, c);
    EXPECT_EQ(std::vector<uint32_t>(ScreenPixels, ScreenPixels + ScreenWidth * ScreenHeight), drawn);
  }
}

}  // namespace
