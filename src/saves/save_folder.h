// The save folder: where every file of the player's progress lives (slot
// files, the system file, the result file, the route chart files). Decided
// once at start-up from "saveFolderType", "saveCompanyFolder" and
// "saveGameFolder" of the list "mainControl": under the program folder (type
// 0, the current folder), the documents folder (1) or the application-data
// folder (any other type), then an optional company and game folder, and
// always "sav" last. Paths are data paths: parts joined with a backslash.
#pragma once

#include <string>

void SetSaveFolderType(int type);
// None gives an empty name; a name that is not a plain folder name (it holds
// a slash or a backslash, is "." or "..", or starts with a drive letter) is
// replaced by SaveFolderGameName(), so that the game still has a folder of
// its own; longer names are cut to 127 and 255 bytes on a character
// boundary.
void SetSaveCompanyFolder(const char* name);
void SetSaveGameFolder(const char* name);
// Marks the derived paths as to be made again (start-up, tests).
void ClearSaveFolderPaths();
// Makes the company, game and save folder paths unless they are made.
void MakeSaveFolderPath();
// Creates the company folder (when named), the game folder (when named) and
// the save folder, never the root; an existing folder counts as made. 0 at
// the first one that cannot be made, else 1.
int CreateSaveFolders();

// The save folder path ("sav" until the paths are made otherwise).
const std::string& GetSaveFolderPath();
// "<save folder>\<name>" after MakeSaveFolderPath.
std::string SaveFolderFile(const std::string& name);

// The start-up order: type, names (type 0 takes no names), clear, make,
// create. The result of the creation is not acted on, but for type 0: when
// the program folder's "sav" cannot be made or written, the save folder is
// $XDG_DATA_HOME/zav/<SaveFolderGameName()>/sav (made, 0700, said once).
// Then a save folder that leads out of the game folder through a link is
// said once (SaveFolderRefused), else the temporary files of saves a kill
// cut short are removed from it.
void SetUpSaveFolder(int type, const char* company, const char* game);

// The game folder's (the current folder's) name as one folder name: "game"
// for ".", ".." or none.
std::string SaveFolderGameName();
// The save folder leads out of the game folder (found at start-up).
bool SaveFolderRefused();
// path is a file of the save folder ("<save folder>\...").
bool InSaveFolder(const std::string& path);
