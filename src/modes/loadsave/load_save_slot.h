// One slot of the load and save screens: the slot file with the drawing of
// its summary in the look of the list "dataFile", and its cursor animation
// state. The screen places it and says how to draw it each frame.
#pragma once

#include "saves/data_file_setup.h"
#include "saves/common_data_file.h"

class CGameCallBack;
class CPicture;

class CLoadSaveSlot : public CCommonDataFile {
 public:
  enum Cursor { kNoCursor = 0, kSaveCursor = 1, kLoadCursor = 2, kOverwriteCursor = 3 };

  // background: the screen's picture the slot restores its area from (may
  // be null).
  CLoadSaveSlot(CGameCallBack* game, CDataFileSetup* setup, CPicture* background);

  // cursor: Cursor; confirm: 0, or while the chosen slot waits 1 + the
  // frames waited. save_screen picks the save bases; last_saved draws the
  // last-save animation.
  void PrintSlot(int cursor, int confirm, int file_number, int save_screen, int last_saved);
  void ResetCursorAnime();
  const SlotCursorAnime& Anime(int k) const { return anime_[k]; }

  int x = 0, y = 0;
  CPicture* background = nullptr;  // borrowed
  // The game's quick flags at the time the screen was entered.
  int quickSaveEnable = 0, quickLoadEnable = 0;

 private:
  void PrintThumbnail();
  void PrintSaveTime();
  void PrintTexts();
  void PrintCursor(int cursor, int confirm);
  int StatusInt(size_t offset) const;

  CGameCallBack* game_;
  CDataFileSetup* setup_;
  SlotCursorAnime anime_[CDataFileSetup::kAnimeCount];
  int yearVar_ = -1, dateVar_ = -1;
};
