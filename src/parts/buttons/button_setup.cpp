/*
 * Fills one button's record from the prefixed keys of a settings list and copies it onto a
 * CCommonButton. Values are layered: the field defaults, then a moved copy of the base if there is
 * one, then the keys, so the constructor must run CopyFrom before Read. Several defaults in Read
 * are computed from fields read just above them, which makes the order of the reads part of the
 * result.
 */
#include "parts/buttons/button_setup.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "base/lists/list_atoi.h"
#include "base/lists/setting_range.h"
#include "base/lists/setup_list.h"
#include "parts/buttons/common_button.h"
#include "parts/part_math.h"

int g_notSrcCopyFlagEnable = 0;

// The test for '0' tells a written zero from text that has no number. "5" gives 5, not the code of
// the digit. The cast to unsigned char keeps codes above 127 positive; as negative numbers
// CheckClick would ignore them. Null gives 0, which CheckClick takes as no key.
int ParseAccelKey(const char* value) {
  if (!value) return 0;
  const int n = ListAtoi(value);
  if (n == 0 && value[0] != '0') return static_cast<unsigned char>(value[0]);
  return n;
}

CButtonSetup::CButtonSetup(CNameList* list, const char* name, const CButtonSetup* base, const int* offset,
                           int pic_src_flag) {
  // If this allocation fails, settings is null, and Int and the string reads then leave the fields
  // as they are.
  settings = new (std::nothrow) CSetupList(list);
  std::snprintf(prefix, sizeof prefix, "%s", name ? name : "");
  // With a base at x 100 that is 80 wide and no offset, this setup starts at x 180; its own PrintX
  // key, read afterwards, replaces that.
  if (base) CopyFrom(*base, offset ? offset[0] : base->sizeX, offset ? offset[1] : base->sizeY);
  Read(base, pic_src_flag);
}

CButtonSetup::~CButtonSetup() { Release(); }

// Clearing the pointer lets the destructor follow an explicit Release without a second delete.
void CButtonSetup::Release() {
  delete settings;
  settings = nullptr;
}

// Formats that hold just "%s" receive n as well; printf functions ignore surplus arguments.
int CButtonSetup::Int(int* field, const char* format, int n) const {
  if (!settings) return 0;
  char key[400];
  std::snprintf(key, sizeof key, format, prefix, n);
  return settings->GetInt(field, key);
}

void CButtonSetup::CopyFrom(const CButtonSetup& b, int dx, int dy) {
  clickTime = b.clickTime;
  sizeX = b.sizeX;
  sizeY = b.sizeY;
  // The sum is made in 64 bits so that it cannot overflow before PartInt brings it back to int.
  printX = PartInt(static_cast<int64_t>(b.printX) + dx);
  printY = PartInt(static_cast<int64_t>(b.printY) + dy);
  // Both setups now point to the same string, so the base's list has to outlive this setup too.
  fileName = b.fileName;
  checkPicX = b.checkPicX;
  checkPicY = b.checkPicY;
  checkDeltaX = b.checkDeltaX;
  checkDeltaY = b.checkDeltaY;
  checkSizeX = b.checkSizeX;
  checkSizeY = b.checkSizeY;
  for (int i = 0; i < kStates; ++i) {
    animePattern[i] = b.animePattern[i];
    animeSpeed[i] = b.animeSpeed[i];
    animeType[i] = b.animeType[i];
    picSrcX[i] = b.picSrcX[i];
    picSrcY[i] = b.picSrcY[i];
  }
  clickSound = b.clickSound;
  badSound = b.badSound;
  enterSound = b.enterSound;
  exitSound = b.exitSound;
  enterWait = b.enterWait;
  exitWait = b.exitWait;
  printMode = b.printMode;
  tateYoko = b.tateYoko;
  volumeType = b.volumeType;
}

// The keys in the order the inheritance between them needs.
void CButtonSetup::Read(const CButtonSetup* base, int pic_src_flag) {
  Int(&clickTime, "%sClickTime");
  Int(&sizeX, "%sSizeX");
  Int(&sizeY, "%sSizeY");
  Int(&printX, "%sPrintX");
  Int(&printY, "%sPrintY");
  Int(&checkDeltaX, "%scheckDeltaX");
  Int(&checkDeltaY, "%scheckDeltaY");
  Int(&checkPicX, "%scheckPicX");
  Int(&checkPicY, "%scheckPicY");
  // The hit area defaults to the size just read, so these lines must follow the size keys. They
  // also replace the check size copied from a base: a member that wants a different one needs its
  // own key.
  checkSizeX = sizeX;
  checkSizeY = sizeY;
  Int(&checkSizeX, "%scheckSizeX");
  Int(&checkSizeY, "%scheckSizeY");
  Int(&printMode, "%sPrintMode");
  // These roles start from 0 instead of from the base, so one cancel button in a chain does not
  // turn its followers into cancel buttons.
  cancel = 0;
  Int(&cancel, "%sIsCancelButton");
  up = down = 0;
  Int(&up, "%sIsUpButton");
  Int(&down, "%sIsDownButton");
  upDownReverse = 0;
  Int(&upDownReverse, "%sUpDownReverse");
  for (int k = 0; k < kKeys; ++k) {
    accelKey[k] = 0;
    char key[400];
    std::snprintf(key, sizeof key, "%sAccelKey%d", prefix, k + 1);
    const char* value = nullptr;
    if (settings && settings->GetString(&value, key)) accelKey[k] = ParseAccelKey(value);
  }
  for (int i = 0; i < kStates; ++i) {
    // Without a base each state starts from the state before it: pattern keys 1 = 4 and 3 = 2 give
    // 4, 4, 2, 2. With a base each state keeps the base's value for that same state.
    if (!base && i > 0) {
      animePattern[i] = animePattern[i - 1];
      animeSpeed[i] = animeSpeed[i - 1];
      animeType[i] = animeType[i - 1];
    }
    Int(&animePattern[i], "%sAnimePattern%d", i + 1);
    Int(&animeSpeed[i], "%sAnimeSpeed%d", i + 1);
    Int(&animeType[i], "%sAnimeType%d", i + 1);
  }
  // Computed sources put the four looks side by side by the final width: 80 gives 0, 80, 160, 240.
  // Otherwise the sources copied from the base stand until a key replaces them.
  const bool computed = !base || (pic_src_flag && g_notSrcCopyFlagEnable);
  for (int i = 0; i < kStates; ++i) {
    if (computed) {
      picSrcX[i] = PartInt(int64_t{i} * sizeX);
      picSrcY[i] = 0;
    }
    Int(&picSrcX[i], "%sPicSrcX%d", i + 1);
    Int(&picSrcY[i], "%sPicSrcY%d", i + 1);
  }
  // Screens add these to their own places and sizes.
  ClampPlaces(&sizeX, &sizeY, &printX, &printY, &checkDeltaX, &checkDeltaY, &checkPicX, &checkPicY, &checkSizeX,
              &checkSizeY);
  for (int i = 0; i < kStates; ++i) ClampPlaces(&picSrcX[i], &picSrcY[i]);
  Int(&tateYoko, "%sTateYoko");
  Int(&clickSound, "%sClickSound");
  Int(&badSound, "%sBadSound");
  Int(&enterSound, "%sEnterSound");
  Int(&exitSound, "%sExitSound");
  Int(&volumeType, "%sVolumeType");
  Int(&enterWait, "%sEnterWait");
  Int(&exitWait, "%sExitWait");
  char key[400];
  std::snprintf(key, sizeof key, "%sFilename", prefix);
  const char* name = nullptr;
  if (settings && settings->GetString(&name, key)) fileName = name;
}

// Drops the place that the base's move or an earlier read gave. The new values have not been
// through the clamp in Read, hence the clamp here.
void CButtonSetup::ReadPrintXY(int default_x, int default_y) {
  printX = default_x;
  printY = default_y;
  Int(&printX, "%sPrintX");
  Int(&printY, "%sPrintY");
  ClampPlaces(&printX, &printY);
}

void CButtonSetup::SetToButton(CCommonButton* b) const {
  if (!b) return;
  b->x = printX;
  b->y = printY;
  // SetSize also overwrites the button's check size and picture sources, so it must come before
  // the lines that copy those from the setup.
  b->SetSize(sizeX, sizeY);
  b->clickTime = clickTime;
  b->printMode = printMode;
  b->cancel = cancel;
  b->up = up;
  b->down = down;
  b->upDownReverse = upDownReverse;
  for (int k = 0; k < kKeys; ++k) b->accelKey[k] = accelKey[k];
  for (int i = 0; i < kStates; ++i) {
    b->anime[i] = {animePattern[i], animeSpeed[i], animeType[i]};
    b->picSrcX[i] = picSrcX[i];
    b->picSrcY[i] = picSrcY[i];
  }
  b->fileName = fileName;
  b->checkSizeX = checkSizeX;
  b->checkSizeY = checkSizeY;
  b->checkPicX = checkPicX;
  b->checkPicY = checkPicY;
  b->checkDeltaX = checkDeltaX;
  b->checkDeltaY = checkDeltaY;
  b->tateYoko = tateYoko;
  b->clickSound = clickSound;
  b->badSound = badSound;
  b->enterSound = enterSound;
  b->exitSound = exitSound;
  b->enterWait = enterWait;
  b->exitWait = exitWait;
  b->volumeType = volumeType;
}
