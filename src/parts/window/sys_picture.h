// Pictures a part or a screen owns: empty ones, and those of the folder
// "sys".
#pragma once

#include <memory>

class CPicture;

// A new empty picture (Init done), for a part to load or draw into.
std::unique_ptr<CPicture> NewEmptyPicture();

// A new picture holding "sys\<name>" (empty when the load fails; the loader
// reports it). Null only when there is no memory.
CPicture* NewSysPicture(const char* name);
// Loads "sys\<name>" into the picture; the loader's answer.
int LoadSysPicture(CPicture* picture, const char* name);
// The same when a name is given: none, or an empty one, loads nothing.
void LoadNamedSysPicture(CPicture* picture, const char* name);
