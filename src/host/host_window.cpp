#include "host/host_window.h"

#include "host/host_clock.h"
#include "host/host_end_signals.h"

bool CHostWindow::PollEvent(HostMessage* msg) {
  // A signal asking the program to end is the close box's message.
  if (HostTakeEndSignal()) PostMessage(WM_CLOSE);
  // Posted messages first, as a message loop would see them, then whatever
  // the platform has.
  if (queue_.Pop(msg)) return true;
  Pump();
  return queue_.Pop(msg);
}

void CHostWindow::PostMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  queue_.Post(message, wParam, lParam);
  Posted();
}

void CHostWindow::WaitEvent(uint32_t ms) {
  if (queue_.Empty()) HostSleep(ms);
}
