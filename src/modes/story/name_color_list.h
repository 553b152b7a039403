// The speaker names of the message screen, each with its colour, read from
// a plain list of rows {name, R, G, B} (default "spt\namecol.xtx"). A first
// line that equals a listed name is a speaker name: it is coloured, may open
// the name window and picks the cell of the name picture.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class CNameList;

class CNameColorList {
 public:
  CNameColorList();
  ~CNameColorList();
  CNameColorList(const CNameColorList&) = delete;
  CNameColorList& operator=(const CNameColorList&) = delete;

  // Frees an earlier list, reads the file; 1 when it has at least one row.
  int Load(const char* file);
  void Release();
  // The row whose name equals the whole text, -1 when none.
  int Find(const char* text) const;
  // That row's colour 0xRRGGBB (each word's low 8 bits), white when none.
  uint32_t GetColor(const char* text) const;
  int Rows() const { return rows_; }

 private:
  std::unique_ptr<CNameList> list_;
  std::vector<uint32_t> colors_;
  int rows_ = 0;
};
