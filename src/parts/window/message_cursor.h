// The animated mark that shows that a message waits for a click, drawn over
// the finished frame in every frame the message screen asks for it. Four
// kinds: 1 an ordinary wait, 2 with automatic reading on, 3 and 4 the same
// for the second and third message kinds. Kinds 1 and 2 stand at fixed
// places; 3 and 4 follow a point the message screen gives (the end of the
// text). Each kind has its own strip of cells, its stepping and a repeating
// opacity fade; the pictures come from a table chosen by the player's and the
// script's cursor choice.
#pragma once

#include <vector>

#include "parts/floating_layer.h"

class CPicture;

class CMessageCursor : public CFloatingLayer {
 public:
  static constexpr int kFirstSlot = 2;
  static constexpr int kKinds = 4;

  // Reads the list "messageCursor", reserves the largest kind's size in slot
  // 2 and loads the four pictures for indices (0, 0).
  explicit CMessageCursor(CFloatingLayerBack* store);
  /* 0 */ ~CMessageCursor() override;
  /* 1 */ void Release() override;
  // Steps the cells of every kind by the frames elapsed and the fade by one.
  /* 5 */ virtual void Calcu(int elapsed);
  // Draws kind index i (0..3); with save, the screen under it is saved first.
  /* 6 */ virtual void Print(int i, int save);
  // The point kinds 3 and 4 follow.
  /* 7 */ virtual void SetPosition(int x, int y);

  void LoadPicture(int i);
  // What Print would draw now for kind index i: the cell, the opacity
  // (0 or below draws nothing) and the place.
  int DisplayedCell(int i) const;
  int Percent(int i) const;
  void Place(int i, int* x, int* y) const;
  const char* PictureName(int i) const;

  struct Kind {
    int width = 32, height = 32;
    int x = 0, y = 0;
    int pattern = 1, speed = 1, reverse = 0;
    int percentStart = 100, percentEnd = 100, percentLoop = 1, percentReverse = 1;
    CPicture* picture = nullptr;  // owned
    int loaded[2] = {-1, -1};
    int cell = 0, time = 0, fade = 0;
  };

  int fullFixX = 0, fullFixY = 0;
  int configCount = 1, scriptCount = 1;
  std::vector<const char*> names;  // 4 x config x script, point into the list
  Kind kinds[kKinds];
  int configIndex = 0, scriptIndex = 0;
  int followX = 0, followY = 0;

 private:
  void ReadKinds();
  void ReadNames();
};
