// The image object of the whole system: 32-bit pixels (or 8-bit palette
// indices), an optional 8-bit mask plane, an optional palette, the valid
// rectangle that holds anything visible and the name it was loaded from. It
// loads itself from its picture file or a pack, draws itself into the back
// buffer through the blitters after clipping, and copies the back buffer.
//
// There is no constructor that sets fields: every creator runs Init at once
// (the in-class initialisers give the same empty state).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

class CPicture {
 public:
  static constexpr int kNameSize = 256;
  static constexpr int kPaletteBlockBytes = 1088;
  static constexpr int32_t kBytesLeftUnknown = 3145728;

  CPicture() = default;
  virtual ~CPicture();
  CPicture(const CPicture&) = delete;
  CPicture& operator=(const CPicture&) = delete;

  // --- lifecycle and memory -------------------------------------------------
  void Init();
  // A pixel plane of at least n bytes at a 64-byte aligned address; an
  // existing plane that is large enough is kept. 0 when the allocation fails.
  int CreateBuffer(int32_t n);
  int CreateMaskBuffer(int32_t n);
  void Flush();
  // Sets the size and the whole valid rectangle, growing the planes as needed.
  int Resize(int width, int height);
  // The same for a picture the game keeps but may never draw (a screen
  // picture, a page of strings): new planes of the screen's size take memory
  // only where they are first drawn into or read (see ReserveAlignedBlock).
  // A picture loaded from a file uses Resize and CreateBuffer.
  int Reserve(int width, int height);
  int ReserveBuffer(int32_t n);

  // --- loading (picture files and packs) -----------------------------------
  // 1 when loaded, or already loaded under exactly this name; 0 when missing.
  int LoadDWQ(const char* name, int use8Bit);
  FILE* OpenDwq(const char* path, const char* name);
  int ReadDwqHeader(FILE* f);
  // colors: the 256-entry table the palette is converted into.
  int ReadBmpHeader(FILE* f, uint32_t* colors);
  void SetBmpGeometry();
  int ReadBmpPixels(FILE* f, const uint32_t* colors);
  int ReadPackedBmpPixels(FILE* f, const uint32_t* colors);
  int ReadMask(FILE* f);
  void CalcMaskRect();
  // After a failed load: frees the planes and forgets the name.
  void FailLoad();

  // --- copying the screen ----------------------------------------------------
  int GetScreen();
  // -1 for width or height means the picture's.
  int GetScreenRect(int x, int y, int width, int height);
  // 1 when the pixel at (column, row) is not transparent.
  int HitTest(int column, int row) const;

  // --- clipping (all six values read and written) -----------------------------
  int ClipSrc(int& dx, int& dy, int& sx, int& sy, int& w, int& h) const;
  int ClipDst(int& dx, int& dy, int& sx, int& sy, int& w, int& h) const;
  int Clip(int& dx, int& dy, int& sx, int& sy, int& w, int& h) const;

  // --- drawing into the back buffer; 1 when something was drawn --------------
  int Put(int x, int y, int transparent);
  int Blt(int dx, int dy, int sx, int sy, int w, int h, int transparent);
  int TransLucentBlt0(int dx, int dy, int sx, int sy, int w, int h, int level);
  int TransLucentBlt(int dx, int dy, int sx, int sy, int w, int h, int level);
  int TransLucentBlt2(int dx, int dy, int sx, int sy, int w, int h, int level);
  int TransLucentBlt3(int dx, int dy, int sx, int sy, int w, int h, int level);
  int MaskBlt(int dx, int dy, int sx, int sy, int w, int h);
  // Keeps only the red byte of each drawn pixel.
  int BltVariant(int dx, int dy, int sx, int sy, int w, int h);
  // Grey blit; mode 1 skips the colour key of a picture without a mask.
  int MaskBltVariant(int dx, int dy, int sx, int sy, int w, int h, int mode);
  // level: a weight in 1/256 (0..256); level2 is not used.
  int GreyBlt(int dx, int dy, int sx, int sy, int w, int h, int level, int level2);
  // Sepia: grey tinted by r, g, b, mixed by level (1/256); level2 not used.
  int ShapeBltVariant(int dx, int dy, int sx, int sy, int w, int h, int level, int r, int g,
                      int b, int level2);
  // Sets every pixel whose mask byte differs from the plane's first byte.
  int ShapeBlt(int dx, int dy, int sx, int sy, int w, int h, int r, int g, int b);
  int AddBlt(int dx, int dy, int sx, int sy, int w, int h);
  // level: signed percent; negative subtracts.
  int AddSubBlt(int dx, int dy, int sx, int sy, int w, int h, int level);
  int ColorAddBlt(int dx, int dy, int sx, int sy, int w, int h, int transparent, int r, int g,
                  int b, int level);
  int YUVChangeBlt(int dx, int dy, int sx, int sy, int w, int h, int value1, int value2);
  // Rectangles go to the scaled blit as given (it clips itself). Negative
  // source sizes mirror.
  int StretchBlt(int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh, int level,
                 int transparent);
  // The scaled blit of the picture from (0, 0) with signed colour offsets.
  int StretchAddSubBlt(int dx, int dy, int dw, int dh, int sw, int sh, int level,
                       int transparent, int r, int g, int b);
  int ChangeTransLucentBlt(int dx, int dy, int sx, int sy, int w, int h, int level1,
                           int level2, CPicture* other, int sx2, int sy2);
  int ChangeTransLucentBlt2(int dx, int dy, int sx, int sy, int w, int h, int level1,
                            int level2, CPicture* other, int sx2, int sy2);
  // Whole-screen blend of this picture over the screen at level percent.
  int OverrapBlt(int level, int ox = 0, int oy = 0);
  // Whole-screen mix: this × (100 − level) % + other × level %.
  int OverrapBlt2(CPicture* other, int level, int ox = 0, int oy = 0, int ox2 = 0,
                  int oy2 = 0);
  // Per destination row (counted from dy as given) a column limit: Op draws
  // the columns before it, Op2 the columns from it on.
  int BltScreenOp(int dx, int dy, int sx, int sy, int w, int h, const int* limits, int level);
  int BltScreenOp2(int dx, int dy, int sx, int sy, int w, int h, const int* limits, int level);

  // --- planes ---------------------------------------------------------------
  uint8_t* IndexBytes() const { return reinterpret_cast<uint8_t*>(pixels); }
  // The colour key: pixel (0, 0) of the whole picture.
  uint32_t Key() const { return pixels ? pixels[0] : 0; }
  uint8_t KeyIndex() const { return pixels ? IndexBytes()[0] : 0; }
  // The pixel plane holds width x height pixels (or index bytes).
  bool PixelsUsable() const;
  // The mask is valid and its plane holds width x height bytes.
  bool MaskUsable() const;
  // Bytes of the pixel and mask planes that have taken memory. A large plane
  // takes it page by page as it is first drawn into or read, so a picture of
  // the screen's size that nothing has used yet reports 0.
  size_t BytesInMemory() const;

  // Fields, in the order the picture keeps them.
  int32_t validLeft = 0;
  int32_t validRight = 1;   // exclusive
  int32_t validTop = 0;
  int32_t validBottom = 1;  // exclusive
  int32_t width = 1;
  int32_t height = 1;
  uint8_t* pixelBlock = nullptr;  // owned
  uint32_t* pixels = nullptr;     // 32-bit pixels, or index bytes when is8Bit
  // Grows whenever the picture gets new contents as a whole (a load, a
  // capture of the screen, a new size): a screen that keeps what it drew
  // from the picture draws it again.
  uint32_t contentsCount = 0;
  int32_t pixelCapacity = 0;      // bytes usable from pixels on
  uint8_t* mask = nullptr;
  uint8_t* maskBlock = nullptr;   // owned
  int32_t maskCapacity = 0;
  uint8_t* paletteBlock = nullptr;  // owned, kPaletteBlockBytes
  uint32_t* palette = nullptr;      // 256 entries, 64-byte aligned in the block
  int32_t is8Bit = 0;
  int32_t maskValid = 0;
  int32_t rowStart = 0;
  int32_t rowStep = 1;
  int32_t rowStride = 0;
  int32_t payloadSize = 0;
  int32_t loaded = 0;
  int32_t isJpeg = 0;
  int32_t hasMask = 0;
  int32_t isPacked = 0;
  int32_t isPng = 0;
  int32_t marginsValid = 0;
  int32_t fromPack = 0;
  int32_t bytesLeft = kBytesLeftUnknown;
  char name[kNameSize] = {};
  char path[kNameSize] = {};
  uint8_t fileHeader[64] = {};
  uint8_t bmpFileHeader[14] = {};
  uint8_t bmpInfoHeader[40] = {};
  // The 8-bit switch of the load in progress.
  int32_t want8Bit = 0;

 private:
  int MakePixelPlane(int32_t n, bool reserve);
  int SizePlanes(int width, int height, bool reserve);
};

// Row r of the rectangle is drawn at x = dx + offsets[r]; each row is cut at
// the screen's edges. transparent: through the mask (nothing without one).
void BltLayerToScreen(CPicture* picture, int dx, int dy, int sx, int sy, int w, int h,
                      int transparent, const int* offsets);
