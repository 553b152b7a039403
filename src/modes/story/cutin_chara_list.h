// Cut-in display: in this mode every speech is drawn at its character's own
// place on the screen, in a translucent box or a window picture, instead of
// in the message window. CCutinCharaList is the table of characters read
// from "spt\cutinChara.xtx" (rows of 16 words, row 0 a header); CCutinWindow
// keeps a few of the window pictures "sys\<base><n>" loaded at a time.
#pragma once

#include <memory>
#include <vector>

class CNameList;
class CPicture;

// One row of the table, the defaults standing for a missing or bad row.
struct CutinChara {
  int x = 0, y = 0;           // text position of the first line
  int stepX = 0, stepY = 30;  // step from line to line
  int box = 1;                // 1 box sized to the text, >= 2 fixed width, < 0 window picture -box
  int padX = 0, padY = 0;
  int red = 128, green = 255, blue = 192, level = 50;
  int fontDelta = 0;
};

class CCutinCharaList {
 public:
  static constexpr int kRowWords = 16;

  CCutinCharaList();
  ~CCutinCharaList();
  CCutinCharaList(const CCutinCharaList&) = delete;
  CCutinCharaList& operator=(const CCutinCharaList&) = delete;

  // Reads "spt\cutinChara.xtx"; a missing file leaves a table without rows.
  void Load();
  void Release();
  int Rows() const { return rows_; }
  // A character number names a row: at least 2 rows and 1 <= i < rows.
  bool IsValid(int i) const { return rows_ >= 2 && i >= 1 && i < rows_; }
  // The name word of row i, "エラー" (Shift-JIS) for an invalid i.
  const char* GetName(int i) const;
  // The row's values, the defaults for an invalid i.
  CutinChara Row(int i) const;
  // (text X - padding X, text Y - padding Y); (0, 0) for an invalid i.
  void GetWindowPos(int i, int* x, int* y) const;
  // The box around n lines of font size f whose longest line has print
  // length longest.
  void GetBoxSize(int i, int f, int n, int longest, int* width, int* height) const;
  // Whether a speech's first line is the character's name line: its name
  // starts with "*" or equals the line.
  bool IsNameLine(int i, const char* line) const;

 private:
  std::unique_ptr<CNameList> list_;
  int rows_ = 0;
};

class CCutinWindow {
 public:
  // Base name (null: "ta_cutinwindow") and slot count (at least 1).
  CCutinWindow(const char* base, int slots);
  ~CCutinWindow();
  CCutinWindow(const CCutinWindow&) = delete;
  CCutinWindow& operator=(const CCutinWindow&) = delete;

  void Release();
  // Makes window picture n current, loading it into a slot when no slot
  // holds it; 0 (and no current window) when it cannot be loaded.
  int Select(int n);
  // The current picture at (x, y): opaque with its mask at opacity 100,
  // else blended at the opacity.
  void Print(int x, int y);
  int Current() const { return current_; }
  int SlotNumber(int slot) const { return slot >= 0 && slot < slotCount_ ? numbers_[slot] : -1; }

  int opacity = 100;

 private:
  char base_[64] = {};
  int slotCount_ = 1;
  std::vector<std::unique_ptr<CPicture>> pictures_;
  std::vector<int> numbers_;
  int current_ = -1;
};
