// Runs a compiled script against a recording game: every call the
// interpreter makes (Function, ReceiveParam, CallUserCommand, SetSpecialVar,
// GetVar, GetSpecialVar, SetVar) becomes one line, variables live in memory,
// messages go on at once and choices take their answers from a list. Script
// calls move between four levels as the game does. Used by zav-script
// --trace and by the tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ScriptTraceOptions {
  std::vector<int> picks;               // answers of the choices, in order (from 1)
  int64_t max_commands = int64_t{1} << 20;  // per run of the interpreter
  int max_runs = 100000;
};

// Traces "spt\<name>.spt" of the game in game_dir (made the current folder
// for the run). The record goes to out in UTF-8. 0 when the script came to
// an end without an error, 1 otherwise.
int TraceScript(const std::string& game_dir, const std::string& name, const ScriptTraceOptions& options,
                std::string* out);
