// What the mini-game screen keeps and works out besides the games: its
// areas as the "miniGame" list gives them, the result an area writes when its
// game is solved, the choice of the two puzzle pictures, the folder of a
// puzzle picture and the bouncing congratulation.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CSetupList;

struct MiniGameArea {
  static constexpr int kMaxPairs = 127;
  int32_t checkX = 0, checkY = 0, checkWidth = 16, checkHeight = 16;
  int32_t ownerMode = 15;
  int32_t checkVar = -1;   // must be non-zero for the area to be live; -1 always live
  int32_t resultVar = -1;  // -1 none
  int32_t resultType = 0;  // 0 none, 1 set 1, 2 add 1, 3 set bit (index & 31)
  std::vector<const char*> pages;  // intro page pictures (names live in the list)
  int32_t exitX = 0, exitY = 0;
  // Picture and scene pairs (row, entry), both from 1, at most 127 each.
  std::vector<std::pair<int32_t, int32_t>> pictures, scenes;
};

// N areas ("miniGameCheckNumber", default `defaultCount`) with the list's
// carry-over defaults; variable names through `varNumber` (-1 when the list
// lacks them); the exit position defaults to (exitX, exitY).
std::vector<MiniGameArea> ReadMiniGameAreas(const CSetupList& list, int defaultCount, int exitX, int exitY,
                                            const std::function<int(const char*)>& varNumber);

// The result variable's new value when area `index` is solved; its old
// value for the types that write nothing.
int32_t MiniGameResult(int type, int32_t value, int index);

// A seen picture-list entry may become a puzzle picture unless it is a
// variant ("@") without "sabunOkFlag", an extra ("!" after an optional "@")
// without "allOkFlag", or its picture name begins with "ta".
bool IsPuzzleCandidate(const char* entry, const char* strippedName, bool sabunOk, bool allOk);
// The two picks among `count` candidates (count at least 1): the second
// moves on by one when it equals the first.
void PickPuzzlePictures(int count, int* first, int* second);
// "ev\", "bg\", "ta\" by the name's first two letters in any case, else
// "sys\", before the name.
std::string PuzzlePicturePath(const char* name);

// The congratulation picture bouncing in a screen of W x H.
struct CongratulationMotion {
  int32_t x = 0, y = 0, dx = 4, dy = 0;
  void Start(int W, int H) { x = W / 2, y = H / 2, dx = 4, dy = 0; }
  void Move(int W, int H, int w, int h);
};
