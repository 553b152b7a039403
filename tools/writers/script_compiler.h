// The script compiler: the readable source language of tools/README.md to
// compiled scripts "spt\%s.spt" and the script-side name lists of a game.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct ScriptSource {
  std::string name;  // script name: "spt\<name>.spt", word of project.xtx
  std::string path;  // for messages
  std::string text;  // UTF-8, or Shift-JIS when compiled with sjis_sources
};

struct ScriptProject {
  struct Script {
    std::string name;
    std::vector<uint32_t> words;  // plain (unscrambled)
  };
  std::vector<Script> scripts;
  // Shift-JIS names. var_names[n] names variable n ("" when no name); empty
  // when the sources declare no variable. Commands and functions are pairs
  // of words in declaration order.
  std::vector<std::string> var_names;
  std::vector<std::pair<std::string, std::string>> commands;
  std::vector<std::pair<std::string, std::string>> functions;
  // "path:line: ..." for each call, call2 or replace of a script that none of
  // the sources defines: a fault when the sources are the whole game.
  std::vector<std::string> unknown_scripts;
};

// Compiles the sources as one game: declarations (var, const, command,
// function) are shared by all of them, labels belong to their file. Errors
// are "path:line: text".
bool CompileScripts(const std::vector<ScriptSource>& sources, bool sjis_sources, ScriptProject* project,
                    std::vector<std::string>* errors);

// Writes game_dir/spt/<name>.spt for every script and the lists
// "project.xtx", and when declared "var.fxf", "command.xtx", "function.xtx".
bool WriteScriptProject(const std::string& game_dir, const ScriptProject& project, std::string* error);

// Both steps; errors joined by newlines.
bool BuildScripts(const std::string& game_dir, const std::vector<ScriptSource>& sources, std::string* errors,
                  bool sjis_sources = false);
