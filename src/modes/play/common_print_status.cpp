/*
 * Resolves the variable names of each graph once at construction, copies the variables' values
 * into the graphs at Init, and lets Print give every graph the same growth percentage from one
 * shared frame counter.
 */
#include "modes/play/common_print_status.h"

#include <algorithm>
#include <cstdio>

#include "base/graphics/screen_buffer.h"
#include "core/game_call_back.h"

namespace {

constexpr int kStatusMode = 38;
// More graphs than this come only from broken settings.
constexpr int kMaxSets = 100;

}  // namespace

CCommonPrintStatus::CCommonPrintStatus(CGameCallBack* game) : CPlayScreen(game, kStatusMode, "PrintStatus") {
  printer_ = game_->GetTextDrawer();
  int sets = 1;
  GetValueInt(&sets, "setNumber");
  GetValueInt(&effectTime_, "effectTime");
  for (int k = 1; k <= std::clamp(sets, 0, kMaxSets); ++k) {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "set%d", k);
    auto graph = std::make_unique<CStatusGraph>(setupList_, prefix, game_->SystemPictures());
    for (int i = 0; HasList() && i < graph->Count(); ++i) graph->At(i).varNumber = game_->GetVarNumber(graph->At(i).varName);
    graphs_.push_back(std::move(graph));
  }
  ReadCommonSetup();
}

CCommonPrintStatus::~CCommonPrintStatus() { Release(); }

void CCommonPrintStatus::Release() {
  graphs_.clear();
  ReleasePlay();
  CCommonGeneral::Release();
}

int CCommonPrintStatus::Init() {
  LoadBackground();
  counter_ = 0;
  // The values are copied here, so a variable that changes while the screen is open shows only
  // after the next Init.
  for (auto& g : graphs_)
    for (int i = 0; i < g->Count(); ++i) g->At(i).value = game_->GetVar(g->At(i).varNumber);
  ResetBackButton();
  return 0;
}

int CCommonPrintStatus::Calcu() {
  if (StepBackButton()) return Leave(true);
  return -1;
}

int CCommonPrintStatus::Print() {
  SetFullRedraw();
  PrintBackground();
  // The counter moves after the drawing, so the first frame shows 0 percent; with an effect time
  // of 30, a counter of 15 gives 50. A time of zero or less gives 100 at once and avoids the
  // division.
  const int percent = effectTime_ <= 0 ? 100 : std::min(counter_, effectTime_) * 100 / effectTime_;
  for (auto& g : graphs_) {
    g->percent = percent;
    g->Print();
  }
  PrintBackButton();
  if (counter_ < effectTime_) ++counter_;
  return 0;
}

void CCommonPrintStatus::PrintForEnterScreen() { Print(); }
