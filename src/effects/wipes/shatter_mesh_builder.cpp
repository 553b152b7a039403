/*
 * Builds a mesh as a list of points plus polygons that index into it, either computed or read from
 * a file. BuildShatterGrid settles the grid size and hands an emptied mesh to one of three
 * generators, which append to it. ReadShatterSplitFile turns a list file into integers, which
 * ParseShatterSplitWords checks and converts. When either route fails, the caller's mesh is left
 * as it was. Jitter comes from GameRand, so the order of the calls decides the shape of the mesh.
 */
#include "effects/wipes/shatter_mesh_builder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/lists/name_list.h"
#include "effects/game_random.h"
#include "effects/wipes/polygon_scan.h"

namespace {

// An amplitude of 0 or less takes no number from the generator. Amplitude 3 turns a non-negative
// draw into -3..3.
int Jitter(int amplitude) {
  if (amplitude <= 0) return 0;
  return GameRand() % (2 * amplitude + 1) - amplitude;
}

// A grid point (x, y) moved by up to (ax, ay) at random when the mesh
// jitters, then put on the screen's edge where its row or column is the
// grid's first or last.
ShatterPoint GridPoint(int x, int y, int jitter, int ax, int ay, bool top, bool bottom, bool left, bool right,
                       int W, int H) {
  // Border points draw as well, though the lines below overwrite part of the result. Pinning has
  // to come last, or jitter would pull the outer pieces away from the screen's edge.
  if (jitter > 0) {
    x += Jitter(ax);
    y += Jitter(ay);
  }
  if (top) y = 0;
  if (bottom) y = H - 1;
  if (left) x = 0;
  if (right) x = W - 1;
  return {x, y};
}

// Triangle (a, b, c) with two top points a and c: listed from the higher.
std::vector<int> TopPair(int first, int bottom, int second, const std::vector<ShatterPoint>& p) {
  // Both lists go round the triangle in the same direction and differ only in the starting vertex;
  // at equal heights second comes first.
  if (p[first].y < p[second].y) return {first, bottom, second};
  return {second, first, bottom};
}

// Odd point rows sit half a cell to the left. Every row holds T points so that r * T + k finds any
// of them, though no polygon uses the last point of an even row. With W = 640 and C = 8, an odd
// row has x = 0, 40, 120, ..., 600, 639 before jitter.
void Staggered(int R, int C, int jitter, int W, int H, ShatterMesh* m) {
  const int T = C + 2, cw = W / C, ch = H / R;
  // At the highest level, 4, a point moves by at most 40% of a cell, less than the half cell
  // between an odd row's first two points, so they keep their order.
  const int ax = jitter * cw / 10, ay = jitter * ch / 10;
  for (int r = 0; r <= R; ++r)
    for (int k = 0; k < T; ++k) {
      const int x = static_cast<int>(int64_t{W} * k / C) - ((r & 1) ? cw / 2 : 0);
      const int y = static_cast<int>(int64_t{r} * H / R);
      m->points.push_back(GridPoint(x, y, jitter, ax, ay, r == 0, r == R, k == 0, (r & 1) ? k == C + 1 : k >= C, W, H));
    }
  const auto& p = m->points;
  for (int r = 0; r < R; ++r) {
    auto top = [&](int k) { return r * T + k; };
    auto bot = [&](int k) { return (r + 1) * T + k; };
    if ((r & 1) == 0) {
      for (int k = 0; k < C; ++k) {
        m->polygons.push_back(TopPair(top(k), bot(k + 1), top(k + 1), p));
        m->polygons.push_back({top(k), bot(k), bot(k + 1)});
      }
      m->polygons.push_back({top(C), bot(C), bot(C + 1)});
    } else {
      for (int k = 1; k <= C; ++k) {
        m->polygons.push_back(TopPair(top(k - 1), bot(k - 1), top(k), p));
        m->polygons.push_back({top(k), bot(k - 1), bot(k)});
      }
      m->polygons.push_back(TopPair(top(C), bot(C), top(C + 1), p));
    }
  }
}

void Quads(int R, int C, int jitter, int W, int H, ShatterMesh* m) {
  const int ax = jitter * (W / C) / 10, ay = jitter * (H / R) / 10;
  for (int r = 0; r <= R; ++r)
    for (int k = 0; k <= C; ++k) {
      const int x = static_cast<int>(int64_t{W} * k / C), y = static_cast<int>(int64_t{H} * r / R);
      m->points.push_back(GridPoint(x, y, jitter, ax, ay, r == 0, r == R, k == 0, k == C, W, H));
    }
  for (int r = 0; r < R; ++r)
    for (int k = 0; k < C; ++k) {
      const int t0 = r * (C + 1) + k, t1 = t0 + 1, b0 = t0 + C + 1, b1 = b0 + 1;
      // The list starts at the higher of the two upper corners; both forms keep the same direction
      // round the quad.
      if (m->points[t0].y < m->points[t1].y) {
        m->polygons.push_back({t0, b0, b1, t1});
      } else {
        m->polygons.push_back({t1, t0, b0, b1});
      }
    }
}

// Each row of bricks stores its own upper and lower points instead of sharing them, since the
// joints of neighbouring rows do not line up. The lower edge is jittered once for the whole row
// and handed on as the next row's top, so the rows meet without a gap. Odd rows begin and end with
// a part brick and so have one more.
void Bricks(int R, int jitter, int W, int H, ShatterMesh* m) {
  const int n = R * 4 / 3, cw = W / n, ch = H / R;
  const int ax = cw * jitter / 20, ay = jitter * ch / 10;
  int top = 0;
  for (int r = 0; r < R; ++r) {
    std::vector<int> xs(static_cast<size_t>(n + 2));
    for (int e = 0; e <= n + 1; ++e) {
      int x = e * cw - ((r & 1) ? cw / 2 : 0);
      if (jitter > 0) x += Jitter(ax);
      if (e == 0) x = 0;
      if ((r & 1) ? e == n + 1 : e >= n) x = W - 1;
      xs[static_cast<size_t>(e)] = x;
    }
    int bottom = (r + 1) * ch + (jitter > 0 ? Jitter(ay) : 0);
    if (r == R - 1) bottom = H - 1;
    const int first = static_cast<int>(m->points.size());
    for (int e = 0; e <= n + 1; ++e) {
      m->points.push_back({xs[static_cast<size_t>(e)], top});
      m->points.push_back({xs[static_cast<size_t>(e)], bottom});
    }
    const int bricks = (r & 1) ? n + 1 : n;
    for (int e = 0; e < bricks; ++e) {
      // Points lie in pairs, upper then lower, for each joint; the brick runs upper left, lower
      // left, lower right, upper right.
      const int a = first + 2 * e;
      m->polygons.push_back({a, a + 1, a + 3, a + 2});
    }
    top = bottom;
  }
}

}  // namespace

bool BuildShatterGrid(int kind, int density, int jitter, int W, int H, ShatterMesh* out) {
  if (kind < 0 || kind > 2 || W < 1 || H < 1) return false;
  // The grid of a huge density would not fit any screen: rows beyond the
  // screen's height add nothing.
  const int64_t rows = 2 * static_cast<int64_t>(std::max(density, 0)) + 2;
  // Density 4 asks for 10 rows and gets 13 columns; density 1000 on a 480-row screen is cut from
  // 2002 rows to 240.
  const int R = static_cast<int>(std::min<int64_t>(rows, std::max(H / 2, 2)));
  const int C = std::max(R * 4 / 3, 1);
  // Past this test W / C and H / R are at least 1, so no cell has zero size.
  if (R > H || C > W) return false;
  jitter = std::clamp(jitter, 0, 4);
  *out = ShatterMesh{};
  if (kind == 0) Staggered(R, C, jitter, W, H, out);
  if (kind == 1) Quads(R, C, jitter, W, H, out);
  if (kind == 2) Bricks(R, jitter, W, H, out);
  return true;
}

SplitFileResult ParseShatterSplitWords(const int* w, int count, int W, int H, ShatterMesh* out) {
  if (count < 2) return SplitFileResult::kInvalid;
  const int64_t V = w[1];
  // The last coordinate is word 2 * V + 1. With V = 3 the points fill words 2 to 7, the polygon
  // count is word 8 and the first polygon starts at word 9.
  if (V <= 0 || 2 * V + 1 >= count) return SplitFileResult::kInvalid;
  ShatterMesh m;
  for (int64_t i = 0; i < V; ++i) {
    const int x = w[2 + 2 * i], y = w[3 + 2 * i];
    if (x < 0 || x >= W || y < 0 || y >= H) return SplitFileResult::kInvalid;
    m.points.push_back({x, y});
  }
  int64_t at = 2 * V + 2;
  if (at >= count) return SplitFileResult::kInvalid;
  const int64_t P = w[at++];
  if (P <= 0) return SplitFileResult::kInvalid;
  // One polygon at w[at]: its count and indices; false when the words that
  // follow do not form one.
  auto polygon = [&](int64_t pos, std::vector<int>* poly) {
    if (pos >= count) return false;
    const int64_t c = w[pos];
    if (c < 3 || c > 15 || pos + c >= count) return false;
    poly->clear();
    for (int64_t k = 1; k <= c; ++k) {
      const int idx = w[pos + k];
      if (idx < 0 || idx >= V) return false;
      poly->push_back(idx);
    }
    return true;
  };
  std::vector<int> poly;
  for (int64_t i = 0; i < P; ++i) {
    if (!polygon(at, &poly)) return SplitFileResult::kInvalid;
    // The fill walks both sides down from the top vertex.
    if (!PolygonIsMonotone(m.points, poly)) return SplitFileResult::kInvalid;
    m.polygons.push_back(poly);
    at += 1 + static_cast<int64_t>(poly.size());
  }
  // Another well-formed polygon after the last counted one means the count is too low, so the file
  // is refused. Trailing words that do not form a polygon are accepted.
  if (polygon(at, &poly)) return SplitFileResult::kInvalid;
  *out = std::move(m);
  return SplitFileResult::kRead;
}

SplitFileResult ReadShatterSplitFile(int n, int W, int H, ShatterMesh* out) {
  char path[64];
  std::snprintf(path, sizeof path, "qoz\\hahen%d.xtx", n);
  CNameList list(64);
  if (!list.LoadFile(path, 0, 1)) return SplitFileResult::kMissing;
  std::vector<int> words(static_cast<size_t>(std::max(list.Count(), 0)));
  // Each list entry becomes one word, and text that is not a number reads as 0. An empty list ends
  // as kInvalid, because the parser tests the count before it reads a word.
  for (int i = 0; i < list.Count(); ++i) words[static_cast<size_t>(i)] = std::atoi(list.GetName(i));
  return ParseShatterSplitWords(words.data(), static_cast<int>(words.size()), W, H, out);
}
