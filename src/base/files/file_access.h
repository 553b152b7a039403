// Opening data files by their data path ("spt\sys.spt", "dwq\bg01.dwq"):
// from the archive "iospack.qoz" when it was found at start-up, else from the
// plain folders. Every stream returned stops at the end of the file it
// opened, also inside the archive.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

class CPackArchive;

// The single archive, or null; and the archive switch.
extern CPackArchive* g_pPackArchive;
extern bool g_bArchiveMode;

// Looks for "iospack.qoz" in the current folder once. A damaged archive is
// reported in one box (caption "Error") and not used.
void InitArchive();
// Frees the index and clears the switch (the end of the run; tests).
void ReleaseArchive();

// Opens a data file for reading; size (when given) receives its length.
// Null when not found; paths that are absolute or climb with ".." are never
// found.
FILE* OpenGameFile(const char* path, int64_t* size = nullptr);

// Opens a file of the program's own (saves, logs) in the real folders with a
// stdio mode, never through the archive. The path rules of data files hold
// (backslashes, the lookup without regard to case, no ".." component, no
// link out of the game folder, regular files only) except that an absolute
// path is allowed: the save folders are. A "w" mode replaces the file whole
// when the stream is closed (see HostOpenMode): check fclose's result. On
// failure writes "open error:%s" with the reason to standard error.
FILE* OpenFileWithSize(const char* path, const char* mode, int64_t* size = nullptr);

// 1 when the archive is in use and its "spt" section holds "cgvoice.xtx".
int CheckArchiveFile();

// A data path turned into a folder path: backslashes become slashes; null
// result (false) for absolute paths, drive letters and ".." components.
bool MapDataPath(const char* path, char* out, size_t cap);
// The same for a file of the program's own: absolute paths pass.
bool MapWritePath(const char* path, char* out, size_t cap);

// Why OpenGameFile(path) finds nothing, in a few words ("no such file", "not
// in the archive ...", "it is not a regular file ...").
std::string DescribeGameFileFailure(const char* path);

// One line on standard error about a data file: "zav: PATH: WHAT" (UTF-8).
void ReportDataFileProblem(const char* path, const std::string& what);
