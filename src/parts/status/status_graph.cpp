/*
 * Reads a set of graph items from settings keys that share a prefix and draws them as bars, a
 * line, a pie or a radar chart. The constructor fills the items in order, since each starts from
 * the one before, and creates a CGraphShape for pie and radar items. Print picks the drawing by
 * type_ and uses the items' current values; `percent` scales the bars alone. Pie and radar update
 * their shapes first and then paint them through Fill.
 */
#include "parts/status/status_graph.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "base/graphics/all_geo.h"
#include "base/graphics/box_painters.h"
#include "base/graphics/line.h"
#include "base/graphics/picture.h"
#include "base/graphics/system_picture_list.h"
#include "base/lists/setup_list.h"
#include "host/host_text.h"
#include "parts/status/status_keys.h"

namespace {

constexpr int kMaxItems = 1000;

// For divisors: a maximum of 0 or less counts as 1.
int64_t AtLeastOne(int v) { return std::max(v, 1); }

}  // namespace

CStatusGraph::CStatusGraph(CNameList* list, const char* prefix, CSystemPictureList* pictures) {
  const StatusKeys keys(list);
  int count = 1;
  keys.Int(&count, "%sGraphNumber", prefix);
  keys.Int(&type_, "%sGraphType", prefix);
  keys.Int(&picFlag_, "%sPicFlag", prefix);
  keys.Int(&lineSize_, "%sLineSize", prefix);
  keys.Int(&perFlag_, "%sPerFlag", prefix);
  int nextX = 0, nextY = 0;
  keys.Int(&nextX, "%sNextX", prefix);
  keys.Int(&nextY, "%sNextY", prefix);
  items_.resize(static_cast<size_t>(std::clamp(count, 0, kMaxItems)));
  // Declared outside the loop, so an item without a file name key loads the previous item's
  // picture again.
  const char* fileName = nullptr;
  for (int i = 0; i < Count(); ++i) {
    Item& it = items_[static_cast<size_t>(i)];
    const int n = i + 1;
    // An item inherits size, maximum, colour and stepped position, then its own keys override
    // them. The variable name is not inherited but falls back to a fixed text.
    if (i > 0) {
      const Item& prev = items_[static_cast<size_t>(i - 1)];
      it.sizeX = prev.sizeX;
      it.sizeY = prev.sizeY;
      it.max = prev.max;
      std::copy(prev.color, prev.color + 4, it.color);
      it.x = PartSum(prev.x, nextX);
      it.y = PartSum(prev.y, nextY);
    }
    keys.Int(&it.sizeX, "%s_%dSizeX", prefix, n);
    keys.Int(&it.sizeY, "%s_%dSizeY", prefix, n);
    keys.Int(&it.x, "%s_%dPrintX", prefix, n);
    keys.Int(&it.y, "%s_%dPrintY", prefix, n);
    it.varName = SjisLiteral("変数名エラー");
    keys.String(&it.varName, "%s_%dVarName", prefix, n);
    keys.Int(&it.max, "%s_%dMax", prefix, n);
    static const char* const kColor[4] = {"%s_%dColorR", "%s_%dColorG", "%s_%dColorB", "%s_%dColorA"};
    for (int c = 0; c < 4; ++c) keys.Int(&it.color[c], kColor[c], prefix, n);
    if (picFlag_) {
      keys.String(&fileName, "%s_%dfilename", prefix, n);
      if (pictures) it.picture = pictures->LoadSystemPicture(fileName);
    }
    if (type_ == kPie || type_ == kRadar) {
      // The box is square, its side the item height; a negative height
      // leaves the item width as the box height and no width, so such an
      // item draws nothing.
      const int side = it.sizeY;
      it.shape = std::make_unique<CGraphShape>(side, side >= 0 ? side : it.sizeX);
    }
  }
}

CStatusGraph::~CStatusGraph() = default;

void CStatusGraph::Print() {
  switch (type_) {
    case kBarsX: PrintBarsX(); break;
    case kBarsY: PrintBarsY(); break;
    case kPie: PrintPie(); break;
    case kLine: PrintLine(); break;
    case kRadar: PrintRadar(); break;
    default: break;
  }
}

namespace {

// A bar's box in colour: opaque at full opacity, else translucent by the
// opacity as a percentage.
void BarBox(const CStatusGraph::Item& it, int x, int y, int w, int h) {
  // Opacity 255 gives 100 and takes the opaque painter; 254 gives 99 and 128 gives 50, both
  // translucent.
  const int p = it.color[3] * 100 / 255;
  if (p == 100) {
    if (g_pBoxFill) g_pBoxFill->Paint(x, y, w, h, it.color[0], it.color[1], it.color[2]);
  } else if (g_pTransBoxFill) {
    g_pTransBoxFill->Paint(x, y, w, h, it.color[0], it.color[1], it.color[2], p);
  }
}

// A value of 30 with maximum 60, side 200 and 100 percent gives 30 * 100 * 200 / 6000 = 100. The
// result is not cut to the side: a value of 90 gives 300. Dividing last keeps the fraction until
// the end.
int BarLength(int64_t v, int64_t pct, int64_t side, int64_t max) {
  return static_cast<int>(std::clamp<int64_t>(v * pct * side / (max * 100), INT32_MIN, INT32_MAX));
}

}  // namespace

void CStatusGraph::PrintBarsX() {
  for (const Item& it : items_) {
    const int length = BarLength(it.value, percent, it.sizeX, AtLeastOne(it.max));
    if (length <= 0) continue;
    if (picFlag_) {
      if (it.picture) it.picture->Blt(it.x, it.y, 0, 0, length, it.sizeY, 1);
    } else {
      BarBox(it, it.x, it.y, length, it.sizeY);
    }
  }
}

void CStatusGraph::PrintBarsY() {
  for (const Item& it : items_) {
    const int length = BarLength(it.value, percent, it.sizeY, AtLeastOne(it.max));
    if (length <= 0) continue;
    // it.y is the bar's bottom row: with y = 100 and length 30 the top is 71 and rows 71 to 100
    // are filled. The picture part starts at sizeY - length, so its lower end stays in place as
    // the bar grows.
    const int top = PartSum(PartSum(it.y, -length), 1);
    if (picFlag_) {
      if (it.picture) it.picture->Blt(it.x, top, 0, PartSum(it.sizeY, -length), it.sizeX, length, 1);
    } else {
      BarBox(it, it.x, top, it.sizeX, length);
    }
  }
}

void CStatusGraph::PrintLine() {
  const int t = std::clamp(lineSize_, 0, 64);
  auto pointY = [](const Item& it, int64_t max) {
    // it.y is the zero line and values go up from it: y = 100, value 30 of 60 and size 40 give 80.
    return PartInt(static_cast<int64_t>(it.y) - static_cast<int64_t>(it.value) * it.sizeY / max);
  };
  for (size_t i = 0; i < items_.size(); ++i) {
    const Item& it = items_[i];
    const int64_t max = AtLeastOne(it.max);
    const int y0 = pointY(it, max);
    if (i + 1 < items_.size() && g_pLine) {
      const Item& next = items_[i + 1];
      const int y1 = pointY(next, max);
      // The thickness comes from t x t shifted lines: t = 3 shifts by -1 to 1, t = 4 by -2 to 1,
      // and t = 0 draws none.
      for (int oy = -(t / 2); oy <= t - 1 - t / 2; ++oy)
        for (int ox = -(t / 2); ox <= t - 1 - t / 2; ++ox)
          g_pLine->Draw(PartSum(it.x, ox), PartSum(y0, oy), PartSum(next.x, ox), PartSum(y1, oy), it.color[0],
                        it.color[1], it.color[2]);
    }
    // Drawn after the item's own line and the one ending at it, so the centred picture covers the
    // joint.
    if (picFlag_ && it.picture)
      it.picture->Put(PartSum(it.x, -it.picture->width / 2), PartSum(y0, -it.picture->height / 2), 1);
  }
}

void CStatusGraph::PrintPie() {
  if (items_.empty()) return;
  int64_t total = items_[0].max;
  // With the flag set the values' sum is the whole, so values of 20, 30 and 50 fill the circle as
  // 0 to 20, 20 to 50 and 50 to 100; otherwise the first item's maximum is the whole.
  if (perFlag_) {
    total = 0;
    for (const Item& it : items_) total += it.value;
  }
  const int sum = PartInt(std::max<int64_t>(total, 1));
  int64_t start = 0;
  for (Item& it : items_) {
    const int64_t end = start + it.value;
    if (it.shape) {
      it.shape->SetPie(PartInt(end), PartInt(start), sum);
      // SetPie leaves the state unset for a box without rows, and such an item is skipped.
      if (it.shape->State() == CGraphShape::kStatePie) Fill(it);
    }
    // Moved on even without a shape, so later sectors keep their place.
    start = end;
  }
}

void CStatusGraph::PrintRadar() {
  const int n = Count();
  for (int i = 0; i < n; ++i) {
    Item& it = items_[static_cast<size_t>(i)];
    if (!it.shape) continue;
    // The modulo closes the ring: of 5 items, item 4 joins up with item 0. Both values are
    // measured against this item's maximum.
    it.shape->SetRadar(n, i, it.value, items_[static_cast<size_t>((i + 1) % n)].value, it.max);
    if (it.shape->State() == CGraphShape::kStateRadar && n >= 3) Fill(it);
  }
}

void CStatusGraph::Fill(const Item& it) const {
  // Shapes are placed at the first item's position so that sectors of equal size share one centre;
  // the positions of later items have no effect here.
  const Item& first = items_[0];
  if (picFlag_)
    it.shape->FillPicture(it.picture, first.x, first.y);
  else
    it.shape->FillColor(it.color[0], it.color[1], it.color[2], it.color[3], first.x, first.y);
}
