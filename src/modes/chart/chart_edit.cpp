// The layout editor of the route chart screen ("editMode" 2): nodes are
// moved with the primary button, without limits; the middle button writes
// the shown chart's layout file. Choosing nodes, descriptions, free buttons
// and short-cut keys are off.
#include <cstdio>
#include <string>

#include "base/graphics/screen_buffer.h"
#include "base/input/mouse_status.h"
#include "base/text/my_font.h"
#include "base/text/text_drawer.h"
#include "core/game_call_back.h"
#include "host/host_dialog.h"
#include "host/host_text.h"
#include "modes/chart/chart_look.h"
#include "modes/chart/common_chart_menu.h"

namespace {

constexpr int kSaveMessageFrames = 70;

}  // namespace

int CCommonChartMenu::EditCalcu() {
  if (saveCountdown_ > 0) --saveCountdown_;
  if (!mouse_) return -1;
  if (mouse_->trig[kMouseMiddle]) {
    CChartData* c = MutableChart(shownChart_);
    saveFailed_ = !(c && c->Save());
    if (saveFailed_)
      HostProblemLine("route chart editor: chart\\chart" + std::to_string(shownChart_ + 1) +
                      ".xtx could not be written; the layout is kept in memory");
    savedChart_ = shownChart_;
    saveCountdown_ = kSaveMessageFrames;
  }
  bool stop = false;
  StepTabs(&stop);
  if (stop) return -1;
  if (dragMode_ != 0) {
    StepDrag();
    if (!mouse_->button[kMouseLeft]) dragMode_ = 0;
    return -1;
  }
  const int x = mouse_->x, y = mouse_->y;
  if (movedNode_ < 0) {
    if (StartMiniMapDragAt(x, y)) return -1;
    ScrollByWheel();
    // The centre picture runs a pixel faster while nothing is moved.
    centerOffset_ = (centerOffset_ + 1) % std::max(ScreenWidth, 1);
    if (!mouse_->button[kMouseLeft]) return -1;
    const int id = HoverAny(x, y);
    if (id >= 0) {
      movedNode_ = id;
      moveNodeStart_ = Chart(shownChart_)->GetNodePos(id);
      movePointerStart_ = {x, y};
    } else if (InSlotArea(x, y)) {
      dragMode_ = 2;
      dragPressY_ = y;
      dragStartScroll_ = scroll_;
      return -1;
    }
  }
  if (movedNode_ >= 0) {
    if (CChartData* c = MutableChart(shownChart_))
      c->SetNodePos(movedNode_, moveNodeStart_.x + x - movePointerStart_.x, moveNodeStart_.y + y - movePointerStart_.y);
    if (!mouse_->button[kMouseLeft]) movedNode_ = -1;
  }
  return -1;
}

void CCommonChartMenu::EditPrint() {
  CTextDrawer* text = game_->GetTextDrawer();
  CMyFont* font = game_->GetFont();
  if (!text || !font) return;
  char line[128];
  font->SetFontSize(16);
  if (saveCountdown_ > 0) {
    // A failed write must not read as a save.
    std::snprintf(line, sizeof line, saveFailed_ ? SjisLiteral("ＳＡＶＥ失敗：%d") : SjisLiteral("ＳＡＶＥ：%d"),
                  savedChart_);
    text->PrintColor(350, 300, line, 16, -1, -1, -1, 1, -1, -1);
  }
  if (movedNode_ >= 0) {
    const ChartPoint p = Chart(shownChart_)->GetNodePos(movedNode_);
    std::snprintf(line, sizeof line, SjisLiteral("スロット%d（%d，%d）"), movedNode_, p.x, p.y);
    text->PrintColor(200, 0, line, 16, -1, -1, -1, 1, -1, -1);
  }
}
