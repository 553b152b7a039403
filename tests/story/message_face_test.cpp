// A window line that would run under the speaker's face goes on in the next
// row from the line's start; the lines after it move down by that row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/graphics/screen_buffer.h"
#include "story_game.h"
#include "writers/dwq_writer.h"

namespace {

constexpr uint32_t kFace = 0x0000FF;

uint32_t At(int x, int y) { return ScreenPixels[y * ScreenWidth + x] & 0xFFFFFF; }

// Pixels of a rectangle other than the face's own blue.
int NotFace(int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += At(x, y) != kFace;
  return n;
}

// Near-white pixels (the text) of a rectangle.
int Text(int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint32_t c = At(x, y);
      n += (c >> 16 & 255) > 200 && (c >> 8 & 255) > 200 && (c & 255) > 200;
    }
  return n;
}

TEST(MessageFace, ALineKeepsClearOfTheFaceBesideIt) {
  DwqImage face;
  face.w = face.h = 100;
  face.px.assign(100 * 100, kFace);
  face.mask.assign(100 * 100, 255);
  // Text from (100, 100) in steps of 25 pixels; the face at (400, 100):
  // room for 12 characters before it.
  StoryGame g(StoryLists{{"game", "facePrintMode 2"},
                         {"face", "printX 400 printY 100 sizeX 100 sizeY 100"},
                         {"PrintMessage", "printX 100 printY 100 nextY 32 fontSize 24 space 1"}},
              "end\n",
              {{"dwq/sys/ta_sys_face1.dwq", BuildDwq(DwqKind::kPng, face)},
               {"spt/facelist.xtx", [] {
                  const std::string t = Sjis("0 -\r\n1 案内役\r\n");
                  return std::vector<uint8_t>(t.begin(), t.end());
                }()}});
  CCommonPrintMessage& m = g.Message();
  m.StartMessage(CCommonPrintMessage::kKindWindow, 1,
                 Sjis("案内役\r\nあいうえおかきくけこさしすせそたちつてと\r\nなにぬ").c_str(), 0);
  m.Init();
  for (int n = 0; n < 400 && m.IsPrinting(); ++n) g.Frame(m);
  ASSERT_FALSE(m.IsPrinting());
  g.Frame(m);
  ASSERT_EQ(At(450, 150), kFace);
  EXPECT_EQ(NotFace(402, 100, 500, 200), 0) << "text under the face";
  // Row 1: the first twelve characters; row 2: the other eight; row 3: the
  // next line.
  EXPECT_GT(Text(100, 100, 398, 124), 500);
  EXPECT_GT(Text(100, 132, 300, 156), 300);
  EXPECT_EQ(Text(302, 132, 398, 156), 0);
  EXPECT_GT(Text(100, 164, 175, 188), 100);
  EXPECT_EQ(m.Total(1), 20);
}

}  // namespace
