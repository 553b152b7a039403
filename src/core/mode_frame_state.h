// What the frame step and the window procedure keep in the game object: the
// input latched between two frames and the small counters and requests of
// the frame.
#pragma once

#include <cstdint>

struct GameFrameState {
  // Latched by the window procedure, consumed by the next frame.
  int leftClickLatch = 0;
  int rightClickLatch = 0;
  int middleClickLatch = 0;
  int wheelLatch = 0;
  int wheelDelta = 0;
  int wheelDirection = 0;
  int shiftDown = 0;
  int ctrlDown = 0;
  // While above 0 the wheel is ignored; counted down every frame.
  int wheelLockFrames = 0;
  // The backlog guard: while not 0 the wheel is ignored.
  int backLogWheelBlock = 0;
  int backLogStamp = 0;
  int haveBackLogStamp = 0;

  int lostCountdown = 0;
  int buttonRefresh[3] = {};  // scene, floating, skip-film buttons
  int gameMouseChanged = 0;
  int gameMouseHideThisFrame = 0;
  int frameCount = 0;
  // Milliseconds since the previous frame, as this frame was given them.
  int frameElapsed = 0;
};

// Frames run since the program started.
extern int g_frameCounter;
