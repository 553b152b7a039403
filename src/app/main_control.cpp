/*
 * Prepares the program's settings, decides whether the game may run on this machine, and frees
 * everything at the end. StartUp loads the lists "mainControl" and "game", sets up the save folder
 * and system file and reads the desktop; RunChecks then compares the desktop with what the
 * settings ask for and seeds the random numbers. Both lists are read through Lookup and
 * LookupString, so a member's value before the call is its default. Cleanup saves the system file
 * only if the checks passed.
 */
#include "app/main_control.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/check_message.h"
#include "base/files/file_access.h"
#include "base/lists/setting_note.h"
#include "base/lists/list_atoi.h"
#include "base/lists/name_list.h"
#include "effects/game_random.h"
#include "host/host_clock.h"
#include "host/host_dialog.h"
#include "host/host_display.h"
#include "host/host_text.h"
#include "host/host_window.h"
#include "saves/common_system_file.h"
#include "saves/save_folder.h"

namespace {

// Leaves *value untouched when the list or the key is missing, so callers set the default first.
// The result tells whether the key was found.
int Lookup(const CNameList* list, int* value, const char* key) {
  if (!list) return 0;
  const int i = list->SearchName(key);
  if (i < 0) return 0;
  *value = SettingAtoi(list, i);
  return 1;
}

// A key and its text are neighbours in the list: the text for the key at i is name i + 1.
int LookupString(const CNameList* list, const char** value, const char* key) {
  if (!list) return 0;
  const int i = list->SearchName(key);
  if (i < 0) return 0;
  *value = list->GetName(i + 1);
  return 1;
}

// Seconds since 1970 of a calendar time (UTC), as the host clock gives it.
int64_t EpochSeconds(const HostDateTime& t) {
  // Days from the civil date (proleptic Gregorian).
  const int y = t.year - (t.month <= 2 ? 1 : 0);
  // Years are counted from March, which puts the leap day at the end of a year, and grouped in
  // eras of 400 years or 146097 days. 1 January 1970 becomes year 1969, era 4, yoe 369, doy 306
  // and doe 135080; 4 * 146097 + 135080 - 719468 gives day 0.
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int m = t.month;
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + t.day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const int64_t days = static_cast<int64_t>(era) * 146097 + doe - 719468;
  return days * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

}  // namespace

void CMainControl::StartUp() {
  g_pMainControl = this;
  g_startupGuard = 0;
  checksPassed = 0;

  InitArchive();

  mainControlList = new CNameList(1000);
  gameList = new CNameList(1000);
  LoadMainControlList();
  LoadGameList();

  // The save folder, made before the system file is read.
  int saveFolderType = 0;
  const char* saveCompany = nullptr;
  const char* saveGame = nullptr;
  MainInt(&saveFolderType, "saveFolderType");
  MainString(&saveCompany, "saveCompanyFolder");
  MainString(&saveGame, "saveGameFolder");
  // Company and game stay null when the list does not name them.
  SetUpSaveFolder(saveFolderType, saveCompany, saveGame);

  MainInt(&oldUseGeneralFlag, "oldUseGeneralFlag");
  comInitialized = 0;
  ownsSystemFile = 0;
  // "IMMOff" switches the input method off for the program; text entry is
  // started only by the edit box, so there is nothing to switch off here.

  CountPictureLists();
  CountScripts();

  // Its sizes come from the two counts just made, so CountPictureLists and CountScripts must run
  // before this.
  systemFile = new CCommonSystemFile(g_scriptCount, g_pictureFlagSize1);
  ownsSystemFile = 1;
  g_wheelRemap = 1;
  systemFile->Load(1);

  windowFit = WindowFit();
  ReadDesktop();
}


int CMainControl::MainInt(int* value, const char* key) const { return Lookup(mainControlList, value, key); }
int CMainControl::MainString(const char** value, const char* key) const {
  return LookupString(mainControlList, value, key);
}
int CMainControl::GameInt(int* value, const char* key) const { return Lookup(gameList, value, key); }
int CMainControl::GameString(const char** value, const char* key) const { return LookupString(gameList, value, key); }

int CMainControl::LoadMainControlList() {
  if (!mainControlList) mainControlList = new CNameList(512);
  return mainControlList->LoadInit("mainControl");
}

int CMainControl::LoadGameList() {
  if (!gameList) gameList = new CNameList(512);
  return gameList->LoadInit("game");
}

// Counts the picture lists by opening them in turn; the first one missing ends the count, so a gap
// hides all that follow.
void CMainControl::CountPictureLists() {
  int count = 0;
  for (int n = 1; n <= 256; ++n) {
    char name[64];
    if (n < 100) {
      std::snprintf(name, sizeof(name), "spt\\cglist%d%d.xtx", n / 10, n % 10);
    } else {
      std::snprintf(name, sizeof(name), "spt\\cglist_%d.xtx", n % 10);
      // Replaces the "_" at index 10 with a letter for the tens from 100 on: 100 gives "cglistA0",
      // 110 "cglistB0" and 256 "cglistP6".
      name[10] = static_cast<char>('A' + (n - 100) / 10);
    }
    int64_t size = 0;
    FILE* f = OpenGameFile(name, &size);
    if (!f) break;
    std::fclose(f);
    ++count;
  }
  g_pictureListCount = count;
  // With 0 or 20 lists both flag sizes keep the values they had.
  if (count != 0 && count != 20) g_pictureFlagSize1 = g_pictureFlagSize2 = std::clamp(count, 1, 256);
}

void CMainControl::CountScripts() {
  int noScript = 0;
  GameInt(&noScript, "noScriptFlag");
  // Stays 1 without scripts or when the project list does not load, and the clamp then makes it 2.
  // A count of 0 or 64 leaves g_scriptCount as it was.
  int count = 1;
  if (!noScript) {
    CNameList project(1000);
    if (project.LoadFile("spt\\project.xtx", 0, 1)) count = project.Count();
  }
  if (count != 0 && count != 64) g_scriptCount = std::clamp(count, 2, 256);
}

void CMainControl::ReadDesktop() {
  // The desktop is asked of the window system through the window, which
  // is made here and stays hidden until the checks have passed.
  if (!window) {
    window = HostCreateWindow();
    if (window && !window->Create("", 0, 0, screenWidth, screenHeight)) {
      delete window;
      window = nullptr;
    }
  }
  CHostDisplay* display = window ? window->Display() : nullptr;
  if (!display) {
    // Without a display the desktop counts as 0 x 0 at 0 bits. CheckWindowSize then fails, as it
    // asks for at least 1 x 1.
    desktopDepth = 0;
    virtualLeft = virtualTop = virtualWidth = virtualHeight = 0;
  } else {
    desktopDepth = display->DesktopFormat().bits;
    const HostRect r = display->DesktopRect();
    virtualLeft = r.x;
    virtualTop = r.y;
    virtualWidth = r.w;
    virtualHeight = r.h;
  }
  virtualRight = virtualLeft + virtualWidth;
  virtualBottom = virtualTop + virtualHeight;
}

// A seed of -1, also the default, takes the current time; a positive one gives the same sequence
// on each run. With 0 or another negative value GameSrand is not called.
void CMainControl::InitRandomSeed() {
  randomSeed = -1;
  MainInt(&randomSeed, "initRandomSeed");
  if (randomSeed == -1) {
    HostDateTime now;
    HostUtcTime(&now);
    GameSrand(static_cast<uint32_t>(EpochSeconds(now)));
  } else if (randomSeed > 0) {
    GameSrand(static_cast<uint32_t>(randomSeed));
  }
}

// --- the machine checks ---------------------------------------------------------

namespace {

// Sets the built-in texts, then lets the list replace them. The prefix "bpp" reads
// "bppErrorMessage", "bppErrorTitle" and, with readAbort, "bppErrorMustAbortFlag"; the caller sets
// mustAbort beforehand, as it stays when the key is missing.
void ReadCheckText(const CMainControl& mc, CMainControl::CheckText* out, const char* prefix, const char* message,
                   const char* title, bool readAbort) {
  char key[64];
  out->message = message;
  out->title = title;
  std::snprintf(key, sizeof(key), "%sErrorMessage", prefix);
  mc.MainString(&out->message, key);
  std::snprintf(key, sizeof(key), "%sErrorTitle", prefix);
  mc.MainString(&out->title, key);
  if (readAbort) {
    std::snprintf(key, sizeof(key), "%sErrorMustAbortFlag", prefix);
    mc.MainInt(&out->mustAbort, key);
  }
}

}  // namespace

void CMainControl::ReadMmxError() {
  mmxError.mustAbort = 0;
  ReadCheckText(*this, &mmxError, "mmx",
                SjisLiteral("MMX機能が無いと判断されました\nこのマシンではプレイできないと思われます\n"
                            "ゲームを中止することをお勧めします"),
                SjisLiteral("警告"), true);
}

void CMainControl::ReadBppError() {
  bppError.mustAbort = 1;
  ReadCheckText(*this, &bppError, "bpp", SjisLiteral("%dbitカラー以上に設定してください"), "Error", true);
}

void CMainControl::ReadWindowSizeError() {
  windowSizeError.mustAbort = 1;
  ReadCheckText(*this, &windowSizeError, "windowSize", SjisLiteral("画面サイズを%dx%d以上に設定してください"), "Error",
                true);
}

void CMainControl::ReadMutexError() {
  mutexError.mustAbort = 1;
  // No abort flag is read: a second instance cannot be allowed through the list.
  ReadCheckText(*this, &mutexError, "mutex", SjisLiteral("二重起動はできません"), "Error", false);
}

// Returns 0 to stop the program and 1 to go on, like the checks that pass it on. Without mustAbort
// the box is a question whether to quit, so Yes gives 0 and No gives 1.
int CMainControl::ReportFailedCheck(const CheckText& text, const char* message) {
  const char* caption = text.title ? text.title : "";
  const char* body = message ? message : "";
  if (text.mustAbort) {
    HostMessageBox(caption, body, kHostBoxOk);
    return 0;
  }
  return HostMessageBox(caption, body, kHostBoxYesNo) == kHostIdYes ? 0 : 1;
}

int CMainControl::CheckMMX() {
  // Every x86-64 processor has CPUID and MMX.
  return 1;
}

int CMainControl::CheckBpp() {
  MainInt(&needBpp, "needBpp");
  if (desktopDepth >= needBpp) return 1;
  ReadBppError();
  int addNumber = 1;
  MainInt(&addNumber, "bppErrorMesAddNumFlag");
  const char* shown = bppError.message;
  if (addNumber && bppError.message) {
    // The built-in text starts with "%dbit", so a needBpp of 16 shows "16bit". With the add-number
    // flag at 0 the text is shown unformatted.
    FormatCheckMessage(bppMessage, sizeof(bppMessage), bppError.message, needBpp, 0);
    shown = bppMessage;
  }
  return ReportFailedCheck(bppError, shown);
}

int CMainControl::CheckWindowSize() {
  MainInt(&screenWidth, "windowSizeX");
  MainInt(&screenHeight, "windowSizeY");
  // Sizes divide in the pointer mapping and the present: at least 1.
  screenWidth = std::max(screenWidth, 1);
  screenHeight = std::max(screenHeight, 1);
  // In 64 bits: the choice comes from the system file as it is.
  const long long choice = (systemFile ? static_cast<long long>(systemFile->windowSizeChoice) : 0) + 1;
  int realWidth = screenWidth, realHeight = screenHeight;
  char key[64];
  // The choice counts from 0 and the keys from 1: choice 0 reads "realWindowSizeX1". A missing key
  // leaves the window at the game's own size.
  std::snprintf(key, sizeof(key), "realWindowSizeX%lld", choice);
  MainInt(&realWidth, key);
  std::snprintf(key, sizeof(key), "realWindowSizeY%lld", choice);
  MainInt(&realHeight, key);
  realWidth = std::max(realWidth, 1);
  realHeight = std::max(realHeight, 1);
  windowFit.gameWidth = screenWidth;
  windowFit.gameHeight = screenHeight;
  windowFit.realWidth = realWidth;
  windowFit.realHeight = realHeight;
  windowFit.fit = systemFile ? (systemFile->fitSetting & 1) : 0;
  // Worked out before the size test, because the player may choose to go on after a failed test
  // and the fit is needed then too.
  CalcAspectFit(&windowFit);
  // Compares the real window, not the game's picture, with the desktop: an 800 x 600 game shown at
  // 1600 x 1200 needs the larger size.
  if (virtualWidth >= realWidth && virtualHeight >= realHeight) return 1;
  ReadWindowSizeError();
  int addNumber = 1;
  MainInt(&addNumber, "windowSizeErrorMesAddNumFlag");
  const char* shown = windowSizeError.message;
  if (addNumber && windowSizeError.message) {
    FormatCheckMessage(windowSizeMessage, sizeof(windowSizeMessage), windowSizeError.message, realWidth, realHeight);
    shown = windowSizeMessage;
  }
  return ReportFailedCheck(windowSizeError, shown);
}

// Only a lock held elsewhere stops the program. If the lock cannot be taken for another reason, a
// line goes to stderr and the game runs on without it.
int CMainControl::CheckMutex() {
  MainInt(&checkMutexFlag, "checkMutexFlag");
  if (!checkMutexFlag || !takeInstanceLock) return 1;
  mutexName = "ZAVCommonGameByValdor";
  MainString(&mutexName, "mutexName");
  const CHostInstanceLock::EResult got = mutex.Acquire(mutexName ? mutexName : "");
  if (got == CHostInstanceLock::kUnavailable)
    std::fprintf(stderr, "zav: %s: the single-instance lock cannot be taken; the game runs without it\n",
                 CHostInstanceLock::PathFor(mutexName ? mutexName : "").c_str());
  if (got != CHostInstanceLock::kHeldElsewhere) return 1;
  secondInstance = 1;
  ReadMutexError();
  HostMessageBox(mutexError.title ? mutexError.title : "", mutexError.message ? mutexError.message : "",
                 kHostBoxOk);
  return 0;
}

int CMainControl::RunChecks() {
  // The first check that fails skips the rest, so the instance lock is tried only once the machine
  // itself has passed.
  if (!CheckMMX() || !CheckBpp() || !CheckWindowSize() || !CheckMutex()) return 0;
  checksPassed = 1;
  InitRandomSeed();
  return 1;
}

// --- clean-up ---------------------------------------------------------------------

void CMainControl::Cleanup() {
  g_wheelRemap = 0;
  if (systemFile) {
    // Saved before the lock is released further down, so an instance that waits for the lock
    // cannot start in the middle of the save. After a failed check nothing is saved.
    if (checksPassed) systemFile->Save(0);
    if (ownsSystemFile) {
      systemFile->Release();
      delete systemFile;
    }
  }
  systemFile = nullptr;
  ownsSystemFile = 0;
  delete gameList;
  gameList = nullptr;
  delete mainControlList;
  mainControlList = nullptr;
  // These texts may have come from the lists just deleted, so no pointer to them is kept.
  windowTitle = nullptr;
  mutexName = nullptr;
  className = nullptr;
  bppError.message = bppError.title = nullptr;
  mmxError.message = mmxError.title = nullptr;
  windowSizeError.message = windowSizeError.title = nullptr;
  mutexError.message = mutexError.title = nullptr;
  comInitialized = 0;
  mutex.Release();
  delete window;
  window = nullptr;
  ReleaseArchive();
}
