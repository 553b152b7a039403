/*
 * Scans the word list once and records, for each group and entry, positions into that list instead
 * of copies of the text. The getters turn a group and entry into one flat index and read the words
 * back from list_, so the returned strings come from the list this object owns. With the words
 * "[a", "@t", "name", "v", "#3", the entry starts at word 1, voice 0 is word 3 and the flag word
 * is 8.
 */
#include "base/tables/scene_voice_list.h"

#include "base/lists/list_atoi.h"
#include "base/lists/name_list.h"

CSceneVoiceList::CSceneVoiceList() : list_(new CNameList(1000)) {
  if (list_->LoadFile("qoz\\sceneVoice.xtx")) {
    loaded_ = 1;
    Scan();
  }
}

CSceneVoiceList::~CSceneVoiceList() { delete list_; }

void CSceneVoiceList::Scan() {
  const int n = list_->Count();
  // -1 while the words do not belong to a kept entry (none yet, or past a
  // limit), so that their flags go nowhere.
  int current = -1;
  bool groupKept = false;
  for (int i = 0; i < n; ++i) {
    const char* w = list_->GetName(i);
    if (w[0] == '[') {
      current = -1;
      // Past the limit the group is dropped, and its entries must not be added to the last kept
      // one.
      groupKept = groupCount_ < kMaxGroups;
      if (groupKept) {
        // Entries of a group are stored one after another, so the first index and a count describe
        // it.
        groupFirst_[groupCount_] = entryCount_;
        groupEntries_[groupCount_] = 0;
        ++groupCount_;
      }
    } else if (w[0] == '@') {
      current = -1;
      if (groupKept && entryCount_ < kMaxEntries) {
        current = entryCount_++;
        entryWord_[current] = i;
        entryFlag_[current] = 0;
        ++groupEntries_[groupCount_ - 1];
      }
    } else if (w[0] == '#' && current >= 0) {
      const char* number = w + 1;
      // A bare "#" takes its number from the next word. That word is not skipped, so the loop
      // still visits it as an ordinary word.
      if (*number == '\0' && i + 1 < n) number = list_->GetName(i + 1);
      const int bit = ListAtoi(number);
      // The shift is unsigned because bit 31 does not fit a signed 1.
      if (bit >= 0 && bit <= 31) entryFlag_[current] |= static_cast<int>(1u << bit);
    }
  }
}

int CSceneVoiceList::GetEntryCount(int group) const {
  return group >= 0 && group < groupCount_ ? groupEntries_[group] : 0;
}

int CSceneVoiceList::EntryIndex(int group, int entry) const {
  if (entry < 0 || entry >= GetEntryCount(group)) return -1;
  return groupFirst_[group] + entry;
}

// The word after an entry's last one: the next "@" or "[" word, or the end.
int CSceneVoiceList::EntryEnd(int index) const {
  // Starts after the entry's own "@" word, which would otherwise end the search at once.
  const int n = list_->Count();
  for (int i = entryWord_[index] + 1; i < n; ++i) {
    const char c = list_->GetName(i)[0];
    if (c == '@' || c == '[') return i;
  }
  return n;
}

const char* CSceneVoiceList::GetEntryName(int group, int entry) const {
  const int index = EntryIndex(group, entry);
  if (index < 0) return nullptr;
  const int at = entryWord_[index] + 1;
  // Stops an entry without further words from taking the next entry's "@" word as its name.
  if (at >= EntryEnd(index)) return nullptr;
  const char* name = list_->GetName(at);
  return name[0] == '!' ? nullptr : name;
}

const char* CSceneVoiceList::GetEntryThumbnail(int group, int entry) const {
  const int index = EntryIndex(group, entry);
  if (index < 0) return nullptr;
  const char* word = list_->GetName(entryWord_[index]);
  return word && word[0] == '@' ? word + 1 : word;
}

const char* CSceneVoiceList::GetEntryVoice(int group, int entry, int k) const {
  const int index = EntryIndex(group, entry);
  if (index < 0 || k < 0) return nullptr;
  // Plus 2 skips the "@" word and the name. The sum is wide so that a huge k cannot overflow and
  // pass the end test.
  const long long at = static_cast<long long>(entryWord_[index]) + 2 + k;
  if (at >= EntryEnd(index)) return nullptr;
  const char* voice = list_->GetName(static_cast<int>(at));
  return voice[0] == '#' ? nullptr : voice;
}

int CSceneVoiceList::GetEntryFlag(int group, int entry) const {
  const int index = EntryIndex(group, entry);
  return index < 0 ? 0 : entryFlag_[index];
}
