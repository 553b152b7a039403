// The music room's titles drawn from a picture: the track's row of cells
// (row 0 for a locked track), one column per anime frame, and the blend of
// two cells while a cross-fading anime moves between frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/graphics/screen_buffer.h"
#include "modes/extras/common_listen_bgm.h"
#include "modes/mode_fixture.h"
#include "modes/screen_steps.h"
#include "writers/dwq_writer.h"
#include "writers/list_writer.h"

namespace {

uint32_t At(int x, int y) { return ScreenPixels[static_cast<size_t>(y) * ScreenWidth + x]; }

// Cell (frame, row) of the title picture: 10 x 6, one colour each.
uint32_t Cell(int frame, int row) {
  return static_cast<uint32_t>(40 + 100 * frame) << 16 | static_cast<uint32_t>(40 + 60 * row) << 8 | 200u;
}

int Channel(uint32_t c, int shift) { return static_cast<int>(c >> shift & 255); }

// Two tracks on rows 8 apart; the second is locked (music 1 never heard,
// "checklisten" 1). Titles are cells of 10 x 6 drawn 2 right and 1 down of
// the row.
CCommonListenBGM* MakeRoom(GameFixture& fx, const std::string& anime) {
  const DwqImage img = PaintedDwqImage(20, 18, [](int x, int y) { return x + y == 0 ? 0xFF00FFu : Cell(x / 10, y / 6); });
  fx.dir.Write("dwq/sys/titles.dwq", BuildDwq(DwqKind::kBmp, img));
  WriteListFile("qoz/listenbgmlist.xtx", "One tr1 0 3 x * @ -\nTwo tr2 0 3 x 1 @ -\n", false);
  fx.WriteList("ListenBGM",
               anime +
                   "cursorPrintX 0\ncursorPrintY 0\ncursorSizeX 20\ncursorSizeY 8\ncursorNextX 0\ncursorNextY 8\n"
                   "musicPrintNumber 3\nmusicNameCenterFlag 0\ntrackAndTimePrintFlag 0\nchecklisten 1\n"
                   "useMusicTitleGraphics 1\nfilenameMusicTitle titles\nmusicTitleSizeX 10\nmusicTitleSizeY 6\n"
                   "musicTitlePrintX 2\nmusicTitlePrintY 1\n");
  auto* room = new CCommonListenBGM(fx.game.get());
  fx.game->Replace(8, room);
  fx.game->SetCurrentMode(8);
  room->ClassInit();
  return room;
}

TEST(MusicRoomTitles, EachTrackShowsItsRowAndTheLockedTrackRowZeroFrameByFrame) {
  GameFixture fx;
  CCommonListenBGM* room = MakeRoom(fx, "musicTitleAnimePattern 2\nmusicTitleAnimeSpeed 3\nmusicTitleAnimeType 1\n");
  ASSERT_EQ(room->Tracks().size(), 2u);
  Step(*fx.game, room);
  EXPECT_EQ(At(5, 3), Cell(0, 1));
  EXPECT_EQ(At(5, 11), Cell(0, 0));
  // Left of and above the title's offset the row's ground shows.
  EXPECT_NE(At(1, 3), Cell(0, 1));
  EXPECT_NE(At(5, 0), Cell(0, 1));
  // The anime moves on once a frame: three frames a cell. The selected
  // track's row is drawn every frame.
  for (int i = 0; i < 3; ++i) Step(*fx.game, room);
  EXPECT_EQ(At(5, 3), Cell(1, 1));
  for (int i = 0; i < 3; ++i) Step(*fx.game, room);
  EXPECT_EQ(At(5, 3), Cell(0, 1));
}

TEST(MusicRoomTitles, ACrossFadingAnimeBlendsTheTwoCells) {
  GameFixture fx;
  CCommonListenBGM* room = MakeRoom(fx, "musicTitleAnimePattern 2\nmusicTitleAnimeSpeed 4\nmusicTitleAnimeType 5\n");
  Step(*fx.game, room);
  EXPECT_EQ(At(5, 3), Cell(0, 1));
  // Drawn two ticks into the first cell of four: half of each (the counter
  // moves on after the drawing).
  Step(*fx.game, room);
  Step(*fx.game, room);
  ASSERT_EQ(room->TitleAnime().count, 3);
  const uint32_t a = Cell(0, 1), b = Cell(1, 1), got = At(5, 3);
  for (int shift : {16, 8, 0})
    EXPECT_NEAR(Channel(got, shift), (Channel(a, shift) + Channel(b, shift)) / 2, 1) << std::hex << got;
}

TEST(MusicRoomTitles, OffsetsAndSizesAtTheEndsOfIntDrawNothingOutOfRange) {
  GameFixture fx;
  CCommonListenBGM* room = MakeRoom(fx, "musicTitlePrintX 2147483647\nmusicTitleSizeY 2147483647\n"
                                        "musicNamePrintY -2147483648\nmusicTitleAnimePattern 2\n");
  for (int i = 0; i < 3; ++i) Step(*fx.game, room);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_NE(At(x, y) & 0xFF, 200u) << x << "," << y;
}

}  // namespace
