/*
 * Moves a page number with two buttons and merges that pair with a back button into one polled
 * object. The pair keeps its own hold and clamps the page on each move, while the joining object
 * keeps a second hold, heldPart_, that decides which part gets real input. Parts without the hold
 * are polled with null input. The page lives in the pair alone, and the joining object reads and
 * changes it there.
 */
#include "parts/buttons/page_up_down.h"

#include <algorithm>

#include "parts/buttons/button_setup.h"
#include "parts/buttons/common_button.h"
#include "parts/part_code.h"

CPageUpDown::CPageUpDown(CNameList* list, CPicture* background) {
  const char* names[2] = {"up", "down"};
  for (int i = 0; i < 2; ++i) {
    buttons[i] = new CCommonButton(nullptr, names[i], nullptr);
    // The down button's setup uses the up button's as its base, so up must be built first.
    setups[i] = new CButtonSetup(list, names[i], i ? setups[0] : nullptr, nullptr, 0);
    setups[i]->SetToButton(buttons[i]);
    if (background) buttons[i]->background = background;
  }
  buttons[0]->up = 1;
  buttons[1]->down = 1;
  for (int i = 0; i < 2; ++i) buttons[i]->upDownReverse = setups[i]->upDownReverse;
  ComputeShown();
}

CPageUpDown::~CPageUpDown() { Release(); }

void CPageUpDown::Release() {
  for (int i = 0; i < 2; ++i) {
    delete setups[i];
    delete buttons[i];
    setups[i] = nullptr;
    buttons[i] = nullptr;
  }
}

int CPageUpDown::ClampPage(int64_t p) const {
  // The lower bound is applied last, so a page count of 0 gives page 0 instead of -1. With 5
  // pages, 7 becomes 4. The 64-bit argument lets callers step past the largest int without
  // overflow.
  return static_cast<int>(std::max<int64_t>(std::min<int64_t>(p, int64_t{pageCount} - 1), 0));
}

void CPageUpDown::ComputeShown() {
  // The pages do not wrap: up is hidden on the first page, down on the last, and both when there
  // is one page or none.
  shown[0] = page != 0 && pageCount > 1;
  shown[1] = page < int64_t{pageCount} - 1 && pageCount > 1;
}

void CPageUpDown::Init() {
  held = 0;
  heldIndex = -1;
  // The page count may have been changed since the last call, so the page is fitted to it again.
  page = ClampPage(page);
  for (CCommonButton* b : buttons)
    if (b) b->Init();
}

void CPageUpDown::SetPage(int p) { page = ClampPage(p); }

int CPageUpDown::CalcuIfEnabled(const CInputStatus* input) { return enabled ? Calcu(input) : PartCode::kNone; }

void CPageUpDown::MovePage(int button) {
  page = ClampPage(button == 0 ? int64_t{page} - 1 : int64_t{page} + 1);
  // Calcu and Print work out again which buttons show, so only the hold and the buttons themselves
  // are reset here.
  held = 0;
  for (CCommonButton* b : buttons)
    if (b) b->Init();
}

int CPageUpDown::Calcu(const CInputStatus* input) {
  if (held) {
    for (int i = 0; i < 2; ++i)
      if (i != heldIndex && buttons[i] && buttons[i]->visible) buttons[i]->Calcu(nullptr);
    CCommonButton* b = heldIndex >= 0 && heldIndex < 2 ? buttons[heldIndex] : nullptr;
    const int c = b ? b->Calcu(input) : PartCode::kNone;
    // Anything but a decision is passed on as it came. MovePage has to run before the code is
    // built, because the code carries the new page.
    if (!PartCode::IsKind(c, PartCode::kDecided)) return c;
    MovePage(heldIndex);
    return PartCode::WithIndex(c, page);
  }
  ComputeShown();
  int result = PartCode::kNone;
  for (int i = 0; i < 2; ++i) {
    if (!buttons[i] || !shown[i]) continue;
    if (held) {
      if (buttons[i]->visible) buttons[i]->Calcu(nullptr);
      continue;
    }
    const int c = buttons[i]->Calcu(input);
    if (c == PartCode::kNone) continue;
    if (PartCode::IsKind(c, PartCode::kPressed)) {
      held = 1;
      heldIndex = i;
      // A press carries the button's index, 0 or 1, but a decision carries the page.
      result = PartCode::WithIndex(c, i);
    } else if (PartCode::IsKind(c, PartCode::kDecided)) {
      held = 1;
      heldIndex = i;
      MovePage(i);
      result = PartCode::WithIndex(c, page);
    } else {
      result = c;
    }
  }
  return result;
}

void CPageUpDown::Print() {
  ComputeShown();
  for (int i = 0; i < 2; ++i)
    if (buttons[i] && buttons[i]->visible && shown[i]) buttons[i]->Print();
}

// --- the pair with the back button ---------------------------------------------

void CCommonUpdownBack::SetPageCount(int n) {
  if (!pages_) return;
  pages_->pageCount = n;
  // The page follows a shrinking count at once: on page 6, a count of 4 moves it to 3, and a count
  // of 0 or less to 0.
  if (pages_->page >= n) pages_->page = n > 0 ? n - 1 : 0;
  if (pages_->page < 0) pages_->page = 0;
}

int CCommonUpdownBack::GetPageCount() { return pages_ ? pages_->pageCount : 0; }

void CCommonUpdownBack::SetPage(int page) {
  if (pages_) pages_->SetPage(page);
}

int CCommonUpdownBack::GetPage() { return pages_ ? pages_->page : 0; }

void CCommonUpdownBack::Init() {
  heldPart_ = -1;
  if (back_) back_->Init();
  if (pages_) pages_->Init();
}

int CCommonUpdownBack::PageAnswer(int p) {
  heldPart_ = -1;
  // The number 0 belongs to the back button, so pages are shifted up by one: page 3 is reported as
  // 4. The hold is dropped as the move is complete.
  return PartCode::WithIndex(p, (PartCode::NumberOf(p) + 1) & 0x7F);
}

int CCommonUpdownBack::Calcu(const CInputStatus* input) {
  int b = PartCode::kNone;
  // The back button goes first, unless the pair has the hold. Its decision ends the frame before
  // the pair is polled, and its press holds until Init.
  if (heldPart_ <= 0) {
    b = back_ ? back_->Calcu(input) : PartCode::kNone;
    if (PartCode::IsKind(b, PartCode::kDecided)) return PartCode::WithIndex(b, 0);
    if (PartCode::IsKind(b, PartCode::kPressed)) heldPart_ = 0;
  } else if (back_ && back_->visible) {
    back_->Calcu(nullptr);
  }
  const bool pairOn = pages_ && pages_->enabled;
  if (heldPart_ == -1) {
    if (!pairOn) return b;
    const int p = pages_->Calcu(input);
    if (PartCode::IsKind(p, PartCode::kDecided)) return PageAnswer(p);
    if (PartCode::IsKind(p, PartCode::kPressed)) {
      // heldIndex 0 or 1 becomes part 1 or 2, leaving 0 for the back button.
      heldPart_ = pages_->heldIndex + 1;
      return p;
    }
    // With no hold, the pair's lesser codes are dropped and the back button's answer is returned.
    return b;
  }
  if (heldPart_ == 0) {
    if (pairOn) pages_->Calcu(nullptr);
    return b;
  }
  // A pair disabled during its hold reports nothing, and the hold stays in place.
  if (!pairOn) return PartCode::kNone;
  const int p = pages_->Calcu(input);
  if (p == PartCode::kNone) return PartCode::kNone;
  if (PartCode::IsKind(p, PartCode::kDecided)) return PageAnswer(p);
  return p;
}

void CCommonUpdownBack::ResetAnime() {
  if (back_) back_->ResetAnimeCount();
  if (pages_)
    for (CCommonButton* btn : pages_->buttons)
      if (btn) btn->ResetAnimeCount();
}
