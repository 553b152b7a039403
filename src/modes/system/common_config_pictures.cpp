// The configuration screen's control pictures: which shared system picture
// each control takes (the tab buttons first, then per page, pages sharing
// numbers since only one shows at a time), and their loading on entry and on
// a page change.
#include <algorithm>
#include <cstdio>

#include "base/graphics/picture.h"
#include "base/graphics/system_picture_list.h"
#include "modes/system/common_config.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/multi_state_button.h"
#include "parts/buttons/page_up_down.h"

// Hands out the next shared system picture for a page. A page number outside 0 to pageCount_ is
// clamped, and a page without a counter yet gets one that starts at firstPagePicture_. With that
// at 3, the first call for page 0 returns picture 3 and leaves its counter at 4.
CPicture* CCommonConfig::NextPicture(int page) {
  const size_t p = static_cast<size_t>(std::clamp(page, 0, pageCount_));
  if (pictureCounters_.size() <= p) pictureCounters_.resize(p + 1, firstPagePicture_);
  return GetSystemPicture(pictureCounters_[p]++);
}

void CCommonConfig::GivePictures(CCommonButton* button, int page) {
  if (button) button->picture = NextPicture(page);
}

// Each look of the control takes its own number, so a state change needs no reload. A missing
// control takes no number.
void CCommonConfig::GivePictures(CCommonCheckButton* button, int page) {
  if (!button || !button->buttons) return;
  for (int s = 0; s < CCommonMultiStateButton::kStateCount; ++s) GivePictures(button->buttons[s], page);
}

void CCommonConfig::GivePictures(CCommonRadioButtonGroup* group, int page) {
  if (!group) return;
  for (int i = 0; i < group->count; ++i)
    for (int s = 0; s < CCommonMultiStateButton::kStateCount; ++s) GivePictures(group->radios[i]->buttons[s], page);
}

void CCommonConfig::AssignPictures() {
  int next = 3;
  if (tabs_) {
    for (int i = 0; i < tabs_->count; ++i)
      for (int s = 0; s < CCommonMultiStateButton::kStateCount; ++s) tabs_->radios[i]->buttons[s]->picture = GetSystemPicture(next++);
  }
  // NextPicture seeds new counters from this, so it must be set before the first GivePictures
  // call, or the back button could take a tab's picture.
  firstPagePicture_ = next;
  // The back and page buttons show on every page: they take the first
  // numbers of page 0, which every page counts on from.
  GivePictures(back_.get(), 0);
  if (pageButtons_)
    for (int i = 0; i < 2; ++i) GivePictures(pageButtons_->buttons[i], 0);
  // Page 0's counter now stands just past the shared buttons. Without tabs, the back button and
  // two page buttons take 3, 4 and 5, so every page starts at 6.
  firstPagePicture_ = pictureCounters_.empty() ? next : pictureCounters_[0];
  pictureCounters_.assign(static_cast<size_t>(pageCount_) + 1, firstPagePicture_);
  // From here two controls on different pages may hold the same picture, while those on one page
  // never do.
  for (int g = 0; g < kModeGroups; ++g) GivePictures(modeGroups_[g].get(), modeGroupPage_[g]);
  GivePictures(autoContinue_.get(), autoContinuePage_);
  for (ExpRadioEntry& r : expRadios_) GivePictures(r.group.get(), r.page);
  for (ExpCheckEntry& c : expChecks_) GivePictures(c.button.get(), c.page);
  for (ClickEntry& c : clicks_) GivePictures(c.button.get(), c.page);
  for (int i = 0; i < sliderCount_; ++i) GivePictures(sliders_[i].switchButton.get(), sliders_[i].page);
  for (VoiceEntry& v : voices_) GivePictures(v.button.get(), voicePage_);
}

namespace {

void LoadButtonPicture(CCommonButton* b, const char* suffix_name = nullptr) {
  // A button without a picture or a name is skipped, which leaves whatever the picture already
  // held.
  if (!b || !b->picture) return;
  const char* name = suffix_name ? suffix_name : b->fileName;
  if (!name) return;
  char path[300];
  std::snprintf(path, sizeof(path), "sys\\%s", name);
  b->picture->LoadDWQ(path, 0);
}

void LoadMultiPictures(CCommonMultiStateButton* m) {
  if (!m || !m->buttons) return;
  for (int s = 0; s < CCommonMultiStateButton::kStateCount; ++s) LoadButtonPicture(m->buttons[s]);
}

void LoadGroupPictures(CCommonRadioButtonGroup* g) {
  if (!g) return;
  for (int i = 0; i < g->count; ++i) LoadMultiPictures(g->radios[i]);
}

}  // namespace

// Only the current page's controls are loaded, because loading another page's would overwrite
// pictures that this page shares with it. For the same reason it has to run again after each page
// change, once page_ is set.
void CCommonConfig::LoadPagePictures() {
  LoadButtonPicture(back_.get());
  if (pageButtons_)
    for (int i = 0; i < 2; ++i) LoadButtonPicture(pageButtons_->buttons[i]);
  if (tabs_) LoadGroupPictures(tabs_.get());
  for (int g = 0; g < kModeGroups; ++g)
    if (OnPage(modeGroupPage_[g])) LoadGroupPictures(modeGroups_[g].get());
  if (OnPage(autoContinuePage_)) LoadMultiPictures(autoContinue_.get());
  for (ExpRadioEntry& r : expRadios_)
    if (OnPage(r.page)) LoadGroupPictures(r.group.get());
  for (ExpCheckEntry& c : expChecks_)
    if (OnPage(c.page)) LoadMultiPictures(c.button.get());
  for (ClickEntry& c : clicks_)
    if (OnPage(c.page)) LoadButtonPicture(c.button.get());
  for (int i = 0; i < sliderCount_; ++i)
    if (OnPage(sliders_[i].page)) LoadMultiPictures(sliders_[i].switchButton.get());
  if (OnPage(voicePage_))
    for (int i = 0; i < VoiceButtonCount(); ++i) ReloadVoiceButton(i);
}

void CCommonConfig::LoadBackground() {
  if (backScriptFlag_ || !commonPicture_) return;
  // The list counts from 1, so entry 0 is never read and the list needs pageCount_ + 1 entries. A
  // page without a name keeps the background loaded before it.
  const char* name = backgrounds_[static_cast<size_t>(std::clamp(page_, 1, pageCount_))];
  if (!name) return;
  char path[300];
  std::snprintf(path, sizeof(path), "sys\\%s", name);
  commonPicture_->LoadDWQ(path, 0);
}
