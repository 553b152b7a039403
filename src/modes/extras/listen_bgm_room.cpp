/*
 * Moves between stopped, playing and paused by commanding the player, and leaves a redraw flag and
 * a restart reason for the caller to act on. Next, previous and row clicks move the selection
 * first and then try to play it, so a locked track can be selected while the earlier music goes
 * on. The track list and the player are borrowed pointers and must outlive the room.
 */
#include "modes/extras/listen_bgm_room.h"

#include <algorithm>

CListenBGMRoom::CListenBGMRoom(std::vector<ListenBGMTrack>* tracks, CListenBGMPlayer* player,
                               const ListenBGMRoomSetup& setup)
    : tracks_(tracks), player_(player), setup_(setup) {
  // With 0 rows, Follow would scroll one past the selection.
  setup_.rows = std::max(setup_.rows, 1);
}

bool CListenBGMRoom::Available(int t) const {
  return t >= 0 && t < Count() && (*tracks_)[static_cast<size_t>(t)].available != 0;
}

void CListenBGMRoom::Enter(int volume) {
  selected_ = 0;
  lastStarted_ = 0;
  scrollTop_ = 0;
  volume_ = std::clamp(volume, 0, 100);
  player_->SendVolume(volume_);
  SetStopped();
  // Clears the reason SetStopped has just set, so entering the room asks for no restart.
  restartReason = 0;
}

void CListenBGMRoom::SetStopped() {
  fullRedraw = true;
  player_->StopMusic();
  playing_ = -1;
  state_ = kStopped;
  restartReason = 2;
}

void CListenBGMRoom::PlaySelected() {
  fullRedraw = true;
  if (!Available(selected_)) return;  // a locked track leaves the music alone
  // Stopping resets the playing track but not this one, so NumberVar still names it afterwards.
  lastStarted_ = selected_;
  const ListenBGMTrack& t = (*tracks_)[static_cast<size_t>(selected_)];
  player_->PlayMusic(t.music.c_str(), setup_.loop == 1 ? 0 : 1, volume_, setup_.fadeIn, setup_.fadeOut);
  state_ = kPlaying;
  playing_ = selected_;
  restartReason = 1;
}

void CListenBGMRoom::TogglePause() {
  if (state_ == kPaused) {
    player_->Resume();
    state_ = kPlaying;
    restartReason = 1;
  } else if (state_ == kPlaying) {
    player_->Pause();
    state_ = kPaused;
    restartReason = 3;
  } else {
    return;
  }
  fullRedraw = true;
}

void CListenBGMRoom::Follow() {
  if (selected_ < scrollTop_) scrollTop_ = selected_;
  // With 8 rows from the top, selecting track 8 scrolls to 1, which puts it in the last row.
  if (selected_ >= scrollTop_ + setup_.rows) scrollTop_ = selected_ - setup_.rows + 1;
  scrollTop_ = std::max(scrollTop_, 0);
}

void CListenBGMRoom::Select(int track) {
  if (Count() == 0) return;
  selected_ = std::clamp(track, 0, Count() - 1);
  Follow();
  fullRedraw = true;
}

void CListenBGMRoom::SelectNext() {
  if (Count() == 0) return;
  // Stays the target when no later track is available, so the selection then lands on a locked
  // one.
  int target = selected_ + 1;
  if (setup_.checkListen == 1) {
    for (int t = selected_ + 1; t < Count(); ++t)
      if (Available(t)) {
        target = t;
        break;
      }
  }
  // On the last track the selection stays, and that track is started again if available.
  if (selected_ < Count() - 1) Select(target);
  fullRedraw = true;
  PlaySelected();
}

void CListenBGMRoom::SelectPrevious() {
  if (Count() == 0) return;
  int target = selected_ - 1;
  if (setup_.checkListen == 1) {
    for (int t = selected_ - 1; t >= 0; --t)
      if (Available(t)) {
        target = t;
        break;
      }
  }
  if (selected_ > 0) Select(target);
  fullRedraw = true;
  PlaySelected();
}

void CListenBGMRoom::ClickRow(int row) {
  if (row < 0) return;
  const int track = scrollTop_ + row;
  if (track >= Count()) return;
  if (track == selected_) {
    // Only a paused track resumes; clicking the selected track while it plays starts it over.
    if (state_ == kPaused && playing_ == track) {
      TogglePause();
    } else {
      PlaySelected();
    }
    return;
  }
  Select(track);
  PlaySelected();
}

void CListenBGMRoom::Poll() {
  // A paused room isn't queried, so a stream reported as not playing can't end the pause.
  if (state_ != kPlaying) return;
  if (!player_->QueryPlaying()) SetStopped();
}
