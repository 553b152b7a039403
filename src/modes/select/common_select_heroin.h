// The heroine selection screen (mode 31, list "SelectHeroin"): the
// heroines whose game variables are set stand on a carousel (see
// heroin_carousel.h); the page up/down pair of the mode base turns it one
// place, animated over "turnFrame" frames; the OK button picks the heroine
// at the front and writes her number (from 1) into the return variable; an
// optional "next" button leaves without a heroine, writing 1. The heroine
// last at the front is kept by the game object between visits.
#pragma once

#include <memory>
#include <vector>

#include "core/common_general.h"
#include "modes/select/heroin_carousel.h"

class CCommonButton;
class CNameList;
class CPageUpDown;
class CPicture;

class CCommonSelectHeroin : public CCommonGeneral {
 public:
  static constexpr int kMode = 31;
  static constexpr int kSlots = 12;

  struct Entry {
    int heroine;  // 0 .. M - 1
    int variant;  // the heroine's variable - 1
    bool drawn;   // the list names a picture for the variant
  };

  explicit CCommonSelectHeroin(CGameCallBack* game);
  ~CCommonSelectHeroin() override;

  int Calcu() override;
  int Print() override;
  int Init() override;
  void ExitDone() override;
  void PrintForEnterScreen() override;
  void Release();

  // Once the exit fade has run after a decision, the script goes on.
  void AfterExitFade();

  // Picture slot k: the screen's own picture, or a borrowed layer picture.
  CPicture* Slot(int k) const;
  // Entry i's place on the carousel as drawn this frame.
  CarouselPlace PlaceOf(int i) const;

  // What the tests read.
  int HeroineCount() const { return heroinMax_; }
  int HeroineVar(int h) const { return h >= 0 && h < heroinMax_ ? heroinVar_[h] : -1; }
  int NextVar() const { return nextVar_; }
  int ReturnVar() const { return returnVar_; }
  int ShownCount() const { return static_cast<int>(shown_.size()); }
  const Entry& ShownAt(int i) const { return shown_[static_cast<size_t>(i)]; }
  int Front() const { return front_; }
  int Direction() const { return direction_; }
  int TurnCounter() const { return counter_; }
  bool NextShown() const { return nextShown_; }
  bool Decided() const { return decided_; }
  CCommonButton* OkButton() const { return ok_.get(); }
  CCommonButton* NextButton() const { return next_.get(); }
  CPageUpDown* TurnButtons() const { return upDown_; }
  const CarouselSetup& Carousel() const { return carousel_; }

 private:
  bool CanTurn() const;
  int Leave(int value);
  void PrintCarousel();

  int heroinMax_ = 4;
  int heroinVar_[kSlots] = {};
  int nextVar_ = -1, returnVar_ = -1;
  int okFlag_ = 1, nextFlag_ = 0, ownBuffers_ = 0;
  int minTurn_ = 1;
  CarouselSetup carousel_;
  const char* backgroundName_ = "bg_selectheroin";
  const char* plateName_ = nullptr;
  int plateX_ = 0, plateY_ = 0;

  std::unique_ptr<CNameList> heroinList_;
  std::unique_ptr<CPicture> own_[kSlots];
  std::unique_ptr<CPicture> plate_;
  std::unique_ptr<CCommonButton> ok_, next_;
  std::unique_ptr<CPageUpDown> turnPair_;
  std::unique_ptr<CPicture> upPicture_, downPicture_;

  std::vector<Entry> shown_;
  int front_ = 0, direction_ = 0, counter_ = 0;
  bool nextShown_ = false, decided_ = false;
};
