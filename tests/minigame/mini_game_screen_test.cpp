// The mini-game screen in a game: an area of the title opens the crossing
// puzzle after its intro page; solving it writes the area's result once per
// solved play and unlocks its gallery picture.
#include "script_commands/script_game.h"

#include "app/main_control.h"
#include "base/graphics/picture.h"
#include "base/input/mouse_status.h"
#include "effects/effect_control.h"
#include "effects/game_random.h"
#include "writers/dwq_writer.h"
#include "modes/minigame/all_mini_game.h"
#include "modes/minigame/common_mini_game.h"
#include "modes/minigame/mini_game_cross.h"

#include <algorithm>

namespace {

const char* kMiniGameList =
    "addMiniGame 1 miniGame1 4 miniGameCheckNumber 2 miniGameCheckMode1 title miniGameCheckX1 10 "
    "miniGameCheckY1 10 miniGameCheckSizeX1 50 miniGameCheckSizeY1 50 setVarName1 won setVarType1 2 "
    "miniGameDescNumber1 1 setCGNumber1 1 setCGPlayer1 1 setCGParam1 2 checkVarName2 gate "
    "miniGameCheckMode2 title miniGameClearSound 5 miniGameBadSound 0\r\n";

std::string Dwq(uint32_t colour) {
  DwqImage img;
  img.w = 16;
  img.h = 16;
  img.px.assign(256, colour);
  const std::vector<uint8_t> b = BuildDwq(DwqKind::kBmp, img);
  return std::string(b.begin(), b.end());
}

struct MiniGameScreenGame {
  explicit MiniGameScreenGame(const ScriptSources& files = {})
      : g(ScriptSources{{"sys", "var won = 250, gate = 251\nmsg \"x\"\n"}}, "", WithList(files)) {
    // The screen as the post-create step makes it.
    screen = new CCommonMiniGame(g.game.get());
    g.game->Replace(40, screen);
    mouse = g.game->GetMouseStatus();
  }
  // The list above unless the files bring their own.
  static ScriptSources WithList(ScriptSources files) {
    bool own = false;
    for (const auto& f : files) own = own || f.first == "init/miniGame.xtx";
    if (!own) files.push_back({"init/miniGame.xtx", kMiniGameList});
    return files;
  }
  void Pointer(int x, int y, bool click) {
    mouse->x = x;
    mouse->y = y;
    mouse->trig[kMouseLeft] = click ? 1 : 0;
  }
  ScriptGame g;
  CCommonMiniGame* screen = nullptr;
  CMouseStatus* mouse = nullptr;
};

TEST(MiniGameScreen, AreasOfTheTitleOpenTheirGame) {
  MiniGameScreenGame m;
  ASSERT_NE(m.screen, nullptr);
  CGameCallBack& game = *m.g.game;
  ASSERT_EQ(m.screen->Areas().size(), 2u);
  EXPECT_EQ(m.screen->SoundFor(kMiniGameSoundClear), 5);
  EXPECT_EQ(m.screen->SoundFor(kMiniGameSoundBad), -1);
  EXPECT_EQ(m.screen->SoundFor(9), -1);
  // No area is live before the title's menu makes them so.
  m.Pointer(20, 20, true);
  EXPECT_EQ(game.HitMiniGameArea(4), 0);
  game.SetMiniGameAreaMode(4);
  EXPECT_EQ(game.HitMiniGameArea(15), 0);  // another screen's areas
  // Over the area: the pointer's second form; a click chooses it.
  m.Pointer(20, 20, false);
  EXPECT_EQ(game.HitMiniGameArea(4), 0);
  EXPECT_EQ(game.IsMiniGameHover(), 1);
  m.Pointer(59, 59, true);
  EXPECT_EQ(game.HitMiniGameArea(4), 1);
  EXPECT_EQ(game.GetMiniGameIndex(), 0);
  // Area 2 lies beside it, but its variable keeps it dead until set.
  m.Pointer(61, 12, true);
  EXPECT_EQ(game.HitMiniGameArea(4), 0);
  game.SetVar(game.GetVarNumber("gate"), 1);
  EXPECT_EQ(game.HitMiniGameArea(4), 1);
  EXPECT_EQ(game.GetMiniGameIndex(), 1);
  // Any screen's entry makes them dead again.
  game.SetMiniGameAreaMode(-1);
  EXPECT_EQ(game.HitMiniGameArea(4), 0);
}

TEST(MiniGameScreen, ASolvedPlayWritesItsResultOnceAndUnlocksItsPicture) {
  MiniGameScreenGame m;
  ASSERT_NE(m.screen, nullptr);
  CGameCallBack& game = *m.g.game;
  const int won = game.GetVarNumber("won");
  game.SetMiniGameAreaMode(4);
  m.Pointer(20, 20, true);
  ASSERT_EQ(game.HitMiniGameArea(4), 1);
  for (int play = 1; play <= 2; ++play) {
    m.Pointer(0, 0, false);
    m.screen->Init();
    // The intro page first: no game step until it is clicked away.
    EXPECT_EQ(m.screen->IntroPage(), 0);
    auto* cross = dynamic_cast<CMiniGameCross*>(m.screen->Games()->Game(0));
    ASSERT_NE(cross, nullptr);
    m.screen->Calcu();
    m.Pointer(5, 5, true);
    m.screen->Calcu();
    EXPECT_EQ(m.screen->IntroPage(), 1);
    // One cross from solved: the click at (3, 3) clears it.
    for (int32_t& c : cross->cells) c = 0;
    cross->Flip(3, 3);
    m.Pointer(3 * 100 + 5, 3 * 75 + 5, true);
    EXPECT_EQ(m.screen->Calcu(), -1);
    ASSERT_EQ(cross->IsClear(), 1) << play;
    EXPECT_EQ(game.GetVar(won), play);
    EXPECT_EQ(game.SystemFile()->CheckCGFlag(0, 1), 1);
    // Staying on the solved screen adds nothing more; the congratulation
    // bounces.
    const int x = m.screen->Congratulation().x;
    m.Pointer(0, 0, false);
    for (int f = 0; f < 10; ++f) m.screen->Calcu();
    EXPECT_EQ(game.GetVar(won), play);
    EXPECT_NE(m.screen->Congratulation().x, x);
    m.screen->Print();
  }
}

// A game number without an area plays nothing: no deal, no step, no
// result; the exit button alone is there.
TEST(MiniGameScreen, WithoutAValidAreaNoGameIsPlayed) {
  MiniGameScreenGame m(ScriptSources{{"init/miniGame.xtx", "addMiniGame 1 miniGame1 4 miniGameCheckNumber 0\r\n"}});
  ASSERT_TRUE(m.screen->Areas().empty());
  auto* cross = dynamic_cast<CMiniGameCross*>(m.screen->Games()->Game(0));
  ASSERT_NE(cross, nullptr);
  GameSrand(9);
  m.screen->Init();
  m.Pointer(305, 230, true);
  EXPECT_EQ(m.screen->Calcu(), -1);
  m.screen->Print();
  for (int32_t c : cross->cells) EXPECT_EQ(c, 0);  // never dealt, never flipped
  EXPECT_EQ(cross->lastColumn, -1);
}

// The puzzle pictures: "zavlogo" (the default "noCGFileName") and a plain
// (0, 64, 128) picture without a seen picture; the one seen picture and the
// plain one; two different seen ones, never a "ta" picture.
TEST(MiniGameScreen, PuzzlePicturesComeFromTheSeenPictures) {
  const int counted = g_pictureListCount;
  g_pictureListCount = 1;
  struct Case {
    std::vector<int> seen;
    std::vector<std::string> names;  // of layer pictures 0 and 1, in any order
  };
  for (const Case& c : {Case{{}, {"sys\\zavlogo", ""}}, Case{{0, 2}, {"ev\\ev01", ""}},
                        Case{{0, 1, 2}, {"ev\\ev01", "ev\\ev02"}}}) {
    MiniGameScreenGame m(ScriptSources{{"spt/cglist01.xtx", "ev01\r\nev02\r\nta_x\r\n"},
                                       {"dwq/ev/ev01.dwq", Dwq(0x00102030u)},
                                       {"dwq/ev/ev02.dwq", Dwq(0x00405060u)},
                                       {"dwq/ta/ta_x.dwq", Dwq(0x00708090u)},
                                       {"dwq/sys/zavlogo.dwq", Dwq(0x00A0B0C0u)}});
    for (int e : c.seen) m.g.game->SystemFile()->SetCGFlag(0, e);
    for (uint32_t seed = 1; seed <= 3; ++seed) {
      GameSrand(seed);
      m.screen->Init();
      CEffectControl* effects = m.g.game->EffectControl();
      std::vector<std::string> got = {effects->GetLayerPicture(0)->name, effects->GetLayerPicture(1)->name};
      if (c.names[1].empty()) {
        EXPECT_EQ(got, c.names) << seed;
        EXPECT_EQ(effects->GetLayerPicture(1)->pixels[0] & 0xFFFFFF, 0x004080u);
      } else {
        std::vector<std::string> sorted = got;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, c.names) << seed;
      }
    }
  }
  g_pictureListCount = counted;
}

// A count far beyond the games listed makes only the listed games, at once,
// and says that the count was held (the screen is made at start-up: walking
// two thousand million absent keys froze the game before its first frame).
TEST(MiniGameScreen, AGameCountBeyondTheListedGamesIsHeldToThem) {
  for (const char* count : {"2147483647", "7"}) {
    testing::internal::CaptureStderr();
    MiniGameScreenGame m(ScriptSources{
        {"init/miniGame.xtx", std::string("addMiniGame ") + count + " miniGame1 4 MINIGAME3 5 miniGame03 6\r\n"}});
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_NE(m.screen, nullptr);
    EXPECT_EQ(m.screen->Games()->count, 2) << count;
    EXPECT_NE(err.find(std::string("addMiniGame ") + count + " but the last game listed is miniGame3"),
              std::string::npos)
        << err;
  }
}

}  // namespace
