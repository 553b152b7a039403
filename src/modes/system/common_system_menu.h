// The system menu (mode 13): the in-game menu over the running story. It
// shows the story screen, optionally filtered, with a menu base and a column
// of options (save, load, configuration, window off, skip, backlog,
// automatic reading, return, end, and extended options), opens with a
// staggered animation, asks before ending the game, and returns to its
// opener or hands the opener on to the screen it opens.
#pragma once

#include <memory>
#include <vector>

#include "base/graphics/picture.h"
#include "core/common_general.h"

class CCommonButtonGroup;
class CMenuButtonPanel;
class CMenuButtonSetup;

class CCommonSystemMenu : public CCommonGeneral {
 public:
  static constexpr int kMode = 13;
  static constexpr int kStandardOptions = 9;
  static constexpr int kProgressFull = 10000;
  enum Option {
    kSave = 0, kLoad = 1, kConfig = 2, kWindowOff = 3, kSkip = 4, kBacklog = 5, kAuto = 6, kReturn = 7, kEnd = 8
  };

  explicit CCommonSystemMenu(CGameCallBack* game);
  ~CCommonSystemMenu() override;

  int Calcu() override;
  int Print() override;
  int Init() override;
  void ExitDone() override;  // after the exit fade
  void PreInit() override;
  void PrintForEnterScreen() override;

  CMenuButtonPanel* Panel() const { return panel_.get(); }
  CCommonButtonGroup* Dialog() const { return dialog_.get(); }
  int OptionCount() const { return optionCount_; }
  int Opened() const { return opened_; }
  int DialogShown() const { return dialogShown_; }
  int SceneReplay() const { return sceneReplay_; }
  int ReturnRequest() const { return returnRequest_; }
  int OptionEnabled(int option) const;
  int ExtendedMode(int option) const;
  int ExtendedCommand(int option) const;

 private:
  int Opener() const;
  int Close();
  int LeaveFor(int mode);
  int OpenWarning();
  int EndGame();
  void StartOpening();
  void AdvanceOpening();
  void DrawBackScreen();
  void LoadButtonPictures();
  void SetOptionFlags();

  std::unique_ptr<CMenuButtonSetup> setup_;
  std::unique_ptr<CMenuButtonPanel> panel_;
  std::unique_ptr<CCommonButtonGroup> dialog_;
  CPicture dialogPicture_;
  CPicture basePicture_;
  CPicture backPicture_;
  int optionCount_ = kStandardOptions;
  const char* sceneBackFileName_ = nullptr;
  const char* sceneEndFileName_ = nullptr;
  int warningPrint_ = 1;
  int menuPrintType_ = 1;
  int menuPrintTime_ = 20;
  int warningMenuPrint_ = 1;
  const char* dialogFileName_ = "ta_dialog3";
  int dialogX_ = 236, dialogY_ = 160;
  int dialogSizeX_ = 340, dialogSizeY_ = 145;
  int outClickReturn_ = 0;
  int baseX_ = 536, baseY_ = 10;
  int baseSizeX_ = 205, baseSizeY_ = 300;
  int effectNega_ = 0, effectGrey_ = 0, effectMulti_ = 0, effectAddSub_ = 0;
  int color_[3] = {0, 0, 0};
  int multi_[3] = {100, 100, 100};
  int backScreenType_ = 2;
  const char* backScreenFileName_ = "bg_sysmenu";
  int screenToGetPut_ = 0;
  int getWithMessage_ = 1;
  int setDefaultShortCut_ = 1;
  int exitWarningSound_ = -1;
  const char* menuBaseFileName_ = "ta_menulistbase";
  // One per option, sized from the option count.
  std::vector<int> expMode_, expCommand_;
  std::vector<int> delay_, progress_, speed_;
  int overall_ = 0;
  int step_ = kProgressFull;
  int opened_ = 0;
  int dialogShown_ = 0;
  int sceneReplay_ = 0;
  int returnRequest_ = 0;
};
