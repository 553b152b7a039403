// The catch puzzle (type 0): nine pieces of picture A and nine decoys from
// picture B drift across the screen; each true piece caught and dropped on
// its gap in a 3 x 3 grid fills it, and nine filled gaps clear the game.
#pragma once

#include "modes/minigame/mini_game_base.h"

class CMiniGamePuzzle9 : public CMiniGameBase {
 public:
  using CMiniGameBase::CMiniGameBase;
  int Init() override;
  int Calcu() override;
  int Print() override;

  struct Piece {
    int32_t floating, number, picture, sx, sy, x, y, vx, vy;
  };
  static constexpr int kPieces = 18;

  // Where grid place k lies (its size is one piece).
  static void PlaceAt(int k, int* x, int* y);
  // A new start on a side of the field, with a new speed.
  void Launch(int i);
  // A decoy's new part of its picture.
  void NewDecoySource(int i);

  Piece pieces[kPieces] = {};
  int32_t held = -1;
  int32_t placed[9] = {};
};
