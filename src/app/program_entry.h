// The program's entry after the command line: makes the game folder current,
// creates the start-up object, runs the machine checks, creates the window,
// the game object and the message loop, then takes everything down again
// and restores the old current folder.
#pragma once

#include <string>

// gameDir: the game folder (empty: the program's own folder). The result is
// the exit status: 0, or the status of the quit message (3 when a headless
// run stopped at its frame limit).
int RunProgram(const std::string& gameDir);

// Keeps the current folder as the old folder and makes the game folder
// current; nothing changes when it cannot be entered.
void SetExeFolderCurrent(const std::string& gameDir);

// The folder that was current before SetExeFolderCurrent, or "" when none.
const std::string& OldCurrentFolder();
