// The demo's play scene played headless with demo/play.input: the status
// screen grows its bars in, the shop sells the sword for 30 of the 50 points
// (the points digits turn from 50 to 20 and the sword is sold out), the
// script reads what the shop wrote, the items screen opens the bought sword,
// the map's third place is chosen and the script reads it, and the two
// results reached are announced in order and then described; the close box on the
// title screen ends the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/demo_run.h"

namespace {

// Each screen's wall below its title bar.
bool Status(const Shot& s) { return Near(s.At(5, 40), 31, 26, 45); }
bool Shop(const Shot& s) { return Near(s.At(5, 40), 45, 31, 31); }
bool Items(const Shot& s) { return Near(s.At(5, 40), 25, 34, 42); }
bool Map(const Shot& s) { return Near(s.At(5, 40), 77, 93, 65); }
bool Results(const Shot& s) { return Near(s.At(5, 40), 28, 28, 33); }

// The first bar (hp 80 of 100 on 300 pixels from x 120) is red to x 359.
bool Red(const Shot& s, int x) { return Near(s.At(x, 122), 230, 80, 80); }
bool BarGrowing(const Shot& s) { return Status(s) && Red(s, 200) && !Red(s, 355); }
bool BarFull(const Shot& s) { return Status(s) && Red(s, 355) && !Red(s, 365); }

// The glyph pixels of one 20 x 28 cell of the points digits (right-aligned
// in four cells from x 640, y 80).
std::vector<bool> Digit(const Shot& s, int cell) {
  std::vector<bool> ink;
  for (int y = 80; y < 108; ++y)
    for (int x = 640 + 20 * cell; x < 660 + 20 * cell; ++x) {
      const uint32_t p = s.At(x, y);
      ink.push_back((p >> 16 & 255) > 200 && (p >> 8 & 255) > 180 && (p & 255) < 200);
    }
  return ink;
}

// The sold-out stamp across the sword's plate (the second slot).
bool SwordSoldOut(const Shot& s) { return Shop(s) && (s.At(265, 146) >> 16 & 255) < 120; }

// The items screen with the sword's frame open and its plate owned; the
// potion's slot shows the empty plate.
bool SwordOpen(const Shot& s) {
  return Items(s) && Near(s.At(400, 470), 19, 24, 47, 8) && Near(s.At(355, 122), 88, 88, 93, 8) &&
         (s.At(200, 122) >> 16 & 255) > 220;
}

// White text on the message window between the columns x0 and x1.
int TextPixels(const Shot& s, int x0, int x1) {
  int n = 0;
  for (int y = 460; y < 500; ++y)
    for (int x = x0; x < x1; ++x)
      if (Near(s.At(x, y), 255, 255, 255, 20)) ++n;
  return n;
}
// A long line: the one the script shows only for what the screens wrote.
bool LongLine(const Shot& s) {
  return !Status(s) && !Shop(s) && !Items(s) && !Map(s) && !Results(s) && TextPixels(s, 560, 700) > 50;
}

// The result screen: the announcing dialog over the plates, the first
// plate's gold medal and the second's green one once they are seen, and the
// description of the pointed plate in yellow below them.
bool Dialog(const Shot& s) { return Near(s.At(400, 250), 34, 38, 75, 8); }
bool GoldMedal(const Shot& s) { return Near(s.At(210, 190), 240, 216, 144, 16); }
bool GreenMedal(const Shot& s) { return Near(s.At(400, 190), 174, 222, 174, 16); }
int Yellow(const Shot& s) {
  int n = 0;
  for (int y = 360; y < 390; ++y)
    for (int x = 120; x < 500; ++x) {
      const uint32_t p = s.At(x, y);
      n += (p >> 16 & 255) > 230 && (p >> 8 & 255) > 220 && (p & 255) < 180;
    }
  return n;
}
bool FirstAnnounced(const Shot& s) { return Results(s) && Dialog(s) && !GoldMedal(s); }
bool SecondAnnounced(const Shot& s) { return Results(s) && Dialog(s) && GoldMedal(s) && !GreenMedal(s); }
bool ResultsSeen(const Shot& s) { return Results(s) && !Dialog(s) && GoldMedal(s) && GreenMedal(s) && Yellow(s) > 200; }

TEST(DemoPlay, TheInputListBuysAnItemOpensItAndPicksAPlace) {
  const std::vector<SeenStep> steps = {
      {"the status bars growing", BarGrowing},
      {"the status bars grown to value x width / max", BarFull},
      {"the shop", Shop},
      {"the sword sold out", SwordSoldOut},
      {"the line for the sword bought with 20 points left", LongLine},
      {"the bought sword open on the items screen", SwordOpen},
      {"the map", Map},
      {"the line for the forest, the third place", LongLine},
      {"the first new result announced", FirstAnnounced},
      {"the second new result announced over the first plate", SecondAnnounced},
      {"both plates seen, the first one's description under the pointer", ResultsSeen},
  };
  std::vector<Shot> run_shots;
  const std::vector<size_t> found = DemoStepsSeen("play.input", 700, 1600, 10, steps, false, &run_shots);
  ASSERT_EQ(found.size(), steps.size());
  // The points: 50 in the shop's first shot, 20 once the sword is sold out;
  // the units digit stays 0.
  const Shot& before = run_shots[found[2]];
  const Shot& after = run_shots[found[3]];
  EXPECT_NE(Digit(before, 2), Digit(after, 2));
  EXPECT_EQ(Digit(before, 3), Digit(after, 3));
  EXPECT_EQ(Digit(after, 1), std::vector<bool>(20 * 28, false));
}

}  // namespace
