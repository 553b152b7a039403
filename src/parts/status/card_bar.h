// The layout of the card screen's bars: per bar type a size and a position,
// and the bar picture. No screen draws the bars; the card screen keeps this.
#pragma once

#include <memory>
#include <vector>

class CNameList;
class CPicture;

class CCardBar {
 public:
  struct Type {
    int sizeX = 100, sizeY = 30;
    int x = 0, y = 0;
  };

  explicit CCardBar(CNameList* list);
  ~CCardBar();
  CCardBar(const CCardBar&) = delete;
  CCardBar& operator=(const CCardBar&) = delete;

  int tate = 0;
  std::vector<Type> types;
  std::unique_ptr<CPicture> picture;
};
