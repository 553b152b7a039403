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

#include "host/host_backend.h"
#include "host/host_window.h"
#include "host/sdl/sdl_backend.h"
#include "parts/text/edit_box.h"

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

TEST(SdlTextInput, TypedTextReachesTheBox) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no DISPLAY";
  std::fflush(nullptr);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    TypedTextReachesTheBox();
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = -1;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the window test failed in its process";
}

}  // namespace
