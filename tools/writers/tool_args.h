// Command-line pieces the tools share: the options every tool knows
// (--help, -h, --version), usage errors, checks of inputs and output
// folders, numbers with their range, "--shot FRAME:OUT.png", and the input
// list of "--input" with the frame count it implies.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "host/host_input_list.h"

// A tool's name and its usage text (lines ending in a newline).
struct ToolInfo {
  const char* name;
  const char* usage;
};

// --help or -h prints the usage to standard output, --version the version;
// both then end the tool with status 0, so the result is 0. Otherwise -1:
// the tool goes on. An argument after "--" is never taken for an option.
int ToolCommonOptions(const ToolInfo& tool, int argc, char** argv);

// The start of a tool that takes a fixed number of operands: the common
// options answered as above, then a call with other than `operands`
// arguments, or with an option first, refused with the usage (2). -1: the
// tool goes on.
int ToolStart(const ToolInfo& tool, int argc, char** argv, int operands);

// An argument that is none of the tool's options goes to the first of the
// operands still empty. False, with why set, when it looks like an option
// ("unknown option X") or every operand is taken ("too many arguments").
bool TakeToolOperand(const std::string& arg, std::initializer_list<std::string*> operands, std::string* why);

// A wrong call: "NAME: why" (when given) and the usage on standard error.
// Returns 2, the status of a usage error.
int ToolUsageError(const ToolInfo& tool, const std::string& why = "");

// A problem with an input or output: "NAME: text" on standard error.
// Returns 1.
int ToolFail(const ToolInfo& tool, const std::string& text);

// True when path names a readable file; otherwise says so ("no file X",
// "X is a folder") and returns false.
bool ToolInputFile(const ToolInfo& tool, const std::string& path);
// True when the folder that will hold the output path exists (outputs go
// into folders that are there: none is made unasked); says so else.
bool ToolOutputFolder(const ToolInfo& tool, const std::string& path);
// True when path is an existing folder; says so else.
bool ToolInputFolder(const ToolInfo& tool, const std::string& path);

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
