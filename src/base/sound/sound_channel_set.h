// Numbered channels for voices and sound effects: one CSoundChannel each, a
// 64-byte parameter record the script's sound commands fill (kept in saves),
// and a volume fade the frame step advances by elapsed milliseconds. Fade
// times are given in tenths of a second and kept in milliseconds. Channel
// numbers outside the set are ignored.
#pragma once

#include <cstdint>
#include <vector>

class CDirectSoundDevice;
class CSoundChannel;

class CSoundChannelSet {
 public:
  static constexpr int kParamWords = 16;
  static constexpr int kPlayingWord = 15;

  virtual ~CSoundChannelSet();
  CSoundChannelSet(const CSoundChannelSet&) = delete;
  CSoundChannelSet& operator=(const CSoundChannelSet&) = delete;

  void ApplyParam(int index);
  void Play(int index, int loop, int fadeTime);
  void Stop(int index, int ignored, int fadeTime);
  void StopAll();
  void SetVolume(int index, int volume, int fadeTime);
  // The frame step: the volume fades, and a sound played once that has run
  // to its end is no longer counted as playing (so that nothing starts it
  // again as if a load had cut it off).
  void Calcu(int milliseconds);

  int Count() const { return count_; }
  int TableLength() const { return tableLength_; }
  // Null for a channel number outside the set.
  CSoundChannel* Channel(int index) const;
  int32_t* Param(int index);
  int Expansion(int index) const;
  // The whole record table (table length × 16 words), as saves keep it.
  int32_t* Params() { return params_.data(); }

  struct Fade {
    int32_t total = 0, elapsed = 0, start = 0, target = 0;
  };
  const Fade* FadeOf(int index) const;

 protected:
  CSoundChannelSet(CDirectSoundDevice* device, int count, int tableLength, const int* expansion,
                   const std::vector<int>& is3D);
  bool Valid(int index) const { return index >= 0 && index < count_; }
  // Words 0, 1 and 3-10 from a script command's arguments; word 2 as given.
  void FillParam(int index, int soundNumber, int volumeWord, int argumentCount, const int* arguments);
  static int Argument(int argumentCount, const int* arguments, int k);
  // The level a running fade has reached (its target when none runs).
  int LevelReached(const Fade& f) const;

  CDirectSoundDevice* device_;
  int count_;
  int tableLength_;
  std::vector<CSoundChannel*> channels_;
  std::vector<int> expansion_;
  std::vector<int32_t> params_;
  std::vector<Fade> fades_;
  // 1 from a Play that was heard until the channel is stopped or its sound
  // has ended: only such a channel's end is its own. A record restored by a
  // load keeps its playing word until it is played again.
  std::vector<uint8_t> heard_;
};
