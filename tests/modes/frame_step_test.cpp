// The frame step and the window procedure: the input a frame's step sees,
// the frame-skip record, the backlog guard, the keys that close the game,
// and what is presented.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "base/graphics/screen_buffer.h"
#include "base/input/mouse_status.h"
#include "host/headless/headless_backend.h"
#include "host/headless/headless_window.h"
#include "host/host_window.h"
#include "modes/mode_fixture.h"
#include "saves/slot_file_layout.h"
#include "host/host_dialog.h"
#include "writers/game_start.h"
#include "writers/list_writer.h"

namespace {

// A mode that notes the mouse status its step sees.
class WatchingMode : public RecordingMode {
 public:
  using RecordingMode::RecordingMode;
  int Calcu() override {
    const CMouseStatus* m = game_->GetMouseStatus();
    seen.push_back({m->trig[kMouseLeft], m->trig[kMouseRight], m->wheel, m->x, m->y});
    return answer;
  }
  std::vector<std::vector<int>> seen;
};

// The messages the game's window got since the last call.
std::vector<uint32_t> Posted(CHostWindow* window) {
  std::vector<uint32_t> out;
  HostMessage m;
  while (window->PollEvent(&m)) out.push_back(m.message);
  return out;
}

TEST(FrameStep, AClickAndAWheelNotchShowForOneFrame) {
  GameFixture fx;
  TestGame& g = *fx.game;
  auto* m = new WatchingMode(&g, 4, "none", nullptr);
  g.Replace(4, m);
  g.SetCurrentMode(4);
  g.WindowProc(nullptr, WM_MOUSEWHEEL, static_cast<uintptr_t>(HostMakeLParam(0, 120)), 0);
  g.WindowProc(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, HostMakeLParam(10, 20));
  g.WindowProc(nullptr, WM_LBUTTONUP, 0, HostMakeLParam(10, 20));
  g.GameFrame(50);
  g.GameFrame(50);
  g.WindowProc(nullptr, WM_MOUSEWHEEL, static_cast<uintptr_t>(HostMakeLParam(0, -240)), 0);
  g.WindowProc(nullptr, WM_RBUTTONDOWN, MK_RBUTTON, 0);
  g.GameFrame(50);
  ASSERT_EQ(m->seen.size(), 3u);
  EXPECT_EQ(m->seen[0], (std::vector<int>{1, 0, 1, 0, 0}));
  EXPECT_EQ(m->seen[1], (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(m->seen[2], (std::vector<int>{0, 1, -1, 0, 0}));
}

TEST(FrameStep, TheUpArrowIsAWheelNotchAndInsertAndDeleteArePageKeys) {
  GameFixture fx;
  TestGame& g = *fx.game;
  g.realKeys = true;
  auto* m = new WatchingMode(&g, 10, "none", nullptr);
  g.Replace(10, m);
  g.SetCurrentMode(10);
  g.WindowProc(nullptr, WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ(g.CheckKeyTrig(VK_UP), 1);
  g.WindowProc(nullptr, WM_KEYDOWN, VK_INSERT, 0);
  EXPECT_EQ(g.CheckKeyTrig(VK_PRIOR), 1);
  g.WindowProc(nullptr, WM_KEYDOWN, VK_DELETE, 0);
  EXPECT_EQ(g.CheckKeyTrig(VK_NEXT), 1);
  g.GameFrame(50);
  ASSERT_EQ(m->seen.size(), 1u);
  EXPECT_EQ(m->seen[0][2], 1);
  // The key words are cleared after the frame's step.
  EXPECT_EQ(g.CheckKeyTrig(VK_UP), 0);
}

TEST(FrameStep, AnUnusedSkipIsDroppedAtTheFrameEnd) {
  GameFixture fx("maxSkipFrame 2 skipAdjustFrame 10");
  TestGame& g = *fx.game;
  struct Probe : RecordingMode {
    using RecordingMode::RecordingMode;
    int Calcu() override {
      const CSkipFrameState& s = static_cast<TestGame*>(game_)->Skip();
      seen.push_back({s.accumulated, s.skip});
      return -1;
    }
    std::vector<std::vector<int>> seen;
  };
  auto* m = new Probe(&g, 4, "none", nullptr);
  g.Replace(4, m);
  g.SetCurrentMode(4);
  g.GameFrame(120);
  EXPECT_EQ(m->seen.back(), (std::vector<int>{120, 1}));
  EXPECT_EQ(g.Skip().accumulated, 0);
  EXPECT_EQ(g.Skip().skip, 0);
  EXPECT_EQ(g.Skip().taken, 1);
  g.GameFrame(30);
  EXPECT_EQ(m->seen.back(), (std::vector<int>{30, 0}));
}

// A mode that takes one frame of the skip each step and notes the skip it saw.
struct SkipTaker : RecordingMode {
  using RecordingMode::RecordingMode;
  int Calcu() override {
    seen.push_back(static_cast<TestGame*>(game_)->Skip().skip);
    game_->AdjustSkipFrame(1);
    return -1;
  }
  std::vector<int> seen;
};

TEST(FrameStep, TheSkipRecordFollowsTheSettingsAndTheFrameTime) {
  struct Case {
    const char* settings;
    int noSkipSwitch;
    int most;  // the largest skip a slow game reaches
  };
  const Case cases[] = {
      {"maxSkipFrame 2 skipAdjustFrame 1", 0, 2},
      {"maxSkipFrame 6 skipAdjustFrame 1", 0, 6},
      {"maxSkipFrame 6 skipAdjustFrame 1", 1, 1},
      {"maxSkipFrame 6 skipAdjustFrame 1000", 0, 1},
  };
  for (const Case& c : cases) {
    GameFixture fx;
    fx.systemFile.noSkipSwitch = c.noSkipSwitch;
    fx.WriteList("game", c.settings);
    fx.game.reset();
    fx.game = std::make_unique<TestGame>(nullptr, &fx.systemFile, 64, 48, 32);
    fx.game->SetMainControl(&fx.mainControl);
    g_pGame = fx.game.get();
    fx.game->GeneralCreate();
    TestGame& g = *fx.game;
    auto* m = new SkipTaker(&g, 4, "none", nullptr);
    g.Replace(4, m);
    g.SetCurrentMode(4);
    for (int i = 0; i < 12; ++i) g.GameFrame(500);
    EXPECT_EQ(*std::max_element(m->seen.begin(), m->seen.end()), c.most) << c.settings;
  }
  // The frame time is the record's unit: a 20 ms frame on time is one frame.
  GameFixture fx;
  TestGame& g = *fx.game;
  auto* m = new SkipTaker(&g, 4, "none", nullptr);
  g.Replace(4, m);
  g.SetCurrentMode(4);
  g.GameFrame(20);
  g.AdjustSkipFrame(-1);
  g.SetFrameTime(20);
  g.GameFrame(20);
  EXPECT_EQ(m->seen, (std::vector<int>{0, 1}));
}

// A frame time of a quarter of the int range and more (a script's or a
// damaged save's) keeps the record's arithmetic whole; a save's frame time
// beyond ten seconds is not taken, one within it is.
TEST(FrameStep, HugeFrameTimesKeepTheSkipRecordAndASaveCannotStopThePlay) {
  GameFixture fx;
  TestGame& g = *fx.game;
  g.SetFrameTime(0x50000000);
  g.AdjustSkipFrame(1);
  g.AdjustSkipFrame(1);
  EXPECT_EQ(g.Skip().accumulated, -0x50000000);
  g.GameFrame(20);
  EXPECT_EQ(g.Skip().skip, 0);

  g.Replace(4, new RecordingMode(&g, 4, "none", nullptr));
  g.SetCurrentMode(4);
  g.SetFrameTime(30);
  std::vector<char> status(kSlotGameStatusBytes, 0);
  ASSERT_EQ(g.SaveGameState(status.data()), 1);
  auto put = [&](size_t at, int32_t v) {
    for (size_t i = 0; i < 4; ++i) status[at + i] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
  };
  put(80, 4);  // the mode the play resumes in
  auto frameTimeSaved = [&](int32_t ms) {
    put(180, ms);
    g.SetFrameTime(40);
    EXPECT_EQ(g.LoadGameState(status.data()), 1);
    return g.GetFrameTime();
  };
  EXPECT_EQ(frameTimeSaved(0x3F05FFF5), 40);
  EXPECT_EQ(frameTimeSaved(10001), 40);
  EXPECT_EQ(frameTimeSaved(10000), 10000);
  EXPECT_EQ(frameTimeSaved(70), 70);
  EXPECT_EQ(frameTimeSaved(0), 40);
}

TEST(FrameStep, TheMusicNumbersAreShownWhenAsked) {
  // The line at the top-left corner changes with the music playing.
  GameFixture fx("debugMusicNumberPrintFlag 1");
  TestGame& g = *fx.game;
  CurrentRecordingScreen(&g, 0);
  auto corner = [] {
    std::vector<uint32_t> rows;
    for (int y = 0; y < 16; ++y)
      rows.insert(rows.end(), ScreenPixels + y * ScreenWidth, ScreenPixels + y * ScreenWidth + ScreenWidth);
    return rows;
  };
  g.GameFrame(50);
  const std::vector<uint32_t> none = corner();
  g.PlayBGM(0, 0, -9999, -1, -1);
  g.GameFrame(50);
  const std::vector<uint32_t> first = corner();
  g.PlayBGM(1, 0, -9999, -1, -1);
  g.GameFrame(50);
  EXPECT_NE(none, first);
  EXPECT_NE(first, corner());
  EXPECT_NE(std::count(none.begin(), none.end(), 0u), static_cast<long>(none.size()));
}

// The presented frame's pixels (empty when nothing was presented).
std::vector<uint32_t> Shown(CHostWindow* window) {
  std::vector<uint32_t> pixels;
  int w = 0, h = 0;
  if (!window->Display()->ReadFrame(&pixels, &w, &h)) pixels.clear();
  for (uint32_t& p : pixels) p &= 0xFFFFFF;
  return pixels;
}

TEST(PostCreate, TheStartMessageIsShownUntilTheFirstFrame) {
  for (const char* settings : {"startMessage Hello", "startMessageFlag 0"}) {
    GameFixture fx(settings, true);
    const std::vector<uint32_t> shown = Shown(fx.window.get());
    if (std::string(settings) == "startMessageFlag 0") {
      EXPECT_EQ(std::count(shown.begin(), shown.end(), 0xFFFFFFu), 0);
      continue;
    }
    // Black letters on white, and the back buffer as it was.
    ASSERT_FALSE(shown.empty());
    EXPECT_GT(std::count(shown.begin(), shown.end(), 0xFFFFFFu), static_cast<long>(shown.size() / 2));
    EXPECT_GT(std::count(shown.begin(), shown.begin() + 64 * 16, 0u), 5);
    EXPECT_NE(ScreenCorner(), 0xFFFFFFu);
  }
}

TEST(PostCreate, DebugModeDrawsTheFrameDebugTexts) {
  // The lateness and back-script lines at (0, 300) and (0, 320).
  auto rows = [](bool debug) {
    ScratchDir dir;
    HostSetBoxEcho(false);
    WriteListFile("init/game.xtx", "", false);
    if (debug) dir.Write("debug.txt", "");
    CCommonSystemFile file;
    file.Load(0);
    CMainControl main_control;
    auto game = std::make_unique<TestGame>(nullptr, &file, 800, 600, 32);
    StartGame(game.get(), &main_control, false);
    EXPECT_EQ(game->DebugTextsOn(), debug ? 1 : 0);
    EXPECT_EQ(game->VariableOverlayOn(), debug ? 1 : 0);
    CurrentRecordingScreen(game.get(), 0);
    game->GameFrame(50);
    long lit = 0;
    for (int y = 300; y < 340; ++y)
      for (int x = 0; x < 400; ++x) lit += (ScreenPixels[y * ScreenWidth + x] & 0xFFFFFF) != 0;
    game.reset();
    g_pGame = nullptr;
    HostTakeBoxes();
    HostSetBoxEcho(true);
    return lit;
  };
  EXPECT_EQ(rows(false), 0);
  EXPECT_GT(rows(true), 50);
}

TEST(FrameStep, AfterAPauseTheWheelIsIgnoredForAWhile) {
  GameFixture fx("backLogDisableTime 3 backLogDisableCheckTime 3");
  TestGame& g = *fx.game;
  HostUseHeadless(HostHeadlessOptions());  // the calendar follows the virtual clock
  auto* m = new WatchingMode(&g, 10, "none", nullptr);
  g.Replace(10, m);
  g.SetCurrentMode(10);
  g.GameFrame(50);
  HostHeadlessAdvanceClock(4000);
  g.GameFrame(4000);  // the pause is seen: three frames without the wheel
  std::vector<int> wheel;
  for (int i = 0; i < 4; ++i) {
    g.WindowProc(nullptr, WM_MOUSEWHEEL, static_cast<uintptr_t>(HostMakeLParam(0, 120)), 0);
    HostHeadlessAdvanceClock(50);
    g.GameFrame(50);
    wheel.push_back(m->seen.back()[2]);
  }
  EXPECT_EQ(wheel, (std::vector<int>{0, 0, 0, 1}));
}

TEST(WindowProc, EscapeAndF9CloseUnlessSwitchedOffOrInNameEntry) {
  struct Case {
    const char* list;
    int mode;
    int key;
    bool closes;
  };
  const Case cases[] = {
      {"", 4, VK_ESCAPE, false},  // Esc is off by default
      {"escKeyExitOffFlag 0", 4, VK_ESCAPE, true},
      {"escKeyExitOffFlag 0", 29, VK_ESCAPE, false},
      {"", 4, 0x78, true},
      {"", 29, 0x78, false},
      {"f9KeyExitOffFlag 1", 4, 0x78, false},
      {"escKeyExitOffFlag 0", 4, 'Q', false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " " + std::to_string(c.mode) + " " + std::to_string(c.key));
    GameFixture fx(c.list, true);
    TestGame& g = *fx.game;
    g.SetCurrentMode(c.mode);
    Posted(fx.window.get());
    g.WindowProc(fx.window.get(), WM_KEYDOWN, static_cast<uintptr_t>(c.key), 0);
    const std::vector<uint32_t> posted = Posted(fx.window.get());
    EXPECT_EQ(posted == std::vector<uint32_t>{WM_CLOSE}, c.closes);
  }
}

TEST(WindowProc, CloseStoresTheCloseDataAndDestroysTheWindow) {
  GameFixture fx("", true);
  TestGame& g = *fx.game;
  g.SetVar(205, 7);
  Posted(fx.window.get());
  g.WindowProc(fx.window.get(), WM_CLOSE, 0, 0);
  EXPECT_EQ(fx.systemFile.systemVars[5], 7);
  EXPECT_EQ(Posted(fx.window.get()), (std::vector<uint32_t>{WM_DESTROY}));
}

TEST(WindowProc, MovingTheWindowKeepsItsPosition) {
  GameFixture fx("", true);
  TestGame& g = *fx.game;
  g.WindowProc(fx.window.get(), WM_MOVE, 0, HostMakeLParam(-20, 300));
  EXPECT_EQ(fx.systemFile.windowX, -20);
  EXPECT_EQ(fx.systemFile.windowY, 300);
  g.SetSystemParam(4, 1);  // full screen: the window position is kept as it was
  g.WindowProc(fx.window.get(), WM_MOVE, 0, HostMakeLParam(0, 0));
  EXPECT_EQ(fx.systemFile.windowX, -20);
}

TEST(FrameStep, EveryFrameIsPresentedWholeButTheMovieScreensAreNot) {
  GameFixture fx("", true);
  TestGame& g = *fx.game;
  auto* display = static_cast<CHeadlessDisplay*>(fx.window->Display());
  CurrentRecordingScreen(&g, 0x123456);
  const int before = display->PresentCount();
  g.GameFrame(50);
  EXPECT_EQ(display->PresentCount(), before + 1);
  std::vector<uint32_t> shown;
  int w = 0, h = 0;
  ASSERT_TRUE(display->ReadFrame(&shown, &w, &h));
  ASSERT_EQ(w, 64);
  for (uint32_t p : shown) ASSERT_EQ(p, 0x123456u);
  // A few changed rectangles are still a whole frame while every update is
  // full, and so are more than 255.
  for (int i = 0; i < 300; ++i) AddDirtyRect(i % 60, 0, 1, 1);
  g.GameFrame(50);
  EXPECT_EQ(display->PresentCount(), before + 2);
  g.Replace(27, new RecordingMode(&g, 27, "none", nullptr));
  g.SetCurrentMode(27);
  // The movie screen leaves the window to the player while a movie plays,
  // and presents its own frames (a background, the last wait) otherwise.
  g.SetMoviePlaying(1);
  g.GameFrame(50);
  EXPECT_EQ(display->PresentCount(), before + 2);
  g.SetMoviePlaying(0);
  g.GameFrame(50);
  EXPECT_EQ(display->PresentCount(), before + 3);
}

TEST(FrameStep, AModeThatLeavesCommitsAndThenTheNextIsEntered) {
  GameFixture fx;
  TestGame& g = *fx.game;
  std::vector<std::string> log;
  auto* from = new RecordingMode(&g, 4, "none", &log);
  g.Replace(4, from);
  g.Replace(12, new RecordingMode(&g, 12, "none", &log));
  g.SetCurrentMode(4);
  from->leaveTo = 12 + 256;
  g.GameFrame(50);
  EXPECT_EQ(g.CurrentMode(), 12);
  EXPECT_EQ(log, (std::vector<std::string>{"4:Calcu", "4:CreateExitScreen", "4:Print", "4:ExitClear", "4:ExitDone",
                                           "4:ExitMode", "12:PreInit", "12:Init", "12:PostInit"}));
}

}  // namespace
