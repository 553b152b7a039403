// Placing a picture of one size (the game screen, a movie) in an area of
// another (the real window): centred, and with the fit switch scaled up to
// touch the area's edges when it is smaller both ways.
#pragma once

struct WindowFit {
  int gameWidth = 0;    // source size
  int gameHeight = 0;
  int offsetX = 0;      // centring offset of the source at its own size
  int offsetY = 0;
  int realWidth = 0;    // target size
  int realHeight = 0;
  int fitOffsetX = 0;   // centring offset of the fitted size
  int fitOffsetY = 0;
  int fit = 0;          // the fit switch
  int fitWidth = 0;     // fitted size
  int fitHeight = 0;
};

// Both centring offsets and the fitted size.
void CalcAspectFit(WindowFit* record);
// The fitted size only.
void GetAspectFitSize(WindowFit* record);
// A point of the real window (a mouse position) in game-screen
// coordinates; unchanged without a usable fit.
void MapWindowToGame(const WindowFit* record, int* x, int* y);

// Zeroes entry index of a table of 128-byte names.
void ClearNameSlot(char* table, int index);
