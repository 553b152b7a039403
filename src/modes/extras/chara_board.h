// The character board the picture and scene galleries open on: one button
// per character, laid out in a grid or at custom positions, drawn from a
// sheet in one of four ways, with a hover cursor, an optional mask hit, the
// per-character and overall percents from digit strips, characters that
// appear only above a percent or while a variable is set, and an 8-frame
// blink before the chosen character's screen opens. The two galleries give
// the counts, percents and what a pick opens.
#pragma once

#include <memory>
#include <vector>

#include "modes/extras/gallery_pick.h"
#include "modes/play/play_screen.h"
#include "parts/window/number_font.h"

class CPicture;

class CCharaBoard : public CPlayScreen {
 public:
  CCharaBoard(CGameCallBack* game, int mode, const char* list, const char* background, const char* sheet,
              const char* cursor, const char* digits, int percentSignDefault);
  ~CCharaBoard() override;

  int Calcu() override;
  int Print() override;
  int Init() override;
  void PrintForEnterScreen() override { Print(); }

  // The first available character whose button holds (x, y), or -1.
  int HitTest(int x, int y) const;
  int CharaCount() const { return count_; }
  int Available(int i) const { return i >= 0 && i < count_ ? available_[static_cast<size_t>(i)] : 0; }
  int Picked() const { return pick_.picked; }
  int BlinkCount() const { return pick_.blink; }
  int Hover() const { return pick_.hover; }
  int TotalPercent() const { return total_; }
  // Whether character i shows its highlight in this frame.
  bool Highlighted(int i) const;
  struct Point {
    int x, y;
  };
  Point Position(int i) const { return positions_[static_cast<size_t>(i)]; }

 protected:
  // What the scene gallery's board does differently.
  struct Variant {
    bool scene = false;  // no availability keys, triangle layout, custom range
    const char* sheetKey = "filenameChara";
    int sizeDefault = 32;
  };
  // Read by the derived constructor once it knows its count.
  void ReadBoardSetup(int count, const Variant& variant);
  // Drawn over a button after its percent (the scene board's heart).
  virtual void PrintMark(int /*i*/, bool /*highlighted*/) {}
  virtual int RowPercent(int i) = 0;
  virtual int AllPercent() = 0;
  // Leaves for the picked character's screen.
  virtual int Open(int i) = 0;

 private:
  void PlaceTriangle(int type, int n);
  void PrintButton(int i);
  void PrintButtonOn(int i);
  void PrintPercent(CNumberFont* font, int x, int y, int value, int sign, int step);
  void PrintTotal();
  void Restore(int i);

  const char* backgroundName_;
  const char* sheetName_;
  const char* cursorName_;
  const char* digitsDefault_;
  int cursorMode_ = 1, pictureMode_ = 0, sizeX_ = 32, sizeY_ = 32, columns_ = 1;
  int cursorColor_[3] = {128, 0, 255};
  int cursorPercent_ = 50, cursorPrintType_ = 1, sheetColumns_ = 1;
  int baseX_ = 0, baseY_ = 0, nextX_ = 32, nextY_ = 0;
  CPicture* cursor_ = nullptr;
  std::vector<Point> positions_;
  int count_ = 1;
  int custom_ = 0;
  int totalPrint_ = 1, charaPrint_ = 1, totalSign_ = 1, charaSign_ = 1;
  int totalX_ = 0, totalY_ = 0, totalSizeX_ = 0, totalSizeY_ = 0, totalNextX_ = 0;
  int charaX_ = 0, charaY_ = 0, charaSizeX_ = 0, charaSizeY_ = 0, charaNextX_ = 0;
  CNumberFont totalFont_, charaFont_;
  GalleryPick pick_;
  int maskHit_ = 0;
  int total_ = 0;
  std::vector<int> available_, appearPercent_, appearVar_;
  Variant variant_;
};
