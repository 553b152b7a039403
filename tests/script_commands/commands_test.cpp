// The script's commands as the game carries them out: for each command code
// a snippet, the services it reaches (the game's and the system file's, in
// order) and what it leaves in the game, the layers and the screens.
#include <functional>

#include "base/graphics/picture.h"
#include "core/script_codes.h"
#include "effects/effect_control.h"
#include "host/host_text.h"
#include "script_game.h"
#include "writers/dwq_writer.h"

namespace {

using Check = std::function<void(ScriptGame&)>;

// One script and what it must leave behind. The log has to match exactly, so an empty one also
// demands that no logged service was called; check looks at the state after the run and may be
// left out.
struct Case {
  const char* source;
  std::vector<std::string> log;
  Check check = nullptr;
  const char* settings = "";
};

// Each case gets a game of its own, destroyed before the next is built, so no state passes between
// cases. The trace names the source in a failure, and the remaining cases still run.
void RunCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    ScriptGame g(c.source, c.settings);
    g.Run();
    EXPECT_EQ(g.log, c.log);
    if (c.check) c.check(g);
  }
}

CCommonPrintMessage& Msg(ScriptGame& g) { return *g.Message(); }
// Returns a reference into the live layers, not a copy, and does not check i.
EffectLayer& Layer(ScriptGame& g, int i) { return g.game->EffectControl()->layers[i]; }

// Messages, waits and captures all end in the message part and ask for mode 10; commandKind tells
// them apart. The script stops there, so each snippet shows the state at its first stop.
TEST(ScriptCommands, MessagesWaitsAndTransitions) {
  RunCases({
      {"msg \"hello\", 7\n", {},
       [](ScriptGame& g) {
         EXPECT_STREQ(Msg(g).lines[0], "hello");
         EXPECT_EQ(Msg(g).extra, 7);
         EXPECT_EQ(Msg(g).commandKind, static_cast<int>(script::kMessage));
         // The low 16 bits hold the message's number in its script, 0 for the first.
         EXPECT_EQ(Msg(g).messageId & 0xFFFF, 0);
         EXPECT_EQ(g.State().lastMessageNumber, 0);
         EXPECT_EQ(g.game->MessageWindowShown(), 1);
         EXPECT_EQ(g.game->RequestedMode(), 10);
         EXPECT_EQ(g.game->GetScriptRunFlag(), 0);
       }},
      // The window off even without an override; keep leaves it.
      {"msg off \"a\"\n", {}, [](ScriptGame& g) { EXPECT_EQ(g.game->MessageWindowShown(), 0); }},
      {"sys windowon\nmsg keep \"a\"\n", {}, [](ScriptGame& g) { EXPECT_EQ(g.game->MessageWindowShown(), 1); }},
      // An override of the next-message command is used by one message.
      {"sys nextmessage 4, 1\nmsg \"a\"\n", {},
       [](ScriptGame& g) {
         // A plain message shows the window, as in the first case, so the 0 comes from the
         // override. It is then back at -1, which means none, and the 4 of the command has given
         // way to the message's own number 0.
         EXPECT_EQ(g.game->MessageWindowShown(), 0);
         EXPECT_EQ(g.State().messageWindowOverride, -1);
         EXPECT_EQ(g.State().lastMessageNumber, 0);
       }},
      {"wait 30\n", {},
       [](ScriptGame& g) {
         EXPECT_EQ(Msg(g).commandKind, static_cast<int>(script::kWait));
         EXPECT_EQ(Msg(g).waitLength, 30);
         EXPECT_EQ(g.game->RequestedMode(), 10);
         EXPECT_EQ(g.game->GetScriptRunFlag(), 0);
       }},
      // A wait of 0 does not stop the script and asks for no screen.
      {"var n = 120\nwait 0\nn = 1\n", {},
       [](ScriptGame& g) {
         // The assignment stands behind the wait, so it is reached in the same run only if the
         // wait did not stop the script.
         EXPECT_EQ(g.Var("n"), 1);
         EXPECT_EQ(g.game->RequestedMode(), -1);
       }},
      {"capture 3, 20\n", {},
       [](ScriptGame& g) {
         EXPECT_EQ(Msg(g).commandKind, static_cast<int>(script::kCapture));
         EXPECT_EQ(Msg(g).wipeNumber, 3);
         EXPECT_EQ(Msg(g).wipeLength, 20);
         // The game keeps the transition's number and length as well as the message part.
         EXPECT_EQ(g.game->GetWindowWipeNumber(), 3);
         EXPECT_EQ(g.game->GetWindowWipeTime(), 20);
         EXPECT_EQ(g.game->RequestedMode(), 10);
       }},
  });
}

// A choice asks for mode 9 and hides the message window. The cases check how its words are
// unpacked, the game below them how an answer leads back into the script.
TEST(ScriptCommands, Choices) {
  RunCases({
      // B = 0 with three answers times out to answer 4; the lead text loses
      // its mark.
      {"choice timeout 5000 { lead \"which?\"\n \"a\": end\n \"b\": end\n \"c\": end\n}\n", {},
       [](ScriptGame& g) {
         CCommonSelectMessage& c = *g.Choice();
         EXPECT_EQ(c.choiceCount, 3);
         // Lead texts come first in texts, so with one of them the answers start at index 1 and
         // "c", the third, is at 3.
         EXPECT_EQ(c.extraCount, 1);
         EXPECT_STREQ(c.texts[0], "which?");
         EXPECT_STREQ(c.texts[3], "c");
         EXPECT_EQ(c.timeLimit, 5000);
         EXPECT_EQ(c.timeoutAnswer, 4);
         EXPECT_EQ(g.State().choiceTimeLimit, 5000);
         EXPECT_EQ(g.game->MessageWindowShown(), 0);
         EXPECT_EQ(g.game->RequestedMode(), 9);
       }},
      // A negative limit reads the variable; below 0 counts as 0.
      {"var limit = 150\nlimit = -5\nchoice timeout limit default 2 kind 9 { \"a\": end\n \"b\": end\n}\n", {},
       [](ScriptGame& g) {
         CCommonSelectMessage& c = *g.Choice();
         EXPECT_EQ(c.timeLimit, 0);
         // A default given in the source is taken as it is, in place of the number after the last
         // answer.
         EXPECT_EQ(c.timeoutAnswer, 2);
         EXPECT_EQ(c.furtherValue, 9);
       }},
  });
  // The answer goes on at its case, and fast forward ends at a choice.
  ScriptGame g("var got = 120\nchoice { \"a\" { got = 1 }\n \"b\" { got = 2 }\n}\n");
  g.State().fastForward = 1;
  g.Run();
  EXPECT_EQ(g.State().fastForward, 0);
  // Stands in for the player's pick. Answers count from 1, so 2 is "b"; the script goes on only
  // when ScriptLoop runs again.
  g.Choice()->Answer(2);
  g.game->ScriptLoop();
  EXPECT_EQ(g.Var("got"), 2);
}

// Scripts count pieces from 1 and the services from 0, so "sys music 2" plays piece 1. Values left
// out arrive as -9999 for the third and -1 for the others. Number -1 stops the music, with the
// second value handed on, while -2 reaches no service.
TEST(ScriptCommands, MusicAndSounds) {
  RunCases({
      {"sys music 2, 1\n", {"CountMusicPlay 1", "PlayBGM 1 1 -9999 -1 -1"},
       [](ScriptGame& g) { EXPECT_EQ(g.State().musicNumber, 1); }},
      {"sys music 3, 0, -20, 5, 1\n", {"CountMusicPlay 2", "PlayBGM 2 0 -20 5 1"}},
      {"sys music -1, 7\nsys music -1\n", {"StopBGM 7", "StopBGM -1"}},
      {"sys music -2, 10\n", {}},
      {"sys sefade 12\nsys se 1, 0\nsys voicefade 8\nsys voice \"x01\", 0\n", {},
       [](ScriptGame& g) {
         // A fade time is good for one sound: the se and voice commands use it up and set it back
         // to 0.
         EXPECT_EQ(g.State().nextSeFadeTime, 0);
         EXPECT_EQ(g.State().nextVoiceFadeTime, 0);
       }},
      {"sys sevolume 0, 10\nsys voicevolume 1, 10\nsys musicvolume 10, 2\n", {}},
  });
  // With music off the piece is only kept.
  ScriptGame g("sys music 4, 1\n");
  // Set between construction and Run, because the script must not have started yet. The play is
  // still counted and the number kept, but PlayBGM is missing from the log.
  g.file->musicOn = 0;
  g.Run();
  EXPECT_EQ(g.log, std::vector<std::string>{"CountMusicPlay 3"});
  EXPECT_EQ(g.State().musicNumber, 3);
}

// The inner block destroys the first game before the second is built, so that only one exists at a
// time.
TEST(ScriptCommands, VoicesMarkTheirCharacterAndKeepTheirName) {
  {
    // Pair 0 of the character list is skipped; names match by their first two
    // characters without regard to case.
    ScriptGame g(ScriptSources{{"sys", "sys voice \"RB0042\", 1\nsys voice \"zz0001\", 0\nsys voice -1, 0\n"}}, "",
                 ScriptSources{{"spt/charaname.xtx", "skip skip ka ka rb rb\r\n"}});
    g.Run();
    // Counted from 0, the pairs are skip, ka and rb, so "RB0042" marks character 2. "zz0001"
    // matches no pair and sets no flag.
    EXPECT_EQ(g.log, std::vector<std::string>{"SetVoiceFlag 2"});
    // The second value of the command is the channel. A name is kept there whether or not it
    // belongs to a character, and the later voice -1 leaves channel 0 as it was.
    EXPECT_STREQ(g.State().voiceSlot[1], "RB0042");
    EXPECT_STREQ(g.State().voiceSlot[0], "zz0001");
    // The name pointed into the script: it is not kept after the command.
    EXPECT_EQ(g.State().voiceName, nullptr);
  }
  // While fast-forwarding nothing is kept for the channel.
  ScriptGame h(ScriptSources{{"sys", "sys voice \"ka0001\", 0\n"}}, "mustSetVoiceFlag 0",
               ScriptSources{{"spt/charaname.xtx", "skip skip ka ka\r\n"}});
  // The name matches the pair ka, so the flag stays unset only because of the fast forward
  // together with mustSetVoiceFlag 0.
  h.State().fastForward = 1;
  h.Run();
  EXPECT_TRUE(h.log.empty());
  EXPECT_STREQ(h.State().voiceSlot[0], "");
}

// An effect number of -1 stops the layer's effect, as resetlayer does. Layer numbers are used as
// given, without the shift by one that music and picture flags have.
TEST(ScriptCommands, LayersAndEffects) {
  RunCases({
      {"sys effect 2, 10, 30\n", {},
       [](ScriptGame& g) { EXPECT_EQ(Layer(g, 2)[kLayerLastStarted], 10); }},
      {"sys effect 2, 10, 30\nsys effect 2, -1\n", {},
       [](ScriptGame& g) { EXPECT_EQ(Layer(g, 2)[kLayerActive], 0); }},
      {"sys effect 3, 10, 30\nsys resetlayer 3\n", {},
       [](ScriptGame& g) { EXPECT_EQ(Layer(g, 3)[kLayerActive], 0); }},
      {"sys layerrect 1, 10, 20, 30, 40, 50, 60, 70, 80\n", {},
       [](ScriptGame& g) {
         const EffectLayer& r = Layer(g, 1);
         // Pairs of word and value: the first four values are each stored twice, 10 in words 15
         // and 7 for example, the last four once, in words 23 to 26.
         const int want[][2] = {{15, 10}, {7, 10}, {16, 20}, {8, 20}, {17, 30}, {9, 30},
                                {18, 40}, {10, 40}, {23, 50}, {24, 60}, {25, 70}, {26, 80}};
         for (const auto& [word, value] : want) EXPECT_EQ(r[word], value) << word;
       }},
      // A layer beyond the 32 records changes nothing.
      {"sys layerrect 32, 10\nsys layerrect -1, 10\n", {}},
      {"sys hold 1\nsys layervar 2, 150\nsys resetlayers\n", {},
       [](ScriptGame& g) {
         // Resetting all layers also clears the hold flag and the variables bound to layers.
         EXPECT_EQ(Msg(g).holdFlag, 0);
         EXPECT_EQ(g.State().layerVariable[2], 0);
       }},
      {"sys layervar 2, 150\nsys layervar 16, 150\nsys layervar -1, 150\n", {},
       [](ScriptGame& g) {
         // What is kept is the number of the variable, not its value. Entry 15 shows that the
         // refused layer 16 did not spill into the end of the table.
         EXPECT_EQ(g.State().layerVariable[2], 150);
         EXPECT_EQ(g.State().layerVariable[15], 0);
       }},
      {"sys capturefrom\n", {"CaptureScreen"}},
      {"sys windowon\n", {}, [](ScriptGame& g) { EXPECT_EQ(g.game->MessageWindowShown(), 1); }},
  });
  // Skipping the screen while fast-forwarding leaves the layers alone.
  ScriptGame g("sys capturefrom\nsys effect 2, 10, 30\nsys picture 0, \"bg01\"\n");
  // Both flags are needed for this case: the fast forward itself and its option to leave the
  // screen out.
  g.State().fastForward = g.State().fastForwardSkipsScreen = 1;
  g.Run();
  EXPECT_TRUE(g.log.empty());
  EXPECT_EQ(Layer(g, 2)[kLayerActive], 0);
  // No file bg01 was written, so an attempt to load it would have left an error box.
  EXPECT_TRUE(HostTakeBoxes().empty());
}

// Writes a picture of one plain colour. The tests tell files apart by their size, so each variant
// needs its own width. Call it after the game is built, whose folder it uses, and before Run.
void WritePicture(ScriptGame& g, const std::string& rel, int w, int h) {
  g.dir.Write(rel, PlainDwq(w, h, 0x336699, false));
}

// The first two letters of a picture's name are also its folder: "bg01" is read from dwq/bg. Each
// block has its own game and empties the list of error boxes, so none is left over for the next.
TEST(ScriptCommands, LayerPicturesAndTheirVariants) {
  {
    ScriptGame g("sys picture 0, \"bg01\"\n");
    WritePicture(g, "dwq/bg/bg01.dwq", 40, 30);
    g.Run();
    EXPECT_EQ(Layer(g, 0)[kLayerPicture], 0);
    // The third source word holds the picture's width, here the 40 of the file written above.
    EXPECT_EQ(Layer(g, 0)[kLayerSrc + 2], 40);
    EXPECT_EQ(g.State().lastLoadedLayer, 0);
    EXPECT_TRUE(HostTakeBoxes().empty());
  }
  {
    // The variant of the layer variable; without its file the plain name.
    ScriptGame g("var look = 150\nlook = 3\nsys layervar 1, 150\nsys picture 1, \"ch01\"\nlook = 2\n"
                 "sys picture 2, \"ch01\"\n");
    WritePicture(g, "dwq/ch/ch01__3.dwq", 12, 10);
    WritePicture(g, "dwq/ch/ch01.dwq", 8, 6);
    g.Run();
    // Layer 1 is bound to variable 150, which holds 3, so it gets ch01__3, 12 wide. Layer 2 is
    // bound to none and gets the plain ch01, 8 wide.
    EXPECT_EQ(g.game->EffectControl()->GetLayerPicture(1)->width, 12);
    EXPECT_EQ(g.game->EffectControl()->GetLayerPicture(2)->width, 8);
    EXPECT_TRUE(HostTakeBoxes().empty());
  }
  {
    ScriptGame g("var look = 150\nlook = 4\nsys layervar 1, 150\nsys picture 1, \"ch01\"\n",
                 "varControlLoadDWQErrorPrint 1");
    // Only the plain file exists, and the setting asks for a report, so the box names the variant
    // that was not found.
    WritePicture(g, "dwq/ch/ch01.dwq", 8, 6);
    g.Run();
    const std::vector<HostBoxRecord> boxes = HostTakeBoxes();
    // Must be fatal, since the next lines read the first box.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "SystemCommand LOADDWQ ERROR");
    EXPECT_EQ(boxes[0].text, "ch\\ch01__4");
  }
  {
    // The rename variable picks a tag, or the number after "__".
    ScriptGame g("var who = 151\nsys renamemask 6\nwho = 1\nsys picture 1, \"fa01\"\nwho = 5\nsys picture 2, \"fa01\"\n",
                 "renameLayerVar who renameTagNumber 2 renameTag1 _red");
    WritePicture(g, "dwq/fa/fa01_red.dwq", 5, 5);
    WritePicture(g, "dwq/fa/fa01__5.dwq", 7, 7);
    // Mask 6 has bits 1 and 2 set, for the two layers used. With who = 1 the tag _red applies and
    // gives width 5; 5 is beyond the two tags, so the name becomes fa01__5, width 7.
    g.Run();
    EXPECT_EQ(g.game->EffectControl()->GetLayerPicture(1)->width, 5);
    EXPECT_EQ(g.game->EffectControl()->GetLayerPicture(2)->width, 7);
    EXPECT_TRUE(HostTakeBoxes().empty());
  }
  {
    ScriptGame g("sys picture 3, \"zz99\"\nsys preload 4, \"bg01\"\nsys preload 5, \"zz99\"\n");
    WritePicture(g, "dwq/bg/bg01.dwq", 9, 9);
    g.Run();
    const std::vector<HostBoxRecord> boxes = HostTakeBoxes();
    // One box for the missing picture and one for the missing preload; the preload of bg01 adds
    // none.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "SystemCommand LOADDWQ ERROR");
    EXPECT_EQ(boxes[0].text, "zz\\zz99");
    EXPECT_EQ(boxes[1].caption, "SystemCommand PRELOADDWQ ERROR");
    // Preloaded, not attached.
    EXPECT_EQ(g.game->EffectControl()->GetLayerPicture(4)->width, 9);
    EXPECT_EQ(Layer(g, 4)[kLayerActive], 0);
  }
}

// Scripts count pictures and films from 1, so cgflag 2, 3 sets flag 1 2, while movie and
// achievement numbers pass unchanged. With v = 7, cgflagif sets its flag for a last value of 7 but
// not for 8; a last value of 0 let v = 1 pass.
TEST(ScriptCommands, FlagsAndRecords) {
  RunCases({
      {"sys cgflag 2, 3\n", {"SetCGFlag 1 2"}},
      // A hidden layer keeps its picture from the gallery.
      {"layer(5, 0)\nsys cgflag 2, 3, 5\nsys cgflag 2, 4, 6\n", {"SetCGFlag 1 3"}, nullptr,
       "offLayerDontSetCG 1"},
      {"sys filmflag 4\n", {"SetFilmFlag 0 3"}},
      {"var v = 150\nv = 1\nsys cgflagif 1, 1, -1, 150, 0\nv = 7\nsys cgflagif 1, 2, -1, 150, 7\n"
       "sys cgflagif 1, 3, -1, 150, 8\n",
       {"SetCGFlag 0 0", "SetCGFlag 0 1"}},
      {"sys achievementbit 77\nsys movieflag 3\n", {"SetCharaVoiceFlag 77 1", "SetMovieFlag 0 3"}},
  });
  // While fast-forwarding only with the must-set switches.
  ScriptGame g("sys cgflag 2, 3\nsys filmflag 1\n", "mustSetCGFlag 0 mustSetFilmFlag 0");
  // Both switches are 0 here, so neither command may reach the system file.
  g.State().fastForward = 1;
  g.Run();
  EXPECT_TRUE(g.log.empty());
}

// Commands that set values, each read back from where it is kept. Some values have a meaning of
// their own: configvalue 0 leaves the stored 5 alone, while -3 sets it to 0.
TEST(ScriptCommands, SettingsValuesAndSwitches) {
  RunCases({
      {"sys auto 2\nsys auto 1\n", {"SetSystemParam 6 0", "SetSystemParam 6 1"}},
      {"sys frametime 30\nsys frametime -5\nsys frametime 0\nsys defaultframetime\n",
       {"SetFrameTime 30", "RestoreFrameTime", "SetFrameTime 50", "RestoreFrameTime", "SetFrameTime 50"}},
      {"sys scriptvalue 12\n", {"OnScriptValue 12"}},
      {"sys switch1 1\nsys switch3 -1\nsys switch2 4\n", {"SetShiftSkip 0"},
       [](ScriptGame& g) {
         EXPECT_EQ(g.game->GetScriptSwitch57(), 1);
         EXPECT_EQ(g.game->GetScriptSwitch58(), 4);
         // The -1 given to switch3 is stored as 0.
         EXPECT_EQ(g.game->GetScriptSwitch59(), 0);
       },
       "autoMessageCheckKillShift 1"},
      {"sys configvalue 5\nsys configvalue 0\n", {}, [](ScriptGame& g) { EXPECT_EQ(g.State().configValue, 5); }},
      {"sys configvalue 5\nsys configvalue -3\n", {}, [](ScriptGame& g) { EXPECT_EQ(g.State().configValue, 0); }},
      {"sys windowdesign 2\nsys mousedesign 3\nsys cursordesign 4\nsys windowkind 5\nsys renamemask 9\n", {},
       [](ScriptGame& g) {
         ScriptLevelState& s = g.State();
         // Each design value becomes one digit, 2, 3, 4 and 5, so a value stored in the wrong
         // field changes the sum.
         EXPECT_EQ(s.windowDesign * 1000 + s.mouseDesign * 100 + s.cursorDesign * 10 + s.windowKind, 2345);
         EXPECT_EQ(s.renameLayerMask, 9u);
       }},
      {"sys hold 1\nsys fastforwardextra 1\nsys messagevalue1 6\nsys messagevalue2 7\nsys pagevalue 8\nwait 1\n", {},
       [](ScriptGame& g) {
         // The wait at the end brings the script to the message part, where the flag and the two
         // message values are then read.
         EXPECT_EQ(Msg(g).holdFlag, 1);
         EXPECT_EQ(g.State().fastForwardExtra, 1);
         EXPECT_EQ(Msg(g).value6E, 6);
         EXPECT_EQ(Msg(g).value6F, 7);
         EXPECT_EQ(g.State().pageValue, 8);
         // The page value stays in the game's state: a wait does not hand it to the message part.
         EXPECT_EQ(Msg(g).pageValue, 0);
       }},
      {"var v = 150\nsys setvar 150, 42\n", {}, [](ScriptGame& g) { EXPECT_EQ(g.Var("v"), 42); }},
      {"sys label1 \"chapter one\"\nsys label2 \"0123456789012345678901234567890123456789012345678901234567890123\"\n",
       {},
       [](ScriptGame& g) {
         EXPECT_STREQ(g.State().positionLabel1, "chapter one");
         // The source text has 64 characters, so the label is cut to 62.
         EXPECT_EQ(std::string(g.State().positionLabel2).size(), 62u);
       }},
      // Codes that are not commands, and the face commands without a face
      // part, change nothing.
      {"cmd 0x66660007, 0x33330019, 1, 2\ncmd 0x66660007, 0x33330052, 1, 2\nsys facetype 1, 2\n"
       "sys facenumber 3\n",
       {}},
  });
}

TEST(ScriptCommands, NextMessageAndFaceStopAFastForwardAtUnreadMessages) {
  {
    ScriptGame g("sys nextmessage 3\nsys face 4, 0, 2\n");
    ScriptLevelState& s = g.State();
    // The state is set before Run and read through the same reference afterwards. Message 3 is
    // unread in a new system file, which is what makes nextmessage end the fast forward.
    s.fastForward = s.fastForwardSkipsScreen = s.stopAtUnread = 1;
    g.Run();
    EXPECT_EQ(s.fastForward, 0);
    EXPECT_EQ(s.fastForwardSkipsScreen, 0);
    EXPECT_EQ(s.lastMessageNumber, 3);
    // Without a face part no face is set, yet the command's last value, 2, still becomes the
    // window override and the window is shown.
    EXPECT_EQ(s.faceKind, 0);
    EXPECT_EQ(s.messageWindowOverride, 2);
    EXPECT_EQ(g.game->MessageWindowShown(), 1);
  }
  // Read messages let it run on.
  ScriptGame h("sys nextmessage 3\n");
  // Marks message 3 of script 0 as read, so that nextmessage has no reason to stop.
  h.file->SetMessageFlag(0, 3);
  ScriptLevelState& t = h.State();
  t.fastForward = t.stopAtUnread = 1;
  h.Run();
  EXPECT_EQ(t.fastForward, 0);  // the end of the code ends it
  EXPECT_EQ(h.log, std::vector<std::string>{});
}

TEST(ScriptCommands, DebugTextGoesToTheDebugLines) {
  // Kept in either mode; only debug mode draws the lines.
  for (int debug : {0, 1}) {
    ScriptGame g("sys debugtext \"shown\"\n");
    g.game->debug = debug;
    g.Run();
    ASSERT_EQ(g.game->DebugTextCount(), 1);
    EXPECT_STREQ(g.game->DebugTextLine(0), "shown");
  }
}

}  // namespace
