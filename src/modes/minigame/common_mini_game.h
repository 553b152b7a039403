// The mini-game screen (mode 40, settings list "miniGame"): the areas on the
// title and extras menu that open it, each playing one game of the table
// after its intro pages, with two puzzle pictures chosen from those the
// player has seen, an exit button, and once the game is solved a bouncing
// congratulation, the area's result variable and its gallery pictures.
#pragma once

#include <memory>
#include <vector>

#include "core/common_general.h"
#include "core/screen_services.h"
#include "modes/minigame/mini_game_area.h"

class CAllMiniGame;
class CMiniGameBase;
class CCommonButton;
class CCommonButtonGroup;
class CFloatingLayerBack;
class CPicture;

class CCommonMiniGame : public CCommonGeneral, public CMiniGameAreas {
 public:
  explicit CCommonMiniGame(CGameCallBack* game);
  ~CCommonMiniGame() override;
  int Calcu() override;
  int Print() override;
  int Init() override;
  void ReleaseMiniGame();

  // The live area of `mode` under the mouse, or -1.
  int HitAreaButton(int mode);
  // Makes the areas of `mode` live (-1: none).
  void SetAreaButtonMode(int mode) override;
  // The game object's area check for the screen `mode`: 1 when the player
  // chose one of its areas in this frame (its index in *chosen); *hover is
  // raised while the pointer is over a live area of rectangle mode.
  int CheckArea(int mode, int* chosen, int* hover) override;
  // The area buttons over a screen whose list sets "miniGameFlag".
  void PrintAreaButtons() override;
  const CCommonButtonGroup* LiveAreaButtons() const override;

  CAllMiniGame* Games() const { return games_.get(); }
  const std::vector<MiniGameArea>& Areas() const { return areas_; }
  int AreaMode() const { return areaMode_; }
  int SoundFor(int request) const { return request >= 0 && request < 16 ? sounds_[request] : -1; }
  const CongratulationMotion& Congratulation() const { return congra_; }
  int IntroPage() const { return page_; }

 private:
  void ShowIntroPage();
  // The two puzzle pictures into the effect layers' pictures 0 and 1.
  void ChoosePuzzlePictures();
  bool Live(const MiniGameArea& a) const;
  const MiniGameArea* CurrentArea() const;
  CMiniGameBase* CurrentGame() const;

  bool hasList_ = false;
  int sabunOk_ = 0, allOk_ = 1, areaButtonMode_ = 0;
  const char* noPictureName_ = "zavlogo";
  const char* congraName_ = "ta_congra";
  std::unique_ptr<CAllMiniGame> games_;
  int sounds_[16] = {};
  std::unique_ptr<CPicture> congraPicture_;
  CongratulationMotion congra_;
  std::unique_ptr<CCommonButton> exit_;
  std::unique_ptr<CFloatingLayerBack> exitBack_;
  int exitX_ = 0, exitY_ = 0;
  std::vector<MiniGameArea> areas_;
  std::unique_ptr<CCommonButtonGroup> areaButtons_;
  int areaMode_ = -1;
  // The entry.
  int gameIndex_ = 0;
  int page_ = 0;
  int resultGiven_ = 0;
};
