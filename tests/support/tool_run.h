// The tools of this build run as a user runs them, through the shell.
#pragma once

#include <string>

// Runs a command line; returns its standard output, and status gets its
// exit code (-1 when it did not exit).
std::string RunCommand(const std::string& cmd, int* status);

// Runs the tool zav-<name> of this build with the arguments; its standard
// error is dropped.
std::string RunToolProgram(const std::string& name, const std::string& args, int* status);
