/*
 * Drives the program through the shell and turns the PNG files it leaves in the current folder
 * into Shot values that tests query pixel by pixel. The order matters: BuildDemo puts the game in
 * the scratch folder, RunDemo plays it by the relative name "demo", and only then can the shots be
 * read. ShotArgs and ReadShots each compose the file names themselves, so both need the same
 * first, last, step and prefix.
 */
#include "support/demo_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/scratch.h"
#include "writers/png_io.h"

namespace {

const std::string kBuild = ZAV_BINARY_DIR;
const std::string kSource = ZAV_SOURCE_DIR;

}  // namespace

bool Near(uint32_t p, int r, int g, int b, int tolerance) {
  // The tolerance is inclusive: a red of 230 with tolerance 12 accepts 218 to 242. The top byte of
  // p is ignored.
  return std::abs(static_cast<int>(p >> 16 & 255) - r) <= tolerance &&
         std::abs(static_cast<int>(p >> 8 & 255) - g) <= tolerance &&
         std::abs(static_cast<int>(p & 255) - b) <= tolerance;
}

int CountNear(const Shot& s, int x0, int y0, int x1, int y1, int r, int g, int b, int tolerance) {
  int n = 0;
  // Clamping to the shot keeps At, which checks no bounds, inside px; a rectangle wholly outside
  // counts 0.
  for (int y = std::max(y0, 0); y < std::min(y1, s.h); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, s.w); ++x) n += Near(s.At(x, y), r, g, b, tolerance);
  return n;
}

int WhiteIn(const Shot& s, int x0, int y0, int x1, int y1) {
  // 255 - 54 = 201: every channel above 200.
  return CountNear(s, x0, y0, x1, y1, 255, 255, 255, 54);
}

std::string Difference(const Shot& a, const Shot& b) {
  if (a.w != b.w || a.h != b.h) return "sizes differ";
  // The box starts inside out, so the first differing pixel sets all four sides. Its corners are
  // inclusive: differences at (3,5) and (7,2) give "2 pixels in 3,2 - 7,5".
  int n = 0, x0 = a.w, y0 = a.h, x1 = -1, y1 = -1;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) {
      if ((a.At(x, y) & 0xFFFFFF) == (b.At(x, y) & 0xFFFFFF)) continue;
      ++n;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  if (n == 0) return "";
  return std::to_string(n) + " pixels in " + std::to_string(x0) + "," + std::to_string(y0) + " - " +
         std::to_string(x1) + "," + std::to_string(y1);
}

bool ReadShot(const std::string& path, Shot* shot) {
  const bool ok = ReadPngXrgb(path, &shot->w, &shot->h, &shot->px);
  EXPECT_TRUE(ok) << "no screenshot " << path;
  return ok;
}

Shot ReadShot(const std::string& path) {
  Shot s;
  ReadShot(path, &s);
  return s;
}

std::string ShotArgs(int first, int last, int step, const std::string& prefix) {
  std::string args;
  // Each piece begins with a space so that the result can be appended to other arguments. The step
  // must be positive for the loop to end.
  for (int f = first; f <= last; f += step) args += " --shot " + std::to_string(f) + ":" + prefix + std::to_string(f) + ".png";
  return args;
}

std::vector<Shot> ReadShots(int first, int last, int step, const std::string& prefix) {
  std::vector<Shot> shots;
  for (int f = first; f <= last; f += step) {
    Shot s;
    s.frame = f;
    // One unreadable shot drops them all, so in a non-empty result index i is always frame first +
    // i * step.
    if (!ReadShot(prefix + std::to_string(f) + ".png", &s)) return {};
    shots.push_back(std::move(s));
  }
  return shots;
}

bool BuildDemo(const ScratchDir& dir) {
  // Set in this process, so the programs started later through std::system inherit it.
  setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
  const std::string build = kSource + "/scripts/build-demo " + kBuild + " " + dir.Path() + "/demo >build.log 2>&1";
  return std::system(build.c_str()) == 0;
}

RunResult RunDemo(const std::string& args, int frames) {
  const std::string run = kBuild + "/zav --headless --frames " + std::to_string(frames) + " " + args +
                          " demo >/dev/null 2>run-errors.txt";
  const int raw = std::system(run.c_str());
  RunResult r;
  // raw is a wait status and not the exit code: on Linux an exit with 3 arrives as 768 and has to
  // be unpacked.
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::stringstream errors;
  errors << std::ifstream("run-errors.txt").rdbuf();
  r.errors = errors.str();
  return r;
}

std::string DemoInput(const std::string& name) { return kSource + "/demo/" + name; }

RunResult PlayDemo(const std::string& inputPath, int frames, const std::vector<ShotAt>& shots) {
  std::string args = "--input " + inputPath;
  for (const ShotAt& s : shots) args += " --shot " + std::to_string(s.frame) + ":at" + std::to_string(s.frame) + ".png";
  RunResult run = RunDemo(args, frames);
  run.shotsRead = true;
  for (const ShotAt& s : shots) {
    // Set before the read, so the frame is known even when the shot is missing. The loop goes on
    // after a failure, so every bad shot is reported.
    s.shot->frame = s.frame;
    if (!ReadShot("at" + std::to_string(s.frame) + ".png", s.shot)) {
      run.shotsRead = false;
    } else if (s.shot->w != 800 || s.shot->h != 600) {
      ADD_FAILURE() << "the shot at " << s.frame << " is " << s.shot->w << " x " << s.shot->h;
      run.shotsRead = false;
    }
  }
  return run;
}

std::vector<Shot> RunDemoShots(const std::string& input, int first, int last, int step) {
  const RunResult run = RunDemo("--input " + DemoInput(input) + ShotArgs(first, last, step));
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors.find('['), std::string::npos) << run.errors;
  std::vector<Shot> shots = ReadShots(first, last, step);
  EXPECT_FALSE(shots.empty()) << input;
  for (const Shot& s : shots)
    if (s.w != 800 || s.h != 600) {
      ADD_FAILURE() << input << ": the shot at " << s.frame << " is " << s.w << " x " << s.h;
      return {};
    }
  return shots;
}

// The search position is shared by the steps and never moves back. If two steps both first show in
// shot 4, the result is 4, 4; with `later` the second is sought from shot 5 on.
std::vector<size_t> SeenInOrder(const std::vector<Shot>& shots, const std::vector<SeenStep>& steps, bool later) {
  std::vector<size_t> found;
  size_t at = 0;
  for (const SeenStep& step : steps) {
    while (at < shots.size() && !step.seen(shots[at])) ++at;
    if (at >= shots.size()) {
      ADD_FAILURE() << "not seen: " << step.what;
      break;
    }
    found.push_back(at);
    if (later) ++at;
  }
  return found;
}

std::vector<size_t> StepsSeen(const std::string& input, int first, int last, int step,
                              const std::vector<SeenStep>& steps, bool later, std::vector<Shot>* shots) {
  std::vector<Shot> run_shots = RunDemoShots(input, first, last, step);
  if (run_shots.empty()) return {};
  std::vector<size_t> found = SeenInOrder(run_shots, steps, later);
  // Moved only after the search has read the shots; the indices in found stay valid for the moved
  // vector. On an empty run *shots is left as it was.
  if (shots) *shots = std::move(run_shots);
  return found;
}

std::vector<size_t> DemoStepsSeen(const std::string& input, int first, int last, int step,
                                  const std::vector<SeenStep>& steps, bool later, std::vector<Shot>* shots) {
  // Must outlive StepsSeen, which works in this folder; the shots handed back are in memory and
  // survive its removal.
  ScratchDir dir;
  if (!BuildDemo(dir)) {
    ADD_FAILURE() << "the demo did not build";
    return {};
  }
  return StepsSeen(input, first, last, step, steps, later, shots);
}
