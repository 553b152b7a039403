// The music streams' command protocol against a fake worker: a reply that
// comes after its caller stopped waiting never answers the next command of
// the same kind, and a wake whose request was already served does nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "base/sound/music_stream_commands.h"

namespace {

constexpr int kQuery = 10;

TEST(MusicStreamCommands, ALateReplyDoesNotAnswerTheNextRequest) {
  CMusicStreamCommands c;
  CHostEvent release, lateReplyGiven;
  std::atomic<int> field{0}, answer{0};
  // The worker stalls on the first request until released, answers it
  // late, and takes its time over the second.
  std::thread worker([&] {
    for (int served = 0; served < 2;) {
      if (!c.Event(kQuery)->Wait(5000)) return;
      uint32_t request = 0;
      if (!c.Take(kQuery, &request)) continue;
      if (served == 0) {
        release.Wait(5000);
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      answer = field.load();
      c.Answer(kQuery, request);
      if (++served == 1) lateReplyGiven.Set();
    }
  });
  field = 1;
  EXPECT_FALSE(c.Send(kQuery, 20));
  release.Set();
  ASSERT_TRUE(lateReplyGiven.Wait(5000));
  // The first request's reply is still signalled: the second request must
  // wait for its own answer.
  field = 2;
  EXPECT_TRUE(c.Send(kQuery, 5000));
  EXPECT_EQ(answer.load(), 2);
  worker.join();
}

TEST(MusicStreamCommands, RequestsMadeWhileTheWorkerSleptAreServedOnce) {
  CMusicStreamCommands c;
  // Two requests time out before the worker looks: one wake serves both.
  EXPECT_FALSE(c.Send(kQuery, 0));
  EXPECT_FALSE(c.Send(kQuery, 0));
  uint32_t request = 0;
  ASSERT_TRUE(c.Event(kQuery)->Wait(0));
  ASSERT_TRUE(c.Take(kQuery, &request));
  EXPECT_EQ(request, 2u);
  // A request made after the wake but before the worker read the number is
  // served by that wake too; its own wake then finds nothing to do.
  EXPECT_FALSE(c.Send(kQuery, 0));
  ASSERT_TRUE(c.Take(kQuery, &request));
  EXPECT_EQ(request, 3u);
  c.Answer(kQuery, request);
  ASSERT_TRUE(c.Event(kQuery)->Wait(0));
  EXPECT_FALSE(c.Take(kQuery, &request));
  // No wake, no work.
  EXPECT_FALSE(c.Event(kQuery)->Wait(0));
  EXPECT_FALSE(c.Take(kQuery, &request));
}

}  // namespace
