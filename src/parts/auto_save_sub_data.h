// The base of the parts whose state goes into every save slot as an
// extension chunk (the face picture and the replacement strings), and the
// table of their kinds by name.
#pragma once

#include <cstdint>

class CAutoSaveSubData {
 public:
  CAutoSaveSubData() = default;
  CAutoSaveSubData(const CAutoSaveSubData&) = delete;
  CAutoSaveSubData& operator=(const CAutoSaveSubData&) = delete;

  /* 0 */ virtual ~CAutoSaveSubData() = default;
  /* 1 */ virtual void Release() {}
  // Writes the record (dataSize bytes) into destination.
  /* 2 */ virtual void SaveData(char* /*destination*/, int /*chunk_index*/) {}
  // Reads the record back; the save layer hands over at least dataSize
  // bytes, zero-padded.
  /* 3 */ virtual void LoadData(const char* /*source*/, int /*chunk_index*/) {}

  int32_t dataSize = 0;
};

// Loads a part's record from a save chunk of `size` bytes: a chunk shorter
// than the record is refused (0) and the part keeps its state; else the
// part's LoadData and 1.
int LoadSubData(CAutoSaveSubData* part, const char* source, long long size, int chunk_index);

// The sub-data kinds, numbered from 1.
enum { kSubDataFace = 1, kSubDataOkikae = 2 };

// The number of the kind whose name equals name without regard to ASCII
// case ("face", "okikae"), -1 when none does.
int GetSubDataType(const char* name);
