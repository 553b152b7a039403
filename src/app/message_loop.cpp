#include "app/message_loop.h"

#include "app/frame_pacer.h"
#include "app/main_control.h"
#include "core/game.h"
#include "core/game_window_proc.h"
#include "host/host_clock.h"
#include "host/host_dialog.h"
#include "host/host_text.h"
#include "host/host_window.h"
#include "saves/common_system_file.h"

CGame* g_pWorkingGame = nullptr;

intptr_t MainWndProc(CHostWindow* window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  // The wheel message of old systems is never registered here: wheels come
  // as WM_MOUSEWHEEL.
  if (message == WM_DESTROY) {
    if (g_startupGuard) return DefWindowProc(window, message, wParam, lParam);
    window->Show(false);
    window->PostQuitMessage(0);
    return 0;
  }
  if (g_pWorkingGame && !g_startupGuard) return g_pWorkingGame->WindowProc(window, message, wParam, lParam);
  return DefWindowProc(window, message, wParam, lParam);
}

namespace {

// A button pressed, the wheel turned or a key pressed (not its repeat).
bool StartsFrameAtOnce(const HostMessage& m) {
  switch (m.message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_MOUSEWHEEL:
      return true;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return (static_cast<uint64_t>(m.lParam) & (1u << 30)) == 0;
    default:
      return false;
  }
}

}  // namespace

int MessageLoop(CGame* game, CMainControl* mainControl, int* exitStatus) {
  if (exitStatus) *exitStatus = 0;
  CHostWindow* window = mainControl->window;
  g_pWorkingGame = game;
  game->SetMainControl(mainControl);
  game->GeneralCreate();
  game->PostCreate();
  game->CopyExpansionOptions();
  if (!game->IsReadyToRun()) {
    g_pWorkingGame = nullptr;
    return 0;
  }
  g_startupGuard = 0;
  game->SetScreenSize(mainControl->virtualWidth, mainControl->virtualHeight);
  game->SetScreenOrigin(mainControl->virtualLeft, mainControl->virtualTop);
  game->SetScreenEnd(mainControl->virtualRight, mainControl->virtualBottom);
  int frameTime = game->GetFrameTime();
  window->Show(true);
  window->Focus();
  // The clock ticks in whole milliseconds: the finest timer period is 1.
  HostDebugOutput(SjisLiteral("\n\ntimer精度=1\n\n"));

  CFramePacer pacer;
  pacer.Start(HostTicks(), frameTime);
  HostMessage msg;
  for (;;) {
    bool slept = false;
    bool early = false;
    uint32_t now;
    for (;;) {
      bool input = false;
      while (window->PollEvent(&msg)) {
        if (msg.message == WM_QUIT) {
          if (exitStatus) *exitStatus = static_cast<int>(msg.wParam);
          if (CCommonSystemFile* file = mainControl->systemFile) file->Save(1);
          g_pWorkingGame = nullptr;
          return 1;
        }
        MainWndProc(window, msg.message, msg.wParam, msg.lParam);
        input = input || StartsFrameAtOnce(msg);
      }
      now = HostTicks();
      if (pacer.Due(now, frameTime)) break;
      // A click or a key is taken by a frame at once, not at the end of
      // the wait: what it changes is then shown one frame later, as the
      // frame's order (the script after the present) allows.
      if (input && window->InputInRealTime()) {
        early = true;
        break;
      }
      // Until the frame is due or a message comes, whichever is first: an
      // idle game sleeps between its frames instead of waking each 1 ms.
      window->WaitEvent(pacer.Until(now, frameTime));
      slept = true;
    }
    const int elapsed = pacer.Elapsed(now);
    if (mainControl->oldUseGeneralFlag)
      game->GameFrame(elapsed);
    else
      game->AltGameFrame(elapsed);
    if (early)
      pacer.FrameRanEarly(now);
    else
      pacer.FrameRan(now, frameTime);
    frameTime = game->GetFrameTime();
    window->FrameDone();
    if (!slept) HostSleep(1);
  }
}
