// zav-parts with a story list: the message window family drawn from the
// game's own lists, as the story shows it, and a notice's timeline.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/scratch.h"
#include "support/tool_run.h"
#include "writers/dwq_writer.h"
#include "writers/png_io.h"

namespace {

std::string RunTool(const std::string& args, int* status) { return RunToolProgram("parts", args, status); }

class StoryToolTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_.Write("init/game.xtx", "windowSizeX 64 windowSizeY 48 facePrintMode 1\n");
    dir_.Write("init/PrintMessage.xtx", "nameX 2 nameY 20 printX 2 printY 34 fontSize 8 nameFontSize 8 space 1\n");
    dir_.Write("init/messageWindow.xtx", "printX 0 printY 30 sizeX 64 sizeY 18 nameWindowFlag 1 "
                                         "namePrintX 0 namePrintY 18 nameSizeX 30 nameSizeY 10\n");
    dir_.Write("init/messageCursor.xtx", "sizeX1 3 sizeY1 3 printX1 58 printY1 43\n");
    dir_.Write("init/gameMouse.xtx", "sizeX 2 sizeY 2\n");
    dir_.Write("init/face.xtx", "printX 44 printY 31 sizeX 8 sizeY 8\n");
    dir_.Write("init/notice.xtx", "startTime1 2 waitTime1 3 endTime1 2 startSound1 4 waitSound1 5 EndSound1 6 "
                                  "sizeX 8 sizeY 4\n");
    dir_.Write("spt/facelist.xtx", "0 none\r\n1 Aki\r\n");
    Solid("ta_meswin", 64, 18, 0x00000080u);
    Solid("ta_namewin", 30, 10, 0x00800000u);
    Solid("mes_cur", 3, 3, 0x00FFFF00u);
    Solid("ta_mouse", 2, 2, 0x00FFFFFFu);
    Solid("ta_sys_face1", 8, 8, 0x0000FF00u);
    Solid("ta_notice", 8, 4, 0x00FF00FFu);
  }
  void Solid(const char* name, int w, int h, uint32_t colour) {
    DwqImage img;
    img.w = w;
    img.h = h;
    img.px.assign(static_cast<size_t>(w) * h, colour);
    img.mask.assign(img.px.size(), 255);
    dir_.Write(std::string("dwq/sys/") + name + ".dwq", BuildDwq(DwqKind::kBmp, img));
  }
  std::vector<uint32_t> Shot(const std::string& name) {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    EXPECT_TRUE(ReadPngXrgb(dir_.Path() + "/" + name, &w, &h, &px)) << name;
    EXPECT_EQ(w, 64);
    px.resize(64 * 48);
    return px;
  }
  ScratchDir dir_;
};

TEST_F(StoryToolTest, TheWindowTheNameTheFaceAndTheCursorStandAtTheirPlaces) {
  dir_.Write("init/story.xtx", "partsSpeaker aki partsText hello partsBackColorR 0 partsBackColorG 0 "
                               "partsBackColorB 0\n");
  dir_.Write("in.txt", "1 move 20 5\n");
  int status = -1;
  RunTool(dir_.Path() + " story --input " + dir_.Path() + "/in.txt --frames 2 --shot 2:" + dir_.Path() +
              "/s.png",
          &status);
  ASSERT_EQ(status, 0);
  const std::vector<uint32_t> px = Shot("s.png");
  auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * 64 + x]; };
  EXPECT_EQ(at(30, 46), 0x00000080u) << "the window body";
  EXPECT_EQ(at(28, 19), 0x00800000u) << "the name window, shown with a speaker";
  EXPECT_EQ(at(47, 34), 0x0000FF00u) << "the speaker's face, found by name without regard to case";
  EXPECT_EQ(at(59, 44), 0x00FFFF00u) << "the wait cursor of kind 1 at its own place";
  EXPECT_EQ(at(20, 5), 0x00FFFFFFu) << "the game's pointer";
  EXPECT_EQ(at(20, 10), 0u);
  // Some text in the body: pixels that are neither the body nor the face.
  int text = 0;
  for (int y = 31; y < 48; ++y)
    for (int x = 0; x < 40; ++x) text += at(x, y) != 0x00000080u;
  EXPECT_GT(text, 0);
}

// Two speakers: the one drawn first stands still at the second place when
// the speaker takes the first (with print number 2, a speaker displaces the
// face at its place).
TEST_F(StoryToolTest, TwoFacesStandAtTheirTwoPlaces) {
  dir_.Write("spt/facelist.xtx", "0 none\r\n1 Aki\r\n2 Ren\r\n");
  dir_.Write("init/face.xtx", "facePrintNumber 2 printX 44 printY 31 printX2 2 printY2 2 sizeX 8 sizeY 8\n");
  Solid("ta_sys_face2", 8, 8, 0x00FF0000u);
  dir_.Write("init/story.xtx", "partsSpeaker Aki partsOtherSpeaker Ren\n");
  int status = -1;
  RunTool(dir_.Path() + " story --frames 1 --shot 1:" + dir_.Path() + "/s.png", &status);
  ASSERT_EQ(status, 0);
  const std::vector<uint32_t> px = Shot("s.png");
  EXPECT_EQ(px[34 * 64 + 47], 0x0000FF00u) << "the speaker at the first place";
  EXPECT_EQ(px[5 * 64 + 5], 0x00FF0000u) << "the other at the second";
}

// Kind 3 stands at the end of the text: printX 2 + 2 characters of the font
// size 8 and one pixel of spacing.
TEST_F(StoryToolTest, AFollowingCursorStandsAtTheEndOfTheText) {
  dir_.Write("init/story.xtx", "partsText hi partsCursorKind 3\n");
  int status = -1;
  RunTool(dir_.Path() + " story --frames 1 --shot 1:" + dir_.Path() + "/s.png", &status);
  ASSERT_EQ(status, 0);
  const std::vector<uint32_t> px = Shot("s.png");
  std::string where;
  for (int i = 0; i < 64 * 48; ++i)
    if (px[static_cast<size_t>(i)] == 0x00FFFF00u) where += " " + std::to_string(i % 64) + "," + std::to_string(i / 64);
  EXPECT_EQ(px[35 * 64 + 21], 0x00FFFF00u) << "the cursor stands at" << where;
  EXPECT_EQ(px[44 * 64 + 59], 0x00000080u) << "not at kind 1's place";
  EXPECT_NE(px[19 * 64 + 28], 0x00800000u) << "no name window without a speaker";
}

TEST_F(StoryToolTest, ANoticePrintsItsPhaseFramesAndSounds) {
  dir_.Write("init/note.xtx", "partsNotice 1\n");
  int status = -1;
  const std::string out = RunTool(dir_.Path() + " note --frames 9 --codes", &status);
  ASSERT_EQ(status, 0);
  // Start time 2, wait time 3, end time 2: the start sound on frame 1, the
  // wait sound on frame 2, the end sound on frame 5; -1 on the others.
  EXPECT_EQ(out, "1 00000004\n2 00000005\n3 -1\n4 -1\n5 00000006\n6 -1\n7 -1\n8 -1\n9 -1\n");
}

}  // namespace
