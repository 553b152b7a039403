// The pointer and mouse buttons as the screens read them each frame: the
// window procedure sets the held and newly-pressed flags from the button
// messages, and Calcu rolls them over once per frame.
#pragma once

#include <cstdint>

enum { kMouseLeft = 0, kMouseRight = 1, kMouseMiddle = 2 };

class CMouseStatus {
 public:
  // swap: the system swaps the left and right buttons.
  explicit CMouseStatus(int swap = 0) : swap(swap) {}

  // Per frame, before the screens run: the held flags become the previous
  // flags, nothing is newly pressed any more, and a held flag is dropped
  // once its button is up.
  void Calcu();
  // The newly-pressed flag of the left (0), right (1) or middle (2) button;
  // 0 for any other type.
  int GetButton(int type) const;
  // Previous flags 1 (a button still down is no new press), newly pressed 0;
  // with all also the position, the held flags and the further flags 0.
  void Clear(int all);

  int x = 0;
  int y = 0;
  int button[3] = {};     // held
  int oldButton[3] = {};  // held in the previous frame
  int trig[3] = {};       // newly pressed this frame
  int extra[3] = {};      // further per-button flags, cleared with the position
  int swap;
  int wheel = 0;          // +1 or -1 for a wheel notch this frame, else 0
};
