// The title screen (mode 4): a background and a menu panel of buttons
// (story, load, configuration, extras, quit and more from the settings).
// Every entry resets the play state, so the title is where a played game is
// left behind; a chosen new game starts after the exit fade, and an idle
// title can fall back to the boot screen.
#pragma once

#include <cstdint>
#include <memory>

#include "core/common_general.h"
#include "modes/system/shown_buttons.h"

class CMenuButtonPanel;
class CMenuButtonSetup;

class CCommonTitle : public CCommonGeneral {
 public:
  static constexpr int kMode = 4;
  enum Button { kStory = 0, kLoad = 1, kConfig = 2, kExtras = 3, kQuit = 4 };
  static constexpr int kMaxFrames = 1 << 24;

  explicit CCommonTitle(CGameCallBack* game);
  ~CCommonTitle() override;

  int Calcu() override;
  int Print() override;
  int Init() override;
  void AfterExitFade();
  void ExitDone() override;
  void PrintForEnterScreen() override;

  CMenuButtonPanel* Panel() const { return panel_.get(); }
  const CMenuButtonSetup* MenuSetup() const { return setup_.get(); }
  int MenuPage() const { return extMode_; }
  int IdleCount() const { return idleCount_; }
  int MenuStartCount() const { return menuStartCount_; }
  int NewGamePending() const { return newGamePending_; }
  int NewGameValue() const { return newGameValue_; }
  int AutoRestartTime() const { return autoRestartTime_; }
  const CShownButtons& Shown() const { return shown_; }

 private:
  int MenuStartTotal() const { return menuStartWait_ + menuStartEffectTime_; }
  int RequestNewGame(int value);
  int Leave(int mode);
  // The mode of a button past the first five (its special mode), or a new
  // game with the button's return value.
  int ChooseSpecial(int index);
  void LoadButtonPictures();

  int basicCount_ = 5;
  int extCount_ = 0;
  int extModeCount_ = 0;
  std::unique_ptr<CMenuButtonSetup> setup_;
  std::unique_ptr<CMenuButtonPanel> panel_;
  int checkVar_ = -1;
  int returnVar_ = -1;
  int extMode_ = 0;
  int menuStartCount_ = 0;
  // The menu's and the mini-game areas' buttons as the screen shows them.
  CShownButtons shown_;
  int idleCount_ = 0;
  int menuStartWait_ = 0;
  int menuStartEffectTime_ = 0;
  int menuStartEffectType_ = 0;
  int menuStartDeltaX_ = 0, menuStartDeltaY_ = 0;
  int autoRestartTime_ = 0;
  const char* backgroundName_ = "title_bg";
  int scriptEndIsModeEnd_ = 0;
  int restartMode_ = 1;
  int newGamePending_ = 0;
  int newGameValue_ = 0;
  int autoStartCount_ = 0;
  int countedStart_ = 0;
  int pictureBase_ = 0;
};
