// The demo's story played headless with its input list: the program built
// from its sources, the demo built by its script, screenshots along the way.
// The shots must show, in this order, the first picture with a line of
// text, the character, the guide's name in her colour with the click-wait
// cursor, her other look, the backlog, the night picture with text, its
// window hidden and back, the choice with its timer, and the title's menu
// over its back script's day picture, with snow falling over the night;
// and the input list's close box at the end must close the program.
#include <gtest/gtest.h>

#include <vector>

#include "support/demo_run.h"

namespace {

// White glyph pixels on the line of the message window.
int TextPixels(const Shot& s) {
  int n = 0;
  for (int y = 460; y < 500; ++y)
    for (int x = 40; x < 760; ++x)
      if (Near(s.At(x, y), 255, 255, 255, 20)) ++n;
  return n;
}

// Pixels of a colour in a box.
int Count(const Shot& s, int x0, int y0, int x1, int y1, int r, int g, int b) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += Near(s.At(x, y), r, g, b, 16);
  return n;
}
// The guide's name in her colour on the name plate.
bool Name(const Shot& s) { return Count(s, 40, 422, 236, 458, 255, 196, 120) > 30; }
// The yellow click-wait cursor at the window's foot.
bool WaitCursor(const Shot& s) {
  int n = 0;
  for (int y = 552; y < 592; ++y)
    for (int x = 596; x < 630; ++x) {
      const uint32_t p = s.At(x, y);
      n += (p >> 16 & 255) > 230 && (p >> 8 & 255) > 190 && (p & 255) < 180;
    }
  return n > 20;
}
// The backlog: its orange title over the darkened story, with lines below.
bool BackLog(const Shot& s) {
  return Count(s, 300, 8, 500, 34, 197, 107, 24) > 20 && Count(s, 80, 150, 700, 320, 255, 255, 255) > 200;
}
// The message window's light top edge along row 460 (a falling flake may
// light a sample of the sky).
int WindowEdge(const Shot& s) {
  int n = 0;
  for (int x = 60; x < 740; x += 4) n += (s.At(x, 460) & 255) > 200;
  return n;
}

// The choice's timer bar under the answers, green turning red as the time
// runs.
bool Timer(const Shot& s) {
  int n = 0;
  for (int y = 376; y < 384; ++y)
    for (int x = 150; x < 650; ++x) {
      const uint32_t p = s.At(x, y);
      n += (p >> 16 & 255) + (p >> 8 & 255) > 200 && (p & 255) < 40;
    }
  return n > 200;
}

bool Day(const Shot& s) { return Near(s.At(400, 20), 74, 133, 221); }
// The night sky along row 20: most samples, since a falling flake may cover
// any one of them.
bool Night(const Shot& s) {
  int n = 0;
  for (int x = 250; x < 800; x += 50) n += Near(s.At(x, 20), 11, 11, 42);
  return n >= 8;
}
// The two looks of the character: her dress below the face.
bool FirstLook(const Shot& s) { return Near(s.At(400, 380), 200, 80, 110); }
bool SecondLook(const Shot& s) { return Near(s.At(400, 380), 70, 100, 190); }
// The choice's answer boxes: darker blue bands across the middle.
bool Choice(const Shot& s) {
  return Night(s) && s.At(400, 285) != s.At(100, 285) && s.At(400, 325) != s.At(100, 325);
}

// The title's buttons over its back script's day picture: the first plate
// in the middle, the sky beside it.
bool TitleMenu(const Shot& s) {
  const uint32_t sky = s.At(100, 262);
  return Day(s) && !SecondLook(s) && !Near(s.At(400, 262), sky >> 16 & 255, sky >> 8 & 255, sky & 255, 40);
}

TEST(DemoStory, TheInputListPlaysTheStoryToItsEnd) {
  // Each step is met after the one before it.
  const std::vector<SeenStep> steps = {
      {"the first picture alone", [](const Shot& s) { return Day(s) && TextPixels(s) == 0 && !FirstLook(s); }},
      {"a line of text on it", [](const Shot& s) { return Day(s) && TextPixels(s) > 50; }},
      {"the character", [](const Shot& s) { return Day(s) && FirstLook(s); }},
      {"the guide's name and the cursor", [](const Shot& s) { return Day(s) && Name(s) && WaitCursor(s); }},
      {"her other look", [](const Shot& s) { return Day(s) && SecondLook(s); }},
      {"the backlog", BackLog},
      {"the night with text", [](const Shot& s) { return Night(s) && TextPixels(s) > 50; }},
      {"the window hidden by a right click", [](const Shot& s) { return Night(s) && WindowEdge(s) < 20; }},
      {"the window back", [](const Shot& s) { return Night(s) && WindowEdge(s) > 100; }},
      {"the choice", [](const Shot& s) { return Choice(s) && Timer(s); }},
      {"the title's menu over its back script", TitleMenu},
  };
  // The run ends by the input list's close box (status 0), with no box on
  // the way; the story starts 137 frames in.
  std::vector<Shot> run_shots;
  ASSERT_EQ(DemoStepsSeen("demo.input", 20, 1217, 20, steps, false, &run_shots).size(), steps.size());
  // Snow falls over the night of the story: many more white pixels above
  // the message window than the night picture's stars, and not in the same
  // places from one shot to the next.
  auto snow = [](const Shot& s) {
    std::vector<int> white;
    for (int y = 0; y < 440; ++y)
      for (int x = 0; x < 800; ++x)
        if (Near(s.At(x, y), 240, 240, 240, 15)) white.push_back(y * 800 + x);
    return white;
  };
  bool falling = false;
  for (size_t i = 0; i + 1 < run_shots.size() && !falling; ++i) {
    if (!Night(run_shots[i]) || !Night(run_shots[i + 1])) continue;
    const std::vector<int> a = snow(run_shots[i]), b = snow(run_shots[i + 1]);
    falling = a.size() > 1000 && b.size() > 1000 && a != b;
  }
  EXPECT_TRUE(falling) << "no falling snow over the night";
}

}  // namespace
