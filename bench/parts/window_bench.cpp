// The message window family's share of a story frame at 800 x 600: the
// window body at the player's opacity with its opaque frame row, the name
// window, a cross-fading face, the wait cursor at a fade step and the
// pointer, against memcpy of the same rectangles in the same run.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/lists/name_list.h"
#include "host/host_dialog.h"
#include "parts/floating_layer_back.h"
#include "parts/window/common_message_window.h"
#include "parts/window/face_control.h"
#include "parts/window/game_mouse.h"
#include "parts/window/message_cursor.h"
#include "writers/picture_fill.h"

namespace {

// Noise pixels under a mask with soft and clear spots.
void Fill(CPicture* p, int w, int h) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  std::vector<uint8_t> mask(px.size());
  for (size_t i = 0; i < px.size(); ++i) {
    px[i] = static_cast<uint32_t>(i * 2654435761u) & 0x00FFFFFF;
    mask[i] = static_cast<uint8_t>(i % 7 == 0 ? 128 : i % 11 == 0 ? 0 : 255);
  }
  FillPicture(p, w, h, px.data(), mask.data());
}

struct Story {
  Story() : faces(16) {
    HostSetBoxEcho(false);
    HostSetProblemEcho(false);
    screen.Create(800, 600, 0);
    const char names[] = "0 none 1 guide";
    faces.AppendText(names, sizeof names - 1, "spt\\facelist.xtx");
    window = std::make_unique<CCommonMessageWindow>();
    window->x = 20, window->y = 458, window->width = 760, window->height = 134;
    window->windowRows = 1;
    window->nameWindowFlag = 1;
    window->nameX = 40, window->nameY = 422, window->nameWidth = 196, window->nameHeight = 36;
    window->nameRows = 1;
    window->percent = 80;
    Fill(window->windowPicture, 760, 268);
    Fill(window->namePicture, 196, 72);
    cursor = std::make_unique<CMessageCursor>(&store);
    CMessageCursor::Kind& k = cursor->kinds[0];
    k.width = k.height = 24;
    k.x = 600, k.y = 560;
    k.pattern = 8;
    k.percentStart = 40, k.percentEnd = 100, k.percentLoop = 10;
    Fill(k.picture, 192, 24);
    mouse = std::make_unique<CGameMouse>(&store);
    Fill(mouse->picture, 32, 32);
    face = std::make_unique<CFaceControl>(&faces);
    face->x[0] = 632, face->y[0] = 461, face->width = face->height = 128;
    // The face's picture is loaded for (face 1, type 1) on its first print;
    // the cells are filled after it.
    face->Print("guide");
    Fill(face->pictures[0], 384, 128);
    face->counter.pattern = 3;
    face->counter.type = 7;  // ping-pong with a cross-fade between cells
    face->counter.speed = 4;
  }
  ~Story() {
    face.reset();
    mouse.reset();
    cursor.reset();
    window.reset();
    screen.Destroy();
    HostTakeBoxes();
    HostSetBoxEcho(true);
  }
  CScreenBuffer screen;
  CFloatingLayerBack store;
  CNameList faces;
  std::unique_ptr<CCommonMessageWindow> window;
  std::unique_ptr<CMessageCursor> cursor;
  std::unique_ptr<CGameMouse> mouse;
  std::unique_ptr<CFaceControl> face;
};

void zav_story_window_frame(benchmark::State& state) {
  Story s;
  for (auto _ : state) {
    CScreenBuffer::ClearDirtyRects();
    s.window->Print(1, 1);
    s.face->Print("guide");
    s.cursor->Calcu(1);
    s.cursor->Print(0, 1);
    s.mouse->Calcu(1);
    s.mouse->Print(400, 300, 0, 1);
    s.store.RestoreAll();
    benchmark::ClobberMemory();
  }
}

void ref_story_window_frame(benchmark::State& state) {
  Story s;
  struct Rect {
    int x, y, w, h;
  };
  const Rect rects[] = {{20, 458, 760, 134}, {40, 422, 196, 36}, {632, 461, 128, 128}, {600, 560, 24, 24},
                        {400, 300, 32, 32}};
  std::vector<uint32_t> from(800 * 600, 0x00406080u);
  for (auto _ : state) {
    for (const Rect& r : rects)
      for (int y = 0; y < r.h; ++y)
        std::memcpy(ScreenPixels + (r.y + y) * 800 + r.x, from.data() + (r.y + y) * 800 + r.x, r.w * 4);
    benchmark::ClobberMemory();
  }
}

BENCHMARK(zav_story_window_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(ref_story_window_frame)->Unit(benchmark::kMicrosecond);

}  // namespace
