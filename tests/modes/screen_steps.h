// Driving a screen frame by frame as the game's frame step does, and the
// pictures and clicks its buttons need.
#pragma once

#include <cstdint>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "modes/mode_fixture.h"
#include "parts/buttons/common_button.h"

// One frame for the current mode: step, draw, and the end-of-leaving hook.
// The step's answer.
inline int Step(TestGame& g, CCommonGeneral* m) {
  CScreenBuffer::ClearDirtyRects();
  const int next = m->GeneralCalcu();
  m->GeneralPrint();
  if (m->IsExitDone()) {
    m->ExitClear();
    m->ExitDone();
    m->ClearExitDone();
  }
  g.Mouse().trig[kMouseLeft] = g.Mouse().trig[kMouseRight] = 0;
  return next;
}

// A picture as a load leaves it, of one colour but for its key pixel.
inline void Paint(CPicture* picture, int width, int height, uint32_t color) {
  picture->Resize(width, height);
  picture->loaded = 1;
  FillWith(picture, color);
  picture->pixels[0] = 0;
}

// Gives a button a look that its hit test sees.
inline void PaintButton(CCommonButton* button) {
  if (button && button->picture) Paint(button->picture, button->sizeX * 4, button->sizeY, 0x406080);
}

inline void PressLeft(TestGame& g, int x, int y) {
  g.Mouse().x = x;
  g.Mouse().y = y;
  g.Mouse().button[kMouseLeft] = 1;
  g.Mouse().trig[kMouseLeft] = 1;
}

// Presses at (x, y) and steps until the screen answers something other than
// -1 or done() holds, at most through a button's click time; the last answer.
template <typename Done>
int ClickAndStep(TestGame& g, CCommonGeneral* m, int x, int y, Done done) {
  PressLeft(g, x, y);
  int next = -1;
  for (int i = 0; i < 12 && next == -1 && !done(); ++i) {
    next = Step(g, m);
    g.Mouse().button[kMouseLeft] = 0;
  }
  return next;
}
