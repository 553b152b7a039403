// Where the pointer is on the route chart screen: the node positions on the
// screen, which nodes are visible, the node under the pointer for dragging,
// for choosing and for the description, the node area and the mini map, and
// the state a node is drawn in.
#include <algorithm>
#include <cstdint>

#include "base/graphics/screen_buffer.h"
#include "modes/chart/chart_look.h"
#include "modes/chart/common_chart_menu.h"

// Turns a node's layout place into the screen place of its centre: x is shifted by the left edge
// of the node area, y goes through ScreenY. The hit tests below all start from this point.
void CCommonChartMenu::NodeScreenPos(int id, int* x, int* y) const {
  const CChartData* c = Chart(shownChart_);
  const ChartPoint p = c ? c->GetNodePos(id) : ChartPoint{};
  *x = slotStartX_ + p.x;
  *y = ScreenY(p.y);
}

bool CCommonChartMenu::Visible(int id) const {
  const CChartData* c = Chart(shownChart_);
  if (!c || !c->InBlock(id)) return false;
  int x, y;
  NodeScreenPos(id, &x, &y);
  // The margins are measured from the node's centre. With 200 by 50 slots, x may go down to -200
  // and y from -100 to just under 50 below the screen.
  return x >= -slotSizeX_ && x < ScreenWidth && y >= -2 * slotSizeY_ && y < slotSizeY_ + ScreenHeight;
}

namespace {

// The slot-sized rectangle centred on a node's screen position.
bool UnderPoint(int nx, int ny, int w, int h, int x, int y) {
  // Adding the full w after halving keeps odd sizes whole: nx 10 and w 5 cover 8 to 12, five
  // pixels.
  return x >= nx - w / 2 && x < nx - w / 2 + w && y >= ny - h / 2 && y < ny - h / 2 + h;
}

}  // namespace

int CCommonChartMenu::HoverAny(int x, int y) const {
  const CChartData* c = Chart(shownChart_);
  if (!c) return -1;
  // Runs from the last node to the first, so where nodes overlap the one later in the layout wins.
  for (int i = c->NodeCount() - 1; i >= 0; --i) {
    const int id = c->NodeId(i);
    int nx, ny;
    NodeScreenPos(id, &nx, &ny);
    if (Visible(id) && UnderPoint(nx, ny, slotSizeX_, slotSizeY_, x, y)) return id;
  }
  return -1;
}

int CCommonChartMenu::HoverClickable(int x, int y) const {
  const CChartData* c = Chart(shownChart_);
  if (!c) return -1;
  for (int i = c->NodeCount() - 1; i >= 0; --i) {
    const int id = c->NodeId(i);
    if (!Visible(id)) continue;
    if (!IsNextNode(id) && !(allClickOk_ && IsSeenOpen(id))) continue;
    int nx, ny;
    NodeScreenPos(id, &nx, &ny);
    if (UnderPoint(nx, ny, slotSizeX_, slotSizeY_, x, y)) return id;
  }
  return -1;
}

int CCommonChartMenu::HoverDescribed(int x, int y) const {
  const CChartData* c = Chart(shownChart_);
  if (!c) return -1;
  for (int pass = 0; pass < 2; ++pass) {
    // Seen nodes are tried first, so they win over a next node at the same place. Next nodes count
    // only while the current chart is shown.
    if (pass == 1 && shownChart_ != currentChart_) break;
    for (int i = c->NodeCount() - 1; i >= 0; --i) {
      const int id = c->NodeId(i);
      if (!Visible(id) || !(pass == 0 ? progress_.IsSeen(id) : IsNextNode(id))) continue;
      int nx, ny;
      NodeScreenPos(id, &nx, &ny);
      if (UnderPoint(nx, ny, slotSizeX_, slotSizeY_, x, y)) return id;
    }
  }
  return -1;
}

bool CCommonChartMenu::InSlotArea(int x, int y) const {
  return x >= slotStartX_ && x < slotStartX_ + slotAreaX_ && y >= slotStartY_ && y < slotStartY_ + slotAreaY_;
}

bool CCommonChartMenu::MiniMapHit(int x, int y) const {
  const ChartMiniMap& m = look_->MiniMap(shownChart_);
  const int left = m.baseX + m.printX, top = m.baseY + m.printY;
  return x >= left && x < left + m.sizeX && y >= top && y < top + m.sizeY;
}

void CCommonChartMenu::JumpMiniWindow(int y) {
  const ChartMiniMap& m = look_->MiniMap(shownChart_);
  const int inside = y - (m.baseY + m.printY);
  // Centres the window on the pointer and keeps it inside the map; the inner max keeps the upper
  // bound from falling below 0 when the window is taller than the map.
  windowY_ = std::clamp(inside - windowH_ / 2, 0, std::max(m.sizeY - windowH_, 0));
  const int window = windowY_;
  // Scales the window's place to the chart: windowY_ 80 on a map 200 high with a chart length of
  // 2000 gives scroll 800. ChartLook holds sizeY to at least 1, so the division is defined.
  scroll_ = static_cast<int>(static_cast<int64_t>(ChartLength()) * windowY_ / m.sizeY);
  ClampScroll();
  // Puts back the place chosen from the pointer, whatever ClampScroll made of windowY_.
  windowY_ = window;
}

// The order of the tests matters: the current node comes before next nodes, and those before seen
// ones. An unseen node that is neither gives -1, and a seen node that is not open gives 5 whether
// pointed at or not.
int CCommonChartMenu::NodeState(int id) const {
  const bool pointed = id == hovered_;
  if (id == currentNode_) return pointed ? 4 : 3;
  if (IsNextNode(id)) return pointed ? 1 : 2;
  if (!progress_.IsSeen(id)) return -1;
  if (IsOpen(id)) return pointed ? 1 : 0;
  return 5;
}
