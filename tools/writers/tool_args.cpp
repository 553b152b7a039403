#include "writers/tool_args.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

bool ParseToolNumber(const std::string& s, long lo, long hi, long* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (*end != 0 || v < lo || v > hi) return false;
  *out = v;
  return true;
}

bool ParseToolNumber(const std::string& s, long lo, long hi, int* out) {
  long v = 0;
  if (!ParseToolNumber(s, lo, hi, &v)) return false;
  *out = static_cast<int>(v);
  return true;
}

std::string ToolAbsolutePath(const std::string& path) { return std::filesystem::absolute(path).string(); }

bool ParseToolShot(const std::string& text, int first, ToolShot* out) {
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
  for (const std::string& e : errors) std::fprintf(stderr, "%s: %s: %s\n", tool, path.c_str(), e.c_str());
  return true;
}

int ToolFrameCount(const std::vector<HostInputEvent>& events, const std::vector<ToolShot>& shots) {
  int frames = 1;
  for (const HostInputEvent& e : events) frames = std::max(frames, e.frame);
  for (const ToolShot& s : shots) frames = std::max(frames, s.frame);
  return frames;
}
