// The music room's player over the game's music controller: plays, stops
// and sets the volume through the controller; the pause, resume, query and
// volume commands go to its current stream directly. A stream command the
// worker did not answer in time leaves the room's state as it was.
#pragma once

#include <functional>

#include "modes/extras/listen_bgm_room.h"

class CMusicControl;
class CMusicStream;

class CCommonListenBGMPlayer : public CListenBGMPlayer {
 public:
  // control: the game's controller as it is at each call (may be none).
  explicit CCommonListenBGMPlayer(std::function<CMusicControl*()> control) : control_(std::move(control)) {}

  void PlayMusic(const char* name, int loops, int volume, int fadeIn, int fadeOut) override;
  void StopMusic() override;
  void SetVolume(int volume) override;
  bool Pause() override;
  bool Resume() override;
  bool QueryPlaying() override;
  void SendVolume(int volume) override;

 private:
  CMusicControl* Control() const { return control_ ? control_() : nullptr; }
  CMusicStream* Stream() const;
  bool Send(int k);

  std::function<CMusicControl*()> control_;
};
