/*
 * Runs shell commands through popen and reads their output to the end before pclose waits for the
 * exit, so a command with much output cannot block on a full pipe.
 */
#include "support/tool_run.h"

#include <sys/wait.h>

#include <cstdio>

std::string RunCommand(const std::string& cmd, int* status) {
  std::string out;
  *status = -1;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof(buf), p)) > 0) out.append(buf, n);
  const int rc = pclose(p);
  *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  return out;
}

std::string RunToolProgram(const std::string& name, const std::string& args, int* status) {
  return RunCommand(std::string(ZAV_BINARY_DIR) + "/bin/zav-" + name + " " + args + " 2>/dev/null", status);
}
