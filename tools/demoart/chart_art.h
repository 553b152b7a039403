// The pictures of the demo's route chart: the chart's background pages and
// its tiled centre picture, the node plates (a sheet of cells by node
// number), the unseen plate, the current-node cursor, the completion star,
// the mini map's base, dots and window, the completion panel and its digits,
// the description window, the grab hand and the warning dialog.
#pragma once

#include <string>

bool PaintChartArt(const std::string& dir);
