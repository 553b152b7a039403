// zav [GAMEDIR]: runs the game in GAMEDIR (default: the program's folder) in
// a window; with --headless it runs without a window and sound on a virtual
// clock, for tests and for checking a game's data.
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/program_entry.h"
#include "host/headless/headless_backend.h"
#include "host/host_end_signals.h"
#include "host/host_files.h"
#include "host/host_input_list.h"
#include "host/sdl/sdl_backend.h"
#include "host/sdl/sdl_movie.h"

namespace {

// Puts base before a relative path; an empty or absolute one stays as it is.
std::string Absolute(const std::string& path, const std::string& base) {
  if (path.empty() || path[0] == '/') return path;
  return base + "/" + path;
}

}  // namespace

int main(int argc, char** argv) {
  HostCatchEndSignals();
  CommandLine cl;
  std::string error;
  if (!ParseCommandLine(argc, argv, &cl, &error)) {
    std::fprintf(stderr, "zav: %s\n%s", error.c_str(), CommandLineUsage());
    // Status 2 is a wrong call, as the usage text says; help and version end with 0 before a
    // backend is chosen.
    return 2;
  }
  if (cl.help) {
    std::fputs(CommandLineUsage(), stdout);
    return 0;
  }
  if (cl.version) {
    std::printf("zav %s\n", ProgramVersion());
    return 0;
  }
  if (cl.headless) {
    // Taken before RunProgram starts, so that relative --shot paths mean the folder the user
    // called from, whatever the current folder is later.
    const std::string here = HostCurrentFolder();
    HostHeadlessOptions options;
    options.frameLimit = cl.frames;
    if (!cl.input.empty()) {
      std::vector<std::string> errors;
      // A list that cannot be read ends the program, while errors within a list that was read are
      // only printed and the run goes on.
      if (!HostReadInputList(cl.input.c_str(), &options.input, &errors)) {
        std::fprintf(stderr, "zav: cannot read the input list %s\n", cl.input.c_str());
        return 2;
      }
      for (const std::string& e : errors) std::fprintf(stderr, "zav: %s: %s\n", cl.input.c_str(), e.c_str());
    }
    for (const CommandLine::Shot& s : cl.shots) options.shots.push_back({s.frame, Absolute(s.path, here)});
    HostUseHeadless(options);
    HostUseFfmpegMovies();
  } else {
    std::string why;
    // Asked before the SDL backend is chosen, so a machine without a display gets a hint at
    // --headless and status 1.
    if (!HostSdlDisplayUsable(&why)) {
      std::fprintf(stderr,
                   "zav: no display to open the game's window on (%s)\n"
                   "zav: to check a game without one: zav --headless --frames N [GAMEDIR]\n",
                   why.c_str());
      return 1;
    }
    HostUseSdl();
  }
  return RunProgram(cl.gameDir, cl.headless);
}
