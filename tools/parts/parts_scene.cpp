/*
 * Builds one kind of interface part from a settings list and runs it frame by frame on simulated
 * mouse and key state. The constructor picks the kind from the list's keys and fills the matching
 * pointers, and those pointers then tell the other methods which part is running. Each frame needs
 * BeginFrame, then Apply for the frame's events, then Step, which redraws the background before
 * the part. The pictures live in a cache the scene owns, and the parts hold plain pointers into
 * it.
 */
#include "parts_scene.h"

#include <algorithm>
#include <cstdio>

#include "base/graphics/screen_buffer.h"
#include "base/lists/name_list.h"
#include "base/lists/setup_list.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/common_button_group.h"
#include "parts/buttons/common_slider.h"
#include "parts/buttons/menu_button_panel.h"
#include "parts/buttons/menu_button_setup.h"
#include "parts/buttons/page_up_down.h"
#include "parts_status.h"
#include "parts_story.h"

// The first matching key wins, so the order of the tests matters: a list with both "sliderSizeX"
// and "buttonNumber" makes a slider.
PartsScene::PartsScene(CNameList* list) : list_(list) {
  background_.Init();
  CSetupList s(list);
  const char* back = nullptr;
  if (s.GetString(&back, "partsBackFilename") && back && background_.LoadDWQ(back, 0)) haveBackground_ = true;
  CPicture* bg = haveBackground_ ? &background_ : nullptr;
  if (IsStoryList(list)) {
    story_ = std::make_unique<PartsStory>(list);
  } else if (IsStatusList(list)) {
    status_ = std::make_unique<PartsStatus>(list);
  } else if (list->SearchName("basicButtonNumber") >= 0) {
    menuSetup_ = std::make_unique<CMenuButtonSetup>(list, 0);
    menu_ = std::make_unique<CMenuButtonPanel>(menuSetup_.get(), bg);
    menu_->currentMode = Int("partsMenuMode", 0);
    // Buttons of every mode get their pictures, not just those of the current mode, and they get
    // them before Init.
    for (int m = 0; m < menu_->ModeCount(); ++m)
      for (int b = 0; b < menu_->ButtonCount(); ++b) GivePicture(menu_->Button(m, b));
    menu_->Init();
    // Without this key animeType_ stays -1, which Step takes as no opening animation.
    if (list->SearchName("partsAnimeType") >= 0) {
      animeType_ = Int("partsAnimeType", 0);
      animeTime_ = std::max(Int("partsAnimeTime", 20), 1);
      animeX_ = Int("partsAnimeX", 0);
      animeY_ = Int("partsAnimeY", 0);
    }
  } else if (list->SearchName("sliderSizeX") >= 0) {
    slider_ = std::make_unique<CCommonSlider>();
    CCommonSlider& sl = *slider_;
    sl.x = Int("sliderPrintX", 0);
    sl.y = Int("sliderPrintY", 0);
    sl.width = Int("sliderSizeX", 100);
    sl.height = Int("sliderSizeY", 16);
    sl.steps = Int("sliderSteps", 10);
    sl.value = Int("sliderValue", 0);
    sl.valueMode = Int("sliderValueMode", 0);
    sl.barTransparent = Int("sliderBarTrans", 1);
    const char* name = nullptr;
    if (s.GetString(&name, "sliderBarFilename")) sl.barPicture = SysPicture(name);
    if (s.GetString(&name, "sliderKnobFilename")) {
      sl.knobPicture = SysPicture(name);
      sl.knob = 1;
      sl.knobOffsetX = Int("sliderKnobX", 0);
      sl.knobOffsetY = Int("sliderKnobY", 0);
      sl.knobWidth = Int("sliderKnobSizeX", 16);
      sl.knobHeight = Int("sliderKnobSizeY", 16);
    }
    sl.backgroundPicture = bg;
  } else if (list->SearchName("upFilename") >= 0) {
    pages_ = std::make_unique<CPageUpDown>(list, bg);
    GivePicture(pages_->buttons[0]);
    GivePicture(pages_->buttons[1]);
    if (list->SearchName("backFilename") >= 0) {
      back_ = std::make_unique<CCommonBackButton>(list, "back", bg);
      back_->cancel = 1;
      GivePicture(back_.get());
    }
    // back_ is null when the list has no "backFilename"; Step then draws the page pair alone.
    joined_ = std::make_unique<CCommonUpdownBack>(back_.get(), pages_.get());
    joined_->SetPageCount(Int("partsPageCount", 3));
    joined_->Init();
  } else if (list->SearchName("buttonNumber") >= 0) {
    // The count is held to 0..128, so 500 makes 128 buttons and -5 makes none.
    group_ = std::make_unique<CCommonButtonGroup>(list, std::clamp(Int("buttonNumber", 1), 0, 128), bg, nullptr,
                                                  nullptr);
    for (int i = 0; i < group_->Count(); ++i) GivePicture(group_->Button(i));
    group_->Init();
  } else {
    button_ = std::make_unique<CCommonButton>(list, "button", bg);
    GivePicture(button_.get());
  }
  DrawBackground();
}

// Defined here because the header only forward-declares the part classes, and unique_ptr needs the
// complete types to delete them.
PartsScene::~PartsScene() = default;

const char* PartsScene::Describe() const {
  if (story_) return "the story's message window";
  if (status_) return status_->IsParty() ? "party plates" : "status graphs";
  if (menu_) return "a menu panel";
  if (slider_) return "a slider";
  if (pages_) return back_ ? "a page pair with a back button" : "a page pair";
  if (group_) return "a button group";
  return "one button";
}

int PartsScene::Int(const char* key, int fallback) const {
  CSetupList s(list_);
  int v = fallback;
  s.GetInt(&v, key);
  return v;
}

// Loads each name once and hands out a pointer that stays good as long as the scene. A picture
// that fails to load is kept too, so its message comes once and callers still get a non-null
// picture. Null comes back only for a missing or empty name.
CPicture* PartsScene::SysPicture(const char* name) {
  if (!name || !*name) return nullptr;
  auto it = pictures_.find(name);
  if (it != pictures_.end()) return it->second.get();
  auto p = std::make_unique<CPicture>();
  p->Init();
  char path[300];
  std::snprintf(path, sizeof path, "sys\\%s", name);
  if (!p->LoadDWQ(path, 0)) std::fprintf(stderr, "zav-parts: no picture %s\n", path);
  CPicture* raw = p.get();
  pictures_[name] = std::move(p);
  return raw;
}

void PartsScene::GivePicture(CCommonButton* b) {
  if (b && b->fileName) b->picture = SysPicture(b->fileName);
}

void PartsScene::DrawBackground() {
  if (haveBackground_) {
    background_.Blt(0, 0, 0, 0, ScreenWidth, ScreenHeight, 0);
    return;
  }
  // The mask keeps each channel within its byte, so 300 becomes 44; the defaults 40, 44, 52 give
  // 0x282C34.
  const uint32_t c = (uint32_t(Int("partsBackColorR", 40) & 255) << 16) |
                     (uint32_t(Int("partsBackColorG", 44) & 255) << 8) | uint32_t(Int("partsBackColorB", 52) & 255);
  std::fill(ScreenPixels, ScreenPixels + static_cast<size_t>(ScreenWidth) * ScreenHeight, c);
}

// Triggers and the wheel last one frame, while mouse_.button keeps its state until a button-up
// event. A key reads 3 in the frame it goes down and 2 while held: pressed in frame 5 and released
// in frame 8, it reads 3, then 2 through frame 8, then 0 from frame 9.
void PartsScene::BeginFrame() {
  for (int i = 0; i < 3; ++i) mouse_.trig[i] = 0;
  mouse_.wheel = 0;
  for (int k = 0; k < 256; ++k) key_.key[k] = heldKey_[k] ? 2 : 0;
  CScreenBuffer::ClearDirtyRects();
}

void PartsScene::Apply(const HostInputEvent& e) {
  switch (e.kind) {
    case HostInputEvent::kMove:
      mouse_.x = e.a;
      mouse_.y = e.b;
      break;
    case HostInputEvent::kButtonDown:
      if (e.a >= 0 && e.a < 3) mouse_.button[e.a] = mouse_.trig[e.a] = 1;
      break;
    case HostInputEvent::kButtonUp:
      if (e.a >= 0 && e.a < 3) mouse_.button[e.a] = 0;
      break;
    case HostInputEvent::kWheel:
      // Only the direction counts: a turn of 120 or of 1 both give 1, and the last nonzero turn of
      // a frame wins.
      if (e.a != 0) mouse_.wheel = e.a > 0 ? 1 : -1;
      break;
    case HostInputEvent::kKeyDown:
      if (e.a > 0 && e.a < 256) {
        key_.key[e.a] = 3;
        heldKey_[e.a] = 1;
      }
      break;
    case HostInputEvent::kKeyUp:
      // key_ is left alone, so a key pressed and released within one frame still reads 3 in that
      // frame.
      if (e.a > 0 && e.a < 256) heldKey_[e.a] = 0;
      break;
    default:
      break;
  }
}

int PartsScene::Step() {
  const int t = frame_++;
  // Each frame is drawn whole, as a screen does whose parts come and go (a
  // page button hidden on the first page leaves nothing behind).
  DrawBackground();
  SetFullRedraw();
  if (story_) return story_->Step(mouse_);
  if (status_) {
    status_->Step();
    return -1;
  }
  if (menu_) {
    // t starts at 0 and the end is included, so the default time of 20 draws 21 animation frames;
    // the panel first takes input on the 22nd step. Until then the code is -1.
    if (animeType_ >= 0 && t <= animeTime_) {
      menu_->PrintAnime(t, animeTime_, animeType_, animeX_, animeY_);
      return -1;
    }
    const int code = menu_->Calcu(&input_);
    menu_->Print();
    return code;
  }
  if (slider_) {
    const int value = slider_->Calcu(&mouse_);
    slider_->Print(0);
    return value;
  }
  if (joined_) {
    // One call handles input for the pages and the back button together, but each is drawn on its
    // own.
    const int code = joined_->Calcu(&input_);
    if (back_) back_->Print();
    pages_->Print();
    return code;
  }
  if (group_) {
    const int code = group_->Calcu(&input_);
    group_->Print();
    return code;
  }
  const int code = button_->Calcu(&input_);
  button_->Print();
  return code;
}
