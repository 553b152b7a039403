// The game's window message handler: it turns keys, buttons, the wheel and
// the pointer into the latches and states the next frame reads, keeps the
// window position, collects paint requests, and takes the close road (Esc,
// F9 and the close box stop the music, store the close data and destroy the
// window).
#include "core/common_general.h"
#include "core/game_window_proc.h"
#include "core/story_screens.h"

#include "base/graphics/direct_draw_screen.h"
#include "base/graphics/screen_buffer.h"
#include "base/input/mouse_status.h"
#include "base/input/my_key_status.h"
#include "base/input/window_fit.h"
#include "base/sound/movie_player.h"
#include "core/game_call_back.h"
#include "effects/effect_control.h"
#include "parts/text/edit_box.h"
#include "host/host_window.h"
#include "saves/common_system_file.h"

namespace {

constexpr uint32_t kMciNotify = 0x3B9;
constexpr uint32_t kDisplayChange = 0x7E;
constexpr int kNameInputMode = 29;
constexpr int kMessageMode = 10;
constexpr int kMovieMode = 27;
constexpr int kNumpad8 = 0x68, kNumpad2 = 0x62, kNumpad4 = 0x64, kNumpad6 = 0x66;
constexpr int kF4 = 0x73, kF5 = 0x74, kF9 = 0x78, kF11 = 0x7A, kF12 = 0x7B;

}  // namespace

intptr_t DefWindowProc(CHostWindow* window, uint32_t message, uintptr_t, intptr_t) {
  if (message == WM_CLOSE && window) window->Destroy();
  return 0;
}

void CGameCallBack::PostClose() {
  if (window_) window_->PostMessage(WM_CLOSE);
}

intptr_t CGameCallBack::WindowProc(CHostWindow* window, unsigned message, uintptr_t wparam, intptr_t lparam) {
  CMouseStatus* mouse = mouseStatus_;
  switch (message) {
    case WM_MOVE:
      WriteWmLog(3, lparam);
      if (!GetSystemParam(4)) {
        // The window has no frame around its client area here: the client
        // position is the window position.
        const int x = HostSignedLowWord(lparam), y = HostSignedHighWord(lparam);
        if (systemFile_) {
          systemFile_->windowX = x;
          systemFile_->windowY = y;
        }
        SetFullRedraw();
      }
      if (presenter_) {
        presenter_->GetWindowArea();
        SetFullRedraw();
      }
      break;
    case WM_SIZE:
      WriteWmLog(5, lparam);
      if (wparam == SIZE_MAXIMIZED) ChangeToFullScreen(1);
      break;
    case WM_PAINT:
      // The movie player repaints its own picture; every other screen has
      // the whole client area marked for the next present.
      if (currentMode_ != kMovieMode) {
        AddPaintRect(0, 0, screenWidth_, screenHeight_);
      } else if (moviePlayer_ && moviePlayer_->IsPlaying()) {
        moviePlayer_->RepaintVideo();
      }
      break;
    case kDisplayChange:
      if (currentMode_ == kMovieMode && moviePlayer_) moviePlayer_->DisplayModeChanged();
      break;
    case CMoviePlayer::kGraphEventMessage:
      if (moviePlayer_) moviePlayer_->Update();
      break;
    case WM_CLOSE:
      StopBGM(-1);
      StoreCloseData();
      break;
    case kMciNotify:
      return 1;
    case WM_ACTIVATEAPP:
      if (wparam && presenter_ && presenter_->CheckLostIf(1)) SetFullRedraw();
      break;
    case WM_KEYDOWN:
      OnKeyDown(static_cast<int>(wparam));
      break;
    case WM_KEYUP:
      if (wparam == VK_SHIFT) {
        frame_.shiftDown = 0;
        if (keyStatus_) keyStatus_->SetKey(VK_SHIFT, keyStatus_->GetKey(VK_SHIFT) & ~1u);
      } else if (wparam == VK_CONTROL) {
        if (keyStatus_) keyStatus_->SetKey(VK_CONTROL, keyStatus_->GetKey(VK_CONTROL) & ~1u);
        SetShiftSkip(0);
        frame_.ctrlDown = 0;
      }
      break;
    case WM_CHAR:
      if (editBox_) editBox_->OnChar(static_cast<int>(wparam & 0xFF));
      break;
    case WM_SYSKEYDOWN:
      if (wparam == VK_RETURN) ToggleScreenMode(1);
      break;
    case WM_MOUSEMOVE:
      if (mouse) {
        int x = HostLowWord(lparam), y = HostHighWord(lparam);
        MapWindowToGame(windowFit_, &x, &y);
        mouse->x = x;
        mouse->y = y;
        mouse->button[kMouseLeft] = (wparam & MK_LBUTTON) ? 1 : 0;
        mouse->button[kMouseRight] = (wparam & MK_RBUTTON) ? 1 : 0;
        mouse->button[kMouseMiddle] = (wparam & MK_MBUTTON) ? 1 : 0;
      }
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
      const int b = message == WM_LBUTTONDOWN ? kMouseLeft : message == WM_RBUTTONDOWN ? kMouseRight : kMouseMiddle;
      if (mouse) {
        mouse->button[b] = 1;
        mouse->trig[b] = 1;
      }
      (b == kMouseLeft ? frame_.leftClickLatch : b == kMouseRight ? frame_.rightClickLatch : frame_.middleClickLatch) = 1;
      break;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      if (mouse) mouse->button[message == WM_LBUTTONUP ? kMouseLeft : message == WM_RBUTTONUP ? kMouseRight : kMouseMiddle] = 0;
      break;
    case WM_MOUSEWHEEL:
      if (frame_.wheelLockFrames <= 0 && frame_.backLogWheelBlock == 0) {
        frame_.wheelDelta = HostSignedHighWord(static_cast<intptr_t>(wparam));
        frame_.wheelLatch = 1;
      }
      break;
    default:
      break;
  }
  return DefWindowProc(window, message, wparam, lparam);
}

bool CGameCallBack::GameBindsKey(int key) const {
  if (setup_.quickSaveKey == key || setup_.quickLoadKey == key) return true;
  for (int i = 0; expOptionKey_ && i < expOptionCount_; ++i)
    if (expOptionKey_[i] == key) return true;
  return false;
}

void CGameCallBack::OnKeyDown(int key) {
  if (keyStatus_ && key >= 0 && key <= 255) keyStatus_->SetKey(key, 3);
  OnDebugKey(key);
  if ((key >= 0x40 && key <= 0x5A) || key == VK_RETURN || key == VK_SPACE) return;
  auto keyWord = [&](int vk) {
    if (keyStatus_) keyStatus_->SetKey(vk, 3);
  };
  switch (key) {
    case VK_SHIFT:
      frame_.shiftDown = 1;
      ToggleShiftSkip();
      break;
    case VK_CONTROL:
      frame_.ctrlDown = 1;
      SetShiftSkip(1);
      break;
    case VK_ESCAPE:
      if (currentMode_ != kNameInputMode && !setup_.escKeyExitOffFlag) PostClose();
      break;
    case kF9:
      if (currentMode_ != kNameInputMode && !setup_.f9KeyExitOffFlag) PostClose();
      break;
    case VK_PRIOR:
    case VK_INSERT:
      // Insert acts as Page Up; the debug overlay's paging is not made.
      keyWord(VK_PRIOR);
      break;
    case VK_DELETE:
      keyWord(VK_NEXT);
      break;
    case VK_UP:
    case kNumpad8:
      Hook120(0);
      keyWord(VK_UP);
      frame_.wheelLatch = 1;
      frame_.wheelDelta = 120;
      break;
    case VK_DOWN:
    case kNumpad2:
      Hook120(1);
      keyWord(VK_DOWN);
      frame_.wheelLatch = 1;
      frame_.wheelDelta = -120;
      break;
    case VK_LEFT:
    case kNumpad4:
      Hook120(2);
      keyWord(VK_LEFT);
      break;
    case VK_RIGHT:
    case kNumpad6:
      Hook120(3);
      keyWord(VK_RIGHT);
      break;
    case kF4:
    case kF5: {
      const bool allowed = key == kF4 ? setup_.F4OK : setup_.F5Ok;
      if (!allowed || currentMode_ != kMessageMode || IsSceneReplay()) break;
      // The page on screen is read: its number carries its script above
      // the message number, and a page without a number is marked nowhere.
      if (CMessagePage* m = MessageScreen(); m && m->messageId != -1)
        SetMessageRead(m->messageId & 0xFFFF, static_cast<int>(static_cast<uint32_t>(m->messageId) >> 16));
      script_.fastForward = 1;
      script_.fastForwardSkipsScreen = 1;
      script_.stopAtUnread = key == kF4 ? 1 : 0;
      script_.fastForwardToSceneEnd = 0;
      if (key == kF5 && effectControl_) effectControl_->ResetAllLayers();
      SetScriptRunFlag(1);
      break;
    }
    case kF12:
      ToggleScreenMode(1);
      break;
    case kF11:
      // Full screen on F11 as on most Linux programs, unless the game gave
      // the key a use of its own.
      if (!GameBindsKey(kF11)) ToggleScreenMode(1);
      break;
    case VK_SUBTRACT:
      SetBossComing(!IsBossComing());
      break;
    default:
      break;
  }
}
