// The contact sheet's cells. Each cell is drawn on its own back buffer of
// kCellW x kCellH (so that clipping at the cell's edges is the real clipping
// at the screen's edges), already filled with the test background; the
// painter draws into ScreenPixels, and the sheet copies the cell out and
// writes its label under it.
//
// Files of this folder register cells at static initialisation:
//   static const SheetCellRegistrar kCell(1000, "FADE 50", [] { ... });
// Cells are laid out by their order number, then by registration; the
// blitters use 100..999, the filters and painters 1000 and up.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CPicture;

constexpr int kCellW = 160;
constexpr int kCellH = 120;

struct SheetCell {
  int order;
  std::string label;
  std::function<void()> paint;
};

std::vector<SheetCell>& SheetCells();

struct SheetCellRegistrar {
  SheetCellRegistrar(int order, std::string label, std::function<void()> paint) {
    SheetCells().push_back({order, std::move(label), std::move(paint)});
  }
};

// The background every cell starts from: a checkerboard of two greys under
// a horizontal colour ramp, so that blends and filters show.
void SheetBackground();

// Test pictures, made on first use and kept for the run, all loaded.
// 64 x 48 colour ramp, no mask: red by column, green by row, blue falling.
CPicture& SheetRamp();
// 64 x 48 sprite on a magenta ground (the colour key, its top-left pixel):
// a diamond of colour bands and a ring.
CPicture& SheetKeyed();
// 64 x 48 colour bands with a mask falling from 255 in the middle to 0 at
// the edges (a radial gradient), valid rectangle the whole picture.
CPicture& SheetMasked();
// 64 x 48 palette picture (8-bit indices): bands through a rainbow palette,
// index 0 (the key) around them.
CPicture& SheetPalette();
// A cell-sized picture of vertical colour bars, for the whole-screen blends.
CPicture& SheetFullScreen();
