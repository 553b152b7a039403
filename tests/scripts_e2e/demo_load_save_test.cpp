// The demo saved from the story in one run (demo/save.input) and loaded from
// the title in a second run of the same folder (demo/load.input): the story
// comes back as it was when it was saved, pixel for pixel, pointer included.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "saves/save_chunk.h"
#include "saves/slot_file_layout.h"
#include "support/demo_run.h"
#include "support/scratch.h"

namespace {

TEST(DemoLoadSave, TheStoryLoadedInASecondRunIsTheStoryAsSaved) {
  ScratchDir dir;
  ASSERT_TRUE(BuildDemo(dir));
  ASSERT_EQ(RunDemo("--input " + DemoInput("save.input") + " --shot 419:saved.png").status, 0);
  struct stat st {};
  ASSERT_EQ(stat("demo/sav/data0.sav", &st), 0) << "the first slot is file 0";
  ASSERT_EQ(RunDemo("--input " + DemoInput("load.input") + " --shot 330:loaded.png").status, 0);
  const Shot saved = ReadShot("saved.png"), loaded = ReadShot("loaded.png");
  EXPECT_EQ(Difference(saved, loaded), "");
}

// A slot saved by a newer version of the game (its INFO record's version
// above the demo's) is listed with the demo's version mark over its picture,
// "新しい版のデータ" on a red band, and a click on it loads nothing.
TEST(DemoLoadSave, ASlotOfANewerVersionShowsItsMarkAndDoesNotLoad) {
  ScratchDir dir;
  ASSERT_TRUE(BuildDemo(dir));
  ASSERT_EQ(RunDemo("--input " + DemoInput("save.input")).status, 0);
  std::vector<uint8_t> bytes;
  {
    std::ifstream in("demo/sav/data0.sav", std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  SlotFileSummary summary;
  std::string problem;
  ASSERT_TRUE(CheckSlotFile(bytes.data(), bytes.size(), &summary, &problem)) << problem;
  ASSERT_GT(summary.chunks.size(), 1u);
  const int32_t newer = 0x7FFF0000;
  std::memcpy(bytes.data() + summary.chunks[1].offset + kChunkHeaderBytes + 4, &newer, 4);
  {
    std::ofstream out("demo/sav/data0.sav", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // The title's load button, the first slot, a look a while later.
  const std::string input = "130 click left 400 340\n200 move 170 205\n210 click left 170 205\n300 close\n";
  {
    std::ofstream("newer.input") << input;
  }
  ASSERT_EQ(RunDemo("--input newer.input --shot 190:listed.png --shot 290:clicked.png").status, 0);
  const Shot listed = ReadShot("listed.png"), clicked = ReadShot("clicked.png");
  // The mark's band lies over the thumbnail of the first slot (70 + 34,
  // 120 + 50; 132 x 28).
  EXPECT_GT(CountNear(listed, 104, 170, 236, 198, 190, 40, 50, 40), 1000);
  // Still the load screen after the click: its title and ground unchanged.
  EXPECT_EQ(Difference(Shot{0, 800, 110, {listed.px.begin(), listed.px.begin() + 800 * 110}},
                       Shot{0, 800, 110, {clicked.px.begin(), clicked.px.begin() + 800 * 110}}),
            "");
  EXPECT_EQ(listed.At(10, 590), clicked.At(10, 590));
}

}  // namespace
