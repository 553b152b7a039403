// The configuration screen's parts for characters and sound: a voice
// on/off button per character with an optional volume slider, the sample
// sounds the sliders play, and the reset to the game's initial values.
#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/lists/name_list.h"
#include "base/lists/setting_range.h"
#include "core/game_call_back.h"
#include "effects/motion/effect_animation.h"
#include "modes/system/common_config.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/multi_state_button.h"
#include "parts/window/common_message_window.h"
#include "saves/common_system_file.h"

namespace {

// Voice buttons use their index for the settings from 500 on and for the on/off switch, so this
// bound also caps the range of settings touched here.
constexpr int kMaxVoiceButtons = 72;  // the per-character volumes the system file keeps
constexpr int kMaxCharactersPerButton = 64;
constexpr int kMaxSeEntries = 1000;
// Prefixes that ReadSamples joins with SeNumber, SeBunkatsu and IsVoice to form its keys. The
// order must match the slider indexes, as must the two default tables below.
constexpr const char* kSliderKeyNames[CCommonConfig::kSliderNames] = {
    "messageSpeed", "music", "sound", "voice", "movie", "soundvoice", "windowPercent", "autoSpeed", "total"};
// Default number of intermediate samples for a slider. A 0 makes SampleEntry return the same entry
// at every position.
constexpr int kSeStepsDefault[CCommonConfig::kSliderNames] = {3, 0, 0, 9, 0, 0, 0, 3, 0};
constexpr int kSeIsVoiceDefault[CCommonConfig::kSliderNames] = {1, 0, 0, 0, 0, 0, 0, 1, 0};

}  // namespace

// Builds voices_ from the setup list, and leaves it untouched when the flag is off or the count is
// not positive. The steps for one button depend on each other: its place must be final before the
// slider is put beside it, and its own sounds are copied before EnterVoiceButtons can replace
// them.
void CCommonConfig::ReadVoiceButtons() {
  int flag = 1, count = 0;
  GetValueInt(&flag, "voiceCutButtonFlag");
  GetValueInt(&count, "voiceCutButtonNumber");
  if (!flag || count <= 0) return;
  count = std::min(count, kMaxVoiceButtons);
  GetValueInt(&voicePage_, "voicePrintPage");
  GetValueInt(&voiceAppearFlag_, "voiceCutButtonCheckAppearFlag");
  GetValueInt(&voiceCustom_, "voiceCutButtonCustomFlag");
  GetValueInt(&voiceNameChange_, "voiceNameChangeFlag");
  GetValueInt(&voiceVoiceChange_, "voiceVoiceChangeFlag");
  GetValueInt(&charaVolume_, "charaVoiceVolumeFlag");
  int autoLine = 0, lineX = 0, lineY = 0, nextX = 100, nextY = 30, numberX = 5, numberY = 0;
  GetValueInt(&autoLine, "voiceAutoLineSetFlag");
  GetValueInt(&lineX, "voiceAutoLinePrintX");
  GetValueInt(&lineY, "voiceAutoLinePrintY");
  GetValueInt(&nextX, "voiceAutoLineNextX");
  GetValueInt(&nextY, "voiceAutoLineNextY");
  GetValueInt(&numberX, "voiceAutoLineNumberX");
  GetValueInt(&numberY, "voiceAutoLineNumberY");
  ClampPlaces(&lineX, &lineY, &nextX, &nextY);
  int volumeX = 0, volumeY = 30, volumeW = 200, volumeH = 20;
  if (charaVolume_) {
    GetValueInt(&charaMin_, "charaVoiceVolumeMin");
    GetValueInt(&charaMax_, "charaVoiceVolumeMax");
    // The lower limit is settled first so that the upper one can be raised to it. A minimum of 5
    // with a maximum of -3 becomes 5 and 5, never a reversed range.
    charaMin_ = std::clamp(charaMin_, -15, 15);
    charaMax_ = std::max(std::clamp(charaMax_, -15, 15), charaMin_);
    const char* bar = nullptr;
    if (GetValueString(&bar, "filenameCharaVoiceVolume") && bar) charaBar_ = game_->GetSystemPicture(bar, 0);
    GetValueInt(&volumeX, "charaVolumePrintX");
    GetValueInt(&volumeY, "charaVolumePrintY");
    GetValueInt(&volumeW, "charaVolumeSizeX");
    GetValueInt(&volumeH, "charaVolumeSizeY");
    ClampPlaces(&volumeX, &volumeY, &volumeW, &volumeH);
  }
  char key[64];
  int nextCharacter = 1;
  voices_.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    VoiceEntry& v = voices_[static_cast<size_t>(i)];
    std::snprintf(key, sizeof(key), "voice%dButton", i + 1);
    if (i == 0) {
      // The first button has no predecessor to take a place or a setup from, hence the two null
      // arguments.
      v.button = std::make_unique<CCommonCheckButton>(setupList_, commonPicture_, key, nullptr, nullptr, 1);
    } else {
      // Without their own place the buttons follow one another downwards.
      const CCommonButton* prev = voices_[static_cast<size_t>(i) - 1].button->buttons[0];
      const int position[2] = {prev->x, prev->y + prev->sizeY};
      v.button = std::make_unique<CCommonCheckButton>(setupList_, commonPicture_, key, position,
                                                      voices_[static_cast<size_t>(i) - 1].button->setups[0], 1);
    }
    if (autoLine) {
      int x = lineX, y = lineY;
      // A non-zero numberY fills columns downwards and wins over numberX, which fills rows. With
      // the defaults (5 per row, 100 across, 30 down) button index 7 lands at lineX + 200, lineY +
      // 30. With both numbers 0 all the buttons share the starting place.
      if (numberY != 0) {
        x = lineX + (i / numberY) * nextX;
        y = lineY + (i % numberY) * nextY;
      } else if (numberX != 0) {
        x = lineX + (i % numberX) * nextX;
        y = lineY + (i / numberX) * nextY;
      }
      v.button->SetPosition(x, y);
    }
    if (voiceCustom_) {
      int n = 1;
      std::snprintf(key, sizeof(key), "voiceOffNumberByButton%d", i + 1);
      GetValueInt(&n, key);
      // A count of 0 is allowed and leaves the button without characters. EnterVoiceButtons then
      // hides it whenever the appear flag is set.
      n = std::clamp(n, 0, kMaxCharactersPerButton);
      for (int k = 0; k < n; ++k) {
        // A missing key continues from the last character given, also across buttons. If button 1
        // lists only character 5, the first character of button 2 defaults to 6.
        int character = nextCharacter;
        std::snprintf(key, sizeof(key), "voiceOffButton%dchara%d", i + 1, k + 1);
        GetValueInt(&character, key);
        v.characters.push_back(character);
        nextCharacter = character + 1;
      }
    } else {
      v.characters.push_back(i + 1);
    }
    const char* nameVarName = nullptr;
    std::snprintf(key, sizeof(key), "voiceNameChangeVar%d", i + 1);
    // Read even when name changing is off, because the same name serves below as the default for
    // the variable that switches the sounds.
    GetValueString(&nameVarName, key);
    if (voiceNameChange_ && nameVarName) v.nameVar = game_->GetVarNumber(nameVarName);
    if (voiceVoiceChange_) {
      static const char* const kKinds[4] = {"Click", "Cannot", "Enter", "Exit"};
      for (int s = 0; s < 2; ++s) {
        // State 0 is the off look and state 1 the on look, matching the Off and On parts of the
        // keys. The button's sounds are kept in ownSounds so that they can return when the
        // variable drops to 0 or below.
        const CCommonButton* look = v.button->buttons[s];
        const int own[4] = {look->clickSound, look->badSound, look->enterSound, look->exitSound};
        for (int k = 0; k < 4; ++k) {
          v.ownSounds[s][k] = own[k];
          std::snprintf(key, sizeof(key), "voiceVoiceChangeVoice%s%s%d", s ? "On" : "Off", kKinds[k], i + 1);
          GetValueInt(&v.changeSounds[s][k], key);
        }
      }
      const char* changeVarName = nameVarName;
      std::snprintf(key, sizeof(key), "voiceVoiceChangeVar%d", i + 1);
      GetValueString(&changeVarName, key);
      if (changeVarName) v.changeVar = game_->GetVarNumber(changeVarName);
    }
    if (charaVolume_) {
      v.slider = std::make_unique<CCommonSlider>();
      CCommonSlider& s = *v.slider;
      // Taken after SetPosition, so the slider's offset counts from the automatic place when there
      // is one.
      const CCommonButton* b = v.button->buttons[0];
      s.x = b->x + volumeX;
      s.y = b->y + volumeY;
      s.width = volumeW;
      s.height = volumeH;
      // The slider counts steps from 0, and the stored volume is that step plus charaMin_. With
      // limits -10 and 5 there are 15 steps, and volume 0 sits at step 10. At least one step is
      // kept when both limits are equal.
      s.steps = std::max(charaMax_ - charaMin_, 1);
      s.barPicture = charaBar_;
      s.barTransparent = 1;
      s.backgroundPicture = commonPicture_;
    }
  }
}

// Reads which samples the setting sliders play. Without extSeFlag no list is created, and
// PlaySample returns before it needs one.
void CCommonConfig::ReadSamples() {
  GetValueInt(&extSe_, "extSeFlag");
  GetValueInt(&voiceSameBuffer_, "voiceSameBufferFlag");
  if (!extSe_) return;
  // Each entry takes two places in the list, with its name in the first, so entry e is found at e
  // * 2 and the list needs twice the entry count.
  seList_ = std::make_unique<CNameList>(kMaxSeEntries * 2);
  seList_->LoadFile("qoz\\configSe.xtx");
  char key[64];
  for (int k = 0; k < kSliderNames; ++k) {
    seNumber_[k] = 1;
    // Message speed accepts a shorter key as well. It is read first, so the regular
    // messageSpeedSeNumber key wins when both are present; the voice flag below works the same
    // way.
    if (k == kMessageSpeed) GetValueInt(&seNumber_[k], "messageSeNumber");
    std::snprintf(key, sizeof(key), "%sSeNumber", kSliderKeyNames[k]);
    GetValueInt(&seNumber_[k], key);
    seSteps_[k] = kSeStepsDefault[k];
    std::snprintf(key, sizeof(key), "%sSeBunkatsu", kSliderKeyNames[k]);
    GetValueInt(&seSteps_[k], key);
    seIsVoice_[k] = kSeIsVoiceDefault[k];
    if (k == kMessageSpeed) GetValueInt(&seIsVoice_[k], "messageIsVoice");
    std::snprintf(key, sizeof(key), "%sIsVoice", kSliderKeyNames[k]);
    GetValueInt(&seIsVoice_[k], key);
    // Entry numbers and steps beyond the list's thousand entries name nothing.
    seNumber_[k] = std::clamp(seNumber_[k], 0, kMaxSeEntries + 1);
    seSteps_[k] = std::clamp(seSteps_[k], 0, kMaxSeEntries);
  }
}

// Turns a slider position into a list entry counted from 0, or -1 when there is no sample. The
// first entry belongs to position 0, the next c entries to the positions between, and one more to
// the far end. With number 1, 9 steps and 100 divisions, a step spans 11 positions: 0 gives entry
// 0, 1 to 11 give 1, 12 gives 2, 99 gives 9 and 100 gives 10.
int CCommonConfig::SampleEntry(int slider, int position) const {
  if (slider < 0 || slider >= kSliderNames) return -1;
  int e = seNumber_[slider] - 1;
  const int c = seSteps_[slider];
  const int d = std::max(sliders_[slider].divisions, 1);
  // The test on e keeps a sample number of 0 silent; otherwise the additions below would lift -1
  // to a real entry.
  if (c > 0 && e >= 0) {
    if (position >= d) {
      e += c + 1;
    } else if (position > 0) {
      const int s = std::max(d / c, 1);
      // Rounds up, so that position 1 already leaves the first entry. The limit matters when the
      // division leaves a remainder: with 100 divisions and 30 steps a span is 3, and position 99
      // would give 33 instead of 30.
      e += std::min(c, (position + s - 1) / s);
    }
  }
  const int entries = seList_ ? std::min(seList_->Count() / 2, kMaxSeEntries) : 0;
  return e < 0 || e >= entries ? -1 : e;
}

// Plays the sample for a slider position, as a system voice or a system sound. A non-negative
// entry also proves that seList_ exists, since SampleEntry counts no entries without a list.
void CCommonConfig::PlaySample(int slider, int position) {
  if (!extSe_) return;
  const int e = SampleEntry(slider, position);
  const char* name = e >= 0 ? seList_->GetName(e * 2) : nullptr;
  if (!name) return;
  if (seIsVoice_[slider]) {
    game_->PlaySystemVoice(name, 1, voiceSameBuffer_);
    return;
  }
  // The voice slider's samples follow the voice volume.
  // In 64 bits: the volumes come from the system file as they are.
  const int offset =
      slider == kVoice
          ? static_cast<int>(std::clamp<int64_t>(int64_t{game_->GetSystemParam(102)} - game_->GetSystemParam(101),
                                                 INT32_MIN, INT32_MAX))
          : 0;
  game_->PlaySystemSound(name, offset);
}

// Maps a character to its button, counted from 1. When several buttons list the character the
// first one wins, and a character on no button gets its own number back, so the result need not be
// an existing button.
int CCommonConfig::GetVoiceButtonNumber(int character) const {
  if (!voiceCustom_) return character;
  for (size_t i = 0; i < voices_.size(); ++i)
    for (int c : voices_[i].characters)
      if (c == character) return static_cast<int>(i) + 1;
  return character;
}

// Reloads the pictures of all the button's states to suit its name variable. A value of 2 adds _2
// to the file name, while 0, a negative value or no variable selects the plain name. States
// without a picture or file name are skipped.
void CCommonConfig::ReloadVoiceButton(int i) {
  VoiceEntry& v = voices_[static_cast<size_t>(i)];
  const int value = v.nameVar >= 0 ? game_->GetVar(v.nameVar) : 0;
  for (int s = 0; s < CCommonMultiStateButton::kStateCount; ++s) {
    CCommonButton* b = v.button->buttons[s];
    if (!b->picture || !b->fileName) continue;
    char path[300];
    if (value > 0) {
      std::snprintf(path, sizeof(path), "sys\\%s_%d", b->fileName, value);
    } else {
      std::snprintf(path, sizeof(path), "sys\\%s", b->fileName);
    }
    b->picture->LoadDWQ(path, 0);
  }
}

// Brings the buttons in line with the current game state: visibility, sounds, on/off state and
// slider place. These come from flags, variables and settings that can differ each time the screen
// is entered.
void CCommonConfig::EnterVoiceButtons() {
  const CCommonSystemFile* file = game_->SystemFile();
  for (size_t i = 0; i < voices_.size(); ++i) {
    VoiceEntry& v = voices_[i];
    v.hidden = 0;
    if (voiceAppearFlag_) {
      bool heard = false;
      // One heard character is enough to show the button. Without a system file nothing counts as
      // heard, so with the appear flag set all the buttons are hidden.
      for (int c : v.characters) heard = heard || (file && file->CheckVoiceFlag(c));
      v.hidden = heard ? 0 : 1;
    }
    v.button->visible = v.hidden ? 0 : 1;
    if (voiceVoiceChange_) {
      // A configured sound below 1 keeps the button's own.
      const bool changed = v.changeVar >= 0 && game_->GetVar(v.changeVar) > 0;
      for (int s = 0; s < 2; ++s) {
        int sound[4];
        for (int k = 0; k < 4; ++k)
          sound[k] = changed && v.changeSounds[s][k] >= 1 ? v.changeSounds[s][k] : v.ownSounds[s][k];
        CCommonButton* look = v.button->buttons[s];
        look->clickSound = sound[0];
        look->badSound = sound[1];
        look->enterSound = sound[2];
        look->exitSound = sound[3];
      }
    }
    v.button->SetState(game_->IsCharaVoiceOn(static_cast<int>(i)) ? 1 : 0);
    v.button->Init();
    if (v.slider) {
      // The stored volume is taken as it is, so it is brought into the slider's range, and the
      // subtraction is done in 64 bits to avoid overflow.
      v.slider->value = static_cast<int>(std::clamp<int64_t>(
          int64_t{game_->GetSystemParam(500 + static_cast<int>(i))} - charaMin_, 0, v.slider->steps));
      v.slider->previousValue = -1;
    }
  }
}

// Runs the sliders and buttons of the voice page for one frame. Hidden buttons take no input, and
// neither do their sliders.
void CCommonConfig::StepVoices() {
  if (!OnPage(voicePage_)) return;
  for (size_t i = 0; i < voices_.size(); ++i) {
    VoiceEntry& v = voices_[i];
    if (v.hidden) continue;
    const int index = static_cast<int>(i);
    if (v.slider) {
      const int p = v.slider->Calcu(mouse_);
      if (p >= 0) {
        // Settings from 500 on are indexed by button, not by character, even when a button stands
        // for several characters.
        game_->SetSystemParam(500 + index, p + charaMin_);
        // Released: the button's click sound of the other state tries the
        // new volume.
        const CCommonButton* other = v.button->buttons[1 - std::clamp(v.button->state, 0, 1)];
        if (!v.slider->dragging && other->clickSound >= 1) game_->PlaySystemSe(other->clickSound - 1, other->volumeType);
      }
    }
    if (DecodeButtonResult(v.button->Calcu(input_)) < 0) continue;
    // The state from before the click decides the new value: 0 switches the voice on and 1
    // switches it off. The button is then set to the opposite state to match.
    const int s = v.button->state;
    game_->SetCharaVoiceOn(index, s == 0 ? 1 : 0);
    v.button->SetState(1 - s);
    v.button->Init();
    ReloadVoiceButton(index);
  }
}

// Applies the configured initial values to the settings and to the controls that show them. A
// negative value means that none is configured, and that setting stays as the player left it.
void CCommonConfig::ResetToInitialValues() {
  const InitialValues& iv = init_;
  auto setSlider = [&](int k, int position) {
    // Sliders at or beyond sliderCount_ are skipped, though the setting itself is still written by
    // the caller.
    if (k < sliderCount_) sliders_[k].slider.value = std::clamp(position, 0, sliders_[k].divisions);
  };
  if (iv.windowPercent >= 0) {
    // The setting holds the complement of what the slider shows: an initial 70 percent is stored
    // as 30 while the slider stands at 70.
    game_->SetSystemParam(106, 100 - iv.windowPercent);
    setSlider(kWindowPercent, iv.windowPercent);
  }
  if (iv.windowNumber >= 0) {
    // The choice is kept in the system file and also handed to the existing message window, so
    // both agree.
    if (CCommonSystemFile* f = game_->SystemFile()) f->windowDesign = iv.windowNumber;
    if (CCommonMessageWindow* w = game_->MessageWindow()) w->configIndex = iv.windowNumber;
  }
  if (iv.totalVolume >= 0) {
    game_->SetSystemParam(108, iv.totalVolume);
    setSlider(kTotal, iv.totalVolume);
  }
  for (int k = kMusic; k <= kSoundVoice; ++k) {
    if (iv.volume[k] < 0) continue;
    const Slider& s = sliders_[k];
    // The initial volume is a percentage of the slider's real range. With a range of 20 to 100, 50
    // percent stores 60, and a slider of 10 divisions moves to 5. The products are formed in 64
    // bits.
    const long long v = s.realMin + static_cast<long long>(s.realMax - s.realMin) * iv.volume[k] / 100;
    game_->SetSystemParam(100 + k - 1, static_cast<int>(std::clamp<long long>(v, 0, 100)));
    setSlider(k, static_cast<int>(static_cast<long long>(s.divisions) * iv.volume[k] / 100));
  }
  for (int k : {kMusic, kSound, kVoice, kMovie, kSoundVoice, kTotal}) {
    const int value = iv.volumeSwitch[k];
    if (value < 0) continue;
    // Switches lie 100 above their volumes: slider k has its volume at 100 + k - 1 and its switch
    // at 200 + k - 1, and the total has 108 and 208.
    const int setting = k == kTotal ? 208 : 200 + k - 1;
    // Music and the total switch restart or stop the music: only a change.
    if ((k == kMusic || k == kTotal) && game_->GetSystemParam(setting) == value) continue;
    game_->SetSystemParam(setting, value);
    if (k < sliderCount_ && sliders_[k].switchButton) {
      sliders_[k].switchButton->SetState(value ? 1 : 0);
      sliders_[k].switchButton->Init();
    }
  }
  if (iv.messageSpeed >= 0) {
    game_->SetSystemParam(105, iv.messageSpeed);
    setSlider(kMessageSpeed, iv.messageSpeed);
  }
  if (iv.autoSpeed >= 0) {
    game_->SetSystemParam(107, iv.autoSpeed);
    setSlider(kAutoSpeed, iv.autoSpeed);
  }
  if (iv.skipMode >= 0) {
    game_->SetSystemParam(2, iv.skipMode);
    if (modeGroups_[kSkipGroup]) modeGroups_[kSkipGroup]->SetSelect(iv.skipMode ? 1 : 0);
  }
  if (charaVolume_ && iv.charaVoiceVolume >= 0) {
    for (size_t i = 0; i < voices_.size(); ++i) {
      // The initial value is a slider step, so charaMin_ is added to get the volume: step 10 with
      // a minimum of -10 stores 0.
      game_->SetSystemParam(500 + static_cast<int>(i), charaMin_ + iv.charaVoiceVolume);
      if (voices_[i].slider) voices_[i].slider->value = std::clamp(iv.charaVoiceVolume, 0, voices_[i].slider->steps);
    }
  }
  if (charaVolume_ && iv.charaVoiceOff >= 0) {
    // Only 1 switches the voices off; 0 and any larger value switch them on.
    const int on = iv.charaVoiceOff == 1 ? 0 : 1;
    for (size_t i = 0; i < voices_.size(); ++i) {
      game_->SetCharaVoiceOn(static_cast<int>(i), on);
      voices_[i].button->SetState(on);
      voices_[i].button->Init();
      ReloadVoiceButton(static_cast<int>(i));
    }
  }
  // Setting 300, the shared stop flag of the effects and the first radio group change together,
  // and only if the screen has such a group.
  if (iv.animeSwitch >= 0 && !expRadios_.empty()) {
    game_->SetSystemParam(300, iv.animeSwitch);
    CEffectAnimation::animationStop = iv.animeSwitch;
    expRadios_[0].group->SetSelect(iv.animeSwitch);
  }
  SetFullRedraw();
}
