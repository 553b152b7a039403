/*
 * Feeds the character board the picture list's percentages, or 0 without a list, and passes a pick
 * on through the list's current row.
 */
#include "modes/extras/common_select_cg_chara.h"

#include "base/tables/cg_list.h"
#include "core/game_call_back.h"

namespace {

constexpr int kGridMode = 17;

}  // namespace

CCommonSelectCGChara::CCommonSelectCGChara(CGameCallBack* game)
    : CCharaBoard(game, kMode, "selectcgchara", "cgm_bg", "ta_cgm_bt", "ta_cgm_cur", "ta_font_cgm1", 1) {
  CCgList* list = game_->CgList();
  ReadBoardSetup(list ? list->GetRowCount() : 1, Variant());
}

int CCommonSelectCGChara::RowPercent(int i) {
  CCgList* list = game_->CgList();
  return list ? list->GetRowPercent(i) : 0;
}

int CCommonSelectCGChara::AllPercent() {
  CCgList* list = game_->CgList();
  return list ? list->GetPercent() : 0;
}

int CCommonSelectCGChara::Open(int i) {
  if (CCgList* list = game_->CgList()) {
    // The grid's Init reads both fields, so they are set before the change; column 0 opens it on
    // the row's first entry.
    list->currentRow = i;
    list->currentColumn = 0;
  }
  game_->SetModeParam(kGridMode, kMode);
  return ChangeMode(kGridMode);
}
