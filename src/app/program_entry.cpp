#include "app/program_entry.h"

#include <cstdio>

#include "app/main_control.h"
#include "app/message_loop.h"
#include "core/game.h"
#include "host/host_dialog.h"
#include "host/host_files.h"
#include "host/host_window.h"

namespace {

std::string g_oldFolder;

}  // namespace

const std::string& OldCurrentFolder() { return g_oldFolder; }

bool SetExeFolderCurrent(const std::string& gameDir) {
  const std::string folder = gameDir.empty() ? HostModuleFolder() : gameDir;
  if (folder.empty()) return true;
  const std::string old = HostCurrentFolder();
  if (!HostIsDirectory(folder.c_str()) || !HostSetCurrentFolder(folder.c_str())) {
    std::fprintf(stderr, "zav: %s: %s\n", folder.c_str(),
                 HostExists(folder.c_str()) ? "the game folder is not a folder that can be entered"
                                            : "the game folder does not exist");
    return false;
  }
  g_oldFolder = old;
  return true;
}

int RunProgram(const std::string& gameDir, bool headless) {
  g_oldFolder.clear();
  // A game folder that is not there ends the run: the current folder is no
  // game to run in its place.
  if (!SetExeFolderCurrent(gameDir)) return kStartFailedStatus;
  // The developer's notes are for a game in debug mode ("debug.txt" in its
  // folder) or a run with ZAV_DEBUG set; other runs keep standard error for
  // faults.
  if (FILE* debug = HostOpenRead("debug.txt")) {
    std::fclose(debug);
    HostSetDebugEcho(true);
  }
  g_extrasUnlockGate = 1;
  g_pGame = nullptr;
  g_startupGuard = 1;

  CMainControl* mainControl = new CMainControl();
  // A headless run checks data; it never keeps a played copy from starting.
  mainControl->takeInstanceLock = headless ? 0 : 1;
  mainControl->StartUp();
  int status = 0;
  if (mainControl->RunChecks()) {
    if (CHostWindow* window = mainControl->CreateGameWindow()) {
      g_pGame = new CGame(window, mainControl->systemFile, mainControl->screenWidth, mainControl->screenHeight,
                          mainControl->desktopDepth);
      MessageLoop(g_pGame, mainControl, &status);
    }
  } else if (mainControl->secondInstance || headless) {
    // A refused second start, and any failed check of a headless run, is a
    // failure to the caller; a window run ends as the machine checks say.
    status = kStartFailedStatus;
  }
  delete g_pGame;
  g_pGame = nullptr;
  mainControl->Cleanup();
  mainControl->Cleanup();
  delete mainControl;
  g_pMainControl = nullptr;
  if (!g_oldFolder.empty()) HostSetCurrentFolder(g_oldFolder.c_str());
  return status;
}
