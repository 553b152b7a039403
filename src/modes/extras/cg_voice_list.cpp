/*
 * Builds a lookup from (row, picture) to a voice name out of a flat word list. Loading filters the
 * words into triples, then indexes the run of each row, which the lookup scans.
 */
#include "modes/extras/cg_voice_list.h"

#include <algorithm>
#include <cstdlib>

#include "base/lists/name_list.h"

namespace {

constexpr int kMaxRows = 256;

// Gives 0 for anything but one to six digits; the caller's check for numbers below 1 then drops
// the triple.
int Number(const std::string& word) {
  if (word.empty() || word.size() > 6) return 0;
  for (char c : word)
    if (c < '0' || c > '9') return 0;
  return std::atoi(word.c_str());
}

}  // namespace

void CCGVoiceList::Load(int row_limit) {
  Release();
  CNameList list(3000);
  if (!list.LoadFile("spt\\cgVoice.xtx", 0, 1)) return;
  std::vector<std::string> words;
  // A null name becomes an empty word, so later words keep their place in the threes.
  for (int i = 0; i < list.Count(); ++i) words.emplace_back(list.GetName(i) ? list.GetName(i) : "");
  LoadWords(words, row_limit);
}

void CCGVoiceList::LoadWords(const std::vector<std::string>& words, int row_limit) {
  Release();
  // One or two words left over at the end are ignored.
  for (size_t i = 0; i + 2 < words.size(); i += 3) {
    const int row = Number(words[i]), picture = Number(words[i + 1]);
    if (row < 1 || picture < 1 || row > kMaxRows || (row_limit > 0 && row > row_limit)) continue;
    triples_.push_back({row - 1, picture - 1, words[i + 2]});
  }
  for (const Triple& t : triples_) rowCount_ = std::max(rowCount_, t.row + 1);
  first_.assign(static_cast<size_t>(rowCount_), -1);
  length_.assign(static_cast<size_t>(rowCount_), -1);
  // A row's run: consecutive triples of that row; a later run replaces it.
  for (size_t i = 0; i < triples_.size();) {
    // Skipped triples are already gone, so they do not split a run.
    size_t end = i;
    while (end < triples_.size() && triples_[end].row == triples_[i].row) ++end;
    first_[static_cast<size_t>(triples_[i].row)] = static_cast<int>(i);
    length_[static_cast<size_t>(triples_[i].row)] = static_cast<int>(end - i);
    i = end;
  }
  loaded_ = triples_.empty() ? 0 : 1;
}

const char* CCGVoiceList::GetVoice(int row, int picture) const {
  if (row < 0 || row >= rowCount_) return nullptr;
  const int first = first_[static_cast<size_t>(row)];
  if (first < 0) return nullptr;
  const char* voice = nullptr;
  for (int i = first; i < first + length_[static_cast<size_t>(row)]; ++i) {
    const Triple& t = triples_[static_cast<size_t>(i)];
    // File order decides, not the nearest number: with stored pictures 0, 4, 2, picture 5 gets the
    // voice of the third triple.
    if (t.picture <= picture) voice = t.voice.c_str();
  }
  return voice;
}

void CCGVoiceList::Release() {
  loaded_ = 0;
  triples_.clear();
  first_.clear();
  length_.clear();
  rowCount_ = 0;
}
