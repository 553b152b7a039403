// The buttons a screen draws over a background that stays as it is (its
// picture, or a back script at rest), as the screen showed them last: each
// button's place and look and the background under it. When some buttons
// look otherwise and none of those overlaps another button, the background
// is put back under them and they alone are drawn again (CCommonButton::Print
// draws a button whose look changed); anything else wants a whole redraw, as
// does a screen whose own part of the look changed.
//
// Each frame: Begin, Add every button the screen will draw (in drawing
// order), InPlace to learn whether the frame can stay a partial one, then,
// once the background is drawn or kept, AfterBackground.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "parts/floating_layer_back.h"

class CCommonButton;

class CShownButtons {
 public:
  // Starts this frame's list with what the screen itself shows besides its
  // buttons (its page, its background picture and the like).
  void Begin(std::initializer_list<int64_t> screenLook);
  // A button the screen draws this frame; hidden ones and those without a
  // picture are not drawn and are left out.
  void Add(const CCommonButton* button);
  // True when this frame draws what changed in place: the screen's own look
  // and the list of buttons and their places are as last drawn, and every
  // button that looks otherwise has its background kept and overlaps no
  // other button.
  bool InPlace() const;
  // After the background: a whole redraw keeps what lies under every
  // button; a partial frame puts it back under the buttons that look
  // otherwise, so that they are drawn on what a whole redraw would give.
  // This frame's list then becomes the one shown.
  void AfterBackground(bool whole);

  // The buttons of the list last shown (what tests look at).
  size_t ShownCount() const { return shown_.buttons.size(); }

 private:
  struct List {
    std::vector<int64_t> screen;
    std::vector<const CCommonButton*> buttons;
    std::vector<int32_t> places;  // x, y, width, height for each button
    std::vector<int64_t> looks;   // every button's look, one after the other
    std::vector<size_t> lookEnds;
    void Clear();
  };
  // The screen's look, the buttons and their places are as last shown.
  bool SameList() const;
  // Button i (of a list the same as the one shown) looks otherwise.
  bool Changed(size_t i) const;
  bool OverlapsAnother(size_t i) const;
  // The part of button i on the screen (x, y, w, h together or not at all);
  // false when none of it is.
  bool OnScreen(size_t i, int* x = nullptr, int* y = nullptr, int* w = nullptr, int* h = nullptr) const;

  List now_, shown_;
  // The background under button i of the list shown, in slot i.
  CFloatingLayerBack backs_;
};
