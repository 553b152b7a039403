/*
 * Checks the list of changed screen rectangles, the limits at which it gives way to a full update,
 * the clipping arithmetic, and the creation and release of the back buffer. The code under test
 * works through globals: AddDirtyRect clips to the current screen size and updates DirtyRects,
 * DirtyRectCount and DirtyArea, while ClearDirtyRects begins the next frame. Tests that change the
 * screen size put 800 x 600 back, which the ClipToScreen cases assume without setting it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/graphics/all_picture.h"
#include "base/graphics/screen_buffer.h"

namespace {

// A fresh frame on a small screen: no rectangles, flags cleared.
class DirtyRectTest : public testing::Test {
 protected:
  void SetUp() override {
    ScreenWidth = 100;
    ScreenHeight = 80;
    // Must be zero before ClearDirtyRects runs, which would otherwise begin the frame with
    // FullUpdate set.
    AlwaysFullUpdate = 0;
    RedrawRequest = 0;
    CScreenBuffer::ClearDirtyRects();
  }
  void TearDown() override {
    ScreenWidth = 800;
    ScreenHeight = 600;
  }
  std::vector<DirtyRect> Listed() const {
    return std::vector<DirtyRect>(DirtyRects, DirtyRects + DirtyRectCount);
  }
};

bool Same(const DirtyRect& a, const DirtyRect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// out is compared only when listed is true, so dropped cases leave it zeroed.
struct ClipCase {
  DirtyRect in;
  bool listed;
  DirtyRect out;
};

TEST_F(DirtyRectTest, ClipsToTheScreenOrDrops) {
  // On the 100 x 80 screen the first case has its right edge at -10 + 30 = 20, hence 20 columns
  // from 0. In the last, -2000000000 + 2000000010 leaves 10.
  const ClipCase cases[] = {
      {{-10, -10, 30, 30}, true, {0, 0, 20, 20}},
      {{95, 0, 20, 10}, true, {95, 0, 5, 10}},
      {{10, 70, 5, 50}, true, {10, 70, 5, 10}},
      {{-5, 10, 200, 5}, true, {0, 10, 100, 5}},
      {{10, 10, 0, 10}, false, {}},
      {{10, 10, 10, -1}, false, {}},
      {{-20, 10, 20, 10}, false, {}},  // right edge exactly 0
      {{10, -20, 10, 20}, false, {}},
      {{100, 10, 5, 5}, false, {}},
      {{10, 80, 5, 5}, false, {}},
      {{INT32_MAX - 5, 0, 100, 10}, false, {}},
      {{-2000000000, 0, 2000000010, 10}, true, {0, 0, 10, 10}},
  };
  for (const ClipCase& c : cases) {
    // Empties the list again, so that the count is 0 or 1 and entry 0 belongs to this case.
    SetUp();
    AddDirtyRect(c.in.x, c.in.y, c.in.width, c.in.height);
    ASSERT_EQ(DirtyRectCount, c.listed ? 1 : 0) << c.in.x << "," << c.in.y;
    if (c.listed) {
      EXPECT_TRUE(Same(DirtyRects[0], c.out)) << c.in.x << "," << c.in.y;
    }
    EXPECT_EQ(FullUpdate, 0);
  }
}

// Containment works one way: a new rectangle inside a listed one is dropped, but a listed one
// inside a new one stays.
TEST_F(DirtyRectTest, EqualAndContainedRectanglesAreDroppedLargerOnesListed) {
  AddDirtyRect(10, 10, 20, 20);
  AddDirtyRect(10, 10, 20, 20);  // equal
  AddDirtyRect(15, 12, 5, 5);    // inside
  AddDirtyRect(10, 10, 20, 20);
  ASSERT_EQ(DirtyRectCount, 1);
  AddDirtyRect(5, 5, 40, 40);  // contains the first: both listed
  AddDirtyRect(25, 25, 10, 10);  // overlaps the first, inside the second
  AddDirtyRect(40, 40, 10, 10);  // overlaps the second only: listed
  ASSERT_EQ(DirtyRectCount, 3);
  EXPECT_EQ(DirtyArea, 400 + 1600 + 100);  // overlaps count twice
}

// The sum of areas decides, not the pixels covered: 5000 + 2900 + 100 reaches 100 x 80 = 8000
// although only 70 of the 80 rows are touched.
TEST_F(DirtyRectTest, AreaReachingTheScreenMakesAFullUpdate) {
  AddDirtyRect(0, 0, 100, 50);
  EXPECT_EQ(FullUpdate, 0);
  AddDirtyRect(0, 40, 100, 29);  // overlapping; 5000 + 2900 < 8000
  EXPECT_EQ(FullUpdate, 0);
  AddDirtyRect(0, 70, 100, 1);
  EXPECT_EQ(FullUpdate, 1);
  EXPECT_EQ(DirtyRectCount, 3);
}

TEST_F(DirtyRectTest, The256thRectangleMakesAFullUpdate) {
  // Distinct single pixels, so none is dropped as contained, and their total of 255 stays far
  // below the area limit. Only the count can trigger the update.
  for (int i = 0; i < 255; ++i) AddDirtyRect(i % 100, i / 100, 1, 1);
  EXPECT_EQ(DirtyRectCount, 255);
  EXPECT_EQ(FullUpdate, 0);
  AddDirtyRect(50, 50, 1, 1);
  EXPECT_EQ(DirtyRectCount, 255);
  EXPECT_EQ(FullUpdate, 1);
  EXPECT_EQ(IsFullUpdate(), 1);
}

// A request outlives one ClearDirtyRects and ends at the second, whereas AlwaysFullUpdate holds
// for as long as it is set.
TEST_F(DirtyRectTest, FullRedrawCoversThisFrameAndTheNext) {
  SetFullRedraw();  // while the frame draws
  EXPECT_EQ(IsFullUpdate(), 1);
  CScreenBuffer::ClearDirtyRects();  // next frame
  EXPECT_EQ(IsFullUpdate(), 1);
  CScreenBuffer::ClearDirtyRects();  // the one after
  EXPECT_EQ(IsFullUpdate(), 0);
  AlwaysFullUpdate = 1;
  CScreenBuffer::ClearDirtyRects();
  EXPECT_EQ(FullUpdate, 1);
  EXPECT_EQ(IsFullUpdate(), 1);
  AlwaysFullUpdate = 0;
}

// Arguments are changed in place only on success. With x = -19 and width 20 the right edge is 1,
// so one column remains.
TEST(ClipToScreen, ClipsOrLeavesValuesUnchanged) {
  struct Case {
    int x, y, w, h, ok, ox, oy, ow, oh;
  };
  const Case cases[] = {
      {-20, 0, 20, 10, 0, -20, 0, 20, 10},   // x + width exactly 0
      {-19, 0, 20, 10, 1, 0, 0, 1, 10},
      {790, 590, 20, 20, 1, 790, 590, 10, 10},
      {800, 0, 5, 5, 0, 800, 0, 5, 5},
      {0, 0, 0, 5, 0, 0, 0, 0, 5},
      {-5, -5, 900, 900, 1, 0, 0, 800, 600},
      // Extreme values: the edges must not overflow.
      {10, 10, 2147483647, 2147483647, 1, 10, 10, 790, 590},
      {-2147483647 - 1, 0, 2147483647, 10, 0, -2147483647 - 1, 0, 2147483647, 10},
      {2147483647, 2147483647, 2147483647, 1, 0, 2147483647, 2147483647, 2147483647, 1},
  };
  for (const Case& c : cases) {
    int x = c.x, y = c.y, w = c.w, h = c.h;
    EXPECT_EQ(ClipToScreen(x, y, w, h), c.ok);
    EXPECT_EQ(x, c.ox);
    EXPECT_EQ(y, c.oy);
    EXPECT_EQ(w, c.ow);
    EXPECT_EQ(h, c.oh);
  }
}

TEST(ScreenBuffer, CreateAndDestroyBringTheBlittersAndFreeThem) {
  {
    CScreenBuffer buffer;
    buffer.Create(64, 32, 0);
    EXPECT_EQ(ScreenWidth, 64);
    EXPECT_EQ(ScreenHeight, 32);
    EXPECT_EQ(ScreenClip.right, 64);
    EXPECT_EQ(ScreenClip.bottom, 32);
    ASSERT_NE(ScreenPixels, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(ScreenPixels) % 64, 0u);
    for (int i = 0; i < 64 * 34; ++i) ASSERT_EQ(ScreenPixels[i], 0u);  // spare rows too
    EXPECT_NE(g_pBltBeta, nullptr);
    ASSERT_NE(g_pYUVChangeBlt, nullptr);
    EXPECT_EQ(g_pYUVChangeBlt->table[0], 0x7FFFu);
    // Entry 3 is the truncated quotient 32767 / 3 = 10922.
    EXPECT_EQ(g_pYUVChangeBlt->table[3], 0x7FFFu / 3);
    buffer.Destroy();
    EXPECT_EQ(ScreenPixels, nullptr);
    EXPECT_EQ(g_pBltBeta, nullptr);
    EXPECT_EQ(g_pStretchAddSubBlt, nullptr);
  }  // the destructor's second Destroy does nothing
  // Create set these globals to 64 x 32; later tests rely on the usual size.
  ScreenWidth = 800;
  ScreenHeight = 600;
  ScreenClip = {0, 0, 800, 600};
}

}  // namespace
