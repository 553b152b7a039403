// What the tests of the real window share: a test body run in a child
// process, and a back buffer converted into the window's screen.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "base/graphics/direct_draw_screen.h"
#include "base/graphics/pixel_converter.h"

// Runs body in a child that prints its own failures (the display libraries
// keep allocations to the end of a process); the test passes when the child
// saw none.
#define IN_CHILD_PROCESS(body)                                                                            \
  do {                                                                                                    \
    std::fflush(nullptr);                                                                                 \
    const pid_t pid = fork();                                                                             \
    ASSERT_GE(pid, 0);                                                                                    \
    if (pid == 0) {                                                                                       \
      body;                                                                                               \
      std::fflush(nullptr);                                                                               \
      _exit(testing::Test::HasFailure() ? 1 : 0);                                                         \
    }                                                                                                     \
    int status = -1;                                                                                      \
    ASSERT_EQ(waitpid(pid, &status, 0), pid);                                                             \
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the window test failed in its process"; \
  } while (0)

// The same for a window on the X display, skipped where there is none.
#define IN_CHILD(body)                                                 \
  do {                                                                 \
    const char* display = std::getenv("DISPLAY");                      \
    if (!display || !*display) GTEST_SKIP() << "no DISPLAY";           \
    IN_CHILD_PROCESS(body);                                            \
  } while (0)

// The w x h back buffer, 32 bits a pixel, converted into the locked screen.
inline void ConvertInto(CDirectDrawScreen* screen, const uint32_t* back, int w, int h) {
  CPixelConverter conv;
  conv.order32 = screen->order32;
  conv.dstWidth = w;
  conv.dstHeight = h;
  ASSERT_EQ(screen->Lock(), 1);
  conv.srcPixels = back;
  conv.srcStride = w * 4;
  conv.srcWidth = w;
  conv.srcHeight = h;
  conv.dstBits = screen->lockedBits;
  conv.dstPitch = screen->lockedPitch;
  conv.Convert(32, 0, 0, w, h);
  screen->Unlock();
}
