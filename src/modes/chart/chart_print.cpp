// The route chart screen's drawing: the chart's background pages and the
// tiled centre picture with parallax, the links, the tabs and the current
// chart's marker, the mini map, the node buttons with their completion
// marks, the percentages, the description window, the grab picture, the
// warning dialog and the editor's texts. The whole screen is drawn every
// frame; the visibility test keeps the per-node work to what is on screen.
#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "base/graphics/line.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/system_picture_list.h"
#include "base/input/mouse_status.h"
#include "base/text/my_font.h"
#include "base/text/text_drawer.h"
#include "core/game_call_back.h"
#include "modes/chart/chart_look.h"
#include "modes/chart/common_chart_menu.h"
#include "parts/anime_picture.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/common_button_group.h"
#include "parts/buttons/multi_state_button.h"
#include "parts/window/number_font.h"
#include "parts/window/sys_picture.h"

namespace {

// Tab t draws with system picture t + 2: tab 0 uses picture 2, tab 3 uses picture 5.
constexpr int kTabPictureBase = 2;

// Callers test this before they read a picture's width or height, or blit from it without Put.
bool Holds(const CPicture* p) { return p && p->loaded && p->PixelsUsable(); }

// The rectangles of two boxes in common; false when they share nothing.
bool Meet(int ax, int ay, int aw, int ah, int* x, int* y, int* w, int* h) {
  const int x0 = std::max(ax, *x), y0 = std::max(ay, *y);
  const int x1 = std::min(ax + aw, *x + *w), y1 = std::min(ay + ah, *y + *h);
  // Boxes that only touch at an edge count as apart. On false the caller's box keeps its old
  // values; on true it has been cut down to the overlap. A page over rows -100 to 500 and a box
  // over rows 450 to 550 leave rows 450 to 500.
  if (x1 <= x0 || y1 <= y0) return false;
  *x = x0, *y = y0, *w = x1 - x0, *h = y1 - y0;
  return true;
}

}  // namespace

// With "picLoadBackScript" the back script loads the first four pages and
// the centre picture into its layers' pictures, and the chart draws those.
CPicture* CCommonChartMenu::Page(int i) const {
  if (picLoadBackScript_ && i < 4) return game_->GetEffectPicture(i);
  const size_t own = static_cast<size_t>(i);
  return own < look_->ownPages.size() ? look_->ownPages[own].get() : nullptr;
}

// With the back script the picture comes from effect layer centerLayer, the one layer that Print
// leaves out of its two lower script passes.
CPicture* CCommonChartMenu::CenterPicture() const {
  return picLoadBackScript_ ? game_->GetEffectPicture(look_->centerLayer) : look_->center.get();
}

// Brings the screen over to shownChart_: loads that chart's pictures, sets the tabs, then resets
// the scroll, hover and completion data that belong to one chart. File names count from 1, so page
// 0 of chart 0 is "chart_back1_1".
void CCommonChartMenu::ShowChart() {
  const int k = shownChart_, number = shownChart_ + 1;
  char name[300];
  if (!picLoadBackScript_) {
    for (int i = 0; i < look_->PageCount(k); ++i)
      if (CPicture* p = Page(i)) {
        std::snprintf(name, sizeof name, "%s%d_%d", look_->backName, number, i + 1);
        LoadSysPicture(p, name);
      }
    if (CPicture* p = CenterPicture()) {
      std::snprintf(name, sizeof name, "%s%d", look_->centerName, number);
      LoadSysPicture(p, name);
    }
  }
  const CChartData* c = Chart(k);
  // Counts the sheets up to the highest id, with ids taken relative to the chart's first one. With
  // 100 ids per chart and 10 cells per sheet, chart 1 with highest id 124 gives (124 + 10 - 100) /
  // 10 = 3 sheets, for cells 0 to 24.
  const int64_t sheets = c ? (static_cast<int64_t>(c->HighestId()) + look_->cellsPerSheet -
                              static_cast<int64_t>(k) * block_) / look_->cellsPerSheet
                           : 0;
  // Sheets beyond the owned ones are not loaded, and CellOf refuses their cells.
  for (int64_t s = 0; s < std::min<int64_t>(sheets, static_cast<int64_t>(look_->sheets.size())); ++s) {
    std::snprintf(name, sizeof name, "%s%d_%d", look_->sheetName, number, static_cast<int>(s + 1));
    LoadSysPicture(look_->sheets[static_cast<size_t>(s)].get(), name);
  }
  // The common name is the starting value and stays in use unless the lookup puts a chart-specific
  // one in its place.
  const char* base = look_->baseName;
  GetValueString(&base, ("filenameMiniMapBase" + std::to_string(number)).c_str());
  LoadSysPicture(look_->base.get(), base);

  tabs_->SetSelect(k);
  for (int t = 0; t < tabs_->count; ++t) {
    // Tabs past the numbered pictures have none and draw nothing.
    CPicture* p = t + kTabPictureBase < kSystemPictureCount ? GetSystemPicture(t + kTabPictureBase) : nullptr;
    CCommonRadioButton* r = tabs_->Radio(t);
    // The shown chart's tab takes its file from button state 1, the others from state 0, so the
    // tab pictures are loaded again on each change of chart.
    const char* file = r ? r->buttons[t == k ? 1 : 0]->fileName : nullptr;
    if (p && file) LoadSysPicture(p, file);
    tabs_->SetPicture(p, t);
  }

  const ChartMiniMap& m = look_->MiniMap(k);
  // The window covers the same share of the mini map as the screen does of the chart: with sizeY
  // 180, a screen of 600 and a chart of 1800 it is 60 high. The length is a divisor and must not
  // be 0.
  windowH_ = static_cast<int>(static_cast<int64_t>(m.sizeY) * ScreenHeight / ChartLength());
  ClampScroll();
  // These hold node ids of the chart shown before, which mean nothing on the new one.
  previousHovered_ = movedNode_ = -1;
  saveCountdown_ = 0;
  // Indexed by id minus the chart's first id. PrintMiniMap reads this table every frame instead of
  // asking progress_ for each node, so it reflects the progress at the time it was filled here.
  complete_.assign(static_cast<size_t>(block_), 0);
  if (c)
    for (int i = 0; i < c->NodeCount(); ++i) {
      const int id = c->NodeId(i);
      if (c->InBlock(id) && id - k * block_ < block_ && progress_.IsComplete(chartView_, id))
        complete_[static_cast<size_t>(id - k * block_)] = 1;
    }
}

// Paints from back to front, so the order of the calls decides what covers what. The result is -1
// in every case.
int CCommonChartMenu::Print() {
  // The flag flips once per blinkTime frames; at 10, the next nodes' dots show for 10 frames and
  // vanish for 10.
  if (++blinkCount_ >= look_->blinkTime) {
    blinkCount_ = 0;
    blink_ = !blink_;
  }
  SetFullRedraw();
  const bool back = backScriptFlag_ && game_->IsBackScriptActive();
  PrintPages(0, 0, ScreenWidth, ScreenHeight);
  // The centre tiles stand in for script layer centerLayer: the layers below it are drawn first,
  // those above it up to 13 after the tiles, and 14 and 15 only once the description is down.
  if (back) game_->PrintBackScriptPart(0, look_->centerLayer - 1);
  PrintCenterTiles();
  if (back) game_->PrintBackScriptPart(look_->centerLayer + 1, 13);
  PrintLinks();
  PrintTabs();
  // The marker follows the chart of the current node, not the shown one; the shown chart only
  // selects which of its two positions is used.
  if (currentNode_ >= 0 && currentChart_ < static_cast<int>(look_->markers.size())) {
    const ChartLook::Marker& mk = look_->markers[static_cast<size_t>(currentChart_)];
    const int s = shownChart_ == currentChart_ ? 1 : 0;
    look_->nowChart->Put(mk.x[s], mk.y[s], 1);
  }
  PrintMiniMap();
  // Must come after the links and before the buttons: it paints the background over whatever lies
  // in the button rectangles.
  if (look_->eraseButtonBack) EraseUnderButtons();
  if (!look_->dontPrintButton) PrintButtons();
  PrintPercents();
  PrintDescription();
  if (dragMode_ == 2 && look_->capture && mouse_)
    look_->capture->Put(mouse_->x + look_->captureX, mouse_->y + look_->captureY, 1);
  if (back) game_->PrintBackScriptPart(14, 15);
  if (dialogOpen_ && dialog_) {
    if (Holds(dialogPicture_.get()))
      dialogPicture_->Blt(dialogX_, dialogY_, 0, 0, dialogPicture_->width, dialogPicture_->height, 1);
    dialog_->Print();
  }
  if (editMode_ == 2) EditPrint();
  game_->RequestFloatingButtons();
  return -1;
}

// Draws only the part of the page stack inside the given box. Print passes the whole screen and
// EraseUnderButtons one button; both get the same parallax offset, so the patches line up with the
// full picture.
void CCommonChartMenu::PrintPages(int ox, int oy, int ow, int oh) {
  const int k = shownChart_;
  const int offset = ChartMath::Parallax(scroll_, 100, look_->PagesHeight(k), ChartLength(), ScreenHeight);
  int y = offset;
  for (int i = 0; i < look_->PageCount(k) && y < oy + oh; ++i) {
    CPicture* p = Page(i);
    const bool has = Holds(p);
    // A page without a usable picture still takes up one screen height, which keeps the pages
    // below it in place.
    const int h = has ? p->height : ScreenHeight;
    int x = ox, ty = oy, w = ow, hh = oh;
    // Pages start at x 0, so source and screen columns agree, while rows are shifted by the page's
    // top: with y at -100, screen row 0 shows page row 100.
    if (has && Meet(0, y, p->width, h, &x, &ty, &w, &hh)) p->Blt(x, ty, x, ty - y, w, hh, 0);
    y += h;
  }
}

void CCommonChartMenu::PrintCenterTiles() {
  CPicture* p = CenterPicture();
  // No centre picture: no tiles (the tile sizes are the divisors here).
  if (!Holds(p) || p->width < 1 || p->height < 1) return;
  const int th = p->height, tw = p->width;
  // The remainder keeps the sign of the offset and stays within one tile. Starting one tile higher
  // then covers the top edge either way: with th 200, -450 becomes -50 and the rows start at -250
  // (skipped as off screen), -50, 150; an offset of 50 starts at -150.
  const int offset =
      ChartMath::Parallax(scroll_, look_->centerMulti, look_->PagesHeight(shownChart_), ChartLength(), ScreenHeight) %
      th;
  for (int y = offset - th; y < ScreenHeight; y += th) {
    if (y <= -th) continue;
    for (int x = -centerOffset_; x < ScreenWidth; x += tw) p->Blt(x, y, 0, 0, tw, th, 1);
  }
}

void CCommonChartMenu::PrintLinks() {
  const CChartData* c = Chart(shownChart_);
  if (!c) return;
  const int W = ScreenWidth, H = ScreenHeight;
  // The margin leaves room for the line copies drawn one pixel beside the true end points.
  auto on = [&](int x, int y) { return x >= -2 && x < W + 2 && y >= -2 && y < H + 2; };
  CLine line;
  for (int i = 0; i < c->NodeCount(); ++i) {
    const int id = c->NodeId(i);
    if (!c->InBlock(id)) continue;
    int x0, y0;
    NodeScreenPos(id, &x0, &y0);
    const bool fromCurrent = id == currentNode_;
    for (int l = 0; l < c->LinkCount(i); ++l) {
      const int target = c->LinkTarget(i, l);
      // A link into another chart is never drawn.
      if (!c->InBlock(target)) continue;
      int x1, y1;
      NodeScreenPos(target, &x1, &y1);
      // Keeps a long link whose ends lie above and below the screen, such as y -50 and 700 at
      // height 600; neither end would pass the test on its own.
      const bool across = (y0 < 0 && y1 >= H) || (y1 < 0 && y0 >= H);
      if (!on(x0, y0) && !on(x1, y1) && !across) continue;
      // The styles index the line colours. A route byte holds the taken link plus 1, so 2 means
      // link 1 and 0 means none; it wins over the passed bits, which cover only links 0 to 7 (a
      // byte of 5 means links 0 and 2). Links from the current node to a next node override both.
      int style = 2;
      if (progress_.ValidId(id) && progress_.Route()[static_cast<size_t>(id)] == l + 1)
        style = 0;
      else if (progress_.ValidId(id) && l < 8 && (progress_.Passed()[static_cast<size_t>(id)] >> l & 1))
        style = 1;
      if (fromCurrent && IsNextNode(target)) style = target == hovered_ ? 4 : 3;
      static constexpr int kThree[3][2] = {{0, 0}, {1, 0}, {0, 1}};
      static constexpr int kFive[5][2] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
      // The link to the hovered next node pulses between the last two colours and is drawn five
      // times in a plus shape to look thicker.
      if (style == 4) {
        const ChartColor& a = look_->line[3];
        const ChartColor& b = look_->line[4];
        const int n = look_->lineColorCount;
        const int r = ChartMath::LineChannel(a.r, b.r, linePhase_, n);
        const int g = ChartMath::LineChannel(a.g, b.g, linePhase_, n);
        const int bl = ChartMath::LineChannel(a.b, b.b, linePhase_, n);
        for (const auto& d : kFive) line.Draw(x0 + d[0], y0 + d[1], x1 + d[0], y1 + d[1], r, g, bl);
        continue;
      }
      const ChartColor& col = look_->line[style];
      for (const auto& d : kThree) line.Draw(x0 + d[0], y0 + d[1], x1 + d[0], y1 + d[1], col.r, col.g, col.b);
      // The left and upper copies complete the three above to the same plus shape, so the taken
      // route is as thick as the pulsing link.
      if (style == 0)
        for (const auto& d : {kFive[1], kFive[3]}) line.Draw(x0 + d[0], y0 + d[1], x1 + d[0], y1 + d[1], col.r, col.g, col.b);
    }
  }
}

void CCommonChartMenu::PrintTabs() {
  tabs_->Print();
  if (!look_->newMark) return;
  bool any = false;
  for (int k = 0; k < tabs_->count; ++k) {
    CCommonRadioButton* r = tabs_->Radio(k);
    if (!NewMark(k) || !r || !r->visible || !r->Current()) continue;
    look_->newMark->Print(r->Current()->x + look_->newMarkX, r->Current()->y + look_->newMarkY);
    any = true;
  }
  // Stepped once after the loop, not per tab, so that all marks of a frame show the same picture;
  // with no mark drawn the animation stands still.
  if (any) look_->newMark->Advance();
}

void CCommonChartMenu::PrintMiniMap() {
  const ChartMiniMap& m = look_->MiniMap(shownChart_);
  look_->base->Put(m.baseX, m.baseY, 1);
  const CChartData* c = Chart(shownChart_);
  CPicture* dots = look_->dots.get();
  if (c && Holds(dots)) {
    const int64_t len = ChartLength();
    for (int i = 0; i < c->NodeCount(); ++i) {
      const int id = c->NodeId(i);
      if (!c->InBlock(id)) continue;
      const ChartPoint p = c->NodePos(i);
      // The order of the tests sets the priority: a next node (cell 3) before the current one (2),
      // before a complete one (1). A next node in the dark half of the blink gets no dot at all.
      int cell = 0;
      if (IsNextNode(id)) {
        if (!blink_) continue;
        cell = 3;
      } else if (id == currentNode_) {
        cell = 2;
      } else if (complete_[static_cast<size_t>(id - shownChart_ * block_)]) {
        cell = 1;
      }
      // Scales the chart position to the map and centres the dot on it. With the default settings,
      // x 400 in a slot area of 800 gives 60 + 10 + 0 - 6 = 64. The product is taken in 64 bits so
      // that it cannot overflow.
      const int x = static_cast<int>(static_cast<int64_t>(p.x) * m.sizeX / slotAreaX_) + m.baseX + m.printX -
                    look_->dotW / 2;
      const int y = static_cast<int>(static_cast<int64_t>(p.y) * m.sizeY / len) + m.baseY + m.printY - look_->dotH / 2;
      dots->Blt(x, y, cell * look_->dotW, 0, look_->dotW, look_->dotH, 1);
    }
  }
  CPicture* w = look_->window.get();
  if (!Holds(w)) return;
  const int opacity =
      ChartMath::WindowOpacity(windowPhase_, look_->windowTime, look_->windowPercent1, look_->windowPercent2);
  const int x = m.baseX + m.printX + look_->windowX;
  const int y = m.baseY + m.printY + look_->windowY + windowY_;
  // The window picture is cut into a top cap, a middle and a bottom cap. The caps keep their
  // height and sit outside the windowH_ rows that the middle is stretched over. Limiting them to
  // the picture's height keeps the slices inside it: a height of 20 with caps of 15 and 15 gives
  // 15, 5 and no middle.
  const int up = std::min(look_->windowUp, w->height), down = std::min(look_->windowDown, w->height - up);
  const int middle = w->height - up - down;
  const int ww = look_->windowW;
  if (up > 0) w->StretchBlt(x, y - up, ww, up, 0, 0, w->width, up, opacity, 1);
  if (middle > 0 && windowH_ > 0) w->StretchBlt(x, y, ww, windowH_, 0, up, w->width, middle, opacity, 1);
  if (down > 0) w->StretchBlt(x, y + windowH_, ww, down, 0, up + middle, w->width, down, opacity, 1);
}

// Gives the button's rectangle centred on the node, and its scale in percent. EraseUnderButtons
// and PrintButton both use it, so the erased patch matches the drawn button. States other than 1,
// 2 and 4 stay at 100.
void CCommonChartMenu::ButtonRect(int id, int state, int* x, int* y, int* w, int* h, int* scale) const {
  int sx, sy;
  NodeScreenPos(id, &sx, &sy);
  int s = 100;
  if (state == 4) s = look_->selectMulti2;
  // In state 1 a next node grows by its own setting; another node uses the one of state 4. A 200 x
  // 50 slot at 140 percent becomes 280 x 70, starting 140 to the left of the node.
  if (state == 1) s = IsNextNode(id) ? look_->selectMulti : look_->selectMulti2;
  if (state == 2) s = ChartMath::PulseScale(pulse_, look_->buttonMultiCount, look_->buttonMulti);
  *scale = s;
  *w = static_cast<int>(static_cast<int64_t>(slotSizeX_) * s / 100);
  *h = static_cast<int>(static_cast<int64_t>(slotSizeY_) * s / 100);
  if (s == 100) {
    *x = sx - slotSizeX_ / 2;
    *y = sy - slotSizeY_ / 2;
  } else {
    *x = sx - *w / 2;
    *y = sy - *h / 2;
  }
}

// Finds the node's cell in the button sheets. With 4 cells per row, 5 rows and 20 cells per sheet,
// cell 27 lies in sheet 1, column 3, row 27 / 4 % 5 = 1. On false the outputs are not set.
bool CCommonChartMenu::CellOf(int id, CPicture** sheet, int* sx, int* sy) const {
  const int n = id - shownChart_ * block_;
  const ChartLook& l = *look_;
  const size_t s = static_cast<size_t>(n / l.cellsPerSheet);
  if (n < 0 || s >= l.sheets.size() || !Holds(l.sheets[s].get())) return false;
  *sheet = l.sheets[s].get();
  *sx = n % l.cellsPerRow * slotSizeX_;
  *sy = n / l.cellsPerRow % l.rows * slotSizeY_;
  return true;
}

// Runs over all visible nodes before PrintButtons starts; erasing and drawing node by node would
// let one patch cut into a neighbour already drawn.
void CCommonChartMenu::EraseUnderButtons() {
  const CChartData* c = Chart(shownChart_);
  if (!c) return;
  for (int i = 0; i < c->NodeCount(); ++i) {
    const int id = c->NodeId(i);
    if (!Visible(id)) continue;
    int x, y, w, h, s;
    ButtonRect(id, NodeState(id), &x, &y, &w, &h, &s);
    PrintPages(x, y, w, h);
  }
}

void CCommonChartMenu::PrintButtons() {
  const CChartData* c = Chart(shownChart_);
  if (!c) return;
  for (int i = 0; i < c->NodeCount(); ++i) {
    const int id = c->NodeId(i);
    if (Visible(id)) PrintButton(id, NodeState(id));
  }
}

void CCommonChartMenu::PrintButton(int id, int state) {
  int x, y, w, h, scale;
  ButtonRect(id, state, &x, &y, &w, &h, &scale);
  CPicture* sheet = nullptr;
  int sx = 0, sy = 0;
  const bool cell = CellOf(id, &sheet, &sx, &sy);
  const int W = slotSizeX_, H = slotSizeY_;
  // A missing cell drops only the button face; cursor and marks are still drawn.
  switch (state) {
    case 4:
      if (cell) sheet->StretchBlt(x, y, w, h, sx, sy, W, H, 100, 1);
      if (Holds(look_->cursor.get()))
        look_->cursor->StretchBlt(x, y, w, h, 0, 0, look_->cursor->width, look_->cursor->height, 100, 1);
      break;
    case 3:
      if (cell) sheet->Blt(x, y, sx, sy, W, H, 1);
      look_->cursor->Put(x, y, 1);
      break;
    case 1:
      if (cell) sheet->StretchBlt(x, y, w, h, sx, sy, W, H, look_->selectTrans, 1);
      break;
    case 2:
      if (cell) sheet->StretchBlt(x, y, w, h, sx, sy, W, H, look_->selectOkTrans, 1);
      break;
    // This state shows the common substitute picture instead of the node's own cell.
    case -1:
      look_->notLook->Blt(x, y, 0, 0, W, H, 1);
      break;
    case 0:
      if (cell) sheet->Blt(x, y, sx, sy, W, H, 1);
      break;
    default:
      if (cell) sheet->MaskBltVariant(x, y, sx, sy, W, H, 1);
      break;
  }
  PrintMarks(id, state, x, y, scale);
}

// A node of weight 1 gets a single mark once seen. A heavier one shows nothing until a part is
// seen, then one mark per part: full for seen, faint for the rest. Weight 3 with bits 5 gives
// full, faint, full.
void CCommonChartMenu::PrintMarks(int id, int state, int left, int top, int scale) {
  const CChartData* c = Chart(shownChart_);
  CPicture* mark = look_->comp.get();
  const int index = c ? c->FindNode(id) : -1;
  if (index < 0 || !Holds(mark) || !progress_.ValidId(id)) return;
  const int weight = std::clamp(c->Weight(index), 1, CChartData::kMaxWeight);
  const unsigned seen = progress_.Seen()[static_cast<size_t>(id)];
  const ChartLook& l = *look_;
  // Only the sideways step is scaled, not the downward one or the marks themselves: with compNextX
  // 20 at 140 percent, mark 2 sits 56 pixels on instead of 40.
  auto at = [&](int j, bool full) {
    // The step between marks grows with the button.
    const int s = state == 1 || state == 4 ? l.buttonMulti : state == 2 ? scale : 100;
    const int x = left + l.compX + static_cast<int>(static_cast<int64_t>(j) * l.compNextX * s / 100);
    const int y = top + l.compY + j * l.compNextY;
    if (full)
      mark->Blt(x, y, 0, 0, l.compW, l.compH, 1);
    else
      mark->TransLucentBlt3(x, y, 0, 0, l.compW, l.compH, l.compPercent);
  };
  if (weight == 1) {
    if (seen & 1u) at(0, true);
    return;
  }
  // Bits above the weight are masked off, so they cannot bring up a row of faint marks alone.
  if ((seen & ((1u << weight) - 1u)) == 0) return;
  for (int j = 0; j < weight; ++j) at(j, (seen >> j & 1u) != 0);
}

void CCommonChartMenu::PrintPercents() {
  // The panel goes down first because the numbers are printed over it.
  look_->panel->Put(look_->panelX, look_->panelY, 1);
  look_->digits->Print(look_->totalX, look_->totalY, progress_.TotalPercent());
  look_->digits->Print(look_->percentX, look_->percentY, progress_.ChartPercent(shownChart_));
}

void CCommonChartMenu::PrintDescription() {
  if (described_ < 0) return;
  const ChartLook& l = *look_;
  const int x = descUpper_ ? l.upperX : l.lowerX, y = descUpper_ ? l.upperY : l.lowerY;
  // The window appears even when the node is not found on the shown chart; only the text needs the
  // layout.
  l.desc->Put(x, y, 1);
  const CChartData* c = Chart(shownChart_);
  const int index = c && c->InBlock(described_) ? c->FindNode(described_) : -1;
  CTextDrawer* text = game_->GetTextDrawer();
  CMyFont* font = game_->GetFont();
  if (index < 0 || !text || !font) return;
  // An unseen node shows word list 1 if it has one; a seen node, or one without that list, shows
  // list 0.
  const int list = !progress_.IsSeen(described_) && c->WordCount(index, 1) > 0 ? 1 : 0;
  font->SetFontSize(l.descSize);
  // Line i keeps its place even when an earlier word is null. With the default settings the lines
  // start 16, 44 and 72 below the window's top.
  for (int i = 0; i < c->WordCount(index, list); ++i)
    if (const char* word = c->GetWord(described_, i, list))
      text->PrintColor(x + l.descX, y + l.descY + i * l.descNextY, word, l.descSize, l.descColor.r, l.descColor.g,
                       l.descColor.b, 1, -1, -1);
}
