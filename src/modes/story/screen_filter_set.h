// The filters a story screen can lay over the picture behind it (the page
// background of the message screen, the backlog's captured story screen):
// negative, grey, multiply and add/subtract, each over its own rectangle,
// applied in that order.
#pragma once

struct ScreenFilterSet {
  struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
  };
  int nega = 0, grey = 0;
  int multi[3] = {100, 100, 100};
  int delta[3] = {0, 0, 0};
  Rect negaRect, greyRect, multiRect, deltaRect;

  // The four rectangles become one.
  void SetAllRects(const Rect& r) { negaRect = greyRect = multiRect = deltaRect = r; }
  // Applies the filters that change anything; the caller marks the screen.
  void Apply() const;
};
