// The words a script may write in place of numbers: the names of the system
// commands, the special variables whose values the game computes, and the
// functions the game itself carries out. The compiler declares a special
// variable or a game function by itself when a script uses its name without
// declaring it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ScriptCommandName {
  const char* name;
  uint32_t code;
};

struct ScriptSpecialVarName {
  const char* name;
  int number;  // the number it gets when the sources do not declare it (< 100)
};

// Every named system command, in code order.
const std::vector<ScriptCommandName>& ScriptSystemCommandNames();
// The code of a system command name; false when there is none.
bool ScriptSystemCommandCode(const std::string& name, uint32_t* code);
// The name of a system command code, or null.
const char* ScriptSystemCommandName(uint32_t code);

// The special variables. They are numbered below 100, where every read of a
// variable asks the game for its special value.
const std::vector<ScriptSpecialVarName>& ScriptSpecialVarNames();
// The default number of a special variable name, or -1.
int ScriptSpecialVarNumber(const std::string& name);
// The text of a variable list ("spt\var") that names only the special
// variables, at their numbers: 100 lines, "-" where none stands.
std::string SpecialVarListText();

// The functions the game carries out itself ("layer", "stopf5", ...).
const std::vector<std::string>& ScriptGameFunctionNames();
bool IsScriptGameFunction(const std::string& name);
