// Floating parts over the finished frame: the background store, the scene
// option buttons with their decorations, and the anime pictures that float.
#include <vector>

#include "base/graphics/picture.h"
#include "parts/anime_picture.h"
#include "parts/auto_save_sub_data.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/scene_option_button.h"
#include "parts/floating_layer_back.h"
#include "parts_fixture.h"
#include "support/scratch.h"
#include "writers/dwq_writer.h"

namespace {

using FloatingTest = PartsTest;

// Draws a solid w x h rectangle as a floating part would, after saving.
void DrawFloating(CFloatingLayerBack& store, int slot, int x, int y, int w, int h, uint32_t colour) {
  // A failed assertion in this helper leaves only the helper, and the calling test goes on. The
  // buffer has to come first, because a slot without a picture refuses to save.
  ASSERT_EQ(store.GetBuffer(slot, w, h), 1);
  store.SaveBack(slot, x, y);
  // Clipped by hand to the screen: x -6 with width 20 paints columns 0 to 13.
  for (int j = std::max(y, 0); j < std::min(y + h, ScreenHeight); ++j)
    for (int i = std::max(x, 0); i < std::min(x + w, ScreenWidth); ++i) ScreenPixels[j * ScreenWidth + i] = colour;
}

TEST_F(FloatingTest, OverlappingPartsPutBackLeaveTheScreenAsItWas) {
  FillPattern();
  const std::vector<uint32_t> before = Screen();
  CFloatingLayerBack store;
  // Drawn in descending slot order, the lowest slot last (as the mouse is),
  // partly off screen as well.
  DrawFloating(store, 32, 10, 10, 30, 20, 0x00FF0000);
  DrawFloating(store, 4, 20, 15, 16, 16, 0x0000FF00);
  DrawFloating(store, 2, -6, 40, 20, 20, 0x000000FF);
  DrawFloating(store, 0, 25, 20, 50, 8, 0x00FFFFFF);
  // The part drawn last must go back first. At (26, 21) slot 32 saved the pattern, slot 4 saved
  // red and slot 0 saved green; restoring 0, 4, 32 ends on the pattern, while the reverse order
  // would leave green.
  store.RestoreAll();
  EXPECT_EQ(Screen(), before);
  for (int slot : {0, 2, 4, 32}) EXPECT_EQ(store.IsSaved(slot), 0);
  // A frame in which nothing is drawn puts nothing back.
  ScreenPixels[0] = 0x00ABCDEF;
  store.RestoreAll();
  EXPECT_EQ(At(0, 0), 0x00ABCDEFu);
}

TEST_F(FloatingTest, SlotsKeepTheirLargerPictureAndRefuseBadNumbers) {
  CFloatingLayerBack store;
  ASSERT_EQ(store.GetBuffer(5, 20, 10), 1);
  const CPicture* big = store.Picture(5);
  ASSERT_EQ(store.GetBuffer(5, 8, 4), 1);
  EXPECT_EQ(store.Picture(5), big) << "a smaller request keeps the picture";
  EXPECT_EQ(store.UsedWidth(5), 8);
  FillPattern();
  const std::vector<uint32_t> before = Screen();
  // The used size is 8 x 4, so the saved area is columns 2 to 9 and rows 2 to 5. (9, 5) is its
  // last pixel, and (10, 2) and (2, 6) are the first ones outside.
  store.SaveBack(5, 2, 2);
  Fill(0);
  store.RestoreBack(5);
  EXPECT_EQ(At(2, 2), before[2 * kW + 2]);
  EXPECT_EQ(At(9, 5), before[5 * kW + 9]);
  EXPECT_EQ(At(10, 2), 0u) << "only the used size goes back";
  EXPECT_EQ(At(2, 6), 0u);
  // One larger side is enough for a new picture: 30 exceeds the old width 20, although 4 is below
  // the old height 10.
  ASSERT_EQ(store.GetBuffer(5, 30, 4), 1);
  EXPECT_EQ(store.Picture(5)->width, 30);
  EXPECT_EQ(store.Picture(5)->height, 4) << "replaced by exactly the new size";
  for (int slot : {-1, 64}) {
    EXPECT_EQ(store.GetBuffer(slot, 4, 4), 0);
    EXPECT_EQ(store.SaveBack(slot, 0, 0), 0);
    EXPECT_EQ(store.RestoreBack(slot), 0);
    EXPECT_EQ(store.SetSaved(slot, 0, 0), 0);
  }
  EXPECT_EQ(store.SaveBack(6, 0, 0), 0) << "a slot without picture";
  EXPECT_EQ(store.GetBuffer(7, 0, 4), 0) << "no picture of zero size";
  // Forgetting draws nothing back.
  store.SaveBack(5, 0, 0);
  store.ClearAllSaved();
  Fill(0x00123456);
  EXPECT_EQ(store.RestoreBack(5), 0);
  EXPECT_EQ(At(0, 0), 0x00123456u);
}

// Only whole names match, so the beginning of a name gives -1, as do an empty name and a null
// pointer.
TEST(SubData, KindsByName) {
  EXPECT_EQ(GetSubDataType("face"), kSubDataFace);
  EXPECT_EQ(GetSubDataType("OKIKAE"), kSubDataOkikae);
  EXPECT_EQ(GetSubDataType("fac"), -1);
  EXPECT_EQ(GetSubDataType(""), -1);
  EXPECT_EQ(GetSubDataType(nullptr), -1);
}

class SceneButtonTest : public PartsTest {
 protected:
  // A picture file "dwq\sys\NAME.dwq" of one colour with an opaque mask.
  void WritePicture(const std::string& name, int w, int h, uint32_t colour) {
    DwqImage img;
    img.w = w;
    img.h = h;
    img.px.assign(static_cast<size_t>(w) * h, colour);
    // The mask takes its length from px, which therefore has to be filled first.
    img.mask.assign(img.px.size(), 255);
    dir_.Write("dwq/sys/" + name + ".dwq", BuildDwq(DwqKind::kBmp, img));
  }
  ScratchDir dir_;
};

TEST_F(SceneButtonTest, DecorationsUnderTheButtonAndTheirSlots) {
  WritePicture("opt", 32, 8, 0x00FF0000);
  WritePicture("deco", 12, 12, 0x0000FF00);
  WritePicture("ta_scene_bt1", 16, 16, 0x000000FF);
  // Two decorations are asked for, but only the first has keys, so the second shows the defaults
  // for size, place and picture.
  dir_.Write("init/optionButton.xtx",
             "optionButtonPrintX 20 optionButtonPrintY 10 optionButtonSizeX 8 optionButtonSizeY 8 "
             "optionButtonFilename opt addPartsNumber 2 kazari1PrintX -2 kazari1PrintY -2 kazari1SizeX 12 "
             "kazari1SizeY 12 kazari1FileName deco\n");
  FillPattern();
  const std::vector<uint32_t> before = Screen();
  CFloatingLayerBack store;
  // The button and its two decorations take three slots in a row from the base slot 4, that is 4,
  // 5 and 6.
  CSceneOptionButton b("optionButton", &store, 4);
  EXPECT_EQ(b.LayerCount(), 3);
  EXPECT_EQ(b.LayerWidth(1), 12);
  EXPECT_EQ(b.LayerWidth(2), 16) << "a part without keys is 16 x 16";
  b.Print(0);
  // The button covers (20, 10) to (27, 17), decoration 1 (18, 8) to (29, 19) and decoration 2 (20,
  // 10) to (35, 25). This pixel lies in all three, so it shows which is drawn last.
  EXPECT_EQ(At(21, 11), 0x00FF0000u) << "the button over its decorations";
  EXPECT_EQ(At(18, 9), 0x0000FF00u) << "decoration 1 over decoration 2";
  EXPECT_EQ(At(33, 24), 0x000000FFu) << "decoration 2 at the button's own place";
  for (int slot = 4; slot < 7; ++slot) EXPECT_EQ(store.IsSaved(slot), 0) << "no save without the flag";
  // Print(0) saved nothing, so the screen is reset by hand. Otherwise Print(1) would save the
  // already painted pixels and the comparison with before would fail.
  std::copy(before.begin(), before.end(), ScreenPixels);
  b.Print(1);
  for (int slot = 4; slot < 7; ++slot) EXPECT_EQ(store.IsSaved(slot), 1);
  store.RestoreAll();
  EXPECT_EQ(Screen(), before) << "the ascending restore undoes the drawing";
  // The button answers as a button.
  EXPECT_EQ(b.Calcu(Frame(In{22, 12})), Bytes(0xFB, 0, 0, 0));
  EXPECT_EQ(b.Button()->CheckPoint(22, 12), 1);
}

TEST_F(SceneButtonTest, MissingListAndPicturesDrawNothing) {
  FillPattern();
  const std::vector<uint32_t> before = Screen();
  CFloatingLayerBack store;
  // No list was written under this name; the button is still made and counts as one layer.
  CSceneOptionButton b("freeSkipButton", &store, 26);
  EXPECT_EQ(b.LayerCount(), 1);
  b.Print(1);
  store.RestoreAll();
  EXPECT_EQ(Screen(), before);
  EXPECT_EQ(b.Calcu(Frame(In{1, 1, 1})), -1) << "no picture: never hit in print mode 2";
  dir_.Write("init/quickSaveButton.xtx", "addPartsNumber -3\n");
  // A negative number of parts is taken as none.
  CSceneOptionButton neg("quickSaveButton", &store, 14);
  EXPECT_EQ(neg.PartCount(), 0);
}

TEST_F(FloatingTest, BackScriptAnimeRunsByValue) {
  CNameList* list = List("filenamemark x markPattern 2 markSizeX 4 markSizeY 4");
  CBackScriptAnime a(list, "mark", nullptr, nullptr, -1, 0);
  // Two runs of two frames: red, green | blue, white.
  a.SetPicture(Picture(16, 4, [](int x, int) {
    const uint32_t c[4] = {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0x00FFFFFFu};
    return c[x / 4];
  }));
  Fill(0);
  a.Print(0, 0, 0, 0);
  EXPECT_EQ(At(1, 1), 0u) << "value 0 draws nothing";
  EXPECT_EQ(a.count, 0) << "and does not advance";
  // The value picks the run counted from 1, so value 2 starts at the third frame of the strip.
  // Each print with a value advances by one frame here.
  a.Print(2, 0, 0, 0);
  EXPECT_EQ(At(1, 1), 0x000000FFu) << "run 2";
  a.Print(2, 0, 0, 0);
  EXPECT_EQ(At(1, 1), 0x00FFFFFFu);
  a.Print(1, 0, 0, 0);
  EXPECT_EQ(At(1, 1), 0x00FF0000u) << "a new value restarts its run";
  CNameList* zero = List("filenamez x zSizeX 0 zSizeY -4");
  CBackScriptAnime z(zero, "z", nullptr, nullptr, -1, 0);
  z.SetPicture(Picture(4, 4, [](int, int) { return 0x00FF00FFu; }));
  z.Print(1, 0, 0, 0);
  EXPECT_EQ(At(0, 0), 0x00FF00FFu) << "frame sizes below 1 count as 1";
  // With the width taken as 1, the 4 pixel wide picture has four columns.
  EXPECT_EQ(z.columns, 4);
}

TEST_F(SceneButtonTest, AnimePictureFramesAtTheStartMiddleAndEnd) {
  // Three 4 x 4 frames, two to a row: red, green / blue.
  const DwqImage img = PaintedDwqImage(
      8, 8, [](int x, int y) { return y < 4 ? (x < 4 ? 0x00FF0000u : 0x0000FF00u) : 0x000000FFu; }, OpaqueMask);
  dir_.Write("dwq/sys/spin.dwq", BuildDwq(DwqKind::kBmp, img));
  CNameList* list = List("filenamespin spin spinPattern 3 spinSpeed 2 spinType 6 spinSizeX 4 spinSizeY 4");
  CAnimePicture a;
  a.LoadSetup("spin", list);
  // Columns are the picture's width over the frame's, 8 / 4 = 2, and the cycle is 3 frames of 2
  // ticks each, 6.
  EXPECT_EQ(a.columns, 2);
  EXPECT_EQ(a.cycle, 6);
  struct Row {
    int tick;
    uint32_t pixel;
  } rows[] = {
      {0, 0x00FF0000u},  // t = 0: the first frame whole
      {1, 0x007F7F00u},  // half way through it: half red, half green
      {3, 0x00007F7Fu},  // t = T / 2: green fading into blue
      {6, 0x000000FFu},  // t = T: a once animation rests on its last frame
      {9, 0x000000FFu},
  };
  for (const Row& r : rows) {
    // Counting restarts for every row, so the tick is the distance from the start and not from the
    // row before. Tick 3 lies one tick into the second frame, which lasts from 2 to 4, hence the
    // even mix with the third. Tick 9 is past the cycle of 6 and stays on the last frame.
    a.count = 0;
    a.Advance(r.tick);
    Fill(0);
    a.Print(2, 2);
    EXPECT_EQ(At(3, 3), r.pixel) << "tick " << r.tick;
  }
}

}  // namespace
