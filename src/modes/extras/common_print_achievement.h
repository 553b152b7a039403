// The achievements screen (mode 42, settings list "PrintAchievement"): one
// page of achievements, each an animated "ok" or "not" picture chosen by its
// progress over the system file's achievement values, with an optional
// progress number. Only a back button; it returns to the extras menu, or to
// the story when a script opened it.
#pragma once

#include <memory>
#include <vector>

#include "modes/extras/achievement_progress.h"
#include "modes/play/play_screen.h"
#include "parts/anime_picture.h"
#include "parts/window/number_font.h"

class CCommonPrintAchievement : public CPlayScreen {
 public:
  static constexpr int kMode = 42;

  struct Achievement {
    int type = 0;
    int paramCount = 0;
    int params[kAchievementParams] = {};
    // Kept across entries: once at 100 or more it is never computed again.
    int progress = 0;
    std::unique_ptr<CAnimePicture> ok, notYet;
  };

  explicit CCommonPrintAchievement(CGameCallBack* game);
  ~CCommonPrintAchievement() override;

  void CallFromScript(int count, int* args) override;
  int Calcu() override;
  int Print() override;
  int Init() override;
  void UpdateProgress();

  int Count() const { return static_cast<int>(items_.size()); }
  const Achievement& Item(int k) const { return items_[static_cast<size_t>(k)]; }
  // The picture shown for achievement k this frame.
  const CAnimePicture* Shown(int k) const;
  // Loads the pictures on the screen's first entry (or first drawing).
  void LoadPictures();
  bool PicturesLoaded() const { return picturesLoaded_; }

 private:
  bool picturesLoaded_ = false;
  std::vector<Achievement> items_;
  CNumberFont digits_;
  int percentFlag_ = 0;
  int percentX_ = 0, percentY_ = 0;
  bool background_ = false;
};
