// The object selection screen in a created game: the type named by the
// script, hidden and inactive objects, add buttons standing for objects,
// the input delay, the preview layers, the bounds on counts and types, and
// a script that opens the screen and goes on with the choice.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/graphics/picture.h"
#include "core/script_call_back.h"
#include "host/host_dialog.h"
#include "host/host_messages.h"
#include "host/host_window.h"
#include "modes/play_game.h"
#include "modes/select/common_select_object.h"
#include "modes/select/select_object_setup.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/common_button_group.h"
#include "writers/dwq_writer.h"
#include "writers/script_compiler.h"

namespace {

// n objects of 10 x 10 in a row at y 10 (x = 12, 24, 36 ...) and add
// buttons of 6 x 6, placed 2 right and 12 down of the object they stand for.
std::string ObjectType(int n, int adds, const std::string& more = "") {
  std::string s = "objectNumber " + std::to_string(n) + "\naddObjectNumber " + std::to_string(adds) +
                  "\naddPrintX 2\naddPrintY 12\n";
  for (int i = 1; i <= n; ++i) {
    const std::string p = "object" + std::to_string(i);
    s += p + "PrintX " + std::to_string(i * 12) + "\n" + p + "PrintY 10\n" + p + "SizeX 10\n" + p + "SizeY 10\n" + p +
         "PrintMode 0\n";
  }
  for (int i = 1; i <= adds; ++i) {
    const std::string p = "add" + std::to_string(i);
    s += p + "SizeX 6\n" + p + "SizeY 6\n" + p + "PrintMode 0\n";
  }
  return s + more;
}

int ObjectX(int object) { return (object + 1) * 12 + 5; }
constexpr int kObjectY = 15, kAddY = 25;

const std::string kScreen = "objectTypeVarName kind\nresultVarName pick\nresultAddVarName extra\n";

// The type variable names type 1 (0 is a type of its own).
void TypeOne(PlayGame& g) { g.Set("kind", 1); }
const std::string kVars = "kind pick extra a1 a2 a3 ok3 m1 m2 on";

// The frames after a decision that the game frame runs: the exit hooks.
void Leave(CCommonSelectObject& s) {
  s.ExitClear();
  s.ExitDone();
}

TEST(SelectObject, TheThirdObjectByItsAddButtonWritesBothResults) {
  PlayGame g(kVars, {{"init/SelectObject.xtx", kScreen},
                     {"init/selectobjecttype4.xtx",
                      ObjectType(3, 2, "objectAppearVarName2 a2\nobjectSelectOkVarName3 ok3\naddVarName1 m1\n"
                                       "addVarName2 m2\n")}});
  g.Set("a2", 0);  // object 2 is not there
  g.Set("ok3", 1);
  g.Set("m1", 2);  // add button 1 stands for the missing object 2
  g.Set("m2", 3);  // add button 2 for object 3
  CCommonSelectObject s(&g.Game());
  int args[1] = {4};
  s.CallFromScript(1, args);
  EXPECT_EQ(g.Get("kind"), 4);
  s.Init();
  ASSERT_EQ(s.Type(), 4);
  ASSERT_EQ(s.ObjectCount(), 3);
  // Object 2 is neither drawn nor pointed at; its add button is inactive.
  EXPECT_EQ(s.Objects()->Button(1)->visible, 0);
  EXPECT_EQ(s.HitObject(ObjectX(1), kObjectY, true), -1);
  const CCommonButton* add1 = s.Adds()->Button(0);
  const CCommonButton* add2 = s.Adds()->Button(1);
  EXPECT_EQ(add1->visible, 1);
  EXPECT_EQ(add1->enabled, 0);
  EXPECT_EQ(add2->enabled, 1);
  EXPECT_EQ(add2->x, 36 + 2);
  EXPECT_EQ(add2->y, 10 + 12);
  EXPECT_EQ(s.AddMapping(2), 2);
  EXPECT_EQ(s.AddMapping(1), 1);
  for (int frame = 0; frame < 3; ++frame) g.Step(s, -50, -50);
  // The inactive add button does nothing; the other chooses object 3.
  g.Press(s, add1->x + 3, kAddY, [] { return false; });
  EXPECT_FALSE(s.Decided());
  g.Press(s, add2->x + 3, kAddY, [&] { return s.Decided(); });
  ASSERT_TRUE(s.IsExitDone());
  EXPECT_EQ(s.Chosen(), 2);
  g.Game().SetScriptRunFlag(0);
  Leave(s);
  EXPECT_EQ(g.Get("pick"), 3);
  EXPECT_EQ(g.Get("extra"), 2);
  EXPECT_EQ(g.Game().GetScriptRunFlag(), 1);
}

TEST(SelectObject, VariablesDecideWhatIsShownAndWhatMayBeChosen) {
  // Type 1 without and type 2 with "addOnlyFlag"; the type's setup and its
  // buttons are kept and rebuilt only when the type changes.
  const std::string vars = "objectAppearVarName1 a1\nobjectSelectOkVarName2 ok3\naddVarName1 m1\n";
  PlayGame g(kVars, {{"init/SelectObject.xtx", kScreen},
                     {"init/selectobjecttype1.xtx", ObjectType(3, 1, vars)},
                     {"init/selectobjecttype2.xtx", ObjectType(3, 1, vars + "addOnlyFlag 1\n")}});
  g.Set("a1", 1);
  g.Set("ok3", 0);  // object 2 is shown but may not be chosen
  g.Set("m1", 3);   // the add button stands for object 3
  struct Case {
    int type;
    std::vector<int> visible, selectable;
  };
  CCommonSelectObject s(&g.Game());
  const CCommonButtonGroup* first = nullptr;
  for (const Case& c : {Case{1, {1, 1, 1}, {1, 0, 1}}, Case{2, {1, 1, 1}, {0, 0, 1}}, Case{1, {1, 1, 1}, {1, 0, 1}}}) {
    SCOPED_TRACE(c.type);
    int args[1] = {c.type};
    s.CallFromScript(1, args);
    s.Init();
    ASSERT_EQ(s.Type(), c.type);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(s.Objects()->Button(i)->visible, c.visible[i]) << i;
      EXPECT_EQ(s.Selectable(i), c.selectable[i] != 0) << i;
      EXPECT_EQ(s.Objects()->Button(i)->enabled, c.selectable[i]) << i;
    }
    if (!first) first = s.Objects();
  }
  EXPECT_NE(s.Setup(1), nullptr);
  EXPECT_NE(s.Setup(2), nullptr);
  EXPECT_EQ(s.Setup(3), nullptr);
  // An object that may not be chosen is not pointed at, unless asked for.
  g.Set("a1", 0);
  s.Init();
  EXPECT_EQ(s.Objects()->Button(0)->visible, 0);
  EXPECT_EQ(s.HitObject(ObjectX(1), kObjectY, false), -1);
  EXPECT_EQ(s.HitObject(ObjectX(1), kObjectY, true), 1);
  EXPECT_EQ(s.HitObject(ObjectX(0), kObjectY, true), -1);
  for (int frame = 0; frame < 3; ++frame) g.Step(s, -50, -50);
  g.Press(s, ObjectX(1), kObjectY, [] { return false; });
  EXPECT_FALSE(s.Decided());
}

TEST(SelectObject, ObjectsWaitTwoFramesAfterEntryAndAddButtonsOne) {
  PlayGame g(kVars, {{"init/SelectObject.xtx", kScreen},
                     {"init/selectobjecttype1.xtx", ObjectType(2, 1, "addVarName1 m1\n")}});
  g.Set("m1", 1);
  TypeOne(g);
  CCommonSelectObject s(&g.Game());
  auto clickFrom = [&](int firstFrame, int x, int y) {
    s.Init();
    for (int frame = 0; frame < firstFrame; ++frame) g.Step(s, -50, -50);
    g.Step(s, x, y, true);
    for (int frame = 0; frame < 30 && !s.Decided(); ++frame) g.Step(s, x, y);
    return s.Decided();
  };
  // The delay of three counts down twice a frame: the objects are asked
  // from the third frame on, the add buttons from the second.
  EXPECT_FALSE(clickFrom(0, ObjectX(0), kObjectY));
  EXPECT_FALSE(clickFrom(1, ObjectX(0), kObjectY));
  EXPECT_TRUE(clickFrom(2, ObjectX(0), kObjectY));
  EXPECT_FALSE(clickFrom(0, 12 + 2 + 3, kAddY));
  EXPECT_TRUE(clickFrom(1, 12 + 2 + 3, kAddY));
  EXPECT_EQ(s.Chosen(), 0);
}

TEST(SelectObject, PointingLoadsThePreviewSetIntoTheTaggedLayers) {
  PlayGame g(kVars, {{"init/SelectObject.xtx", kScreen + "autoPicLoad 1\nautoPicLayerTag0 bgobj\n"
                                                         "autoPicLayerTag3 evobj\nonButtonVarName on\n"},
                     {"init/selectobjecttype1.xtx", ObjectType(3, 0, "objectSelectOkVarName3 ok3\n")}});
  DwqImage img;
  img.w = img.h = 2;
  img.px.assign(4, 0x102030);
  for (int n = 0; n <= 3; ++n) {
    g.fx.dir.Write("dwq/bg/bgobj" + std::to_string(n) + ".dwq", BuildDwq(DwqKind::kBmp, img));
    g.fx.dir.Write("dwq/ev/evobj" + std::to_string(n) + ".dwq", BuildDwq(DwqKind::kBmp, img));
  }
  g.Set("ok3", 0);
  TypeOne(g);
  CCommonSelectObject s(&g.Game());
  s.Init();
  for (int j = 0; j < 16; ++j) EXPECT_EQ(g.Game().PictureLoadLock(j) != 0, j == 0 || j == 3) << j;
  EXPECT_EQ(s.LastAutoPicture(), 0);
  EXPECT_STREQ(g.Game().GetEffectPicture(0)->name, "bg\\bgobj0");
  struct Case {
    int x, pointedVar;
    const char* layer0;
  };
  // Object 3 may not be chosen: pointing at it is pointing at nothing.
  for (const Case c : {Case{ObjectX(1), 2, "bg\\bgobj2"}, {-50, 0, "bg\\bgobj0"}, {ObjectX(2), 0, "bg\\bgobj0"},
                       {ObjectX(0), 1, "bg\\bgobj1"}}) {
    SCOPED_TRACE(c.x);
    g.Step(s, c.x, kObjectY);
    s.Print();
    EXPECT_EQ(g.Get("on"), c.pointedVar);
    EXPECT_STREQ(g.Game().GetEffectPicture(0)->name, c.layer0);
    EXPECT_EQ(s.LastAutoPicture(), c.pointedVar);
  }
  EXPECT_STREQ(g.Game().GetEffectPicture(3)->name, "ev\\evobj1");
  // Leaving releases the locks; entering again loads set 0 afresh.
  s.ExitClear();
  for (int j = 0; j < 16; ++j) EXPECT_FALSE(g.Game().PictureLoadLock(j)) << j;
  g.Game().GetEffectPicture(0)->LoadDWQ("ev\\evobj3", 0);
  s.Init();
  EXPECT_STREQ(g.Game().GetEffectPicture(0)->name, "bg\\bgobj0");
  EXPECT_EQ(g.Get("on"), 0);
}

TEST(SelectObject, CountsAndTypesStayInsideTheTables) {
  struct Case {
    std::string screen, typeList;
    int kind, type, objects;
  };
  const std::string big = "objectNumber 5000\naddObjectNumber 5000\n";
  for (const Case& c : {
           Case{kScreen, big, 1, 1, CSelectObjectSetup::kMaxObjects},
           Case{kScreen + "selectObjectMax 0\n", ObjectType(2, 0), 7, 1, 2},  // max at least 1
           Case{kScreen + "selectObjectMax 3\n", ObjectType(2, 0), -2, 1, 2},
           Case{"resultVarName pick\n", ObjectType(2, 0), 0, 1, 2},  // no type variable: type 1
           Case{kScreen, "", 5, 5, 0},                               // a type without its list
       }) {
    SCOPED_TRACE(c.screen + " kind " + std::to_string(c.kind));
    std::map<std::string, std::string> files = {{"init/SelectObject.xtx", c.screen}};
    if (!c.typeList.empty()) files["init/selectobjecttype1.xtx"] = c.typeList;
    PlayGame g(kVars, files);
    CCommonSelectObject s(&g.Game());
    int args[1] = {c.kind};
    s.CallFromScript(1, args);
    s.Init();
    EXPECT_EQ(s.Type(), c.type);
    EXPECT_EQ(s.ObjectCount(), c.objects);
    EXPECT_LE(s.AddCount(), CSelectObjectSetup::kMaxObjects);
    for (int frame = 0; frame < 4; ++frame) g.Step(s, ObjectX(0), kObjectY, frame == 3);
    s.Print();
    // A missing type list is reported.
    bool reported = false;
    for (const HostBoxRecord& b : HostTakeBoxes()) reported = reported || b.text.find("selectobjecttype5") != std::string::npos;
    EXPECT_EQ(reported, c.typeList.empty());
  }
}

TEST(SelectObject, CursorKeysStepOverObjectsThatMayNotBeChosen) {
  PlayGame g(kVars, {{"init/SelectObject.xtx", kScreen},
                     {"init/selectobjecttype1.xtx", ObjectType(3, 0, "objectSelectOkVarName1 ok3\n")}},
             "", true);
  TypeOne(g);
  g.Set("ok3", 0);  // object 1 may not be chosen
  CCommonSelectObject s(&g.Game());
  s.Init();
  // The cursor stands before object 2, the first that may be chosen.
  EXPECT_EQ(s.CursorIndex(), 0);
  for (int expected : {1, 2, 1}) {
    g.fx.game->keys = {VK_RIGHT};
    g.Mouse().x = g.Mouse().y = -50;
    s.GeneralCalcu();
    EXPECT_EQ(s.CursorIndex(), expected);
    // The pointer goes to the object's centre.
    int x = 0, y = 0;
    g.fx.window->GetCursorPos(&x, &y);
    EXPECT_EQ(x, ObjectX(expected));
    EXPECT_EQ(y, kObjectY);
  }
  g.fx.game->keys.clear();
}

TEST(SelectObject, TheWheelOpensTheBacklogWithoutADecision) {
  PlayGame g(kVars, {{"init/SelectObject.xtx", kScreen + "backLogOk 1\n"},
                     {"init/selectobjecttype1.xtx", ObjectType(3, 0)}});
  TypeOne(g);
  g.Set("pick", 9);
  CCommonSelectObject s(&g.Game());
  EXPECT_EQ(g.Game().BacklogAllowedFrom(41), 1);
  s.Init();
  // Not while the game holds the wheel back.
  g.Game().FrameState().backLogWheelBlock = 2;
  EXPECT_EQ(g.Step(s, -50, -50, false, false, 1), -1);
  g.Game().FrameState().backLogWheelBlock = 0;
  EXPECT_EQ(g.Step(s, -50, -50, false, false, 1), 7);
  EXPECT_EQ(g.Game().ModeObject(7)->GetParam(), 41);
  EXPECT_FALSE(s.Decided());
  g.Game().SetScriptRunFlag(0);
  Leave(s);
  EXPECT_EQ(g.Get("pick"), 9);
  EXPECT_EQ(g.Game().GetScriptRunFlag(), 0);
}

TEST(SelectObject, FreeButtonsOpenTheMenusAsSubScreensReturningHere) {
  PlayGame g(kVars, {{"init/SelectObject.xtx", kScreen}, {"init/selectobjecttype1.xtx", ObjectType(3, 0)}});
  TypeOne(g);
  CCommonSelectObject s(&g.Game());
  // Decided free buttons 0, 1 and 2 (system menu, configuration, backlog).
  for (const auto& [code, mode] : {std::pair{0xF0000080u, 13}, {0xF0000081u, 12}, {0xF0000082u, 7}}) {
    SCOPED_TRACE(mode);
    s.Init();
    g.fx.game->freeCode = static_cast<int>(code);
    EXPECT_EQ(g.Step(s, -50, -50), mode);
    EXPECT_EQ(g.Game().ModeObject(mode)->GetParam(), 41);
    EXPECT_FALSE(s.Decided());
  }
  // A free button being pressed holds the objects back.
  s.Init();
  g.fx.game->freeCode = -1;
  for (int frame = 0; frame < 3; ++frame) g.Step(s, -50, -50);
  g.fx.game->freeCode = static_cast<int>(0xF9000000u);
  g.Press(s, ObjectX(0), kObjectY, [] { return false; });
  EXPECT_FALSE(s.Decided());
  g.fx.game->freeCode = -1;
}

TEST(SelectObject, AnObjectPastTheFirst128IsChosenAsItself) {
  // Only object 1 is placed: each next one stands one size right and down.
  PlayGame g(kVars, {{"init/SelectObject.xtx", kScreen},
                     {"init/selectobjecttype1.xtx",
                      "objectNumber 300\nobject1PrintX 0\nobject1PrintY 0\nobject1SizeX 4\nobject1SizeY 4\n"
                      "object1PrintMode 0\n"}});
  TypeOne(g);
  CCommonSelectObject s(&g.Game());
  s.Init();
  ASSERT_EQ(s.ObjectCount(), 300);
  const CCommonButton* b = s.Objects()->Button(199);
  ASSERT_EQ(b->x, 199 * 4);
  for (int frame = 0; frame < 3; ++frame) g.Step(s, -50, -50);
  g.Press(s, b->x + 1, b->y + 1, [&] { return s.Decided(); });
  ASSERT_TRUE(s.Decided());
  EXPECT_EQ(s.Chosen(), 199);
  Leave(s);
  EXPECT_EQ(g.Get("pick"), 200);
}

TEST(SelectObject, AScriptOpensTheScreenWithItsTypeAndGoesOnWithTheChoice) {
  const std::string sys =
      "var kind = 120, pick = 121, extra = 122, after = 123\n"
      "command selectobject\n"
      "selectobject(4)\n"
      "after = pick * 10 + extra\n"
      "end\n";
  GameFixture fx("selectobjectIsDefault 1", false, [&] {
    std::string errors;
    EXPECT_TRUE(BuildScripts(".", {{"sys", "sys.zs", sys}}, &errors)) << errors;
    WriteListFile("init/SelectObject.xtx", kScreen, false);
    WriteListFile("init/selectobjecttype4.xtx", ObjectType(3, 0), false);
  });
  TestGame& game = *fx.game;
  auto* s = dynamic_cast<CCommonSelectObject*>(game.ModeObject(41));
  ASSERT_NE(s, nullptr);
  game.SetScriptRunFlag(1);
  game.ScriptLoop();
  ASSERT_EQ(game.RequestedMode(), 41);
  game.ChangeMode();
  ASSERT_EQ(game.CurrentMode(), 41);
  EXPECT_EQ(s->Type(), 4);
  CMouseStatus& m = game.Mouse();
  for (int frame = 0; frame < 40 && !s->IsExitDone(); ++frame) {
    m.x = ObjectX(2);
    m.y = kObjectY;
    m.trig[kMouseLeft] = m.button[kMouseLeft] = frame == 3;
    s->GeneralCalcu();
  }
  ASSERT_TRUE(s->IsExitDone());
  // The frame's end: the exit hooks, then the script in the same frame.
  s->ExitClear();
  s->ExitDone();
  s->ClearExitDone();
  game.ScriptLoop();
  EXPECT_EQ(game.GetVar(123), 30);
  EXPECT_EQ(game.CurrentMode(), 41);
}

}  // namespace
