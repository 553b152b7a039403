// Whole-file reads and writes of the save folder's files. A write replaces
// the file whole (a temporary file beside it, synced, then renamed), so the
// old file stays intact when anything fails; the caller is told of every
// failure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Files of a save folder found at start-up to lead out of the game folder
// are refused at once, without a line each time.
//
// Writes size bytes to the file at the data path (backslashes allowed);
// false when the file could not be created, written, synced or renamed.
bool WriteSaveFile(const std::string& path, const void* data, size_t size);

// Reads a plain file (never the archive) of at most max_bytes; more is cut.
// False when it cannot be opened. *whole_size (when given) is its length.
bool ReadSaveFile(const std::string& path, size_t max_bytes, std::vector<uint8_t>* out,
                  int64_t* whole_size = nullptr);

// Whether the save folder holds a file at the path, asked without opening
// it (and so without an open error for a file never written).
bool SaveFileExists(const std::string& path);

// Reads a data file (the archive when there is one) the same way.
bool ReadDataFile(const std::string& path, size_t max_bytes, std::vector<uint8_t>* out);
