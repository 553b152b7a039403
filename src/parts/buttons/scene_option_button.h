// A small button drawn over the finished frame during play (option, scene,
// skip-film, quick and free buttons): a floating layer that owns one button
// and any number of decoration pictures ("kazari") around it, all read from
// the settings list named after the button. Layer 0 (the first slot) is the
// button, layer i decoration i. Drawing saves the screen under each picture
// into its slot right before the picture is drawn: decorations from the last
// down to 1, then the button, so that putting the slots back in ascending
// order leaves the screen as it was.
#pragma once

#include "parts/floating_layer.h"

class CCommonButton;
class CInputStatus;
class CPicture;

class CSceneOptionButton : public CFloatingLayer {
 public:
  CSceneOptionButton(const char* name, CFloatingLayerBack* store, int first_slot);

  /* 0 */ ~CSceneOptionButton() override;
  /* 1 */ void Release() override;
  /* 5 */ virtual void Init();
  /* 6 */ virtual int Calcu(const CInputStatus* input);
  /* 7 */ virtual void Print(int save);

  CCommonButton* Button() const { return button_; }
  int PartCount() const { return partCount_; }

 private:
  int partCount_ = 0;
  int (*positions_)[2] = nullptr;
  int (*sizes_)[2] = nullptr;
  CPicture** pictures_ = nullptr;  // owned; 0 is the button's
  CCommonButton* button_ = nullptr;
};
