// Background music on two streams that take turns, so that a new piece fades
// in on one while the old one fades out on the other. Times count 100 ms
// ticks; -1 means the default time.
#pragma once

class CDirectSoundDevice;
class CMusicStream;

class CMusicControl {
 public:
  explicit CMusicControl(CDirectSoundDevice* device);
  ~CMusicControl();
  CMusicControl(const CMusicControl&) = delete;
  CMusicControl& operator=(const CMusicControl&) = delete;

  int PlayMusic(const char* name, int loops, int volume, int fadeInTime, int fadeOutTime);
  void StopMusic(int fadeOutTime);
  void SetVolume(int volume);

  // Null when there is no sound output.
  CMusicStream* Stream(int i) const { return (i == 0 || i == 1) ? streams_[i] : nullptr; }
  CMusicStream* Current() const { return streams_[current_]; }
  int CurrentIndex() const { return current_; }
  int Volume() const { return volume_; }

  int defaultFadeInTime = 5;
  int defaultFadeOutTime = 50;

 private:
  void FadeOutCurrent(int fadeOutTime);

  CMusicStream* streams_[2] = {nullptr, nullptr};
  int current_ = 0;
  int volume_ = 100;
};
