// What a window shows: frames already converted to the display's format by
// the engine's presenter, scaled into the client area.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Pixel layouts a frame may come in (bytes in memory order).
enum EHostPixelFormat {
  kHostXrgb8888,  // 32-bit words 0x??RRGGBB (bytes B, G, R, ignored)
  kHostXbgr8888,  // 32-bit words 0x??BBGGRR (bytes R, G, B, ignored)
  kHostBgr888,    // bytes B, G, R
  kHostRgb888,    // bytes R, G, B
  kHostRgb565,    // 16-bit words, red in the top 5 bits
  kHostRgb555,    // 16-bit words, bit 15 unused
};
int HostBytesPerPixel(EHostPixelFormat format);

// The desktop's pixel format as a display driver would report it.
struct HostPixelFormat {
  int bits = 32;
  uint32_t redMask = 0xFF0000;
  uint32_t greenMask = 0x00FF00;
  uint32_t blueMask = 0x0000FF;
};

struct HostRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

struct HostFrame {
  const void* pixels = nullptr;
  int pitch = 0;  // bytes from one row to the next
  EHostPixelFormat format = kHostXrgb8888;
  int width = 0;
  int height = 0;
  // When set, it owns the pixels, and its owner writes them only while
  // nobody else holds it: a display may hold it and show the pixels later
  // instead of copying them at once.
  std::shared_ptr<const void> keep{};
};

// The desktop before any window exists: its pixel format and the rectangle
// of all its screens (the same as a window's display reports).
void HostGetDesktop(HostPixelFormat* format, HostRect* rect);

class CHostDisplay {
 public:
  virtual ~CHostDisplay() = default;

  // The desktop: its format, and the rectangle of all its screens.
  virtual HostPixelFormat DesktopFormat() const = 0;
  virtual HostRect DesktopRect() const = 0;

  // Colour of the client area outside what a present covers, and of the
  // borders when a full-screen window letterboxes the client area.
  virtual void SetFillColor(int r, int g, int b) = 0;

  // Shows the src rectangle of the frame scaled to the dst rectangle of the
  // client area (client coordinates of the window's client size); the rest of
  // the client area shows the fill colour. Parts of src outside the frame
  // count as fill. False when nothing could be shown.
  virtual bool Present(const HostFrame& frame, const HostRect& src, const HostRect& dst, bool waitVBlank) = 0;
  // The same, for a frame that differs from the one presented last, with the
  // same src and dst, only inside the changed rectangles (frame
  // coordinates): a display takes only those. With another placement, or
  // nothing shown yet, it is a Present.
  virtual bool PresentChanged(const HostFrame& frame, const HostRect& src, const HostRect& dst,
                              const HostRect* changed, int count, bool waitVBlank) {
    (void)changed, (void)count;
    return Present(frame, src, dst, waitVBlank);
  }

  // True once after the display lost what it showed (the caller redraws).
  virtual bool TakeContentsLost() = 0;

  // The picture the client area shows now, as 0x00RRGGBB words, client size.
  virtual bool ReadFrame(std::vector<uint32_t>* pixels, int* width, int* height) = 0;

  bool WritePng(const std::string& path);
};

// The reference picture of a present: the client area (width x height, fill
// colour 0x00RRGGBB elsewhere) with src scaled into dst, nearest pixel.
void HostComposeFrame(const HostFrame& frame, const HostRect& src, const HostRect& dst, uint32_t fill, int width,
                      int height, std::vector<uint32_t>* out);

// Reads one pixel of a frame as 0x00RRGGBB (a 5- or 6-bit channel is widened
// by repeating its top bits).
uint32_t HostFramePixel(const HostFrame& frame, int x, int y);

// An RGB PNG of 0x00RRGGBB pixels (pitch in pixels). Stored without
// compression: screenshots for tests and checks, not for shipping.
bool HostWritePng(const std::string& path, const uint32_t* pixels, int width, int height, int pitch);
std::vector<uint8_t> HostEncodePng(const uint32_t* pixels, int width, int height, int pitch);
