// The look of a save slot on the load and save screens, read once from the
// list "dataFile" and shared by every slot: the area and thumbnail, the save
// time digits, the in-game date, numbers, decoration, added picture, comment
// and text lines, version marks, the cursor and its animations, the base
// pictures, the quick slot and the last-save animation. The object owns the
// pictures and digit fonts it loads.
#pragma once

#include <memory>

#include "parts/anime_picture.h"
#include "parts/window/number_font.h"

class CGameDatePrint;
class CNameList;
class CPicture;

// One cursor animation of a slot: pattern count, speed, type and its frame
// counter. The frame rule and the step are pure arithmetic over these.
struct SlotCursorAnime {
  int pattern = 0;
  int type = 1;
  int speed = 1;
  int counter = 0;
};

struct SlotCursorFrame {
  int current = 0;
  int next = 0;
  int percent = 100;  // 100 the current cell, 0 the next, else a blend
};

SlotCursorFrame CalcCursorFrame(const SlotCursorAnime& a);
void StepCursorAnime(SlotCursorAnime* a);

class CDataFileSetup {
 public:
  // Animations 0-2 save, load and overwrite; 3-5 the same while the chosen
  // slot waits for its action (the keys ending in 2).
  static constexpr int kAnimeCount = 6;

  explicit CDataFileSetup(CNameList* list = nullptr);
  ~CDataFileSetup();
  CDataFileSetup(const CDataFileSetup&) = delete;
  CDataFileSetup& operator=(const CDataFileSetup&) = delete;

  // 1 and out = the key's value; 0 with out unchanged.
  // A value of the list, held to the range of places (every key of the list
  // is a place, size, step, count, flag or colour) unless wide.
  int ReadInt(const char* key, int* out, bool wide = false) const;
  int ReadString(const char* key, const char** out) const;

  CNameList* list = nullptr;  // owned
  int areaSizeX = 132, areaSizeY = 100;
  int picSizeX = 132, picSizeY = 100;
  int picPrintX = 0, picPrintY = 0;
  int picPrintType = 0;

  int saveTimePrintFlag = 1;
  int saveTimePrintX = 0, saveTimePrintY = 0;
  int saveTimeFontSizeX = 10, saveTimeFontSizeY = 10, saveTimeFontNextX = 10;
  CPicture* saveTimePicture = nullptr;
  CNumberFont saveTimeFont4, saveTimeFont2;

  int gameYearPrintFlag = 0, gameDatePrintFlag = 0;
  CGameDatePrint* datePrint = nullptr;

  int kazariPrintFlag = 0, kazariPrintX = 0, kazariPrintY = 0, kazariSizeX = 0, kazariSizeY = 0;
  CPicture* kazariPicture = nullptr;

  int addPicPrintFlag = 0, addPicPrintX = 0, addPicPrintY = 0, addPicSizeX = 16, addPicSizeY = 16;
  int addPicWithSpecialFlag = 0, addPicMultiFlag = 0, addPicMultiNumberX = 1;
  CPicture* addPicPicture = nullptr;

  int specialNumberPrintFlag = 0, specialNumberPrintLimit = -1, specialNumberPrintX = 0, specialNumberPrintY = 0;
  CPicture* specialNumberPicture = nullptr;
  CNumberFont specialNumberFont;

  int serialPrintFlag = 0, serialPrintX = 0, serialPrintY = 0;
  CPicture* serialPicture = nullptr;
  CNumberFont serialFont;

  int commentPrintFlag = 0, commentPrintX = 0, commentPrintY = 0, commentFontSize = 12, commentSpaceX = 1;
  int commentColor[3] = {255, 255, 255};
  int commentColorShade = 0;

  int textPrintFlag = 0, textPrintX = 0, textPrintY = 0, textFontSize = 12, textSpaceX = 1;
  int textColor[3] = {255, 255, 255};
  int textColorShade = 0, textNextY = 30, textPrintNumber = 1;

  int errorPrintX = 0, errorPrintY = 0, oldPrintX = 0, oldPrintY = 0, badPrintX = 0, badPrintY = 0;
  CPicture* errorPicture = nullptr;
  CPicture* oldPicture = nullptr;
  CPicture* badPicture = nullptr;

  int selectColor[3] = {230, 0, 255};
  int selectPercent = 50;
  int selectPrintMode = 0;
  CPicture* selectPicture = nullptr;
  int selectPrintX = 0, selectPrintY = 0, selectSizeX = 132, selectSizeY = 100;
  SlotCursorAnime anime[kAnimeCount];
  // Save, load, overwrite; a missing one falls back to the save cursor,
  // then to the select picture (borrowed then).
  CPicture* cursorPicture[3] = {};
  int ownsCursor[3] = {};

  int numberPrintFlag = 0, numberPrintX = 0, numberPrintY = 0;
  CPicture* numberPicture = nullptr;
  CNumberFont numberFont;

  int basePrintFlag = 0, baseChangeLoadSave = 1;
  // Load, save, quick load, quick save.
  CPicture* basePicture[4] = {};
  int ownsBase[4] = {};

  int quickSlotNumber = 1;
  std::unique_ptr<CAnimePicture> lastSave;

 private:
  CPicture* LoadSysPicture(const char* key, const char* fallback = nullptr);
};
