/*
 * Builds this frame's list of buttons in now_, compares it with shown_, and saves or restores the
 * background under them slot by slot. Index i means the same button in both lists only when
 * SameList holds, so InPlace and AfterBackground test that before they call Changed.
 */
#include "modes/system/shown_buttons.h"

#include <algorithm>
#include <array>

#include "base/graphics/screen_buffer.h"
#include "parts/buttons/common_button.h"

void CShownButtons::List::Clear() {
  screen.clear();
  buttons.clear();
  places.clear();
  looks.clear();
  lookEnds.clear();
}

void CShownButtons::Begin(std::initializer_list<int64_t> screenLook) {
  now_.Clear();
  now_.screen.assign(screenLook.begin(), screenLook.end());
}

void CShownButtons::Add(const CCommonButton* b) {
  if (!b || !b->visible || !b->picture) return;
  now_.buttons.push_back(b);
  now_.places.insert(now_.places.end(), {b->x, b->y, b->sizeX, b->sizeY});
  b->AppendLook(&now_.looks);
  // Looks may differ in length, so the end of each is kept: lengths 3 and 2 give ends 3 and 5, and
  // button 1 owns entries 3 and 4.
  now_.lookEnds.push_back(now_.looks.size());
}

bool CShownButtons::SameList() const {
  return now_.screen == shown_.screen && now_.buttons == shown_.buttons && now_.places == shown_.places;
}

bool CShownButtons::Changed(size_t i) const {
  const size_t from = i ? now_.lookEnds[i - 1] : 0;
  const size_t shownFrom = i ? shown_.lookEnds[i - 1] : 0;
  // The lengths are compared too, so a look that grew or shrank counts as changed.
  return !std::equal(now_.looks.begin() + static_cast<ptrdiff_t>(from),
                     now_.looks.begin() + static_cast<ptrdiff_t>(now_.lookEnds[i]),
                     shown_.looks.begin() + static_cast<ptrdiff_t>(shownFrom),
                     shown_.looks.begin() + static_cast<ptrdiff_t>(shown_.lookEnds[i]));
}

bool CShownButtons::OnScreen(size_t i, int* x, int* y, int* w, int* h) const {
  const int32_t* r = &now_.places[4 * i];
  int cx = r[0], cy = r[1], cw = r[2], ch = r[3];
  if (!ClipToScreen(cx, cy, cw, ch)) return false;
  if (x) *x = cx, *y = cy, *w = cw, *h = ch;
  return true;
}

bool CShownButtons::OverlapsAnother(size_t i) const {
  const auto place = [&](size_t k) {
    const int32_t* r = &now_.places[4 * k];
    // The far edges are 64-bit, since x plus width could overflow an int.
    return std::array<int64_t, 4>{r[0], r[1], int64_t{r[0]} + r[2], int64_t{r[1]} + r[3]};
  };
  const auto a = place(i);
  for (size_t k = 0; k < now_.buttons.size(); ++k) {
    if (k == i) continue;
    const auto b = place(k);
    // The tests are strict: buttons that only share an edge do not overlap.
    if (a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3]) return true;
  }
  return false;
}

bool CShownButtons::InPlace() const {
  if (!SameList()) return false;
  for (size_t i = 0; i < now_.buttons.size(); ++i) {
    // A button that is unchanged or off the screen needs no background put back.
    if (!Changed(i) || !OnScreen(i)) continue;
    if (!backs_.IsSaved(static_cast<int>(i)) || OverlapsAnother(i)) return false;
  }
  return true;
}

void CShownButtons::AfterBackground(bool whole) {
  // A partial frame over another list than the one shown has nothing to
  // put back where it belongs.
  const bool partial = !whole && SameList();
  for (size_t i = 0; i < now_.buttons.size() && i < CFloatingLayerBack::kSlots; ++i) {
    const int slot = static_cast<int>(i);
    // Only what lies on the screen is kept.
    int x, y, w, h;
    if (!OnScreen(i, &x, &y, &w, &h)) continue;
    if (whole) {
      if (backs_.GetBuffer(slot, w, h)) backs_.SaveBack(slot, x, y);
    } else if (partial && Changed(i) && backs_.RestoreBack(slot)) {
      // The same background serves the button's next change.
      backs_.SetSaved(slot, x, y);
    }
  }
  // The old list moves to now_, where the next Begin clears it; a second call in the same frame
  // would work from that old list.
  std::swap(now_, shown_);
}
