/*
 * Answers the command-line work the tools have in common, with results a main function can act on
 * directly. The checks print their own message and return false, while the functions that return
 * int give an exit status, or -1 where the tool should go on. ToolStart runs the common options
 * before it counts operands, so a call for help succeeds whatever else was typed.
 */
#include "writers/tool_args.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifndef ZAV_VERSION
#define ZAV_VERSION "0"
#endif

int ToolCommonOptions(const ToolInfo& tool, int argc, char** argv) {
  // The scan covers every place up to "--", so --help counts even where another option expects its
  // value.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) break;
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(tool.usage, stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("%s %s\n", tool.name, ZAV_VERSION);
      return 0;
    }
  }
  return -1;
}

int ToolStart(const ToolInfo& tool, int argc, char** argv, int operands) {
  if (const int rc = ToolCommonOptions(tool, argc, argv); rc >= 0) return rc;
  // The argc test guards argv[1] for a tool without operands. With 2 operands argc must be 3, the
  // tool's own name included.
  if (argc != operands + 1 || (argc > 1 && argv[1][0] == '-')) return ToolUsageError(tool);
  return -1;
}

// An empty string marks an operand as free, so the targets must be empty before the first call.
bool TakeToolOperand(const std::string& arg, std::initializer_list<std::string*> operands, std::string* why) {
  if (!arg.empty() && arg[0] == '-') return *why = "unknown option " + arg, false;
  for (std::string* operand : operands)
    if (operand->empty()) return *operand = arg, true;
  return *why = "too many arguments", false;
}

int ToolUsageError(const ToolInfo& tool, const std::string& why) {
  if (!why.empty()) std::fprintf(stderr, "%s: %s\n", tool.name, why.c_str());
  std::fputs(tool.usage, stderr);
  return 2;
}

int ToolFail(const ToolInfo& tool, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", tool.name, text.c_str());
  return 1;
}

// Tests existence and kind without opening the file; what is not a folder passes.
bool ToolInputFile(const ToolInfo& tool, const std::string& path) {
  std::error_code ec;
  const auto st = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(st)) {
    ToolFail(tool, "no file " + path);
    return false;
  }
  if (std::filesystem::is_directory(st)) {
    ToolFail(tool, path + " is a folder, not a file");
    return false;
  }
  return true;
}

bool ToolOutputFolder(const ToolInfo& tool, const std::string& path) {
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare name such as "out.png" has no parent and goes into the current folder.
  if (parent.empty()) return true;
  std::error_code ec;
  if (std::filesystem::is_directory(parent, ec)) return true;
  ToolFail(tool, "no folder " + parent.string() + " for " + path + " (make it first)");
  return false;
}

bool ToolInputFolder(const ToolInfo& tool, const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return true;
  ToolFail(tool, std::filesystem::exists(path, ec) ? path + " is not a folder" : "no folder " + path);
  return false;
}

// On failure *out keeps its value, so a caller's default survives.
bool ParseToolNumber(const std::string& s, long lo, long hi, long* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  // "12x" stops at the x and is refused. A number too big for long comes back as the limit of
  // long, which the range refuses unless it reaches that far.
  if (*end != 0 || v < lo || v > hi) return false;
  *out = v;
  return true;
}

// lo and hi must fit an int, since the cast below relies on them.
bool ParseToolNumber(const std::string& s, long lo, long hi, int* out) {
  long v = 0;
  if (!ParseToolNumber(s, lo, hi, &v)) return false;
  *out = static_cast<int>(v);
  return true;
}

std::string ToolAbsolutePath(const std::string& path) {
  // An empty path stays empty (no file): absolute() refuses it.
  return path.empty() ? path : std::filesystem::absolute(path).string();
}

bool ParseToolShot(const std::string& text, int first, ToolShot* out) {
  // The first colon splits, so the path may hold more of them: "12:C:\a.png" is frame 12 and
  // "C:\a.png".
  const size_t colon = text.find(':');
  if (colon == std::string::npos || colon + 1 >= text.size()) return false;
  if (!ParseToolNumber(text.substr(0, colon), first, 1000000, &out->frame)) return false;
  out->path = ToolAbsolutePath(text.substr(colon + 1));
  return true;
}

bool ReadToolInput(const char* tool, const std::string& path, std::vector<HostInputEvent>* events) {
  if (path.empty()) return true;
  std::vector<std::string> errors;
  if (!HostReadInputList(path.c_str(), events, &errors)) {
    std::fprintf(stderr, "%s: cannot read %s\n", tool, path.c_str());
    return false;
  }
  // Refused lines are only reported; the events that were read still count, and the result stays
  // true.
  for (const std::string& e : errors) std::fprintf(stderr, "%s: %s: %s\n", tool, path.c_str(), e.c_str());
  return true;
}

int ToolFrameCount(const std::vector<HostInputEvent>& events, const std::vector<ToolShot>& shots) {
  int frames = 1;
  for (const HostInputEvent& e : events) frames = std::max(frames, e.frame);
  for (const ToolShot& s : shots) frames = std::max(frames, s.frame);
  return frames;
}
