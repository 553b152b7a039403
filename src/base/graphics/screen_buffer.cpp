/*
 * Owns the back buffer and span table behind the global screen state, and keeps the list of areas
 * changed in a frame. Create publishes the blocks through the globals before it builds the drawing
 * owners, and Destroy undoes this in reverse. Each frame starts with ClearDirtyRects; AddDirtyRect
 * then collects clipped rectangles until their number or total area turns the frame into a full
 * update, which IsFullUpdate reports.
 */
#include "base/graphics/screen_buffer.h"

#include <cstdint>

#include <cstring>

#include "base/graphics/aligned_block.h"
#include "base/graphics/all_geo.h"
#include "base/graphics/all_graphics.h"
#include "base/graphics/all_picture.h"
#include "base/graphics/picture_load.h"
#include "host/host_dialog.h"

int32_t ScreenWidth = 800;
int32_t ScreenHeight = 600;
uint32_t* ScreenPixels = nullptr;
void* ScreenDib = nullptr;
ScreenRect ScreenClip = {0, 0, 800, 600};
int32_t* ScreenSpanTable = nullptr;
DirtyRect DirtyRects[kDirtyRectSlots] = {};
int32_t DirtyRectCount = 0;
int64_t DirtyArea = 0;
int32_t RedrawRequest = 1;
int32_t FullUpdate = 1;
int32_t AlwaysFullUpdate = 0;

CScreenBuffer::~CScreenBuffer() { Destroy(); }

CScreenBuffer* CScreenBuffer::Create(int width, int height, int use_dib) {
  if (width < 1) width = 1;
  if (height < 1) height = 1;
  ScreenWidth = width;
  ScreenHeight = height;
  useDib = use_dib;
  ScreenClip = {0, 0, width, height};
  // The pixels are always a plain block; the window is painted by the
  // presenter whatever useDib says. Two spare rows lie below the screen.
  size_t bytes = static_cast<size_t>(width) * (static_cast<size_t>(height) + 2) * 4;
  ScreenPixels = reinterpret_cast<uint32_t*>(AllocAlignedBlock(bytes));
  ScreenDib = nullptr;
  ScreenSpanTable = reinterpret_cast<int32_t*>(
      AllocAlignedBlock(static_cast<size_t>(height) * kSpanTableRowBytes));
  ownPixels_ = ScreenPixels;
  ownSpanTable_ = ScreenSpanTable;
  // On this early return tablesLoaded_ is still false, so Destroy skips the pack tables and just
  // frees whichever block was obtained.
  if (!ScreenPixels || !ScreenSpanTable) {
    HostDebugOutput("CScreenBuffer::Create: no memory for the back buffer\n");
    return this;
  }
  LoadDwqPackTables();
  tablesLoaded_ = true;
  graphics = new CAllGraphics();
  geo = new CAllGeo();
  picture = new CAllPicture();
  return this;
}

void CScreenBuffer::Destroy() {
  delete picture;
  picture = nullptr;
  delete geo;
  geo = nullptr;
  delete graphics;
  graphics = nullptr;
  if (tablesLoaded_) FreeDwqPackTables();
  tablesLoaded_ = false;
  // The globals are compared before the own pointers are cleared, so a newer buffer's blocks stay
  // published.
  if (ScreenSpanTable == ownSpanTable_) ScreenSpanTable = nullptr;
  if (ScreenPixels == ownPixels_) ScreenPixels = nullptr;
  FreeAlignedBlock(ownSpanTable_);
  FreeAlignedBlock(ownPixels_);
  ownSpanTable_ = nullptr;
  ownPixels_ = nullptr;
}

void CScreenBuffer::ClearDirtyRects() {
  DirtyRectCount = 0;
  DirtyArea = 0;
  // SetFullRedraw raises both flags: FullUpdate serves the current frame, while RedrawRequest
  // survives until this reset and makes one more frame full.
  int full = RedrawRequest ? 1 : 0;
  RedrawRequest = 0;
  FullUpdate = (AlwaysFullUpdate || full) ? 1 : 0;
}

// Clips to the screen size, not to ScreenClip. For example, x = -10 with width 30 becomes x = 0
// with width 20.
int ClipToScreen(int& x, int& y, int& width, int& height) {
  // Edges in 64 bits: x + width must not overflow for extreme rectangles.
  int64_t left = x, top = y;
  int64_t right = left + width, bottom = top + int64_t{height};
  if (width <= 0 || height <= 0) return 0;
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  if (right > ScreenWidth) right = ScreenWidth;
  if (bottom > ScreenHeight) bottom = ScreenHeight;
  if (right <= left || bottom <= top) return 0;
  x = static_cast<int>(left);
  y = static_cast<int>(top);
  width = static_cast<int>(right - left);
  height = static_cast<int>(bottom - top);
  return 1;
}

void AddDirtyRect(int x, int y, int width, int height) {
  // Tested before clipping, so with a full list even an off-screen or already covered rectangle
  // forces a full update.
  if (DirtyRectCount >= kDirtyRectLimit) {
    FullUpdate = 1;
    return;
  }
  // Edges in 64 bits: x + width of outside values must not overflow.
  int64_t left = x, top = y, right = static_cast<int64_t>(x) + width,
          bottom = static_cast<int64_t>(y) + height;
  if (right <= 0 || bottom <= 0 || x >= ScreenWidth || y >= ScreenHeight) return;
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  if (right > ScreenWidth) right = ScreenWidth;
  if (bottom > ScreenHeight) bottom = ScreenHeight;
  // Catches zero and negative sizes that pass the edge test: x = 10 with width -5 has right = 5.
  if (right - left <= 0 || bottom - top <= 0) return;
  DirtyRect r = {static_cast<int32_t>(left), static_cast<int32_t>(top),
                 static_cast<int32_t>(right - left), static_cast<int32_t>(bottom - top)};
  for (int i = 0; i < DirtyRectCount; ++i) {
    const DirtyRect& o = DirtyRects[i];
    if (r.x >= o.x && r.y >= o.y && r.x + r.width <= o.x + o.width &&
        r.y + r.height <= o.y + o.height)
      return;  // equal to or inside a listed one
  }
  DirtyRects[DirtyRectCount++] = r;
  // Overlaps count twice, so the sum can reach the screen's area early. On 800 x 600, two 500 x
  // 600 rectangles at x = 0 and x = 100 add up to 600,000 against 480,000, although columns 600 to
  // 799 are unmarked.
  DirtyArea += static_cast<int64_t>(r.width) * r.height;
  if (DirtyArea >= static_cast<int64_t>(ScreenWidth) * ScreenHeight) FullUpdate = 1;
}

void SetFullRedraw() {
  RedrawRequest = 1;
  FullUpdate = 1;
}

// AlwaysFullUpdate is read here too, so setting it in mid-frame takes effect without waiting for
// the next ClearDirtyRects.
int IsFullUpdate() { return (AlwaysFullUpdate || FullUpdate) ? 1 : 0; }
