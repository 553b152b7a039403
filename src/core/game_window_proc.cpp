#include "core/game_window_proc.h"

#include "host/host_window.h"

intptr_t DefWindowProc(CHostWindow* window, uint32_t message, uintptr_t, intptr_t) {
  if (message == WM_CLOSE && window) window->Destroy();
  return 0;
}
