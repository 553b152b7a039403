/*
 * Combines the scene table with the player's flags: a scene counts as seen through CheckScene, and
 * both percentages are built on it. The replay walk is separate state, started by SelectEntry and
 * moved on by GetNextFlag.
 */
#include "base/tables/scene_progress.h"

#include <climits>
#include <cstdlib>

#include "base/tables/gallery_flags.h"
#include "base/tables/scene_data.h"

namespace {

// Script and segment numbers come from the file: the lowest int has no
// absolute value of its own.
int Magnitude(int v) { return v == INT_MIN ? INT_MAX : std::abs(v); }

}  // namespace

CSceneProgress::CSceneProgress(CGalleryFlags* flags, const CSceneData* table)
    : systemFile(flags), sceneData(table), groupCount(table ? table->GetGroupCount() : 0) {}

int CSceneProgress::CheckScene(int group, int entry) const {
  // GetEntryCount gives 0 for an unknown group, so this one test covers the group as well.
  if (!sceneData || entry < 0 || entry >= sceneData->GetEntryCount(group)) return 0;
  const int script = Magnitude(sceneData->GetScriptNumber(group, entry));
  const int k = sceneData->GetSegmentCount(group, entry);
  // Script -5 with segments 3, 0 and 1 needs flags 2 and 0 of script 5; the 0 is skipped. One
  // missing flag is enough to fail the scene.
  for (int i = 0; i < k; ++i) {
    const int f = sceneData->GetSegment(group, entry, i);
    if (f <= 0) continue;
    if (!systemFile || !systemFile->CheckSceneFlag(script, f - 1)) return 0;
  }
  return 1;
}

int CSceneProgress::GetScenePercent(int group) const {
  if (!sceneData) return 0;
  const int n = sceneData->GetEntryCount(group);
  int seen = 0;
  for (int e = 0; e < n; ++e) seen += CheckScene(group, e);
  return GalleryPercent(seen, n);
}

int CSceneProgress::GetTotalPercent() const {
  if (!sceneData) return 0;
  int seen = 0;
  int total = 0;
  for (int g = 0; g < sceneData->GetGroupCount(); ++g) {
    const int n = sceneData->GetEntryCount(g);
    for (int e = 0; e < n; ++e) seen += CheckScene(g, e);
    // The sums run over all groups before the division, so a group weighs by its number of
    // entries.
    total += n;
  }
  return GalleryPercent(seen, total);
}

void CSceneProgress::SetAllScene() {
  if (!sceneData || !systemFile) return;
  for (int g = 0; g < sceneData->GetGroupCount(); ++g) {
    for (int e = 0; e < sceneData->GetEntryCount(g); ++e) {
      const int script = Magnitude(sceneData->GetScriptNumber(g, e));
      for (int i = 0; i < sceneData->GetSegmentCount(g, e); ++i) {
        const int f = sceneData->GetSegment(g, e, i);
        if (f > 0) systemFile->SetSceneFlag(script, f - 1);
      }
    }
  }
}

int CSceneProgress::GetNextFlag() {
  if (!sceneData || currentGroup < 0 || currentGroup >= sceneData->GetGroupCount()) return 0;
  // An unknown entry has k = 0 and so gives -1 at once. After SelectEntry the index is -1, and the
  // first call moves it to segment 0.
  const int k = sceneData->GetSegmentCount(currentGroup, currentEntry);
  if (flagIndex < k) ++flagIndex;  // stays past the end however often it is asked
  if (flagIndex < 0 || flagIndex >= k) return -1;
  return Magnitude(sceneData->GetSegment(currentGroup, currentEntry, flagIndex)) - 1;
}
