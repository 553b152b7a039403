// What the text printer reads from the game: the player's two name marks
// and the replacement strings of the game's COkikaeData.
#pragma once

#include "base/text/text_names.h"

class COkikaeData;

class CGameTextNames : public CTextNameSource {
 public:
  static constexpr int kTagBytes = 16;

  CGameTextNames();
  void SetOkikae(const COkikaeData* okikae) { okikae_ = okikae; }
  // Copies a name into its mark (at most 15 bytes, never half a character).
  void SetFamilyTag(const char* name);
  void SetGivenTag(const char* name);

  const char* FamilyNameTag() const override { return family_; }
  const char* GivenNameTag() const override { return given_; }
  int OkikaeCount() const override;
  const char* GetOkikae(int n) const override;
  int SystemOkikaeCount() const override;
  const char* GetSystemOkikae(int n) const override;

 private:
  const COkikaeData* okikae_ = nullptr;
  char family_[kTagBytes] = {};
  char given_[kTagBytes] = {};
};

// Copies name into a 16-byte field: at most 15 bytes and a NUL, cut before a
// double-byte character that would not fit.
void CopyNameField(char* field, const char* name);
