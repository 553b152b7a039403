// The settings of one button, read from a settings list under the button's
// name as key prefix ("%sPrintX" with the prefix "back" is "backPrintX"). A
// setup may start from a base setup (the previous member of a group, the
// same button of the previous menu mode), which it copies and moves.
#pragma once

class CCommonButton;
class CNameList;
class CSetupList;

// "notSrcCopyFlagEnable" of the "game" list: setups built with the
// picture-source flag compute their picture sources instead of copying them
// from their base. Set once by the game object at creation.
extern int g_notSrcCopyFlagEnable;

class CButtonSetup {
 public:
  static constexpr int kStates = 4;
  static constexpr int kKeys = 3;
  static constexpr int kPrefixMax = 254;

  // Fills the record from the list (borrowed; never freed here). base: the
  // setup to start from; offset: its move (null: one base width right and
  // one base height down).
  CButtonSetup(CNameList* list, const char* prefix, const CButtonSetup* base, const int* offset,
               int pic_src_flag);
  ~CButtonSetup();
  CButtonSetup(const CButtonSetup&) = delete;
  CButtonSetup& operator=(const CButtonSetup&) = delete;

  // Copies the base's settings (not the keys, cancel, up, down or reverse
  // flags) and moves the position by (dx, dy).
  void CopyFrom(const CButtonSetup& base, int dx, int dy);
  // Reads "%sPrintX" and "%sPrintY" again with these defaults.
  void ReadPrintXY(int default_x, int default_y);
  void SetToButton(CCommonButton* button) const;
  // The settings list wrapper; the list under it stays with its owner.
  void Release();

  CSetupList* settings = nullptr;  // owned wrapper
  char prefix[kPrefixMax + 1] = {};
  int clickTime = 8;
  int sizeX = 16, sizeY = 16;
  int printX = 0, printY = 0;
  const char* fileName = nullptr;  // points into the list
  int checkPicX = 0, checkPicY = 0;
  int checkDeltaX = 0, checkDeltaY = 0;
  int checkSizeX = 16, checkSizeY = 16;
  int animePattern[kStates] = {1, 1, 1, 1};
  int animeSpeed[kStates] = {1, 1, 1, 1};
  int animeType[kStates] = {1, 1, 1, 1};
  int picSrcX[kStates] = {0, 16, 32, 48};
  int picSrcY[kStates] = {};
  int accelKey[kKeys] = {};
  int clickSound = 0, badSound = 0, enterSound = 0, exitSound = 0;
  int enterWait = 0, exitWait = 0;
  int printMode = 2;
  int cancel = 0;
  int up = 0, down = 0;
  int upDownReverse = 0;
  int tateYoko = 0;
  int volumeType = 0;

 private:
  int Int(int* field, const char* format, int n = 0) const;
  void Read(const CButtonSetup* base, int pic_src_flag);
};

// An accelerator key's value: its number, or, when that is 0 and the value
// does not begin with '0', the code of its first character ("Z" is 90).
int ParseAccelKey(const char* value);
