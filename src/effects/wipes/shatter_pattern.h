// The built-in shatter pattern, designed for 640 x 480: 66 points and 32
// convex pieces, each listed from its top vertex down the left side and
// back up the right side. Shared by the shatter effect and the shatter wipe.
#pragma once

#include <vector>

struct ShatterPoint {
  int x, y;
};

struct ShatterMesh {
  std::vector<ShatterPoint> points;
  // Each polygon: its vertex indices into points (3 to 15 of them).
  std::vector<std::vector<int>> polygons;
};

constexpr int kShatterPoints = 66;
constexpr int kShatterPieces = 32;

// The pattern scaled to a W x H screen: (min(W x X / 640, W - 1),
// min(H x Y / 480, H - 1)), and the design's last column and row (X = 639,
// Y = 479) on the screen's last column and row.
ShatterMesh BuiltInShatterMesh(int W, int H);
