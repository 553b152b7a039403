// The message loop on the virtual clock: when frames start, what they are
// told has elapsed, and how the loop ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/frame_pacer.h"
#include "app/main_control.h"
#include "app/message_loop.h"
#include "core/game.h"
#include "host/headless/headless_backend.h"
#include "host/host_clock.h"
#include "host/host_dialog.h"
#include "host/host_input_list.h"
#include "support/scratch.h"
#include "writers/list_writer.h"

namespace {

// A game whose frames only note the clock and then take the time the test
// gives them.
class TimedGame : public CGame {
 public:
  using CGame::CGame;
  int GameFrame(int elapsed) override {
    starts.push_back(HostTicks());
    elapsed_.push_back(elapsed);
    const size_t i = starts.size() - 1;
    HostHeadlessAdvanceClock(i < costs.size() ? costs[i] : 10);
    if (i + 1 == stopAfter) PostClose();
    return 0;
  }
  std::vector<uint32_t> starts;
  std::vector<int> elapsed_;
  std::vector<uint32_t> costs;
  size_t stopAfter = 0;
};

struct LoopRun {
  uint64_t sleeps = 0;
  uint32_t loopStart = 0;
  std::vector<uint32_t> starts;
  std::vector<int> elapsed;
  int result = -1;
  int status = -1;
};

LoopRun RunLoop(const std::string& game_list, const std::vector<uint32_t>& costs, int frame_limit, size_t stop_after = 0,
            const std::string& input = "", bool realTimeInput = false) {
  ScratchDir dir;
  setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
  HostHeadlessOptions options;
  options.frameLimit = frame_limit;
  options.input = HostParseInputList(input, nullptr);
  options.realTimeInput = realTimeInput;
  HostUseHeadless(options);
  HostSetBoxEcho(false);
  WriteListFile("init/game.xtx", game_list, false);
  WriteListFile("init/mainControl.xtx", "", false);
  LoopRun out;
  {
    CMainControl mc;
    mc.StartUp();
    EXPECT_EQ(mc.RunChecks(), 1);
    CHostWindow* window = mc.CreateGameWindow();
    EXPECT_NE(window, nullptr);
    TimedGame game(window, mc.systemFile, mc.screenWidth, mc.screenHeight, mc.desktopDepth);
    g_pGame = &game;
    game.costs = costs;
    game.stopAfter = stop_after;
    const uint64_t before = HostHeadlessSleepCount();
    out.loopStart = HostTicks();
    out.result = MessageLoop(&game, &mc, &out.status);
    out.sleeps = HostHeadlessSleepCount() - before;
    out.starts = game.starts;
    out.elapsed = game.elapsed_;
    g_pGame = nullptr;
    mc.Cleanup();
  }
  HostTakeBoxes();
  HostSetBoxEcho(true);
  return out;
}

TEST(MessageLoop, FramesStartFiveMillisecondsEarlyAndTheBaseMovesByTheFrameTime) {
  const LoopRun r = RunLoop("frameTime 50", {}, 6);
  ASSERT_EQ(r.starts.size(), 6u);
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.status, kHostHeadlessFrameLimitStatus);
  // The first frame starts at once, as one that came on time: it is told
  // 45 ms have passed. With frames of 10 ms each frame then starts 45 ms
  // after the previous base, and the base runs 5 ms ahead of the clock.
  EXPECT_EQ(r.starts[0], r.loopStart);
  const uint32_t base = r.starts[0] - 45;
  for (size_t i = 0; i < r.starts.size(); ++i) EXPECT_EQ(r.starts[i] - base, 50 * i + 45) << i;
  EXPECT_EQ(r.elapsed[0], 45);
  for (size_t i = 1; i < r.elapsed.size(); ++i) EXPECT_EQ(r.elapsed[i], 50) << i;
}

TEST(MessageLoop, BetweenFramesTheLoopSleepsOnceUntilTheNextFrameIsDue) {
  // Frames of 10 ms at 50 ms: one wait of 35 ms each, not 35 wake-ups of
  // 1 ms. The frames still start exactly where the pacing puts them.
  const LoopRun r = RunLoop("frameTime 50", {}, 20);
  ASSERT_EQ(r.starts.size(), 20u);
  for (size_t i = 1; i < r.starts.size(); ++i) EXPECT_EQ(r.starts[i] - r.starts[i - 1], 50u) << i;
  EXPECT_LE(r.sleeps, 2u * r.starts.size());
}

TEST(MessageLoop, ALateFrameMovesTheBaseAndIsNotCaughtUp) {
  // The third frame takes 120 ms: the fourth starts at once, late, and
  // becomes the new base; the fifth is due a frame time after it, less 5.
  const LoopRun r = RunLoop("frameTime 50", {10, 10, 120, 10, 10, 10}, 6);
  ASSERT_EQ(r.starts.size(), 6u);
  const uint32_t base = r.starts[0] - 45;
  const std::vector<uint32_t> expected = {45, 95, 145, 265, 310, 360};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(r.starts[i] - base, expected[i]) << i;
  EXPECT_EQ(r.elapsed[3], 120);
  EXPECT_EQ(r.elapsed[4], 45);
}

TEST(MessageLoop, AFrameStartedEightyMillisecondsLateRebases) {
  // The second frame takes 130 ms, so the third starts 80 ms after its due
  // base; the next one is due 50 ms after that start.
  const LoopRun r = RunLoop("frameTime 50", {10, 130, 10, 10}, 4);
  const uint32_t base = r.starts[0] - 45;
  ASSERT_EQ(r.starts.size(), 4u);
  EXPECT_EQ(r.starts[2] - base, 225u);  // due at 145
  EXPECT_EQ(r.starts[3] - r.starts[2], 45u);
}

TEST(MessageLoop, TheFrameTimeComesFromTheGameList) {
  const LoopRun r = RunLoop("frameTime 20", {}, 4);
  ASSERT_EQ(r.starts.size(), 4u);
  for (size_t i = 1; i < r.starts.size(); ++i) EXPECT_EQ(r.starts[i] - r.starts[i - 1], 20u) << i;
}

TEST(MessageLoop, ACloseRequestEndsTheLoopWithStatusNought) {
  const LoopRun r = RunLoop("frameTime 50", {}, 100, 3);
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.status, 0);
  // The frame that asked ran to its end; no frame follows the close.
  EXPECT_EQ(r.starts.size(), 3u);
}

TEST(MessageLoop, AClickInAWindowIsTakenByAFrameAtOnce) {
  // Frames of 10 ms at 50 ms. The click of frame 3 comes while the loop
  // waits after frame 2: frame 3 starts at once instead of 40 ms later, and
  // frame 4, which shows what the click changed, a frame time after it.
  // Headless input, bound to its frame, never starts one early.
  const LoopRun r = RunLoop("frameTime 50", {}, 6, 0, "3 click left 10 10\n", true);
  ASSERT_EQ(r.starts.size(), 6u);
  EXPECT_EQ(r.starts[1] - r.starts[0], 50u);
  EXPECT_EQ(r.starts[2] - r.starts[1], 10u);
  EXPECT_EQ(r.starts[3] - r.starts[2], 45u);
  EXPECT_EQ(r.elapsed[2], 10);
  const LoopRun bound = RunLoop("frameTime 50", {}, 6, 0, "3 click left 10 10\n");
  ASSERT_EQ(bound.starts.size(), 6u);
  EXPECT_EQ(bound.starts[2] - bound.starts[1], 50u);
}

TEST(FramePacer, TheClockMayWrap) {
  CFramePacer p;
  // The first frame is due at once, a frame time less 5 ms after the base.
  p.Start(0xFFFFFFF0u, 50);
  EXPECT_TRUE(p.Due(0xFFFFFFF0u, 50));
  EXPECT_EQ(p.Elapsed(0xFFFFFFF0u), 45);
  p.FrameRan(0xFFFFFFF0u, 50);
  EXPECT_EQ(p.Base(), 0xFFFFFFF0u + 5);
  EXPECT_FALSE(p.Due(0xFFFFFFF0u + 49, 50));
  EXPECT_TRUE(p.Due(0xFFFFFFF0u + 50, 50));  // past 2^32
  p.FrameRan(0xFFFFFFF0u + 50, 50);
  EXPECT_EQ(p.Base(), 0xFFFFFFF0u + 55);
  EXPECT_EQ(p.Elapsed(0xFFFFFFF0u + 100), 50);
  // The wait until the next frame: 45 - 5 ms after the base it is 40 ms,
  // and never less than 1 while no frame is due.
  EXPECT_EQ(p.Until(0xFFFFFFF0u + 60, 50), 40u);
  EXPECT_EQ(p.Until(0xFFFFFFF0u + 99, 50), 1u);
  // A frame time of 5 ms or less: every frame is due at once.
  p.Start(100, 4);
  EXPECT_TRUE(p.Due(100, 4));
  EXPECT_EQ(p.Elapsed(100), 0);
}

}  // namespace
