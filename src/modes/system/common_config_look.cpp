// The configuration screen's drawing: what each part of the page would
// draw now, kept from frame to frame, so that the page is drawn whole only
// when its background or its parts change in a way a part alone cannot
// show; otherwise only the parts that changed are drawn again (a lit
// button, a moved slider), and a page at rest draws nothing.
#include <algorithm>
#include <cstdint>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "core/game_call_back.h"
#include "modes/system/common_config.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/multi_state_button.h"
#include "parts/buttons/page_up_down.h"
#include "parts/window/common_message_window.h"

namespace {

int64_t Id(const void* p) { return static_cast<int64_t>(reinterpret_cast<intptr_t>(p)); }

// Whether copying the rectangle from the picture at its own place paints
// every pixel of it that lies on the screen.
bool Covers(const CPicture* picture, int64_t x, int64_t y, int64_t w, int64_t h) {
  const int64_t x0 = std::max<int64_t>(x, 0), y0 = std::max<int64_t>(y, 0);
  const int64_t x1 = std::min<int64_t>(x + w, ScreenWidth), y1 = std::min<int64_t>(y + h, ScreenHeight);
  if (x1 <= x0 || y1 <= y0) return true;
  if (!picture || !picture->loaded || !picture->PixelsUsable() || (picture->is8Bit && !picture->palette)) return false;
  return picture->width >= x1 && picture->height >= y1;
}

}  // namespace

CCommonConfig::DrawnPart& CCommonConfig::AddPart(DrawnPart::Kind kind) {
  if (partCount_ == parts_.size()) parts_.emplace_back();
  DrawnPart& p = parts_[partCount_++];
  p.kind = kind;
  p.button = nullptr;
  p.slider = nullptr;
  p.disabled = 0;
  p.changed = false;
  p.look.clear();
  p.look.push_back(kind);
  return p;
}

void CCommonConfig::AddButtonPart(CCommonButton* button) {
  // A button without a picture draws nothing.
  if (!button || !button->picture) return;
  DrawnPart& p = AddPart(DrawnPart::kButton);
  p.button = button;
  p.x = button->x, p.y = button->y, p.w = button->sizeX, p.h = button->sizeY;
  p.alone = button->background && Covers(button->background, p.x, p.y, p.w, p.h);
  p.look.push_back(Id(button));
  button->AppendLook(&p.look);
}

void CCommonConfig::AddSliderPart(CCommonSlider* slider, int disabled) {
  DrawnPart& p = AddPart(DrawnPart::kSlider);
  p.slider = slider;
  p.disabled = disabled;
  const CCommonSlider& s = *slider;
  p.x = s.x, p.y = s.y, p.w = s.width, p.h = s.height;
  // A knob reaches out of the bar's rectangle.
  p.alone = !s.knob && s.backgroundPicture && Covers(s.backgroundPicture, p.x, p.y, p.w, p.h);
  p.look.insert(p.look.end(),
                {Id(slider), disabled, s.value, s.x, s.y, s.width, s.height, s.steps, s.valueMode, s.barSrcX,
                 s.barSrcY, s.barTransparent, Id(s.barPicture),
                 s.barPicture ? static_cast<int64_t>(s.barPicture->contentsCount) : 0, s.knob, Id(s.knobPicture),
                 s.knobPicture ? static_cast<int64_t>(s.knobPicture->contentsCount) : 0, s.knobOffsetX,
                 s.knobOffsetY, s.knobWidth, s.knobHeight, Id(s.backgroundPicture)});
}

void CCommonConfig::AddSampleWindowPart() {
  if (!windowPrint_ || !OnPage(windowPage_)) return;
  DrawnPart& p = AddPart(DrawnPart::kSampleWindow);
  // Where its lines end is known only once they are drawn: it counts as
  // covering the screen, so any change on its page draws the page whole.
  p.x = 0, p.y = 0, p.w = ScreenWidth, p.h = ScreenHeight;
  p.alone = false;
  const CCommonMessageWindow* w = game_->MessageWindow();
  p.look.push_back(Id(w));
  if (!w) return;
  p.look.insert(p.look.end(),
                {w->configIndex, w->scriptIndex, w->fontTypeIndex, w->percent, w->windowRows, w->nameRows, w->x,
                 w->y, w->width, w->height, w->nameWindowFlag, w->nameX, w->nameY, w->nameWidth, w->nameHeight,
                 Id(w->windowPicture), w->windowPicture ? static_cast<int64_t>(w->windowPicture->contentsCount) : 0,
                 Id(w->namePicture), w->namePicture ? static_cast<int64_t>(w->namePicture->contentsCount) : 0});
}

void CCommonConfig::CollectLooks() {
  pageLook_.clear();
  pageLook_.insert(pageLook_.end(), {page_, Id(commonPicture_),
                                     commonPicture_ ? static_cast<int64_t>(commonPicture_->contentsCount) : 0});
  partCount_ = 0;
  // The same parts in the same order as the page draws them.
  if (OnPage(voicePage_)) {
    for (VoiceEntry& v : voices_) {
      if (v.hidden) continue;
      AddButtonPart(v.button->Current());
      if (v.slider) AddSliderPart(v.slider.get(), 0);
    }
  }
  auto radios = [&](CCommonRadioButtonGroup* g) {
    for (int i = 0; i < g->count; ++i)
      if (g->radios[i]->visible) AddButtonPart(g->radios[i]->Current());
  };
  for (int g = 0; g < kModeGroups; ++g)
    if (modeGroups_[g] && OnPage(modeGroupPage_[g])) radios(modeGroups_[g].get());
  if (autoContinue_ && OnPage(autoContinuePage_)) AddButtonPart(autoContinue_->Current());
  for (ClickEntry& c : clicks_)
    if (OnPage(c.page)) AddButtonPart(c.button.get());
  for (ExpRadioEntry& r : expRadios_)
    if (OnPage(r.page)) radios(r.group.get());
  for (ExpCheckEntry& c : expChecks_)
    if (OnPage(c.page)) AddButtonPart(c.button->Current());
  for (int i = 0; i < sliderCount_; ++i) {
    Slider& s = sliders_[i];
    if (!s.exists || !OnPage(s.page)) continue;
    const int sw = SwitchSetting(i);
    AddSliderPart(&s.slider, sw && !game_->GetSystemParam(sw) ? 1 : 0);
    if (s.switchButton) AddButtonPart(s.switchButton->Current());
  }
  AddSampleWindowPart();
  if (pageButtons_) {
    pageButtons_->ComputeShown();
    for (int i = 0; i < 2; ++i)
      if (pageButtons_->buttons[i] && pageButtons_->buttons[i]->visible && pageButtons_->shown[i])
        AddButtonPart(pageButtons_->buttons[i]);
  }
  if (tabs_) radios(tabs_.get());
  AddButtonPart(back_.get());
}

bool CCommonConfig::MustDrawWhole() {
  auto overlap = [](const DrawnPart& a, const DrawnPart& b) {
    if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0) return false;
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  bool whole = pageLook_ != drawnPageLook_ || partCount_ != drawnPartCount_;
  for (size_t i = 0; i < partCount_; ++i) {
    DrawnPart& p = parts_[i];
    if (whole) {
      p.changed = true;
      continue;
    }
    const DrawnPart& was = drawnParts_[i];
    p.changed = p.look != was.look;
    if (!p.changed) continue;
    // Its new look (of the same control, or another look of it such as a
    // selected radio's) alone over the same place, touching nothing else.
    if (!p.alone || was.kind != p.kind || was.x != p.x || was.y != p.y || was.w != p.w || was.h != p.h) {
      whole = true;
      continue;
    }
    for (size_t j = 0; j < partCount_ && !whole; ++j)
      if (j != i && overlap(p, parts_[j])) whole = true;
  }
  return whole;
}

void CCommonConfig::DrawPart(DrawnPart& part) {
  switch (part.kind) {
    case DrawnPart::kButton:
      // Another look of the control may have stood in its place since.
      if (part.changed) part.button->ForgetDrawn();
      part.button->Print();
      break;
    case DrawnPart::kSlider:
      if (part.changed || IsFullUpdate()) part.slider->Print(part.disabled);
      break;
    case DrawnPart::kSampleWindow:
      if (IsFullUpdate()) PrintSampleWindow();
      break;
  }
}

int CCommonConfig::Print() {
  CollectLooks();
  if (MustDrawWhole()) SetFullRedraw();
  PrintBackground();
  for (size_t i = 0; i < partCount_; ++i) DrawPart(parts_[i]);
  parts_.swap(drawnParts_);
  std::swap(partCount_, drawnPartCount_);
  pageLook_.swap(drawnPageLook_);
  ApplyPendingPage();
  return 0;
}
