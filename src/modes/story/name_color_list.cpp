/*
 * Looks up a text among the listed names and answers its colour. Load packs the colours once into
 * colors_, indexed by the same row that Find returns, so the two must be filled and released
 * together.
 */
#include "modes/story/name_color_list.h"

#include <cstring>

#include "base/lists/list_atoi.h"
#include "base/lists/name_list.h"

CNameColorList::CNameColorList() = default;
CNameColorList::~CNameColorList() = default;

int CNameColorList::Load(const char* file) {
  Release();
  list_ = std::make_unique<CNameList>(256);
  // A game without the list is normal: its names stay white.
  list_->LoadFile(file, 0, 1);
  // Words left over after the last full group of four are ignored.
  rows_ = list_->Count() / 4;
  colors_.resize(static_cast<size_t>(rows_));
  for (int r = 0; r < rows_; ++r) {
    // The mask wraps instead of clamping: 300 becomes 44 and -1 becomes 255.
    const uint32_t red = static_cast<uint32_t>(ListAtoi(list_->GetName(4 * r + 1))) & 0xFF;
    const uint32_t green = static_cast<uint32_t>(ListAtoi(list_->GetName(4 * r + 2))) & 0xFF;
    const uint32_t blue = static_cast<uint32_t>(ListAtoi(list_->GetName(4 * r + 3))) & 0xFF;
    colors_[static_cast<size_t>(r)] = red << 16 | green << 8 | blue;
  }
  return rows_ > 0 ? 1 : 0;
}

void CNameColorList::Release() {
  list_.reset();
  colors_.clear();
  rows_ = 0;
}

int CNameColorList::Find(const char* text) const {
  if (!list_ || !text) return -1;
  for (int r = 0; r < rows_; ++r) {
    const char* name = list_->GetName(4 * r);
    // The first matching row wins when a name is listed twice.
    if (name && std::strcmp(name, text) == 0) return r;
  }
  return -1;
}

uint32_t CNameColorList::GetColor(const char* text) const {
  const int r = Find(text);
  return r >= 0 ? colors_[static_cast<size_t>(r)] : 0xFFFFFFu;
}
