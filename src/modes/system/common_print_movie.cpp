/*
 * Plays one movie and then goes to the next mode or back to the script that asked for it. Init
 * picks the movie and opens it, Calcu watches for its end or a skip, EndMovie stops it and starts
 * the last wait, and Leave hands over control. Failed opens take the same way through EndMovie, so
 * callers see no difference. CallFromScript must come before Init, which takes over the pending
 * name; byScript_ lasts until Leave.
 */
#include "modes/system/common_print_movie.h"

#include <algorithm>
#include <cstdio>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/input/mouse_status.h"
#include "base/sound/movie_player.h"
#include "core/game_call_back.h"
#include "core/mode_names.h"
#include "host/host_text.h"

namespace {

void FillScreen(uint32_t color) {
  if (ScreenPixels) std::fill(ScreenPixels, ScreenPixels + static_cast<size_t>(ScreenWidth) * ScreenHeight, color);
}

}  // namespace

CCommonPrintMovie::CCommonPrintMovie(CGameCallBack* game) : CCommonGeneral(game) {
  modeNumber_ = kMode;
  g_currentModeNumber = kMode;
  LoadSetup("PrintMovie", 128);
  GetValueString(&backgroundName_, "filenameBG");
  const char* next = nullptr;
  if (GetValueString(&next, "nextMode") && next) {
    const int n = ModeNameToNumber(next);
    if (n > 0) movieNextMode_ = n;
  }
  GetValueString(&movieFileName_, "movieFileName");
  // The movie itself serves for the codec check unless the list names another file.
  codecCheckFileName_ = movieFileName_;
  GetValueString(&codecCheckFileName_, "codecCheckFileName");
  GetValueInt(&noSkip_, "noSKipFlag");
  // A fixed size needs both keys.
  if (GetValueInt(&fixedWidth_, "fixedMovieSizeX") && GetValueInt(&fixedHeight_, "fixedMovieSizeY")) fixedSize_ = 1;
  GetValueInt(&selectByVar_, "selectByVarFlag");
  if (selectByVar_) {
    const char* name = SjisLiteral("ムービー番号");
    GetValueString(&name, "selectMovieVarName");
    // A variable number of -1 turns the selection by variable off in Init.
    selectVar_ = name ? game_->GetVarNumber(name) : -1;
  }
  GetValueInt(&lastWait_, "lastWait");
  lastWait_ = std::max(lastWait_, 0);
  fillExitScreen_ = 1;
  GetValueInt(&fillExitScreen_, "fillExitScreenFlag");
  static const char* const kRgb[3] = {"exitFadeOutColorR", "exitFadeOutColorG", "exitFadeOutColorB"};
  for (int c = 0; c < 3; ++c) GetValueInt(&exitFadeColor_[c], kRgb[c]);
  GetValueInt(&createExitScreen_, "createExitScreenFlag");
}

int CCommonPrintMovie::CheckCodecFile() {
  CMoviePlayer* player = game_->GetMoviePlayer();
  if (!player || !codecCheckFileName_) return 0;
  char path[300];
  std::snprintf(path, sizeof(path), "movie\\%s", codecCheckFileName_);
  return player->CheckFile(path);
}

void CCommonPrintMovie::CallFromScript(int count, int* args) {
  // Without arguments the script gets entry 1 of the name list.
  const int number = count >= 1 && args ? args[0] : 1;
  pendingName_ = game_->GetListNameByNumber(number);
  pending_ = 1;
  byScript_ = 1;
}

void CCommonPrintMovie::Present() { game_->PrintMovieAndScreen(); }

int CCommonPrintMovie::Init() {
  firstFrame_ = 1;
  left_ = 0;
  noMovie_ = 0;
  wanted_ = 0;
  ending_ = 0;
  autoCount_ = game_->Setup().autoDebugWait;
  // Calcu makes the same test and leaves on its next call, so nothing is stopped or opened here.
  if (game_->MoviesOff()) return 0;
  codecLevel_ = game_->GetCodecCheckResult();
  game_->StopBGM(-1);
  game_->StopSeAndVoice();
  FillScreen(0);
  SetFullRedraw();
  Present();
  wanted_ = 1;
  // The choice rises in priority: the configured file, then the script's pending name, then the
  // name selected by the variable.
  const char* name = movieFileName_;
  if (pending_) {
    name = pendingName_;
    pending_ = 0;
  }
  if (codecLevel_ <= 2) {
    // Nothing can be played: the background stands for the movie and the
    // screen goes on after its last wait.
    if (commonPicture_ && backgroundName_) {
      char path[300];
      std::snprintf(path, sizeof(path), "sys\\%s", backgroundName_);
      commonPicture_->LoadDWQ(path, 0);
    }
    ending_ = 1;
    lastWaitCount_ = lastWait_;
    return 0;
  }
  if (selectByVar_ && selectVar_ >= 0) {
    const int value = game_->GetVar(selectVar_);
    // A value of 0 means no movie only when the flag is -1. With other flags, 0 or a negative
    // value keeps the name chosen so far, as does a number without a list entry.
    if (value == 0 && selectByVar_ == -1) {
      noMovie_ = 1;
      return 0;
    }
    if (value > 0) {
      const char* listed = game_->GetListNameByNumber(value);
      if (listed) name = listed;
    }
  }
  CMoviePlayer* player = game_->GetMoviePlayer();
  char path[300];
  // snprintf returns the length the full path needs, so a name too long for the buffer counts as
  // unnamed instead of being opened cut short.
  const bool named = name && *name && std::snprintf(path, sizeof(path), "movie\\%s", name) < static_cast<int>(sizeof(path));
  if (player) {
    // A movie switch of 0 mutes the movie whatever its volume setting.
    player->volume = game_->GetSystemParam(203) ? std::clamp(game_->GetSystemParam(103), 0, 100) : 0;
    player->SetFixedSize(fixedSize_, fixedWidth_, fixedHeight_);
  }
  game_->SetMoviePlaying(1);
  // A missing or damaged movie ends as a finished one, also without skip.
  if (!player || !named || !player->Open(path)) EndMovie();
  return 0;
}

// Does not leave the screen itself: it sets ending_, and the following Calcu calls count down the
// last wait.
void CCommonPrintMovie::EndMovie() {
  game_->SetMoviePlaying(0);
  if (CMoviePlayer* player = game_->GetMoviePlayer()) player->Stop();
  if (fillExitScreen_) FillExitScreen();
  Present();
  ending_ = 1;
  lastWaitCount_ = lastWait_;
}

// left_ keeps later Calcu calls at -1 until Init clears it. A script call sets the script running
// and returns no mode; byScript_ is cleared so that the next run is not taken for a script's.
int CCommonPrintMovie::Leave() {
  if (fillExitScreen_) FillExitScreen();
  left_ = 1;
  if (!byScript_) {
    MarkExitDone();
    return movieNextMode_;
  }
  game_->SetScriptRunFlag(1);
  byScript_ = 0;
  return -1;
}

int CCommonPrintMovie::Calcu() {
  // Back with the script: the script decides the next screen.
  if (left_) return -1;
  if (game_->MoviesOff() || noMovie_) {
      if (fillExitScreen_) FillExitScreen();
    Present();
    noMovie_ = 0;
    return Leave();
  }
  if (codecLevel_ < 3 && byScript_) return Leave();
  if (ending_) {
    // A last wait of 3 returns -1 twice and leaves on the third call; 0 and 1 both leave on the
    // first.
    if (lastWaitCount_ > 0) --lastWaitCount_;
    if (lastWaitCount_ > 0) return -1;
    ending_ = 0;
    return Leave();
  }
  CMoviePlayer* player = game_->GetMoviePlayer();
  const bool clicked = mouse_ && (mouse_->trig[kMouseLeft] || mouse_->trig[kMouseRight]);
  bool done = !player || player->IsCompleted() || !player->IsPlaying();
  if (!noSkip_ && clicked) done = true;
  // The count goes down only in auto debug mode, because the first test stops the second from
  // running.
  if (game_->Setup().autoDebugMode && --autoCount_ <= 0) done = true;
  if (done) EndMovie();
  return -1;
}

int CCommonPrintMovie::Print() {
  firstFrame_ = 0;
  // Draws only the background that replaces a movie when the codec level is below 3, and only on a
  // full update.
  if (!game_->MoviesOff() && wanted_ && codecLevel_ < 3 && IsFullUpdate() && commonPicture_)
    commonPicture_->Put(0, 0, 0);
  return 0;
}
