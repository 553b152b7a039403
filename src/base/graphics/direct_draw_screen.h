// The presenter: an off-screen surface of the display area in the display's
// pixel format, which the pixel converter fills from the back buffer, and
// the stretch blit of a surface rectangle into the window through the host
// display. Without a window display every operation does nothing and
// answers 0 (CheckLost answers 1).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/host_display.h"

class CHostDisplay;
class CHostWindow;

class CDirectDrawScreen {
 public:
  // A presenter for the window with a surface of width x height; the outer
  // fill colour covers what the game picture leaves free.
  static CDirectDrawScreen* Create(CHostWindow* window, int width, int height, int outerR = 0, int outerG = 0,
                                   int outerB = 0);
  void Release();

  int CheckLost();
  int CheckLostIf(int flag);
  // discard: the caller rewrites the whole surface, so what it holds may be
  // lost (the lock then never copies it).
  int Lock(int discard = 0);
  int Unlock();
  int BltRect(int dstX, int dstY, int dstWidth, int dstHeight, int srcX, int srcY, int srcWidth, int srcHeight,
              int waitVBlank);
  // The whole picture, placed as BltRect places it, of a surface that
  // differs from the one shown last only inside the changed rectangles
  // (surface coordinates): the display takes only those.
  int BltChanged(int dstX, int dstY, int dstWidth, int dstHeight, int srcX, int srcY, int srcWidth, int srcHeight,
                 const HostRect* changed, int count, int waitVBlank);
  int ChangeScreenMode();
  int GetWindowArea();
  void FillBackSurface();

  int width = 0;
  int height = 0;
  int windowLeft = 0;
  int windowTop = 0;
  // The host window's position is that of its client area: no frame and no
  // caption lie between them.
  int frameWidth = 0;
  int frameHeight = 0;
  int captionHeight = 0;
  int fullScreen = 0;
  CHostWindow* window = nullptr;
  uint8_t* lockedBits = nullptr;
  int lockedPitch = 0;
  int locked = 0;
  CHostDisplay* display = nullptr;
  // The desktop rectangle presentation is clipped to (screen coordinates,
  // right and bottom exclusive); the desktop at creation.
  int clipLeft = 0;
  int clipTop = 0;
  int clipRight = 0;
  int clipBottom = 0;
  int is555 = 0;
  int is565 = 0;
  int order24 = 1;
  int order32 = 1;
  int bitCount = 0;
  int outerFillR = 0;
  int outerFillG = 0;
  int outerFillB = 0;

 private:
  int BytesPerPixel() const { return bitCount / 8; }
  // The source and destination of a blit after the desktop clip; false when
  // nothing is left.
  bool Place(int dstX, int dstY, int dstWidth, int dstHeight, int srcX, int srcY, int srcWidth, int srcHeight,
             HostRect* src, HostRect* dst) const;
  HostFrame Surface() const;
  int RestoreLost();

  // The surface. A display may hold the buffer it was last shown from
  // instead of copying it; a lock never writes a buffer somebody else holds
  // but moves to the spare one, which then takes the surface's place.
  using Buffer = std::vector<uint8_t>;
  std::shared_ptr<Buffer> back_;
  std::shared_ptr<Buffer> spare_;
};
