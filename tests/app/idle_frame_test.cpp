// A game that idles on one screen allocates nothing from frame to frame:
// every frame is composed and presented, and the work areas they use keep
// their room.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "writers/idle_game.h"

// Counts the allocations of this program while a test asks for it: every
// plain and array form, throwing or not, as one malloc/free pair (the
// sanitizer build must see both ends of each block through the same pair).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
std::atomic<bool> g_countNew{false};
std::atomic<int> g_news{0};

namespace {
void* Counted(size_t n) noexcept {
  if (g_countNew.load()) ++g_news;
  return std::malloc(n ? n : 1);
}
void* CountedOrThrow(size_t n) {
  if (void* p = Counted(n)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(size_t n) { return CountedOrThrow(n); }
void* operator new[](size_t n) { return CountedOrThrow(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept { return Counted(n); }
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return Counted(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

TEST(IdleFrames, AnIdleScreenAllocatesNothingFromFrameToFrame) {
  IdleHeadlessGame g;
  // Past the logo screen into the title, which then waits; a change of
  // screen loads what the new one shows.
  for (int i = 0; i < 100 && g.game->CurrentMode() != 4; ++i) g.Frame();
  ASSERT_EQ(g.game->CurrentMode(), 4);
  for (int i = 0; i < 10; ++i) g.Frame();
  g_news = 0;
  g_countNew = true;
  for (int i = 0; i < 200; ++i) g.Frame();
  g_countNew = false;
  EXPECT_EQ(g_news.load(), 0);
  EXPECT_EQ(g.game->CurrentMode(), 4);
}

}  // namespace
