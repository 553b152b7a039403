// The picture viewer: the voice list's lookups, the scroll offsets and the
// piece limit as tables, and the viewer on a small row: a two-piece
// picture from its bracket, stepping between variants of one cell and out
// of it, the delayed voice, and the right click back to the grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_control.h"
#include "base/tables/cg_list.h"
#include "modes/extras/cg_voice_list.h"
#include "modes/extras/common_print_cg.h"
#include "modes/extras/common_select_cg.h"
#include "modes/extras/print_cg_layout.h"
#include "modes/mode_fixture.h"
#include "modes/screen_steps.h"
#include "writers/dwq_writer.h"
#include "writers/list_writer.h"

namespace {

TEST(PictureVoices, LastTripleNotAboveThePictureOfTheRowsLastRun) {
  CCGVoiceList list;
  // Row 2's first run (x) is replaced by its second (y); bad triples skipped.
  list.LoadWords({"1", "1", "a", "1", "3", "b", "2", "1", "x", "3", "2", "c", "2", "2", "y", "0", "1", "bad",
                  "1", "0", "bad", "z", "1", "bad", "9", "1", "far"},
                 4);
  struct Case {
    int row, picture;
    const char* voice;
  };
  const Case cases[] = {
      {0, 0, "a"}, {0, 1, "a"}, {0, 2, "b"}, {0, 7, "b"}, {1, 0, nullptr}, {1, 1, "y"},
      {2, 0, nullptr}, {2, 1, "c"}, {3, 0, nullptr}, {8, 0, nullptr}, {-1, 0, nullptr},
  };
  for (const Case& c : cases) {
    const char* v = list.GetVoice(c.row, c.picture);
    if (c.voice) {
      ASSERT_NE(v, nullptr) << c.row << "," << c.picture;
      EXPECT_STREQ(v, c.voice) << c.row << "," << c.picture;
    } else {
      EXPECT_EQ(v, nullptr) << c.row << "," << c.picture;
    }
  }
  EXPECT_TRUE(list.Loaded());
  list.LoadWords({"0", "0", "x"});
  EXPECT_FALSE(list.Loaded());
}

TEST(PictureViewerLayout, ScrollOffsetsAndPieceLimit) {
  struct Case {
    int total, screen, countdown, time, direction, offset;
  };
  const Case cases[] = {
      {64, 64, 30, 30, 0, 0},   {90, 64, 40, 30, 0, 26}, {90, 64, 30, 30, 0, 26}, {90, 64, 15, 30, 0, 13},
      {90, 64, 0, 30, 0, 0},    {90, 64, 30, 30, 1, 0},  {90, 64, 0, 30, 1, 26},  {90, 64, 5, 0, 1, 0},
      {90, 64, -3, 30, 1, 26},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScrollOffset(c.total, c.screen, c.countdown, c.time, c.direction), c.offset)
        << c.total << " " << c.countdown << "/" << c.time << " dir " << c.direction;
  struct Pieces {
    int across, down, outAcross, outDown;
    bool cut;
  };
  const Pieces pieces[] = {{2, 1, 2, 1, false}, {4, 4, 4, 4, false}, {5, 4, 4, 4, true},
                           {3, 8, 2, 8, true},  {1, 20, 1, 16, true}, {0, 0, 1, 1, false}};
  for (const Pieces& p : pieces) {
    int a = p.across, d = p.down;
    EXPECT_EQ(ClampPieces(&a, &d), p.cut) << p.across << "x" << p.down;
    EXPECT_EQ(a, p.outAcross) << p.across << "x" << p.down;
    EXPECT_EQ(d, p.outDown) << p.across << "x" << p.down;
  }
}

void WritePicture(GameFixture& fx, const std::string& path, int w, int h) {
  DwqImage img;
  img.w = w;
  img.h = h;
  img.px.assign(static_cast<size_t>(w * h), 0x336699);
  fx.dir.Write("dwq/" + path + ".dwq", BuildDwq(DwqKind::kBmp, img));
}

// Row 1: a picture in two pieces across scrolling rightwards (the bracket
// with the Shift-JIS right arrow of double-byte text handling), a cell of a picture
// and its variant, and a single picture; all seen. Voices: a from picture 1,
// b from picture 3.
struct ViewerGame {
  explicit ViewerGame(const std::string& keys)
      : fx("", false, [] {
          g_pictureListCount = 1;
          WriteListFile("spt/cglist01.xtx", "[\x81\xA8" "2:60_0]ev01 ev02 @ev02b ev03", false);
          WriteListFile("spt/cgVoice.xtx", "1 1 va 1 3 vb", false);
        }) {
    g_pictureListCount = 0;
    WritePicture(fx, "ev/ev01", 50, 48);
    WritePicture(fx, "ev/ev01_2", 40, 48);
    for (int j = 0; j < 4; ++j) fx.systemFile.SetCGFlag(0, j);
    fx.WriteList("SelectCG", "");
    fx.game->Replace(17, new CCommonSelectCG(fx.game.get()));
    fx.WriteList("PrintCG", keys);
    viewer = new CCommonPrintCG(fx.game.get());
    fx.game->Replace(23, viewer);
    fx.game->SetCurrentMode(23);
    fx.game->CgList()->currentRow = 0;
    fx.game->CgList()->currentColumn = 0;
    viewer->ClassInit();
  }
  int Wheel(int notch) {
    fx.game->Mouse().wheel = notch;
    const int next = Step(*fx.game, viewer);
    fx.game->Mouse().wheel = 0;
    return next;
  }
  int Entry() { return fx.game->CgList()->currentColumn; }
  GameFixture fx;
  CCommonPrintCG* viewer = nullptr;
};

TEST(PictureViewer, TheBracketGivesTwoPiecesAndAScrollFromTheLeft) {
  ViewerGame g("");
  CCommonPrintCG* v = g.viewer;
  EXPECT_EQ(v->Across(), 2);
  EXPECT_EQ(v->Down(), 1);
  EXPECT_EQ(v->TotalWidth(), 90);
  EXPECT_EQ(v->ScrollingX(), 1);
  EXPECT_EQ(v->ScrollingY(), 0);
  EXPECT_EQ(v->TimeX(), 60);
  EXPECT_EQ(v->WaitX(), 0);
  EXPECT_EQ(v->DirectionX(), 1);
  Step(*g.fx.game, v);
  EXPECT_EQ(v->OffsetX(), 0);
  for (int i = 0; i < 30; ++i) Step(*g.fx.game, v);
  EXPECT_EQ(v->OffsetX(), 13);
  for (int i = 0; i < 40; ++i) Step(*g.fx.game, v);
  EXPECT_EQ(v->ScrollingX(), 0);
  EXPECT_EQ(v->OffsetX(), 26);
}

TEST(PictureViewer, StepsBetweenVariantsAndOutOfTheCell) {
  // One game at a time: the screen buffer is the program's own.
  {
    ViewerGame g("");
    EXPECT_EQ(g.Wheel(-1), -1);
    EXPECT_EQ(g.Entry(), 1);
    EXPECT_EQ(g.viewer->SameCell(), 0);
    EXPECT_EQ(g.viewer->ScrollingX(), 0);  // a picture of the screen's size
    EXPECT_EQ(g.Wheel(-1), -1);
    EXPECT_EQ(g.Entry(), 2);
    EXPECT_EQ(g.viewer->SameCell(), 1);
    EXPECT_EQ(g.Wheel(1), -1);
    EXPECT_EQ(g.Entry(), 1);
  }
  // With "returnOneLookCGSet" a step inside the cell stays, out of it returns.
  ViewerGame one("returnOneLookCGSet 1");
  one.fx.game->CgList()->currentColumn = 1;
  one.viewer->ClassInit();
  EXPECT_EQ(one.Wheel(-1), -1);
  EXPECT_EQ(one.Entry(), 2);
  EXPECT_EQ(one.Wheel(-1), 17);
}

TEST(PictureViewer, TheVoicePlaysAfterItsWaitAndNotAgainForTheSameVoice) {
  ViewerGame g("cgVoiceWaitTime 3");
  EXPECT_STREQ(g.viewer->PendingVoice(), "va");
  Step(*g.fx.game, g.viewer);
  Step(*g.fx.game, g.viewer);
  EXPECT_EQ(g.viewer->VoicePlayed(), 0);
  Step(*g.fx.game, g.viewer);
  EXPECT_EQ(g.viewer->VoicePlayed(), 1);
  // Picture 2 has the same voice: nothing new is pending.
  g.Wheel(-1);
  EXPECT_EQ(g.viewer->VoicePlayed(), 1);
  // Picture 3 has b; back to 2 gives a again.
  g.Wheel(-1);
  EXPECT_STREQ(g.viewer->PendingVoice(), "vb");
  EXPECT_EQ(g.viewer->VoicePlayed(), 0);
  g.Wheel(1);
  EXPECT_STREQ(g.viewer->PendingVoice(), "va");
}

TEST(PictureViewer, ARightClickReturnsToTheGrid) {
  ViewerGame g("");
  g.fx.game->Mouse().trig[kMouseRight] = 1;
  EXPECT_EQ(Step(*g.fx.game, g.viewer), 17);
  ASSERT_FALSE(g.fx.game->sounds.empty());
  EXPECT_EQ(g.fx.game->sounds.back().first, 1);
}

}  // namespace
