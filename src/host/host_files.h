// Files and folders. Paths here use slashes; the engine turns the data's
// backslashes into slashes before it calls in (see base/files).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// Opens a file for reading. When the path does not exist as written, each
// component is looked up in its folder without regard to ASCII case, trying
// the bytes as given (Shift-JIS on disk) and their UTF-8 form. Null when not
// found. Safe to call from several threads.
FILE* HostOpenRead(const char* path);

// A read-only stream over bytes [offset, offset + size) of a file: reads stop
// at the end of that range, seeks are relative to its start. Null on failure.
FILE* HostOpenRange(const char* path, int64_t offset, int64_t size);

// Opens with a stdio mode; for reading modes the same lookup as HostOpenRead.
FILE* HostOpenMode(const char* path, const char* mode);

// The resolved on-disk path of an existing file or folder (case-insensitive
// lookup as above), or an empty string.
std::string HostResolvePath(const char* path);
bool HostExists(const char* path);
bool HostIsDirectory(const char* path);

// Folder of the running program (no trailing slash).
std::string HostModuleFolder();
std::string HostCurrentFolder();
bool HostSetCurrentFolder(const char* path);
// Creates one folder; true when it exists afterwards.
bool HostCreateFolder(const char* path);
// Creates a folder and its parents.
bool HostCreateFolders(const char* path);
bool HostIsWritableFolder(const char* path);
