// A back buffer, a fresh renderer configuration and helpers shared by the
// renderer and printer tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/graphics/screen_buffer.h"
#include "base/text/font_config.h"
#include "base/text/my_font.h"
#include "host/host_text.h"

class TextTest : public testing::Test {
 protected:
  static constexpr uint32_t kBack = 0x203040;

  void SetUp() override { MakeScreen(320, 240); }
  void TearDown() override {
    font_.reset();
    screen_.reset();
    ScreenWidth = 800;
    ScreenHeight = 600;
    ScreenClip = {0, 0, 800, 600};
    g_MyFontConfig = MyFontConfig{};
  }

  void MakeScreen(int w, int h) {
    font_.reset();
    screen_ = std::make_unique<CScreenBuffer>();
    screen_->Create(w, h, 0);
    Fill(kBack);
    g_MyFontConfig = MyFontConfig{};
    SetFukuroMojiType(-1);
  }
  // The renderer, made after the configuration is set.
  CMyFont& Font() {
    if (!font_) font_ = std::make_unique<CMyFont>();
    return *font_;
  }
  void Fill(uint32_t v) {
    for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) ScreenPixels[i] = v;
    RedrawRequest = 0;
    CScreenBuffer::ClearDirtyRects();
  }
  uint32_t At(int x, int y) const { return ScreenPixels[y * ScreenWidth + x]; }
  // Number of screen pixels in [x0, x1) x [y0, y1) that are not the background.
  int Changed(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, ScreenHeight); ++y)
      for (int x = std::max(x0, 0); x < std::min(x1, ScreenWidth); ++x) n += At(x, y) != kBack;
    return n;
  }

  // A special-character sheet for the renderer: glyph k is given by paint(k,
  // x, y) over its cell (cw x 48 source pixels), true for ink.
  template <class F>
  void SetSpecialSheet(F&& paint) {
    CPicture* p = Font().SpecialPicture();
    const int cw = 24 * (g_MyFontConfig.textMode == 1 ? 1 : 2) + 2;
    p->Init();
    ASSERT_EQ(p->Resize(20 * cw, 48), 1);
    for (int k = 1; k <= 20; ++k)
      for (int y = 0; y < 48; ++y)
        for (int x = 0; x < cw; ++x) p->pixels[y * p->width + (k - 1) * cw + x] = paint(k, x, y) ? 0xFFFFFF : 0;
    p->loaded = 1;
  }

  // Sets the shared line from 2-byte cells.
  static void SetLine(const std::vector<std::pair<uint8_t, uint8_t>>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
      g_LineCells[2 * i] = cells[i].first;
      g_LineCells[2 * i + 1] = cells[i].second;
    }
    g_LineCells[2 * cells.size()] = 0;
  }

  std::unique_ptr<CScreenBuffer> screen_;
  std::unique_ptr<CMyFont> font_;
};
