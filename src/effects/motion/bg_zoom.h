// The zoom into a rectangle of a full-screen picture shared by the
// background zoom (37) and the clipped zoom (122): which part of the
// picture fills the screen at this frame, and the copy of a run of screen
// pixels from it.
#pragma once

#include <cstdint>

class CPicture;
struct EffectLayer;

struct BgZoom {
  int32_t left;
  int32_t top;
  int32_t stepX;  // 16.16
  int32_t stepY;
};

// Parameters 1-9 of both effects into words 29-37: frames, the rectangle
// (clamped to the screen), easing mode and period, zoom at the end and start.
void SetBgZoomWords(EffectLayer& r, int count, const int32_t* params, int cap);
// False when the zoom leaves no source rectangle.
bool WorkOutBgZoom(const EffectLayer& r, BgZoom* z);
// The source column of every screen column (W entries), the same on every
// row, followed by their plan (ColumnPlanSize(W) more words, picked_rows.h).
void BgZoomColumns(const BgZoom& z, int32_t* columns);
// Screen row `row`, columns first..first+count-1, from the picture (which
// holds at least the screen's size), through the column table.
void CopyBgZoomRun(const CPicture& pic, const BgZoom& z, const int32_t* columns, int row, int first, int count);
