// A small back buffer, settings lists made from text, pictures filled by the
// test and the input of one frame, for the interface part tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/input/input_status.h"
#include "base/input/mouse_status.h"
#include "base/input/my_key_status.h"
#include "base/lists/name_list.h"
#include "parts/buttons/common_slider.h"
#include "writers/picture_fill.h"

// One frame of input: pointer, clicks, wheel and a key that goes down.
struct In {
  int x = -100, y = -100;
  int left = 0, right = 0;
  int wheel = 0;
  int key = 0;
  int held = -1;  // left button held; -1: as the click says
};

class PartsTest : public testing::Test {
 protected:
  static constexpr int kW = 64;
  static constexpr int kH = 48;

  void SetUp() override {
    screen_ = std::make_unique<CScreenBuffer>();
    screen_->Create(kW, kH, 0);
  }
  void TearDown() override {
    screen_.reset();
    ScreenWidth = 800;
    ScreenHeight = 600;
    ScreenClip = {0, 0, 800, 600};
  }

  // The slider of four steps over a bar of 40 x 4 at (10, 10).
  static void PlaceSlider(CCommonSlider* s) {
    s->x = 10;
    s->y = 10;
    s->width = 40;
    s->height = 4;
    s->steps = 4;
  }

  // A settings list from "key value" text.
  CNameList* List(const std::string& text) {
    lists_.push_back(std::make_unique<CNameList>(64));
    lists_.back()->AppendText(text.data(), static_cast<int64_t>(text.size()), "test");
    return lists_.back().get();
  }

  // The input status as the frame step leaves it for the parts.
  const CInputStatus* Frame(const In& in) {
    mouse_.x = in.x;
    mouse_.y = in.y;
    mouse_.trig[kMouseLeft] = in.left;
    mouse_.trig[kMouseRight] = in.right;
    mouse_.button[kMouseLeft] = in.held >= 0 ? in.held : in.left;
    mouse_.wheel = in.wheel;
    key_.Clear();
    if (in.key) key_.SetKey(in.key, 3);
    return &input_;
  }

  CPicture* Picture(int w, int h, const std::function<uint32_t(int, int)>& colour, bool masked = true,
                    const std::function<uint8_t(int, int)>& mask = nullptr) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    std::vector<uint8_t> m(px.size(), 255);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        px[static_cast<size_t>(y) * w + x] = colour(x, y);
        if (mask) m[static_cast<size_t>(y) * w + x] = mask(x, y);
      }
    pictures_.push_back(std::make_unique<CPicture>());
    pictures_.back()->Init();
    EXPECT_TRUE(FillPicture(pictures_.back().get(), w, h, px.data(), masked ? m.data() : nullptr));
    return pictures_.back().get();
  }

  void Fill(uint32_t v) { std::fill(ScreenPixels, ScreenPixels + kW * kH, v); }
  void FillPattern() {
    for (int i = 0; i < kW * kH; ++i) ScreenPixels[i] = 0x00100000u * (i % 7) + 0x0000100u * (i % 13) + (i % 251);
  }
  uint32_t At(int x, int y) const { return ScreenPixels[y * kW + x]; }
  std::vector<uint32_t> Screen() const { return std::vector<uint32_t>(ScreenPixels, ScreenPixels + kW * kH); }

  std::unique_ptr<CScreenBuffer> screen_;
  std::vector<std::unique_ptr<CNameList>> lists_;
  std::vector<std::unique_ptr<CPicture>> pictures_;
  CMouseStatus mouse_;
  CMyKeyStatus key_;
  CInputStatus input_{&mouse_, &key_};
};

// Codes as the four bytes from the top, the way the examples are written.
inline int Bytes(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  return static_cast<int>((uint32_t(a) << 24) | (uint32_t(b) << 16) | (uint32_t(c) << 8) | d);
}
