// The program's entry after the command line: makes the game folder current,
// creates the start-up object, runs the machine checks, creates the window,
// the game object and the message loop, then takes everything down again
// and restores the old current folder.
#pragma once

#include <string>

// The exit status of a run that could not start: the game folder is missing
// or not a folder, a second copy of the game was refused, or (headless) a
// start-up check failed.
constexpr int kStartFailedStatus = 1;

// gameDir: the game folder (empty: the program's own folder). headless: a
// run on the headless backend, which takes no single-instance lock. The
// result is the exit status: 0, the status of the quit message (3 when a
// headless run stopped at its frame limit), or kStartFailedStatus.
int RunProgram(const std::string& gameDir, bool headless = false);

// Keeps the current folder as the old folder and makes the game folder
// current. False, with a line on standard error, when the folder does not
// exist or cannot be entered; nothing changes then.
bool SetExeFolderCurrent(const std::string& gameDir);

// The folder that was current before SetExeFolderCurrent, or "" when none.
const std::string& OldCurrentFolder();
