/*
 * Rolls the button flags from one frame to the next and resets them; indexes are logical buttons,
 * so swap only changes which key is polled.
 */
#include "base/input/mouse_status.h"

#include "host/host_messages.h"

void CMouseStatus::Calcu() {
  const int vk[3] = {swap ? VK_RBUTTON : VK_LBUTTON, swap ? VK_LBUTTON : VK_RBUTTON, VK_MBUTTON};
  for (int i = 0; i < 3; ++i) {
    // Copied before the held flag can drop, so a release shows for one frame as previous 1, held
    // 0.
    oldButton[i] = button[i];
    trig[i] = 0;
    if (button[i] && !HostIsKeyDown(vk[i])) button[i] = 0;
  }
}

int CMouseStatus::GetButton(int type) const {
  if (type < 0 || type > 2) return 0;
  return trig[type];
}

void CMouseStatus::Clear(int all) {
  for (int i = 0; i < 3; ++i) {
    oldButton[i] = 1;
    trig[i] = 0;
    if (all) button[i] = 0, extra[i] = 0;
  }
  if (all) x = 0, y = 0;
}
