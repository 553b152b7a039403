// An in-game calendar date (year, month, day with separators and the day of
// the week) drawn with a time font for the numbers and separators and a week
// font for the weekday; and the weekday of a Gregorian date.
#pragma once

#include "parts/window/number_font.h"

class CNameList;
class CPicture;

// 0 (Sunday) to 6 (Saturday); January and February count as months 13 and
// 14 of the previous year. Always in 0..6, also for negative years.
int DayOfWeek(int year, int month, int day);

class CGameDatePrint {
 public:
  // Reads the keys with the prefix "game" from the owner's list.
  explicit CGameDatePrint(CNameList* list);
  ~CGameDatePrint();
  CGameDatePrint(const CGameDatePrint&) = delete;
  CGameDatePrint& operator=(const CGameDatePrint&) = delete;

  // Draws the parts shown; no dirty rectangles (the owner redraws).
  void Print(int year, int month, int day, int offset_x, int offset_y);

  int yearFlag = 0, monthFlag = 1, dayFlag = 1, weekFlag = 1;
  int dateSlashFlag = 1;
  int yearSlash = 0, monthSlash = 0, daySlash = 0;
  int weekFirst = 1, weekSecond = 2;
  int timeWidth = 16, timeHeight = 16, timeStep = 16;
  int startX = 0, startY = 0;
  int yearZero = 1, yearX = 0, yearY = 0;
  int monthZero = 1, monthX = 0, monthY = 0;
  int dayZero = 1, dayX = 0, dayY = 0;
  int weekWidth = 16, weekHeight = 16, weekStep = 16;
  int weekX = 0, weekY = 0;
  int dateX = 0, dateY = 0;  // the offset the owner passes to Print
  CPicture* timePicture = nullptr;  // owned
  CPicture* weekPicture = nullptr;  // owned
  CNumberFont yearFont, monthFont, dayFont, weekFont;
};
