// The place choice: places as buttons over a map, shown and allowed by game
// variables, each with the animated character standing there; pointing at
// a place can publish it in a variable and load its variant of tagged layer
// pictures; the chosen place + 1 goes to "selectedPlaceVarName" and the
// script that opened the screen goes on. Modes 22 ("SelectPlace") and 35
// ("SelectPlace2") are two objects of this class.
#pragma once

#include <memory>
#include <vector>

#include "core/common_general.h"
#include "modes/select/pointed_preview.h"
#include "parts/anime_rule.h"

class CCommonButtonGroup;
class CPicture;

class CCommonSelectPlace : public CCommonGeneral {
 public:
  struct Place {
    int appearVar = -1, appear = 1;
    int selectVar = -1, selectOk = 1;
    int charaVar = -1, chara = -1;
    std::unique_ptr<CPicture> charaPicture;
    int areaX = 0, areaY = 0;
    int charaX = 0, charaY = 0;
    bool enabled = true;
  };

  // second: mode 35 with "SelectPlace2", else mode 22 with "SelectPlace".
  CCommonSelectPlace(CGameCallBack* game, int second);
  ~CCommonSelectPlace() override;

  int Calcu() override;
  int Print() override;
  int Init() override;
  void ExitClear() override;
  void ExitDone() override;
  void PrintForEnterScreen() override;
  void Release();

  // Run after the exit fade: the layer locks cleared, then the result.
  void BeforeExitHook();
  void AfterExitFade();

  int IsSelectable(int place) const;
  int HitPlace(int includeUnchoosable, int x, int y) const;
  void MoveMouseToButton(int place);
  void PrintCharas();

  int PlaceCount() const { return static_cast<int>(places_.size()); }
  const Place& At(int i) const { return places_[static_cast<size_t>(i)]; }
  CCommonButtonGroup* Buttons() const { return buttons_.get(); }
  int Pointed() const { return preview_.Pointed(); }
  int Chosen() const { return chosen_; }
  int KeyCursor() const { return keyCursor_; }
  int CharaCounter() const { return charaCounter_; }
  int LastAutoPicture() const { return preview_.Last(); }

 private:
  bool Shown(int place) const;
  int OpenSub(int target);

  std::vector<Place> places_;
  std::unique_ptr<CCommonButtonGroup> buttons_;
  int backLogOk_ = 0;
  int appearFlag_ = 0, selectFlag_ = 0;
  int charaFlag_ = 0, charaOnly_ = 1, charaUpper_ = 1, allChara_ = 0, charaCustom_ = 0;
  const char* charaBase_ = "ta_chara";
  const char* allCharaName_ = "ta_allchara";
  int charaSizeX_ = 32, charaSizeY_ = 32;
  AnimeParams charaAnime_;
  int charaCounter_ = 0;
  CPointedPreview preview_;
  int resultVar_ = -1;
  const char* backgroundName_ = "idou_bg";
  int inputDelay_ = 0;
  int chosen_ = -1;
  bool result_ = false;
  int keyCursor_ = 0;
};
