/*
 * Turns the button index a screen reports into a game variable and into pictures on the tagged
 * layers. ReadSetup has to run first, because the other methods test what it stored. Enter locks
 * the layers and Leave unlocks them, so the two belong in pairs. Between them Point records the
 * button and Show acts on it.
 */
#include "modes/select/pointed_preview.h"

#include <cstdio>
#include <string>

#include "base/graphics/picture.h"
#include "core/common_general.h"
#include "core/game_call_back.h"

void CPointedPreview::ReadSetup(const CCommonGeneral& screen, int var, bool keysOnlyWhenOn) {
  var_ = var;
  screen.GetValueInt(&pointRestart_, "onButtonChangeToRestartBackScript");
  screen.GetValueInt(&autoPic_, "autoPicLoad");
  if (keysOnlyWhenOn && !autoPic_) return;
  screen.GetValueInt(&autoPicCannotOk_, "autoPicCannotOk");
  screen.GetValueInt(&autoPicRestart_, "autoPicRestartBackScript");
  for (int j = 0; j < kTags; ++j) {
    char key[32];
    std::snprintf(key, sizeof key, "autoPicLayerTag%d", j);
    screen.GetValueString(&tags_[j], key);
    // An empty tag becomes null, so the null tests in LockLayers and Load pass over that layer.
    if (tags_[j] && !tags_[j][0]) tags_[j] = nullptr;
  }
}

void CPointedPreview::LockLayers(CGameCallBack* game, int lock) {
  if (!autoPic_) return;
  for (int j = 0; j < kTags; ++j)
    if (tags_[j]) game->SetPictureLoadLock(j, lock);
}

void CPointedPreview::Enter(CGameCallBack* game) {
  pointed_ = -1;
  if (var_ != -1) game->SetVar(var_, 0);
  if (!autoPic_) return;
  LockLayers(game, 1);
  // The layers may have been loaded by the story since the last visit.
  last_ = -1;
  Load(game, 0, false);
}

void CPointedPreview::Point(CGameCallBack* game, int hit) {
  if (hit != pointed_ && pointRestart_ && var_ != -1) {
    // The variable is written before the restart, so the restarted script finds the new number:
    // hit 2 gives 3, hit -1 gives 0.
    game->SetVar(var_, hit + 1);
    game->RestartBackScript();
  }
  pointed_ = hit;
}

void CPointedPreview::Show(CGameCallBack* game) {
  if (var_ != -1) game->SetVar(var_, pointed_ + 1);
  if (autoPic_) Load(game, pointed_ + 1, true);
}

void CPointedPreview::Leave(CGameCallBack* game) { LockLayers(game, 0); }

void CPointedPreview::Load(CGameCallBack* game, int n, bool fromFrame) {
  if (!autoPic_ || n == last_) return;
  for (int j = 0; j < kTags; ++j) {
    if (!tags_[j]) continue;
    const std::string tag = tags_[j];
    // The tag's first two characters name the folder.
    const std::string path = tag.substr(0, 2) + "\\" + tag + std::to_string(n);
    if (CPicture* picture = game->GetEffectPicture(j)) picture->LoadDWQ(path.c_str(), 0);
  }
  // Recorded even if a layer had no picture, so set n is not tried again until another number
  // comes between.
  last_ = n;
  if (fromFrame && autoPicRestart_) game->RestartBackScript();
}
