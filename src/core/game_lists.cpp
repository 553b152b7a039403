/*
 * Fills the word lists from files under spt and qoz as the setup's flags allow, and answers
 * lookups by number or by name. A pair list is stored flat, and the getters for its words go
 * through PairWord, which holds the bounds check for them. Lists held by pointer stay null until
 * their loading step creates them, so lookups on them must cope with null; the rest can be
 * searched even when empty. The search loops run from the front, so among duplicates the lowest
 * number wins.
 */
#include "core/game_lists.h"

#include <cstdio>

#include "base/files/file_access.h"
#include "base/lists/list_atoi.h"
#include "core/game_setup.h"
#include "host/sjis.h"

namespace {

// The division drops an odd last word: 7 words give 3 pairs.
int Pairs(const CNameList* list) { return list ? list->Count() / 2 : 0; }

// Word 0 or 1 of pair n, or null when the list has no complete pair n.
const char* PairWord(const CNameList* list, int n, int word) {
  // A null list has 0 pairs, so any n is turned away here and list is not dereferenced below.
  if (n < 0 || n >= Pairs(list)) return nullptr;
  return list->GetName(2 * n + word);
}

unsigned char Fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

// The first two bytes of a and b are equal, ASCII case ignored; a trail byte
// is compared as it is.
bool SameFirstTwo(const char* a, const char* b) {
  const auto* x = reinterpret_cast<const unsigned char*>(a);
  const auto* y = reinterpret_cast<const unsigned char*>(b);
  if (Fold(x[0]) != Fold(y[0])) return false;
  // Both strings end here; byte 1 would lie past the terminator.
  if (x[0] == 0) return true;
  // A trail byte can have the value of an ASCII letter: 0x83 0x41 and 0x83 0x61 are different
  // characters, and folding would make them equal.
  if (SjisIsLead(x[0])) return x[1] == y[1];
  return Fold(x[1]) == Fold(y[1]);
}

}  // namespace

CGameLists::CGameLists() = default;
CGameLists::~CGameLists() = default;

void CGameLists::LoadSaveMaskList(const CGameSetup& setup) {
  if (!setup.useHsaveMask) return;
  save_mask_ = std::make_unique<CNameList>(1000);
  save_mask_->LoadFile("qoz\\savemasklist.xtx");
}

void CGameLists::LoadVariableLists(const CGameSetup& setup) {
  if (setup.varInitFlag) {
    var_init_ = std::make_unique<CNameList>(1000);
    var_init_->LoadFile("spt\\varinitdata.xtx");
  }
  if (!setup.noScriptFlag) var_names_.Load("spt\\var.fxf");
}

void CGameLists::LoadProjectList(const CGameSetup& setup) {
  if (!setup.noScriptFlag) project_.LoadFile("spt\\project.xtx");
}

void CGameLists::LoadDataLists(const CGameSetup& setup) {
  if (!setup.noBGMFlag) {
    bgm_ = std::make_unique<CNameList>(1000);
    bgm_->LoadFile("spt\\bgmlist.xtx");
  }
  if (!setup.noSystemSeFlag) {
    system_se_ = std::make_unique<CNameList>(1000);
    system_se_->LoadFile("qoz\\systemse.xtx");
  }
  // The music and system sound lists above have flags of their own and load even without scripts.
  if (setup.noScriptFlag) return;
  se_.LoadFile("spt\\selist.xtx");
  chara_.LoadFile("spt\\charaname.xtx");
  function_.LoadFile("spt\\function.xtx");
  face_.LoadFile("spt\\facelist.xtx");
}

void CGameLists::LoadCommandLists(const CGameSetup& setup) {
  if (!setup.noScriptFlag) command_.LoadFile("spt\\command.xtx");
  if (FILE* probe = OpenGameFile("spt\\movielist.xtx")) {
    std::fclose(probe);
    movie_ = std::make_unique<CNameList>(1000);
    movie_->LoadFile("spt\\movielist.xtx");
  }
}

bool CGameLists::VarInitValue(int k, int* value) const {
  const char* w = var_init_ ? var_init_->GetName(k) : nullptr;
  if (!w) return false;
  *value = ListAtoi(w);
  return true;
}

int CGameLists::SearchScript(const char* name) const {
  if (!name) return -1;
  for (int k = 0; k < project_.Count(); ++k)
    if (SjisCompareNoCase(project_.GetName(k), name) == 0) return k;
  return -1;
}

int CGameLists::MusicCount() const { return Pairs(bgm_.get()); }
const char* CGameLists::MusicName(int n) const { return PairWord(bgm_.get(), n, 0); }
const char* CGameLists::MusicTitle(int n) const { return PairWord(bgm_.get(), n, 1); }

int CGameLists::SearchBgmNumber(const char* name) const {
  if (!bgm_ || !name) return -1;
  for (int n = 0; n < MusicCount(); ++n)
    if (SjisCompareNoCase(MusicName(n), name) == 0) return n;
  return -1;
}

int CGameLists::SystemSoundCount() const { return Pairs(system_se_.get()); }
const char* CGameLists::SystemSoundName(int n) const { return PairWord(system_se_.get(), n, 0); }
const char* CGameLists::SeName(int n) const { return PairWord(&se_, n, 0); }

int CGameLists::CharaNumber(const char* voice_name) const {
  if (!voice_name) return -1;
  // n stays below the pair count, so PairWord cannot return null here.
  for (int n = 1; n < Pairs(&chara_); ++n)
    if (SameFirstTwo(PairWord(&chara_, n, 0), voice_name)) return n;
  return -1;
}

const char* CGameLists::MovieName(int n) const { return n < 1 ? nullptr : PairWord(movie_.get(), n - 1, 0); }

int CGameLists::CommandNumber(const char* name) const {
  const int i = command_.SearchName(name);
  // Halving turns a word index into a pair number: word 6 is pair 3. The negative case needs its
  // own test, since -1 / 2 is 0 in C++, which is a valid pair.
  return i < 0 ? -1 : i / 2;
}
