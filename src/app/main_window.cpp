// The main window: its title with the version, its place on the desktop,
// its icon, the first fill of its client area and the full-screen start.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "app/main_control.h"
#include "host/host_dialog.h"
#include "host/host_display.h"
#include "host/host_text.h"
#include "host/host_window.h"
#include "saves/common_system_file.h"

namespace {

// The program's own icon: a 32 x 32 picture of the letter Z on a blue tile.
std::vector<uint32_t> ProgramIcon(int size) {
  std::vector<uint32_t> icon(static_cast<size_t>(size) * size, 0);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const bool edge = x < 2 || y < 2 || x >= size - 2 || y >= size - 2;
      const bool bar = y >= 6 && y < 10 && x >= 6 && x < size - 6;
      const bool foot = y >= size - 10 && y < size - 6 && x >= 6 && x < size - 6;
      const int diag = size - y;
      const bool slash = y >= 10 && y < size - 10 && x >= diag - 4 && x < diag;
      uint32_t c = 0xFF2050A0;
      if (edge) c = 0xFF102850;
      if (bar || foot || slash) c = 0xFFFFFFFF;
      icon[static_cast<size_t>(y) * size + x] = c;
    }
  }
  return icon;
}

// The system colours a start fill can take (index = the switch + 4), as the
// classic desktop scheme has them.
uint32_t SystemColor(int index) {
  static const uint32_t kColors[] = {0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464,
                                     0x000000, 0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x3399FF,
                                     0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D, 0x000000};
  if (index < 0 || index >= static_cast<int>(sizeof(kColors) / sizeof(kColors[0]))) return 0;
  return kColors[index];
}

}  // namespace

const char* CMainControl::ReadWindowTitle() {
  windowTitle = SjisLiteral("zav標準プログラム");
  MainString(&windowTitle, "windowTitle");
  const char* title = windowTitle ? windowTitle : "";
  int flag = 1;
  MainInt(&flag, "addVersionToWindowTitleFlag");
  GameInt(&highVersion, "highVersion");
  GameInt(&middleVersion, "middleVersion");
  GameInt(&lowVersion, "lowVersion");
  const bool append = flag == 0 ? false : flag == 1 ? (highVersion || middleVersion || lowVersion) : true;
  if (!append) {
    std::snprintf(titleBuffer, sizeof(titleBuffer), "%s", title);
    return titleBuffer;
  }
  const char* prefix = "";
  MainString(&prefix, "versionTitleMessage");
  if (!prefix) prefix = "";
  int middleOff = 0, lowOff = 0;
  MainInt(&middleOff, "middleVersionNotPrintFlag");
  MainInt(&lowOff, "lowVersionNotPrintFlag");
  // The high number is shown plus one: 0, 2, 5 reads 1.25 (in 64 bits: the
  // number comes from the list as it is).
  const long long shownHigh = static_cast<long long>(highVersion) + 1;
  if (middleOff)
    std::snprintf(titleBuffer, sizeof(titleBuffer), "%s %s%lld", title, prefix, shownHigh);
  else if (lowOff)
    std::snprintf(titleBuffer, sizeof(titleBuffer), "%s %s%lld.%d", title, prefix, shownHigh, middleVersion);
  else
    std::snprintf(titleBuffer, sizeof(titleBuffer), "%s %s%lld.%d%d", title, prefix, shownHigh, middleVersion,
                  lowVersion);
  return titleBuffer;
}

CHostWindow* CMainControl::CreateGameWindow() {
  comInitialized = 1;
  className = "zavcommongamebyvaldor";
  MainString(&className, "className");
  // "iconName" names a Windows icon file; the program's own icon is used.
  const char* title = ReadWindowTitle();

  const int realWidth = windowFit.realWidth > 0 ? windowFit.realWidth : screenWidth;
  const int realHeight = windowFit.realHeight > 0 ? windowFit.realHeight : screenHeight;
  // In 64 bits: the stored place comes from the system file as it is.
  int64_t x = systemFile ? systemFile->windowX : 0;
  int64_t y = systemFile ? systemFile->windowY : 0;
  // The window has no frame around its client area here.
  const int64_t outerWidth = realWidth, outerHeight = realHeight;
  if (x + realWidth > virtualWidth) x = int64_t{virtualWidth} - outerWidth;
  if (y + realHeight > virtualHeight) y = int64_t{virtualHeight} - outerHeight;
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  const bool fullScreen = systemFile && systemFile->fullScreen;
  if (fullScreen) x = y = 0;
  // Now on the desktop's side of the int range.
  const int placeX = static_cast<int>(std::min<int64_t>(x, INT32_MAX));
  const int placeY = static_cast<int>(std::min<int64_t>(y, INT32_MAX));

  if (!window) {
    window = HostCreateWindow();
    if (window && !window->Create(title, placeX, placeY, realWidth, realHeight)) {
      delete window;
      window = nullptr;
    }
  } else {
    window->SetTitle(title);
    window->Resize(realWidth, realHeight);
    window->Move(placeX, placeY);
  }
  if (!window) {
    std::fprintf(stderr, "zav: the game window cannot be made\n");
    return nullptr;
  }
  const std::vector<uint32_t> icon = ProgramIcon(32);
  window->SetIcon(icon.data(), 32, 32);

  // Shown before the start fill: a picture given to a window not yet on
  // the screen is never seen, and the fill is the first thing a player
  // sees of the game.
  window->Show(true);
  window->Focus();
  int fill = 1;
  MainInt(&fill, "fillStartWindowFlag");
  if (fill != 0 && window->Display()) {
    const uint32_t color = SystemColor(fill + 4);
    std::vector<uint32_t> pixels(static_cast<size_t>(screenWidth > 0 ? screenWidth : 1) *
                                     (screenHeight > 0 ? screenHeight : 1),
                                 color);
    HostFrame frame;
    frame.pixels = pixels.data();
    frame.width = screenWidth > 0 ? screenWidth : 1;
    frame.height = screenHeight > 0 ? screenHeight : 1;
    frame.pitch = frame.width * 4;
    const HostRect all{0, 0, frame.width, frame.height};
    window->Display()->Present(frame, all, all, false);
  }

  // Hidden until the first frame: from then on the frame step shows it
  // wherever the game does not draw its own cursor.
  window->SetCursorVisible(false);
  if (fullScreen) {
    window->SetFullScreen(true);
    if (!window->IsFullScreen()) HostMessageBox("Error", SjisLiteral("フルスクリーン処理に失敗しました"), kHostBoxOk);
  }
  return window;
}
