// The configuration screen's step: navigation between pages and back to
// the opener, then the controls of the current page, each change written to
// its system setting at once; and the sample window's drawing.
#include <algorithm>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/input/mouse_status.h"
#include "base/text/my_font.h"
#include "base/text/text_drawer.h"
#include "core/game_call_back.h"
#include "effects/motion/effect_animation.h"
#include "modes/system/common_config.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/multi_state_button.h"
#include "parts/buttons/page_up_down.h"
#include "parts/part_code.h"
#include "parts/window/common_message_window.h"
#include "saves/common_system_file.h"

namespace {

constexpr int kHomeKey = 0x24;
// Indexed by SliderIndex, so the order must follow that enum: kMessageSpeed (0) gives setting 105,
// kMusic (1) gives 100 and kTotal (8) gives 108.
constexpr int kSettingOf[CCommonConfig::kSliderNames] = {105, 100, 101, 102, 103, 104, 106, 107, 108};
// Indexed by ModeGroup: the screen group writes setting 4, the skip group 2 and the auto group 6.
constexpr int kModeGroupSettings[CCommonConfig::kModeGroups] = {4, 2, 6};

bool Pressed(const CCommonButton* b) { return b && b->state == CCommonButton::kPressed; }

}  // namespace

// True while the back button or a page button is held down. Calcu then leaves the page's controls
// alone for that frame. Tabs do not count here.
bool CCommonConfig::Held() const {
  if (Pressed(back_.get())) return true;
  if (pageButtons_ && pageButtons_->held) return true;
  return false;
}

// Reports a press of the back button through leave; the return value is -1 either way. A page
// change is only noted in pendingPage_, and Print applies it after drawing, so the controls
// stepped later in this frame still belong to the old page.
int CCommonConfig::StepNavigation(int* leave) {
  *leave = 0;
  if (DecodeButtonResult(back_->Calcu(input_)) >= 0) {
    *leave = 1;
    return -1;
  }
  if (pageButtons_) {
    const int code = pageButtons_->Calcu(input_);
    const int page = DecodeButtonResult(code);
    // Button results count from 0 and pages from 1: a result of 2 asks for page 3. Choosing the
    // page already shown does nothing.
    if (page >= 0 && page + 1 != page_) {
      pendingPage_ = page + 1;
      pageRequested_ = 1;
    }
  } else if (tabs_) {
    const int index = DecodeButtonResult(tabs_->Calcu(input_));
    if (index >= 0 && index + 1 != page_) {
      pendingPage_ = index + 1;
      pageRequested_ = 1;
    }
  }
  return -1;
}

void CCommonConfig::StepModeGroups() {
  for (int g = 0; g < kModeGroups; ++g) {
    CCommonRadioButtonGroup* group = modeGroups_[g].get();
    if (!group || !OnPage(modeGroupPage_[g])) continue;
    const int decided = DecodeButtonResult(group->Calcu(input_));
    if (decided < 0) continue;
    // The first radio button (0) means off and any later one means on, so the setting only ever
    // receives 0 or 1.
    const int on = decided ? 1 : 0;
    if (g == kScreenGroup) {
      if (on) {
        game_->ChangeToFullScreen(1);
      } else {
        game_->ChangeToWindow(1);
      }
    }
    game_->SetSystemParam(kModeGroupSettings[g], on);
    group->SetSelect(on);
  }
}

void CCommonConfig::StepChecksAndClicks() {
  // The new value comes from the stored setting, not from the button's look, so the two agree
  // again after a click even if they had drifted apart.
  auto toggle = [&](CCommonCheckButton* c, int setting) {
    if (DecodeButtonResult(c->Calcu(input_)) < 0) return;
    const int on = game_->GetSystemParam(setting) ? 0 : 1;
    game_->SetSystemParam(setting, on);
    c->SetState(on);
    c->Init();
  };
  if (autoContinue_ && OnPage(autoContinuePage_)) toggle(autoContinue_.get(), 210);
  // The setting number follows the entry's place in the whole list, not on its page: the third
  // check button is setting 402 whichever page it is on. Reordering the list would tie the buttons
  // to other settings.
  for (size_t i = 0; i < expChecks_.size(); ++i)
    if (OnPage(expChecks_[i].page)) toggle(expChecks_[i].button.get(), 400 + static_cast<int>(i));
  for (size_t i = 0; i < expRadios_.size(); ++i) {
    if (!OnPage(expRadios_[i].page)) continue;
    CCommonRadioButtonGroup* g = expRadios_[i].group.get();
    const int decided = DecodeButtonResult(g->Calcu(input_));
    if (decided < 0) continue;
    // The radio's index is stored as it is, so a group may have more than two choices. The second
    // group writes setting 301.
    game_->SetSystemParam(300 + static_cast<int>(i), decided);
    // The first extended group is the background animations' switch.
    if (i == 0) CEffectAnimation::animationStop = decided;
    g->SetSelect(decided);
  }
  for (size_t i = 0; i < clicks_.size(); ++i) {
    if (!OnPage(clicks_[i].page)) continue;
    CCommonButton* b = clicks_[i].button.get();
    if (DecodeButtonResult(b->Calcu(input_)) < 0) continue;
    // Only the first click button has an action here; the others just return to their initial
    // state.
    if (i == 0) ResetToInitialValues();
    b->Init();
  }
}

void CCommonConfig::StepSliders() {
  for (int i = 0; i < sliderCount_; ++i) {
    Slider& s = sliders_[i];
    if (!s.exists || !OnPage(s.page)) continue;
    const int sw = SwitchSetting(i);
    // A slider whose switch is off cannot be moved. A switch number of 0 means the slider has none
    // and always responds.
    if (sw && !game_->GetSystemParam(sw)) continue;
    const int v = s.slider.Calcu(mouse_);
    if (v < 0) continue;
    switch (i) {
      case kMessageSpeed:
      case kAutoSpeed:
      case kTotal:
        game_->SetSystemParam(kSettingOf[i], v);
        break;
      case kWindowPercent:
        // The setting runs against the slider: position 30 stores 70.
        game_->SetSystemParam(106, 100 - v);
        break;
      default:
        // The remaining sliders are volumes, whose position is first mapped to the slider's real
        // range.
        game_->SetSystemParam(kSettingOf[i], RealVolume(i, v));
        break;
    }
    // The setting follows the knob during a drag, but the sample waits until the drag has ended,
    // so it does not start again at each position passed.
    if (!s.slider.dragging) PlaySample(i, v);
  }
}

void CCommonConfig::StepSwitches() {
  for (int i = 0; i < sliderCount_; ++i) {
    CCommonCheckButton* b = sliders_[i].switchButton.get();
    if (!b || !sliders_[i].exists || !OnPage(sliders_[i].page)) continue;
    if (DecodeButtonResult(b->Calcu(input_)) < 0) continue;
    const int sw = SwitchSetting(i);
    const int on = game_->GetSystemParam(sw) ? 0 : 1;
    game_->SetSystemParam(sw, on);
    b->SetState(on);
    b->Init();
    // The sound switch plays its own click once sounds are on again.
    const CCommonButton* look = b->Current();
    // Sound numbers count from 1 here, with 0 for none: a clickSound of 5 plays entry 4. The look
    // is fetched after SetState, so this is the sound of the look for on.
    if (sw == 201 && on && look && look->clickSound > 0) game_->PlaySystemSe(look->clickSound - 1, look->volumeType);
  }
}

// A left click on the sample window, or on its name window when that is shown, moves on to the
// next window design. With a single design there is nothing to change.
void CCommonConfig::StepSampleWindow() {
  CCommonMessageWindow* window = game_->MessageWindow();
  if (!windowPrint_ || !OnPage(windowPage_) || !window || window->configCount <= 1 || !mouse_) return;
  if (!mouse_->trig[kMouseLeft]) return;
  auto inside = [&](int x, int y, int w, int h) {
    // The mouse is moved into the window's own coordinates, since the sample is drawn shifted by
    // windowX_ and windowY_. With windowX_ 100, a window at x 20 and 300 wide takes clicks from x
    // 120 to 419.
    const int px = mouse_->x - windowX_, py = mouse_->y - windowY_;
    return px >= x && py >= y && px < x + w && py < y + h;
  };
  if (!inside(window->x, window->y, window->width, window->height) &&
      !(window->nameWindowFlag && inside(window->nameX, window->nameY, window->nameWidth, window->nameHeight)))
    return;
  // A negative index counts as design 0. With three designs, -1 goes to 1 and 2 wraps round to 0.
  const int design = (std::max(window->configIndex, 0) + 1) % window->configCount;
  window->configIndex = design;
  if (CCommonSystemFile* f = game_->SystemFile()) f->windowDesign = design;
  SetFullRedraw();
}

int CCommonConfig::Calcu() {
  if (game_->DebugTextsOn() && game_->CheckKeyTrig(kHomeKey)) game_->SetStartCount(0);
  int leave = 0;
  StepNavigation(&leave);
  if (leave) {
    game_->RaiseRestoreRequest();
    // param_ holds the mode to return to. A value out of range, or this screen's own mode, falls
    // back to mode 4.
    const int opener = param_ >= 1 && param_ < kModeCount && param_ != kMode ? param_ : 4;
    return ChangeMode(opener);
  }
  // Tested after StepNavigation, which has just updated the buttons, so a press on one of them
  // does not also work a control beneath it.
  if (Held()) return -1;
  StepModeGroups();
  StepChecksAndClicks();
  StepSliders();
  StepSwitches();
  StepVoices();
  StepSampleWindow();
  return -1;
}

void CCommonConfig::PrintSampleWindow() {
  if (!windowPrint_ || !OnPage(windowPage_)) return;
  const CCommonMessageWindow* window = game_->MessageWindow();
  if (window) game_->PrintMessageWindowAt(1, window->nameWindowFlag, window->x + windowX_, window->y + windowY_);
  CTextDrawer* drawer = game_->GetTextDrawer();
  CMyFont* font = game_->GetFont();
  if (!drawer || !font) return;
  auto print = [&](const char* text, const SampleText& t, int x, int y) {
    font->SetFontSize(t.size);
    drawer->Print(0, 1000, x, y, text, t.size, t.color[0], t.color[1], t.color[2], 1, -1, -1, -1, -1);
  };
  const SampleText& m = sampleText_;
  for (size_t i = 0; i < sampleLines_.size(); ++i) {
    const char* line = sampleLines_[i];
    // A line that starts with the at sign is a placeholder.
    if (!line || line[0] == '@') continue;
    const int k = static_cast<int>(i);
    print(line, m, m.x + windowX_ + k * m.nextX, m.y + windowY_ + k * m.nextY);
  }
  if (sampleNameText_) print(sampleNameText_, sampleName_, sampleName_.x + windowX_, sampleName_.y + windowY_);
  font->SetReady(false);
}

// The full redraw is requested first because Print otherwise draws only what differs from the last
// frame it kept, and the sample window is drawn only in a full update.
void CCommonConfig::PrintForEnterScreen() {
  SetFullRedraw();
  Print();
}

void CCommonConfig::UpdateScreenModeButtons() {
  CCommonRadioButtonGroup* group = modeGroups_[kScreenGroup].get();
  if (!group) return;
  // The selection is set even when the group is on another page, so it is right once that page is
  // shown; only the redraw depends on the current page.
  group->SetSelect(game_->GetSystemParam(4) ? 1 : 0);
  if (OnPage(modeGroupPage_[kScreenGroup])) SetFullRedraw();
}
