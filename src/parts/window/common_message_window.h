// The frame picture behind the message text and, optionally, the name
// window behind the speaker's name, from the settings list "messageWindow".
// Each has a table of pictures chosen by the player's window, the script's
// window and a font-size type; the body is drawn at the player's window
// opacity, optional opaque rows of the same picture under and over it.
#pragma once

#include <vector>

#include "parts/basic_setup.h"

class CPicture;

class CCommonMessageWindow : public CBasicSetup {
 public:
  CCommonMessageWindow();
  /* 0 */ ~CCommonMessageWindow() override;
  /* 1 */ virtual void Release();
  // Draws the window (when show) and the name window (when showName too),
  // each moved by the offset.
  /* 2 */ virtual void Print(int show, int show_name, int offset_x = 0, int offset_y = 0);
  // Print with the window's top-left on (x, y); the name window moves with it.
  /* 3 */ virtual void PrintAt(int show, int show_name, int x, int y);

  void LoadSetup();
  void LoadWindowPicture();
  void LoadNameWindowPicture();
  // The table entry (config, script, font type) of a table, indices held to
  // their counts; "sys\" + it is the picture.
  const char* WindowName() const;
  const char* NameWindowName() const;

  int configCount = 1, scriptCount = 1, fontTypeCount = 1;
  int windowRows = 0, nameRows = 0;  // bit 0 the over row, bit 1 the under row
  int x = 0, y = 300, width = 640, height = 180;
  int nameWindowFlag = 0;
  int nameX = 0, nameY = 200, nameWidth = 640, nameHeight = 100;
  std::vector<const char*> windowNames, nameWindowNames;  // point into the list
  CPicture* windowPicture = nullptr;  // owned
  CPicture* namePicture = nullptr;    // owned
  int configIndex = 0, scriptIndex = 0, fontTypeIndex = 0;
  int windowLoaded[3] = {-1, -1, -1};
  int nameLoaded[3] = {-1, -1, -1};
  int percent = 100;

 private:
  void ReadNames(std::vector<const char*>* table, const char* base, const char* fallback);
  int Index() const;
  void Current(int out[3]) const;
  // Steps 3 to 5: the under row, the body at the percent, the over row.
  void PrintFrame(CPicture* picture, int rows, int px, int py, int w, int h) const;
};
