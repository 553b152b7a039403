// The idle game as a player meets it, packed in its archive: the start-up
// object, a real SDL window
// with its display and the message loop, on a screen that shows one picture
// and waits. One run of four seconds; reported are the share of one core the
// last three seconds took (idle_cpu_percent), the memory resident at their
// end (rss_mb) and the time from the start-up object to the first frame the
// loop handed to the window (first_frame_ms; the window shows it unless it
// is the black it already shows). Needs an X display (Xvfb will do); run it
// alone, as memory left by other cases of the process would count.
// The reference sleeps as long, waking once a frame: what the waits alone
// cost.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app/main_control.h"
#include "app/message_loop.h"
#include "core/game.h"
#include "host/host_files.h"
#include "host/host_messages.h"
#include "host/host_window.h"
#include "host/sdl/sdl_backend.h"
#include "host/sdl/sdl_window.h"
#include "writers/archive_writer.h"
#include "writers/idle_game.h"

namespace {

using Clock = std::chrono::steady_clock;

double CpuSeconds() {
  rusage u;
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double ResidentMb() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return 0;
}

struct IdleFigures {
  double cpuPercent = 0, rssMb = 0, firstFrameMs = -1;
};

bool RunIdle(IdleFigures* out) {
  // Packed into one archive, as a shipped game (and the demo) comes.
  const std::string data = MakeIdleGame(800, 600);
  char tmpl[] = "/tmp/zav-bench-XXXXXX";
  const std::string dir = mkdtemp(tmpl);
  WriteFileBytes(dir + "/iospack.qoz", BuildArchive(SectionsFromTree(data)));
  std::filesystem::remove_all(data);
  const std::string old = HostCurrentFolder();
  setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  HostSetCurrentFolder(dir.c_str());
  HostUseSdl();
  bool ok = false;
  const auto start = Clock::now();
  {
    CMainControl mc;
    mc.takeInstanceLock = 0;
    mc.StartUp();
    CHostWindow* window = mc.RunChecks() ? mc.CreateGameWindow() : nullptr;
    auto* display = window ? dynamic_cast<CSdlDisplay*>(window->Display()) : nullptr;
    if (display) {
      const int framesBefore = display->FrameCount();
      // Watches from beside the loop, then closes the window as a player
      // would; the loop's wait wakes for the posted message.
      std::thread watcher([&] {
        while (display->FrameCount() == framesBefore && Clock::now() - start < std::chrono::seconds(5))
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        out->firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        std::this_thread::sleep_until(start + std::chrono::seconds(1));
        const double cpu0 = CpuSeconds();
        const auto t0 = Clock::now();
        std::this_thread::sleep_until(start + std::chrono::seconds(4));
        out->cpuPercent = 100.0 * (CpuSeconds() - cpu0) / std::chrono::duration<double>(Clock::now() - t0).count();
        out->rssMb = ResidentMb();
        window->PostMessage(WM_CLOSE);
      });
      CGame game(window, mc.systemFile, mc.screenWidth, mc.screenHeight, mc.desktopDepth);
      g_pGame = &game;
      int status = 0;
      ok = MessageLoop(&game, &mc, &status) == 1;
      watcher.join();
      g_pGame = nullptr;
    }
    mc.Cleanup();
  }
  HostSetCurrentFolder(old.c_str());
  std::filesystem::remove_all(dir);
  return ok;
}

void zav_idle_window(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    state.SkipWithError("no DISPLAY (run under xvfb-run)");
    return;
  }
  IdleFigures f;
  for (auto _ : state)
    if (!RunIdle(&f)) state.SkipWithError("the idle game did not run");
  state.counters["idle_cpu_percent"] = f.cpuPercent;
  state.counters["rss_mb"] = f.rssMb;
  state.counters["first_frame_ms"] = f.firstFrameMs;
}

void ref_idle_window(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = Clock::now();
    std::this_thread::sleep_until(start + std::chrono::seconds(1));
    const double cpu0 = CpuSeconds();
    for (int i = 0; i < 60; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    state.counters["idle_cpu_percent"] = 100.0 * (CpuSeconds() - cpu0) / 3.0;
  }
}

BENCHMARK(zav_idle_window)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ref_idle_window)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
