/*
 * Lays out and draws a calendar date as up to four fields, and works out the weekday from the date
 * itself. The constructor reads the settings once, places each field after the one before unless
 * the list gives it a place, and then hands pictures and cell sizes to one number font per field.
 * Print only adds the caller's offset to the stored places, so changing a place setting later does
 * not move the fields after it.
 */
#include "parts/window/game_date_print.h"

#include <cstdio>
#include <new>

#include "base/graphics/picture.h"
#include "base/lists/setup_list.h"
#include "parts/window/sys_picture.h"

// In 64 bits, so that no variable date overflows, and held to 0..6 for
// the years before 0 as well.
int DayOfWeek(int year, int month, int day) {
  // Counting January and February in the previous year puts the leap day at the end of the counted
  // year. For 1 January 2000, m is 13 and y is 1999: 35 + 1999 + 499 - 19 + 4 + 1 = 2519, and 2519
  // % 7 = 6, a Saturday.
  long long y = year, m = month;
  if (m <= 2) {
    y -= 1;
    m += 12;
  }
  const long long w = (13 * m + 8) / 5 + y + y / 4 - y / 100 + y / 400 + day;
  return static_cast<int>((w % 7 + 7) % 7);
}

namespace {

constexpr const char* kPrefix = "game";

}  // namespace

CGameDatePrint::CGameDatePrint(CNameList* list) {
  CSetupList s(list);
  char key[128];
  // Defaults that depend on other settings are assigned just before the get that may replace them,
  // so the order of these calls matters.
  auto get = [&](int* field, const char* format) {
    std::snprintf(key, sizeof key, format, kPrefix);
    s.GetInt(field, key);
  };
  get(&yearFlag, "%sYearPrintFlag");
  get(&monthFlag, "%sMonthPrintFlag");
  get(&dayFlag, "%sDayPrintFlag");
  get(&weekFlag, "%sWeekPrintFlag");
  get(&dateSlashFlag, "%sDateSlashPrintFlag");
  // A separator value n selects cell 9 + n in Print, and 0 draws none. With both flags 1 the
  // default is 2, so cell 11; a hidden year gives 0.
  yearSlash = yearFlag * dateSlashFlag * 2;
  get(&yearSlash, "%sYearSlashPrintFlag");
  monthSlash = monthFlag * dateSlashFlag * 2;
  get(&monthSlash, "%sMonthSlashPrintFlag");
  get(&daySlash, "%sDaySlashPrintFlag");
  get(&weekFirst, "%sWeekYouPrintFlag");
  get(&weekSecond, "%sWeekBiPrintFlag");

  const bool timeShown = yearFlag || monthFlag || dayFlag;
  // Without any number field the time picture stays null, and Print does not reach the three fonts
  // that were given it.
  if (timeShown) {
    const char* name = "ta_font";
    std::snprintf(key, sizeof key, "filename%sTimeFont", kPrefix);
    s.GetString(&name, key);
    timePicture = NewSysPicture(name);
    get(&timeWidth, "%sTimeFontSizeX");
    get(&timeHeight, "%sTimeFontSizeY");
    timeStep = timeWidth;
    get(&timeStep, "%sTimeFontNextX");
  }
  get(&startX, "%sTimePrintX");
  get(&startY, "%sTimePrintY");
  int rx = startX, ry = startY;  // the running point
  // A number field at the running point unless placed; the point moves on
  // by its width in digits (and its slash).
  auto field = [&](int* zero, int* x, int* y, const char* zeroKey, const char* xKey, const char* yKey, int chars) {
    get(zero, zeroKey);
    *x = rx, *y = ry;
    get(x, xKey);
    get(y, yKey);
    // With a start of 100 and a step of 16, the year stands at 100, the month at 100 + 5 * 16 =
    // 180 and the day at 180 + 3 * 16 = 228. A field that is placed explicitly also moves those
    // that follow it.
    rx = *x + chars * timeStep, ry = *y;
  };
  if (yearFlag) field(&yearZero, &yearX, &yearY, "%sYearUpZeroPrintFlag", "%sYearPrintX", "%sYearPrintY", 5);
  if (monthFlag) field(&monthZero, &monthX, &monthY, "%sMonthUpZeroPrintFlag", "%sMonthPrintX", "%sMonthPrintY", 3);
  if (dayFlag)
    field(&dayZero, &dayX, &dayY, "%sDayUpZeroPrintFlag", "%sDayPrintX", "%sDayPrintY", daySlash ? 3 : 2);
  if (weekFlag) {
    const char* name = "ta_font";
    std::snprintf(key, sizeof key, "filename%sWeekFont", kPrefix);
    s.GetString(&name, key);
    weekPicture = NewSysPicture(name);
    weekWidth = timeWidth, weekHeight = timeHeight;
    get(&weekWidth, "%sWeekFontSizeX");
    get(&weekHeight, "%sWeekFontSizeY");
    weekStep = weekWidth;
    get(&weekStep, "%sWeekFontNextX");
    weekX = rx, weekY = ry;
    get(&weekX, "%sWeekPrintX");
    get(&weekY, "%sWeekPrintY");
  }
  get(&dateX, "%sDatePrintX");
  get(&dateY, "%sDatePrintY");
  // The fonts take the sizes, steps and zero flags as arguments, so they are set up after the last
  // of these has been read.
  yearFont.Init(timePicture, timeWidth, timeHeight, 4, timeStep, yearZero, 0);
  monthFont.Init(timePicture, timeWidth, timeHeight, 2, timeStep, monthZero, 0);
  dayFont.Init(timePicture, timeWidth, timeHeight, 2, timeStep, dayZero, 0);
  weekFont.Init(weekPicture, weekWidth, weekHeight, 1, weekStep, 0, 0);
}

CGameDatePrint::~CGameDatePrint() {
  delete timePicture;
  delete weekPicture;
}

void CGameDatePrint::Print(int y, int m, int d, int ox, int oy) {
  if (yearFlag) {
    yearFont.Print(yearX + ox, yearY + oy, y, 4);
    if (yearSlash) yearFont.PrintCell(yearX + ox + 4 * timeStep, yearY + oy, 9 + yearSlash);
  }
  if (monthFlag) {
    monthFont.Print(monthX + ox, monthY + oy, m, 2);
    if (monthSlash) monthFont.PrintCell(monthX + ox + 2 * timeStep, monthY + oy, 9 + monthSlash);
  }
  if (dayFlag) {
    dayFont.Print(dayX + ox, dayY + oy, d, 2);
    if (daySlash) dayFont.PrintCell(dayX + ox + 2 * timeStep, dayY + oy, 9 + daySlash);
  }
  if (weekFlag) {
    weekFont.Print(weekX + ox, weekY + oy, DayOfWeek(y, m, d), 1);
    if (weekFirst) weekFont.PrintCell(weekX + ox + weekStep, weekY + oy, 9 + weekFirst);
    if (weekSecond) weekFont.PrintCell(weekX + ox + 2 * weekStep, weekY + oy, 9 + weekSecond);
  }
}
