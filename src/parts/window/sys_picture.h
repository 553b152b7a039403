// Pictures of the folder "sys" that a part owns.
#pragma once

class CPicture;

// A new picture holding "sys\<name>" (empty when the load fails; the loader
// reports it). Null only when there is no memory.
CPicture* NewSysPicture(const char* name);
// Loads "sys\<name>" into the picture; the loader's answer.
int LoadSysPicture(CPicture* picture, const char* name);
// The same when a name is given: none, or an empty one, loads nothing.
void LoadNamedSysPicture(CPicture* picture, const char* name);
