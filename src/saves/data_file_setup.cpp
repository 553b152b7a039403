/*
 * Reads the look of a save slot from a list of keys and values, loads the pictures it names, and
 * works out which cursor cells to draw. The constructor does all the reading: a key that is absent
 * leaves the default already in the member, so several values are first copied from a related one
 * and then read. Pictures may stand in for each other, and the ownership marks tell the destructor
 * which pointers are borrowed. The cursor functions need no list: StepCursorAnime moves the
 * counter, and CalcCursorFrame turns it into two cells and a blend without changing it.
 */
#include "saves/data_file_setup.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <new>

#include "base/graphics/picture.h"
#include "base/lists/list_atoi.h"
#include "base/lists/name_list.h"
#include "base/lists/setting_range.h"
#include "parts/window/game_date_print.h"

namespace {

// Types 1 to 8 combine three traits: 3, 4, 7 and 8 run back and forth, the even ones stop at the
// end, and 5 to 8 blend between cells. Type 7 thus swings, repeats and blends.
bool PingPong(int type) { return type == 3 || type == 4 || type == 7 || type == 8; }
bool Stopping(int type) { return type == 2 || type == 4 || type == 6 || type == 8; }
// The end cells of a swing are not shown twice: 4 patterns run 0 1 2 3 2 1, a period of 6.
int Period(const SlotCursorAnime& a) { return PingPong(a.type) ? std::max(1, 2 * a.pattern - 2) : a.pattern; }

// Places and steps from the list stay far from the ends of int, so that a
// slot corner plus them, and a digit step times a digit count, stay defined.
constexpr int kFar = 1 << 16;
int Far(int v) { return std::clamp(v, -kFar, kFar); }
int Size(int v) { return std::clamp(v, 0, 4096); }

}  // namespace

SlotCursorFrame CalcCursorFrame(const SlotCursorAnime& a) {
  SlotCursorFrame f;
  // One cell or none needs no animation, so the default frame shows cell 0 in full. Past this
  // point the period is at least 2, which the remainders below rely on.
  if (a.pattern <= 1) return f;
  const int s = std::max(a.speed, 1);
  const int e = Period(a);
  // Speed is the number of counter steps each cell lasts, so a larger speed is slower.
  const int frame = a.counter / s;
  int current = frame, next = frame + 1;
  if (Stopping(a.type)) {
    // A plain run rests on its last cell. A swing rests one step past its period, which the
    // remainder below turns into 0: with 4 patterns, step 6 becomes cell 0, where it began.
    const int last = PingPong(a.type) ? e : e - 1;
    current = std::min(current, last);
    next = std::min(next, last);
  }
  next %= e;
  current %= std::max(e, 1);
  // Steps on the way back are mirrored into cells: with 4 patterns, step 4 is cell 2 and step 5 is
  // cell 1.
  auto fold = [&](int v) { return PingPong(a.type) && v >= a.pattern ? 2 * a.pattern - v - 2 : v; };
  f.current = std::max(fold(current), 0);
  f.next = std::max(fold(next), 0);
  // The share of the current cell falls as its time runs out: at speed 10 and counter 13 the frame
  // is 1, and (20 - 13) * 100 / 10 gives 70.
  f.percent = a.type >= 5 && a.type <= 8 ? (s * (frame + 1) - a.counter) * 100 / s : 100;
  return f;
}

void StepCursorAnime(SlotCursorAnime* a) {
  if (a->pattern <= 1) return;
  const int span = Period(*a) * std::max(a->speed, 1);
  // A stopping type is held at the full span, where CalcCursorFrame finds its resting cell; the
  // others return to 0 there. With type 1, 4 patterns and speed 10 the counter runs from 0 to 39.
  a->counter = Stopping(a->type) ? std::min(a->counter + 1, span) : (a->counter + 1) % std::max(span, 1);
}

// A list passed in becomes this object's own and is deleted with it, so the caller must not delete
// it.
CDataFileSetup::CDataFileSetup(CNameList* given) : list(given) {
  if (!list) {
    // If this allocation fails the list stays null, every read answers 0 and the defaults stand.
    list = new (std::nothrow) CNameList(1024);
    if (list) list->LoadInit("dataFile");
  }
  ReadInt("areaSizeX", &areaSizeX);
  ReadInt("areaSizeY", &areaSizeY);
  // The thumbnail takes the area's size unless its own keys say otherwise, so this copy must come
  // between the two reads.
  picSizeX = areaSizeX;
  picSizeY = areaSizeY;
  ReadInt("picSizeX", &picSizeX);
  ReadInt("picSizeY", &picSizeY);
  picSizeX = std::clamp(picSizeX, 1, 4096);
  picSizeY = std::clamp(picSizeY, 1, 4096);
  ReadInt("picPrintX", &picPrintX);
  ReadInt("picPrintY", &picPrintY);
  ReadInt("picPrintType", &picPrintType);

  ReadInt("saveTimePrintFlag", &saveTimePrintFlag);
  ReadInt("saveTimePrintX", &saveTimePrintX);
  ReadInt("saveTimePrintY", &saveTimePrintY);
  ReadInt("saveTimeFontSizeX", &saveTimeFontSizeX);
  ReadInt("saveTimeFontSizeY", &saveTimeFontSizeY);
  // The digit step follows the digit width just read, unless the list gives a step. The clamps
  // come after both reads so that they cover either source.
  saveTimeFontNextX = saveTimeFontSizeX;
  ReadInt("saveTimeFontNextX", &saveTimeFontNextX);
  saveTimeFontSizeX = Size(saveTimeFontSizeX);
  saveTimeFontSizeY = Size(saveTimeFontSizeY);
  saveTimeFontNextX = Far(saveTimeFontNextX);
  if (saveTimePrintFlag) {
    // This picture has a fallback name, so the digits can be loaded even when the list has no key
    // for them. Both fonts below draw on this one picture, for groups of four and two digits.
    saveTimePicture = LoadSysPicture("fileNameSaveTimeFont", "ta_sl_font");
    saveTimeFont4.Init(saveTimePicture, saveTimeFontSizeX, saveTimeFontSizeY, 4, saveTimeFontNextX, 1, 0);
    saveTimeFont2.Init(saveTimePicture, saveTimeFontSizeX, saveTimeFontSizeY, 2, saveTimeFontNextX, 1, 0);
  }

  ReadInt("gameYearPrintFlag", &gameYearPrintFlag);
  ReadInt("gameDatePrintFlag", &gameDatePrintFlag);
  if ((gameYearPrintFlag || gameDatePrintFlag) && list) datePrint = new (std::nothrow) CGameDatePrint(list);

  ReadInt("kazariPrintFlag", &kazariPrintFlag);
  ReadInt("kazariPrintX", &kazariPrintX);
  ReadInt("kazariPrinty", &kazariPrintY);
  ReadInt("kazariSizeX", &kazariSizeX);
  ReadInt("kazariSizeY", &kazariSizeY);
  if (kazariPrintFlag) kazariPicture = LoadSysPicture("filenameKazari");

  ReadInt("addPicPrintFlag", &addPicPrintFlag);
  ReadInt("addPicPrintX", &addPicPrintX);
  ReadInt("addPicPrintY", &addPicPrintY);
  ReadInt("addPicSizeX", &addPicSizeX);
  ReadInt("addPicSizeY", &addPicSizeY);
  ReadInt("addPicWithSpecialFlag", &addPicWithSpecialFlag);
  ReadInt("addPicMultiFlag", &addPicMultiFlag);
  ReadInt("addPicMultiNumberX", &addPicMultiNumberX);
  addPicSizeX = Size(addPicSizeX);
  addPicSizeY = Size(addPicSizeY);
  addPicMultiNumberX = std::clamp(addPicMultiNumberX, 1, 4096);
  if (addPicPrintFlag) addPicPicture = LoadSysPicture("fileNameAddPic");

  ReadInt("specialNumberPrintFlag", &specialNumberPrintFlag);
  // Read wide, so that a limit outside the range of places is kept as written.
  ReadInt("specialNumberPrintLimit", &specialNumberPrintLimit, true);
  ReadInt("specialNumberPrintX", &specialNumberPrintX);
  ReadInt("specialNumberPrintY", &specialNumberPrintY);
  int w = 16, h = 16, next = 16, digits = 2;
  ReadInt("specialNumberFontSizeX", &w);
  ReadInt("specialNumberFontSizeY", &h);
  ReadInt("specialNumberFontNextX", &next);
  ReadInt("specialNumberKeta", &digits);
  w = Size(w);
  h = Size(h);
  next = Far(next);
  if (specialNumberPrintFlag) {
    specialNumberPicture = LoadSysPicture("fileNameSpecialNumberFont");
    specialNumberFont.Init(specialNumberPicture, w, h, digits, next, 0, 0);
  }

  ReadInt("serialPrintFlag", &serialPrintFlag);
  ReadInt("serialPrintX", &serialPrintX);
  ReadInt("serialPrintY", &serialPrintY);
  // The locals still hold the values of the special number font, so they are set anew; otherwise
  // an absent key would take over that font's size.
  w = h = 12;
  digits = 2;
  ReadInt("serialFontSizeX", &w);
  ReadInt("serialFontSizeY", &h);
  next = w;
  ReadInt("serialFontNextX", &next);
  ReadInt("serialNumberKeta", &digits);
  w = Size(w);
  h = Size(h);
  next = Far(next);
  if (serialPrintFlag) {
    serialPicture = LoadSysPicture("fileNameSerialNumberFont");
    serialFont.Init(serialPicture, w, h, digits, next, 0, 0);
  }

  ReadInt("commentPrintFlag", &commentPrintFlag);
  ReadInt("commentPrintX", &commentPrintX);
  ReadInt("commentPrintY", &commentPrintY);
  ReadInt("commentFontSize", &commentFontSize);
  ReadInt("commentSpaceX", &commentSpaceX);
  ReadInt("commentColorR", &commentColor[0]);
  ReadInt("commentColorG", &commentColor[1]);
  ReadInt("commentColorB", &commentColor[2]);
  ReadInt("commentColorShade", &commentColorShade);

  ReadInt("textPrintFlag", &textPrintFlag);
  ReadInt("textPrintX", &textPrintX);
  ReadInt("textPrintY", &textPrintY);
  ReadInt("textFontSize", &textFontSize);
  ReadInt("textSpaceX", &textSpaceX);
  ReadInt("textColorR", &textColor[0]);
  ReadInt("textColorG", &textColor[1]);
  ReadInt("textColorB", &textColor[2]);
  ReadInt("textColorShade", &textColorShade);
  ReadInt("textNextY", &textNextY);
  ReadInt("textPrintNumber", &textPrintNumber);
  textPrintNumber = std::clamp(textPrintNumber, 0, 4);

  ReadInt("errorPrintX", &errorPrintX);
  ReadInt("errorPrintY", &errorPrintY);
  // The marks for old and bad data share the error mark's place unless they have keys of their
  // own, so errorPrintX and errorPrintY must be read first.
  oldPrintX = badPrintX = errorPrintX;
  oldPrintY = badPrintY = errorPrintY;
  ReadInt("oldPrintX", &oldPrintX);
  ReadInt("oldPrintY", &oldPrintY);
  ReadInt("badPrintX", &badPrintX);
  ReadInt("badPrintY", &badPrintY);
  errorPicture = LoadSysPicture("fileNameError");
  badPicture = LoadSysPicture("fileNameBad");
  oldPicture = LoadSysPicture("fileNameOld");

  ReadInt("selectColorR", &selectColor[0]);
  ReadInt("selectColorG", &selectColor[1]);
  ReadInt("selectColorB", &selectColor[2]);
  ReadInt("selectPercent", &selectPercent);
  ReadInt("selectPrintMode", &selectPrintMode);
  selectPicture = LoadSysPicture("fileNameSelectPic");
  static const char* const kAnimeNames[3] = {"save", "load", "overwrite"};
  static const char* const kCursorFiles[3] = {"fileNameSaveCursor", "fileNameLoadCursor", "fileNameOverwriteCursor"};
  char key[64];
  for (int k = 0; k < 3; ++k) {
    for (int second = 0; second < 2; ++second) {
      // The second round fills entries 3 to 5 from the keys ending in 2: loadAnimePattern2 goes to
      // anime[4].
      SlotCursorAnime& a = anime[k + 3 * second];
      const char* tail = second ? "2" : "";
      std::snprintf(key, sizeof key, "%sAnimePattern%s", kAnimeNames[k], tail);
      ReadInt(key, &a.pattern);
      std::snprintf(key, sizeof key, "%sAnimeType%s", kAnimeNames[k], tail);
      ReadInt(key, &a.type);
      std::snprintf(key, sizeof key, "%sAnimeSpeed%s", kAnimeNames[k], tail);
      ReadInt(key, &a.speed);
      a.speed = std::max(a.speed, 1);
      // More cells than a picture can hold are not meant; this keeps the
      // period arithmetic small.
      a.pattern = std::clamp(a.pattern, 0, 4096);
    }
    // Cursor pictures are loaded in mode 2 alone; in other modes the three pointers are filled by
    // the fallback below.
    if (selectPrintMode == 2) {
      cursorPicture[k] = LoadSysPicture(kCursorFiles[k]);
      ownsCursor[k] = cursorPicture[k] != nullptr;
    }
  }
  // Entry 0 is settled first, so it can take only the select picture, and the others then find it
  // there. The ownership marks stay 0 for borrowed pointers. All three remain null if nothing was
  // loaded.
  for (int k = 0; k < 3; ++k)
    if (!cursorPicture[k]) cursorPicture[k] = cursorPicture[0] ? cursorPicture[0] : selectPicture;

  ReadInt("numberPrintFlag", &numberPrintFlag);
  w = h = 16;
  digits = 2;
  // This value marks a step the list did not give, and it goes to Init unchanged.
  next = -9999;
  int zero = 0, left = 0;
  ReadInt("numberSizeX", &w);
  ReadInt("numberSizeY", &h);
  ReadInt("numberKeta", &digits);
  ReadInt("numberNextX", &next);
  ReadInt("numberUpZaro", &zero);
  ReadInt("numberLeft", &left);
  ReadInt("numberPrintX", &numberPrintX);
  ReadInt("numberPrintY", &numberPrintY);
  w = Size(w);
  h = Size(h);
  if (next != -9999) next = Far(next);
  if (numberPrintFlag) {
    numberPicture = LoadSysPicture("numberFileName");
    numberFont.Init(numberPicture, w, h, digits, next, zero, left);
  }

  ReadInt("basePrintFlag", &basePrintFlag);
  ReadInt("baseChangeLoadSave", &baseChangeLoadSave);
  if (basePrintFlag) {
    static const char* const kBaseKeys[4] = {"filenameLoadBase", "filenameSaveBase", "filenameQuickLoadBase",
                                             "filenameQuickSaveBase"};
    for (int i = 0; i < 4; ++i) {
      // Without the switch the load bases serve the save screen as well.
      if (!baseChangeLoadSave && (i == 1 || i == 3)) continue;
      basePicture[i] = LoadSysPicture(kBaseKeys[i]);
      // The mark is set before any sharing, so it covers just the pictures loaded here.
      ownsBase[i] = basePicture[i] != nullptr;
    }
    // The save entries borrow the load ones first, then a missing quick base takes the normal one.
    // With the switch off and no quick load picture, entry 3 is null at first, then gets entry 1,
    // which is entry 0 by now.
    if (!baseChangeLoadSave) {
      basePicture[1] = basePicture[0];
      basePicture[3] = basePicture[2];
    }
    if (!basePicture[2]) basePicture[2] = basePicture[0];
    if (!basePicture[3]) basePicture[3] = basePicture[1];
  }

  ReadInt("quickSlotNumber", &quickSlotNumber);
  ReadInt("selectPrintX", &selectPrintX);
  ReadInt("selectPrintY", &selectPrintY);
  // The selection covers the whole slot area unless the list gives its size.
  selectSizeX = areaSizeX;
  selectSizeY = areaSizeY;
  ReadInt("selectSizeX", &selectSizeX);
  ReadInt("selectSizeY", &selectSizeY);

  // The places are clamped together after the last read, so values copied from another member,
  // such as oldPrintX, are covered too.
  for (int* v : {&picPrintX, &picPrintY, &saveTimePrintX, &saveTimePrintY, &kazariPrintX, &kazariPrintY,
                 &addPicPrintX, &addPicPrintY, &specialNumberPrintX, &specialNumberPrintY, &serialPrintX,
                 &serialPrintY, &commentPrintX, &commentPrintY, &textPrintX, &textPrintY, &textNextY, &errorPrintX,
                 &errorPrintY, &oldPrintX, &oldPrintY, &badPrintX, &badPrintY, &numberPrintX, &numberPrintY,
                 &selectPrintX, &selectPrintY})
    *v = Far(*v);
  for (int* v : {&areaSizeX, &areaSizeY, &kazariSizeX, &kazariSizeY, &selectSizeX, &selectSizeY}) *v = Size(*v);

  const char* lastName = nullptr;
  // The name only tells whether the animation is wanted; LoadSetup is given the list itself and
  // the prefix.
  if (ReadString("filenameLastSave", &lastName) && list) {
    lastSave = std::make_unique<CAnimePicture>();
    lastSave->LoadSetup("lastSave", list);
  }
}

CDataFileSetup::~CDataFileSetup() {
  delete saveTimePicture;
  delete datePrint;
  delete kazariPicture;
  delete addPicPicture;
  delete specialNumberPicture;
  delete serialPicture;
  delete errorPicture;
  delete oldPicture;
  delete badPicture;
  // A borrowed cursor is the save cursor or the select picture, so deleting it here would free the
  // same picture twice.
  for (int k = 0; k < 3; ++k)
    if (ownsCursor[k]) delete cursorPicture[k];
  delete selectPicture;
  delete numberPicture;
  for (int i = 0; i < 4; ++i)
    if (ownsBase[i]) delete basePicture[i];
  // As a member it would be destroyed only after this body, so the reset makes it go before the
  // list it was set up from.
  lastSave.reset();
  delete list;
}

int CDataFileSetup::ReadInt(const char* key, int* out, bool wide) const {
  if (!list) return 0;
  // The list holds each key with its value as the next entry, hence i + 1. A key with nothing
  // after it counts as absent.
  const int i = list->SearchName(key);
  if (i < 0) return 0;
  const char* v = list->GetName(i + 1);
  if (!v) return 0;
  const int value = ListAtoi(v);
  *out = wide ? value : ClampPlace(value);
  return 1;
}

// The text handed out is the pointer from the list, not a copy made here, so callers must not free
// it or use it after the list is gone.
int CDataFileSetup::ReadString(const char* key, const char** out) const {
  if (!list) return 0;
  const int i = list->SearchName(key);
  if (i < 0) return 0;
  const char* v = list->GetName(i + 1);
  if (!v) return 0;
  *out = v;
  return 1;
}

CPicture* CDataFileSetup::LoadSysPicture(const char* key, const char* fallback) {
  const char* name = fallback;
  // The fallback serves only when the key is absent; a key with an empty value yields no picture
  // at all.
  ReadString(key, &name);
  if (!name || !*name) return nullptr;
  auto* p = new (std::nothrow) CPicture();
  if (!p) return nullptr;
  char path[300];
  // A path too long for the buffer is cut to 299 characters and still terminated.
  std::snprintf(path, sizeof path, "sys\\%s", name);
  if (!p->LoadDWQ(path, 0)) {
    delete p;
    return nullptr;
  }
  // The caller now owns the picture and has to delete it; each failure above gives null instead.
  return p;
}
