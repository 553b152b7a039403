// Text input in the real window: off until a text field starts it, and text
// that the input method commits arrives as Shift-JIS character messages that
// the edit box keeps. Needs an X display (CI runs it under Xvfb); skipped
// without one. Runs in a child process, as the other window tests do.
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/main_control.h"
#include "base/graphics/screen_buffer.h"
#include "core/game.h"
#include "host/host_backend.h"
#include "host/host_dialog.h"
#include "host/host_window.h"
#include "host/sdl_test_support.h"
#include "host/sdl/sdl_backend.h"
#include "modes/input/common_name_input.h"
#include "saves/common_system_file.h"
#include "parts/text/edit_box.h"
#include "support/scratch.h"
#include "writers/game_start.h"
#include "writers/list_writer.h"

namespace {

void Commit(const char* utf8) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_TEXTINPUT;
  std::snprintf(e.text.text, sizeof e.text.text, "%s", utf8);
  SDL_PushEvent(&e);
}

void TypedTextReachesTheBox() {
  HostUseSdl();
  std::unique_ptr<CHostWindow> window(HostCreateWindow());
  ASSERT_TRUE(window->Create("text", 40, 30, 200, 100));
  window->Show(true);
  EXPECT_FALSE(window->IsTextInputOn());
  EXPECT_FALSE(SDL_IsTextInputActive());

  CEditBox box(window.get(), nullptr, nullptr, nullptr);
  box.ImeOn();
  EXPECT_TRUE(window->IsTextInputOn());
  EXPECT_TRUE(SDL_IsTextInputActive());
  Commit("\xE5\xB1\xB1\xE7\x94\xB0");  // 山田
  Commit("\xF0\x9F\x98\x80");          // an emoji: no Shift-JIS form
  HostMessage m;
  for (int i = 0; i < 50; ++i) {
    while (window->PollEvent(&m))
      if (m.message == WM_CHAR) box.OnChar(static_cast<int>(m.wParam));
    if (box.Length() >= 4) break;
    SDL_Delay(10);
  }
  EXPECT_STREQ(box.Text(), "\x8E\x52\x93\x63");
  box.ImeOff();
  EXPECT_FALSE(SDL_IsTextInputActive());
}

// White glyph pixels of the back buffer in a rectangle.
int WhiteIn(int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint32_t p = ScreenPixels[static_cast<size_t>(y) * ScreenWidth + x];
      n += (p >> 16 & 255) > 235 && (p >> 8 & 255) > 235 && (p & 255) > 235;
    }
  return n;
}

// A game in the real window with its name entry current: text committed to
// the window is drawn in the entry's box.
void TheNameEntryShowsTypedText() {
  ScratchDir dir;
  HostSetBoxEcho(false);
  WriteListFile("init/game.xtx", "nameinputIsDefault 1\n", false);
  WriteListFile("init/nameInput.xtx", "dialogPrintX 100\ndialogPrintY 100\nseiPrintX 10\nseiPrintY 10\n", false);
  HostUseSdl();
  std::unique_ptr<CHostWindow> window(HostCreateWindow());
  ASSERT_TRUE(window->Create("name", 40, 30, 400, 300));
  window->Show(true);
  CCommonSystemFile systemFile;
  systemFile.Load(0);
  CMainControl mainControl;
  {
    CGame game(window.get(), &systemFile, 400, 300, 32);
    StartGame(&game, &mainControl, true);
    CCommonGeneral* screen = game.ModeObject(CCommonNameInput::kMode);
    ASSERT_NE(screen, nullptr);
    screen->Init();
    screen->Print();
    // Only the caret, a 3 x 24 bar, before anything is typed.
    EXPECT_LE(WhiteIn(110, 110, 250, 140), 72);
    EXPECT_TRUE(SDL_IsTextInputActive());
    Commit("\xE5\xB1\xB1\xE7\x94\xB0");  // 山田
    HostMessage m;
    for (int i = 0; i < 50 && game.GetEditBox()->Length() < 4; ++i) {
      while (window->PollEvent(&m)) game.WindowProc(window.get(), m.message, m.wParam, m.lParam);
      SDL_Delay(10);
    }
    screen->Calcu();
    screen->Print();
    EXPECT_STREQ(game.GetEditBox()->Text(), "\x8E\x52\x93\x63");
    EXPECT_GT(WhiteIn(110, 110, 250, 140), 72 + 60);
    g_pGame = nullptr;
  }
}

TEST(SdlTextInput, TypedTextReachesTheBox) { IN_CHILD(TypedTextReachesTheBox()); }
TEST(SdlTextInput, TheNameEntryShowsTypedText) { IN_CHILD(TheNameEntryShowsTypedText()); }

}  // namespace
