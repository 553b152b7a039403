// One streaming music player: a two-second buffer of 16-bit stereo at
// 44.1 kHz that its own worker thread refills one second at a time from
// ".wgq" files named by a play list. The main thread only sets request
// fields, signals a command and waits for its reply; the worker alone
// touches the buffer, the file, the decoder and the fades. A reply that
// comes after its wait has ended is dropped (see CMusicStreamCommands), so
// the fields the main thread shares with a late worker are atomic. Times
// count 100 ms ticks of the worker.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

#include "base/sound/music_play_list.h"
#include "base/sound/music_stream_commands.h"
#include "base/sound/ogg_file_decoder.h"

class CHostSoundDevice;
class CHostSoundBuffer;

class CMusicStream {
 public:
  enum ECommand {
    kHalf0 = 0, kHalf1 = 1, kStopPosition = 2, kPlay = 3, kStop = 4, kExit = 5, kNone = 6,
    kQueryRefills = 7, kPause = 8, kResume = 9, kQueryPlaying = 10, kSetVolume = 11,
    kFadeOut = 12, kTap = 13, kVolumeFade = 14, kCommands = 15
  };
  static constexpr uint32_t kHalfBytes = 176400;
  static constexpr uint32_t kBufferBytes = 2 * kHalfBytes;
  static constexpr uint32_t kTapBytes = 4096;
  static constexpr int kReplyWaitMs = 10000;

  CMusicStream(CHostSoundDevice* directSound, int slot);
  ~CMusicStream();
  CMusicStream(const CMusicStream&) = delete;
  CMusicStream& operator=(const CMusicStream&) = delete;

  int Play(const char* name, int loops, int fadeInSwitch, int fadeInTime);
  int GetSamples(float* out, int count, int ignored);
  // Signals command k and waits for its reply (none for exit). False when
  // the worker did not answer within the wait: the caller goes on without
  // the command's answer.
  bool SendCommand(int k);
  // How long SendCommand waits for the worker's reply (main thread only).
  int replyWaitMs = kReplyWaitMs;
  bool HasThread() const { return thread_.joinable(); }

  // Request fields, written by the main thread before a command.
  std::atomic<int> requestedVolume{100};
  std::atomic<int> requestedFadeOutTime{30};
  std::atomic<int> requestedFadeTarget{0};
  std::atomic<int> requestedFadeTime{0};
  std::atomic<int> tapSwitch{0};
  // Answers of the query commands.
  std::atomic<int> answerRefills{0};
  std::atomic<int> answerPlaying{0};
  // For the next play (set by the controller).
  std::atomic<int> pendingVolume{100};
  std::atomic<int> pendingFlag{0};

  CHostSoundBuffer* Buffer() const { return buffer_; }

 private:
  void ThreadLoop();
  void StartPlay();
  int FillHalf(int half);
  int OpenFile(const char* name);
  void CloseFile();
  void AppendDecoded(const uint8_t* pcm, int bytes);
  void UpdateFade();
  void ApplyPlain();
  void ApplyFadeIn();
  void ApplyFadeOut();
  void ApplyVolumeFade();
  void ApplyActive();
  void StartFadeOut();
  void StartVolumeFade();
  void Tap();

  CMusicStreamCommands commands_;
  CHostSoundBuffer* buffer_ = nullptr;
  std::thread thread_;
  int slot_;

  // Worker side.
  FILE* file_ = nullptr;
  COggFileDecoder decoder_;
  CMusicPlayList playList_;
  int endFlag_ = 0;
  int loopsAsked_ = 0;
  int loopsLeft_ = 0;
  std::vector<uint8_t> staging_;
  size_t stagingCount_ = 0;
  std::vector<uint8_t> halfCopy_[2];
  uint8_t tapBlock_[kTapBytes] = {};
  int lastHalf_ = 0;
  std::atomic<int> playing_{0};
  int refills_ = 0;
  int volume_ = 100;
  int effective_ = 100;
  // Converting a file of another rate or channel count to 44.1 kHz stereo.
  int fileChannels_ = 2;
  long fileRate_ = 44100;
  uint64_t resamplePhase_ = 0;
  int16_t previous_[2] = {0, 0};
  bool havePrevious_ = false;
  std::vector<int16_t> frames_;
  bool audioSincePass_ = false;

  int fadeInActive_ = 0, fadeInSwitch_ = 0, fadeInTime_ = 20, fadeInTotal_ = 0, fadeInElapsed_ = 0;
  int fadeOutActive_ = 0, fadeOutTotal_ = 30, fadeOutElapsed_ = 0;
  int volumeFadeActive_ = 0, volumeFadeStart_ = 0, volumeFadeTarget_ = 0, volumeFadeTotal_ = 0,
      volumeFadeElapsed_ = 0;
  int requestedFadeInSwitch_ = 0, requestedFadeInTime_ = 20;

  uint32_t lastTime_ = 0;
  uint32_t remainder100_ = 0, remainder25_ = 0;
  uint32_t ticks100_ = 0, ticks25_ = 0;

  friend class CMusicControl;
};
