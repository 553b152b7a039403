// The replacement strings the text printer puts into messages: 100 user
// strings, which belong to one play-through and go into every save slot as
// the sub-data "okikae", and 100 system strings, which belong to the player
// and live in the system file. A stored string is at most 32 bytes followed
// by two zero bytes (a double-byte text cut inside a character still ends
// cleanly); the rest of its 64-byte entry is unused.
#pragma once

#include "parts/auto_save_sub_data.h"

class CNameList;

class COkikaeData : public CAutoSaveSubData {
 public:
  static constexpr int kCount = 100;
  static constexpr int kBytes = 64;
  static constexpr int kTextBytes = 32;
  static constexpr int kRecordBytes = kCount * kBytes;  // 6400

  // Fills both tables with their own names (double-byte text, or the
  // "replace%02d" / "system%02d" forms with single-byte text); with
  // read_list set, reads "qoz\okikae.xtx" over them.
  explicit COkikaeData(int read_list, int single_byte = 0);
  ~COkikaeData() override;

  /* 1 */ void Release() override;
  // The user table, 6400 bytes.
  /* 2 */ void SaveData(char* destination, int chunk_index) override;
  // Takes 6400 bytes as the user table and cuts every entry to 32 bytes and
  // two zero bytes, so an entry without its terminator never reads past it.
  /* 3 */ void LoadData(const char* source, int chunk_index) override;

  // Entry n of a table for 0 <= n < its count, else null.
  const char* GetOkikae(int n) const;
  const char* GetSystemOkikae(int n) const;
  // Stores at most 32 bytes and two NUL bytes when n lies inside the table.
  void SetOkikae(int n, const char* text);
  void SetSystemOkikae(int n, const char* text);
  // Applies the pairs of a list (key, value): "S5" or "s5" for system
  // string 5, "5" for user string 5; pairs without value or with a number
  // outside 0..99 are skipped; a later pair wins.
  void ApplyList(const CNameList* pairs);

  int useDefault = 0;
  int userCount = kCount;
  int systemCount = kCount;
  char user[kCount][kBytes] = {};
  char system[kCount][kBytes] = {};
  CNameList* list = nullptr;  // "qoz\okikae.xtx" when it was read, owned
};

// The object the text printer reads, or null (both counts then count as 0).
extern COkikaeData* g_pOkikaeData;
