/*
 * Reads the layout and effects of the power marks, then draws a row of equal marks through
 * PrintCardCell. The shared tables are copied first and the list's values change only that copy,
 * so the card screen's own tables stay as they were.
 */
#include "parts/status/card_power_print.h"

#include <algorithm>
#include <cstdint>

#include "base/graphics/picture.h"
#include "parts/part_math.h"
#include "parts/status/status_keys.h"
#include "parts/window/sys_picture.h"

namespace {

// More marks than this come only from broken arguments.
constexpr int kMaxMarks = 1000;

}  // namespace

CCardPowerPrint::CCardPowerPrint(CNameList* list, const CardPowerTables& shared) : tables(shared) {
  const StatusKeys keys(list);
  keys.Int(&byCard, "cardPowerPicByCard");
  keys.Int(&cardNumber, "cardNumber");
  keys.Int(&byStatus, "cardPowerPicByStatus");
  for (int i = 0; i < CardPowerTables::kCount; ++i) {
    // The list counts types and seats from 1, the tables from 0: a setting of 3 is stored as 2.
    // The table is written only when the read reports a value.
    int type = tables.printType[i] + 1;
    if (keys.Int(&type, "cardPowerPrintType%d", i + 1)) tables.printType[i] = type - 1;
    int seat = tables.seat[i] + 1;
    if (keys.Int(&seat, "cardPowerSeatTable%d", i + 1)) tables.seat[i] = seat - 1;
    // Without the status switch every mark comes from the first column.
    if (!byStatus) tables.seat[i] = 0;
  }
  keys.Int(&tables.addColor[0], "cardPowerAddColorR");
  keys.Int(&tables.addColor[1], "cardPowerAddColorG");
  keys.Int(&tables.addColor[2], "cardPowerAddColorB");
  keys.Int(&tables.transPercent, "cardPowerTransPercent");
  keys.Int(&printX, "cardPowerPrintX");
  keys.Int(&printY, "cardPowerPrintY");
  keys.Int(&sizeX, "cardPowerSizeX");
  keys.Int(&sizeY, "cardPowerSizeY");
  // Has to follow the reading of sizeX: the step defaults to the mark's final width, which puts
  // the marks edge to edge.
  nextX = sizeX;
  keys.Int(&nextX, "cardPowerNextX");
  keys.Int(&nextY, "cardPowerNextY");
  const char* name = "ta_cardPower";
  keys.String(&name, "filenamecardPowerPic");
  own_.reset(NewSysPicture(name));
  // Print draws through this pointer, while own_ keeps ownership; pointing picture at another
  // strip neither frees nor takes over anything.
  picture = own_.get();
}

CCardPowerPrint::~CCardPowerPrint() = default;

void CCardPowerPrint::Print(int count, int k, int, int, int x, int y) {
  if (count <= 0 || k < 0 || k >= CardPowerTables::kCount) return;
  // With byCard set, seat 2 and cardNumber 5 give column 10, which at a mark width of 16 starts at
  // pixel 160. Without it the column is the seat itself.
  const int64_t column = int64_t{tables.seat[k]} * (byCard ? cardNumber : 1);
  const int sx = PartInt(column * sizeX);
  int64_t px = int64_t{x} + printX, py = int64_t{y} + printY;
  for (int i = 0; i < std::min(count, kMaxMarks); ++i) {
    PrintCardCell(picture, tables, k, sx, sizeX, sizeY, PartInt(px), PartInt(py));
    px += nextX;
    py += nextY;
  }
}
