/*
 * Carries a frame-playing tool from its options to its written pictures. TakeToolRunOption gathers
 * the options, ReadToolRun then settles the frame count, and ToolGameScreen enters the game's
 * folder and makes the back buffer that WriteToolShots saves from. Paths given to the options
 * become absolute while parsing, since the later folder change would give relative ones another
 * meaning.
 */
#include "writers/tool_run.h"

#include "base/files/file_access.h"
#include "base/graphics/screen_buffer.h"
#include "base/lists/setup_list.h"
#include "host/host_files.h"
#include "writers/png_io.h"

// run->firstShotFrame must be set before the first call, as --shot is checked against it.
int TakeToolRunOption(int argc, char** argv, int* i, ToolRunOptions* run, std::string* why) {
  const std::string a = argv[*i];
  if (a != "--input" && a != "--frames" && a != "--shot") return 0;
  const bool hasValue = *i + 1 < argc;
  const std::string v = hasValue ? argv[++*i] : "";
  if (a == "--input") {
    if (!hasValue) return *why = "--input takes a file", -1;
    run->inputPath = ToolAbsolutePath(v);
  } else if (a == "--frames") {
    if (!hasValue || !ParseToolNumber(v, 1, 1000000, &run->frames)) return *why = "--frames takes a count", -1;
  } else {
    ToolShot s;
    if (!hasValue || !ParseToolShot(v, run->firstShotFrame, &s)) return *why = "--shot takes FRAME:OUT.png", -1;
    run->shots.push_back(s);
  }
  return 1;
}

bool ReadToolRun(const ToolInfo& tool, ToolRunOptions* run, std::vector<HostInputEvent>* events) {
  if (!ReadToolInput(tool.name, run->inputPath, events)) return false;
  // --frames accepts nothing below 1, so 0 can only mean that it was not given.
  if (run->frames == 0) run->frames = ToolFrameCount(*events, run->shots);
  return true;
}

bool EnterToolGame(const ToolInfo& tool, const std::string& dir) {
  if (!ToolInputFolder(tool, dir)) return false;
  if (!HostSetCurrentFolder(dir.c_str())) return ToolFail(tool, "cannot enter " + dir), false;
  InitArchive();
  return true;
}

ToolGameScreen::~ToolGameScreen() {
  if (entered_) ReleaseArchive();
}

bool ToolGameScreen::Open(const ToolInfo& tool, const std::string& dir) {
  if (!EnterToolGame(tool, dir)) return false;
  // Set before the buffer is made, so the destructor closes the archive even when Open fails
  // further down.
  entered_ = true;
  CSetupList game;
  game.Load("game");
  game.GetInt(&width, "windowSizeX");
  game.GetInt(&height, "windowSizeY");
  // One bad side resets both: 9000 x 600 becomes 800 x 600.
  if (width < 1 || height < 1 || width > 8192 || height > 8192) width = 800, height = 600;
  screen_.Create(width, height, 0);
  if (!ScreenPixels) {
    ToolFail(tool, "no memory for a " + std::to_string(width) + "x" + std::to_string(height) + " screen");
    return false;
  }
  return true;
}

bool WriteToolShots(const ToolInfo& tool, const std::vector<ToolShot>& shots, long frame) {
  bool ok = true;
  for (const ToolShot& s : shots) {
    if (s.frame != frame) continue;
    if (!WritePngXrgb(s.path, ScreenWidth, ScreenHeight, ScreenPixels, ScreenWidth)) {
      ToolFail(tool, "cannot write " + s.path);
      // The loop goes on, so one failed file does not cost the frame's other shots.
      ok = false;
    }
  }
  return ok;
}
