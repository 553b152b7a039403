// The extras menu (mode 15, settings list "omake"): a background and a menu
// panel with the picture gallery, the scene gallery, the music room and a
// return to the title, further buttons that open a screen or start the
// story with a value its script reads, an optional opening animation, the
// mini-game areas over it, and an all-on button (with an optional
// confirmation dialog) that marks every picture and scene as seen.
#pragma once

#include <memory>

#include "base/graphics/picture.h"
#include "core/common_general.h"

class CCommonButton;
class CCommonButtonGroup;
class CMenuButtonPanel;
class CMenuButtonSetup;

class CCommonOmake : public CCommonGeneral {
 public:
  static constexpr int kMode = 15;
  enum Position { kPictures = 0, kScenes = 1, kMusic = 2, kTitle = 3 };
  enum AllOn { kAllPictures = 1, kAllScenes = 2 };

  explicit CCommonOmake(CGameCallBack* game);
  ~CCommonOmake() override;

  int Calcu() override;
  int Print() override;
  int Init() override;
  void PrintForEnterScreen() override;
  void ReleaseOmake();

  CMenuButtonPanel* Panel() const { return panel_.get(); }
  CCommonButton* AllOnButton() const { return allOnButton_.get(); }
  CCommonButtonGroup* Dialog() const { return dialog_.get(); }
  int DialogOpen() const { return dialogOpen_; }
  int AllOnShown() const { return allOnShown_; }
  int MenuPage() const { return menuPage_; }
  int OpeningCount() const { return openCount_; }
  int OpeningTotal() const { return openWait_ + openTime_; }
  // The system picture number of menu position 0; the all-on button and the
  // dialog's two buttons follow the last position.
  int PictureBase() const { return pictureBase_; }

 private:
  void AssignPictures();
  void SkipMenuStart();
  void ShowAreas();
  void CloseDialog();
  int DialogCalcu();
  int Choose(int index);
  int Special(int special, int value);

  int existFlag_[3] = {1, 1, 1};
  int autoCGChara_ = 0, autoSceneChara_ = 0;
  std::unique_ptr<CMenuButtonSetup> setup_;
  std::unique_ptr<CMenuButtonPanel> panel_;
  int menuPage_ = 0;
  int extModeCount_ = 0, basicCount_ = 4, extCount_ = 0;
  int checkVar_ = -1, returnVar_ = -1;
  int openCount_ = 0;
  int openWait_ = 0, openTime_ = 0, openType_ = 0, openDeltaX_ = 0, openDeltaY_ = 0;
  const char* backgroundName_ = "title_bg2";
  int pictureBase_ = 3;

  int allOnWarning_ = 0, allOnUse_ = 0, allOnShown_ = 0, allOnCheckVar_ = -1;
  int dialogSizeX_ = 340, dialogSizeY_ = 145, dialogX_ = 236, dialogY_ = 160;
  int dialogOpen_ = 0;
  int allOnType_ = 0;
  std::unique_ptr<CCommonButtonGroup> dialog_;
  std::unique_ptr<CCommonButton> allOnButton_;
  const char* dialogName_ = "ta_warning";
  CPicture dialogPicture_;
};
