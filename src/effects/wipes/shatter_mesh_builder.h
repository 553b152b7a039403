// The fragment meshes of the shatter effect other than the built-in one:
// the three generated grids (staggered triangles, quads, bricks) with
// their random jitter, and the split files "qoz\hahen%d.xtx".
#pragma once

#include "effects/wipes/shatter_pattern.h"

// Grid kind 0, 1 or 2 for a W x H screen; density and jitter level as the
// script gives them (the jitter held to 0..4). Points are jittered with the
// shared generator, x before y. false for another kind.
bool BuildShatterGrid(int kind, int density, int jitter, int W, int H, ShatterMesh* out);

enum class SplitFileResult { kRead, kMissing, kInvalid };
// Reads split file number n: a point count and the points (inside the
// screen), then a polygon count and the polygons (3 to 15 indices each,
// each polygon's two chains from its top vertex never rising).
SplitFileResult ReadShatterSplitFile(int n, int W, int H, ShatterMesh* out);
// The words of a split file, checked as above (word 0 is not read).
SplitFileResult ParseShatterSplitWords(const int* words, int count, int W, int H, ShatterMesh* out);
