// The buttons of a menu setup, one per button of every mode, of which the
// current mode's are run and drawn, with the opening animations (slide and
// fade, circular fly-in, zoom, staggered reveals). The owner sets the
// current mode (a mode outside the setup's has no buttons), loads each
// button's picture from "sys\%s" with its picture name, calls Init, polls
// Calcu once a frame, and draws with PrintAnime while the menu opens (a full
// redraw each frame) and Print afterwards.
#pragma once

#include <cstdint>
#include <vector>

class CCommonButton;
class CInputStatus;
class CMenuButtonSetup;
class CPicture;

class CMenuButtonPanel {
 public:
  CMenuButtonPanel(const CMenuButtonSetup* setup, CPicture* background);
  ~CMenuButtonPanel();
  CMenuButtonPanel(const CMenuButtonPanel&) = delete;
  CMenuButtonPanel& operator=(const CMenuButtonPanel&) = delete;

  void Init();
  int Calcu(const CInputStatus* input);
  void Print();
  // What Print would draw now (the page and each of its buttons' looks),
  // appended to out.
  void AppendLook(std::vector<int64_t>* out) const;
  // The opening at time t of total: bit 0 of type fades in; type / 2 is the
  // kind (0 slide, 1 and 2 circular, 3-5 zoom, 6-11 reveals).
  void PrintAnime(int t, int total, int type, int dx, int dy);
  void PrintReveal(int t, int total, int variant);

  // Button b of the current mode, or null (also for a mode out of range).
  CCommonButton* ModeButton(int b) const;
  CCommonButton* Button(int mode, int b) const;
  int ButtonCount() const { return perMode; }
  int ModeCount() const { return extModeCount + 1; }

  const CMenuButtonSetup* setup;
  CCommonButton** buttons = nullptr;  // owned, mode-major
  int basicCount = 0;
  int extCount = 0;
  int* existMask = nullptr;   // owned, one per button of every mode
  int* enableMask = nullptr;  // owned
  int perMode = 0;
  int held = 0;
  int heldIndex = -1;
  int extModeCount = 0;
  int setupsFlag = 1;
  int currentMode = 0;

 private:
  bool ModeValid() const { return currentMode >= 0 && currentMode <= extModeCount; }
};
