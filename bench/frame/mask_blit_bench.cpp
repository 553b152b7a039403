// The masked blits of the story and title frames on their own, at 800 x 600:
// two 300 x 500 figures with a soft oval mask (a fifth of each see-through,
// a thin soft edge, the rest opaque) and the message window of the same
// kind, over a screen already drawn; and the title's five buttons, 220 x 52
// cells of an 880-wide sheet whose mask is opaque throughout; and a figure
// kept on a canvas of the screen's size, as pictures of standing figures
// often are, its oval 300 x 500 in the middle and the rest see-through. The
// reference
// copies the same rows of the same rectangles with memcpy: what the blits
// would cost if every pixel were opaque.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "base/graphics/blitters.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"

namespace {

struct Placed {
  std::unique_ptr<CPicture> picture;
  int x, y, w, h;
};

// An oval of ow x oh centred on a picture of w x h (ow = w: filling it).
std::unique_ptr<CPicture> MaskedPicture(int w, int h, uint32_t tint, bool oval, int ow = 0, int oh = 0) {
  if (ow == 0) {
    ow = w;
    oh = h;
  }
  auto p = std::make_unique<CPicture>();
  p->Init();
  p->Resize(w, h);
  p->CreateMaskBuffer(w * h);
  p->loaded = 1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int i = y * w + x;
      p->pixels[i] = tint ^ static_cast<uint32_t>((x * 255 / w) << 8 | (y * 255 / h));
      const double dx = (x - w / 2.0) / (ow / 2.0), dy = (y - h / 2.0) / (oh / 2.0);
      const double d = dx * dx + dy * dy;
      p->mask[i] = !oval || d < 0.9 ? 255 : d < 1 ? static_cast<uint8_t>((1 - d) * 2550) : 0;
    }
  return p;
}

class MaskBench {
 public:
  enum Scene { kStory, kTitle, kCanvas };
  explicit MaskBench(Scene scene) {
    screen_.Create(800, 600, 0);
    for (int i = 0; i < 800 * 600; ++i) ScreenPixels[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
    if (scene == kCanvas) {
      items_.push_back({MaskedPicture(800, 600, 0xC05070, true, 300, 500), 0, 0, 800, 600});
    } else if (scene == kTitle) {
      for (int i = 0; i < 5; ++i)
        items_.push_back({MaskedPicture(880, 52, 0x506090, false), 290, 250 + 64 * i, 220, 52});
    } else {
      items_.push_back({MaskedPicture(300, 500, 0xC05070, true), -20, 40, 300, 500});
      items_.push_back({MaskedPicture(300, 500, 0x4060C0, true), 520, 40, 300, 500});
      items_.push_back({MaskedPicture(760, 134, 0x102040, true), 20, 458, 760, 134});
    }
  }
  ~MaskBench() {
    for (auto& it : items_) it.picture->Flush();
    screen_.Destroy();
  }
  void Blit() {
    for (auto& it : items_) it.picture->Blt(it.x, it.y, 0, 0, it.w, it.h, 1);
  }
  // The same rows, clipped to the screen as the blit clips them, copied.
  void Copy() {
    for (auto& it : items_) {
      const int x0 = it.x < 0 ? 0 : it.x, x1 = it.x + it.w > 800 ? 800 : it.x + it.w;
      for (int r = 0; r < it.h; ++r)
        std::memcpy(ScreenPixels + (it.y + r) * 800 + x0, it.picture->pixels + r * it.picture->width + (x0 - it.x),
                    static_cast<size_t>(x1 - x0) * 4);
    }
  }
  int64_t Pixels() const {
    int64_t n = 0;
    for (auto& it : items_) n += static_cast<int64_t>(it.w) * it.h;
    return n;
  }

 private:
  CScreenBuffer screen_;
  std::vector<Placed> items_;
};

template <MaskBench::Scene kScene, bool kReference>
void Run(benchmark::State& state) {
  MaskBench b(kScene);
  for (auto _ : state) {
    if (kReference)
      b.Copy();
    else
      b.Blit();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * b.Pixels());
}

void zav_mask_blit_story(benchmark::State& s) { Run<MaskBench::kStory, false>(s); }
void ref_mask_blit_story(benchmark::State& s) { Run<MaskBench::kStory, true>(s); }
void zav_mask_blit_title_buttons(benchmark::State& s) { Run<MaskBench::kTitle, false>(s); }
void ref_mask_blit_title_buttons(benchmark::State& s) { Run<MaskBench::kTitle, true>(s); }
void zav_mask_blit_canvas(benchmark::State& s) { Run<MaskBench::kCanvas, false>(s); }
void ref_mask_blit_canvas(benchmark::State& s) { Run<MaskBench::kCanvas, true>(s); }

}  // namespace

BENCHMARK(zav_mask_blit_story)->Unit(benchmark::kMicrosecond);
BENCHMARK(ref_mask_blit_story)->Unit(benchmark::kMicrosecond);
BENCHMARK(zav_mask_blit_title_buttons)->Unit(benchmark::kMicrosecond);
BENCHMARK(ref_mask_blit_title_buttons)->Unit(benchmark::kMicrosecond);
BENCHMARK(zav_mask_blit_canvas)->Unit(benchmark::kMicrosecond);
BENCHMARK(ref_mask_blit_canvas)->Unit(benchmark::kMicrosecond);
