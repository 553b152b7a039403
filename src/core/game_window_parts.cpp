// The game object's message window family: the game mouse cursor and the
// message cursor (made first among the floating parts), the notices, the
// message window and the face picture (made after the floating buttons),
// the two meters, the save sub-data they answer for, and their part of the
// frame.
#include <algorithm>
#include <cstdint>

#include "base/graphics/screen_buffer.h"
#include "base/input/mouse_status.h"
#include "core/common_general.h"
#include "core/game_call_back.h"
#include "core/game_lists.h"
#include "core/script_codes.h"
#include "core/story_screens.h"
#include "host/host_clock.h"
#include "host/host_window.h"
#include "parts/okikae_data.h"
#include "parts/window/common_message_window.h"
#include "parts/window/face_control.h"
#include "parts/window/fps_print.h"
#include "parts/window/game_mouse.h"
#include "parts/window/message_cursor.h"
#include "parts/window/notice.h"
#include "saves/common_system_file.h"

namespace {

// In 64 bits: the transparency comes from the system file as it is.
int WindowPercent(int transparency) { return static_cast<int>(std::clamp<int64_t>(100 - int64_t{transparency}, 0, 100)); }

// The movie screen presents through its player, not the back buffer.
constexpr int kMovieMode = 27;

}  // namespace

void CGameCallBack::CreatePointerParts() {
  if (setup_.gameMouseCreateFlag) {
    gameMouse_ = new CGameMouse(floatingBack_);
    if (systemFile_) gameMouse_->configIndex = systemFile_->mouseDesign;
  }
  if (setup_.messageCursorCreateFlag) {
    messageCursor_ = new CMessageCursor(floatingBack_);
    if (systemFile_) messageCursor_->configIndex = systemFile_->cursorDesign;
  }
}

void CGameCallBack::CreateWindowParts() {
  if (setup_.noticeFlag) notice_ = new CNotice(floatingBack_);
  if (!setup_.noMessageWindowFlag) {
    messageWindow_ = new CCommonMessageWindow();
    if (systemFile_) messageWindow_->configIndex = systemFile_->windowDesign;
    messageWindow_->percent = WindowPercent(GetSystemParam(106));
  }
  if (setup_.facePrintMode && lists_) face_ = new CFaceControl(&lists_->FaceList());
  BindSubData();
}

void CGameCallBack::ReleaseWindowParts() {
  delete gameMouse_;
  delete messageCursor_;
  delete notice_;
  delete messageWindow_;
  delete face_;
  delete fpsPrint_;
  delete fukaPrint_;
  gameMouse_ = nullptr;
  messageCursor_ = nullptr;
  notice_ = nullptr;
  messageWindow_ = nullptr;
  face_ = nullptr;
  fpsPrint_ = nullptr;
  fukaPrint_ = nullptr;
}

void CGameCallBack::BindSubData() {
  for (int i = 0; i < autoExtKindCount_; ++i) {
    CAutoSaveSubData* part = nullptr;
    if (autoExtKinds_[i] == kSubDataFace) part = face_;
    if (autoExtKinds_[i] == kSubDataOkikae) part = okikae_;
    autoExtObjects_[i] = part;
    const int at = autoExtModeCount_ + i;
    if (part && extSizes_ && at < extSizeCount_) extSizes_[at] = part->dataSize;
  }
}

void CGameCallBack::ReadFukaPrintSetup() {
  if (setup_.fukaPrintFlag && !fukaPrint_) fukaPrint_ = new CFukaPrint(gameList_, systemPictures_, screenHeight_);
}

void CGameCallBack::ReadFpsPrintSetup() {
  if (setup_.fpsPrintFlag && !fpsPrint_) fpsPrint_ = new CFpsPrint(gameList_, systemPictures_, screenHeight_, HostTicks());
}

// --- services -------------------------------------------------------------------

// The offset word of the three window services carries no point here: the
// window is drawn at its own place (the message screen passes none).
void CGameCallBack::PrintMessageWindow(int show, int show_name, int) {
  if (messageWindow_ && messageWindowShown_ && !setup_.noMessageWindowFlag) messageWindow_->Print(show, show_name);
}

void CGameCallBack::PrintMessageWindowAt(int show, int show_name, int x, int y) {
  if (messageWindow_) messageWindow_->PrintAt(show, show_name, x, y);
}

void CGameCallBack::PrintMessageWindowIfShown(int show, int show_name, int) {
  if (messageWindow_ && messageWindowShown_) messageWindow_->Print(show, show_name);
}

void CGameCallBack::SetFaceByName(const char* name) {
  if (!face_) return;
  // A screen that draws only what changed and found the face's look as it
  // was keeps the face it shows: the animation steps, nothing is drawn.
  if (!IsFullUpdate()) {
    face_->Print(name, false);
    return;
  }
  // Drawn over the window: the whole screen is drawn this frame. A screen
  // that draws only what changed decides the next frame by the face's look.
  if (AlwaysFullUpdate) SetFullRedraw();
  face_->Print(name);
}

void CGameCallBack::AppendFaceLook(const char* name, std::vector<int64_t>* out) const {
  if (face_) face_->AppendLook(name, out);
}

void CGameCallBack::SetTermName(int n, const char* text) {
  if (okikae_ && text) okikae_->SetOkikae(n, text);
}

void CGameCallBack::SetSystemTermName(int n, const char* text) {
  if (!text || n < 0 || n >= COkikaeData::kCount) return;
  if (systemFile_) systemFile_->SetOkikaeText(n, text);
  if (okikae_) okikae_->SetSystemOkikae(n, text);
}

void CGameCallBack::QueueNotice(int type) {
  if (notice_) notice_->Add(type);
}

void CGameCallBack::NoticeSaved() { QueueNotice(setup_.saveNoticeNumber - 1); }
void CGameCallBack::NoticeLoaded() { QueueNotice(setup_.loadNoticeNumber - 1); }

// --- the frame --------------------------------------------------------------------

void CGameCallBack::PrintCursors() {
  if (pointerPending_ && messageCursor_) {
    int kind = GetSystemParam(6) ? 1 : 0;
    if (const CMessagePage* m = MessageScreen()) {
      const uint32_t k = static_cast<uint32_t>(m->commandKind);
      if (k == script::kMessageNoWindow || k == script::kMessageKeepWindow) kind += 2;
    }
    messageCursor_->Calcu(1);
    messageCursor_->Print(kind, 1);
  }
  pointerPending_ = 0;
  int drawn = 0;
  const int x = mouseStatus_ ? mouseStatus_->x : -1, y = mouseStatus_ ? mouseStatus_->y : -1;
  if (gameMouse_ && x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight) {
    gameMouse_->Calcu(1);
    if (frame_.gameMouseChanged) {
      gameMouse_->Calcu(2);
      frame_.gameMouseChanged = 0;
    }
    // Over a live mini-game area the pointer takes its second form.
    if (!frame_.gameMouseHideThisFrame) drawn = gameMouse_->Print(x, y, miniGameHoverFlag_ ? 1 : 0, 1);
  }
  miniGameHoverFlag_ = 0;
  frame_.gameMouseHideThisFrame = 0;
  // The player never picks blind: the system pointer shows wherever the
  // game's own cursor is not drawn or not seen (no cursor pictures, outside
  // the game picture, hidden for the frame, a movie shown in its place).
  const bool movie = currentMode_ == kMovieMode && moviePlaying_;
  const int show = drawn && !movie ? 0 : 1;
  if (window_ && show != systemPointerShown_) {
    window_->SetCursorVisible(show != 0);
    systemPointerShown_ = show;
  }
}

void CGameCallBack::StartMeters() {
  if (fukaPrint_) fukaPrint_->frameStart = HostTicks();
}

void CGameCallBack::PrintMeters() {
  if (fukaPrint_) fukaPrint_->Print();
  if (fpsPrint_ && setup_.fpsPrintFlag) fpsPrint_->Calcu();
}

void CGameCallBack::EndMeters() {
  if (fukaPrint_) fukaPrint_->load = static_cast<int>(HostTicks() - fukaPrint_->frameStart);
}
