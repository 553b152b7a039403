// The demo's castle visit played headless with demo/castle.input: the
// heroine carousel shows the first lady at the front, a turn brings the
// third to the front, the script names the lady chosen, the gift choice is
// decided by the tag beside her favourite and the script says so; the run
// ends on the title without an error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/demo_run.h"

namespace {

// The hall's wall; the dress of the lady at the front; the gift screen's
// wall and its sweets button.
bool Hall(const Shot& s) { return Near(s.At(5, 40), 67, 62, 80); }
bool AlisaInFront(const Shot& s) { return Hall(s) && Near(s.At(400, 420), 208, 106, 132, 16); }
bool KanonInFront(const Shot& s) { return Hall(s) && Near(s.At(400, 420), 115, 174, 115, 16); }
bool Gifts(const Shot& s) { return Near(s.At(5, 40), 42, 31, 45) && Near(s.At(540, 262), 153, 125, 76, 24); }
// White text of the message window's first line past x 575: only the
// lines for カノン (the other ladies' lines are shorter) and for the gift
// she likes (the thanks for another gift is shorter) reach there.
bool LongLine(const Shot& s) {
  int n = 0;
  for (int y = 478; y < 500; ++y)
    for (int x = 575; x < 700; ++x) n += Near(s.At(x, y), 255, 255, 255, 20);
  return !Hall(s) && n > 20;
}

TEST(DemoCastle, TheCarouselTurnsAndTheTagChoosesTheGift) {
  const std::vector<SeenStep> steps = {
      {"the first lady at the front of the carousel", AlisaInFront},
      {"the third lady at the front after one turn", KanonInFront},
      {"the line naming カノン", LongLine},
      {"the gift choice", Gifts},
      {"the line for her favourite gift", LongLine},
  };
  ASSERT_EQ(DemoStepsSeen("castle.input", 1380, 1720, 10, steps).size(), steps.size());
}

}  // namespace
