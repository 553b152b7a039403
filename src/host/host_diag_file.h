// Diagnostic files of the program ("selectlog.txt" and the like): in the
// program folder (the current folder once the game runs) when it can be
// written, else in $XDG_STATE_HOME/zav/<program folder name>/ (default
// ~/.local/state). Opened without following a symbolic link.
#pragma once

#include <cstdio>
#include <string>

// The path the file of that name goes to (folders are made as needed).
std::string HostDiagnosticPath(const char* name);
// Opens it for writing: mode "a"/"ab" appends, "w"/"wb" starts it anew. Null
// when it cannot be opened.
FILE* HostOpenDiagnosticFile(const char* name, const char* mode);
