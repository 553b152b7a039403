// The shatter: its parameters, the mesh cache with the built-in pattern,
// the generated grids and the split files (written here as the text the
// game data hold), and the flight of a fragment frame by frame.
#include <gtest/gtest.h>

#include "effects/wipes/effect_hahen.h"
#include "effects/wipes/polygon_scan.h"
#include "effects/wipes/shatter_mesh_builder.h"
#include "host/host_dialog.h"
#include "support/scratch.h"
#include "wipe_fixture.h"

namespace {

using Shatter = WipeTest;

CEffectHahen* Hahen(CEffectControl& c) { return dynamic_cast<CEffectHahen*>(c.GetEffect(81)); }

// One quad over columns 0-15 and rows 0-7, listed from its top vertex
// down the left side: word 0 (not read), 4 points, 1 polygon.
constexpr const char* kQuadFile = "hahen 4  0 0  0 7  15 7  15 0\r\n1  4 0 1 2 3\r\n";

TEST_F(Shatter, DefaultsAndTheBuiltInPattern) {
  SetPicture(5, kW, kH, Coded);
  ASSERT_EQ(Start(5, 81, {}), 1);
  const int want[] = {20, 20, 100, 100, kW / 2, kH / 2, 0, 20, 0, 0, 100, 100, 0, 0, 0, 0, 0, 0, 0};
  for (int k = 0; k < 19; ++k) EXPECT_EQ(L(5)[28 + k], want[k]) << "word " << 28 + k;
  EXPECT_EQ(L(5)[2], 81);
  const ShatterMesh* builtIn = Hahen(C())->FindMesh({0, 0, 0, 0, 0});
  ASSERT_NE(builtIn, nullptr);
  EXPECT_EQ(builtIn->points.size(), 66u);
  EXPECT_EQ(builtIn->polygons.size(), 32u);
  // Type 0 forces the key values to 0; type 2 keeps only the file number.
  ASSERT_EQ(Start(5, 81, {20, 100, 100, 8, 4, 0, 100, 0, 0, 100, 100, 0, 0, 0, 7, 7, 7, 7}), 1);
  EXPECT_EQ(L(5)[43] | L(5)[44] | L(5)[45] | L(5)[46], 0);
  EXPECT_EQ(Hahen(C())->CachedMeshes(), 1u);
}

TEST_F(Shatter, FragmentFliesFallsAndFades) {
  ScratchDir dir;
  dir.Write("qoz/hahen3.xtx", kQuadFile);
  const struct {
    std::vector<int32_t> params;
    int frame;
    int ox, oy;
    uint32_t alpha;
  } cases[] = {
      // Speed 10 %, no gravity, the centre 3 columns left of the quad's
      // (7, 3): vx = (3 / 200 + 1) x 10 x 0.3 = 3.045 per frame.
      {{10, 10, 0, 4, 3, 0, 100, 0, 0, 100, 100, 0, 0, 2, 3}, 1, 3, 0, 256},
      {{10, 10, 0, 4, 3, 0, 100, 0, 0, 100, 100, 0, 0, 2, 3}, 2, 6, 0, 256},
      // Gravity 100 %: 0.5 x F^2 rows down.
      {{10, 10, 100, 4, 3, 0, 100, 0, 0, 100, 100, 0, 0, 2, 3}, 2, 6, 2, 256},
      // Drifting at a tenth of the speed for the first 5 frames.
      {{100, 10, 0, 4, 3, 5, 100, 0, 0, 100, 100, 0, 0, 2, 3}, 4, 1, 0, 256},
      // Fading out: at frame 5 of 10 the opacity is 50 %, 128 of 256.
      {{10, 10, 0, 4, 3, 0, 100, 0, 0, 0, 100, 0, 0, 2, 3}, 5, 15, 0, 128},
  };
  for (const auto& c : cases) {
    Make(kW, kH, 16);
    SetPicture(5, kW, kH, Coded);
    ASSERT_EQ(Start(5, 81, c.params), 1);
    L(5)[27] = c.frame;
    FillScreen(0x00FFFFFF);
    C().GetEffect(81)->Print(L(5), 5);
    ExpectScreen(
        [&](int x, int y) {
          const int sx = x - c.ox, sy = y - c.oy;
          // The quad reaches the screen's last column and row: it covers them.
          if (sx < 0 || sx >= 16 || sy < 0 || sy >= 8) return 0x00FFFFFFu;
          if (c.alpha == 256) return Coded(sx, sy);
          uint32_t out = 0;
          for (int k = 0; k < 32; k += 8)
            out |= ((((Coded(sx, sy) >> k) & 0xFF) * c.alpha + ((0x00FFFFFFu >> k) & 0xFF) * (256 - c.alpha)) / 256) << k;
          return out;
        },
        ("fragment at frame " + std::to_string(c.frame)).c_str());
  }
  // A picture smaller than the screen is read only where it has pixels.
  Picture(5, 6, 3, Coded);
  L(5)[27] = 0;
  C().GetEffect(81)->Print(L(5), 5);
}

TEST_F(Shatter, SplitFilesAreCheckedAndReportedOncePerKey) {
  ScratchDir dir;
  const struct {
    const char* text;
    const char* caption;
  } files[] = {
      {nullptr, "\x95\xaa\x8a\x84" "File Not Found"},
      // A polygon of 16 vertices.
      {"h 4 0 0 0 7 15 7 15 0 1 16 0 1 2 3 0 1 2 3 0 1 2 3 0 1 2 3", "\x95\xaa\x8a\x84" "File Format Error"},
      // A point outside the screen, an index past the points.
      {"h 4 0 0 0 8 15 7 15 0 1 4 0 1 2 3", "\x95\xaa\x8a\x84" "File Format Error"},
      {"h 4 0 0 0 7 15 7 15 0 1 4 0 1 2 4", "\x95\xaa\x8a\x84" "File Format Error"},
      // One polygon more than counted.
      {"h 4 0 0 0 7 15 7 15 0 1 4 0 1 2 3 3 0 1 2", "\x95\xaa\x8a\x84" "File Format Error"},
      // A side that rises again: the fill could not walk it.
      {"h 5 0 0 0 7 8 2 15 7 15 0 1 5 0 1 2 3 4", "\x95\xaa\x8a\x84" "File Format Error"},
      // Words after the last polygon that do not form one are ignored.
      {"h 4 0 0 0 7 15 7 15 0 1 4 0 1 2 3 9 9", nullptr},
  };
  int number = 10;
  for (const auto& f : files) {
    Make(kW, kH, 16);
    SetPicture(5, kW, kH, Coded);
    const std::string name = "qoz/hahen" + std::to_string(number) + ".xtx";
    if (f.text) dir.Write(name, f.text);
    HostTakeBoxes();
    ASSERT_EQ(Start(5, 81, {10, 100, 100, 8, 4, 0, 100, 0, 0, 100, 100, 0, 0, 2, number}), 1);
    const auto boxes = HostTakeBoxes();
    const ShatterMesh* mesh = Hahen(C())->FindMesh({2, number, 0, 0, 0});
    ASSERT_NE(mesh, nullptr);
    if (f.caption) {
      ASSERT_EQ(boxes.size(), 1u) << number;
      EXPECT_EQ(boxes[0].caption, f.caption);
      EXPECT_EQ(boxes[0].text, "qoz\\hahen" + std::to_string(number) + ".xtx");
      EXPECT_EQ(mesh->polygons.size(), 32u) << "the built-in pattern";
    } else {
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(mesh->polygons.size(), 1u);
    }
    ASSERT_EQ(Start(5, 81, {10, 100, 100, 8, 4, 0, 100, 0, 0, 100, 100, 0, 0, 2, number}), 1);
    EXPECT_TRUE(HostTakeBoxes().empty()) << "a key is built once";
    ++number;
  }
}

TEST(ShatterGrids, GeneratedGridsAreWholeMeshes) {
  const struct {
    int kind, density, jitter;
    size_t points, polygons;
  } cases[] = {
      {1, 0, 0, 9, 4},    // 2 x 2 quads
      {0, 0, 0, 12, 10},  // R = 2, C = 2: 2 bands of 2C + 1 triangles
      {2, 0, 0, 16, 5},   // n = 2 bricks, then 3 on the odd row
      {0, 3, 4, 9 * 12, 8 * 21},
      {1, 3, 4, 9 * 11, 80},
      {2, 3, 4, 8 * 2 * 12, 4 * 10 + 4 * 11},
  };
  for (const auto& c : cases) {
    ShatterMesh m;
    ASSERT_TRUE(BuildShatterGrid(c.kind, c.density, c.jitter, 640, 480, &m));
    EXPECT_EQ(m.points.size(), c.points) << "kind " << c.kind << " density " << c.density;
    EXPECT_EQ(m.polygons.size(), c.polygons) << "kind " << c.kind << " density " << c.density;
    for (const auto& poly : m.polygons) EXPECT_TRUE(PolygonIsMonotone(m.points, poly));
  }
  // Without jitter the quads are the regular grid.
  ShatterMesh m;
  ASSERT_TRUE(BuildShatterGrid(1, 0, 0, 640, 480, &m));
  const ShatterPoint want[9] = {{0, 0}, {320, 0}, {639, 0}, {0, 240}, {320, 240}, {639, 240}, {0, 479}, {320, 479}, {639, 479}};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(m.points[i].x, want[i].x);
    EXPECT_EQ(m.points[i].y, want[i].y);
  }
  EXPECT_FALSE(BuildShatterGrid(3, 0, 0, 640, 480, &m));
}

}  // namespace
