// What a selection screen shows of the button under the pointer: the
// pointed button + 1 (0 for none) published in a game variable
// ("onButtonVarName"), the back script restarted when it changes
// ("onButtonChangeToRestartBackScript"), and with "autoPicLoad" the tagged
// effect layers ("autoPicLayerTag%d", layer j) loaded with that number's
// pictures, locked against the story's loads while the screen is up. The
// place and the object selections share it.
#pragma once

class CCommonGeneral;
class CGameCallBack;

class CPointedPreview {
 public:
  static constexpr int kTags = 16;

  // Reads the keys from the screen's list; var is the variable's number
  // (-1 for none). With keysOnlyWhenOn the other "autoPic" keys are read
  // only while "autoPicLoad" is on.
  void ReadSetup(const CCommonGeneral& screen, int var, bool keysOnlyWhenOn);

  // Whether a frame must find the pointed button, and whether buttons that
  // cannot be chosen count.
  bool Wanted() const { return autoPic_ || var_ != -1; }
  bool CountsUnchoosable() const { return autoPicCannotOk_ != 0; }

  // Entry: no button pointed, the tagged layers locked and set 0 loaded.
  void Enter(CGameCallBack* game);
  // A frame's pointed button (-1 for none).
  void Point(CGameCallBack* game, int hit);
  // Drawing: the variable and the pictures follow the pointed button.
  void Show(CGameCallBack* game);
  // The layers given back to the story.
  void Leave(CGameCallBack* game);
  // Loads picture set n into the tagged layers unless it was the last one;
  // fromFrame restarts the back script when the list asks it.
  void Load(CGameCallBack* game, int n, bool fromFrame);

  int Pointed() const { return pointed_; }
  int Last() const { return last_; }

 private:
  void LockLayers(CGameCallBack* game, int lock);

  int var_ = -1;
  int pointRestart_ = 0;
  int autoPic_ = 0, autoPicCannotOk_ = 0, autoPicRestart_ = 0;
  const char* tags_[kTags] = {};  // null where no tag is given
  int pointed_ = -1;
  int last_ = -1;
};
