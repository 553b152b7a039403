// A game run on the headless backend, frame by frame, as the message loop
// runs it: the folder made current, the window created, the system file
// read and the game object made over them. For the benchmarks and the tests
// that run a small game made by our own writers; the folder goes with the
// object.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_control.h"
#include "core/game.h"
#include "host/headless/headless_backend.h"
#include "host/host_window.h"
#include "saves/common_system_file.h"
#include "writers/game_start.h"

void WriteGameFile(const std::string& path, const std::vector<uint8_t>& bytes);

// A new folder /tmp/zav-bench-<name>-XXXXXX with the lists every start
// reads, empty (a missing one is reported in a box), and the game list's
// frame time of 50 ms; the caller writes its own lists over them.
std::string MakeGameFolder(const std::string& name);

struct HeadlessGameOptions {
  HostHeadlessOptions host;
  // The problems the game reports are not echoed while it runs.
  bool quietProblems = false;
  // Called with the system file read, before the game object is made.
  std::function<void(CCommonSystemFile&)> beforeCreate;
};

struct HeadlessGame {
  HeadlessGame(const std::string& folder, int width, int height, const HeadlessGameOptions& options = {});
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;
  // One frame: the window's messages, then the frame step.
  void Frame();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Frames until the screen `mode` is current, `most` at the most.
  void FramesUntilMode(int mode, int most) {
    for (int i = 0; i < most && game->CurrentMode() != mode; ++i) Frame();
  }
  std::string dir, old;
  bool quietProblems;
  std::unique_ptr<CHostWindow> window;
  CMainControl mainControl;
  CCommonSystemFile systemFile;
  std::unique_ptr<CGame> game;
};
