// The music a screen starts when it is entered: the piece already playing
// goes on, unless the screen's restart switch asks for it anew.
#include <gtest/gtest.h>

#include "modes/mode_fixture.h"

namespace {

// How often the game asked for music n to play (the system file counts it).
int TimesPlayed(CCommonSystemFile& file, int n) { return file.CountMusicPlay(n) - 1; }

TEST(ModeMusic, EnteringAScreenAgainKeepsItsMusicUnlessItRestarts) {
  struct Case {
    const char* settings;
    int plays;
  };
  for (const Case& c : {Case{"bgmNumber 3", 1}, Case{"bgmNumber 3 bgmRestartFlag 1", 3}}) {
    GameFixture fx;
    TestGame& g = *fx.game;
    fx.WriteList("musicmode", c.settings);
    auto* m = new RecordingMode(&g, 4, "musicmode", nullptr);
    g.Replace(4, m);
    for (int i = 0; i < 3; ++i) m->ClassInit();
    EXPECT_EQ(g.CurrentMusic(), 2) << c.settings;
    EXPECT_EQ(TimesPlayed(fx.systemFile, 2), c.plays) << c.settings;
  }
}

TEST(ModeMusic, AnotherPieceReplacesTheOnePlaying) {
  GameFixture fx;
  TestGame& g = *fx.game;
  fx.WriteList("musicmode", "bgmNumber 3");
  auto* m = new RecordingMode(&g, 4, "musicmode", nullptr);
  g.Replace(4, m);
  g.PlayBGM(0, 0, -9999, -1, -1);
  m->ClassInit();
  EXPECT_EQ(g.CurrentMusic(), 2);
  EXPECT_EQ(TimesPlayed(fx.systemFile, 2), 1);
}

}  // namespace
