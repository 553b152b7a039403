// A column of menu buttons read from a screen's settings list: basic
// buttons, optional extra buttons, and extended modes, each a variant of the
// whole menu with its own exist and enable flags per button and its own
// button settings ("menu%dbutton%d", each mode starting from the previous
// one). Mode 0 is the plain menu.
#pragma once

class CButtonSetup;
class CNameList;
class CSetupList;

class CMenuButtonSetup {
 public:
  CMenuButtonSetup(CNameList* list, int default_basic_count);
  ~CMenuButtonSetup();
  CMenuButtonSetup(const CMenuButtonSetup&) = delete;
  CMenuButtonSetup& operator=(const CMenuButtonSetup&) = delete;

  // The basic button's special mode; 0 outside the basic buttons.
  int GetSpecialMode(int index) const;
  int ModeCount() const { return extModeCount + 1; }
  // Flags and setups of mode m (0..extModeCount), button b; 0 or null
  // outside.
  int Exist(int m, int b) const;
  int Enable(int m, int b) const;
  const CButtonSetup* Setup(int m, int b) const;

  CSetupList* settings = nullptr;  // owned wrapper over the borrowed list
  int sizeX = 16, sizeY = 16;
  int nextX = 0, nextY = 16;
  int basicCount = 0;
  int extCount = 0;
  int perMode = 0;
  int extModeCount = 0;
  const char* checkVarName = nullptr;   // in the list
  const char* returnVarName = nullptr;  // in the list
  int* existFlags = nullptr;            // ModeCount() x perMode
  int* enableFlags = nullptr;
  int* extSpecialModes = nullptr;       // extCount
  int* basicSpecialModes = nullptr;     // basicCount
  int setupsFlag = 1;
  CButtonSetup** setups = nullptr;      // ModeCount() x perMode, owned
  int animeAdjust = 0;

 private:
  int Int(int* field, const char* format, int a = 0, int b = 0) const;
};
