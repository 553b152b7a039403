// The demo played as a player plays it, judged on the screen: the system
// menu's every option from the story's first page, each start of one game
// folder whose story was read once; and at the timed choice the menu opened
// over it (the M key), its window-off, a save made there and loaded again
// from the title.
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

// The choice's white answers in its window.
int ChoiceText(const DemoShot& s) { return CountNear(s, 160, 220, 640, 372, 255, 255, 255, 30); }

// The system menu: its column of blue buttons on the right.
bool Menu(const DemoShot& s) {
  int n = 0;
  for (int y = 90; y < 520; ++y)
    for (int x = 575; x < 745; ++x) {
      const int r = s.At(x, y) >> 16 & 255, b = s.At(x, y) & 255;
      n += b > r + 60 && b > 120;
    }
  return n > 15000;
}

// The save and load screens' six slots over their coloured grounds.
bool SlotScreen(const DemoShot& s) { return CountNear(s, 100, 20, 700, 60, 255, 255, 255, 30) > 100; }

// The route chart the answer "おしまい" leads to: its node of that answer,
// lit as the road taken.
bool Chart(const DemoShot& s) { return CountNear(s, 440, 200, 560, 230, 184, 127, 98, 30) > 1000; }

// demo.input's events up to frame `last`: the story read to the timed
// choice, which is on the screen from frame 670 on.
std::string DemoInputUpTo(int last) {
  std::stringstream text;
  text << std::ifstream(DemoGame::Source() + "/demo/demo.input").rdbuf();
  std::stringstream in(text.str());
  std::string line, out;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#' && std::atoi(line.c_str()) <= last) out += line + "\n";
  return out;
}

// The menu's option i, from the top (save, load, configuration, window off,
// skip, backlog, automatic reading, back, title).
std::string Option(int frame, int i) {
  return std::to_string(frame) + " click left 660 " + std::to_string(111 + 48 * i) + "\n";
}

TEST(DemoPlayer, EveryOptionOfTheMenuOverAPageDoesWhatItSaysAndComesBackToThePage) {
  DemoGame demo;
  ASSERT_TRUE(demo.Built());
  std::stringstream read;
  read << std::ifstream(DemoGame::Source() + "/demo/demo.input").rdbuf();
  ASSERT_EQ(demo.Start("read", read.str(), 20000, {}), 0) << demo.Log("read");
  // A new game; on its first page, complete at frame 276, the menu (M) at 280
  // and one option at 320; then what the option needs to come back.
  struct Case {
    int option;
    std::string then;  // events after the option
    int shot;          // the frame looked at
    enum { kPage, kChoice, kBackLog, kNextPage, kTitle } expect;
  };
  const Case cases[] = {
      {1, "380 click left 720 560\n", 440, Case::kPage},    // load screen, its back button
      {2, "380 click left 690 521\n", 440, Case::kPage},    // configuration, its back button
      {4, "", 440, Case::kChoice},                           // skip: the read pages pass to the choice
      {5, "", 370, Case::kBackLog},                          // backlog
      {5, "380 click right 400 320\n", 440, Case::kPage},   // backlog, closed with a right click
      {6, "", 520, Case::kNextPage},                         // automatic reading: the page goes on
      {7, "", 380, Case::kPage},                             // back
      {8, "380 click left 470 330\n", 440, Case::kPage},    // title, the warning cancelled
      {8, "380 click left 330 330\n", 460, Case::kTitle},   // title, the warning answered yes
  };
  for (const Case& c : cases) {
    const std::string name = "option" + std::to_string(c.option) + "-" + std::to_string(c.shot);
    SCOPED_TRACE(name);
    const std::string input = "130 click left 400 276\n280 key M\n" + Option(320, c.option) + c.then + "700 close\n";
    ASSERT_EQ(demo.Start(name, input, 1000, {278, 300, c.shot}), 0) << demo.Log(name);
    const std::vector<bool> page = WindowText(demo.Shot(name, 278));
    ASSERT_GT(Marks(page), 200);
    ASSERT_TRUE(Menu(demo.Shot(name, 300))) << "M opened no menu";
    const DemoShot s = demo.Shot(name, c.shot);
    switch (c.expect) {
      case Case::kPage:
        EXPECT_EQ(WindowText(s), page) << "not back on the page";
        break;
      case Case::kChoice:
        EXPECT_TRUE(ChoiceShown(s)) << "skip did not pass the read pages to the choice";
        break;
      case Case::kBackLog:
        EXPECT_TRUE(BackLogShown(s));
        break;
      case Case::kNextPage:
        EXPECT_NE(WindowText(s), page) << "automatic reading did not go on";
        break;
      case Case::kTitle:
        // The title's buttons in place of the page and the menu.
        EXPECT_NE(WindowText(s), page) << "the story's page is still there";
        EXPECT_FALSE(Menu(s));
        EXPECT_GT(CountNear(s, 330, 250, 470, 550, 255, 255, 255, 40), 300) << "no title buttons";
        break;
    }
  }
}

TEST(DemoPlayer, TheTimedChoiceTakesTheMenuItsWindowOffAndASaveThatLoadsBackToIt) {
  DemoGame demo;
  ASSERT_TRUE(demo.Built());
  // 1. At the choice: the menu, its window-off (the choice's window goes and
  // a click brings it back without answering), the menu again and its save
  // in the first slot (the comment dialog's save button), the save screen's
  // back button.
  const std::string play = DemoInputUpTo(667) + "690 key M\n" + Option(730, 3) + "800 move 400 330\n"
                           "810 click left 400 330\n840 key M\n" + Option(880, 0) +
                           "940 click left 170 205\n960 click left 330 336\n1000 click left 720 560\n1040 move 400 450\n"
                           "1100 close\n";
  ASSERT_EQ(demo.Start("choice", play, 1500, {685, 720, 780, 830, 870, 920, 1030}), 0) << demo.Log("choice");
  ASSERT_TRUE(ChoiceShown(demo.Shot("choice", 685)));
  EXPECT_TRUE(Menu(demo.Shot("choice", 720))) << "M opened no menu over the timed choice";
  const DemoShot off = demo.Shot("choice", 780);
  EXPECT_FALSE(ChoiceShown(off)) << "the menu's window-off left the choice's window on";
  EXPECT_LT(ChoiceText(off), 50) << "the menu's window-off left the answers on";
  const DemoShot back = demo.Shot("choice", 830);
  EXPECT_TRUE(ChoiceShown(back)) << "a click did not bring the choice's window back";
  EXPECT_GT(ChoiceText(back), 500);
  EXPECT_TRUE(Menu(demo.Shot("choice", 870)));
  EXPECT_TRUE(SlotScreen(demo.Shot("choice", 920))) << "the menu's save opened no save screen";
  EXPECT_TRUE(ChoiceShown(demo.Shot("choice", 1030))) << "the save screen did not return to the choice";
  std::ifstream slot(demo.Dir().Path() + "/demo/sav/data0.sav");
  ASSERT_TRUE(slot.good()) << "nothing saved at the choice";

  // 2. Loaded from the title: the choice with its time bar, the backlog over
  // it ending in the answers, and a click on "おしまい" goes on to the chart.
  const std::string load = "130 click left 400 340\n200 click left 170 205\n262 move 400 320\n280 wheel 1\n"
                           "330 click right 400 320\n380 click left 400 320\n600 close\n";
  ASSERT_EQ(demo.Start("load", load, 1000, {260, 310, 360, 450}), 0) << demo.Log("load");
  EXPECT_TRUE(ChoiceShown(demo.Shot("load", 260))) << "the loaded save is not the choice";
  const DemoShot log = demo.Shot("load", 310);
  ASSERT_TRUE(BackLogShown(log)) << "the wheel over the loaded choice opened no backlog";
  // Below the header and its rule the lead line and the three answers.
  EXPECT_GT(CountNear(log, 90, 156, 400, 270, 255, 255, 255, 30), 400) << "the choice is not the backlog's last entry";
  // (The time bar has run on since the save: only the answers are looked at.)
  EXPECT_GT(ChoiceText(demo.Shot("load", 360)), 500) << "the backlog did not return to the choice";
  EXPECT_TRUE(Chart(demo.Shot("load", 450))) << "the answer after the load did not lead to the chart";
}

}  // namespace
