// A small back buffer and an effect manager per test, pictures filled by the
// test, and the frame order the game object runs.
#pragma once

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "writers/picture_fill.h"

// Where an effect keeps parameter 1 and how many parameters it takes.
struct Stored {
  int effect;
  int firstWord;
  int cap;
};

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

  // A 29 x 17 picture of colour(x, y) on the layer, its mask see-through
  // in a pattern and soft elsewhere, placed at (11, -3) so that the top edge
  // cuts it.
  void SetPlacedMaskedPicture(int layer, const std::function<uint32_t(int, int)>& colour) {
    SetPicture(layer, 29, 17, colour);
    CPicture* p = C().GetLayerPicture(layer);
    for (int y = 0; y < 17; ++y)
      for (int x = 0; x < 29; ++x)
        p->mask[y * 29 + x] = static_cast<uint8_t>((x * 37 + y * 11) % 3 == 0 ? 0 : (x * 9 + y * 23) & 0xFF);
    for (int k : {7, 15, 23}) L(layer)[k] = 11;
    for (int k : {8, 16, 24}) L(layer)[k] = -3;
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

  // Started with params and then again from its own stored words, the
  // effect leaves the layer's first `words` words as the first start did.
  void ExpectStartsAgainUnchanged(int layer, const Stored& s, const std::vector<int32_t>& params,
                                  size_t words = kEffectLayerWords) {
    // Garbage in the effect's words shows a word that SetParam leaves unset.
    for (int k = 29; k <= 252; ++k) L(layer)[k] = 0x5A5A0000 + k;
    ASSERT_EQ(Start(layer, s.effect, params), 1) << s.effect;
    const EffectLayer first = L(layer);
    std::vector<int32_t> again(first.word + s.firstWord, first.word + s.firstWord + s.cap);
    ASSERT_EQ(Start(layer, s.effect, again), 1) << s.effect;
    EXPECT_EQ(std::memcmp(&first, &L(layer), words * 4), 0)
        << "effect " << s.effect << " with " << params.size() << " parameters";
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

// The frame steps, every print and the end checks over the whole table, the
// clock jumping far every third frame.
inline void RunRecordFrames(CEffectControl& c, int n) {
  for (int i = 0; i < n; ++i) {
    c.Calcu();
    c.FrameEnd();
    c.CheckRedraw();
    c.Print(0, 1);
    c.Print(1, 1);
    c.PrintLayers(0, 31);
    c.CheckEnd();
    c.CountUp(i % 3 == 0 ? 1000000 : 1);
  }
}

// The effect records of a hostile save, 32 layers: every word drawn from
// the extremes, small numbers or anything, each record on and naming the
// effect `effect` draws after its words.
inline std::vector<uint8_t> HostileEffectRecords(std::mt19937& rng, const std::function<int32_t()>& effect) {
  const int32_t extremes[] = {0, 1, -1, 2, 31, 32, 40, 255, 256, 9999, INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1};
  std::vector<uint8_t> body(32 * 1024);
  for (int l = 0; l < 32; ++l) {
    for (int k = 0; k < 256; ++k) {
      int32_t v;
      switch (rng() % 3) {
        case 0: v = extremes[rng() % std::size(extremes)]; break;
        case 1: v = static_cast<int32_t>(rng() % 64) - 16; break;
        default: v = static_cast<int32_t>(rng()); break;
      }
      std::memcpy(&body[l * 1024 + k * 4], &v, 4);
    }
    const int32_t e = effect(), on = 1;
    std::memcpy(&body[l * 1024 + 2 * 4], &e, 4);
    std::memcpy(&body[l * 1024], &on, 4);
  }
  return body;
}
