// Events: auto and manual reset, time-outs, waiting on several, wakes handed
// between threads without loss, and a waiting worker at program exit.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "host/host_event.h"

namespace {

using Clock = std::chrono::steady_clock;

// Polls `done` for up to ten seconds.
template <typename F>
bool Within10s(F done) {
  const auto end = Clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (Clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TEST(HostEvent, AutoResetWakesOnceAndTimesOutAfterItsTime) {
  CHostEvent e;
  EXPECT_FALSE(e.Wait(0));
  const auto start = Clock::now();
  EXPECT_FALSE(e.Wait(30));
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(30));
  e.Set();
  e.Set();  // setting twice is still one wake
  EXPECT_TRUE(e.Wait(0));
  EXPECT_FALSE(e.Wait(0));
  e.Set();
  e.Reset();
  EXPECT_FALSE(e.Wait(0));
}

TEST(HostEvent, ManualResetStaysSetUntilReset) {
  CHostEvent e(true);
  EXPECT_FALSE(e.Wait(0));
  e.Set();
  EXPECT_TRUE(e.Wait(0));
  EXPECT_TRUE(e.Wait(10));
  CHostEvent* one[1] = {&e};
  EXPECT_EQ(CHostEvent::WaitAny(one, 1, 0), 0);
  e.Reset();
  EXPECT_FALSE(e.Wait(0));
}

TEST(HostEvent, WaitAnyTakesTheLowestSetIndexOnly) {
  CHostEvent a, b, c, manual(true);
  CHostEvent* all[4] = {&a, nullptr, &b, &c};
  EXPECT_EQ(CHostEvent::WaitAny(all, 4, 0), CHostEvent::kTimeout);
  EXPECT_EQ(CHostEvent::WaitAny(all, 4, 20), CHostEvent::kTimeout);
  c.Set();
  b.Set();
  EXPECT_EQ(CHostEvent::WaitAny(all, 4, 0), 2);
  EXPECT_EQ(CHostEvent::WaitAny(all, 4, 0), 3);
  EXPECT_EQ(CHostEvent::WaitAny(all, 4, 0), CHostEvent::kTimeout);
  // A manual event ahead of the others is given every time.
  CHostEvent* mixed[2] = {&manual, &a};
  manual.Set();
  a.Set();
  EXPECT_EQ(CHostEvent::WaitAny(mixed, 2, 0), 0);
  EXPECT_EQ(CHostEvent::WaitAny(mixed, 2, 0), 0);
  manual.Reset();
  EXPECT_EQ(CHostEvent::WaitAny(mixed, 2, 0), 1);
  EXPECT_EQ(CHostEvent::WaitAny(nullptr, 0, CHostEvent::kInfinite), CHostEvent::kTimeout);
}

// A thread asleep on three events is woken by a Set of the second with its
// index; the events it no longer waits on keep the Sets that come later.
TEST(HostEvent, ASetWakesAWaitOnSeveralWithItsIndex) {
  CHostEvent a, b, c;
  std::atomic<int> got{-2};
  std::thread waiter([&] {
    CHostEvent* all[3] = {&a, &b, &c};
    got = CHostEvent::WaitAny(all, 3, CHostEvent::kInfinite);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(30));  // asleep by now, as a rule
  b.Set();
  waiter.join();
  EXPECT_EQ(got.load(), 1);
  EXPECT_FALSE(b.Wait(0));
  a.Set();
  c.Set();
  EXPECT_TRUE(a.Wait(0));
  EXPECT_TRUE(c.Wait(0));
}

// One Set of an auto event wakes one of two sleeping threads, the next Set
// the other; one Set of a manual event wakes both.
TEST(HostEvent, OneSetWakesOneWaitOfAnAutoEventAndEveryWaitOfAManualOne) {
  for (const bool manual : {false, true}) {
    CHostEvent e(manual);
    std::atomic<int> woken{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 2; ++i)
      waiters.emplace_back([&] {
        if (e.Wait(20000)) ++woken;
      });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    e.Set();
    if (!manual) {
      ASSERT_TRUE(Within10s([&] { return woken.load() == 1; }));
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      EXPECT_EQ(woken.load(), 1) << "one Set woke both";
      e.Set();
    }
    EXPECT_TRUE(Within10s([&] { return woken.load() == 2; })) << "manual " << manual;
    for (std::thread& t : waiters) t.join();
    EXPECT_EQ(e.Wait(0), manual);
  }
}

// Round trips whose waits end by time-out again and again: a Set that comes
// with a deadline still wakes that wait or the next one, never none.
TEST(HostEvent, SetsThatMeetADeadlineAreNotLost) {
  CHostEvent ping, pong, spare;
  std::atomic<bool> stop{false};
  std::atomic<int> served{0};
  std::thread worker([&] {
    CHostEvent* in[2] = {&spare, &ping};
    while (!stop) {
      if (CHostEvent::WaitAny(in, 2, 1) == 1) {
        ++served;
        pong.Set();
      }
    }
  });
  int answered = 0;
  for (int i = 0; i < 3000; ++i) {
    ping.Set();
    if (!pong.Wait(10000)) break;
    ++answered;
    if (i % 7 == 0) std::this_thread::sleep_for(std::chrono::microseconds(900 + i % 300));
  }
  stop = true;
  worker.join();
  EXPECT_EQ(answered, 3000);
  EXPECT_EQ(served.load(), 3000);
}

// A worker asleep on an event when the program exits does not hold up the
// exit in a destructor.
CHostEvent* g_neverSet = nullptr;

TEST(HostEventDeathTest, AWorkerStillWaitingDoesNotHoldUpTheExit) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        g_neverSet = new CHostEvent;
        static CHostEvent local;
        std::thread([] { g_neverSet->Wait(CHostEvent::kInfinite); }).detach();
        std::thread([] {
          CHostEvent* both[2] = {g_neverSet, &local};
          CHostEvent::WaitAny(both, 2, CHostEvent::kInfinite);
        }).detach();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        std::exit(3);
      },
      testing::ExitedWithCode(3), "");
}

}  // namespace
