/*
 * Draws the windows, the animated marks and the guide's face from signed distances and saves each
 * as a PNG. For a pixel, a painter measures the distance to a shape, Soft turns it into coverage
 * and Sheet::Over blends the colour on, so layers must go on back to front. Animation cells lie
 * side by side in a sheet, whereas a window's body and frame are stacked.
 */
#include "window_parts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "art_file.h"

namespace {

constexpr double kPi = 3.14159265358979;

struct Sheet {
  int w, h;
  std::vector<uint32_t> px;
  std::vector<uint8_t> alpha;
  Sheet(int width, int height) : w(width), h(height), px(size_t(width) * height), alpha(px.size(), 0) {}
  // Lays colour c at coverage a (0..1) over what the pixel holds.
  void Over(int x, int y, uint32_t c, double a) {
    if (x < 0 || y < 0 || x >= w || y >= h || a <= 0) return;
    a = std::min(a, 1.0);
    const size_t i = size_t(y) * w + x;
    // Each colour is weighted by its opacity and divided by the combined one, so a fully
    // transparent pixel takes c unchanged. The early return for a <= 0 keeps out above zero. Black
    // at 0.5 over opaque white gives 127.5, stored as 128.
    const double below = alpha[i] / 255.0, out = a + below * (1 - a);
    auto ch = [&](int s) {
      const double top = (c >> s) & 255, low = (px[i] >> s) & 255;
      return uint32_t(std::clamp(int((top * a + low * below * (1 - a)) / out + 0.5), 0, 255));
    };
    px[i] = (ch(16) << 16) | (ch(8) << 8) | ch(0);
    alpha[i] = uint8_t(std::clamp(int(out * 255 + 0.5), 0, 255));
  }
};

uint32_t Rgb(int r, int g, int b) { return (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b); }

uint32_t Mix(uint32_t a, uint32_t b, double t) {
  auto ch = [&](int s) { return int(((a >> s) & 255) * (1 - t) + ((b >> s) & 255) * t + 0.5); };
  return Rgb(ch(16), ch(8), ch(0));
}

// Coverage of a shape from its signed distance (negative inside), soft over
// about a pixel.
double Soft(double d) { return std::clamp(0.5 - d, 0.0, 1.0); }

double RoundRect(double x, double y, double hw, double hh, double r) {
  const double qx = std::fabs(x) - (hw - r), qy = std::fabs(y) - (hh - r);
  const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
}

double Ellipse(double x, double y, double rx, double ry) {
  // Zero exactly on the outline but only an estimate elsewhere: for radii 4.5 and 7, the point (0,
  // 14) gives 4.5 though it lies 7 away.
  const double k = std::sqrt((x * x) / (rx * rx) + (y * y) / (ry * ry));
  return (k - 1.0) * std::min(rx, ry);
}

// A window sheet of two rows: row 0 the body (a translucent gradient plate),
// row 1 the opaque frame drawn over it (an outer and an inner line).
Sheet WindowSheet(int w, int h, double radius, uint32_t top, uint32_t bottom, uint32_t line, double body_alpha) {
  Sheet s(w, 2 * h);
  const double hw = w / 2.0, hh = h / 2.0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double u = x + 0.5 - hw, v = y + 0.5 - hh;
      const double d = RoundRect(u, v, hw - 1, hh - 1, radius);
      s.Over(x, y, Mix(top, bottom, double(y) / h), Soft(d) * body_alpha);
      // The absolute value turns the filled shape into a line: this one is 2.4 wide, centred 1.5
      // inside the edge; the inner one is 1 wide, 6 inside.
      const double outer = std::fabs(d + 1.5) - 1.2;
      const double inner = std::fabs(d + 6.0) - 0.5;
      s.Over(x, h + y, line, Soft(outer));
      s.Over(x, h + y, Mix(line, top, 0.45), Soft(inner) * 0.8);
    }
  return s;
}

// The click-wait mark: a pale gold triangle pointing down that bobs over
// eight cells of 24 x 24.
Sheet CursorSheet() {
  constexpr int kCell = 24, kCells = 8;
  Sheet s(kCell * kCells, kCell);
  for (int c = 0; c < kCells; ++c) {
    // Positive is down: cell 2 sits 3 pixels lower and cell 6 3 pixels higher, and the last cell
    // leads back into the first.
    const double bob = 3.0 * std::sin(2 * kPi * c / kCells);
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x) {
        const double u = x + 0.5 - 12, v = y + 0.5 - 11 - bob;
        // Three half-planes: the top edge and the two slanted sides.
        const double d = std::max({-v - 5.0, 0.8 * u + 0.6 * v - 4.0, -0.8 * u + 0.6 * v - 4.0});
        // The slanted normals (0.8, 0.6) have length 1, so d is in pixels. The dark triangle goes
        // first, 1.2 larger, and shows only as a border.
        s.Over(c * kCell + x, y, Rgb(120, 90, 20), Soft(d - 1.2));
        s.Over(c * kCell + x, y, Mix(Rgb(255, 240, 170), Rgb(240, 190, 70), (v + 5) / 10), Soft(d));
      }
  }
  return s;
}

// Distance from a point to the segment a to b; clamping t makes the nearer end count beyond the
// ends. The ends must differ, or the divisor is zero.
double Segment(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// The pointer: a white arrow with a dark outline, its tip at (1, 1).
Sheet MouseSheet() {
  const double pts[][2] = {{1, 1}, {1, 21}, {6, 16.5}, {10, 25}, {13.5, 23.5}, {9.5, 15.5}, {16, 15.5}};
  constexpr int n = sizeof pts / sizeof pts[0];
  Sheet s(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      bool inside = false;
      double edge = 1e9;
      for (int i = 0, j = n - 1; i < n; j = i++) {
        // Each edge that crosses this row to the right of the point flips inside, so an odd count
        // means inside. The first test also skips level edges, which would make the divisor zero.
        if ((pts[i][1] > py) != (pts[j][1] > py) &&
            px < (pts[j][0] - pts[i][0]) * (py - pts[i][1]) / (pts[j][1] - pts[i][1]) + pts[i][0])
          inside = !inside;
        edge = std::min(edge, Segment(px, py, pts[i][0], pts[i][1], pts[j][0], pts[j][1]));
      }
      const double d = inside ? -edge : edge;
      // The dark arrow reaches 1 pixel past the outline and the white one stops 1 pixel short of
      // it, leaving a 2-pixel border.
      s.Over(x, y, Rgb(30, 30, 50), Soft(d - 1.0));
      s.Over(x, y, Mix(Rgb(255, 255, 255), Rgb(200, 210, 240), py / 26), Soft(d + 1.0));
    }
  return s;
}

// The guide's face in a round frame, three cells of 128 x 128: eyes open,
// half closed, closed (the blink runs there and back).
Sheet FaceSheet() {
  constexpr int kCell = 128;
  Sheet s(3 * kCell, kCell);
  const uint32_t hair = Rgb(90, 50, 30), skin = Rgb(250, 220, 200), dress = Rgb(200, 80, 110);
  for (int c = 0; c < 3; ++c)
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x) {
        const double u = x + 0.5 - 64, v = y + 0.5 - 64;
        const double frame = std::hypot(u, v) - 62;
        const int X = c * kCell + x;
        s.Over(X, y, Rgb(235, 225, 240), Soft(frame + 2));
        s.Over(X, y, Mix(Rgb(250, 240, 250), Rgb(210, 200, 230), (v + 64) / 128), Soft(frame + 4));
        // Clip everything inside the frame.
        const double in = Soft(frame + 4);
        // Multiplying by in cuts the shape at radius 58; the dress would otherwise run out past
        // the frame.
        s.Over(X, y, dress, in * Soft(Ellipse(u, v - 82, 46, 34)));
        s.Over(X, y, hair, in * Soft(Ellipse(u, v + 4, 44, 48)));
        s.Over(X, y, skin, in * Soft(Ellipse(u, v + 2, 32, 36)));
        // The max of two distances keeps their overlap: only the part of the ellipse above v =
        // -22, so the fringe ends in a straight line.
        s.Over(X, y, hair, in * Soft(std::max(Ellipse(u, v + 32, 40, 20), v + 22)));
        for (int side : {-1, 1}) {
          const double ex = u - side * 13, ey = v - 2;
          if (c == 0) s.Over(X, y, Rgb(40, 40, 60), Soft(Ellipse(ex, ey, 4.5, 7)));
          if (c == 0) s.Over(X, y, Rgb(255, 255, 255), Soft(Ellipse(ex + 1.5, ey + 3, 1.4, 1.8)));
          // Half closed is the open eye cut away above ey = -1; closed is a bar 10 wide and 2
          // high.
          if (c == 1) s.Over(X, y, Rgb(40, 40, 60), Soft(std::max(Ellipse(ex, ey, 4.5, 7), -ey - 1)));
          if (c == 2) s.Over(X, y, Rgb(40, 40, 60), Soft(std::max(std::fabs(ey - 2) - 1.0, std::fabs(ex) - 5)));
          s.Over(X, y, Rgb(245, 170, 170), 0.5 * Soft(Ellipse(u - side * 19, v - 12, 5, 3)));
        }
        // A small smile.
        const double r = std::hypot(u, v - 8);
        // Of the ring of radius 9, only the part below v = 14 remains, an arc about 3 pixels deep.
        s.Over(X, y, Rgb(180, 80, 80), Soft(std::max(std::fabs(r - 9) - 0.9, -(v - 14))));
      }
  return s;
}

// A notice plate with a check mark.
Sheet NoticeSheet() {
  Sheet s(160, 80);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 160; ++x) {
      const double u = x + 0.5 - 80, v = y + 0.5 - 40;
      const double d = RoundRect(u, v, 76, 36, 12);
      s.Over(x, y, Rgb(230, 235, 255), Soft(d));
      s.Over(x, y, Mix(Rgb(40, 70, 140), Rgb(20, 40, 90), (v + 40) / 80), Soft(d + 3));
      // The min joins the two strokes, and subtracting 4 makes them 8 pixels thick with round
      // ends.
      const double check = std::min(Segment(u, v, -22, 0, -8, 14), Segment(u, v, -8, 14, 24, -16)) - 4;
      s.Over(x, y, Rgb(150, 240, 170), Soft(check));
    }
  return s;
}

bool Save(const std::string& dir, const char* name, const Sheet& s) {
  return SaveArtPng(dir + "/" + name + ".png", s.w, s.h, s.px.data(), s.alpha.data());
}

}  // namespace

// A failed save doesn't keep the later sheets from being painted; it only makes the result false.
bool PaintWindowParts(const std::string& dir) {
  bool ok = Save(dir, "ta_meswin", WindowSheet(760, 134, 14, Rgb(30, 44, 96), Rgb(12, 18, 48), Rgb(200, 215, 255), 0.82));
  ok = Save(dir, "ta_namewin", WindowSheet(196, 36, 10, Rgb(96, 50, 96), Rgb(48, 24, 60), Rgb(255, 215, 235), 0.9)) && ok;
  ok = Save(dir, "mes_cur", CursorSheet()) && ok;
  ok = Save(dir, "ta_mouse", MouseSheet()) && ok;
  ok = Save(dir, "ta_sys_face1", FaceSheet()) && ok;
  ok = Save(dir, "ta_notice", NoticeSheet()) && ok;
  return ok;
}
