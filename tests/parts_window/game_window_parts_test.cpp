// The message window family inside the game object: made by the "game"
// list's switches, drawn by the frame step over the mode's frame (notice,
// message cursor, game mouse), the system pointer shown wherever the game's
// own cursor is not drawn, and the script commands and services reaching
// the parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/graphics/screen_buffer.h"
#include "base/input/mouse_status.h"
#include "core/common_general.h"
#include "core/game.h"
#include "host/host_dialog.h"
#include "host/headless/headless_backend.h"
#include "host/headless/headless_window.h"
#include "host/host_window.h"
#include "parts/okikae_data.h"
#include "parts/window/common_message_window.h"
#include "parts/window/face_control.h"
#include "parts/window/game_mouse.h"
#include "parts/window/message_cursor.h"
#include "parts/window/notice.h"
#include "saves/common_system_file.h"
#include "support/scratch.h"
#include "writers/dwq_writer.h"
#include "writers/game_start.h"

namespace {

constexpr uint32_t kGround = 0x00204060u;
constexpr uint32_t kMouse = 0x00F0F0F0u;
constexpr uint32_t kCursor = 0x00C08000u;
constexpr uint32_t kNotice = 0x0000C0C0u;

class PartsGame : public ScreenTableGame {
 public:
  using ScreenTableGame::ScreenTableGame;
  void PlaySystemSe(int number, int kind) override { sounds.push_back({frame, number, kind}); }
  std::vector<std::vector<int>> sounds;  // {frame, sound, kind}
  int frame = 0;
};

// A screen that paints the whole frame.
class PaintingMode : public CCommonGeneral {
 public:
  using CCommonGeneral::CCommonGeneral;
  int Calcu() override { return -1; }
  int Print() override {
    std::fill(ScreenPixels, ScreenPixels + ScreenWidth * ScreenHeight, kGround);
    SetFullRedraw();
    return 0;
  }
  int Init() override { return 0; }
};

void WriteSolid(ScratchDir& dir, const char* name, int w, int h, uint32_t colour) {
  dir.Write(std::string("dwq/sys/") + name + ".dwq", PlainDwq(w, h, colour));
}

struct Fixture {
  // `pictures`: whether the game has its cursor pictures.
  explicit Fixture(const std::string& game_list, bool pictures = true,
                   const std::string& notice =
                       "startX1 20 startY1 0 waitX1 20 waitY1 0 startTime1 2 waitTime1 3 endTime1 2 "
                       "startSound1 5 waitSound1 6 EndSound1 7 sizeX 8 sizeY 4") {
    HostUseHeadless(HostHeadlessOptions());
    HostSetBoxEcho(false);
    window.reset(static_cast<CHeadlessWindow*>(HostCreateWindow()));
    EXPECT_TRUE(window->Create("game", 0, 0, 64, 48));
    dir.Write("init/game.xtx", game_list + "\n");
    dir.Write("init/optionButton.xtx", "\n");
    dir.Write("init/gameMouse.xtx", "sizeX 4 sizeY 4 hotPointX 1 hotPointY 1\n");
    dir.Write("init/messageCursor.xtx", "sizeX1 3 sizeY1 3 printX1 50 printY1 40\n");
    dir.Write("init/messageWindow.xtx", "printX 0 printY 30 sizeX 64 sizeY 18\n");
    dir.Write("init/notice.xtx", notice + "\n");
    dir.Write("spt/facelist.xtx", "0 none\r\n1 Aki\r\n2 Ren\r\n");
    if (pictures) {
      WriteSolid(dir, "ta_mouse", 4, 4, kMouse);
      WriteSolid(dir, "mes_cur", 3, 3, kCursor);
      WriteSolid(dir, "ta_notice", 8, 4, kNotice);
    }
    systemFile.Load(0);
    game = std::make_unique<PartsGame>(window.get(), &systemFile, 64, 48, 32);
    StartGame(game.get(), nullptr, false);
    game->Replace(4, new PaintingMode(game.get()));
    game->SetCurrentMode(4);
  }
  ~Fixture() {
    game.reset();
    g_pGame = nullptr;
    window.reset();
    HostTakeBoxes();
    HostSetBoxEcho(true);
  }
  void Frame() {
    ++game->frame;
    game->GameFrame(50);
  }
  // The pointer in client pixels (the window is the game's size).
  void Pointer(int x, int y) { window->WarpCursor(x, y); }
  uint32_t At(int x, int y) const { return ScreenPixels[y * ScreenWidth + x]; }

  ScratchDir dir;
  CCommonSystemFile systemFile;
  std::unique_ptr<CHeadlessWindow> window;
  std::unique_ptr<PartsGame> game;
};

// One game at a time: the back buffer is the program's own.
TEST(GameWindowParts, MadeByTheirSwitches) {
  {
    Fixture on("noticeFlag 1 facePrintMode 1 fpsPrintFlag 1 fukaPrintFlag 1");
    EXPECT_NE(on.game->FpsPrint(), nullptr);
    EXPECT_NE(on.game->FukaPrint(), nullptr);
    EXPECT_NE(on.game->MessageWindow(), nullptr);
    EXPECT_NE(on.game->MessageCursor(), nullptr);
    EXPECT_NE(on.game->GameMouse(), nullptr);
    EXPECT_NE(on.game->Notice(), nullptr);
    ASSERT_NE(on.game->FaceControl(), nullptr);
    EXPECT_EQ(on.game->FaceControl()->count, 3);
    on.Frame();
  }
  Fixture off("noMessageWindowFlag 1 messageCursorCreateFlag 0 gameMouseCreateFlag 0");
  EXPECT_EQ(off.game->MessageWindow(), nullptr);
  EXPECT_EQ(off.game->MessageCursor(), nullptr);
  EXPECT_EQ(off.game->GameMouse(), nullptr);
  EXPECT_EQ(off.game->Notice(), nullptr) << "notices are off by default";
  EXPECT_EQ(off.game->FaceControl(), nullptr);
  EXPECT_EQ(off.game->FpsPrint(), nullptr);
  EXPECT_EQ(off.game->FukaPrint(), nullptr);
  off.Pointer(10, 10);
  off.Frame();
  EXPECT_TRUE(off.window->CursorVisible()) << "no game cursor at all";
}

// The game's own cursor replaces the system pointer only where it is drawn.
TEST(GameWindowParts, TheSystemPointerShowsWhereTheGameCursorIsNotDrawn) {
  struct Row {
    bool pictures;
    int x, y;
    bool drawn, systemPointer;
  } rows[] = {
      {true, 10, 10, true, false},  // over the screen
      {true, -5, 10, false, true},  // left of the game picture
      {true, 10, 48, false, true},  // below it
      {false, 10, 10, false, true}, // a game without cursor pictures: never blind
  };
  for (const Row& r : rows) {
    Fixture fx("", r.pictures);
    fx.Pointer(r.x, r.y);
    fx.Frame();
    const bool drawn = r.x >= 1 && r.y >= 1 && r.y <= 48 && fx.At(r.x - 1, r.y - 1) == kMouse;
    EXPECT_EQ(drawn, r.drawn) << r.x << "," << r.y << " pictures " << r.pictures;
    EXPECT_EQ(fx.window->CursorVisible(), r.systemPointer) << r.x << "," << r.y << " pictures " << r.pictures;
  }
  // Back from outside: the game cursor is drawn again and the pointer hides.
  Fixture fx("");
  fx.Pointer(-5, 10);
  fx.Frame();
  EXPECT_TRUE(fx.window->CursorVisible());
  fx.Pointer(20, 20);
  fx.Frame();
  EXPECT_FALSE(fx.window->CursorVisible());
  EXPECT_EQ(fx.At(19, 19), kMouse) << "the hot point (1, 1) lies on the pointer";
  EXPECT_EQ(fx.At(18, 19), kGround);
  // A playing movie is shown in place of the frame the cursor is drawn in.
  fx.game->Replace(27, new PaintingMode(fx.game.get()));
  fx.game->SetCurrentMode(27);
  fx.game->SetMoviePlaying(1);
  fx.Frame();
  EXPECT_TRUE(fx.window->CursorVisible());
  fx.game->SetMoviePlaying(0);
  fx.Frame();
  EXPECT_FALSE(fx.window->CursorVisible());
}

TEST(GameWindowParts, TheMessageCursorIsDrawnInTheFramesItIsAskedFor) {
  Fixture fx("gameMouseCreateFlag 0");
  fx.game->SetPointerRequest(0, 0, 0);
  fx.Frame();
  EXPECT_EQ(fx.At(50, 40), kCursor) << "kind 1 at its own place";
  EXPECT_EQ(fx.At(49, 40), kGround);
  fx.Frame();
  EXPECT_EQ(fx.At(50, 40), kGround) << "a request lasts one frame";
  // A text-following kind passes its point on at once.
  fx.game->SetPointerRequest(12, 7, 2);
  EXPECT_EQ(fx.game->MessageCursor()->followX, 12);
  EXPECT_EQ(fx.game->MessageCursor()->followY, 7);
}

// Start time 2, wait time 3, end time 2: the start sound on the notice's
// first frame (not drawn), the wait sound when it reaches its wait place, the
// end sound three frames later, gone two frames after that. Settings hold
// sounds as number + 1.
TEST(GameWindowParts, ANoticeSoundsOnItsPhaseFramesAndIsDrawnBetween) {
  {
    Fixture fx("noticeFlag 1 gameMouseCreateFlag 0");
    int drawn[8] = {};
    fx.game->QueueNotice(0);
    for (int f = 1; f <= 7; ++f) {
      fx.Frame();
      drawn[f] = fx.At(20, 0) == kNotice;
    }
    const std::vector<std::vector<int>> want = {{1, 4, 0}, {2, 5, 0}, {5, 6, 0}};
    EXPECT_EQ(fx.game->sounds, want);
    EXPECT_FALSE(drawn[1]);
    for (int f = 2; f <= 6; ++f) EXPECT_TRUE(drawn[f]) << "frame " << f;
    EXPECT_FALSE(drawn[7]);
  }
  // A save's and a load's notices are the types the "game" list names.
  Fixture two("noticeFlag 1 saveNoticeNumber 1 loadNoticeNumber 2", true,
              "noticeNumber 2 bufferMax 4 sameDontSetFlag 0");
  two.game->NoticeSaved();
  two.game->NoticeLoaded();
  two.game->NoticeSaved();
  EXPECT_EQ(two.game->Notice()->queue, (std::vector<int>{0, 1, 0}));
}

TEST(GameWindowParts, ServicesAndCommandsReachTheParts) {
  Fixture fx("facePrintMode 1");
  CGame& g = *fx.game;
  // The player's window opacity.
  g.SetSystemParam(106, 30);
  EXPECT_EQ(g.MessageWindow()->percent, 70);
  g.SetSystemParam(106, 130);
  EXPECT_EQ(g.MessageWindow()->percent, 0);
  // At the ends of the int range: fully opaque and fully clear.
  g.SetSystemParam(106, INT32_MIN);
  EXPECT_EQ(g.MessageWindow()->percent, 100);
  g.SetSystemParam(106, INT32_MAX);
  EXPECT_EQ(g.MessageWindow()->percent, 0);
  // The script's choices of window, mouse and cursor, and the font type held
  // below its count.
  int args[2] = {0, 0};
  g.Function(0x33330054, 2, args, 0);
  g.Function(0x33330055, 3, args, 0);
  g.Function(0x33330056, 1, args, 0);
  g.Function(0x3333005F, 5, args, 0);
  EXPECT_EQ(g.MessageWindow()->scriptIndex, 2);
  EXPECT_EQ(g.GameMouse()->scriptIndex, 3);
  EXPECT_EQ(g.MessageCursor()->scriptIndex, 1);
  EXPECT_EQ(g.MessageWindow()->fontTypeIndex, 0);
  // Face type and the forced face with its position mode.
  args[0] = 2;
  args[1] = -4;
  g.Function(0x33330064, 2, args, 0);
  EXPECT_EQ(g.FaceControl()->types[2], 0) << "a negative type counts as 0";
  args[0] = (2 << 16) | 1;
  g.Function(0x33330065, 1, args, 0);
  EXPECT_EQ(g.FaceControl()->forced, 1);
  EXPECT_EQ(g.FaceControl()->mode, 2);
  // The title's reset puts the script's choices and the faces back.
  g.ResetForTitle();
  EXPECT_EQ(g.MessageWindow()->scriptIndex, 0);
  EXPECT_EQ(g.GameMouse()->scriptIndex, 0);
  EXPECT_EQ(g.MessageCursor()->scriptIndex, 0);
  EXPECT_EQ(g.FaceControl()->forced, 0);
  EXPECT_EQ(g.FaceControl()->types[2], 1);
}

TEST(GameWindowParts, TermNamesAreCutAndTheSystemOnesKeptInTheSystemFile) {
  Fixture fx("");
  CGame& g = *fx.game;
  const std::string forty(40, 'a');
  g.SetTermName(3, forty.c_str());
  EXPECT_EQ(std::string(g_pOkikaeData->GetOkikae(3)), forty.substr(0, 32));
  g.SetSystemTermName(4, "Mika");
  EXPECT_STREQ(g_pOkikaeData->GetSystemOkikae(4), "Mika");
  EXPECT_STREQ(fx.systemFile.GetOkikaeText(4), "Mika");
  g.SetSystemTermName(100, "x");
  g.SetTermName(-1, "x");
  EXPECT_EQ(g_pOkikaeData->GetOkikae(-1), nullptr);
  // A new system file holds empty strings, and it decides them all.
  EXPECT_STREQ(g_pOkikaeData->GetSystemOkikae(5), "");
}

}  // namespace
