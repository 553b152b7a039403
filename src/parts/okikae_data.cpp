#include "parts/okikae_data.h"

#include <algorithm>
#include <cstring>

COkikaeData* g_pOkikaeData = nullptr;

namespace {

void Store(char (*table)[COkikaeData::kBytes], int count, int n, const char* text) {
  if (n < 0 || n >= count || !text) return;
  std::memset(table[n], 0, COkikaeData::kBytes);
  std::memcpy(table[n], text, std::min<size_t>(std::strlen(text), 32));
}

}  // namespace

COkikaeData::COkikaeData(int use_default) : useDefault(use_default) {}

COkikaeData::~COkikaeData() {
  if (g_pOkikaeData == this) g_pOkikaeData = nullptr;
}

const char* COkikaeData::GetOkikae(int n) const { return n >= 0 && n < userCount ? user[n] : nullptr; }
const char* COkikaeData::GetSystemOkikae(int n) const { return n >= 0 && n < systemCount ? system[n] : nullptr; }
void COkikaeData::SetOkikae(int n, const char* text) { Store(user, std::min(userCount, kCount), n, text); }
void COkikaeData::SetSystemOkikae(int n, const char* text) { Store(system, std::min(systemCount, kCount), n, text); }
