// The music room's playing state: stopped, playing or paused; the selected,
// playing and last started track; the scroll top of the visible rows. It
// drives the music through a player (the game's music controller and its
// current stream, or a fake in tests) and reports its state through the
// two game variables of the room. Drawing and buttons stay with the screen.
#pragma once

#include <vector>

#include "modes/extras/listen_bgm_tracks.h"

class CListenBGMPlayer {
 public:
  virtual ~CListenBGMPlayer() = default;
  virtual void PlayMusic(const char* name, int loops, int volume, int fadeIn, int fadeOut) = 0;
  virtual void StopMusic() = 0;
  virtual void SetVolume(int volume) = 0;
  // The stream commands: each one returns false when there is no current
  // stream or its reply did not come within the wait.
  virtual bool Pause() = 0;
  virtual bool Resume() = 0;
  // Whether the current stream still plays; false without a stream. A
  // missing reply counts as still playing (the room goes on as it was).
  virtual bool QueryPlaying() = 0;
  virtual void SendVolume(int volume) = 0;
};

struct ListenBGMRoomSetup {
  int rows = 8;            // "musicPrintNumber"
  int checkListen = 0;     // "checklisten"
  int loop = 0;            // "bgmLoopFlag"
  int fadeIn = 0;          // "musicFadeInTime"
  int fadeOut = 20;        // "musicFadeOutTime"
};

class CListenBGMRoom {
 public:
  enum { kStopped = 0, kPlaying = 1, kPaused = 2 };

  CListenBGMRoom(std::vector<ListenBGMTrack>* tracks, CListenBGMPlayer* player, const ListenBGMRoomSetup& setup);

  // Entry: selection 0, last started 0, scroll 0, then stopped.
  void Enter(int volume);
  void SetStopped();
  void PlaySelected();
  void TogglePause();
  void SelectNext();
  void SelectPrevious();
  // Moves the selection (clamped to the list) and keeps it visible.
  void Select(int track);
  // A click on the row r of the visible rows (-1 does nothing).
  void ClickRow(int row);
  // One step's query: a played-once track that has ended stops the room.
  void Poll();

  int State() const { return state_; }
  int Selected() const { return selected_; }
  int Playing() const { return playing_; }
  int LastStarted() const { return lastStarted_; }
  int ScrollTop() const { return scrollTop_; }
  int Volume() const { return volume_; }
  // The values of "listenbgmmode" and "listenbgmnumber".
  int ModeVar() const { return state_; }
  int NumberVar() const { return lastStarted_ + 1; }
  // Set by every change that needs the whole list drawn again.
  bool fullRedraw = true;
  // Set when the back script should restart: 1 play, 2 stop, 3 pause.
  int restartReason = 0;

 private:
  int Count() const { return static_cast<int>(tracks_->size()); }
  bool Available(int t) const;
  void Follow();

  std::vector<ListenBGMTrack>* tracks_;
  CListenBGMPlayer* player_;
  ListenBGMRoomSetup setup_;
  int state_ = kStopped;
  int selected_ = 0;
  int playing_ = -1;
  int lastStarted_ = 0;
  int scrollTop_ = 0;
  int volume_ = 100;
};
