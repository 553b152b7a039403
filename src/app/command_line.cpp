/*
 * Turns the arguments into a CommandLine in one pass from left to right, then checks that the
 * options fit together. ParseCommandLine stops at the first fault with a reason in *error; what it
 * had read by then stays in *out, so the result counts only when it returns true.
 */
#include "app/command_line.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// Takes a decimal number from 1 to the largest int. The whole text must be used up, so "12x" fails
// at the x, and errno catches a number too big for long.
bool ReadCount(const char* text, int* out) {
  if (!text || !*text) return false;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(text, &end, 10);
  if (*end || errno || v < 1 || v > 0x7FFFFFFF) return false;
  *out = static_cast<int>(v);
  return true;
}

}  // namespace

#ifndef ZAV_VERSION
#define ZAV_VERSION "0"
#endif

const char* ProgramVersion() { return ZAV_VERSION; }

const char* CommandLineUsage() {
  return "usage: zav [GAMEDIR]\n"
         "       zav --headless --frames N [--input FILE] [--shot FRAME:OUT.png]... [GAMEDIR]\n"
         "       zav --help | --version\n"
         "  runs the game in GAMEDIR (default: the program's folder) in a window; with\n"
         "  --headless without a window and sound on a virtual clock for N frames, playing\n"
         "  the input list FILE and writing the picture shown after FRAME as OUT.png.\n"
         "  Exit status: 0 the game closed itself, 1 a start-up check failed, 2 a wrong\n"
         "  call, 3 the frames ran out (--headless).\n";
}

bool ParseCommandLine(int argc, const char* const* argv, CommandLine* out, std::string* error) {
  *out = CommandLine();
  bool have_dir = false;
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    auto value = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        *error = std::string(a) + " needs " + what;
        return nullptr;
      }
      // Moving i on makes the loop skip the value, which is taken even when it starts with "-".
      return argv[++i];
    };
    if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
      // Returns at once: later arguments are not read, and the checks after the loop do not apply.
      out->help = true;
      return true;
    } else if (std::strcmp(a, "--version") == 0) {
      out->version = true;
      return true;
    } else if (std::strcmp(a, "--headless") == 0) {
      out->headless = true;
    } else if (std::strcmp(a, "--frames") == 0) {
      const char* v = value("a frame count");
      if (!v) return false;
      if (!ReadCount(v, &out->frames)) {
        *error = std::string("--frames takes a count above 0, not '") + v + "'";
        return false;
      }
    } else if (std::strcmp(a, "--input") == 0) {
      const char* v = value("an input list");
      if (!v) return false;
      out->input = v;
    } else if (std::strcmp(a, "--shot") == 0) {
      const char* v = value("FRAME:OUT.png");
      if (!v) return false;
      const char* colon = std::strchr(v, ':');
      CommandLine::Shot shot;
      // "60:out.png" gives frame 60 and path "out.png". The first colon splits, so the path may
      // hold more of them; an empty path or frame is refused.
      if (!colon || !colon[1] || !ReadCount(std::string(v, colon).c_str(), &shot.frame)) {
        *error = std::string("--shot takes FRAME:OUT.png, not '") + v + "'";
        return false;
      }
      shot.path = colon + 1;
      out->shots.push_back(shot);
    } else if (a[0] == '-' && a[1] != '\0') {
      *error = std::string("unknown option ") + a;
      return false;
    } else if (have_dir) {
      *error = "only one game folder";
      return false;
    } else {
      // A lone "-" also ends up here as a folder name.
      out->gameDir = a;
      have_dir = true;
    }
  }
  // ReadCount refuses 0, so 0 frames means that --frames was not given.
  if (out->headless && out->frames == 0) {
    *error = "--headless needs --frames N";
    return false;
  }
  if (!out->headless && (out->frames || !out->input.empty() || !out->shots.empty())) {
    *error = "--frames, --input and --shot go with --headless";
    return false;
  }
  return true;
}
