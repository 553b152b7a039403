// What the play screens share (status, party, items, shop, places): the
// settings list read on creation, the background "filenameBG", a back
// button of their own when the mode base gives none, and leaving for the
// opener with the restore request. A screen that a story script opened
// (no opener) lets the script go on after its call once it has left.
#pragma once

#include <memory>

#include "core/common_general.h"

class CCommonBackButton;
class CCommonUpdownBack;
class CPageUpDown;
class CPicture;

class CPlayScreen : public CCommonGeneral {
 public:
  CPlayScreen(CGameCallBack* game, int mode, const char* list);
  ~CPlayScreen() override;

  // A script opens the screen: the story's state of this moment is what
  // the restore request brings back when the screen closes.
  void CallFromScript(int count, int* args) override;
  void ExitDone() override;

  const char* BackgroundName() const { return backgroundName_; }
  // Whether a story script opened the screen (its call is still open).
  bool OpenedByScript() const { return openedByScript_; }
  // Whether the game has the screen's settings list. Without it the screen
  // looks up no variable names, so a game without the screen shows no
  // "var not found" boxes for it at start-up.
  bool HasList() const { return hasList_; }

 protected:
  // The base's common keys (voices, fades, music, back script) and the back
  // button; the mode's own keys are read between LoadSetup and this.
  void ReadCommonSetup();
  // Unless a back script draws the background: "sys\%s" of "filenameBG"
  // into the screen picture.
  void LoadBackground();
  // Resets the back button and loads its picture again.
  void ResetBackButton();
  // One step of the back button; true when it was decided.
  bool StepBackButton();
  void PrintBackButton();
  // The page buttons ("up", "down", a pair of the screen's own when the
  // mode base gives none) joined with the back button.
  void CreatePagePair();
  // The page pair told the page count and page 0, reset with the back button.
  void SetPagePair(int pageCount);
  void SetPagePairPage(int page);
  // Loads the page buttons' pictures again.
  void LoadPagePictures();
  // The joined back and page buttons (the back button alone without a pair):
  // -1 nothing, 0 back, k > 0 the new page k - 1 (page codes carry the page
  // + 1). The buttons are reset after a decision.
  int StepBackAndPages();
  void PrintPagePair();
  // Leaves for the opener, raising the restore request when asked to.
  int Leave(bool restore);
  // Frees the screen's own parts; the base's Release follows.
  void ReleasePlay();

 private:
  const char* backgroundName_ = nullptr;
  std::unique_ptr<CCommonBackButton> ownBack_;
  std::unique_ptr<CPicture> backPicture_;
  std::unique_ptr<CPageUpDown> pages_;
  std::unique_ptr<CCommonUpdownBack> joined_;
  std::unique_ptr<CPicture> upPicture_, downPicture_;
  bool resumeScript_ = false;
  bool hasList_ = false;
  bool openedByScript_ = false;
};
