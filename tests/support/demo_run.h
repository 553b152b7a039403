// Runs of the demo game for the end-to-end tests: the demo built from its
// sources into the test's scratch folder, the program run headless on it,
// and its screenshots read back and looked at. DemoGame plays one folder
// over as many starts as a test wants: the save folder with its slots and
// the system file with its read marks carry over from one start to the
// next, as on a player's disk.
#pragma once

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/scratch.h"

// A screenshot as 0xXXRRGGBB pixels, rows top down.
struct Shot {
  int frame = 0;
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

// The pixel is within tolerance of the colour in each channel.
bool Near(uint32_t p, int r, int g, int b, int tolerance = 12);
// The pixels of [x0, x1) x [y0, y1) near the colour.
int CountNear(const Shot& s, int x0, int y0, int x1, int y1, int r, int g, int b, int tolerance = 16);
// The pixels of the rectangle brighter than 200 in every channel: the
// white text of a window or a list.
int WhiteIn(const Shot& s, int x0, int y0, int x1, int y1);
// The number of pixels that differ (colour only) and the box around them;
// empty when the shots are equal.
std::string Difference(const Shot& a, const Shot& b);

// Reads a PNG written by --shot; false (with a test failure) when it cannot.
bool ReadShot(const std::string& path, Shot* shot);
Shot ReadShot(const std::string& path);
// " --shot F:<prefix>F.png" for F = first, first + step, ... up to last.
std::string ShotArgs(int first, int last, int step, const std::string& prefix = "s");
// The shots ShotArgs names, with their frames; empty when one is missing.
std::vector<Shot> ReadShots(int first, int last, int step, const std::string& prefix = "s");

// Builds the demo into <dir>/demo (the scratch folder is the current one,
// so the game folder is "demo") and points the instance lock's folder at the
// scratch folder. false when the build fails (its output is in build.log).
bool BuildDemo(const ScratchDir& dir);

struct RunResult {
  int status = -1;         // the exit status, -1 when the program did not exit
  std::string errors;      // what it wrote on standard error
  bool shotsRead = false;  // PlayDemo: every shot read back, 800 x 600
};
// The program run headless on the game folder "demo" for at most frames
// frames with the given arguments ("--input ... --shot ..."); the input
// lists of demo/ are named by their file name alone ("demo.input").
RunResult RunDemo(const std::string& args, int frames = 20000);
// The path of a demo input list in the source tree.
std::string DemoInput(const std::string& name);

// A screenshot a run is asked for: its frame and the Shot it is read into.
struct ShotAt {
  int frame;
  Shot* shot;
};
// The program run headless on the game folder "demo" for at most frames
// frames on the input list at inputPath (DemoInput(name) for a list of
// demo/), with the screenshots asked for read back. A shot missing or not
// 800 x 600 is a test failure naming its frame, and shotsRead false.
RunResult PlayDemo(const std::string& inputPath, int frames, const std::vector<ShotAt>& shots);

// The demo played on its input list `input` (a name of demo/) with a shot
// every `step` frames from first to last: the run must end with 0 and print
// no line about the game's data ("[...]"), and its shots are read back, all
// 800 x 600. Empty (with a test failure) when a shot is missing or of
// another size.
std::vector<Shot> RunDemoShots(const std::string& input, int first, int last, int step);

// Something a run must show: what it is, and whether a shot shows it.
struct SeenStep {
  const char* what;
  bool (*seen)(const Shot& s);
};
// The index of the shot each step is first seen in, each no earlier than
// the one before (`later`: strictly after it). A step never seen is a test
// failure ("not seen: ..."), and the list stops before it.
std::vector<size_t> SeenInOrder(const std::vector<Shot>& shots, const std::vector<SeenStep>& steps,
                                bool later = false);

// The demo (built in the current folder) played by RunDemoShots, and the
// steps looked for in its shots by SeenInOrder; *shots, when asked for, gets
// the shots. Nothing is found (after a test failure) when a shot is missing.
std::vector<size_t> StepsSeen(const std::string& input, int first, int last, int step,
                              const std::vector<SeenStep>& steps, bool later = false,
                              std::vector<Shot>* shots = nullptr);
// The same in a scratch folder of its own with the demo built into it;
// nothing is found (after a test failure) when the demo does not build.
std::vector<size_t> DemoStepsSeen(const std::string& input, int first, int last, int step,
                                  const std::vector<SeenStep>& steps, bool later = false,
                                  std::vector<Shot>* shots = nullptr);

using DemoShot = Shot;

class DemoGame {
 public:
  DemoGame() {
    built_ = BuildDemo(dir_);
  }
  bool Built() const { return built_; }
  const ScratchDir& Dir() const { return dir_; }

  // One start named `name`: at most `frames` frames on the input list, with
  // a screenshot at each frame of `shots`. The exit status (-1 when the
  // program did not exit by itself).
  int Start(const std::string& name, const std::string& input, int frames, const std::vector<int>& shots) {
    dir_.Write(name + ".input", input);
    std::string run = Build() + "/zav --headless --frames " + std::to_string(frames) + " --input " + name + ".input";
    for (int f : shots) run += " --shot " + std::to_string(f) + ":" + ShotName(name, f);
    run += " demo >" + name + ".log 2>&1";
    const int raw = std::system(run.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  // What a start wrote on standard output and standard error.
  std::string Log(const std::string& name) const { return ReadTextFile(dir_.Path() + "/" + name + ".log"); }
  // A screenshot a start took (empty when there is none).
  DemoShot Shot(const std::string& name, int frame) const {
    return ReadShot(ShotName(name, frame));
  }

  static std::string Source() { return ZAV_SOURCE_DIR; }
  static std::string Build() { return ZAV_BINARY_DIR; }

 private:
  static std::string ShotName(const std::string& name, int frame) { return name + "-" + std::to_string(frame) + ".png"; }
  ScratchDir dir_;
  bool built_ = false;
};
