// The least form of a screen whose own behaviour is not built yet: a mode of
// the table with its number and its settings list, and the base's fades,
// voices, music and back script read from that list. It draws only the
// base's background (the back script's screen, or the common picture on a
// full redraw) and goes back to the mode that opened it (its parameter) as
// soon as it is entered. A screen that a story script opens by name and
// that no mode opened is finished at once and lets the script go on; any
// other screen opened by no mode stays.
#pragma once

#include "core/common_general.h"

class CCommonLeastMode : public CCommonGeneral {
 public:
  // list: the settings list the screen reads ("title", "SelectPlace2").
  CCommonLeastMode(CGameCallBack* game, int mode, const char* list);

  int Calcu() override;
  int Print() override;
  int Init() override;
  void ExitDone() override;

  const char* ListName() const { return list_; }

 private:
  const char* list_;
  bool scriptScreen_ = false;
  bool entered_ = false;
  bool resumeScript_ = false;
};
