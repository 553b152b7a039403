// The demo in a real window: the start-up object makes the SDL window, the
// game runs its frames through the message loop's window procedure, and the
// window then shows the demo's picture. Needs an X display (CI runs it under
// Xvfb); skipped without one. The run happens in a child process that ends
// with _exit, as the display libraries keep allocations to the end of a
// process.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/main_control.h"
#include "app/message_loop.h"
#include "base/input/mouse_status.h"
#include "core/game.h"
#include "host/host_display.h"
#include "host/host_files.h"
#include "host/host_window.h"
#include "host/sdl/sdl_backend.h"
#include "support/scratch.h"
#include "writers/png_io.h"

namespace {

// What the child finds, as its exit status.
enum { kShown = 0, kNoWindow = 10, kNoPicture = 11, kOther = 12 };

int ShowDemo(const std::string& demo, const std::vector<uint32_t>& expected) {
  HostUseSdl();
  if (!HostSetCurrentFolder(demo.c_str())) return kOther;
  CMainControl mc;
  mc.StartUp();
  if (!mc.RunChecks()) return kOther;
  CHostWindow* window = mc.CreateGameWindow();
  if (!window) return kNoWindow;
  CGame game(window, mc.systemFile, mc.screenWidth, mc.screenHeight, mc.desktopDepth);
  g_pGame = g_pWorkingGame = &game;
  game.SetMainControl(&mc);
  game.GeneralCreate();
  game.PostCreate();
  g_startupGuard = 0;
  for (int frame = 0; frame < 40; ++frame) {
    HostMessage m;
    while (window->PollEvent(&m))
      if (m.message != WM_QUIT) MainWndProc(window, m.message, m.wParam, m.lParam);
    game.GameFrame(50);
  }
  std::vector<uint32_t> shown;
  int w = 0, h = 0;
  if (!window->Display()->ReadFrame(&shown, &w, &h) || w != 800 || h != 600) return kNoPicture;
  // Where the pointer stands over the window the game draws its own cursor
  // (32 x 32 from its hot point); everything else is the picture.
  const CMouseStatus* mouse = game.GetMouseStatus();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool cursor = mouse && x >= mouse->x - 1 && x < mouse->x + 31 && y >= mouse->y - 1 && y < mouse->y + 31;
      const size_t i = static_cast<size_t>(y) * w + x;
      if (!cursor && shown[i] != expected[i]) return kNoPicture;
    }
  return kShown;
}

TEST(WindowRun, TheWindowShowsTheDemosPicture) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no DISPLAY";
  ScratchDir dir;
  setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
  const std::string build = ZAV_BINARY_DIR;
  ASSERT_EQ(std::system((std::string(ZAV_SOURCE_DIR) + "/scripts/build-demo " + build + " " + dir.Path() +
                         "/demo >/dev/null 2>&1")
                            .c_str()),
            0);
  ASSERT_EQ(std::system((build + "/bin/zav-demoart art >/dev/null 2>&1").c_str()), 0);
  int w = 0, h = 0;
  std::vector<uint32_t> bg;
  ASSERT_TRUE(ReadPngXrgb("art/logo1.png", &w, &h, &bg));
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) _exit(ShowDemo(dir.Path() + "/demo", bg));
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), kShown);
}

}  // namespace
