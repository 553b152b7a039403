// One frame of every built effect number on a full-screen layer, at 800x600
// and 1920x1080, each paired with a memcpy of the same screen in the same
// run: zav_effect_N/WxH against ref_effect_N/WxH. The effects run in a
// scratch folder holding the sprite sheets they load from the data.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "bench_support.h"
#include "effects/effect_control.h"
#include "effects/game_random.h"
#include "writers/dwq_writer.h"
#include "writers/picture_fill.h"
#include "effect_params.h"

namespace {

constexpr int kLayer = 10;
constexpr int kSizes[2][2] = {{800, 600}, {1920, 1080}};

uint32_t Pattern(int x, int y) {
  return static_cast<uint32_t>((x * 7) & 255) << 16 | static_cast<uint32_t>((y * 5) & 255) << 8 |
         static_cast<uint32_t>((x + y) & 255);
}

// The layer picture's mask: opaque but for a soft left edge and a
// transparent strip.
uint8_t MaskAt(int x, int w) { return x < 32 ? static_cast<uint8_t>(x * 8) : x < w / 8 ? 0 : 255; }

void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(std::filesystem::path(name).parent_path());
  std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The sheets the particle effects load: opaque patterns of their sizes; with
// masked, the layer picture's mask.
void WriteSheet(const std::string& name, int w, int h, DwqKind kind = DwqKind::kBmp, bool masked = false) {
  DwqImage img;
  img.w = w;
  img.h = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      img.px.push_back(Pattern(x, y) | 0x00808080);
      img.mask.push_back(masked ? MaskAt(x, w) : 255);
    }
  if (kind == DwqKind::kBmp8) img.mask.clear();
  WriteFile(name, BuildDwq(kind, img));
}

// A scratch data folder, entered for the whole run.
struct DataFolder {
  DataFolder() {
    char tmpl[] = "/tmp/zav-bench-effects-XXXXXX";
    // The folder is removed whole at the end: never /tmp itself.
    if (!mkdtemp(tmpl)) {
      std::perror("zav-bench-effects: no scratch folder");
      std::exit(1);
    }
    path = tmpl;
    old = std::filesystem::current_path();
    std::filesystem::current_path(path);
    WriteSheet("dwq/sys/ta_eff_snow.dwq", 256, 192);
    WriteSheet("dwq/sys/ta_eff_saku.dwq", 160, 56);
    WriteSheet("dwq/sys/kirakira.dwq", 64, 64);
    // At each screen size the background animation's pictures and the first
    // picture of a full-screen palette movie.
    for (const auto& size : kSizes) {
      for (int i = 0; i < 4; ++i)
        WriteSheet("dwq/bg/bganime" + std::to_string(BenchAnimationFirst(size[0]) + i) + ".dwq", size[0], size[1],
                   DwqKind::kBmp, true);
      WriteSheet("dwq/an/an00" + std::to_string(BenchMovie(size[0])) + "000.dwq", size[0], size[1], DwqKind::kBmp8);
    }
  }
  ~DataFolder() {
    std::filesystem::current_path(old);
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string path;
  std::filesystem::path old;
};

// The screen, the manager and a full-screen picture with a mask on the
// effect's layer, with the effect started with its defaults.
struct Stage {
  Stage(int w, int h, int number) : number(number), w(w), h(h) {
    screen.Create(w, h, 0);
    GameSrand(1);
    // The background animation's cache, only for its own case.
    EffectAnimeSetup anime;
    if (number == 137) anime = {1, 8, 32};
    control = std::make_unique<CEffectControl>(CEffectControl::kLayers, anime);
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    std::vector<uint8_t> mask(px.size());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        px[static_cast<size_t>(y) * w + x] = Pattern(x, y);
        mask[static_cast<size_t>(y) * w + x] = MaskAt(x, w);
      }
    FillPicture(control->GetLayerPicture(kLayer), w, h, px.data(), mask.data());
    control->SetLayerPicture(kLayer, kLayer);
    Restart();
  }
  ~Stage() {
    control.reset();
    screen.Destroy();
  }
  void Restart() {
    const std::vector<int32_t> p = BenchEffectParams(number, kLayer, w, h);
    control->SetEffect(kLayer, number, static_cast<int>(p.size()), p.data());
  }
  // One frame of the layer as the story screen runs it. The run starts
  // again after its last frame: an effect that holds its end state would
  // otherwise be timed on that state alone.
  void Frame() {
    const EffectLayer& r = control->layers[kLayer];
    if (r[kLayerEffect] != number || r[kLayerActive] == 0 ||
        (r[kLayerTotal] > 0 && r[kLayerFrame] >= r[kLayerTotal]))
      Restart();
    control->Calcu();
    control->FrameEnd();
    control->PrintLayers(kLayer, kLayer);
    control->CheckEnd();
    control->CountUp(1);
  }
  CScreenBuffer screen;
  std::unique_ptr<CEffectControl> control;
  int number, w, h;
};

void ZavEffect(benchmark::State& state, int number, int w, int h) {
  Stage stage(w, h, number);
  for (auto _ : state) {
    stage.Frame();
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * w * h * 4);
}

void RefEffect(benchmark::State& state, int w, int h) { BackBufferCopy(state, w, h); }

// The effect numbers the table fills.
std::vector<int> BuiltNumbers() {
  CScreenBuffer screen;
  screen.Create(64, 48, 0);
  std::vector<int> numbers;
  {
    CEffectControl control(CEffectControl::kLayers);
    for (int n = 0; n < CEffectControl::kEffectSlots; ++n)
      if (control.GetEffect(n)) numbers.push_back(n);
  }
  screen.Destroy();
  return numbers;
}

}  // namespace

int main(int argc, char** argv) {
  DataFolder data;
  for (const int n : BuiltNumbers())
    for (const auto& size : kSizes) {
      const int w = size[0], h = size[1];
      const std::string suffix = std::to_string(n) + "/" + std::to_string(w) + "x" + std::to_string(h);
      benchmark::RegisterBenchmark(("zav_effect_" + suffix).c_str(),
                                   [n, w, h](benchmark::State& s) { ZavEffect(s, n, w, h); });
      benchmark::RegisterBenchmark(("ref_effect_" + suffix).c_str(), [w, h](benchmark::State& s) { RefEffect(s, w, h); });
    }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
