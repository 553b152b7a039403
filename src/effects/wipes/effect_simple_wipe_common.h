// The base of every wipe pattern: Wipe draws one frame of the change from
// one screen-sized picture to another straight into the back buffer. The
// objects keep nothing between calls: Prepare rewrites every field, so one
// object serves every layer and the mode wipes of the game object.
#pragma once

#include <cstdint>

class CPicture;
struct SimpleWipeTable;

class CEffectSimpleWipeCommon {
 public:
  CEffectSimpleWipeCommon(SimpleWipeTable* table, int paletteAllowed)
      : table_(table), paletteAllowed_(paletteAllowed) {}
  virtual ~CEffectSimpleWipeCommon() = default;
  CEffectSimpleWipeCommon(const CEffectSimpleWipeCommon&) = delete;
  CEffectSimpleWipeCommon& operator=(const CEffectSimpleWipeCommon&) = delete;

  virtual void Release();
  // The state of the change at frame / total: as a rule the source at 0 and
  // the target at total. fromOffset, toOffset: (x, y) of the picture pixel
  // shown at the screen's top-left, or null for (0, 0).
  virtual void Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
                    const int* toOffset);

  // The common start of a Wipe: clamps total (>= 1), frame (0..total) and
  // the offsets (the screen stays inside each picture); 0 when a picture is
  // missing, smaller than the screen, or a palette picture where the pattern
  // cannot take one.
  int Prepare(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
              const int* toOffset);
  // Exchanges everything Prepare stored for the source and the target.
  void SwapPictures();
  // The frame a pattern plays after Prepare: with reverse the pictures
  // exchanged and the frame counted back from the total (not below 0).
  int PlayedFrame(int reverse);

 protected:
  // Row y of each picture at its offset (32-bit pictures only).
  const uint32_t* FromRow(int y) const;
  const uint32_t* ToRow(int y) const;
  static uint32_t* ScreenRow(int y);
  // Opaque blits of a part of each picture, the source position counted
  // from the picture's offset; nothing for an empty size.
  void BlitFrom(int dx, int dy, int sx, int sy, int w, int h);
  void BlitTo(int dx, int dy, int sx, int sy, int w, int h);

  SimpleWipeTable* table_;
  int paletteAllowed_;

  CPicture* from_ = nullptr;
  CPicture* to_ = nullptr;
  int fromX_ = 0, fromY_ = 0, toX_ = 0, toY_ = 0;
  int total_ = 1, frame_ = 0;
  int fromW_ = 0, fromH_ = 0, toW_ = 0, toH_ = 0;
  int fromStride_ = 0, toStride_ = 0;  // bytes
  uint8_t* fromRowPtr_ = nullptr;
  uint8_t* toRowPtr_ = nullptr;
};

// The picture covers the screen: 32-bit pixels (or indices) of at least
// W x H, usable planes.
bool WipePictureCovers(const CPicture* p);
// The offset of a picture clamped so that the screen lies inside it.
void ClampWipeOffset(const CPicture* p, int* x, int* y);
