// The one clickable control: a rectangle drawn from one picture that holds a
// look for each of four states (normal, pointer over, pressed, inactive),
// each look optionally animated. Its owner polls it once a frame with the
// input status (Calcu, which never draws) and draws it (Print, which changes
// nothing but the anime counter). Calcu answers -1 or a packed event code
// (parts/part_code.h). A click is decided on the press: the pressed look is
// shown for the click time and then the decision repeats every frame until
// the owner calls Init; leaving the button does not cancel a press.
#pragma once

#include <cstdint>
#include <vector>

#include "parts/anime_rule.h"

class CButtonSetup;
class CInputStatus;
class CNameList;
class CPicture;

class CCommonButton {
 public:
  static constexpr int kStates = 4;
  enum State { kNormal = 0, kOver = 1, kPressed = 2, kInactive = 3 };

  // With a list: reads the button's setup under name and applies it. The
  // pictures are borrowed; the owner sets the look picture.
  CCommonButton(CNameList* list, const char* name, CPicture* background);
  CCommonButton(const CCommonButton&) = delete;
  CCommonButton& operator=(const CCommonButton&) = delete;

  /* 0 */ virtual ~CCommonButton();
  // Frees the owned setup.
  /* 1 */ virtual void Release();

  void Init();
  void SetSize(int width, int height);
  // One input step; -1 or an event code. Without input only the idle step.
  int Calcu(const CInputStatus* input);
  int CheckClick(const CInputStatus* input) const;
  int HitTest(const CInputStatus* input) const;
  int CheckPoint(int px, int py) const;
  static int MakeReturnCode(int kind, int sound, int number, int volume_type);

  // --- drawing (common_button_print.cpp) ------------------------------------
  struct Point {
    int x, y;
  };
  Point GetPicSrc(int state, int frame) const;
  void CalcuAnime();
  void UpdateAnime();
  void ResetAnimeCount();
  void ResetOtherAnime();
  // Draws the current look. On a frame that is not a full update a look
  // drawn last time as it is now is not drawn again.
  void Print();
  // What Print would draw now, as numbers (state, animation frames, place,
  // size, picture), appended to out.
  void AppendLook(std::vector<int64_t>* out) const;
  // The screen no longer shows what Print drew last (the owner drew over
  // it, or shows another look in its place): the next Print draws.
  void ForgetDrawn() { drawn_.clear(); }
  // The screen no longer shows what Print drew last (its area was put back).
  void ForgetLook() { drawn_.clear(); }
  void PrintZoom(int zoom_x, int zoom_y, int percent, int dx, int dy);
  void PrintPercent(int percent, int dx, int dy);
  void PrintSlideFromRight(int percent);
  void PrintSlideFromLeft(int percent);
  void PrintSlideFromTop(int percent);
  void PrintSlideFromBottom(int percent);
  void PrintOpenVertical(int percent);
  void PrintOpenHorizontal(int percent);

  // Fields, in the order the button keeps them.
  int visible = 1;
  int enabled = 1;
  int x = 0, y = 0;
  int sizeX = 1, sizeY = 1;
  int cancel = 0, up = 0, down = 0;
  int checkPicX = 0, checkPicY = 0;
  int checkDeltaX = 0, checkDeltaY = 0;
  int checkSizeX = 1, checkSizeY = 1;
  int silentRefusal = 0;
  int volumeType = 0;
  int clickTime = 1;
  AnimeParams anime[kStates];
  int clickSound = 0, badSound = 0, enterSound = 0, exitSound = 0;
  int enterWait = 0, exitWait = 0;
  int printMode = 2;
  int accelKey[3] = {-1, -1, -1};
  CPicture* picture = nullptr;     // borrowed: every look
  CPicture* background = nullptr;  // borrowed: copied under the button first
  int picSrcX[kStates] = {};
  int picSrcY[kStates] = {};
  int tateYoko = 0;
  int state = kNormal;
  int stateCount = 0;
  int enteredOnce = 0, leftOnce = 0;
  int animeCount[kStates] = {};
  int shownFrame = 0, nextFrame = 0, crossPercent = 100;
  int upDownReverse = 0;
  int number = 0;
  const char* fileName = nullptr;  // borrowed from the setup's list
  CNameList* list = nullptr;       // borrowed
  CButtonSetup* setup = nullptr;   // owned when the button built it
  int lock = 0;

 protected:
  // The idle step: normal (inactive when disabled), other counters cleared.
  int Idle();
  void EnterState(int s);
  // One of the six reveals: the part of look A at (sx, sy) of w x h drawn at
  // (dx, dy), with the whole button marked dirty.
  void PrintPart(int dx, int dy, int sx, int sy, int w, int h);
  // Resets the current state's animation and returns its first frame.
  Point FirstLook();

 private:
  // The look Print drew last; empty when another way of drawing came since.
  std::vector<int64_t> drawn_;
};

// The back button of a screen: a button whose cancel flag the mode sets.
class CCommonBackButton : public CCommonButton {
 public:
  using CCommonButton::CCommonButton;
  /* 1 */ void Release() override {}
};
