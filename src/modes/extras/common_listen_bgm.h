// The music room (mode 8, settings list "ListenBGM"): a scrolling list of
// the game's tracks, five transport buttons, a volume slider, the track
// number and time, and an optional spectrum of the music being played. It
// reports its state to scripts through "listenbgmmode" and
// "listenbgmnumber" and always returns to the extras menu.
#pragma once

#include <memory>
#include <vector>

#include "modes/extras/listen_bgm_room.h"
#include "modes/extras/listen_bgm_spectrum.h"
#include "modes/extras/listen_bgm_tracks.h"
#include "modes/play/play_screen.h"
#include "parts/anime_rule.h"
#include "parts/window/number_font.h"

class CCommonCheckButton;
class CCommonListenBGMPlayer;
class CCommonSlider;
class CMusicStream;
class CSpectrum;
class CTextDrawer;

class CCommonListenBGM : public CPlayScreen {
 public:
  static constexpr int kMode = 8;
  enum Button { kRew = 0, kPlay = 1, kFf = 2, kPause = 3, kStop = 4, kButtons = 5 };

  explicit CCommonListenBGM(CGameCallBack* game);
  ~CCommonListenBGM() override;

  int Calcu() override;
  int Print() override;
  int Init() override;
  virtual void PrintSpectrum();

  int HitRow(int x, int y) const;
  const CAnimeCounter& TitleAnime() const { return titleCounter_; }
  const CListenBGMRoom& Room() const { return *room_; }
  const std::vector<ListenBGMTrack>& Tracks() const { return tracks_; }
  const CListenBGMSpectrum* Spectrum() const { return analysis_.get(); }

 private:
  void ReadKeys();
  void SyncButtons();
  void WriteVars();
  void AfterChange();
  void PrintRow(int track);
  void PrintCursor(int x, int y);
  void PrintTitlePicture(int track, bool locked, int x, int y);
  void PrintTime();
  void SetTaps(int on);
  int Leave();

  std::vector<ListenBGMTrack> tracks_;
  std::unique_ptr<CCommonListenBGMPlayer> player_;
  std::unique_ptr<CListenBGMRoom> room_;
  std::unique_ptr<CCommonCheckButton> buttons_[kButtons];
  std::unique_ptr<CCommonSlider> slider_;
  std::unique_ptr<CTextDrawer> text_;
  CNumberFont digits_;
  CPicture* cursor_ = nullptr;
  std::unique_ptr<CPicture> titlePicture_;
  std::unique_ptr<CListenBGMSpectrum> analysis_;
  std::unique_ptr<CSpectrum> bars_;
  int modeVar_ = -1, numberVar_ = -1;
  int savedVolume_ = 100;
  int previousVolume_ = 100;
  int lastState_ = 0;
  bool fullRedraw_ = true;

  // Settings.
  const char* backgroundFile_ = "bgm_bg";
  int rows_ = 8;
  int cursorX_ = 76, cursorY_ = 199, cursorW_ = 294, cursorH_ = 27, cursorNextX_ = 0, cursorNextY_ = 26;
  int nameX_ = 0, nameY_ = 0, nameCenter_ = 1, nameMax_ = 12, fontSize_ = 22;
  int color_[3] = {255, 255, 255}, cannotColor_[3] = {128, 128, 128};
  int checkListen_ = 0, useCannotByList_ = 0, cursorUpper_ = 0;
  const char* cannotName_ = "\x81\x48\x81\x48\x81\x48";
  const char* cursorFile_ = "ta_bgm_selc";
  int timeFlag_ = 1, digitW_ = 16, digitH_ = 22, digitNext_ = 16;
  int trackX_ = 162, trackY_ = 101, minuteX_ = 276, minuteY_ = 101, secondX_ = 334, secondY_ = 101;
  int volumeMin_ = 80, volumeMax_ = 100;
  int playRestart_ = 0, stopRestart_ = 0, pauseRestart_ = 0;
  int spectrumOn_ = 0;
  int cursorAnime_ = 1;
  CAnimeCounter cursorCounter_;
  // Titles cut from one picture: one row a track below a row for the
  // locked title, one column an anime frame.
  int titleGraphics_ = 0;
  const char* titleFile_ = "ta_musictitle";
  int titleX_ = 0, titleY_ = 0, titleW_ = 294, titleH_ = 27;
  CAnimeCounter titleCounter_;
  ListenBGMRoomSetup roomSetup_;
};
