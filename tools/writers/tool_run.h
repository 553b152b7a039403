// What the tools that play frames on a headless back buffer share: the
// options --input FILE, --frames N and --shot FRAME:OUT.png, the input list
// with the frame count it implies, the game folder entered with its archive,
// the back buffer of the game's size, and the shots written after a frame.
#pragma once

#include <string>
#include <vector>

#include "base/graphics/screen_buffer.h"
#include "host/host_input_list.h"
#include "writers/tool_args.h"


struct ToolRunOptions {
  int firstShotFrame = 1;  // the first frame a shot may name
  std::string inputPath;   // absolute
  long frames = 0;         // 0: as many as the input and the shots need
  std::vector<ToolShot> shots;
};

// argv[*i] when it is one of the three options: its value is taken (*i
// moves past it) and the result is 1; 0 when it is none of them; -1 with
// why set when its value is missing or wrong.
int TakeToolRunOption(int argc, char** argv, int* i, ToolRunOptions* run, std::string* why);

// The input list read, and without --frames the frame count it and the
// shots imply; false (said) when the list cannot be read.
bool ReadToolRun(const ToolInfo& tool, ToolRunOptions* run, std::vector<HostInputEvent>* events);

// Into the game's folder, with its archive open; false (said) when there is
// no such folder.
bool EnterToolGame(const ToolInfo& tool, const std::string& dir);

// The game a tool plays frames of: its folder entered with its archive open
// and the back buffer made at the size the game's list "game" gives (800 x
// 600 when it gives none, or one outside 1..8192). The archive is closed
// when it goes.
class ToolGameScreen {
 public:
  ToolGameScreen() = default;
  ToolGameScreen(const ToolGameScreen&) = delete;
  ToolGameScreen& operator=(const ToolGameScreen&) = delete;
  ~ToolGameScreen();

  // False (said) when there is no such folder or no memory for the buffer.
  bool Open(const ToolInfo& tool, const std::string& dir);

  int width = 800, height = 600;

 private:
  CScreenBuffer screen_;
  bool entered_ = false;
};

// The shots of frame f written from the back buffer; false (said) when one
// could not be written.
bool WriteToolShots(const ToolInfo& tool, const std::vector<ToolShot>& shots, long frame);
