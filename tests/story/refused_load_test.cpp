// A load whose records are refused, over two starts: a save made in one,
// loaded in the next with its message texts turned to random bytes or with
// its pictures gone from the game. The refused texts are not printed and
// the story starts from a cleared screen, not over what the load screen
// left in the picture.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "host/host_dialog.h"
#include "saves/common_data_file.h"
#include "saves/save_folder.h"
#include "saves/slot_file_layout.h"
#include "story/play_frames.h"
#include "support/scratch.h"
#include "writers/dwq_writer.h"

namespace {

constexpr uint32_t kBlue = 0x2040C0, kLoadScreen = 0x00C000;
const char* const kStory = "sys picture 0, \"bg01\"\nsys effect 0, 0\nwait 0\nmsg \"a\"\nmsg \"b\"\n";

std::vector<uint8_t> Background() {
  DwqImage bg;
  bg.w = 800;
  bg.h = 600;
  bg.px.assign(800 * 600, kBlue);
  return BuildDwq(DwqKind::kPng, bg);
}


// The first start: the story at its first page, saved to slot 0; the file.
std::vector<uint8_t> SaveAtTheFirstPage() {
  ScriptGame g(ScriptSources{{"sys", kStory}}, "");
  g.dir.Write("dwq/bg/bg01.dwq", Background());
  SetUpSaveFolder(0, nullptr, nullptr);
  CCommonDataFile slot(g.game.get());
  g.game->SetScriptRunFlag(1);
  Frames(g, 3, false);
  EXPECT_EQ(Page(g), "a");
  EXPECT_EQ(ScreenPixels[10 * ScreenWidth + 10] & 0xFFFFFF, kBlue);
  g.game->SnapshotState();
  g.game->SetSaveModeNumber(10);
  EXPECT_EQ(slot.Save(0), 0);
  return ReadBinaryFile(g.dir.Path() + "/sav/data0.sav");
}

int Count(uint32_t colour) {
  int n = 0;
  for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) n += (ScreenPixels[i] & 0xFFFFFF) == colour;
  return n;
}

TEST(RefusedLoad, TheStoryStartsFromAClearedScreenWithoutTheRefusedBytes) {
  const std::vector<uint8_t> saved = SaveAtTheFirstPage();
  ASSERT_FALSE(saved.empty());
  SlotFileSummary summary;
  std::string problem;
  ASSERT_TRUE(CheckSlotFile(saved.data(), saved.size(), &summary, &problem)) << problem;
  const SlotChunk& texts = summary.chunks[7];
  for (const bool pictures_gone : {false, true}) {
    SCOPED_TRACE(pictures_gone ? "the pictures are gone" : "the texts are random bytes");
    std::vector<uint8_t> file = saved;
    if (!pictures_gone) {
      std::mt19937 random(7);
      for (size_t i = texts.offset + 32; i < texts.offset + texts.size; ++i) file[i] = static_cast<uint8_t>(random());
    }
    ScriptGame g(ScriptSources{{"sys", kStory}}, "");
    if (!pictures_gone) g.dir.Write("dwq/bg/bg01.dwq", Background());
    g.dir.Write("sav/data0.sav", file);
    SetUpSaveFolder(0, nullptr, nullptr);
    CCommonDataFile slot(g.game.get());
    // What the load screen leaves: its own picture on screen and in the
    // picture it puts back as it leaves.
    std::fill(ScreenPixels, ScreenPixels + ScreenWidth * ScreenHeight, kLoadScreen);
    CPicture* left = g.game->GetScreenPicture(0);
    ASSERT_NE(left, nullptr);
    left->GetScreen();
    ASSERT_EQ(slot.LoadSlotInfo(0), 1);
    ASSERT_EQ(slot.Load(0), 10);
    g.game->ReEnterModeAfterLoad();
    left->Put(0, 0, 0);
    Frames(g, 3, false);
    EXPECT_EQ(Count(kLoadScreen), 0) << "the load screen shows under the story";
    const CCommonPrintMessage& m = *g.Message();
    if (pictures_gone) {
      EXPECT_EQ(Page(g), "a");
      const std::vector<HostBoxRecord> boxes = HostTakeBoxes();
      ASSERT_FALSE(boxes.empty());
      EXPECT_EQ(boxes.back().caption, "LOADDWQ ERROR");
    } else {
      EXPECT_EQ(m.lineCount, 0);
      for (int i = 0; i < CCommonPrintMessage::kLines; ++i) EXPECT_EQ(m.lines[i][0], '\0') << i;
      EXPECT_GT(Count(kBlue), ScreenWidth * ScreenHeight * 9 / 10) << "the pictures are the save's";
    }
    // The story goes on.
    EXPECT_TRUE(ReadUntil(g, "b"));
  }
}

// Saved text is taken as it was written, a tab included.
TEST(RefusedLoad, APageWithATabIsText) {
  ScriptGame g(ScriptSources{{"sys", "msg \"a\\tb\"\nmsg \"c\"\n"}}, "");
  SetUpSaveFolder(0, nullptr, nullptr);
  CCommonDataFile slot(g.game.get());
  g.game->SetScriptRunFlag(1);
  Frames(g, 3, false);
  ASSERT_EQ(Page(g), "a\tb");
  g.game->SnapshotState();
  g.game->SetSaveModeNumber(10);
  ASSERT_EQ(slot.Save(0), 0);
  ASSERT_TRUE(ReadUntil(g, "c"));
  ASSERT_EQ(slot.LoadSlotInfo(0), 1);
  ASSERT_EQ(slot.Load(0), 10);
  g.game->ReEnterModeAfterLoad();
  EXPECT_EQ(Page(g), "a\tb");
}

}  // namespace
