// A small back buffer and an effect manager per test, pictures filled by the
// test, and the frame order the game object runs.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "writers/picture_fill.h"

class EffectTest : public testing::Test {
 protected:
  static constexpr int kW = 16;
  static constexpr int kH = 8;

  void SetUp() override { Make(kW, kH, 16); }
  void TearDown() override {
    control_.reset();
    screen_.reset();
    ScreenWidth = 800;
    ScreenHeight = 600;
    ScreenClip = {0, 0, 800, 600};
  }

  void Make(int w, int h, int layerExpand) {
    control_.reset();
    screen_ = std::make_unique<CScreenBuffer>();
    screen_->Create(w, h, 0);
    control_ = std::make_unique<CEffectControl>(layerExpand);
  }

  CEffectControl& C() { return *control_; }
  EffectLayer& L(int layer) { return control_->layers[layer]; }

  // Gives the layer a picture of w x h whose pixel (x, y) is colour(x, y);
  // mask 255 everywhere when masked, none otherwise.
  void SetPicture(int layer, int w, int h, const std::function<uint32_t(int, int)>& colour,
                  bool masked = true) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = colour(x, y);
    std::vector<uint8_t> mask(px.size(), 255);
    ASSERT_TRUE(FillPicture(C().GetLayerPicture(layer), w, h, px.data(), masked ? mask.data() : nullptr));
    C().SetLayerPicture(layer, layer);
  }
  void SetSolidPicture(int layer, uint32_t colour, bool masked = true) {
    SetPicture(layer, kW, kH, [colour](int, int) { return colour; }, masked);
  }

  int Start(int layer, int effect, std::vector<int32_t> params = {}) {
    return C().SetEffect(layer, effect, static_cast<int>(params.size()), params.data());
  }

  // One frame of the story screen, as the game object runs it.
  void Frame() {
    C().Calcu();
    C().FrameEnd();
    C().CheckRedraw();
    C().Print(0, 1);
    C().Print(1, 1);
    C().CheckEnd();
    C().CountUp(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  uint32_t At(int x, int y) const { return ScreenPixels[static_cast<size_t>(y) * ScreenWidth + x]; }
  void FillScreen(uint32_t v) {
    for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) ScreenPixels[i] = v;
  }
  // Every pixel of the screen equals want(x, y); reports the first miss.
  void ExpectScreen(const std::function<uint32_t(int, int)>& want, const char* what) {
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x)
        if (At(x, y) != want(x, y)) {
          ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") is " << std::hex << At(x, y)
                        << ", expected " << want(x, y);
          return;
        }
  }
  void ExpectScreenIs(uint32_t v, const char* what) {
    ExpectScreen([v](int, int) { return v; }, what);
  }

  std::unique_ptr<CScreenBuffer> screen_;
  std::unique_ptr<CEffectControl> control_;
};

// A test colour per pixel, distinct for every (x, y) of a small picture.
inline uint32_t Coded(int x, int y) {
  return (static_cast<uint32_t>(x * 13 + 7) << 16) | (static_cast<uint32_t>(y * 29 + 3) << 8) |
         static_cast<uint32_t>((x * 7 + y * 11) & 0xFF);
}
