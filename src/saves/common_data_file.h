// One save slot file "data%d.sav" in the save folder. The object frames the
// chunks, stamps the time and keeps what the slot display shows (the INFO
// and GAMESTATUS records, the thumbnail, and on request the variables); the
// game object fills and takes the bodies. A file is written whole in one
// replacement, so a failed save leaves the previous one; a file is checked
// whole before any of it reaches the game, so a damaged one changes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "saves/slot_file_layout.h"

class CSlotGame;

class CCommonDataFile {
 public:
  // The thumbnail size of the slot display (below 1: the game's own);
  // keep_vars: the display prints values from the game variables.
  explicit CCommonDataFile(CSlotGame* game, int thumb_width = -1, int thumb_height = -1, int keep_vars = 0);
  virtual ~CCommonDataFile();
  CCommonDataFile(const CCommonDataFile&) = delete;
  CCommonDataFile& operator=(const CCommonDataFile&) = delete;

  // 0 when written, -1 when the file could not be written whole (the old
  // one, if any, is still there).
  int Save(int number);
  // -1 when the file cannot be read or does not hold together (nothing was
  // handed to the game), or when the game refused a record; else the saved
  // mode.
  int Load(int number);
  // The summary of slot number: 1 and hasData set when the file holds
  // together; 0 otherwise, with broken set when it exists but was refused.
  // The kept records are cleared first, so a failed read shows nothing of
  // the slot read before.
  int LoadSlotInfo(int number);
  // From the last summary: -1 newer than the game, 0 same minor version, 1
  // an older minor version, 2 an older major one (or an older minor one
  // saved on the message screen or in a called choice).
  int CheckVersion() const;
  // The size of extension entry index changed (modes and sub-data set
  // theirs at run time).
  void SetExtSaveSize(int index, int size);

  // "<save folder>\data<number>.sav".
  static std::string FileName(int number);

  int slotNumber = -1;
  int hasData = 0;
  int broken = 0;
  uint8_t info[kSlotInfoBytes] = {};
  uint8_t gameStatus[kSlotGameStatusBytes] = {};
  int thumbWidth = 0, thumbHeight = 0;
  std::vector<uint32_t> thumbnail;  // thumbWidth x thumbHeight, rows top down
  std::vector<uint8_t> gameVar;     // the GAMEVAR chunk, when kept

 private:
  // Reads and checks the file; false (with broken set) when it does not
  // hold together.
  bool ReadChecked(int number, std::vector<uint8_t>* bytes, SlotFileSummary* summary);
  void TakeThumbnail(const uint8_t* chunk, int width, int height);

  CSlotGame* game_;
  int keepVars_ = 0;
  std::vector<int> extSizes_;
  int hasOmake_ = 0;
  int hasCutin_ = 0;
  int version_ = 0;
  size_t maxChunk_ = 0;
};
