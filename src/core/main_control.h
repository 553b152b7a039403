// The start-up object, which exists before the game object and outlives it.
// This is its least form: the values the game object reads from it (the
// window fit record and the desktop), and the program-wide counts it sets;
// the start-up sequence itself comes with the program entry.
#pragma once

#include "base/input/window_fit.h"

class CMainControl {
 public:
  WindowFit windowFit;
  int screenWidth = 800, screenHeight = 600;
  // The virtual desktop.
  int desktopDepth = 32;
  int virtualLeft = 0, virtualTop = 0;
  int virtualWidth = 800, virtualHeight = 600;
};

// The start-up object while it exists, else null.
extern CMainControl* g_pMainControl;
// The number of picture-list files the start-up object counted (0 none).
extern int g_pictureListCount;
