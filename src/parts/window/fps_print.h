// Two small diagnostic displays drawn in a corner of every frame after the
// floating parts: the frames drawn per second and the milliseconds the
// previous frame took. Both draw three cells of one system picture (row 1
// the digits 0-9, row 0 marks) opaquely; they save nothing.
#pragma once

#include <cstdint>

class CNameList;
class CPicture;
class CSystemPictureList;

class CFpsPrint {
 public:
  // Reads "fpsFontSizeX", "fpsFuntSizeY", "FpsPrintX", "FpsPrintY",
  // "fpsFileName" from the list (the "game" list) and fetches the picture
  // (not owned). now_ms: the millisecond clock at creation.
  CFpsPrint(CNameList* list, CSystemPictureList* pictures, int screen_height, int64_t now_ms);
  virtual ~CFpsPrint() = default;

  // Counts the frame, updates the rate once a second of the clock and draws.
  // The clock is monotonic, so the rate never freezes when the time of day
  // jumps back at midnight or with a clock change.
  void Calcu(int64_t now_ms);
  void Calcu();

  int fontWidth = 16, fontHeight = 16;
  int x = 0, y = 0;
  const char* fileName = "nekofont";
  CPicture* picture = nullptr;
  int frameCount = 0;
  int64_t lastTime = 0;
  int rate = 0;
};

class CFukaPrint {
 public:
  CFukaPrint(CNameList* list, CSystemPictureList* pictures, int screen_height);
  virtual ~CFukaPrint() = default;

  // Draws the load of the previous frame (held to 1..99).
  void Print();

  int fontWidth = 16, fontHeight = 16;
  int x = 0, y = 0;
  const char* fileName = "nekofont";
  CPicture* picture = nullptr;
  uint32_t frameStart = 0;  // the millisecond timer at the start of the frame
  int load = 0;             // milliseconds of the previous frame
};
