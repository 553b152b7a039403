// The card screen's power marks: rows of one mark cell of a strip, drawn for
// a power index with the index's own seat and print type (taken from the
// card screen's shared tables unless the settings list gives its own).
#pragma once

#include <memory>

#include "parts/status/card_picture.h"

class CNameList;
class CPicture;

class CCardPowerPrint {
 public:
  CCardPowerPrint(CNameList* list, const CardPowerTables& shared);
  ~CCardPowerPrint();
  CCardPowerPrint(const CCardPowerPrint&) = delete;
  CCardPowerPrint& operator=(const CCardPowerPrint&) = delete;

  // count marks of power index k from (x + "cardPowerPrintX", y +
  // "cardPowerPrintY"), each next one moved by the step; the third and fourth
  // arguments are not used.
  void Print(int count, int k, int ignored1, int ignored2, int x, int y);

  CardPowerTables tables;
  int byCard = 0, cardNumber = 1, byStatus = 0;
  int printX = 10, printY = 10, sizeX = 16, sizeY = 16, nextX = 16, nextY = 0;
  CPicture* picture = nullptr;  // the strip, its own unless set otherwise

 private:
  std::unique_ptr<CPicture> own_;
};
