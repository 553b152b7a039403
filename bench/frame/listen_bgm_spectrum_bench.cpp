// The music room's spectrum frame: the tap's round trip to the playing
// stream's worker, the window, the transform, the bands and the bars, at
// block sizes 256 and 1024 with 16 bars. The reference is one memcpy of the
// 800x600 back buffer.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/sound/direct_sound_device.h"
#include "base/sound/music_control.h"
#include "base/sound/music_stream.h"
#include "base/tables/spectrum.h"
#include "bench_support.h"
#include "host/headless/headless_backend.h"
#include "modes/extras/listen_bgm_spectrum.h"
#include "writers/sound_writer.h"

namespace {

// A generated tone is encoded, written into a scratch folder and played on the headless host; the
// timed loop then pulls samples from the current stream, analyses them and prints the levels as
// bars. Setup and cleanup stay outside the timing. The setup changes the process's current
// directory, because the music file is written under a relative path.
constexpr int kWidth = 800, kHeight = 600;

void SpectrumFrame(benchmark::State& state, int n) {
  char dir[] = "/tmp/zav-bench-bgm-XXXXXX";
  // mkdtemp replaces the X's in place, so dir must be a writable array, and it holds the real path
  // afterwards.
  if (!mkdtemp(dir) || chdir(dir) != 0) return state.SkipWithError("no scratch folder");
  std::system("mkdir -p wgq");
  const std::vector<uint8_t> wgq = WgqImage(EncodeOggVorbis(SineWave(2, 44100, 44100 * 4, 1000.0, 12000)));
  if (FILE* f = std::fopen("wgq/sine.wgq", "wb")) {
    std::fwrite(wgq.data(), 1, wgq.size(), f);
    std::fclose(f);
  }
  HostUseHeadless(HostHeadlessOptions());
  CDirectSoundDevice device;
  device.Init(nullptr);
  device.Create();
  {
    // This inner scope destroys the control before the device it points to, and before the folder
    // is removed.
    CMusicControl control(&device);
    if (!control.Stream(0)) return state.SkipWithError("no music stream");
    // Both streams get the tap before play starts, so the loop can read through Current()
    // whichever of them is playing.
    control.Stream(0)->tapSwitch = 1;
    control.Stream(1)->tapSwitch = 1;
    control.PlayMusic("sine", 0, 100, 0, 0);
    HostHeadlessAdvanceClock(300);
    CListenBGMSpectrum analysis(n, 16, 200, 10000);
    // The 16 must match the analysis above: Print receives a bare pointer to the levels, with no
    // length.
    CSpectrum bars(16, nullptr);
    for (auto _ : state) {
      control.Current()->GetSamples(analysis.Samples(), analysis.BlockSize(), 0);
      analysis.Analyse();
      bars.Print(analysis.Levels().data());
      benchmark::DoNotOptimize(analysis.Levels().data());
    }
  }
  std::string cleanup = std::string("rm -rf ") + dir;
  // The process leaves the folder first, and nothing is deleted if that fails.
  if (chdir("/tmp") == 0) std::system(cleanup.c_str());
}

void zav_listen_bgm_spectrum_256(benchmark::State& s) { SpectrumFrame(s, 256); }
void zav_listen_bgm_spectrum_1024(benchmark::State& s) { SpectrumFrame(s, 1024); }

void ref_listen_bgm_spectrum(benchmark::State& state) { BackBufferCopy(state, kWidth, kHeight, false); }

BENCHMARK(zav_listen_bgm_spectrum_256)->Unit(benchmark::kMicrosecond);
BENCHMARK(zav_listen_bgm_spectrum_1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(ref_listen_bgm_spectrum)->Unit(benchmark::kMicrosecond);

}  // namespace
