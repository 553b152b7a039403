// A back buffer of a chosen size for the filter and painter tests, with the
// filters and painters it creates, and helpers to fill and read its pixels.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "base/graphics/screen_buffer.h"
#include "base/graphics/blit_kernels.h"

class FxScreen {
 public:
  FxScreen(int w, int h) { buffer_.Create(w, h, 0); }
  ~FxScreen() {
    buffer_.Destroy();
    SetBlitSimd(true);
  }
  FxScreen(const FxScreen&) = delete;
  FxScreen& operator=(const FxScreen&) = delete;

  int W() const { return ScreenWidth; }
  int H() const { return ScreenHeight; }
  uint32_t& At(int x, int y) { return ScreenPixels[static_cast<size_t>(y) * ScreenWidth + x]; }

  // Every pixel, the two spare rows below the screen included.
  std::vector<uint32_t> All() const {
    return {ScreenPixels, ScreenPixels + static_cast<size_t>(ScreenWidth) * (ScreenHeight + 2)};
  }
  // The visible pixels only.
  std::vector<uint32_t> Visible() const {
    return {ScreenPixels, ScreenPixels + static_cast<size_t>(ScreenWidth) * ScreenHeight};
  }
  void Set(const std::vector<uint32_t>& px) {
    for (size_t i = 0; i < px.size(); ++i) ScreenPixels[i] = px[i];
  }
  void Fill(uint32_t p) {
    for (size_t i = 0; i < static_cast<size_t>(ScreenWidth) * ScreenHeight; ++i) ScreenPixels[i] = p;
  }
  // Random pixels over the visible screen; the spare rows keep a fixed mark
  // so that writes past the screen show.
  void Randomise(uint32_t seed) {
    std::mt19937 rng(seed);
    const size_t n = static_cast<size_t>(ScreenWidth) * ScreenHeight;
    for (size_t i = 0; i < n; ++i) {
      uint32_t p = rng();
      const uint32_t pick = rng() % 8;
      if (pick == 0) p = 0;
      if (pick == 1) p = 0xFFFFFFFF;
      ScreenPixels[i] = p;
    }
    for (size_t i = n; i < n + 2 * static_cast<size_t>(ScreenWidth); ++i) ScreenPixels[i] = kSpareMark;
  }

  static constexpr uint32_t kSpareMark = 0x5EA5E5A5;

 private:
  CScreenBuffer buffer_;
};
