// The pick of a gallery's board or thumbnail grid: the cell under the
// pointer, and a clicked cell that blinks for kBlinkLength frames before
// its screen opens. While the back button's click time runs, the pick is
// held (-2) so that no cell takes the click.
#pragma once

class CCommonButton;
class CMouseStatus;

struct GalleryPick {
  static constexpr int kBlinkLength = 8;

  int picked = -1, blink = 0, previousHover = -1, hover = -1;

  // Nothing pointed or picked.
  void Reset() {
    picked = previousHover = hover = -1;
    blink = 0;
  }
  // One frame of a pick's blink: true when it has run out.
  bool Blinked() { return --blink < 1; }
  // True while the back button holds the board.
  bool HeldByBack(const CCommonButton* back);
  // The hover follows the cell under the pointer (hit, -1 for none); a left
  // click on one picks it and starts the blink: true then.
  bool Follow(const CMouseStatus* mouse, int hit);
  bool HoverChanged() const { return hover != previousHover; }
  // Whether cell i is drawn changed in this frame: it lost or took the hover.
  bool HoverMoved(int i) const { return HoverChanged() && (i == previousHover || i == hover); }
};
