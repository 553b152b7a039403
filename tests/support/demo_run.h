// The demo game built from its sources into a scratch folder and played
// headless over as many starts as a test wants. Each start runs the program
// on an input list (a text, one event a line) and keeps the screenshots it
// asked for; the save folder with its slots and the system file with its
// read marks carry over from one start to the next, as on a player's disk.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/scratch.h"
#include "writers/png_io.h"

struct DemoShot {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)]; }
};

class DemoGame {
 public:
  DemoGame() {
    setenv("XDG_RUNTIME_DIR", dir_.Path().c_str(), 1);
    const std::string build = Source() + "/scripts/build-demo " + Build() + " " + dir_.Path() + "/demo >build.log 2>&1";
    built_ = std::system(build.c_str()) == 0;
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
  // A screenshot a start took (empty when there is none).
  DemoShot Shot(const std::string& name, int frame) const {
    DemoShot s;
    EXPECT_TRUE(ReadPngXrgb(ShotName(name, frame), &s.w, &s.h, &s.px)) << name << " " << frame;
    return s;
  }

  static std::string Source() { return ZAV_SOURCE_DIR; }
  static std::string Build() { return ZAV_BINARY_DIR; }

 private:
  static std::string ShotName(const std::string& name, int frame) { return name + "-" + std::to_string(frame) + ".png"; }
  ScratchDir dir_;
  bool built_ = false;
};
