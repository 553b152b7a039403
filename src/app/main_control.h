// The start-up object. It exists before the game object and outlives it: it
// opens the archive, reads the settings lists "mainControl" and "game",
// counts the picture lists and scripts, creates and loads the system file,
// reads the desktop, runs the machine checks with their configurable
// messages, seeds the random numbers and owns the window, its title and the
// single-instance lock. The game object reads the desktop geometry and the
// window fit record from it.
//
// A default-made object is only the record with its defaults (what the game
// object and tests read); StartUp runs the start-up sequence on it, and the
// entry calls Cleanup before deleting it.
#pragma once

#include <cstdint>

#include "base/input/window_fit.h"
#include "host/host_instance_lock.h"

class CCommonSystemFile;
class CHostWindow;
class CNameList;

class CMainControl {
 public:
  static constexpr int kMessageBytes = 1024;
  static constexpr int kTitleBytes = 1024;

  CMainControl() = default;
  CMainControl(const CMainControl&) = delete;
  CMainControl& operator=(const CMainControl&) = delete;

  // The start-up sequence: the archive, the lists, the counts, the system
  // file, the desktop. It cannot fail as a whole (each step keeps its
  // defaults).
  void StartUp();
  // 1 when the program may go on, 0 when it must stop.
  int RunChecks();
  // Creates and shows the main window; null when there is none.
  CHostWindow* CreateGameWindow();
  // Releases everything held; safe to call any number of times.
  void Cleanup();

  int LoadMainControlList();
  int LoadGameList();
  void ReadDesktop();
  void InitRandomSeed();
  void ReadMmxError();
  void ReadBppError();
  void ReadWindowSizeError();
  void ReadMutexError();
  int CheckMMX();
  int CheckBpp();
  int CheckWindowSize();
  int CheckMutex();
  // The title with its version as the window shows it.
  const char* ReadWindowTitle();

  // Settings lookups in "mainControl" and "game": 1 and the value when the
  // key is present, 0 (value kept) otherwise.
  int MainInt(int* value, const char* key) const;
  int MainString(const char** value, const char* key) const;
  int GameInt(int* value, const char* key) const;
  int GameString(const char** value, const char* key) const;

  // The system file and whether this object owns it.
  CCommonSystemFile* systemFile = nullptr;
  int ownsSystemFile = 0;
  WindowFit windowFit;
  const char* windowTitle = nullptr;
  int screenWidth = 800;
  int screenHeight = 600;
  int randomSeed = -1;
  int needBpp = 16;
  int highVersion = 0, middleVersion = 0, lowVersion = 0;

  // The machine checks: must-abort flag, message and title.
  struct CheckText {
    int mustAbort;
    const char* message;
    const char* title;
  };
  CheckText mmxError{0, nullptr, nullptr};
  CheckText bppError{1, nullptr, nullptr};
  CheckText windowSizeError{1, nullptr, nullptr};
  CheckText mutexError{1, nullptr, nullptr};
  int checkMutexFlag = 1;
  const char* mutexName = nullptr;
  CHostInstanceLock mutex;
  // 0: the single-instance check passes without a lock (headless runs).
  int takeInstanceLock = 1;
  // Set when the single-instance check refused this start.
  int secondInstance = 0;
  const char* className = nullptr;

  // The desktop.
  int desktopDepth = 32;
  int virtualWidth = 0, virtualHeight = 0;
  int virtualLeft = 0, virtualTop = 0;
  int virtualRight = 0, virtualBottom = 0;

  CNameList* mainControlList = nullptr;
  CNameList* gameList = nullptr;
  int comInitialized = 0;
  CHostWindow* window = nullptr;
  char windowSizeMessage[kMessageBytes] = {};
  char bppMessage[kMessageBytes] = {};
  char titleBuffer[kTitleBytes] = {};
  // 0: the loop runs the game's alternative frame instead of the frame step.
  int oldUseGeneralFlag = 1;
  int checksPassed = 0;

 private:
  void CountPictureLists();
  void CountScripts();
  // Shows a failed check's box; 0 when the program must stop.
  int ReportFailedCheck(const CheckText& text, const char* message);
};

// Program-wide values of the start-up.
// The start-up object while it exists, else null.
inline CMainControl* g_pMainControl = nullptr;
// Set while the program starts: the window procedure then passes every
// message on untouched.
inline int g_startupGuard = 1;
// Set from the start-up object's creation to its clean-up.
inline int g_wheelRemap = 0;
// The extras menu reads its unlock-all settings only while this is set; the
// entry sets it before anything else.
inline int g_extrasUnlockGate = 0;
// The number of picture-list files found (0 when none).
inline int g_pictureListCount = 0;
// The sizes of the system file's picture and message flag tables.
inline int g_pictureFlagSize1 = 20;
inline int g_pictureFlagSize2 = 20;
inline int g_scriptCount = 64;
