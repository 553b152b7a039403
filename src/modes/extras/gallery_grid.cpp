/*
 * Plain arithmetic on the values passed in, with no state kept between calls.
 */
#include "modes/extras/gallery_grid.h"

#include <cstdint>

int GridHitCell(const GridGeometry& g, int x, int y) {
  // Widened before subtracting, so extreme coordinates can't overflow an int.
  const int64_t dx = static_cast<int64_t>(x) - g.printX, dy = static_cast<int64_t>(y) - g.printY;
  // Integer division rounds toward zero, so a point just left of or above
  // the grid would land in column or row 0.
  if (dx < 0 || dy < 0 || g.nextX < 1 || g.nextY < 1) return -1;
  const int64_t column = dx / g.nextX, row = dy / g.nextY;
  if (column >= g.columns || row >= g.rows) return -1;
  // With the default step of 166 and width of 133, an offset of 140 falls in the gap.
  if (dx % g.nextX >= g.sizeX || dy % g.nextY >= g.sizeY) return -1;
  return static_cast<int>(row * g.columns + column);
}

CellTable BuildCellTable(const std::vector<const char*>& names) {
  CellTable t;
  t.entries = static_cast<int>(names.size());
  t.start.clear();
  for (int j = 0; j < t.entries; ++j) {
    const char* name = names[static_cast<size_t>(j)];
    // The names a, @b, c give starts 0 and 2, then the closing 3: two cells.
    if (!name || name[0] != '@') t.start.push_back(j);
  }
  t.start.push_back(t.entries);
  return t;
}

int FindCellIndex(const CellTable& t, int entry) {
  for (int k = 0; k < t.Cells(); ++k)
    if (t.First(k) <= entry && entry < t.End(k)) return k;
  return 0;
}

int GridPageCount(int cells, int per_page) {
  if (per_page < 1) per_page = 1;
  // Rounds up: 12 cells at 12 a page make one page, 13 make two.
  return cells < 1 ? 1 : (cells - 1) / per_page + 1;
}
