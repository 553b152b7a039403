// The one 32-bit back buffer of the game screen and the screen state every
// drawing routine shares: size, clip rectangle, the frame's update
// rectangles and the flags that decide whether a frame is presented whole.
// The state is process-wide; drawing code reaches it without a pointer to
// the CScreenBuffer.
#pragma once

#include <cstdint>

class CAllGraphics;
class CAllGeo;
class CAllPicture;

// Left, top inclusive; right, bottom exclusive.
struct ScreenRect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};

// An update rectangle: always inside the screen and never empty once listed.
struct DirtyRect {
  int32_t x;
  int32_t y;
  int32_t width;
  int32_t height;
};

constexpr int kDirtyRectSlots = 256;
constexpr int kDirtyRectLimit = 255;  // the last slot is never filled
constexpr int kSpanTableRowBytes = 32;

extern int32_t ScreenWidth;       // 800 before creation
extern int32_t ScreenHeight;      // 600 before creation
extern uint32_t* ScreenPixels;    // row r at ScreenPixels + r * ScreenWidth
extern void* ScreenDib;           // always null here: the pixels are plain memory
extern ScreenRect ScreenClip;     // 0, 0, width, height
// ScreenHeight rows of 32 bytes (8 int32 words) for the shape painters' spans.
extern int32_t* ScreenSpanTable;
extern DirtyRect DirtyRects[kDirtyRectSlots];
extern int32_t DirtyRectCount;
// Sum of the listed areas. Kept in 64 bits: 255 rectangles of a large screen
// would overflow 32.
extern int64_t DirtyArea;
extern int32_t RedrawRequest;     // 1 before creation
extern int32_t FullUpdate;        // 1 before creation
extern int32_t AlwaysFullUpdate;  // 0 before creation; the game object sets it

class CScreenBuffer {
 public:
  CScreenBuffer() = default;
  ~CScreenBuffer();
  CScreenBuffer(const CScreenBuffer&) = delete;
  CScreenBuffer& operator=(const CScreenBuffer&) = delete;

  // Sets the screen size and clip, allocates and clears the pixels (two
  // spare rows below the screen) and the span table, reads the picture pack
  // tables, then creates the filter, shape and blitter owners in this order.
  // When the pixels cannot be allocated the owners are not created, so every
  // drawing routine draws nothing. Returns this.
  CScreenBuffer* Create(int width, int height, int useDib);
  // Deletes the owners in reverse order, frees the pack tables, the span
  // table and the pixels. Safe to call twice; the destructor calls it.
  void Destroy();

  // The per-frame reset, once near the start of each frame.
  static void ClearDirtyRects();

  int useDib = 0;
  CAllGraphics* graphics = nullptr;
  CAllGeo* geo = nullptr;
  CAllPicture* picture = nullptr;

 private:
  bool tablesLoaded_ = false;
  // The blocks this buffer made: the globals point at the newest buffer's,
  // so a buffer frees its own even when a later one took the globals.
  uint32_t* ownPixels_ = nullptr;
  int32_t* ownSpanTable_ = nullptr;
};

// Clips to the screen in place. 1 when something is left (values written
// back), else 0 with the values unchanged.
int ClipToScreen(int& x, int& y, int& width, int& height);
// Marks a changed rectangle of this frame (clipped to the screen; at most 255
// a frame, beyond that or at a whole screen's area the frame is a full update).
void AddDirtyRect(int x, int y, int width, int height);
// Requests that this frame and the next are presented whole.
void SetFullRedraw();
// 1 when the frame is presented whole (always-full-update or full update).
int IsFullUpdate();
