// The scene voice list "qoz\sceneVoice.xtx", read as one sequence of words:
//   "[..." starts a group (a character), "@..." an entry of it; the word after
//   "@" is the entry's name, then its voice names; "#n" (or "#" and n) sets
//   bit n of the entry's flag word.
// At most 99 groups and 999 entries are kept; bits outside 0..31, "#" words
// before the first entry and entries before the first group are ignored.
#pragma once

class CNameList;

class CSceneVoiceList {
 public:
  static constexpr int kMaxGroups = 99;
  static constexpr int kMaxEntries = 999;

  CSceneVoiceList();  // reads the list
  ~CSceneVoiceList();
  CSceneVoiceList(const CSceneVoiceList&) = delete;
  CSceneVoiceList& operator=(const CSceneVoiceList&) = delete;

  int IsLoaded() const { return loaded_; }
  int GetGroupCount() const { return groupCount_; }
  int GetEntryCount(int group) const;
  // Null when the entry has no word after its "@" or the name begins with "!".
  const char* GetEntryName(int group, int entry) const;
  // The rest of the entry's "@" word (its thumbnail name); null when absent.
  const char* GetEntryThumbnail(int group, int entry) const;
  // Voice k (from 0); null past the entry's words or at a "#" word.
  const char* GetEntryVoice(int group, int entry, int k) const;
  int GetEntryFlag(int group, int entry) const;

 private:
  void Scan();
  int EntryIndex(int group, int entry) const;
  int EntryEnd(int index) const;

  CNameList* list_;
  int groupCount_ = 0;
  int loaded_ = 0;
  int groupFirst_[kMaxGroups] = {};
  int groupEntries_[kMaxGroups] = {};
  int entryWord_[kMaxEntries] = {};
  int entryFlag_[kMaxEntries] = {};
  int entryCount_ = 0;
};
