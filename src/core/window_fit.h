// The window fit record: where the game picture sits in the real window.
// This is its least form: the fields, filled by the start-up object; the fit
// computation comes with the input and aspect-fit services.
#pragma once

struct WindowFit {
  int srcWidth = 800, srcHeight = 600;  // the game size
  int srcOffsetX = 0, srcOffsetY = 0;   // centring of the game picture
  int dstWidth = 800, dstHeight = 600;  // the real window size
  int fitOffsetX = 0, fitOffsetY = 0;   // centring of the fitted picture
  int fit = 0;                          // keep the aspect ratio and scale
  int fitWidth = 800, fitHeight = 600;
};
