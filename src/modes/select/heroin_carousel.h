// The carousel of the heroine selection screen: n pictures on an ellipse
// seen from the front, the front one highest and opaque, the others moved
// along the ellipse and fainter towards the back. A turn moves every place
// by one step over the turn's frames. All integer arithmetic is done in
// the order the screen's rule gives it; the sine and cosine keys are cut
// towards zero after adding 0.5.
#pragma once

#include <vector>

struct CarouselSetup {
  int turnFrame = 10;  // at least 1
  int deltaAngle = 15;
  int circleX = 250, circleY = 120;
  int percent1 = 20, percent2 = 110;
};

struct CarouselPlace {
  int angle;    // 0..359 degrees; the front entry at 90 + deltaAngle at rest
  int key;      // draw order: back first
  int dx, dy;   // shift from the picture's own position
  int percent;  // opacity 1..100
};

// Entry i's place, with front entry f of n, turn frame counter and
// direction (0 at rest, +1 or -1).
CarouselPlace CarouselPlaceOf(const CarouselSetup& s, int n, int front, int i, int counter, int direction);
// The entries 0..n-1 in drawing order: an exchange sort on the keys, each
// later entry with a strictly smaller key swapped into the position.
std::vector<int> CarouselDrawOrder(const std::vector<CarouselPlace>& places);
