// The game's own mouse pointer, drawn at the pointer position as the last
// floating part of each frame: an animated picture chosen from a table by
// the player's and the script's choice, optionally leaving a trail of fading
// copies (mode 1) or falling coloured sparks (mode 2).
#pragma once

#include <vector>

#include "parts/anime_rule.h"
#include "parts/floating_layer.h"

class CPicture;

class CGameMouse : public CFloatingLayer {
 public:
  static constexpr int kFirstSlot = 0;
  static constexpr int kSparks = 10;

  // Reads the list "gameMouse", reserves the cell size in slot 0, sets up the
  // counter and loads the picture for indices (0, 0).
  explicit CGameMouse(CFloatingLayerBack* store);
  /* 0 */ ~CGameMouse() override;
  /* 1 */ void Release() override;
  /* 5 */ virtual void Calcu(int elapsed);
  // Draws pointer state `state` with its hot point on (x, y); 1 when a
  // picture was there to draw, 0 when the game has no pointer picture.
  /* 6 */ virtual int Print(int x, int y, int state, int save);
  // Records this call's place in the trail ring and draws the trail.
  /* 7 */ virtual void PrintTrail(int x, int y, int state, int frame, int next_frame, int percent);

  const char* PictureName() const;
  int HasPicture() const;

  struct Spark {
    int x = 0, y = 0, vx = 0, vy = 0;
  };

  int trailLength = 5;  // z, 1..10
  int specialMode = 0;
  int configCount = 1, scriptCount = 1;
  int width = 32, height = 32;
  int hotX = 0, hotY = 0;
  const char* baseName = "ta_mouse";
  CAnimeCounter counter;
  std::vector<const char*> names;  // point into the list
  CPicture* picture = nullptr;     // owned
  int configIndex = 0, scriptIndex = 0;
  int loaded[2] = {-1, -1};
  // Rings of entries, zero at the start, room for 3 x z + 3 each: 3 x z
  // spark groups are used; 3 x z + 3 places for the copies, so that the
  // farthest copy (written 3 x z + 2 calls before) is still there.
  std::vector<int> ringX, ringY;
  std::vector<Spark> sparks;  // 3 x z groups of kSparks
  int write = 0, trailCount = 0;
  int written = 0;  // entries written so far, up to the ring size

 private:
  int Ring() const { return specialMode == 1 ? 3 * trailLength + 3 : 3 * trailLength; }
  int Wrap(int i) const { return ((i % Ring()) + Ring()) % Ring(); }
};
