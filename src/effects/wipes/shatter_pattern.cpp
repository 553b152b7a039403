/*
 * Holds a fixed table of points and a table of pieces that refer to them by index, and turns both
 * into a mesh for a given screen size. Only the points are scaled; the index lists are copied
 * unchanged. Neighbouring pieces name the same points, so a shared edge lands on the same pixels
 * for both at every size.
 */
#include "effects/wipes/shatter_pattern.h"

#include <algorithm>
#include <cstdint>

namespace {

// The row number is the index used in kPieces, so a point inserted or moved here renumbers the
// pieces' corners.
constexpr int kPoints[kShatterPoints][2] = {
    {0, 0},     {90, 0},    {215, 0},   {255, 0},   {421, 0},   {511, 0},   {639, 0},   {0, 70},    {166, 65},
    {188, 33},  {251, 50},  {320, 102}, {390, 72},  {494, 56},  {483, 86},  {460, 58},  {639, 87},  {0, 136},
    {26, 121},  {123, 175}, {188, 146}, {288, 169}, {480, 177}, {576, 155}, {639, 197}, {0, 188},   {80, 242},
    {109, 249}, {180, 278}, {266, 272}, {297, 224}, {356, 265}, {444, 235}, {538, 286}, {639, 249}, {0, 259},
    {0, 309},   {40, 343},  {114, 338}, {274, 330}, {393, 321}, {483, 347}, {547, 331}, {0, 385},   {91, 411},
    {208, 402}, {315, 381}, {425, 379}, {372, 408}, {493, 435}, {553, 377}, {639, 429}, {0, 479},   {22, 479},
    {47, 450},  {96, 456},  {121, 445}, {93, 479},  {215, 479}, {325, 466}, {309, 479}, {414, 479}, {453, 479},
    {536, 479}, {550, 479}, {639, 479}};

// Each entry has to stay below kShatterPoints, as nothing checks it when the mesh is built.
const std::vector<int> kPieces[kShatterPieces] = {
    {0, 7, 18, 19, 20, 8, 1},
    {1, 8, 2},
    {2, 9, 10, 3},
    {3, 10, 11, 12, 4},
    {4, 12, 13, 5},
    {5, 14, 22, 23, 16, 6},
    {13, 15, 14},
    {7, 17, 18},
    {9, 8, 20, 21, 11, 10},
    {15, 12, 11, 21, 30, 31, 32, 22, 14},
    {16, 23, 24},
    {18, 17, 25, 26, 27, 19},
    {20, 19, 27, 28, 29, 30, 21},
    {23, 22, 32, 33, 34, 24},
    {25, 35, 26},
    {26, 35, 36, 37, 38, 28, 27},
    {29, 28, 38, 44, 56, 45, 39},
    {30, 29, 39, 46, 47, 40, 31},
    {32, 31, 40, 41, 42, 33},
    {34, 33, 50, 51},
    {36, 43, 37},
    {38, 37, 43, 52, 53, 44},
    {44, 54, 55, 56},
    {54, 53, 57, 55},
    {45, 55, 57, 58},
    {39, 45, 58, 60, 59, 46},
    {47, 46, 59, 48},
    {48, 60, 61},
    {40, 48, 61, 62, 49, 41},
    {49, 62, 63},
    {42, 41, 49, 63, 64, 50},
    {50, 64, 65, 51}};

}  // namespace

ShatterMesh BuiltInShatterMesh(int W, int H) {
  ShatterMesh m;
  m.points.reserve(kShatterPoints);
  // The design's last column and row are the screen's edges at any size:
  // scaled like the other points they would fall short of them by up to
  // W / 640 - 1 pixels, and the pieces would leave a line uncovered there.
  auto scale = [](int v, int size, int design) {
    // At W = 1280 column 639 gives 1279, where plain scaling would give 1278.
    if (v >= design - 1) return size - 1;
    // The product is taken in 64 bits so that a large size cannot overflow; column 320 at W = 1280
    // gives 640.
    return static_cast<int>(std::min<int64_t>(static_cast<int64_t>(size) * v / design, size - 1));
  };
  // Appended in table order, which keeps the indices in the polygons valid.
  for (const auto& p : kPoints) m.points.push_back({scale(p[0], W, 640), scale(p[1], H, 480)});
  m.polygons.assign(std::begin(kPieces), std::end(kPieces));
  return m;
}
