/*
 * Works out a heart state for each character on entry and answers the board's calls for marks,
 * percentages and picks. Init counts the hearts once, so they stay as they were at entry, while
 * the percentages are asked of the scene progress at each call. A pick is written to the scene
 * progress before the mode changes.
 */
#include "modes/extras/common_select_scene_chara.h"

#include "base/tables/scene_data.h"
#include "base/tables/scene_progress.h"
#include "core/game_call_back.h"
#include "parts/window/sys_picture.h"

namespace {

constexpr int kSceneListMode = 18;

}  // namespace

CCommonSelectSceneChara::CCommonSelectSceneChara(CGameCallBack* game)
    : CCharaBoard(game, kMode, "SelectSceneChara", "scenem_bg", "ta_scenem_bt", "ta_cgm_cur", "ta_font_cgm1", 0) {
  const CSceneData* data = game_->SceneData();
  Variant v;
  v.scene = true;
  v.sheetKey = "filenameButton";
  v.sizeDefault = 127;
  GetValueInt(&heartPrint_, "heartPrintFlag");
  GetValueInt(&heartX_, "heartPrintX");
  GetValueInt(&heartY_, "heartPrintY");
  GetValueInt(&heartSizeX_, "heartSizeX");
  GetValueInt(&heartSizeY_, "heartSizeY");
  GetValueString(&heartName_, "filenameHeart");
  heart_.Init();
  // With no scene table, or one without groups, the board is still set up for one character.
  ReadBoardSetup(data && data->GetGroupCount() > 0 ? data->GetGroupCount() : 1, v);
}

int CCommonSelectSceneChara::Init() {
  const CSceneData* data = game_->SceneData();
  CSceneProgress* progress = game_->SceneProgress();
  hearts_.assign(static_cast<size_t>(CharaCount()), 0);
  for (int i = 0; i < CharaCount() && data && progress; ++i) {
    int marked = 0, seen = 0;
    for (int e = 0; e < data->GetEntryCount(i); ++e) {
      // A negative script number is what makes an entry a marked scene; the others don't count
      // towards the heart.
      if (data->GetScriptNumber(i, e) >= 0) continue;
      ++marked;
      seen += progress->CheckScene(i, e) ? 1 : 0;
    }
    // With three marked scenes, none seen gives 1, two seen give 2 and all three give 3.
    hearts_[static_cast<size_t>(i)] = marked == 0 ? 0 : seen == 0 ? 1 : seen < marked ? 2 : 3;
  }
  if (heartPrint_) LoadSysPicture(&heart_, heartName_);
  return CCharaBoard::Init();
}

int CCommonSelectSceneChara::Calcu() {
  if (backScriptFlag_) game_->StepBackScript(1);
  return CCharaBoard::Calcu();
}

// State and strip cell are different numbers: state 2 shows cell 1. Cell 2 is kept for a character
// without marked scenes whose percentage is 100; below that no heart is drawn.
int CCommonSelectSceneChara::HeartCell(int i) {
  switch (HeartState(i)) {
    case 1:
      return 0;
    case 2:
      return 1;
    case 3:
      return 3;
    default:
      return RowPercent(i) == 100 ? 2 : -1;
  }
}

void CCommonSelectSceneChara::PrintMark(int i, bool /*highlighted*/) {
  if (!heartPrint_) return;
  const int cell = HeartCell(i);
  if (cell < 0) return;
  const Point p = Position(i);
  // The cells lie side by side in the strip, so at the default width of 16 cell 3 is cut from x
  // 48.
  heart_.Blt(p.x + heartX_, p.y + heartY_, cell * heartSizeX_, 0, heartSizeX_, heartSizeY_, 1);
}

int CCommonSelectSceneChara::RowPercent(int i) {
  CSceneProgress* progress = game_->SceneProgress();
  return progress ? progress->GetScenePercent(i) : 0;
}

int CCommonSelectSceneChara::AllPercent() {
  CSceneProgress* progress = game_->SceneProgress();
  return progress ? progress->GetTotalPercent() : 0;
}

int CCommonSelectSceneChara::Open(int i) {
  if (CSceneProgress* progress = game_->SceneProgress()) {
    progress->currentGroup = i;
    progress->currentEntry = 0;
  }
  game_->SetModeParam(kSceneListMode, kMode);
  return ChangeMode(kSceneListMode);
}
