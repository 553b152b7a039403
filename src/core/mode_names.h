// Mode numbers and their names, and the screens a story script may open by
// name. A setting that names a mode takes the name (any ASCII case) or the
// number as text.
#pragma once

constexpr int kModeCount = 100;

// The name of mode n ("title" for 4), or "" for a number without a name.
const char* GetModeName(int mode);
// The first mode whose name equals text without regard to ASCII case, else
// the number the text spells ("12" gives 12, a word that names no mode 0).
int ModeNameToNumber(const char* text);

// The script-callable screens, in their fixed order.
struct ScriptModeEntry {
  int mode;          // 0 outside the table
  const char* name;  // null outside the table
};
// Counts the table's records up to its end record (19).
int CountScriptModeNames();
// Entry k, or {0, null} for k outside 0 .. count - 1.
ScriptModeEntry GetScriptModeEntry(int k);
