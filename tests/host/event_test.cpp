// Auto-reset events and waiting on several of them.
#include <gtest/gtest.h>

#include <thread>

#include "host/host_event.h"

namespace {

TEST(HostEvent, AutoResetAndTimeout) {
  CHostEvent e;
  EXPECT_FALSE(e.Wait(0));
  EXPECT_FALSE(e.Wait(20));  // times out
  e.Set();
  e.Set();  // setting twice is still one wake
  EXPECT_TRUE(e.Wait(0));
  EXPECT_FALSE(e.Wait(0));
  e.Set();
  e.Reset();
  EXPECT_FALSE(e.Wait(0));
}

TEST(HostEvent, WaitAnyTakesTheLowestSetIndexOnly) {
  CHostEvent a, b, c;
  CHostEvent* all[3] = {&a, &b, &c};
  EXPECT_EQ(CHostEvent::WaitAny(all, 3, 0), CHostEvent::kTimeout);
  c.Set();
  b.Set();
  EXPECT_EQ(CHostEvent::WaitAny(all, 3, 0), 1);
  EXPECT_EQ(CHostEvent::WaitAny(all, 3, 0), 2);
  EXPECT_EQ(CHostEvent::WaitAny(all, 3, 0), CHostEvent::kTimeout);
}

TEST(HostEvent, AnotherThreadWakesAWait) {
  CHostEvent request, reply;
  std::thread worker([&] {
    CHostEvent* in[1] = {&request};
    if (CHostEvent::WaitAny(in, 1, CHostEvent::kInfinite) == 0) reply.Set();
  });
  request.Set();
  EXPECT_TRUE(reply.Wait(10000));
  worker.join();
}

}  // namespace
