// What the end-to-end tests of the demo's story recognise on its screen: the
// timed choice with its time bar, the backlog's title and the window's text.
#pragma once

#include <cstdint>
#include <vector>

#include "support/demo_run.h"

// The timed choice: its time bar under the answers, green turning red.
inline bool ChoiceShown(const DemoShot& s) {
  int n = 0;
  for (int y = 374; y < 386; ++y)
    for (int x = 150; x < 650; ++x) {
      const uint32_t p = s.At(x, y);
      n += (p >> 16 & 255) + (p >> 8 & 255) > 150 && (p & 255) < 60;
    }
  return n > 200;
}

// The backlog: its orange title over the darkened story.
inline bool BackLogShown(const DemoShot& s) { return CountNear(s, 300, 6, 500, 34, 240, 130, 30, 40) > 20; }

// The white text of the message window's first line, as a pixel mask.
inline std::vector<bool> WindowText(const DemoShot& s) {
  std::vector<bool> mask;
  for (int y = 472; y < 510; ++y)
    for (int x = 40; x < 760; ++x) mask.push_back(Near(s.At(x, y), 255, 255, 255, 30));
  return mask;
}
inline int Marks(const std::vector<bool>& mask) {
  int n = 0;
  for (bool b : mask) n += b;
  return n;
}
