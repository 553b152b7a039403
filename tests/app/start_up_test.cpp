// The start-up object: the window title with its version, the machine
// checks and their messages, the single instance; and the command line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/check_message.h"
#include "app/command_line.h"
#include "app/main_control.h"
#include "app/program_entry.h"
#include "host/headless/headless_backend.h"
#include "host/headless/headless_window.h"
#include "host/host_dialog.h"
#include "host/host_text.h"
#include "saves/common_system_file.h"
#include "support/scratch.h"
#include "writers/list_writer.h"

namespace {

// A scratch game with its two start-up lists, run on the headless backend
// with its lock file in the scratch folder.
struct StartUp {
  StartUp(const std::string& main_control, const std::string& game, int depth = 32) {
    setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
    HostHeadlessOptions options;
    options.desktopFormat = HostFormatOfDepth(depth);
    HostUseHeadless(options);
    HostSetBoxEcho(false);
    WriteListFile("init/mainControl.xtx", main_control, false);
    WriteListFile("init/game.xtx", game, false);
  }
  ~StartUp() {
    HostTakeBoxes();
    HostSetBoxEcho(true);
  }
  ScratchDir dir;
};

std::string Title(CMainControl& mc) { return HostSjisToUtf8(mc.ReadWindowTitle()); }

TEST(StartUp, TheWindowTitleCarriesTheVersion) {
  struct Case {
    const char* mainControl;
    const char* game;
    const char* title;
  };
  const Case cases[] = {
      {"", "", "zav標準プログラム"},
      {"", "highVersion 0 middleVersion 2 lowVersion 5", "zav標準プログラム 1.25"},
      {"windowTitle デモ addVersionToWindowTitleFlag 0", "middleVersion 2", "デモ"},
      {"windowTitle デモ addVersionToWindowTitleFlag 2", "", "デモ 1.00"},
      {"windowTitle デモ middleVersionNotPrintFlag 1", "highVersion 1 middleVersion 2", "デモ 2"},
      {"windowTitle デモ lowVersionNotPrintFlag 1", "middleVersion 2 lowVersion 5", "デモ 1.2"},
      {"windowTitle デモ versionTitleMessage ver", "lowVersion 3", "デモ ver1.03"},
      {"windowTitle デモ middleVersionNotPrintFlag 1", "highVersion 2147483647", "デモ 2147483648"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    StartUp s(HostUtf8ToSjis(c.mainControl), HostUtf8ToSjis(c.game));
    CMainControl mc;
    mc.StartUp();
    EXPECT_EQ(Title(mc), c.title);
    mc.Cleanup();
  }
  // The window shows it.
  StartUp s("windowTitle zav-demo", "middleVersion 1");
  CMainControl mc;
  mc.StartUp();
  ASSERT_EQ(mc.RunChecks(), 1);
  auto* window = static_cast<CHeadlessWindow*>(mc.CreateGameWindow());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->TitleUtf8(), "zav-demo 1.10");
  EXPECT_TRUE(window->Visible());
  EXPECT_FALSE(window->CursorVisible());
  EXPECT_EQ(window->IconWidth(), 32);
  mc.Cleanup();
  mc.Cleanup();  // twice, as the entry does
}

TEST(StartUp, ASecondInstanceIsRefused) {
  StartUp s("mutexName one.game", "");
  CMainControl first;
  first.StartUp();
  ASSERT_EQ(first.RunChecks(), 1);
  HostTakeBoxes();
  CMainControl second;
  second.StartUp();
  EXPECT_EQ(second.RunChecks(), 0);
  const std::vector<HostBoxRecord> boxes = HostTakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Error");
  EXPECT_EQ(HostSjisToUtf8(boxes[0].text), "二重起動はできません");
  EXPECT_EQ(boxes[0].kind, kHostBoxOk);
  EXPECT_TRUE(first.mutex.Held());
  second.Cleanup();
  // Once the first is gone another may start.
  first.Cleanup();
  CMainControl third;
  third.StartUp();
  EXPECT_EQ(third.RunChecks(), 1);
  third.Cleanup();
}

TEST(StartUp, TheMutexCheckCanBeSwitchedOff) {
  StartUp s("mutexName two checkMutexFlag 0", "");
  CMainControl first, second;
  first.StartUp();
  second.StartUp();
  EXPECT_EQ(first.RunChecks(), 1);
  EXPECT_EQ(second.RunChecks(), 1);
  second.Cleanup();
  first.Cleanup();
}

TEST(StartUp, ColourDepthAndWindowSizeChecksShowTheirNumbers) {
  struct Case {
    int depth;
    const char* mainControl;
    int result;
    const char* caption;
    const char* text;  // empty: no box
    EHostBoxKind kind;
  };
  const Case cases[] = {
      {16, "", 1, "", "", kHostBoxOk},
      {16, "needBpp 24", 0, "Error", "24bitカラー以上に設定してください", kHostBoxOk},
      {24, "needBpp 24", 1, "", "", kHostBoxOk},
      {16, "needBpp 24 bppErrorMesAddNumFlag 0", 0, "Error", "%dbitカラー以上に設定してください", kHostBoxOk},
      // Not a must-abort check: the player is asked, and the headless answer
      // is No, so the program goes on.
      {16, "needBpp 32 bppErrorMustAbortFlag 0 bppErrorTitle 色", 1, "色", "32bitカラー以上に設定してください",
       kHostBoxYesNo},
      // A text from the data is never a format: only %d is replaced.
      {16, "needBpp 24 bppErrorMessage %s%n%x%d%%", 0, "Error", "%s%n%x24%", kHostBoxOk},
      {32, "realWindowSizeX1 4000", 0, "Error", "画面サイズを4000x600以上に設定してください", kHostBoxOk},
      {32, "windowSizeX 640 windowSizeY 480 realWindowSizeX1 1920 realWindowSizeY1 1080", 1, "", "", kHostBoxOk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mainControl);
    StartUp s(HostUtf8ToSjis(c.mainControl), "", c.depth);
    CMainControl mc;
    mc.StartUp();
    HostTakeBoxes();
    EXPECT_EQ(mc.RunChecks(), c.result);
    const std::vector<HostBoxRecord> boxes = HostTakeBoxes();
    if (c.text[0] == '\0') {
      EXPECT_TRUE(boxes.empty());
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(HostSjisToUtf8(boxes[0].caption), c.caption);
      EXPECT_EQ(HostSjisToUtf8(boxes[0].text), c.text);
      EXPECT_EQ(boxes[0].kind, c.kind);
    }
    mc.Cleanup();
  }
}

TEST(StartUp, TheWindowFitRecordIsFilledByTheSizeCheck) {
  StartUp s("windowSizeX 640 windowSizeY 480 realWindowSizeX1 1280 realWindowSizeY1 720", "");
  CMainControl mc;
  mc.StartUp();
  mc.systemFile->fitSetting = 1;
  ASSERT_EQ(mc.RunChecks(), 1);
  EXPECT_EQ(mc.screenWidth, 640);
  EXPECT_EQ(mc.windowFit.realWidth, 1280);
  EXPECT_EQ(mc.windowFit.fitWidth, 960);
  EXPECT_EQ(mc.windowFit.fitHeight, 720);
  EXPECT_EQ(mc.windowFit.fitOffsetX, 160);
  // The desktop of the headless backend.
  EXPECT_EQ(mc.desktopDepth, 32);
  EXPECT_EQ(mc.virtualWidth, 1920);
  EXPECT_EQ(mc.virtualBottom, 1080);
  mc.Cleanup();
}

// A window place and size choice read from the system file at the ends of
// the int range: the window comes up on the desktop in the game's size.
TEST(StartUp, TheWindowPlaceAndSizeChoiceAtTheIntLimitsStayOnTheDesktop) {
  const struct {
    int32_t x, y, choice;
    int wantX, wantY;
  } cases[] = {{INT32_MAX, INT32_MIN, INT32_MAX, 1280, 0}, {INT32_MIN, INT32_MAX, INT32_MIN, 0, 600}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    StartUp s("windowSizeX 640 windowSizeY 480 realWindowSizeX1 1280 realWindowSizeY1 720", "");
    CMainControl mc;
    mc.StartUp();
    mc.systemFile->windowX = c.x;
    mc.systemFile->windowY = c.y;
    mc.systemFile->windowSizeChoice = c.choice;
    ASSERT_EQ(mc.RunChecks(), 1);
    EXPECT_EQ(mc.windowFit.realWidth, 640);
    auto* window = static_cast<CHeadlessWindow*>(mc.CreateGameWindow());
    ASSERT_NE(window, nullptr);
    int x = 0, y = 0;
    window->GetPosition(&x, &y);
    EXPECT_EQ(x, c.wantX);
    EXPECT_EQ(y, c.wantY);
    mc.Cleanup();
  }
}

TEST(StartUp, PictureListsAndScriptsAreCounted) {
  StartUp s("", "");
  for (int n = 1; n <= 21; ++n) {
    char name[64];
    std::snprintf(name, sizeof(name), "spt/cglist%02d.xtx", n);
    s.dir.Write(name, "a");
  }
  s.dir.Write("spt/cglist23.xtx", "a");  // after a gap: not counted
  std::string words;
  for (int i = 0; i < 300; ++i) words += "s" + std::to_string(i) + " ";
  s.dir.Write("spt/project.xtx", words);
  CMainControl mc;
  mc.StartUp();
  EXPECT_EQ(g_pictureListCount, 21);
  EXPECT_EQ(g_pictureFlagSize1, 21);
  EXPECT_EQ(g_pictureFlagSize2, 21);
  EXPECT_EQ(g_scriptCount, 256);
  mc.Cleanup();
}

// The start fill is the first picture a player sees of the game: the window
// is on the screen before the fill is given to it (a picture given to a
// window not yet shown is never seen), and the fill takes the system colour
// the switch names.
class CShowWatchingWindow : public CHeadlessWindow {
 public:
  using CHeadlessWindow::CHeadlessWindow;
  void Show(bool show) override {
    if (show && presentsBeforeShow < 0) presentsBeforeShow = HeadlessDisplay()->PresentCount();
    CHeadlessWindow::Show(show);
  }
  int presentsBeforeShow = -1;
};

TEST(StartUp, TheWindowIsShownBeforeItsStartFill) {
  struct Case {
    const char* mainControl;
    int presents;
    uint32_t colour;
  };
  const Case cases[] = {{"", 1, 0xFFFFFF}, {"fillStartWindowFlag -4", 1, 0xC8C8C8}, {"fillStartWindowFlag 0", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mainControl);
    StartUp s(c.mainControl, "");
    CMainControl mc;
    auto* window = new CShowWatchingWindow(HostHeadlessOptions());
    ASSERT_TRUE(window->Create("", 0, 0, 800, 600));
    mc.window = window;
    mc.StartUp();
    ASSERT_EQ(mc.RunChecks(), 1);
    ASSERT_EQ(mc.CreateGameWindow(), window);
    EXPECT_EQ(window->presentsBeforeShow, 0);
    EXPECT_EQ(window->HeadlessDisplay()->PresentCount(), c.presents);
    std::vector<uint32_t> shown;
    int w = 0, h = 0;
    if (c.presents) {
      ASSERT_TRUE(window->Display()->ReadFrame(&shown, &w, &h));
      ASSERT_EQ(shown.size(), 800u * 600u);
      EXPECT_EQ(shown.front() & 0xFFFFFF, c.colour);
      EXPECT_EQ(shown.back() & 0xFFFFFF, c.colour);
    }
    mc.Cleanup();
  }
}

// The exit status of runs that cannot start, and the lock of headless runs.
TEST(StartUp, RunsThatCannotStartEndWithAFailure) {
  StartUp s("mutexName run.game", "");
  HostHeadlessOptions options;
  options.frameLimit = 2;
  HostUseHeadless(options);
  const std::string game = s.dir.Path();
  s.dir.Write("plain.txt", "not a folder");
  // A missing game folder, or a file, is reported: the current folder is
  // not run in its place.
  for (const std::string& bad : {game + "/nowhere", game + "/plain.txt"}) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunProgram(bad, true), kStartFailedStatus) << bad;
    EXPECT_NE(testing::internal::GetCapturedStderr().find("zav: " + bad + ": the game folder"), std::string::npos);
  }
  // Another copy holds the lock: a played start is refused with a failure,
  // a headless run takes no lock and runs.
  CHostInstanceLock other;
  ASSERT_EQ(other.Acquire("run.game"), CHostInstanceLock::kAcquired);
  // A system file is there, so that the refusal is the only box.
  const CCommonSystemFile defaults;
  s.dir.Write("sav/sysfile.sav", std::vector<uint8_t>(defaults.Image(), defaults.Image() + CCommonSystemFile::kFileBytes));
  HostTakeBoxes();
  EXPECT_EQ(RunProgram(game, false), kStartFailedStatus);
  const std::vector<HostBoxRecord> boxes = HostTakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(HostSjisToUtf8(boxes[0].text), "二重起動はできません");
  HostUseHeadless(options);
  EXPECT_EQ(RunProgram(game, true), kHostHeadlessFrameLimitStatus);
  other.Release();
  // A failed machine check ends a headless run with a failure; the window
  // run keeps status 0.
  WriteListFile("init/mainControl.xtx", "needBpp 64", false);
  HostUseHeadless(options);
  EXPECT_EQ(RunProgram(game, true), kStartFailedStatus);
  HostUseHeadless(options);
  EXPECT_EQ(RunProgram(game, false), 0);
}

TEST(CheckMessage, ReplacesOnlyNumbersAndStaysInItsBuffer) {
  char out[16];
  FormatCheckMessage(out, sizeof(out), "%dx%d%d", 800, 600);
  EXPECT_STREQ(out, "800x600%d");
  // Cut at a whole character: the double-byte character does not fit.
  const std::string sjis = HostUtf8ToSjis("ああああああああ");
  FormatCheckMessage(out, 6, sjis.c_str(), 0, 0);
  EXPECT_EQ(std::string(out), sjis.substr(0, 4));
  FormatCheckMessage(out, sizeof(out), nullptr, 0, 0);
  EXPECT_STREQ(out, "");
}

TEST(CommandLine, ReadsTheTwoFormsAndRefusesTheRest) {
  struct Case {
    std::vector<const char*> args;
    bool ok;
  };
  const Case cases[] = {
      {{"zav"}, true},
      {{"zav", "game"}, true},
      {{"zav", "--headless", "--frames", "200", "--input", "in.txt", "--shot", "100:a.png", "--shot", "2:b.png", "g"},
       true},
      {{"zav", "--headless"}, false},
      {{"zav", "--headless", "--frames", "0"}, false},
      {{"zav", "--headless", "--frames", "x"}, false},
      {{"zav", "--headless", "--frames", "5", "--shot", "a.png"}, false},
      {{"zav", "--headless", "--frames", "5", "--shot", "0:a.png"}, false},
      {{"zav", "--frames", "5"}, false},
      {{"zav", "a", "b"}, false},
      {{"zav", "--fast"}, false},
      {{"zav", "--headless", "--frames"}, false},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const char* a : c.args) joined += std::string(a) + " ";
    SCOPED_TRACE(joined);
    CommandLine cl;
    std::string error;
    EXPECT_EQ(ParseCommandLine(static_cast<int>(c.args.size()), c.args.data(), &cl, &error), c.ok);
    EXPECT_EQ(error.empty(), c.ok);
  }
  const char* args[] = {"zav", "--headless", "--frames", "200", "--shot", "100:out/a.png", "demo"};
  CommandLine cl;
  std::string error;
  ASSERT_TRUE(ParseCommandLine(7, args, &cl, &error));
  EXPECT_TRUE(cl.headless);
  EXPECT_EQ(cl.frames, 200);
  EXPECT_EQ(cl.gameDir, "demo");
  ASSERT_EQ(cl.shots.size(), 1u);
  EXPECT_EQ(cl.shots[0].frame, 100);
  EXPECT_EQ(cl.shots[0].path, "out/a.png");
}

}  // namespace
