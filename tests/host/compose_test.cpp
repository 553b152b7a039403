// The headless present's picture: the packed row copy against the plain one,
// and whole composes of 32-bit frames against the picture worked out pixel
// by pixel from the rule (fill outside dst, nearest source pixel inside).
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "host/host_compose.h"
#include "host/host_display.h"

namespace {

TEST(HostCompose, PackedRowCopyEqualsThePlainOne) {
  std::mt19937 rng(7);
  std::vector<uint8_t> src(4 * 80 + 3);
  for (uint8_t& b : src) b = static_cast<uint8_t>(rng());
  constexpr uint32_t kGuard = 0xA5A5A5A5;
  // Every length up to a few packed steps, from sources on every byte offset.
  for (int offset = 0; offset < 4; ++offset)
    for (int n = 0; n <= 70; ++n) {
      std::vector<uint32_t> plain(n + 2, kGuard), packed(n + 2, kGuard);
      HostCopyRowRgbPlain(src.data() + offset, plain.data() + 1, n);
      HostCopyRowRgbPacked(src.data() + offset, packed.data() + 1, n);
      ASSERT_EQ(packed, plain) << "offset " << offset << " length " << n;
      EXPECT_EQ(packed.front(), kGuard);
      EXPECT_EQ(packed.back(), kGuard);
      for (int i = 0; i < n; ++i) {
        uint32_t word;
        std::memcpy(&word, src.data() + offset + 4 * i, 4);
        ASSERT_EQ(plain[i + 1], word & 0xFFFFFF);
      }
    }
}

// The rule of a present, one client pixel at a time.
std::vector<uint32_t> ByRule(const HostFrame& f, const HostRect& src, const HostRect& dst, uint32_t fill, int w,
                             int h) {
  std::vector<uint32_t> out(static_cast<size_t>(w) * h, fill);
  if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return out;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (x < dst.x || x >= dst.x + dst.w || y < dst.y || y >= dst.y + dst.h) continue;
      const int sx = src.x + static_cast<int>((2LL * (x - dst.x) + 1) * src.w / (2LL * dst.w));
      const int sy = src.y + static_cast<int>((2LL * (y - dst.y) + 1) * src.h / (2LL * dst.h));
      if (sx < 0 || sy < 0 || sx >= f.width || sy >= f.height) continue;
      out[static_cast<size_t>(y) * w + x] = HostFramePixel(f, sx, sy);
    }
  return out;
}

TEST(HostCompose, ThirtyTwoBitFramesFollowTheRule) {
  constexpr int kFw = 37, kFh = 23, kPitch = kFw * 4 + 12;
  std::mt19937 rng(3);
  std::vector<uint8_t> px(static_cast<size_t>(kPitch) * kFh);
  for (uint8_t& b : px) b = static_cast<uint8_t>(rng());
  const HostFrame frame{px.data(), kPitch, kHostXrgb8888, kFw, kFh};
  const struct {
    HostRect src, dst;
    int w, h;
  } cases[] = {
      {{0, 0, kFw, kFh}, {0, 0, kFw, kFh}, kFw, kFh},        // the whole frame, one to one
      {{3, 2, 20, 11}, {5, 7, 20, 11}, kFw, kFh},            // a part, with fill around it
      {{0, 0, kFw, kFh}, {-6, -4, kFw, kFh}, 30, 19},        // hanging past the top left
      {{0, 0, kFw, kFh}, {9, 8, kFw, kFh}, 30, 19},          // hanging past the bottom right
      {{-5, -3, kFw, kFh}, {0, 0, kFw, kFh}, kFw, kFh},      // source beyond the frame: fill
      {{10, 5, 30, 20}, {0, 0, 30, 20}, 30, 20},             // source past the frame's far edges
      {{0, 0, kFw, kFh}, {0, 0, 2 * kFw, kFh + 5}, 80, 30},  // scaled
      {{0, 0, kFw, kFh}, {50, 50, kFw, kFh}, 30, 19},        // wholly outside the client area
      {{0, 0, 0, kFh}, {0, 0, kFw, kFh}, kFw, kFh},          // empty source
  };
  for (const auto& c : cases) {
    std::vector<uint32_t> got(3, 0xDEAD);  // a stale picture of another size
    HostComposeFrame(frame, c.src, c.dst, 0x00123456, c.w, c.h, &got);
    EXPECT_EQ(got, ByRule(frame, c.src, c.dst, 0x00123456, c.w, c.h))
        << c.src.x << "," << c.src.y << " " << c.src.w << "x" << c.src.h << " -> " << c.dst.x << "," << c.dst.y << " "
        << c.dst.w << "x" << c.dst.h;
  }
}

}  // namespace
