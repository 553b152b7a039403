// A small back buffer per test and pictures filled by the test itself.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "base/graphics/blit_kernels.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"

class ScreenTest : public testing::Test {
 public:
  // A loaded 32-bit picture with every pixel set to v.
  static std::unique_ptr<CPicture> Solid(int w, int h, uint32_t v) {
    auto p = std::make_unique<CPicture>();
    p->Init();
    EXPECT_EQ(p->Resize(w, h), 1);
    for (int i = 0; i < w * h; ++i) p->pixels[i] = v;
    p->loaded = 1;
    return p;
  }

 protected:
  // An odd-sized screen, so that no row is a whole number of vectors.
  void MakeScreen(int w, int h) {
    screen_.reset(new CScreenBuffer());
    screen_->Create(w, h, 0);
  }
  void SetUp() override { MakeScreen(97, 61); }
  void TearDown() override {
    SetBlitSimd(true);
    screen_.reset();
    ScreenWidth = 800;
    ScreenHeight = 600;
    ScreenClip = {0, 0, 800, 600};
  }

  uint32_t& At(int x, int y) { return ScreenPixels[y * ScreenWidth + x]; }
  std::vector<uint32_t> Screen() const {
    return std::vector<uint32_t>(ScreenPixels, ScreenPixels + ScreenWidth * ScreenHeight);
  }
  void SetScreen(const std::vector<uint32_t>& px) {
    std::memcpy(ScreenPixels, px.data(), px.size() * 4);
  }
  void FillScreen(uint32_t v) {
    for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) ScreenPixels[i] = v;
  }
  void RandomScreen(std::mt19937& rng) {
    for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) ScreenPixels[i] = rng();
  }

  // Random pixels; with a mask, one of runs of 0, runs of 255, gradients and
  // noise, so that every branch of the mask kernels is met.
  static std::unique_ptr<CPicture> Random(int w, int h, std::mt19937& rng, bool withMask) {
    auto p = Solid(w, h, 0);
    for (int i = 0; i < w * h; ++i) p->pixels[i] = rng();
    // A quarter of the pixels equal the colour key (the top-left pixel).
    for (int i = 1; i < w * h; ++i)
      if (rng() % 4 == 0) p->pixels[i] = p->pixels[0];
    if (withMask) {
      EXPECT_EQ(p->CreateMaskBuffer(w * h), 1);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          uint8_t m;
          switch ((y + x / 16) % 4) {
            case 0: m = 0; break;
            case 1: m = 255; break;
            case 2: m = static_cast<uint8_t>(x * 255 / (w > 1 ? w - 1 : 1)); break;
            default: {
              const uint8_t mixed[3] = {0, 255, static_cast<uint8_t>(rng())};
              m = mixed[rng() % 3];
              break;
            }
          }
          p->mask[y * w + x] = m;
        }
      p->hasMask = 1;
    }
    return p;
  }

  std::unique_ptr<CScreenBuffer> screen_;
};
