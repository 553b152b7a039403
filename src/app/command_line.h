// What the command line asks for:
//   zav [GAMEDIR]
//   zav --headless --frames N [--input FILE] [--shot FRAME:OUT.png]... [GAMEDIR]
// GAMEDIR defaults to the folder of the program. Nothing else reads the
// command line.
#pragma once

#include <string>
#include <vector>

struct CommandLine {
  struct Shot {
    int frame = 0;
    std::string path;
  };
  std::string gameDir;  // empty: the program's folder
  bool help = false;     // --help or -h: the usage, nothing run
  bool version = false;  // --version
  bool headless = false;
  int frames = 0;
  std::string input;
  std::vector<Shot> shots;
};

// False with a reason when the arguments do not read.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine* out, std::string* error);

// The usage text.
const char* CommandLineUsage();
// The program's version ("0.1.0").
const char* ProgramVersion();
