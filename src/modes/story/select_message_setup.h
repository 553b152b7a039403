// The settings of the choice screen, read once from its list
// "SelectMessage"; an absent key keeps its default.
#pragma once

#include <string>
#include <vector>

class CCommonGeneral;
class CGameCallBack;

// A picture with its place and size ("%sPrintX" and the rest).
struct SelectWindowSetup {
  int flag = 1;
  std::string fileName = "ta_win_select";
  int x = 0, y = 400, width = 800, height = 200;
};

// The cursor picture and its animation.
struct SelectCursorSetup {
  int patterns = 8, frame = 1, reverse = 0, printType = 0;
  int onMessage = 0;
  std::string fileName = "ta_select01";
  int sizeX = 469, sizeY = 27, deltaX = -8, deltaY = -2;
};

// The digits of the remaining time: one group of the digit printer.
struct SelectTimerDigits {
  int sizeX = 16, sizeY = 16;
  std::string fileName;
  int digits = 3, nextX = 16, leftFlag = 0, zeroFill = 0;
  int x = 0, y = 0;
};

struct SelectMessageSetup {
  int useScrollFlag = 0;
  int optionOk = 0;
  int backLogOk = 1;
  SelectWindowSetup window, timeLimitWindow;
  int firstAppearType = 0, firstAppearTime = 10;
  int clickingTime = 5;
  SelectCursorSetup cursor;
  int backPrintMode = 0;
  int backColor[3] = {0, 0, 0};
  std::string backFileName = "sel_bg";
  int messageX = 66, messageY = 383, nextX = 0, nextY = 30;
  int fontSize = 24;
  int rows = 4;  // messagePrintGyo: lead lines and choices together
  std::string backlogMessage;
  int backlogMessageColor[3] = {64, 192, 255};
  int backlogSelectColor[3] = {192, 232, 255};
  int windowOffSound = -1, windowOnSound = -1, selectSound = -1, backlogSound = -1;
  int timeLimitOptionOk = 0;
  int timerPrintType = 1;
  int timerColor1[3] = {0, 255, 0}, timerColor2[3] = {255, 0, 0};
  int timerSizeX = 100, timerSizeY = 32;
  bool timerSizeGiven = false;  // types 2-4 default to the picture's size
  std::string timerFileName;
  int timerCells = 1;
  int timerX = 0, timerY = 0, timerSide = 1;
  int timerTimePrintFlag = 0;
  SelectTimerDigits seconds, rest;

  // The special layouts: choice counts 1..specialCount.
  int specialCount = 0;
  std::string specialWindowFileName;
  int specialWindowSizeX = 800, specialWindowSizeY = 60;
  int centeringFlag = 0, centerAreaSizeX = 800;
  // place[i - 1][j - 1]: choice j of i.
  std::vector<std::vector<std::pair<int, int>>> specialPlaces;
  // The variable of choice j's window cell (-1 none).
  std::vector<int> specialWindowVar;
  SelectCursorSetup specialCursor;
  int specialMessageX = 0, specialMessageY = 0, specialFontSize = 24;
};

// Reads the list of the mode (already loaded); the game looks up the
// variable names of the special windows.
void ReadSelectMessageSetup(const CCommonGeneral& mode, CGameCallBack* game, SelectMessageSetup* setup);
