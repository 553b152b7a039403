#include "app/program_entry.h"

#include <cstdio>

#include "app/main_control.h"
#include "app/message_loop.h"
#include "core/game.h"
#include "host/host_files.h"
#include "host/host_window.h"

namespace {

std::string g_oldFolder;

}  // namespace

const std::string& OldCurrentFolder() { return g_oldFolder; }

void SetExeFolderCurrent(const std::string& gameDir) {
  const std::string folder = gameDir.empty() ? HostModuleFolder() : gameDir;
  if (folder.empty()) return;
  const std::string old = HostCurrentFolder();
  if (!HostSetCurrentFolder(folder.c_str())) {
    std::fprintf(stderr, "zav: cannot enter the game folder %s\n", folder.c_str());
    return;
  }
  g_oldFolder = old;
}

int RunProgram(const std::string& gameDir) {
  g_oldFolder.clear();
  SetExeFolderCurrent(gameDir);
  g_extrasUnlockGate = 1;
  g_pGame = nullptr;
  g_startupGuard = 1;

  CMainControl* mainControl = new CMainControl();
  mainControl->StartUp();
  int status = 0;
  if (mainControl->RunChecks()) {
    if (CHostWindow* window = mainControl->CreateGameWindow()) {
      g_pGame = new CGame(window, mainControl->systemFile, mainControl->screenWidth, mainControl->screenHeight,
                          mainControl->desktopDepth);
      MessageLoop(g_pGame, mainControl, &status);
    }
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
