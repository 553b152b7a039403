// A reader's evening with the demo, over four starts of one game folder, as
// the player sees it on the screen:
//   1. the whole story read to its end (demo/demo.input);
//   2. a new game with Ctrl held: skip passes every page read before, in the
//      control script and in the story script it calls, up to the timed
//      choice, and after the detour answer stops at the detour's first page,
//      which was never read;
//   3. a new game read to the control script's "zav のデモへようこそ。" and
//      saved there from the system menu;
//   4. that save loaded from the title: the page comes back, the backlog
//      opened on it shows its header line, its rule and the page, and the
//      next click shows the timed choice that follows the page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "scripts_e2e/demo_story_screens.h"
#include "support/demo_run.h"
#include "support/scratch.h"

namespace {


// demo.input's events up to frame `last`.
std::string DemoInputUpTo(int last) {
  std::stringstream in(ReadTextFile(DemoGame::Source() + "/demo/demo.input"));
  std::string line, out;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#' && std::atoi(line.c_str()) <= last) out += line + "\n";
  return out;
}

TEST(DemoEvening, SkipPassesWhatWasReadAndASaveAtTheWelcomeLoadsOnToTheChoice) {
  DemoGame demo;
  ASSERT_TRUE(demo.Built());
  // 1. The whole story, read.
  ASSERT_EQ(demo.Start("read", ReadTextFile(DemoGame::Source() + "/demo/demo.input"), 20000, {}), 0) << demo.Log("read");

  // 2. A new game, Ctrl held from its first page on; the detour answered.
  const std::string skip = "130 click left 400 276\n280 keydown control\n330 click left 400 277\n600 close\n";
  ASSERT_EQ(demo.Start("skip", skip, 700, {325, 450, 560}), 0) << demo.Log("skip");
  EXPECT_TRUE(ChoiceShown(demo.Shot("skip", 325))) << "skip stopped before the timed choice";
  const std::vector<bool> detour = WindowText(demo.Shot("skip", 450));
  EXPECT_GT(Marks(detour), 200) << "no page after the detour answer";
  EXPECT_EQ(WindowText(demo.Shot("skip", 560)), detour) << "skip passed a page never read";

  // 3. Read to the welcome page and saved there: the system menu (M), its
  // save option, the first slot, the comment dialog's save button, the save
  // screen's back button.
  const std::string save = DemoInputUpTo(588) +
                           "700 key M\n740 click left 660 111\n800 click left 170 205\n820 click left 330 336\n"
                           "870 click left 720 560\n910 move 400 320\n960 close\n";
  ASSERT_EQ(demo.Start("save", save, 2000, {695}), 0) << demo.Log("save");
  const std::vector<bool> welcome = WindowText(demo.Shot("save", 695));
  ASSERT_GT(Marks(welcome), 200);
  std::ifstream slot(demo.Dir().Path() + "/demo/sav/data0.sav");
  ASSERT_TRUE(slot.good()) << "nothing saved";

  // 4. Loaded from the title: the page, the backlog on it, the choice after it.
  const std::string load = "130 click left 400 340\n200 click left 170 205\n260 move 400 320\n320 wheel 1\n"
                           "380 click right 400 320\n450 click left 400 320\n600 close\n";
  ASSERT_EQ(demo.Start("load", load, 2000, {300, 350, 420, 520}), 0) << demo.Log("load");
  EXPECT_EQ(WindowText(demo.Shot("load", 300)), welcome) << "the loaded page is not the saved one";
  const DemoShot log = demo.Shot("load", 350);
  ASSERT_TRUE(BackLogShown(log)) << "the wheel did not open the backlog";
  // Its rows from the top: the header line, the rule, the page; in the rows
  // below them only the few stars of the darkened sky.
  EXPECT_GT(CountNear(log, 90, 98, 700, 122, 255, 255, 255, 30), 200) << "no header line";
  EXPECT_GT(CountNear(log, 90, 136, 620, 142, 255, 255, 255, 30), 300) << "no rule";
  EXPECT_GT(CountNear(log, 90, 156, 700, 182, 255, 255, 255, 30), 150) << "the page is not the backlog's last entry";
  EXPECT_LT(CountNear(log, 90, 188, 700, 278, 255, 255, 255, 30), 40) << "lines after the page";
  EXPECT_EQ(WindowText(demo.Shot("load", 420)), welcome) << "the backlog's return changed the page";
  EXPECT_TRUE(ChoiceShown(demo.Shot("load", 520))) << "the click after the loaded page did not show the timed choice";
}

}  // namespace
