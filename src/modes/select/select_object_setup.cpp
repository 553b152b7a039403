/*
 * Reads one object type's settings list into tables once, so that later queries need no name
 * search. The constructor sizes the tables from the clamped counts, then fills them with variable
 * numbers; the getters only index them. The list has to live as long as the object, because
 * background_ points into it.
 */
#include "modes/select/select_object_setup.h"

#include <algorithm>
#include <cstdio>

#include "base/lists/setting_note.h"
#include "base/lists/list_atoi.h"
#include "base/lists/name_list.h"
#include "core/game_call_back.h"

CSelectObjectSetup::CSelectObjectSetup(CGameCallBack* game, int type) : list_(std::make_unique<CNameList>(512)) {
  char name[48];
  std::snprintf(name, sizeof name, "selectobjecttype%d", type);
  list_->LoadInit(name);
  auto string = [&](const char* key) -> const char* {
    const int i = list_->SearchName(key);
    // A value is the list entry right after its key, hence i + 1.
    return i < 0 ? nullptr : list_->GetName(i + 1);
  };
  auto integer = [&](const char* key, int absent) {
    const int i = list_->SearchName(key);
    return i < 0 ? absent : SettingAtoi(list_.get(), i);
  };
  auto var = [&](const char* format, int i) {
    char key[64];
    // Keys count from 1 and tables from 0: index 0 reads "objectAppearVarName1".
    std::snprintf(key, sizeof key, format, i + 1);
    const char* v = string(key);
    // Without a game object no name can be looked up, and the entry stays at -1 like an absent
    // key.
    return v && game ? game->GetVarNumber(v) : -1;
  };
  // The screen's tables hold kMaxObjects entries: larger counts are cut.
  const int objects = std::clamp(integer("objectNumber", 0), 0, kMaxObjects);
  const int adds = std::clamp(integer("addObjectNumber", 0), 0, kMaxObjects);
  background_ = string("filenameBG");
  addPrintX_ = integer("addPrintX", 0);
  addPrintY_ = integer("addPrintY", 0);
  addOnly_ = integer("addOnlyFlag", 0);
  appearVar_.resize(static_cast<size_t>(objects), -1);
  selectOkVar_.resize(static_cast<size_t>(objects), -1);
  addVar_.resize(static_cast<size_t>(adds), -1);
  for (int i = 0; i < objects; ++i) {
    appearVar_[static_cast<size_t>(i)] = var("objectAppearVarName%d", i);
    selectOkVar_[static_cast<size_t>(i)] = var("objectSelectOkVarName%d", i);
  }
  for (int i = 0; i < adds; ++i) addVar_[static_cast<size_t>(i)] = var("addVarName%d", i);
}

CSelectObjectSetup::~CSelectObjectSetup() = default;
