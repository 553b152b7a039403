// The scene table: reading the file (also when it lies about its counts), the
// built-in table, seen checks, percentages and the segment walk.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/gallery_flags.h"
#include "base/tables/scene_data.h"
#include "base/tables/scene_progress.h"
#include "fake_flags.h"
#include "host/host_dialog.h"
#include "host/host_text.h"
#include "support/scratch.h"
#include "writers/scene_data_writer.h"

namespace {

// Entry shape as (script, segment count) per group, for compact checks.
using Shape = std::vector<std::vector<std::pair<int, int>>>;

// Builds scene tables from well-formed groups, from raw words and from files on disk, and compares
// their shape with the expected nesting of groups, entries and segment counts. SceneDataBytes lays
// out a consistent table, while FromWords lets a test give counts that do not match the data. The
// SceneProgress tests put a CSceneProgress over such a table and a FakeFlags, then set flags by
// script and segment and watch the seen state and percentages follow. The default CSceneData
// constructor reads spt/scene.dat, so those tests write the file before they construct the table.
Shape ShapeOf(const CSceneData& t) {
  Shape s;
  for (int g = 0; g < t.GetGroupCount(); ++g) {
    s.emplace_back();
    for (int e = 0; e < t.GetEntryCount(g); ++e) s.back().push_back({t.GetScriptNumber(g, e), t.GetSegmentCount(g, e)});
  }
  return s;
}

// The bytes are gone once this returns, so callers rely on the table not pointing into them.
CSceneData FromWords(const std::vector<int32_t>& words) {
  const std::vector<uint8_t> b = SceneDataWordBytes(words);
  return CSceneData(b.data(), b.size());
}

TEST(SceneData, ReadsGroupsEntriesSegmentsAndNegativeCounts) {
  ScratchDir dir;
  const std::vector<SceneTableGroup> groups = {
      {{5, {1, 2, 3}}, {-7, {1}}, {-8, {}}},
      {},
      {{12, {0, -2, 4}}},
  };
  dir.Write("spt/scene.dat", SceneDataBytes(groups));
  // Emptied just before construction, so that the next check speaks for the constructor alone.
  HostTakeBoxes();
  CSceneData t;
  EXPECT_TRUE(HostTakeBoxes().empty());
  EXPECT_EQ(t.IsLoaded(), 1);
  EXPECT_EQ(ShapeOf(t), (Shape{{{5, 3}, {-7, 1}, {-8, 0}}, {}, {{12, 3}}}));
  // The scripts -7 and -8 are the two negative ones; the sign is kept in the table and counted
  // here.
  EXPECT_EQ(t.GetMinusCount(0), 2);
  EXPECT_EQ(t.GetMinusCount(1), 0);
  EXPECT_EQ(t.GetMinusCount(2), 0);
  EXPECT_EQ(t.GetSegment(0, 0, 2), 3);
  EXPECT_EQ(t.GetSegment(2, 0, 1), -2);
  EXPECT_EQ(t.GetTotalEntryCount(), 4);
  // Out of range asks give nothing.
  EXPECT_EQ(t.GetEntryCount(3), 0);
  EXPECT_EQ(t.GetEntryCount(-1), 0);
  EXPECT_EQ(t.GetScriptNumber(0, 3), 0);
  EXPECT_EQ(t.GetSegment(0, 0, 3), 0);
  EXPECT_EQ(t.GetSegment(0, 0, -1), 0);
}

TEST(SceneData, MissingFileShowsTheBoxAndUsesTheBuiltInTable) {
  ScratchDir dir;
  HostTakeBoxes();
  CSceneData t;
  const auto boxes = HostTakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "ERROR");
  EXPECT_EQ(boxes[0].text, SjisLiteral("spt\\scene.datがみつからにゃいよ"));
  EXPECT_EQ(ShapeOf(t), (Shape{{{2, 1}}}));
  EXPECT_EQ(t.GetSegment(0, 0, 0), 1);
}

TEST(SceneData, SizeWordBelowFourCountsAs16000AndTheFileBoundsTheWords) {
  for (int32_t size : {0, 3, -5}) {
    // After the size word come one group, one entry, script 9 and two segments, 1 and 2.
    CSceneData t = FromWords({size, 1, 1, 9, 2, 1, 2});
    EXPECT_EQ(t.GetSizeWord(), 16000) << size;
    EXPECT_EQ(ShapeOf(t), (Shape{{{9, 2}}})) << size;
  }
  // A size word shorter than the data cuts the table there.
  CSceneData cut = FromWords({20, 1, 2, 9, 0, 10, 0});
  // The size counts bytes: 20 ends before entry 10 is complete. Read as a number of words it would
  // cover all seven and keep that entry.
  EXPECT_EQ(ShapeOf(cut), (Shape{{{9, 0}}}));
  // A size far past the file reads only what is there.
  CSceneData big = FromWords({INT32_MAX, 1, 1, 9, 0});
  EXPECT_EQ(ShapeOf(big), (Shape{{{9, 0}}}));
}

TEST(SceneData, HostileCountsStopAtTheDataPresent) {
  // An entry whose segments do not all fit is dropped whole and the entries before it stay: script
  // 5 claims 99 segments with one word left, so only script 4 remains. A negative segment count
  // also ends the reading, so the 5 after it never becomes an entry. A negative entry count merely
  // makes that group empty, and the next group is still read.
  struct Case {
    const char* what;
    std::vector<int32_t> words;
    Shape shape;
  } cases[] = {
      {"group count past the data", {0, 1000000, 1, 4, 0}, {{{4, 0}}}},
      {"entry count past the data", {0, 1, INT32_MAX, 4, 1, 1, 5, 0}, {{{4, 1}, {5, 0}}}},
      {"segment count past the data", {0, 1, 2, 4, 1, 1, 5, 99, 1}, {{{4, 1}}}},
      {"negative segment count", {0, 1, 2, 4, -3, 5, 0}, {{}}},
      {"segment count at int max", {0, 1, 1, 4, INT32_MAX}, {{}}},
      {"entry cut inside its head", {0, 2, 1, 4, 0, 1, 6}, {{{4, 0}}, {}}},
      {"negative group count", {0, -4, 1, 4, 0}, {}},
      {"negative entry count", {0, 2, -1, 1, 3, 0}, {{}, {{3, 0}}}},
      {"only the size word", {0}, {}},
      {"three bytes", {}, {}},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> b = SceneDataWordBytes(c.words);
    // Three bytes cannot be written as whole words, so an empty word list stands for this case.
    if (c.words.empty()) b = {1, 2, 3};
    CSceneData t(b.data(), b.size());
    EXPECT_EQ(ShapeOf(t), c.shape) << c.what;
  }
}

TEST(SceneData, TruncatedFileOnDiskIsBoundedByItsLength) {
  ScratchDir dir;
  std::vector<uint8_t> b = SceneDataBytes({{{3, {1, 2}}, {4, {1}}}});
  b.resize(b.size() - 2);  // half of the last word is gone
  dir.Write("spt/scene.dat", b);
  CSceneData t;
  // The damaged word was the one segment of script 4, so that entry goes and script 3 keeps both
  // of its segments.
  EXPECT_EQ(ShapeOf(t), (Shape{{{3, 2}}}));
  dir.Write("spt/scene.dat", std::vector<uint8_t>{7, 0});
  CSceneData tiny;
  EXPECT_EQ(tiny.GetGroupCount(), 0);
  // Two bytes do not even hold the size word, but the file was found, so the table counts as
  // loaded and empty rather than falling back to the built-in one.
  EXPECT_EQ(tiny.IsLoaded(), 1);
}

TEST(SceneProgress, SeenNeedsEveryPositiveSegmentOfTheAbsoluteScript) {
  const std::vector<uint8_t> b = SceneDataBytes({{{-6, {1, 0, -3, 3}}, {7, {}}, {8, {2}}}});
  CSceneData t(b.data(), b.size());
  FakeFlags flags;
  CSceneProgress p(&flags, &t);
  EXPECT_EQ(p.groupCount, 1);
  EXPECT_EQ(p.CheckScene(0, 0), 0);
  // Flags are stored under the script number without its sign, and under the segment minus 1:
  // segment 1 of script -6 is flag (6, 0).
  flags.SetSceneFlag(6, 0);
  EXPECT_EQ(p.CheckScene(0, 0), 0);
  flags.SetSceneFlag(6, 2);  // segment 3; 0 and -3 are not flags
  EXPECT_EQ(p.CheckScene(0, 0), 1);
  EXPECT_EQ(p.CheckScene(0, 1), 1);  // no segments: seen
  EXPECT_EQ(p.CheckScene(0, 2), 0);
  flags.SetSceneFlag(8, 1);
  EXPECT_EQ(p.CheckScene(0, 2), 1);
  EXPECT_EQ(p.CheckScene(0, 3), 0);
  EXPECT_EQ(p.CheckScene(1, 0), 0);
  CSceneProgress none(&flags, nullptr);
  EXPECT_EQ(none.CheckScene(0, 0), 0);
  EXPECT_EQ(none.GetTotalPercent(), 0);
}

TEST(SceneProgress, PercentagesKeepZeroForNoneAndHundredForAll) {
  // 300 entries over two groups (100 + 200), each with the one segment 1.
  std::vector<SceneTableGroup> groups(2);
  // Script numbers run on across the groups, so seeing scripts 0 to 99 completes group 0 and
  // leaves group 1 untouched.
  for (int i = 0; i < 300; ++i) groups[i < 100 ? 0 : 1].push_back({i, {1}});
  const std::vector<uint8_t> b = SceneDataBytes(groups);
  CSceneData t(b.data(), b.size());
  struct Case {
    // One of 300 is a third of a percent but shows as 1, and 299 of 300 stays at 99, so 0 and 100
    // keep their exact meaning. In between the fraction is cut off.
    int seen;
    int total;
  } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {150, 50}, {298, 99}, {299, 99}, {300, 100}};
  for (const Case& c : cases) {
    FakeFlags flags;
    for (int i = 0; i < c.seen; ++i) flags.SetSceneFlag(i, 0);
    CSceneProgress p(&flags, &t);
    EXPECT_EQ(p.GetTotalPercent(), c.total) << c.seen;
  }
  FakeFlags flags;
  CSceneProgress p(&flags, &t);
  flags.SetSceneFlag(0, 0);
  EXPECT_EQ(p.GetScenePercent(0), 1);
  EXPECT_EQ(p.GetScenePercent(1), 0);
  for (int i = 0; i < 99; ++i) flags.SetSceneFlag(i, 0);
  EXPECT_EQ(p.GetScenePercent(0), 99);
  flags.SetSceneFlag(99, 0);
  EXPECT_EQ(p.GetScenePercent(0), 100);
  EXPECT_EQ(p.GetScenePercent(5), 0);  // no such group
}

TEST(SceneProgress, PercentRule) {
  // An empty total gives 0, not 100; 2 of 3 is 66.67 and is cut to 66.
  struct Case {
    int seen, total, percent;
  } cases[] = {{0, 0, 0}, {0, 5, 0}, {1, 300, 1}, {299, 300, 99}, {300, 300, 100}, {2, 3, 66}, {1, 1, 100}};
  for (const Case& c : cases) EXPECT_EQ(GalleryPercent(c.seen, c.total), c.percent) << c.seen << "/" << c.total;
}

TEST(SceneProgress, SetAllSceneSetsEveryPositiveSegment) {
  const std::vector<uint8_t> b = SceneDataBytes({{{-6, {1, 0, 3}}}, {{9, {-1, 2}}}});
  CSceneData t(b.data(), b.size());
  FakeFlags flags;
  CSceneProgress p(&flags, &t);
  p.SetAllScene();
  // The 0 and -1 segments get no flag, and as they are not needed for seen either, the total still
  // reaches 100.
  EXPECT_EQ(flags.sceneSets, (std::vector<std::pair<int, int>>{{6, 0}, {6, 2}, {9, 1}}));
  EXPECT_EQ(p.GetTotalPercent(), 100);
}

TEST(SceneProgress, NextFlagWalksOneEntry) {
  const std::vector<uint8_t> b = SceneDataBytes({{{4, {3, -2, 0, INT32_MIN}}, {5, {}}}});
  CSceneData t(b.data(), b.size());
  // The walk reads the table alone, so it works without flags.
  CSceneProgress p(nullptr, &t);
  p.SelectEntry(0, 0);
  EXPECT_EQ(p.GetNextFlag(), 2);
  EXPECT_EQ(p.GetNextFlag(), 1);  // |-2| - 1
  // A segment of 0 gives -1, the same value as the end of the entry, so -1 alone does not prove
  // that the walk is over.
  EXPECT_EQ(p.GetNextFlag(), -1);
  // INT32_MIN has no positive counterpart in an int; it counts as INT_MAX, and 1 is then taken off
  // as usual.
  EXPECT_EQ(p.GetNextFlag(), INT_MAX - 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(p.GetNextFlag(), -1);
  p.SelectEntry(0, 1);
  EXPECT_EQ(p.GetNextFlag(), -1);
  p.SelectEntry(0, 9);
  EXPECT_EQ(p.GetNextFlag(), -1);
  // A group out of range gives 0, which segment 1 would give too, whereas an entry out of range
  // gives -1.
  p.SelectEntry(1, 0);
  EXPECT_EQ(p.GetNextFlag(), 0);  // group out of range
  p.SelectEntry(-1, 0);
  EXPECT_EQ(p.GetNextFlag(), 0);
}

}  // namespace
