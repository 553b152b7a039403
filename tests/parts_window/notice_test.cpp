// Notices: the sounds on the frames their phases start, the queue and its
// duplicates, the slide and fade, and the picture pages.
#include <vector>

#include "parts/floating_layer_back.h"
#include "parts/window/notice.h"
#include "window_fixture.h"

namespace {

using NoticeTest = WindowTest;

TEST_F(NoticeTest, PhaseSoundsComeOnTheirFramesAndTheNoticeEnds) {
  WritePicture("ta_notice", 8, 4, [](int, int) { return 0x00C08040u; });
  WriteList("notice",
            "sizeX 8 sizeY 4 startX1 0 startY1 0 waitX1 10 waitY1 20 startTime1 10 waitTime1 60 endTime1 10 "
            "startSound1 3 waitSound1 4 EndSound1 5");
  CFloatingLayerBack store;
  CNotice n(&store);
  n.Add(0);
  std::vector<int> sounds;
  int lastDrawn = 0;
  for (int f = 1; f <= 85; ++f) {
    Fill(0);
    const int r = n.Calcu(1);
    // Packs frame and sound into one number, so sound 4 on frame 10 becomes 1004.
    if (r > 0) sounds.push_back(f * 100 + r);
    if (store.IsSaved(32)) lastDrawn = f;
    if (f == 10 || f == 5) {
      // Halfway through the ten start frames the notice is halfway to (10, 20), at (5, 10); on
      // frame 10 it has arrived.
      EXPECT_EQ(At(f, 2 * f), 0x00C08040u) << f;
    }
    // Without this the mark on layer 32 would carry over, and lastDrawn would count frames that
    // drew nothing.
    store.ClearAllSaved();
  }
  // The wait begins on frame 10 itself and the end on 10 + 60 = 70.
  EXPECT_EQ(sounds, (std::vector<int>{103, 1004, 7005}));
  // Frame 80, the sum of the three times, already draws nothing.
  EXPECT_EQ(lastDrawn, 79);
  EXPECT_EQ(n.Head(), -1);
}

TEST_F(NoticeTest, QueueReplacesDropsDuplicatesAndIgnoresUnknownTypes) {
  WriteList("notice", "noticeNumber 3 startTime1 2 bufferMax 2");
  CFloatingLayerBack store;
  CNotice n(&store);
  n.Add(0);
  n.Calcu(0);
  n.Add(0);  // already queued
  // noticeNumber 3 allows types 0 to 2, so 3 is the first one refused.
  n.Add(3);
  n.Add(-1);
  EXPECT_EQ(n.queue, (std::vector<int>{0}));
  EXPECT_EQ(n.frame, 1);
  n.Add(1);
  n.Add(2);  // full: the notice on screen goes, the next starts over
  EXPECT_EQ(n.queue, (std::vector<int>{1, 2}));
  EXPECT_EQ(n.frame, 0);

  WriteList("notice", "sameDontSetFlag 0");
  CNotice single(&store);
  single.Add(0);
  single.Calcu(0);
  single.Add(0);
  // With the flag at 0 the repeat is not ignored: one entry remains, but its frame count is back
  // at 0.
  EXPECT_EQ(single.queue, (std::vector<int>{0}));
  EXPECT_EQ(single.frame, 0);
}

TEST_F(NoticeTest, TypesBeyondAPageLoadTheNextPage) {
  WritePicture("ta_notice", 4, 4, [](int, int) { return 0x00000011u; });
  WritePicture("ta_notice2", 8, 4, [](int x, int) { return x < 4 ? 0x00000022u : 0x00000033u; });
  // One block per page puts type 1 in the first cell of page 1, read from ta_notice2.
  WriteList("notice", "noticeNumber 3 sizeX 4 sizeY 4 startTime1 1 waitTime1 5 blockX 1 blockY 1");
  CFloatingLayerBack store;
  CNotice n(&store);
  n.Add(1);
  n.Calcu(0);
  Fill(0);
  n.Calcu(0);
  EXPECT_EQ(n.loadedPage, 1);
  // 0x11 here would mean the first page, 0x33 the wrong cell.
  EXPECT_EQ(At(1, 1), 0x00000022u);
}

}  // namespace
