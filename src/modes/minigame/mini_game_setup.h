// What the "miniGame" settings list makes of the mini-game table: the sound
// of each request, the kind pictures with their cell sizes, and the games in
// creation order with their parameters. The mini-game screen builds its
// table so, and so does the zav-minigame tool.
#pragma once

#include <functional>

class CAllMiniGame;
class CPicture;
class CSetupList;

// "miniGame%sSound" per request name: a 1-based system sound number, -1 for
// none (values below 1, and requests 6 to 15, which have no key).
void ReadMiniGameSounds(const CSetupList& list, int sounds[16]);

// "%sPicFileName" per kind: the picture through `picture` (the screen's
// cached interface pictures) and "%sPicSizeX", "%sPicSizeY" for its cells;
// the narrow card sheet flag from the trump picture's width.
void ReadMiniGameKinds(const CSetupList& list, CAllMiniGame* table, const std::function<CPicture*(const char*)>& picture);

// "addMiniGame" games from "miniGame%d" (type + 1) with the parameters
// "miniGame%d%s" that are present; a number without a type, or a game the
// table refuses, adds no game. Gives the number of games made.
int CreateMiniGames(const CSetupList& list, CAllMiniGame* table);
