// Switching between the window and the full screen, and the window notes of
// "wmlog.txt". Full screen is a borderless window of the desktop's size with
// the game picture fitted and letterboxed by the host display; the display
// mode itself never changes, so the presenter keeps its surfaces and only
// recomputes its window area.
#include <cstdio>

#include "base/graphics/direct_draw_screen.h"
#include "base/graphics/screen_buffer.h"
#include "base/sound/movie_player.h"
#include "core/common_general.h"
#include "core/game_call_back.h"
#include "core/screen_services.h"
#include "host/host_clock.h"
#include "host/host_diag_file.h"
#include "host/host_window.h"
#include "saves/common_system_file.h"

namespace {

constexpr int kMovieMode = 27;
constexpr int kConfigMode = 12;

}  // namespace

void CGameCallBack::WriteWmLogText(const char* text) {
  if (!debugTexts_ || !text) return;
  FILE* f = HostOpenDiagnosticFile("wmlog.txt", "ab");
  if (!f) return;
  std::fputs("\r\n", f);
  std::fputs(text, f);
  std::fclose(f);
}

void CGameCallBack::WriteWmLog(int kind, intptr_t lparam) {
  const unsigned low = static_cast<unsigned>(lparam) & 0xFFFFu;
  const unsigned high = (static_cast<unsigned>(lparam) >> 16) & 0xFFFFu;
  char note[48] = "";
  if (kind == 3) std::snprintf(note, sizeof(note), "MOVE:%u %u", low, high);
  if (kind == 5) std::snprintf(note, sizeof(note), "SIZE %u %u", low, high);
  WriteWmLogText(note);
}

int CGameCallBack::SwitchScreenMode(int full) {
  const bool movie = currentMode_ == kMovieMode && moviePlayer_;
  SetSystemParam(4, full);
  fullScreen_ = full;
  if (movie) moviePlayer_->SavePositionAndStop();
  const int result = full ? ToFullScreen() : ToWindowScreen();
  if (movie && moviePlayer_->FileName()[0]) {
    char name[sizeof(moviePlayer_->fileName)];
    std::snprintf(name, sizeof(name), "%s", moviePlayer_->FileName());
    moviePlayer_->Open(name);
  }
  if (currentMode_ == kConfigMode)
    if (auto* config = dynamic_cast<CScreenModeButtons*>(ModeObject(kConfigMode))) config->UpdateScreenModeButtons();
  SetFullRedraw();
  frame_.wheelLockFrames = 2;
  return result;
}

int CGameCallBack::ChangeToWindow(int /*flag*/) {
  if (GetSystemParam(4) == 0) return 0;
  return SwitchScreenMode(0);
}

int CGameCallBack::ChangeToFullScreen(int /*flag*/) {
  const int current = GetSystemParam(4);
  if (current) return current;
  return SwitchScreenMode(1);
}

int CGameCallBack::ToWindowScreen() {
  displayModeChanged_ = 1;
  WriteWmLogText("ToWindowScreen Start");
  if (window_) {
    window_->SetFullScreen(false);
    WriteWmLogText("ToWindowScreen Mid 1");
    if (systemFile_) window_->Move(systemFile_->windowX, systemFile_->windowY);
    WriteWmLogText("ToWindowScreen Mid 4");
  }
  if (presenter_) {
    presenter_->fullScreen = 0;
    presenter_->GetWindowArea();
  }
  WriteWmLogText("ToWindowScreen End");
  return 1;
}

int CGameCallBack::ToFullScreen() {
  displayModeChanged_ = 1;
  // The window's place comes back when the window does.
  if (window_ && systemFile_ && !window_->IsFullScreen()) window_->GetPosition(&systemFile_->windowX, &systemFile_->windowY);
  if (window_) window_->SetFullScreen(true);
  if (presenter_) {
    presenter_->fullScreen = 1;
    presenter_->GetWindowArea();
  }
  return 1;
}
