/*
 * Holds the script values in memory and moves them to and from disk as one table. Construction
 * loads it, SetValue only changes memory and marks it, and nothing reaches the disk until Save,
 * which writes the "sav" file and not "org".
 */
#include "saves/result_file.h"

#include "host/byte_order.h"
#include "saves/save_chunk.h"
#include "saves/save_file_io.h"
#include "saves/save_folder.h"

#include <vector>

CResultFile::CResultFile() { Load(); }

std::string CResultFile::FilePath(const char* extension) {
  MakeSaveFolderPath();
  return SaveFolderFile(std::string("result.") + extension);
}

int CResultFile::Load() {
  std::vector<uint8_t> bytes;
  // The "org" copy is tried only when "sav" cannot be opened; a short or empty "sav" still counts
  // as read.
  if (!ReadSaveFile(FilePath("sav"), kFileBytes, &bytes) && !ReadSaveFile(FilePath("org"), kFileBytes, &bytes))
    return 0;
  for (int i = 0; i < kCount; ++i) {
    const size_t at = 4 * static_cast<size_t>(i);
    values_[i] = at + 4 <= bytes.size() ? LeI32(bytes.data() + at) : 0;
  }
  changed_ = false;
  return 1;
}

int CResultFile::Save() {
  uint8_t bytes[kFileBytes];
  for (int i = 0; i < kCount; ++i) PutLe32(bytes + 4 * i, static_cast<uint32_t>(values_[i]));
  if (!WriteSaveFile(FilePath("sav"), bytes, sizeof(bytes))) return 0;
  changed_ = false;
  return 1;
}

void CResultFile::SetValue(int index, int value) {
  if (index < 0 || index >= kCount) return;
  values_[index] = value;
  changed_ = true;
}

int CResultFile::GetValue(int index) const { return index >= 0 && index < kCount ? values_[index] : 0; }
