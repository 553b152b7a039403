// The route chart screen's step: the warning dialog, node dragging with the
// secondary button, the free buttons, the tabs, the short-cut keys, the
// mini map and grab drags, the wheel, and choosing a node.
#include <algorithm>
#include <cstdint>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/input/mouse_status.h"
#include "core/game_call_back.h"
#include "modes/chart/chart_look.h"
#include "modes/chart/common_chart_menu.h"
#include "parts/buttons/common_button_group.h"
#include "parts/buttons/multi_state_button.h"
#include "parts/part_code.h"

namespace {

constexpr int kSystemMenuMode = 13;

// Within lo .. hi, and lo when the range is empty.
int Within(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }

// A pressed or busy button claims the step, so nothing behind it may react to the same pointer.
bool EndsStep(int code) { return PartCode::IsKind(code, PartCode::kPressed) || PartCode::IsKind(code, PartCode::kBusy); }

}  // namespace

// Out of range numbers go to the nearest chart, so shownChart_ can index the per-chart tables: -1
// shows chart 0.
void CCommonChartMenu::SetShownChart(int k) {
  shownChart_ = std::clamp(k, 0, chartCount_ - 1);
  if (savePrintChart_) SetVarIf(workVar2_, shownChart_);
  ShowChart();
}

int CCommonChartMenu::Calcu() {
  const int w = std::max(ScreenWidth, 1);
  const int64_t speed = scrollSpeedX_.empty() ? -1 : scrollSpeedX_[static_cast<size_t>(shownChart_)];
  // Keeps the offset within 0 .. w-1 for either sign of speed. With w 800, offset 1 and speed 3 it
  // becomes 798; the second modulo handles speeds larger than the screen.
  centerOffset_ = static_cast<int>(((w + static_cast<int64_t>(centerOffset_) - speed) % w + w) % w);

  // While the warning is open nothing below runs, so the counters and the chart stand still.
  // Button 0 confirms the choice made in StepBrowse; another button drops it.
  if (dialogOpen_ && dialog_) {
    const int code = dialog_->CalcuIfEnabled(input_);
    if (PartCode::IsKind(code, PartCode::kDecided)) {
      dialogOpen_ = false;
      if (PartCode::NumberOf(code) == 0) {
        decided_ = true;
        return ChangeMode(-1);
      }
      chosen_ = -1;
    }
    return -1;
  }
  pulse_ = (pulse_ + 1) % look_->buttonMultiCount;
  linePhase_ = (linePhase_ + 1) % look_->lineColorCount;
  windowPhase_ = (windowPhase_ + 1) % look_->windowTime;
  if (editMode_ == 2) return EditCalcu();
  if (!mouse_) return -1;
  // A node drag owns the pointer until it ends, so buttons, tabs and keys are not stepped
  // meanwhile.
  if (draggedNode_ >= 0) {
    DragNode();
    return -1;
  }
  if (mouse_->button[kMouseRight]) {
    const int id = HoverAny(mouse_->x, mouse_->y);
    if (id >= 0 && !dontRightMove_) {
      const CChartData* c = Chart(shownChart_);
      draggedNode_ = id;
      dragNodeStart_ = c->GetNodePos(id);
      dragPointerStart_ = {mouse_->x, mouse_->y};
      return -1;
    }
  }
  // The order is the priority: free buttons, tabs, short-cut keys, a running drag, then the chart
  // itself.
  bool stop = false;
  const int next = StepFreeButtons(&stop);
  if (stop) return next;
  StepTabs(&stop);
  if (stop) return -1;
  const int key = game_->ShortCutKeys(kMode);
  if (key == kSystemMenuMode) return ChangeMode(game_->OpenSubScreen(kSystemMenuMode, kMode));
  if (key >= 0) return ChangeMode(key);

  // The description window keeps out of the pointer's way.
  const int descH = look_->desc && look_->desc->pixels ? look_->desc->height : 0;
  // Between the two limits the window keeps its place, and the 64 pixel margins move it before the
  // pointer reaches it.
  if (!descUpper_ && mouse_->y >= look_->lowerY - 64) descUpper_ = true;
  if (descUpper_ && mouse_->y < look_->upperY + descH + 64) descUpper_ = false;

  if (dragMode_ != 0) {
    StepDrag();
    if (!mouse_->button[kMouseLeft]) dragMode_ = 0;
    return -1;
  }
  return StepBrowse();
}

int CCommonChartMenu::StepFreeButtons(bool* stop) {
  const int code = game_->CheckFreeButtons();
  if (code == PartCode::kNone) return -1;
  // The tabs are stepped without input, so they cannot react to a pointer that a free button
  // already has.
  tabs_->Calcu(nullptr);
  if (DecodeButtonResult(code) == 0) {
    *stop = true;
    return ChangeMode(game_->OpenSubScreen(kSystemMenuMode, kMode));
  }
  *stop = EndsStep(code);
  return -1;
}

int CCommonChartMenu::StepTabs(bool* stop) {
  const int code = tabs_->Calcu(input_);
  const int t = DecodeButtonResult(code);
  if (t >= 0 && t < chartCount_) {
    SetShownChart(t);
    // Choosing the tab of the current node's chart also brings that node back into view.
    if (t == currentChart_ && editMode_ != 2) CenterOnCurrent();
    *stop = true;
    return t;
  }
  *stop = EndsStep(code);
  return -1;
}

void CCommonChartMenu::StartMiniMapDrag(int y) {
  const ChartMiniMap& m = look_->MiniMap(shownChart_);
  const int inside = y - (m.baseY + m.printY);
  // The jump comes before dragStartWindowY_ is taken, so the drag goes on from the window's new
  // place.
  if (autoJumpMini_ && (inside < windowY_ || inside >= windowY_ + windowH_)) JumpMiniWindow(y);
  dragMode_ = 1;
  dragPressY_ = y;
  dragStartWindowY_ = windowY_;
}

void CCommonChartMenu::StepDrag() {
  const int dy = mouse_->y - dragPressY_;
  if (dragMode_ == 1) {
    const ChartMiniMap& m = look_->MiniMap(shownChart_);
    windowY_ = Within(dragStartWindowY_ + dy, 0, m.sizeY - windowH_);
    // The window's place maps to the chart in proportion: at 50 of a 300 pixel map, a chart 3000
    // long scrolls to 500.
    scroll_ = static_cast<int>(static_cast<int64_t>(ChartLength()) * windowY_ / m.sizeY);
    ClampScroll();
    return;
  }
  // Capture 1 moves the chart with the pointer. Capture 3 spreads the whole scroll range over the
  // screen height: with length 3000 and height 600, 10 pixels move it 40. Other values leave it
  // where the drag began.
  int64_t move = 0;
  if (mainCapture_ == 1) move = dy;
  if (mainCapture_ == 3)
    move = static_cast<int64_t>(dy) * (ChartLength() - ScreenHeight) / std::max(ScreenHeight, 1);
  if (captureReverse_) move = -move;
  // The limits make the 64-bit result fit an int before ClampScroll brings it into the chart.
  scroll_ = static_cast<int>(std::clamp<int64_t>(dragStartScroll_ - move, INT32_MIN / 2, INT32_MAX / 2));
  ClampScroll();
}

void CCommonChartMenu::DragNode() {
  CChartData* c = MutableChart(shownChart_);
  if (!c || !mouse_->button[kMouseRight]) {
    draggedNode_ = -1;
    return;
  }
  // The place is worked out from the drag's start each time, so holding at an edge adds up no
  // error.
  const int x = mouse_->x + dragNodeStart_.x - dragPointerStart_.x;
  const int y = mouse_->y + dragNodeStart_.y - dragPointerStart_.y;
  c->SetNodePos(draggedNode_, Within(x, slotSizeX_ / 2, slotAreaX_ - slotSizeX_ / 2),
                Within(y, slotSizeY_ / 2, ChartLength() - slotSizeY_ / 2));
}

bool CCommonChartMenu::StartMiniMapDragAt(int x, int y) {
  if (!mouse_->trig[kMouseLeft] || !MiniMapHit(x, y)) return false;
  StartMiniMapDrag(y);
  return true;
}

bool CCommonChartMenu::ScrollByWheel() {
  if (!mouse_->wheel) return false;
  scroll_ += mouse_->wheel < 0 ? scrollSpeed_ : -scrollSpeed_;
  ClampScroll();
  return true;
}

int CCommonChartMenu::StepBrowse() {
  const int x = mouse_->x, y = mouse_->y;
  if (StartMiniMapDragAt(x, y) || ScrollByWheel()) return -1;
  const int h = HoverClickable(x, y);
  // Only empty chart area starts this drag; over a clickable node the press is left for the click
  // below.
  if (mainCapture_ && mouse_->button[kMouseLeft] && h < 0 && InSlotArea(x, y)) {
    dragMode_ = 2;
    dragPressY_ = y;
    dragStartScroll_ = scroll_;
    return -1;
  }
  described_ = HoverDescribed(x, y);
  // The sound plays once on entering an open node, not on each step over it. Sound settings count
  // from 1, and 0 is silent.
  if (h != hovered_ && h >= 0 && IsOpen(h) && overSound_ > 0) game_->PlaySystemSe(overSound_ - 1, 0);
  hovered_ = h;
  if (h < 0 || !mouse_->trig[kMouseLeft]) return -1;
  const bool next = IsNextNode(h);
  // Without allClickOk_ only nodes linked from the current one can be chosen; with it, open nodes
  // already seen can be too.
  if (!next && !(allClickOk_ && IsSeenOpen(h))) return -1;
  if (selectSound_ > 0) game_->PlaySystemSe(selectSound_ - 1, 0);
  chosen_ = h;
  // A jump back loses the progress after that node: asked first.
  if (!next && warningPrint_ && dialog_) {
    // decided_ stays false until the dialog is confirmed, so ExitDone does nothing with chosen_
    // before that.
    dialogOpen_ = true;
    dialog_->Init();
    return -1;
  }
  decided_ = true;
  return ChangeMode(-1);
}
