// The player's names as the title and the name entry screen use them, the
// save comment lines and the movie list's file names.
#include <cstring>

#include "base/lists/name_list.h"
#include "core/game_call_back.h"
#include "core/game_lists.h"
#include "core/game_text_names.h"
#include "host/sjis.h"

namespace {

// The name a game gets when its lists give none.
constexpr const char* kBuiltInFamilyName = "";

}  // namespace

void CGameCallBack::RefreshNameTags() {
  specialVoiceCache_ = -1;
  if (!setup_.resetNameByStartTitle || !textNames_) return;
  textNames_->SetFamilyTag(GetDefaultFamilyName());
  textNames_->SetGivenTag(GetDefaultGivenName());
}

const char* CGameCallBack::GetInitName(int kind) const {
  const SetupText& v = kind == 0 ? setup_.seiInitData : setup_.meiInitData;
  return (kind == 0 || kind == 1) && v ? v->c_str() : kBuiltInFamilyName;
}

const char* CGameCallBack::GetDefaultName(int kind) const {
  const char* v = nullptr;
  if (kind == 0 || kind == 1) {
    if (ReadGameString(&v, kind == 0 ? "defaultNameSei" : "defaultNameMei") && v) return v;
  }
  return kBuiltInFamilyName;
}

void CGameCallBack::SetSaveComment(const char* text, int line) {
  if (line < 0 || line >= kSaveCommentLines) return;
  char* to = saveComments_[line];
  std::memset(to, 0, kSaveCommentBytes);
  if (!text) return;
  std::memcpy(to, text, SjisFitLength(text, strnlen(text, kSaveCommentBytes), kSaveCommentBytes - 2));
}

const char* CGameCallBack::GetListNameByNumber(int n) const {
  const CNameList* list = lists_ ? lists_->MovieList() : nullptr;
  if (!list || n < 1 || 2 * (n - 1) >= list->Count()) return nullptr;
  return list->GetName(2 * (n - 1));
}
