// The word entry screen in a created game: the length limits per target
// kind, the word stored in a term, a system replacement text or a name,
// and the script let go on after the exit fade, also for a kind that
// stores nothing.
#include "modes/input/common_kanji_input.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game_text_names.h"
#include "host/host_text.h"
#include "modes/play_game.h"
#include "parts/text/soft_key_dialog.h"
#include "saves/common_system_file.h"

namespace {

std::string S(const char* utf8) { return HostUtf8ToSjis(utf8); }

struct KanjiGame : PlayGame {
  explicit KanjiGame(const std::string& list = "")
      : PlayGame("", {{"init/kanjiInput.xtx", list}, {"qoz/softkey.xtx", "kakuteiTextMax 20\ninputTextMax 20\n"}}), screen(&Game()) {}
  void Open(int index, int kind) {
    int args[2] = {index, kind};
    screen.CallFromScript(2, args);
    screen.Init();
  }
  // Types labels of page 0 and confirms them into the confirmed text.
  void Type(const char* utf8) {
    CSoftKeyDialog* k = screen.Keyboard();
    const std::string s = S(utf8);
    for (size_t i = 0; i + 1 < s.size(); i += 2) k->Press(k->FindKey(0, s.substr(i, 2).c_str()));
    k->Press(k->FindKey(0, S("確定").c_str()));
  }
  // A click on the finish key (column 5 of the command row, at the default
  // dialog and keyboard origin).
  int Finish() { return Press(screen, 100 + 50 + 5 * 64 + 2, 100 + 30 + 4 * 32 + 2, [] { return false; }); }
  CCommonKanjiInput screen;
};

TEST(KanjiInput, TheLimitsOfTheTargetKind) {
  KanjiGame g("kakuteiTextMax1 0\ninputTextMax1 8\nhenkanTextMax2 3\n");
  g.Open(0, 0);
  CSoftKeyDialog* k = g.screen.Keyboard();
  EXPECT_EQ(k->Max(CSoftKeyDialog::kConfirmed), 20);
  EXPECT_EQ(k->Max(CSoftKeyDialog::kInput), 8);
  EXPECT_EQ(k->Max(CSoftKeyDialog::kConversion), 6);
  g.Open(0, 1);
  EXPECT_EQ(k->Max(CSoftKeyDialog::kInput), 20);
  EXPECT_EQ(k->Max(CSoftKeyDialog::kConversion), 3);
}

TEST(KanjiInput, TheWordGoesWhereTheScriptSaid) {
  {
    KanjiGame g;
    g.Open(3, 0);
    g.Type("あいうえおかきくけこさしすせそたちつてと");  // 20 characters, 40 bytes
    g.Finish();
    EXPECT_NE(g.screen.FadePhase() + g.screen.IsExitDone(), 0);
    g.screen.ExitDone();
    EXPECT_EQ(g.Game().GetScriptRunFlag(), 1);
    // A term keeps its first 32 bytes.
    EXPECT_EQ(std::string(g.Game().TextNames()->GetOkikae(3)), S("あいうえおかきくけこさしすせそた"));
  }
  {
    KanjiGame g;
    g.Open(5, 1);
    g.Type("ほし");
    g.Finish();
    g.screen.ExitDone();
    EXPECT_EQ(std::string(g.Game().SystemFile()->GetOkikaeText(5)), S("ほし"));
    g.Open(100, 1);
    g.Type("つき");
    g.Finish();
    g.screen.ExitDone();
    EXPECT_EQ(g.Game().GetScriptRunFlag(), 1);
  }
  {
    KanjiGame g;
    g.Open(0, 2);
    g.Type("やまた゛");
    g.Finish();
    g.screen.ExitDone();
    g.Open(0, 3);
    g.Type("はなこ");
    g.Finish();
    g.screen.ExitDone();
    EXPECT_EQ(std::string(g.Game().GetFamilyName()), S("やまだ"));
    EXPECT_EQ(std::string(g.Game().GetGivenName()), S("はなこ"));
  }
}

TEST(KanjiInput, AnUnknownKindDropsTheWordButTheScriptGoesOn) {
  KanjiGame g;
  g.Game().SetScriptRunFlag(0);
  g.Open(0, 7);
  g.Type("あ");
  g.Finish();
  g.screen.ExitDone();
  EXPECT_EQ(g.Game().GetScriptRunFlag(), 1);
  EXPECT_STREQ(g.Game().GetFamilyName(), "");
}

TEST(KanjiInput, FinishNeedsAConfirmedTextOnly) {
  KanjiGame g;
  g.Open(0, 0);
  g.Finish();
  EXPECT_EQ(g.screen.FadePhase(), 0);
  EXPECT_EQ(g.screen.IsExitDone(), 0);
  g.screen.Print();
}

}  // namespace
