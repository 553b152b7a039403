// The variable overlay of debug mode: a page of twenty game variables with
// their names and values, one of them marked, drawn over the finished frame
// on a box of its own colour; the arrow and page keys move the mark, Left
// and Right change the marked variable, numpad + steps the box's opacity.
#pragma once

class CGameCallBack;

class CPrintDebugParam {
 public:
  static constexpr int kPage = 20;
  static constexpr int kVariables = 1000;

  explicit CPrintDebugParam(CGameCallBack* game);
  virtual ~CPrintDebugParam() = default;
  CPrintDebugParam(const CPrintDebugParam&) = delete;
  CPrintDebugParam& operator=(const CPrintDebugParam&) = delete;

  // The page of the marked variable, drawn into the back buffer as the last
  // thing before the frame is shown.
  void Print();
  // The box behind the page.
  void PrintBox();
  // within: the mark moves inside its page and wraps there; else over all
  // the variables.
  void MoveIndex(int step, int within);
  // A key of the overlay; true when it was one (a full redraw is due).
  bool OnKey(int key, int shift, int ctrl, int overlay_on);

  CGameCallBack* game;
  int index = 300;
  int pageSize = kPage;
  int box = 0;
  int boxRed = 64, boxGreen = 192, boxBlue = 128;
  int boxAlpha = 75;
  int highlight = 0;  // "vistaDebug"
};
