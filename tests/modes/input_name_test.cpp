// The name entry screen in a created game: names typed through the game's
// window procedure into the edit box, confirmed and cancelled with the
// buttons, the defaults, fixed and initial names, the variables written
// after the exit fade, and the names that reach the system file and the
// name tags of the next message.
#include "modes/input/common_name_input.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game_text_names.h"
#include "host/host_messages.h"
#include "modes/play_game.h"
#include "parts/buttons/common_button.h"
#include "parts/text/edit_box.h"

namespace {

// "ok" at (10, 10) and "cancel" at (40, 10), 20 x 20, hit by their rectangles.
const char kButtons[] = "okPrintX 10\nokPrintY 10\nokSizeX 20\nokSizeY "
                        "20\nokPrintMode 0\nokcheckSizeX 20\nokcheckSizeY 20\n"
                        "cancelPrintX 40\ncancelPrintY 10\ncancelSizeX "
                        "20\ncancelSizeY 20\ncancelPrintMode 0\n"
                        "cancelcheckSizeX 20\ncancelcheckSizeY "
                        "20\nstatusVarName namestat\ntimeVarName nametime\n";

// 田中 太郎 the defaults, 鈴木 一郎 the initial names.
const char kGameNames[] =
    "defaultNameSei \x93\x63\x92\x86\ndefaultNameMei \x91\xBE\x98\x59\n"
    "seiInitData \x97\xE9\x96\xD8\nmeiInitData \x88\xEA\x98\x59\n";

struct NameGame : PlayGame {
  explicit NameGame(const std::string &list,
                    const std::string &game = kGameNames)
      : PlayGame("namestat nametime",
                 {{"init/nameInput.xtx", std::string(kButtons) + list}}, game),
        screen(&Game()) {
    Set("namestat", -5);
    Set("nametime", -5);
  }
  // Characters arrive before a frame; the frame's step sees the new text.
  void Type(const std::string &sjis) {
    for (unsigned char c : sjis)
      Game().WindowProc(nullptr, WM_CHAR, c, 1);
    screen.Calcu();
  }
  void Ok() {
    Press(screen, 15, 15, [&] { return screen.IsDone() != 0; });
  }
  void Cancel() {
    Press(screen, 45, 15, [&] { return screen.IsDone() != 0; });
  }
  // The exit fade's end, as the frame step calls it.
  void Finish() { screen.ExitDone(); }
  std::string Text() { return Game().GetEditBox()->Text(); }
  CCommonNameInput screen;
};

// Shift-JIS of the names used below.
const std::string kYamada = "\x8E\x52\x93\x63"; // 山田
const std::string kHanako = "\x89\xD4\x8E\x71"; // 花子
const std::string kTanaka = "\x93\x63\x92\x86"; // 田中
const std::string kTaro = "\x91\xBE\x98\x59";   // 太郎
const std::string kSuzuki = "\x97\xE9\x96\xD8"; // 鈴木

TEST(NameInput, BothNamesTypedAndAcceptedReachTheSystemFileAndTheNameTags) {
  NameGame g("seiMax 5\n", "");
  g.screen.Init();
  EXPECT_EQ(g.screen.CurrentField(), 0);
  EXPECT_EQ(g.Game().GetEditBox()->CurrentField(), 0);
  g.Type(kYamada);
  EXPECT_EQ(g.Text(), kYamada);
  g.Ok();
  EXPECT_EQ(g.screen.IsDone(), 0);
  EXPECT_EQ(g.screen.Position(), 1);
  EXPECT_EQ(g.Text(), "");
  g.Type(kHanako);
  g.Ok();
  EXPECT_EQ(g.screen.IsAccepted(), 1);
  EXPECT_EQ(g.screen.IsDone(), 1);
  // Nothing is written before the exit fade has run.
  EXPECT_STREQ(g.Game().GetFamilyName(), "");
  g.Finish();
  EXPECT_EQ(std::string(g.Game().GetFamilyName()), kYamada);
  EXPECT_EQ(std::string(g.Game().GetGivenName()), kHanako);
  EXPECT_EQ(std::string(g.Game().SystemFile()->familyName), kYamada);
  EXPECT_EQ(g.Get("namestat"), 1);
  EXPECT_GT(g.Get("nametime"), 0);
  EXPECT_EQ(g.Game().GetScriptRunFlag(), 1);
  // The text printer puts these in place of the name marks of messages.
  EXPECT_EQ(std::string(g.Game().TextNames()->FamilyNameTag()), kYamada);
  EXPECT_EQ(std::string(g.Game().TextNames()->GivenNameTag()), kHanako);
}

TEST(NameInput, StartsFromTheStoredOrTheDefaultNames) {
  {
    NameGame g("");
    g.Game().SetPlayerName(kSuzuki.c_str(), kTaro.c_str());
    g.screen.Init();
    EXPECT_EQ(g.Text(), kSuzuki);
  }
  {
    NameGame g("useDefaultName 1\n");
    g.Game().SetPlayerName(kSuzuki.c_str(), kTaro.c_str());
    g.screen.Init();
    EXPECT_EQ(g.Text(), kTanaka);
  }
}

TEST(NameInput, AnEmptyNameNeedsNullNameOkAndThenTakesTheInitialOrDefaultName) {
  struct Case {
    const char *list;
    bool accepted;
    std::string family;
  } cases[] = {
      {"", false, ""},
      {"nullNameOk 1\nseiFlag 1\nmeiFlag 0\n", true, kSuzuki},
      {"nullNameOk 1\nmeiFlag 0\nuseDefaultName 1\n", true, kTanaka},
      {"nullNameOk 1\nmeiFlag 0\nnullSeiIsDefault 0\n", true, kSuzuki},
  };
  for (const Case &c : cases) {
    NameGame g(c.list);
    g.screen.Init();
    g.Game().GetEditBox()->SetText("");
    g.Ok();
    EXPECT_EQ(g.screen.IsAccepted() != 0, c.accepted) << c.list;
    if (!c.accepted) {
      EXPECT_EQ(g.screen.OkButton()->enabled, 0);
      continue;
    }
    g.Finish();
    EXPECT_EQ(std::string(g.Game().GetFamilyName()), c.family) << c.list;
  }
}

TEST(NameInput, ReverseOrderAndCancelBackToTheFirstName) {
  NameGame g("seimeiReverse 1\n");
  g.screen.Init();
  EXPECT_EQ(g.screen.CurrentField(), 1);
  g.Game().GetEditBox()->SetText("");
  g.Type(kHanako);
  g.Ok();
  EXPECT_EQ(g.screen.CurrentField(), 0);
  g.Cancel();
  EXPECT_EQ(g.screen.IsDone(), 0);
  EXPECT_EQ(g.screen.CurrentField(), 1);
  EXPECT_EQ(g.Text(), kHanako);
}

TEST(NameInput, CancelOnTheFirstNameClosesWithoutNames) {
  {
    NameGame g("");
    g.Game().SetPlayerName(kSuzuki.c_str(), kTaro.c_str());
    g.screen.Init();
    g.Type(kYamada);
    g.Cancel();
    EXPECT_EQ(g.screen.IsDone(), 1);
    EXPECT_EQ(g.screen.IsAccepted(), 0);
    g.Finish();
    EXPECT_EQ(g.Get("namestat"), 0);
    EXPECT_GT(g.Get("nametime"), 0);
    EXPECT_EQ(std::string(g.Game().GetFamilyName()), kSuzuki);
  }
  // Without "returnOk" cancel does nothing on the first name; one game at
  // a time, as the back buffer is the process's.
  NameGame h("returnOk 0\n");
  h.screen.Init();
  EXPECT_EQ(h.screen.CancelButton()->enabled, 0);
  h.Cancel();
  EXPECT_EQ(h.screen.IsDone(), 0);
}

TEST(NameInput, AFixedNameIsHandedOnWhenItIsNotAsked) {
  NameGame g("seiFlag 0\nseiFixFlag 1\nseiFixData \x8D\xB2\x93\xA1\n"); // 佐藤
  g.screen.Init();
  EXPECT_EQ(g.screen.OrderLength(), 1);
  EXPECT_EQ(g.screen.CurrentField(), 1);
  g.Game().GetEditBox()->SetText("");
  g.Type(kHanako);
  g.Ok();
  g.Finish();
  EXPECT_EQ(std::string(g.Game().GetFamilyName()), "\x8D\xB2\x93\xA1");
  EXPECT_EQ(std::string(g.Game().GetGivenName()), kHanako);
}

TEST(NameInput, NamesStayWithinTheSystemFilesField) {
  // A maximum above 7 characters is held to 7, so a whole name always fits
  // the 16 bytes of the system file.
  {
    NameGame g("seiMax 12\nMeiMax 40\n");
    EXPECT_EQ(g.screen.Field(0).max, 7);
    EXPECT_EQ(g.screen.Field(1).max, 7);
    g.screen.Init();
    EXPECT_EQ(g.Game().GetEditBox()->GetField(0).max, 14);
    g.Type("abcdefghij");
    EXPECT_EQ(g.Text().size(), 14u);
  }
  // A fixed text from the list is cut on a character boundary when stored.
  NameGame f(
      "seiFlag 0\nseiFixFlag 1\nseiFixData "
      "\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0\n");
  f.screen.Init();
  f.Type(kHanako);
  f.Ok();
  f.Finish();
  EXPECT_EQ(std::string(f.Game().GetFamilyName()).size(), 14u);
}

TEST(NameInput, TheTimeVariableStopsAt9999) {
  NameGame g("");
  g.screen.Init();
  for (int i = 0; i < 10050; ++i)
    g.screen.Calcu();
  EXPECT_EQ(g.screen.FrameCount(), 9999);
  g.Cancel();
  g.Finish();
  EXPECT_EQ(g.Get("nametime"), 9999);
}

} // namespace
