// The least form of a screen whose own behaviour is not built yet: a mode of
// the table with its number and its settings list, the base's fades, voices,
// music and back script read from that list, no drawing of its own, and a
// step that goes back to the mode that opened it (its parameter) as soon as
// it is entered. Opened by nobody (parameter 0), it stays.
#pragma once

#include "core/common_general.h"

class CCommonLeastMode : public CCommonGeneral {
 public:
  // list: the settings list the screen reads ("title", "SelectPlace2").
  CCommonLeastMode(CGameCallBack* game, int mode, const char* list);

  int Calcu() override;
  int Print() override;
  int Init() override;

  const char* ListName() const { return list_; }

 private:
  const char* list_;
};
