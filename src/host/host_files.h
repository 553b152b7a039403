// Files and folders. Paths here use slashes; the engine turns the data's
// backslashes into slashes before it calls in (see base/files).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// A relative path names something in the current folder, which is the game
// folder while the game runs: it is found only when, after every symbolic
// link, it still lies inside that folder. Absolute paths are the program's
// own (save folders, tests) and are taken as they are.
//
// Opens a regular file for reading. When the path does not exist as written,
// each component is looked up in its folder without regard to ASCII case,
// trying the bytes as given (Shift-JIS on disk) and their UTF-8 form. Null
// when not found, or when it is not a regular file (a folder, a named pipe
// or a device is refused at once, never waited on). Safe to call from
// several threads.
FILE* HostOpenRead(const char* path);

// A read-only stream over bytes [offset, offset + size) of a file: reads stop
// at the end of that range, seeks are relative to its start. Null on failure.
FILE* HostOpenRange(const char* path, int64_t offset, int64_t size);

// Opens with a stdio mode, under the same lookup and rules. Reading modes as
// HostOpenRead. "w" modes replace the file whole: the stream writes a
// temporary file in the same folder, and fclose flushes it to the disk and
// renames it over the file; fclose fails (and the old file stays) when any
// of that failed. "a" and "r+" modes write in place, to a regular file only.
FILE* HostOpenMode(const char* path, const char* mode);

// Why opening the path failed, in a few words ("no such file", "it is not
// a regular file ...", "it leads out of the game folder ..."), for the
// diagnostics that name the file.
std::string HostDescribeOpenFailure(const char* path, bool forWriting);

// The resolved on-disk path of an existing file or folder (the lookup and
// the folder rule above), or an empty string.
std::string HostResolvePath(const char* path);
bool HostExists(const char* path);
bool HostIsDirectory(const char* path);

// Folder of the running program (no trailing slash).
std::string HostModuleFolder();
std::string HostCurrentFolder();
bool HostSetCurrentFolder(const char* path);
// Creates one folder; true when it exists afterwards.
bool HostCreateFolder(const char* path);
// Creates a folder and its parents (those made get the mode given).
bool HostCreateFolders(const char* path, unsigned mode = 0755);
bool HostIsWritableFolder(const char* path);
// True when something (a link too, even a dangling one) has this name.
bool HostNameTaken(const char* path);

// Removes from the folder the temporary files that a replacing write ("w"
// modes above: ".NAME.XXXXXX" beside NAME) leaves when the program is killed
// before its rename: only regular files of this user with that name form,
// last written more than min_age_seconds ago (a write in progress in
// another run of the program keeps its file young). The folder is taken
// under the rules above and never through a link at its last step. The
// count removed.
int HostRemoveLeftoverWrites(const char* folder, int min_age_seconds);
