// The picture gallery's lists "spt\cglist%d%d.xtx", one per row (row 0 is
// file 01). Every word is one picture entry of its row in column order:
//   ["@"] ["!"] ["#" number sep kind "/"] ["[" parameters "]"] name
#pragma once

#include <vector>

class CGalleryFlags;
class CNameList;

class CCgList {
 public:
  explicit CCgList(CGalleryFlags* flags);  // borrows the flags
  ~CCgList();
  CCgList(const CCgList&) = delete;
  CCgList& operator=(const CCgList&) = delete;

  // Reads rows 1..rowCount unless rows are loaded.
  void Load(int rowCount);
  void Release();

  int GetRowCount() const { return rowCount_; }
  int GetColumnCount(int row) const;
  // The entry's word, or null out of range; strip: the name after the
  // prefixes.
  const char* GetName(int row, int column, int strip);
  int CheckCG(int row, int column);
  int GetCGNumber(int row, int column);
  int GetCGType(int row, int column);
  // One value of the bracket block: 0/1 horizontal/vertical direction (-1),
  // 2/3 their first number (1), 4/5 second (-1), 6/7 third (-1); other 1.
  int ParseEntry(int type, int row, int column);
  int GetPercent() const;
  int GetRowPercent(int row) const;
  // Move the current column to the next / previous seen one, cyclically;
  // they give the current column.
  int Next();
  int Prev();
  void SetAll();

  int currentColumn = 0;
  int currentRow = 0;

 private:
  const char* Word(int row, int column) const;
  void ParseNumbers(int row, int column);
  int Seen(int row, int column) const;

  CGalleryFlags* systemFile_;
  std::vector<CNameList*> rows_;
  int rowCount_ = 0;
  std::vector<int> columns_;
  std::vector<std::vector<int>> cache_;  // picture number, kind per entry; -1 until parsed
};
