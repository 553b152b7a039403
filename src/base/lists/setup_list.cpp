/*
 * Looks settings up by key in a borrowed or an owned list, with list_ pointing at the one in use
 * and owned_ marking what Release frees.
 */
#include "base/lists/setting_note.h"
#include "base/lists/setup_list.h"

#include <new>

#include "base/lists/list_atoi.h"
#include "base/lists/name_list.h"

CSetupList::~CSetupList() { CSetupList::Release(); }

void CSetupList::Release() {
  // The lookup field is cleared with the owned list, so that nothing looks
  // up in freed memory afterwards.
  if (owned_ && list_ == owned_) list_ = nullptr;
  delete owned_;
  owned_ = nullptr;
}

int CSetupList::Load(const char* name) {
  if (!owned_) {
    owned_ = new (std::nothrow) CNameList(128);
    if (!owned_) return 0;
  }
  // A borrowed list drops out of the lookups here but is not freed.
  list_ = owned_;
  return owned_->LoadInit(name);
}

int CSetupList::GetInt(int* value, const char* key) const {
  if (!list_ || !value) return 0;
  const int i = list_->SearchName(key);
  // The caller's value is left untouched, so a default stored there beforehand survives.
  if (i < 0) return 0;
  *value = SettingAtoi(list_, i);
  return 1;
}

int CSetupList::GetString(const char** value, const char* key) const {
  if (!list_ || !value) return 0;
  const int i = list_->SearchName(key);
  if (i < 0) return 0;
  *value = list_->GetName(i + 1);
  return 1;
}
