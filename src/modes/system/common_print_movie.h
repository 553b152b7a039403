// The movie screen (mode 27): plays one movie from the folder "movie" over
// the whole window through the game's movie player, then returns to a fixed
// next mode (the start-up sequence, a mode change) or to the script that
// opened it with a movie number. A movie that cannot be opened or decoded
// ends as a finished one, so the screen never waits for a movie that never
// plays.
#pragma once

#include "core/common_general.h"
#include "core/screen_services.h"

class CCommonPrintMovie : public CCommonGeneral, public CMovieCodecCheck {
 public:
  static constexpr int kMode = 27;

  explicit CCommonPrintMovie(CGameCallBack* game);

  void CallFromScript(int count, int* args) override;
  int Calcu() override;
  int Print() override;
  int Init() override;

  // The codec level of "movie\" + the check file (0 without a player).
  int CheckCodecFile() override;

  int Ending() const { return ending_; }
  int LastWaitCount() const { return lastWaitCount_; }
  int NoMovie() const { return noMovie_; }
  int StartedByScript() const { return byScript_; }
  const char* PendingName() const { return pendingName_; }

 private:
  // The end of a movie: the player stopped, the exit picture filled, the
  // last frame and the screen shown, the last wait started.
  void EndMovie();
  // Leaves for the next mode, or back to the script that opened the screen.
  int Leave();
  void Present();

  const char* backgroundName_ = "bg_movie";
  int movieNextMode_ = 4;
  const char* movieFileName_ = "default.wmv";
  const char* codecCheckFileName_ = nullptr;
  int noSkip_ = 0;
  int fixedWidth_ = 0, fixedHeight_ = 0, fixedSize_ = 0;
  int selectByVar_ = 0;
  int selectVar_ = -1;
  int lastWait_ = 5;
  int lastWaitCount_ = 0;
  int codecLevel_ = 0;
  int pending_ = 0;
  const char* pendingName_ = nullptr;
  int byScript_ = 0;
  int noMovie_ = 0;
  int wanted_ = 0;  // a movie was wanted on this entry
  int ending_ = 0;
  int left_ = 0;
  int firstFrame_ = 0;
  int autoCount_ = 0;
};
