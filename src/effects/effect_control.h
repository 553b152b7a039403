// The effect manager: the 32 screen layers of the story screen, their
// pictures, the numbered effects that run on them and a snapshot of the
// layer table for saving. One per game; the game object drives it once a
// frame in this order: Calcu, FrameEnd, CheckRedraw, Print(0), the message
// window, Print(1), CheckEnd, CountUp(frames elapsed).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "effects/effect_layer.h"

class CCommonEffect;
class CPicture;

// The game's "animeEffectEnable", "animeBufferMax" and "animeBufferDepth":
// the picture cache of the background animation (effect 137).
struct EffectAnimeSetup {
  int enable = 0;
  int bufferMax = 60;
  int bufferDepth = 32;
};

class CEffectControl {
 public:
  static constexpr int kLayers = 32;
  static constexpr int kEffectSlots = 256;
  static constexpr int kDefaultLayerCount = 16;
  static constexpr int kNameBytes = 256;
  static constexpr int kNameChars = 254;
  // A layer picture's name as the picture keeps it.
  static constexpr int kPictureNameBytes = 256;

  // layerExpand: the game's "layerExpand", the layers the script may
  // address; held to 1..32. The back buffer must exist: the scratch buffer
  // and the work screen take its size.
  explicit CEffectControl(int layerExpand = kDefaultLayerCount, const EffectAnimeSetup& anime = {});
  ~CEffectControl();
  CEffectControl(const CEffectControl&) = delete;
  CEffectControl& operator=(const CEffectControl&) = delete;

  // Frees the pictures, the effects and the scratch buffer; safe twice.
  void Release();

  CPicture* GetLayerPicture(int n);
  // The grab effect's screen-sized work screen; null when it is missing.
  uint32_t* GetWorkScreen();
  CPicture* GetWorkScreenPicture();
  // The effect object of a number; null when the slot is empty.
  CCommonEffect* GetEffect(int number) const;
  int LayerCount() const { return layerCount_; }
  const EffectAnimeSetup& AnimeSetup() const { return anime_; }
  // max(screen width, screen height) x 8 integers of working memory, valid
  // within one Calcu or Print call.
  int32_t* ScratchBuffer() { return scratch_.data(); }
  size_t ScratchWords() const { return scratch_.size(); }

  void ResetLayer(int layer);
  void ResetAllLayers();
  void SetLayerPicture(int layer, int n);
  int SetEffect(int layer, int effectNo, int count, const int32_t* params);

  void Calcu();
  void CountUp(int n);
  void SkipAll();
  void CheckEnd();
  void CheckRedraw();
  // Whether Print(…, onlyShown) would draw something other than it drew at
  // the last call: a layer runs an effect or moves, or a record, a shown
  // switch or a layer picture differs. A screen that draws only what
  // changed leaves the layers as they are on the screen otherwise.
  bool LayersChanged(int onlyShown);
  void FrameEnd();
  void Print(int part, int onlyShown);
  void PrintLayers(int first, int last);
  // A wipe of the simple-wipe effect between two screen-sized pictures.
  void SimpleWipe(int type, CPicture* from, CPicture* to, int frame, int total);

  // After a load into the live table: checks every record (see
  // CheckLoadedRecord) and lets each active layer's effect rebuild itself.
  void ReSetParams();
  // Copies the live records and the layer pictures' names.
  void TakeSnapshot();
  // Copies the snapshot back and lets each active layer's effect rebuild
  // itself; the caller reloads the pictures from SnapshotName.
  void RestoreLayers();
  const char* SnapshotName(int layer) const;

  // The save chunk of the layer records: the snapshot of the first
  // LayerCount() layers, 1024 bytes each, little-endian. Returns the bytes
  // written, or 0 when out holds fewer than SavedRecordBytes().
  size_t SavedRecordBytes() const;
  size_t SaveRecords(uint8_t* out, size_t capacity) const;
  // The chunk read back into the live table. A body that is not a whole
  // number of records is refused (0, nothing changed); records past the
  // body or past the layer count leave their layers reset. The caller then
  // reloads the pictures and calls ReSetParams.
  int LoadRecords(const uint8_t* body, size_t size);
  // The save chunk of the picture names: the snapshot's names of the first
  // LayerCount() layers, 256 bytes each (at most 254 characters, then NULs).
  size_t SaveNames(uint8_t* out, size_t capacity) const;

  EffectLayer layers[kLayers];
  EffectLayer snapshot[kLayers];
  char snapshotNames[kLayers][kNameBytes];
  int32_t layerShown[kLayers];
  int32_t mouseX = 0;
  int32_t mouseY = 0;
  int32_t voicePlaying = 1;
  // Layers whose effect prints by rows are put and printed in bands of
  // rows; off, the whole layer is put before the effect prints (the same
  // pixels, for the tests to compare).
  bool printInBands = true;

 private:
  void PutLayer(int layer);
  // The put and the print of a layer band by band; false when the layer's
  // rectangle does not allow it (the caller then puts and prints whole).
  bool PutAndPrintInBands(int layer, CCommonEffect& effect);
  // Makes a record from a save safe to run: an unknown effect resets the
  // layer, a picture word outside -1..31 becomes -1, rectangles are held to
  // +-2^24 and the frame counter to 0..total, and the effect checks its own
  // words.
  void CheckLoadedRecord(int layer);
  void ReSetActive();

  CCommonEffect* effects_[kEffectSlots] = {};
  CPicture* pictures_[kLayers] = {};
  std::vector<int32_t> scratch_;
  // What the layers looked like at the last LayersChanged, compared in
  // place and copied only when it differs: a screen at rest reads the live
  // table once and writes nothing.
  struct DrawnPicture {
    const CPicture* picture;
    const uint32_t* pixels;
    int32_t width;
    int32_t height;
    uint32_t contentsCount;
    char name[kPictureNameBytes];
  };
  bool SameDrawnPictures() const;
  void KeepDrawnPictures();
  EffectLayer drawnLayers_[kLayers];
  int32_t drawnShown_[kLayers];
  int drawnOnlyShown_ = 0;
  DrawnPicture drawnPictures_[kLayers];
  bool haveDrawn_ = false;
  int layerCount_ = kDefaultLayerCount;
  EffectAnimeSetup anime_;
  bool released_ = false;
};
