/*
 * Keeps two tables of fixed-size text entries and moves the user table in and out of save data.
 * The constructor writes the default names first and then applies the list file, so an entry the
 * list does not mention keeps its default. Saving and loading leave the system table alone.
 */
#include "parts/okikae_data.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/lists/name_list.h"
#include "host/host_text.h"

COkikaeData* g_pOkikaeData = nullptr;

namespace {

using Table = char (*)[COkikaeData::kBytes];

// The whole entry is cleared before the copy, so a 40-byte text leaves its first 32 bytes followed
// by 32 zero bytes. For the same reason text must not point into the entry being written.
void Store(Table table, int count, int n, const char* text) {
  if (n < 0 || n >= count || !text) return;
  std::memset(table[n], 0, COkikaeData::kBytes);
  std::memcpy(table[n], text, strnlen(text, COkikaeData::kTextBytes));
}

// The name followed by n as two full-width digits (Shift-JIS 0x824F + d).
void DoubleByteDefault(char* entry, const char* name, int n) {
  // Six bytes stay free: four for the digits and two for the closing zeros, which are already
  // there because the tables start zeroed. For n = 37 the digit bytes are 82 52 82 56.
  const size_t len = std::min<size_t>(std::strlen(name), COkikaeData::kBytes - 6);
  std::memcpy(entry, name, len);
  entry[len] = static_cast<char>(0x82);
  entry[len + 1] = static_cast<char>(0x4F + n / 10);
  entry[len + 2] = static_cast<char>(0x82);
  entry[len + 3] = static_cast<char>(0x4F + n % 10);
}

}  // namespace

COkikaeData::COkikaeData(int read_list, int single_byte) : useDefault(read_list) {
  dataSize = kRecordBytes;
  const char* userName = SjisLiteral("置き換え文字列");
  const char* systemName = SjisLiteral("システム置き換え文字列");
  for (int n = 0; n < kCount; ++n) {
    if (single_byte) {
      std::snprintf(user[n], kBytes, "replace%02d", n);
      std::snprintf(system[n], kBytes, "system%02d", n);
    } else {
      DoubleByteDefault(user[n], userName, n);
      DoubleByteDefault(system[n], systemName, n);
    }
  }
  if (!read_list) return;
  list = new CNameList(1000);
  list->LoadFile("qoz\\okikae.xtx");
  ApplyList(list);
}

COkikaeData::~COkikaeData() {
  COkikaeData::Release();
  // Only the object the pointer names clears it, so destroying another one leaves the printer's
  // object in place.
  if (g_pOkikaeData == this) g_pOkikaeData = nullptr;
}

void COkikaeData::Release() {
  delete list;
  list = nullptr;
}

void COkikaeData::ApplyList(const CNameList* pairs) {
  if (!pairs) return;
  // Keys sit at even indexes and values right after them; a last key without a partner is not
  // read.
  for (int i = 0; i + 1 < pairs->Count(); i += 2) {
    const char* key = pairs->GetName(i);
    const char* value = pairs->GetName(i + 1);
    if (!key || !value) continue;
    const bool sys = key[0] == 'S' || key[0] == 's';
    // The key's leading digits, as atoi reads them (a long run of digits is
    // out of range, not undefined).
    const long n = std::strtol(sys ? key + 1 : key, nullptr, 10);
    if (n < 0 || n >= kCount) continue;
    if (sys)
      SetSystemOkikae(static_cast<int>(n), value);
    else
      SetOkikae(static_cast<int>(n), value);
  }
}

void COkikaeData::SaveData(char* destination, int) {
  if (destination) std::memcpy(destination, user, kRecordBytes);
}

void COkikaeData::LoadData(const char* source, int) {
  if (!source) return;
  std::memcpy(user, source, kRecordBytes);
  for (auto& entry : user) std::memset(entry + kTextBytes, 0, kBytes - kTextBytes);
}

const char* COkikaeData::GetOkikae(int n) const { return n >= 0 && n < userCount ? user[n] : nullptr; }
const char* COkikaeData::GetSystemOkikae(int n) const { return n >= 0 && n < systemCount ? system[n] : nullptr; }
// userCount is a public field, so the write limit is the smaller of it and the real array length.
void COkikaeData::SetOkikae(int n, const char* text) { Store(user, std::min(userCount, kCount), n, text); }
void COkikaeData::SetSystemOkikae(int n, const char* text) { Store(system, std::min(systemCount, kCount), n, text); }
