#include "parts/auto_save_sub_data.h"

#include "host/sjis.h"

namespace {

// 32-byte names; the table ends at the first empty one.
constexpr char kKinds[][32] = {"face", "okikae", ""};

}  // namespace

int GetSubDataType(const char* name) {
  if (!name) return -1;
  for (int i = 0; kKinds[i][0]; ++i)
    if (SjisCompareNoCase(kKinds[i], name) == 0) return i + 1;
  return -1;
}

int LoadSubData(CAutoSaveSubData* part, const char* source, long long size, int chunk_index) {
  if (!part || !source || size < part->dataSize) return 0;
  part->LoadData(source, chunk_index);
  return 1;
}
