// The demo saved from the story in one run (demo/save.input) and loaded from
// the title in a second run of the same folder (demo/load.input): the story
// comes back as it was when it was saved, pixel for pixel, pointer included.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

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

}  // namespace
