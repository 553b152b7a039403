// Scene tables from untrusted bytes: every count the table reports must lie
// inside the words it holds, and the progress walk must stay in range.
#include <cstddef>
#include <cstdint>

#include "base/tables/gallery_flags.h"
#include "base/tables/scene_data.h"
#include "base/tables/scene_progress.h"
#include "fuzz_support.h"
#include "host/host_dialog.h"

namespace {

// Answers 1 to both flag queries, so the progress walk sees everything as seen, and counts scene
// flag writes without storing them.
class AllSeen : public CGalleryFlags {
 public:
  int CheckSceneFlag(int, int) const override { return 1; }
  void SetSceneFlag(int, int) override { ++sets; }
  int CheckCGFlag(int, int) const override { return 1; }
  void SetCGFlag(int, int) override {}
  long long sets = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzQuietOnce();
  CSceneData t(data, size);
  // Whole 4-byte words only: 10 bytes make 2, and the trailing 2 bytes count for nothing in the
  // limits below.
  const long long words = static_cast<long long>(size / 4);
  long long entries = 0;
  for (int g = 0; g < t.GetGroupCount(); ++g) {
    if (t.GetMinusCount(g) > t.GetEntryCount(g)) __builtin_trap();
    for (int e = 0; e < t.GetEntryCount(g); ++e) {
      const int k = t.GetSegmentCount(g, e);
      if (k < 0 || k > words) __builtin_trap();
      for (int i = 0; i < k; ++i) (void)t.GetSegment(g, e, i);
      ++entries;
    }
  }
  // The entries walked group by group must add up to the table's own total.
  if (entries != t.GetTotalEntryCount() || entries > words) __builtin_trap();
  AllSeen flags;
  CSceneProgress p(&flags, &t);
  const int total = p.GetTotalPercent();
  if (total < 0 || total > 100) __builtin_trap();
  p.SetAllScene();
  // Marking the scenes may write no more flags than the input has words.
  if (flags.sets > words) __builtin_trap();
  p.SelectEntry(0, 0);
  // The cap of 64 ends the walk even if GetNextFlag never turns negative.
  for (int i = 0; i < 64 && p.GetNextFlag() >= 0; ++i) {
  }
  return 0;
}
