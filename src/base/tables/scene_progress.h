// The companion of the scene table: which scenes the player has seen (their
// flags in the system file), percentages, and a walk over one scene's
// segments for the scene replay.
#pragma once

class CGalleryFlags;
class CSceneData;

class CSceneProgress {
 public:
  // Borrows both; either may be null (then nothing is seen or set).
  CSceneProgress(CGalleryFlags* flags, const CSceneData* table);

  // 1 when every segment number f > 0 of the entry has its flag f - 1 set for
  // the script's absolute number; an entry without segments counts as seen.
  // 0 for an entry that is not in the table.
  int CheckScene(int group, int entry) const;
  int GetScenePercent(int group) const;
  int GetTotalPercent() const;
  // Sets flag f - 1 of every segment number f > 0 of every entry.
  void SetAllScene();

  // Points the segment walk at an entry, before its first segment.
  void SelectEntry(int group, int entry) {
    currentGroup = group;
    currentEntry = entry;
    flagIndex = -1;
  }
  // Advances the walk: the next segment of the current entry as |f| - 1, -1
  // past the last one, 0 when the current group is not in the table.
  int GetNextFlag();

  CGalleryFlags* systemFile;
  const CSceneData* sceneData;
  int flagIndex = -1;
  int currentGroup = 0;
  int currentEntry = 0;
  int groupCount = 0;
};
