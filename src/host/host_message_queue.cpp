/*
 * Turns reported input into queued window messages and keeps the key, button and pointer state,
 * both under one mutex. The state changes when input is reported, not when its message is popped,
 * so IsDown and CursorPos can be ahead of the messages still waiting. MouseMove, MouseButton,
 * MouseWheel and Key also make their queue the one HostIsKeyDown asks.
 */
#include "host/host_message_queue.h"

#include <atomic>
#include <string>

#include "host/host_text.h"

namespace {

// The state HostIsKeyDown answers from: the last window that reported input.
std::atomic<const CHostMessageQueue*> g_input_owner{nullptr};

constexpr intptr_t kKeyWasDown = intptr_t{1} << 30;
// Shifted as an unsigned 32-bit value so that a 64-bit intptr_t gets bit 31 alone, without sign
// extension.
constexpr intptr_t kKeyUp = static_cast<intptr_t>(uint32_t{1} << 31);

}  // namespace

bool HostIsKeyDown(int vk) {
  const CHostMessageQueue* q = g_input_owner.load();
  return q && q->IsDown(vk);
}

void CHostMessageQueue::Post(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  std::lock_guard<std::mutex> lock(mutex_);
  queue_.push_back(HostMessage{message, wParam, lParam});
}

bool CHostMessageQueue::Pop(HostMessage* out) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (queue_.empty()) return false;
  *out = queue_.front();
  queue_.pop_front();
  return true;
}

bool CHostMessageQueue::Empty() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return queue_.empty();
}

CHostMessageQueue::~CHostMessageQueue() {
  // The pointer is cleared only if it still names this queue; another window may have taken over
  // since. The exchange writes to its first argument on failure, hence the local copy.
  const CHostMessageQueue* self = this;
  g_input_owner.compare_exchange_strong(self, nullptr);
}

uint32_t CHostMessageQueue::MouseKeyFlags() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return FlagsLocked();
}

// The caller must hold mutex_. The mutex is not recursive, so the input methods call this and not
// MouseKeyFlags, which would lock it again.
uint32_t CHostMessageQueue::FlagsLocked() const {
  uint32_t f = 0;
  if (down_[VK_LBUTTON]) f |= MK_LBUTTON;
  if (down_[VK_RBUTTON]) f |= MK_RBUTTON;
  if (down_[VK_MBUTTON]) f |= MK_MBUTTON;
  if (down_[VK_SHIFT]) f |= MK_SHIFT;
  if (down_[VK_CONTROL]) f |= MK_CONTROL;
  return f;
}

void CHostMessageQueue::MouseMove(int x, int y) {
  g_input_owner = this;
  std::lock_guard<std::mutex> lock(mutex_);
  cursor_x_ = x;
  cursor_y_ = y;
  queue_.push_back(HostMessage{WM_MOUSEMOVE, FlagsLocked(), HostMakeLParam(x, y)});
}

void CHostMessageQueue::PointerLeft() {
  std::lock_guard<std::mutex> lock(mutex_);
  // During a drag the last position stays, so the button-up message still carries a real point.
  if (down_[VK_LBUTTON] || down_[VK_RBUTTON] || down_[VK_MBUTTON]) return;
  cursor_x_ = -1;
  cursor_y_ = -1;
}

void CHostMessageQueue::MouseButton(EButton button, bool down) {
  static constexpr int kVk[3] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
  static constexpr uint32_t kDown[3] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
  static constexpr uint32_t kUp[3] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
  g_input_owner = this;
  std::lock_guard<std::mutex> lock(mutex_);
  // Set before the flags are computed: a left press carries MK_LBUTTON and its release does not.
  down_[kVk[button]] = down;
  queue_.push_back(HostMessage{down ? kDown[button] : kUp[button], FlagsLocked(),
                               HostMakeLParam(cursor_x_, cursor_y_)});
}

void CHostMessageQueue::MouseWheel(int delta) {
  if (delta == 0) return;
  // The delta must fit the signed high word of wParam; without the clamp a large value would wrap
  // and could reverse direction. For example, -120 is stored as 0xFF88.
  if (delta > 32767) delta = 32767;
  if (delta < -32768) delta = -32768;
  g_input_owner = this;
  std::lock_guard<std::mutex> lock(mutex_);
  const uintptr_t w = (static_cast<uintptr_t>(static_cast<uint16_t>(delta)) << 16) | FlagsLocked();
  queue_.push_back(HostMessage{WM_MOUSEWHEEL, w, HostMakeLParam(cursor_x_ + origin_x_, cursor_y_ + origin_y_)});
}

void CHostMessageQueue::Key(int vk, bool down, bool repeat) {
  if (vk <= 0 || vk > 255) return;
  g_input_owner = this;
  std::lock_guard<std::mutex> lock(mutex_);
  // Read before the state is overwritten, so a second press without a release is marked as a
  // repeat even if the backend didn't say so.
  const bool was_down = down_[vk];
  down_[vk] = down;
  // Alt itself and every key while Alt is held are system keys.
  const bool sys = vk == VK_MENU || down_[VK_MENU];
  // A press gives 1, a repeat 0x40000001 and a release 0xC0000001.
  intptr_t l = 1;
  if (!down || repeat || was_down) l |= kKeyWasDown;
  if (!down) l |= kKeyUp;
  const uint32_t msg = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
  queue_.push_back(HostMessage{msg, static_cast<uintptr_t>(vk), l});
  // The character is queued right behind its key-down under the same lock, so no other message
  // comes between them.
  if (down && !sys && !down_[VK_CONTROL]) {
    int ch = 0;
    if (vk == VK_RETURN) ch = 0x0D;
    if (vk == VK_BACK) ch = 0x08;
    if (vk == VK_TAB) ch = 0x09;
    if (vk == VK_ESCAPE) ch = 0x1B;
    if (ch) queue_.push_back(HostMessage{WM_CHAR, static_cast<uintptr_t>(ch), l});
  }
}

void CHostMessageQueue::Text(std::string_view utf8) {
  const std::string sjis = HostCommittedTextToSjis(utf8);
  std::lock_guard<std::mutex> lock(mutex_);
  // The unsigned type keeps bytes above 0x7F from sign-extending in wParam. The lock spans the
  // loop, so both bytes of a double-byte character stay adjacent.
  for (unsigned char c : sjis) queue_.push_back(HostMessage{WM_CHAR, c, 1});
}

void CHostMessageQueue::SetClientOrigin(int x, int y) {
  std::lock_guard<std::mutex> lock(mutex_);
  origin_x_ = x;
  origin_y_ = y;
}

void CHostMessageQueue::CursorPos(int* x, int* y) const {
  std::lock_guard<std::mutex> lock(mutex_);
  *x = cursor_x_;
  *y = cursor_y_;
}

bool CHostMessageQueue::IsDown(int vk) const {
  if (vk <= 0 || vk > 255) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  return down_[vk];
}
