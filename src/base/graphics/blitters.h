// The pixel loops that put a rectangle of a picture into the back buffer.
//
// Every loop takes the destination x, y of the back buffer, the source
// srcX, srcY, the width and height, then the source planes with their stride
// in pixels (the picture's width), then its own parameters. The rectangles
// are already clipped: the loops trust them. Levels are percentages turned
// into a weight L = level * 256 / 100 (truncated); they are limited to
// 0..100 first, because a weight above 256 would wrap the 16-bit lanes.
//
// The hot loops run through a row kernel table (blit_kernels.h) with a plain
// path and an SSE2 path that give the same bytes.
#pragma once

#include <cstdint>

class CYUVChangeBlt;

// Opaque copy.
void BltBetaLoop(int x, int y, int srcX, int srcY, int w, int h, const uint32_t* src,
                 int stride);
// Copy skipping pixels equal to key.
void BltLoop(int x, int y, int srcX, int srcY, int w, int h, const uint32_t* src, int stride,
             uint32_t key);
void Blt256BetaLoop(int x, int y, int srcX, int srcY, int w, int h, const uint8_t* idx,
                    int stride, const uint32_t* palette);
void Blt256Loop(int x, int y, int srcX, int srcY, int w, int h, const uint8_t* idx, int stride,
                const uint32_t* palette, uint8_t keyIndex);
// m = 0 unchanged, 255 copies, else ((S * m) >> 8) + ((D * (256 - m)) >> 8).
void MaskBltLoop(int x, int y, int srcX, int srcY, int w, int h, const uint32_t* src,
                 const uint8_t* mask, int stride);
// (S * L + D * (256 - L)) >> 8 over every pixel.
void TransLucentBltLoop(int x, int y, int srcX, int srcY, int w, int h, const uint32_t* src,
                        int stride, int level);
// The same, skipping the key; nothing when level <= 0.
void TransLucentBlt2Loop(int x, int y, int srcX, int srcY, int w, int h, const uint32_t* src,
                         int stride, uint32_t key, int level);
// Masked translucent; nothing when level <= 0.
void TransLucentBlt3Loop(int x, int y, int srcX, int srcY, int w, int h, const uint32_t* src,
                         const uint8_t* mask, int stride, int level);
// D sat+ S.
void AddBltLoop(int x, int y, int srcX, int srcY, int w, int h, const uint32_t* src,
                int stride);
// Masked add (level > 0) or subtract (level < 0) of S scaled by |L|.
void AddSubBltLoop(int x, int y, int srcX, int srcY, int w, int h, const uint32_t* src,
                   const uint8_t* mask, int stride, int level);
// Colour offset r, g, b (signed) on the source, then blended by level.
// transparent: through the mask when given, else skipping the key.
void ColorAddBltLoop(int x, int y, int srcX, int srcY, int w, int h, const uint32_t* src,
                     const uint8_t* mask, int stride, uint32_t key, int r, int g, int b,
                     int level, int transparent);
// The destination keeps its colour and takes the source's brightness.
void YUVChangeBltLoop(const CYUVChangeBlt& blt, int x, int y, int srcX, int srcY, int w, int h,
                      const uint32_t* src, const uint8_t* mask, int stride);
// Two-picture blend of P1 at level1 and P2 at level2; masks optional (both or
// neither).
void ChangeTransLucentBltLoop(int x, int y, int w, int h, const uint32_t* p1, int srcX1,
                              int srcY1, int stride1, const uint8_t* m1, const uint32_t* p2,
                              int srcX2, int srcY2, int stride2, const uint8_t* m2, int level1,
                              int level2);
// One row of it: P1 from a, P2 from b, the masks ma, mb both given or both
// null, the weights f1, f2 (0..256) from the levels.
void ChangeTransLucentRow(uint32_t* d, const uint32_t* a, const uint32_t* b, const uint8_t* ma, const uint8_t* mb,
                          int n, int f1, int f2);
// The palette form (no masks).
void ChangeTransLucentBlt256Loop(int x, int y, int w, int h, const uint8_t* p1,
                                 const uint32_t* pal1, int srcX1, int srcY1, int stride1,
                                 const uint8_t* p2, const uint32_t* pal2, int srcX2, int srcY2,
                                 int stride2, int level1, int level2);
// Whole-screen cross-fade: with p2 null, D' = (D * wa + P1 * wb) >> 8, else
// (P1 * wa + P2 * wb) >> 8. Each picture must cover the screen from its
// offset (w1, h1 its size); otherwise nothing happens.
void OverrapBltLoop(const uint32_t* p1, int w1, int h1, int ox1, int oy1, const uint32_t* p2,
                    int w2, int h2, int ox2, int oy2, int a, int b);
// Nearest-pixel scaled blit, clipped to the screen; negative source sizes
// mirror. mask may be null.
void StretchBltLoop(const uint32_t* pixels, const uint8_t* mask, int transparent, int level,
                    int dx, int dy, int sx, int sy, int dw, int dh, int sw, int sh, int pw,
                    int ph);
// The same with signed colour offsets added to each source pixel first.
void StretchAddSubBltLoop(const uint32_t* pixels, const uint8_t* mask, int transparent,
                          int level, int dx, int dy, int sx, int sy, int dw, int dh, int sw,
                          int sh, int pw, int ph, int r, int g, int b);
// Solid colour where the plane's byte differs from plane[0].
void ShapeBltLoop(int x, int y, int srcX, int srcY, int w, int h, const uint8_t* plane,
                  int stride, int r, int g, int b);
// Grey from green (or luminance through a mask). Exactly one of src (with
// optional mask) or idx + palette is given.
void MonoBltLoop(int x, int y, int srcX, int srcY, int w, int h, const uint32_t* src,
                 const uint8_t* mask, const uint8_t* idx, const uint32_t* palette, int stride,
                 uint32_t key, int transparent);
// Red channel only.
void RedBltLoop(int x, int y, int srcX, int srcY, int w, int h, const uint32_t* src,
                const uint8_t* mask, const uint8_t* idx, const uint32_t* palette, int stride,
                uint32_t key);
// Grey by a weight k in 1/256.
void GreyLevelBltLoop(int x, int y, int srcX, int srcY, int w, int h, const uint32_t* src,
                      const uint8_t* mask, int stride, int k);
// Tinted grey by a weight k in 1/256.
void TintBltLoop(int x, int y, int srcX, int srcY, int w, int h, const uint32_t* src,
                 const uint8_t* mask, int stride, int k, int r, int g, int b);

// Level percent to weight: limited to 0..100, then * 256 / 100.
inline int LevelWeight(int level) {
  if (level < 0) level = 0;
  if (level > 100) level = 100;
  return level * 256 / 100;
}
