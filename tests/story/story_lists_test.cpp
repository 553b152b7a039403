// The message screen's small tables: the cut-in characters and their boxes,
// the cut-in window slots, the speaker-name colours.
#include <gtest/gtest.h>

#include <string>

#include "host/host_text.h"
#include "modes/story/cutin_chara_list.h"
#include "modes/story/name_color_list.h"
#include "support/scratch.h"
#include "writers/dwq_writer.h"

namespace {

// Row 0 the header; row 1 a character with padding; row 2 a "*" name with
// a window picture; row 3 a fixed-width box.
std::string CutinTable() {
  std::string t = "head 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n";
  t += HostUtf8ToSjis("案内役") + " 0 10 20 0 30 1 8 6 1 2 3 40 2 0 0\r\n";
  t += "* 0 300 40 5 30 -3 4 2 128 255 192 50 0 0 0\r\n";
  t += "box 0 0 0 0 30 200 0 0 128 255 192 50 0 0 0\r\n";
  return t;
}

TEST(CutinCharaList, RowsNamesAndBoxes) {
  ScratchDir dir;
  dir.Write("spt/cutinChara.xtx", CutinTable());
  CCutinCharaList list;
  list.Load();
  EXPECT_EQ(list.Rows(), 4);
  EXPECT_TRUE(list.IsNameLine(1, HostUtf8ToSjis("案内役").c_str()));
  EXPECT_FALSE(list.IsNameLine(1, HostUtf8ToSjis("友人").c_str()));
  EXPECT_TRUE(list.IsNameLine(2, "anything"));  // "*" takes every first line
  const CutinChara r = list.Row(1);
  EXPECT_EQ(r.x, 10);
  EXPECT_EQ(r.y, 20);
  EXPECT_EQ(r.fontDelta, 2);
  int x = 0, y = 0;
  list.GetWindowPos(1, &x, &y);
  EXPECT_EQ(x, 2);
  EXPECT_EQ(y, 14);
  // 3 lines at size 24 (+2), longest 10, step (0, 30), padding (8, 6).
  int w = 0, h = 0;
  list.GetBoxSize(1, 24, 3, 10, &w, &h);
  EXPECT_EQ(w, 10 * (24 + 2 + 1) + 16);
  EXPECT_EQ(h, 12 + 24 + 2 + 60 + 1);
  list.GetBoxSize(3, 24, 1, 10, &w, &h);
  EXPECT_EQ(w, 200);  // a fixed width
  // Numbers outside the table read as the defaults and the error name.
  for (int bad : {0, 4, -1, 1 << 30}) {
    EXPECT_FALSE(list.IsValid(bad));
    EXPECT_EQ(HostSjisToUtf8(list.GetName(bad)), "エラー");
    list.GetBoxSize(bad, 24, 3, 10, &w, &h);
    EXPECT_EQ(w, 10 * 25);
    EXPECT_EQ(h, 24 + 60 + 1);
    list.GetWindowPos(bad, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
  }
}

TEST(CutinCharaList, AMissingTableHasNoRows) {
  ScratchDir dir;
  CCutinCharaList list;
  list.Load();
  EXPECT_FALSE(list.IsValid(1));
  EXPECT_FALSE(list.IsNameLine(1, HostUtf8ToSjis("案内役").c_str()));
  // The only first line it takes as a name is the error name itself.
  EXPECT_TRUE(list.IsNameLine(1, HostUtf8ToSjis("エラー").c_str()));
}

TEST(CutinWindow, AFifthWindowReusesTheSlotAfterTheCurrentOne) {
  ScratchDir dir;
  DwqImage img;
  img.w = img.h = 4;
  img.px.assign(16, 0x336699);
  for (int n = 1; n <= 5; ++n) dir.Write("dwq/sys/ta_cutinwindow" + std::to_string(n) + ".dwq", BuildDwq(DwqKind::kBmp, img));
  CCutinWindow w(nullptr, 4);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(w.Select(n), 1);
  EXPECT_EQ(w.Current(), 3);
  EXPECT_EQ(w.Select(2), 1);  // already loaded
  EXPECT_EQ(w.Current(), 1);
  EXPECT_EQ(w.Select(5), 1);
  EXPECT_EQ(w.Current(), 2);
  EXPECT_EQ(w.SlotNumber(2), 5);
  EXPECT_EQ(w.SlotNumber(3), 4);
  // A window that cannot be loaded leaves none current.
  EXPECT_EQ(w.Select(9), 0);
  EXPECT_EQ(w.Current(), -1);
}

TEST(NameColorList, NamesAndTheirColours) {
  ScratchDir dir;
  dir.Write("spt/namecol.xtx", HostUtf8ToSjis("案内役 255 196 120\r\n友人 256 -1 511\r\n"));
  CNameColorList list;
  EXPECT_EQ(list.Load("spt\\namecol.xtx"), 1);
  EXPECT_EQ(list.Rows(), 2);
  EXPECT_EQ(list.Find(HostUtf8ToSjis("友人").c_str()), 1);
  EXPECT_EQ(list.Find(HostUtf8ToSjis("友").c_str()), -1);  // the whole text only
  EXPECT_EQ(list.GetColor(HostUtf8ToSjis("案内役").c_str()), 0xFFC478u);
  EXPECT_EQ(list.GetColor(HostUtf8ToSjis("友人").c_str()), 0x00FFFFu);  // low 8 bits of each word
  EXPECT_EQ(list.GetColor("nobody"), 0xFFFFFFu);
  // A missing list: white, and no name.
  EXPECT_EQ(list.Load("spt\\missing.xtx"), 0);
  EXPECT_EQ(list.Find(HostUtf8ToSjis("案内役").c_str()), -1);
  EXPECT_EQ(list.GetColor(HostUtf8ToSjis("案内役").c_str()), 0xFFFFFFu);
}

}  // namespace
