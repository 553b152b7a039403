// The classes of the mode table: which number has a screen, the class that
// makes it and the settings list that screen reads.
#pragma once

class CCommonGeneral;
class CGameCallBack;

struct ModeClassEntry {
  int mode;
  const char* className;  // "CCommonTitle"
  const char* listName;   // "title"
};

// The entry of a mode number, or null for a number without a class (11, 14,
// 30, numbers without a name, anything outside 1..99).
const ModeClassEntry* FindModeClass(int mode);

// A new object of the mode's class, or null for a number without a class or
// when it cannot be made. Defined with the screens (src/modes/mode_factory.cpp):
// the core makes screens through this call and never includes one.
CCommonGeneral* NewModeObject(int mode, CGameCallBack* game);
