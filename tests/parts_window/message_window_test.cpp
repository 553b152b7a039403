// The message window: the keys of its picture table, the rows of its
// picture at the opacity, the name window and the indices held to the
// counts.
#include <string>

#include "parts/window/common_message_window.h"
#include "window_fixture.h"

namespace {

using MessageWindowTest = WindowTest;

TEST_F(MessageWindowTest, TableKeysByCounts) {
  struct Case {
    std::string list;
    int config, script, font;
    std::string want;
  } cases[] = {
      {"", 0, 0, 0, "ta_meswin"},
      {"filenameWindow base", 0, 0, 0, "base"},
      {"filenameWindow1 one", 0, 0, 0, "one"},
      {"windowNumberScript 3 filenameWindow3 s3 filenameWindow base", 1, 2, 0, "s3"},
      {"windowNumberScript 3 filenameWindow3 s3 filenameWindow base", 0, 1, 0, "base"},
      {"windowNumberConfig 2 windowNumberScript 2 filenameWindow2_1 s2c1", 0, 1, 0, "s2c1"},
      {"windowNumberConfig 2 windowNumberScript 2 windowNumberFontSizeType 2 filenameWindow2_1_Font1 f", 0, 1, 1,
       "f"},
      {"windowNumberFontSizeType 2 filenameWindow1_Font1 f1", 0, 0, 1, "f1"},
      {"windowNumberConfig 2 filenameWindow2 c2", 1, 0, 0, "c2"},
      {"windowNumberConfig 2 filenameWindow2 c2", 9, -4, 7, "c2"},
  };
  for (const Case& c : cases) {
    WriteList("messageWindow", c.list);
    CNameList::ResetInit2State();
    CCommonMessageWindow w;
    w.configIndex = c.config;
    w.scriptIndex = c.script;
    w.fontTypeIndex = c.font;
    EXPECT_STREQ(w.WindowName(), c.want.c_str()) << c.list;
  }
}

// The picture has the body in row 0, the over row in row 1 and the under row
// in row 2; each row is opaque only in its own column band.
TEST_F(MessageWindowTest, RowsAndOpacity) {
  WritePicture(
      "win", 12, 12, [](int, int y) { return y < 4 ? 0x00000080u : y < 8 ? 0x00008000u : 0x00800000u; },
      [](int x, int y) -> uint8_t { return (y < 4 && x < 4) || (y >= 4 && y < 8 && x >= 8) || (y >= 8 && x >= 4 && x < 8) ? 255 : 0; });
  WriteList("messageWindow", "filenameWindow win printX 2 printY 2 sizeX 12 sizeY 4 notTransWindowUse 3");
  CCommonMessageWindow w;
  struct Case {
    int percent;
    uint32_t body;
  } cases[] = {{100, 0x00000080u}, {50, 0x00000040u}, {0, 0u}};
  for (const Case& c : cases) {
    Fill(0);
    w.percent = c.percent;
    w.Print(1, 0);
    EXPECT_EQ(At(3, 3), c.body) << c.percent;
    EXPECT_EQ(At(11, 3), 0x00008000u) << "over row at " << c.percent;
    EXPECT_EQ(At(7, 3), 0x00800000u) << "under row at " << c.percent;
  }
  Fill(0);
  w.Print(0, 1);
  EXPECT_EQ(At(3, 3), 0u);
  // PrintAt with the window's own place draws as Print.
  w.percent = 100;
  w.PrintAt(1, 0, 12, 20);
  EXPECT_EQ(At(13, 21), 0x00000080u);
}

TEST_F(MessageWindowTest, NameWindowMovesWithTheOffsetAndPicturesFollowTheIndices) {
  WritePicture("a", 4, 4, [](int, int) { return 0x00000011u; });
  WritePicture("b", 4, 4, [](int, int) { return 0x00000022u; });
  WritePicture("n", 4, 4, [](int, int) { return 0x00000033u; });
  WriteList("messageWindow",
            "windowNumberScript 2 filenameWindow1 a filenameWindow2 b sizeX 4 sizeY 4 printX 0 printY 10 "
            "nameWindowFlag 1 namePrintX 20 namePrintY 2 nameSizeX 4 nameSizeY 4 filenameNameWindow n");
  CCommonMessageWindow w;
  Fill(0);
  w.Print(1, 1, 5, 1);
  EXPECT_EQ(At(6, 12), 0x00000011u);
  EXPECT_EQ(At(26, 4), 0x00000033u);
  w.scriptIndex = 1;
  w.Print(1, 0);
  EXPECT_EQ(At(1, 11), 0x00000022u);
}

}  // namespace
