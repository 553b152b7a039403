// The scene table "spt\scene.dat": per character group, the replayable scenes
// (a script number and its segment numbers). Read-only once loaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CSceneData {
 public:
  // Loads "spt\scene.dat"; when it is missing, shows the error box and keeps
  // the built-in table (one group, one entry: script 2, segment 1).
  CSceneData();
  // Reads a table from the file's bytes (what the constructor does with the
  // file); no box. Used by the loader and by tools that check a table.
  CSceneData(const uint8_t* bytes, size_t size);
  ~CSceneData();
  CSceneData(const CSceneData&) = delete;
  CSceneData& operator=(const CSceneData&) = delete;

  int IsLoaded() const { return loaded_; }
  int GetSizeWord() const { return sizeWord_; }
  int GetGroupCount() const { return groupCount_; }
  // Out-of-range groups and entries give 0 (counts) or 0 (numbers).
  int GetEntryCount(int group) const;
  int GetMinusCount(int group) const;
  // The entry's script number as stored (negative ones stay negative).
  int GetScriptNumber(int group, int entry) const;
  int GetSegmentCount(int group, int entry) const;
  int GetSegment(int group, int entry, int k) const;
  // Every entry in file order, counted over all groups.
  int GetTotalEntryCount() const { return static_cast<int>(entryOffset_.size()); }

 private:
  void Walk();
  const int32_t* Entry(int group, int entry) const;
  void UseBuiltIn();
  void TakeBytes(const uint8_t* bytes, size_t size);

  std::vector<int32_t> words_;
  int sizeWord_ = 0;
  int groupCount_ = 0;
  std::vector<int> entryOffset_;
  std::vector<int> groupFirst_;
  std::vector<int> groupEntries_;
  std::vector<int> groupMinus_;
  int loaded_ = 0;
};
