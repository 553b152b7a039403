// The arithmetic the thumbnail grid and the scene list share: which cell of
// a page lies under a point, and how a row of picture entries falls into
// cells (an entry starting with '@' is a variant of the entry before it).
#pragma once

#include <cstddef>
#include <vector>

struct GridGeometry {
  int printX = 85, printY = 113;
  int nextX = 166, nextY = 124;
  int sizeX = 133, sizeY = 100;
  int columns = 4, rows = 3;
  int PerPage() const { return columns * rows; }
};

// The page-local cell under (x, y), or -1: outside the page, in a gap
// between cells, or left of or above the first cell.
int GridHitCell(const GridGeometry& g, int x, int y);

// The cells of one row: start[k] is the first entry of cell k and
// start[cells] the row's entry count, so cell k covers start[k] ..
// start[k + 1] - 1. Entries starting with '@' before the first plain entry
// belong to no cell.
struct CellTable {
  int entries = 0;
  std::vector<int> start{0};
  int Cells() const { return static_cast<int>(start.size()) - 1; }
  int First(int k) const { return start[static_cast<size_t>(k)]; }
  int End(int k) const { return start[static_cast<size_t>(k) + 1]; }
};

// names[j] is the text of entry j (null counts as a plain entry).
CellTable BuildCellTable(const std::vector<const char*>& names);

// The cell holding entry; 0 when none does.
int FindCellIndex(const CellTable& t, int entry);

// Pages for a number of cells: at least 1.
int GridPageCount(int cells, int per_page);
