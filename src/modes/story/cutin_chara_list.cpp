/*
 * Turns the cut-in character list into positions and box sizes, and caches the numbered window
 * pictures. Load fixes the row count, and IsValid guards the later reads, so a bad number or an
 * empty table ends in defaults. CCutinWindow works apart from the table: Select makes a picture
 * current, loading it if needed, and Print draws whatever is current.
 */
#include "modes/story/cutin_chara_list.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "base/graphics/picture.h"
#include "base/lists/list_atoi.h"
#include "parts/part_math.h"
#include "base/lists/name_list.h"
#include "host/host_text.h"

// Constructor and destructor are defined here because unique_ptr needs the complete CNameList to
// delete it, and the header only declares that class.
CCutinCharaList::CCutinCharaList() = default;
CCutinCharaList::~CCutinCharaList() = default;

void CCutinCharaList::Load() {
  Release();
  list_ = std::make_unique<CNameList>(256);
  list_->LoadFile("spt\\cutinChara.xtx", 0, 1);
  // The division drops an incomplete last row: 40 words give 2 rows, of which row 1 is the only
  // valid one.
  rows_ = list_->Count() / kRowWords;
}

void CCutinCharaList::Release() {
  list_.reset();
  rows_ = 0;
}

const char* CCutinCharaList::GetName(int i) const {
  if (!IsValid(i)) return SjisLiteral("エラー");
  const char* name = list_->GetName(i * kRowWords);
  return name ? name : "";
}

CutinChara CCutinCharaList::Row(int i) const {
  CutinChara c;
  if (!IsValid(i)) return c;
  // Word 0 is the name, read by GetName; word 1 is not used here.
  auto word = [&](int w) { return ListAtoi(list_->GetName(i * kRowWords + w)); };
  c.x = word(2);
  c.y = word(3);
  c.stepX = word(4);
  c.stepY = word(5);
  c.box = word(6);
  c.padX = word(7);
  c.padY = word(8);
  c.red = word(9);
  c.green = word(10);
  c.blue = word(11);
  c.level = word(12);
  c.fontDelta = word(13);
  return c;
}

void CCutinCharaList::GetWindowPos(int i, int* x, int* y) const {
  const CutinChara c = Row(i);
  const bool valid = IsValid(i);
  // The list may hold any int, so the difference is taken in 64 bits before PartInt turns it back
  // into an int.
  if (x) *x = valid ? PartInt(int64_t{c.x} - c.padX) : 0;
  if (y) *y = valid ? PartInt(int64_t{c.y} - c.padY) : 0;
}

void CCutinCharaList::GetBoxSize(int i, int f, int n, int longest, int* width, int* height) const {
  const CutinChara c = Row(i);
  // Values from the list are any int: the sums are taken wide and held.
  auto held = [](long long v) { return static_cast<int>(std::clamp<long long>(v, -(1 << 30), 1 << 30)); };
  // The first line needs no step, so n lines take n - 1 steps. With f 24, fontDelta 0, n 3,
  // longest 10, steps (0, 30) and padding 8, the width is 0 + 10 * 25 + 16 = 266 and the height 16
  // + 24 + 60 + 1 = 101. A negative box also gets the computed width.
  const long long lines = n - 1LL;
  if (width)
    *width = c.box < 2 ? held(c.stepX * lines + static_cast<long long>(longest) * (static_cast<long long>(f) + c.fontDelta + 1) +
                              2LL * c.padX)
                       : c.box;
  if (height) *height = held(2LL * c.padY + f + c.fontDelta + c.stepY * lines + 1);
}

bool CCutinCharaList::IsNameLine(int i, const char* line) const {
  const char* name = GetName(i);
  if (!line) return false;
  return name[0] == '*' || std::strcmp(name, line) == 0;
}

CCutinWindow::CCutinWindow(const char* base, int slots) {
  std::snprintf(base_, sizeof(base_), "%s", base ? base : "ta_cutinwindow");
  slotCount_ = std::clamp(slots, 1, 64);
  pictures_.resize(static_cast<size_t>(slotCount_));
  // The number -1 marks a slot as free for Select.
  numbers_.assign(static_cast<size_t>(slotCount_), -1);
  pictures_[0] = std::make_unique<CPicture>();
}

CCutinWindow::~CCutinWindow() { Release(); }

void CCutinWindow::Release() {
  for (auto& p : pictures_) p.reset();
  std::fill(numbers_.begin(), numbers_.end(), -1);
  current_ = -1;
}

int CCutinWindow::Select(int n) {
  for (int s = 0; s < slotCount_; ++s)
    if (numbers_[s] == n && pictures_[s]) {
      current_ = s;
      return 1;
    }
  int slot = -1;
  for (int s = 0; s < slotCount_ && slot < 0; ++s)
    if (numbers_[s] == -1) slot = s;
  // With no free slot, the one after the current is replaced, so the picture on show goes last: of
  // 3 slots with slot 2 current, slot 0 is taken.
  if (slot < 0) slot = (current_ + 1) % slotCount_;
  if (!pictures_[slot]) pictures_[slot] = std::make_unique<CPicture>();
  char name[96];
  std::snprintf(name, sizeof(name), "sys\\%s%d", base_, n);
  // The old number goes before the load, so that a failed load cannot leave the slot claiming a
  // picture it no longer holds. The slot then counts as free.
  numbers_[slot] = -1;
  if (!pictures_[slot]->LoadDWQ(name, 0)) {
    current_ = -1;
    return 0;
  }
  numbers_[slot] = n;
  current_ = slot;
  return 1;
}

void CCutinWindow::Print(int x, int y) {
  if (current_ < 0 || !pictures_[current_] || !pictures_[current_]->loaded) return;
  CPicture* p = pictures_[current_].get();
  if (opacity >= 100) {
    p->Put(x, y, 1);
  } else if (opacity > 0) {
    // At opacity 0 or below neither branch runs and nothing is drawn.
    p->TransLucentBlt(x, y, 0, 0, p->width, p->height, opacity);
  }
}
