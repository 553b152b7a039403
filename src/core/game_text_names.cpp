/*
 * Holds the player's two name marks, preset at construction and replaced through CopyNameField,
 * and passes replacement-string requests on to the bound COkikaeData. Until one is bound, counts
 * are 0 and strings null.
 */
#include "core/game_text_names.h"

#include <cstring>

#include "host/host_text.h"
#include "host/sjis.h"
#include "parts/okikae_data.h"

void CopyNameField(char* field, const char* name) {
  const size_t n = name ? SjisFitLength(name, std::strlen(name), 15) : 0;
  // Clearing all 16 bytes supplies the closing NUL; a null name leaves the field empty.
  std::memset(field, 0, 16);
  if (n) std::memcpy(field, name, n);
}

CGameTextNames::CGameTextNames() {
  CopyNameField(family_, SjisLiteral("《◆姓》"));
  CopyNameField(given_, SjisLiteral("《◆名》"));
}

void CGameTextNames::SetFamilyTag(const char* name) { CopyNameField(family_, name); }
void CGameTextNames::SetGivenTag(const char* name) { CopyNameField(given_, name); }

int CGameTextNames::OkikaeCount() const { return okikae_ ? okikae_->userCount : 0; }
const char* CGameTextNames::GetOkikae(int n) const { return okikae_ ? okikae_->GetOkikae(n) : nullptr; }
int CGameTextNames::SystemOkikaeCount() const { return okikae_ ? okikae_->systemCount : 0; }
const char* CGameTextNames::GetSystemOkikae(int n) const {
  return okikae_ ? okikae_->GetSystemOkikae(n) : nullptr;
}
