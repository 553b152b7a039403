// The user's folders that saves may live under, and random bytes for the
// system file's identity stamp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The documents folder: XDG's DOCUMENTS from ~/.config/user-dirs.dirs (or
// $XDG_CONFIG_HOME/user-dirs.dirs), else ~/Documents. Empty when no home is
// known. No trailing slash.
std::string HostDocumentsFolder();
// The application-data folder: $XDG_DATA_HOME, else ~/.local/share; empty
// when no home is known.
std::string HostAppDataFolder();

// Fills out with random bytes from the system; false when it cannot.
bool HostRandomBytes(uint8_t* out, size_t n);
