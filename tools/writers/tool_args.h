// Command-line pieces the headless tools share: numbers with their range,
// "--shot FRAME:OUT.png", and the input list of "--input" with the frame
// count it implies.
#pragma once

#include <string>
#include <vector>

#include "host/host_input_list.h"

// A decimal number in lo..hi, the whole text and nothing else.
bool ParseToolNumber(const std::string& s, long lo, long hi, long* out);
bool ParseToolNumber(const std::string& s, long lo, long hi, int* out);

// The path as the tool was given it, made absolute before the tool moves
// into the game's folder.
std::string ToolAbsolutePath(const std::string& path);

struct ToolShot {
  int frame = 0;
  std::string path;
};

// "FRAME:OUT.png" with FRAME in first..1000000 and a file name after it.
bool ParseToolShot(const std::string& text, int first, ToolShot* out);

// Reads the input list at path (nothing when path is empty); each line it
// refuses is printed after the tool's name. False when it cannot be read.
bool ReadToolInput(const char* tool, const std::string& path, std::vector<HostInputEvent>* events);

// Without "--frames": enough frames for the last input event and the last
// shot, at least one.
int ToolFrameCount(const std::vector<HostInputEvent>& events, const std::vector<ToolShot>& shots);
