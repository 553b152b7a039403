// Creating and destroying the game object: the progress labels in their
// order, what the settings make of creation, and a full create and destroy
// (the sanitizer build checks that nothing leaks).
#include "core/game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/graphics/picture.h"
#include "base/graphics/picture_load.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/thumbnail.h"
#include "base/text/my_font.h"
#include "base/tables/cg_list.h"
#include "base/tables/scene_data.h"
#include "base/tables/scene_progress.h"
#include "base/tables/scene_voice_list.h"
#include "core/common_general.h"
#include "core/game_lists.h"
#include "core/main_control.h"
#include "core/mode_factory.h"
#include "effects/effect_control.h"
#include "host/host_dialog.h"
#include "host/host_text.h"
#include "saves/common_system_file.h"
#include "parts/okikae_data.h"
#include "support/scratch.h"
#include "writers/dwq_writer.h"
#include "writers/list_writer.h"

namespace {

// Returns the log's finished lines without their CR LF. A missing or empty file gives an empty
// list, so a test that needs to know whether the file exists asks the file system itself.
std::vector<std::string> ReadLog() {
  std::ifstream in("debuglog666.txt", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::vector<std::string> lines;
  std::string text = ss.str(), line;
  for (size_t p = 0; p < text.size();) {
    const size_t e = text.find("\r\n", p);
    // Text after the last CR LF is dropped, so a log line written without its line end shows up as
    // a missing line.
    if (e == std::string::npos) break;
    lines.push_back(text.substr(p, e - p));
    p = e + 2;
  }
  return lines;
}

// The 43 labels a full creation writes: GeneralCreate1 to GeneralCreate21, then log1 to log22. The
// comparison is exact, so adding, dropping or moving a label in the game means changing these two
// loops.
std::vector<std::string> ExpectedLabels() {
  std::vector<std::string> labels;
  for (int i = 1; i <= 21; ++i) labels.push_back("CGame::GeneralCreate" + std::to_string(i));
  for (int i = 1; i <= 22; ++i) labels.push_back("CGame::log" + std::to_string(i));
  return labels;
}

// A created game over a system file of defaults, as the message loop makes it.
struct Fixture {
  // The order matters: the system file is loaded before the game sees it, and the main control,
  // the log switch and g_pGame are all set before GeneralCreate runs. The settings files must
  // already be on disk by then, so tests write them before making a Fixture.
  explicit Fixture(int width = 800, int height = 600, bool log = false) {
    system_file.Load(0);
    game = std::make_unique<CGame>(nullptr, &system_file, width, height, 32);
    game->SetMainControl(&main_control);
    // The switch goes on before GeneralCreate, or the first labels would be lost from the log.
    if (log) game->SetLogSwitch(1);
    g_pGame = game.get();
    game->GeneralCreate();
    game->PostCreate();
    game->CopyExpansionOptions();
  }
  ~Fixture() {
    // The game goes first, while g_pGame still points at it, and only then is the global cleared.
    // The next test therefore never finds a pointer to a dead game.
    game.reset();
    g_pGame = nullptr;
  }
  // The game is given the addresses of the system file and the main control, so both are members
  // here and outlive it.
  CCommonSystemFile system_file;
  CMainControl main_control;
  std::unique_ptr<CGame> game;
};

// Copies the contents of the demo's data folder into the current directory, so the caller makes
// its ScratchDir first.
void CopyDemo() {
  namespace fs = std::filesystem;
  fs::copy(fs::path(ZAV_SOURCE_DIR) / "demo" / "data", fs::current_path(), fs::copy_options::recursive);
}

TEST(GameCreate, LabelsRunInOrderWhileTheLogIsOn) {
  ScratchDir dir;
  CopyDemo();
  // With the echo off, boxes raised by creation are still recorded for HostTakeBoxes. Each test
  // ends by turning the echo on again and taking what is left, so that no box is counted by a
  // later test.
  HostSetBoxEcho(false);
  {
    Fixture f(800, 600, true);
    EXPECT_TRUE(f.game->IsCreated());
    // The post-create step then makes the modes, each logging its creation.
    std::vector<std::string> expected = ExpectedLabels();
    // The number of "ClassCreate" lines is taken from the modes that exist now, so the test does
    // not depend on which modes the demo enables.
    for (int m = 0; m < kModeCount; ++m)
      if (f.game->ModeObject(m)) expected.push_back("ClassCreate");
    // Read while the game is still alive, so nothing written during teardown can enter the
    // comparison.
    EXPECT_EQ(ReadLog(), expected);
  }
  HostSetBoxEcho(true);
  HostTakeBoxes();
}

TEST(GameCreate, NoLogWhileTheSwitchIsOff) {
  ScratchDir dir;
  CopyDemo();
  HostSetBoxEcho(false);
  {
    Fixture f;
    f.game->DebugLog("a line");
  }
  // Checked after the fixture is gone, so it covers creation, the direct DebugLog call and the
  // teardown: none of them may make the file.
  EXPECT_FALSE(std::filesystem::exists("debuglog666.txt"));
  HostSetBoxEcho(true);
  HostTakeBoxes();
}

// The log works on a game that was never created: only the switch is needed. A null text leaves an
// empty file behind and does not delete it, which is why the last check looks for the file itself.
TEST(GameCreate, LogLinesAppendAndANullTextEmptiesTheFile) {
  ScratchDir dir;
  CCommonSystemFile file;
  CGame game(nullptr, &file, 800, 600, 32);
  game.SetLogSwitch(1);
  game.DebugLog("one");
  game.DebugLog("two");
  EXPECT_EQ(ReadLog(), (std::vector<std::string>{"one", "two"}));
  game.DebugLog(nullptr);
  EXPECT_TRUE(ReadLog().empty());
  EXPECT_TRUE(std::filesystem::exists("debuglog666.txt"));
}

TEST(GameCreate, DemoGameCreatesAndDestroys) {
  ScratchDir dir;
  CopyDemo();
  HostSetBoxEcho(false);
  {
    Fixture f;
    CGame& g = *f.game;
    EXPECT_NE(g.ScreenBuffer(), nullptr);
    EXPECT_EQ(AlwaysFullUpdate, 1);
    // The global and the game share one object here; the check after the block shows that the
    // teardown sets the global back to null.
    EXPECT_EQ(g_pOkikaeData, g.OkikaeData());
    EXPECT_NE(g.GetCommonPicture(), nullptr);
    EXPECT_NE(g.GetScreenPicture(1), nullptr);
    EXPECT_EQ(g.GetScreenPicture(2), nullptr);
    EXPECT_EQ(g.GetFrameTime(), 50);
    EXPECT_EQ(g.CurrentMode(), 1);
    EXPECT_STREQ(g.GetSaveHeaderName(), "SAVEDATA");
    EXPECT_NE(g.GetSystemPicture("window", 0), nullptr);  // the error picture at worst
    EXPECT_NE(g.GetFont(), nullptr);
    EXPECT_NE(g.GetTextDrawer(), nullptr);
    EXPECT_NE(g.GetInputStatus(), nullptr);
    // The identity stamp is made unless the settings forbid it.
    bool stamped = false;
    // One byte other than zero is enough to count as stamped, since the value itself differs from
    // run to run.
    for (uint8_t b : f.system_file.identity) stamped |= b != 0;
    EXPECT_TRUE(stamped);
  }
  EXPECT_EQ(g_pOkikaeData, nullptr);
  HostSetBoxEcho(true);
  HostTakeBoxes();
}

// This game has neither a main control nor g_pGame set, so its destructor must do without both
// when GeneralCreate never ran.
TEST(GameCreate, DestroyingAnUncreatedGameReleasesNothing) {
  ScratchDir dir;
  CCommonSystemFile file;
  auto game = std::make_unique<CGame>(nullptr, &file, 800, 600, 32);
  EXPECT_FALSE(game->IsCreated());
  game.reset();  // nothing was made, nothing is freed
  SUCCEED();
}

// Writes the settings list that GeneralCreate reads. Call it before the game is made; a change
// afterwards is not seen by that game.
void WriteGame(const std::string& text) { WriteListFile("init/game.xtx", text, false); }

TEST(GameCreate, SettingsShapeCreation) {
  ScratchDir dir;
  HostSetBoxEcho(false);
  WriteGame(
      "noScriptFlag 1 dontCreateGUID 1 frameTime 33 highVersion 1 middleVersion 2 lowVersion 3 "
      "autoExtDataMode1 title autoExtDataMode2 nomode autoExtDataMode3 12 "
      "autoExtDataSub1 okikae autoExtDataSub2 bogus autoExtDataSub3 face facePrintMode 1 "
      "extSaveDataNumber 2 extSaveDataSize2 4096 "
      "minigameClassDisable 1 selectplaceIsDefault 1");
  {
    Fixture f(640, 480);
    CGame& g = *f.game;
    // With "dontCreateGUID" on, the identity must keep its zero bytes; the demo test above checks
    // the opposite case.
    bool stamped = false;
    for (uint8_t b : f.system_file.identity) stamped |= b != 0;
    EXPECT_FALSE(stamped);
    EXPECT_EQ(g.GetFrameTime(), 33);
    EXPECT_EQ(g.GetStartFrameTime(), 33);
    // The three version settings are packed one byte each: 1 << 16 | 2 << 8 | 3 gives 0x010203.
    EXPECT_EQ(g.GetVersion(), 0x010203);
    // Modes "title" and 12 (the word naming no mode is skipped); kinds
    // "okikae" and "face" (the unknown one skipped), then "face" for the
    // face switch and "okikae" always; then the two game entries.
    EXPECT_EQ(g.GetExtChunkCount(), 2 + 4 + 2);
    // The two game entries come last, at 6 and 7. Entry 6 has no "extSaveDataSize1" and so has
    // size 0, entry 7 takes the 4096 of "extSaveDataSize2", and 8 is past the end and also answers
    // 0.
    EXPECT_EQ(g.GetExtChunkSize(6), 0);
    EXPECT_EQ(g.GetExtChunkSize(7), 4096);
    EXPECT_EQ(g.GetExtChunkSize(8), 0);
    EXPECT_EQ(g.IsClassDisabled(40), 1);
    // The mini game list is left unread because its mode, 40, is disabled just above.
    EXPECT_EQ(g.Setup().miniGameRead, false);
    EXPECT_EQ(g.IsClassDisabled(22), 0);
    EXPECT_EQ(g.IsClassDisabled(48), 1);
    // Without scripts the lists stay empty and nothing is bound.
    EXPECT_EQ(g.Lists()->ScriptCount(), 0);
    EXPECT_EQ(g.Lists()->FunctionIndex("layer"), -1);
    // The thumbnail follows the screen: 640 / 6 down to a multiple of 4.
    EXPECT_EQ(g.Thumbnail()->Width(), 104);
    // 640 / 6 is 106, which comes down to 104; 480 / 6 is exactly 80.
    EXPECT_EQ(g.Thumbnail()->Height(), 80);
    // A small screen still has an 800 x 600 work buffer.
    uint32_t* work = g.GetWorkBuffer();
    ASSERT_NE(work, nullptr);
    // Touches the last of 800 x 600 = 480000 pixels. A buffer sized for 640 x 480 would hold only
    // 307200, and the sanitizer build would stop here.
    work[479999] = 1;
  }
  // Every box raised during creation must be on the list of files that may be missing, so a new
  // required file makes this test fail until it is added here.
  for (const HostBoxRecord& b : HostTakeBoxes()) {
    // Only the non-script lists, the screens' own lists and the lists of the
    // parts made by default may be missing.
    bool modeList = false;
    // Mode numbers without a class entry are passed over; for the others the name of the list file
    // is built from the entry.
    for (int m = 1; m < kModeCount; ++m)
      if (const ModeClassEntry* e = FindModeClass(m)) modeList |= b.text == std::string("init\\") + e->listName + ".xtx";
    EXPECT_TRUE(modeList || b.text == "spt\\bgmlist.xtx" || b.text == "qoz\\systemse.xtx" ||
                b.text == "init\\miniGame.xtx" || b.text == "init\\optionButton.xtx" ||
                b.text == "init\\gameMouse.xtx" || b.text == "init\\messageCursor.xtx" ||
                b.text == "init\\messageWindow.xtx" || b.text == "init\\face.xtx" || b.text == "init\\dataFile.xtx" ||
                b.text == SjisLiteral("spt\\scene.datがみつからにゃいよ"))
        << b.caption << ": " << b.text;
  }
  HostSetBoxEcho(true);
}

// The scene table comes unless "noSceneListFlag", the scene voice list
// unless "noScriptFlag"; a game without "spt\scene.dat" is told so once and
// replays the built-in scene (script 2, segment 1).
TEST(GameCreate, SceneTablesFollowTheirSwitches) {
  struct Case {
    const char* settings;
    bool sceneFile, table, voiceList;
  };
  // The rows are settings, whether scene.dat is written, and whether the table and the voice list
  // should exist. The two switches act independently, so each is tried alone and then both
  // together.
  for (const Case& c : {Case{"", true, true, true}, Case{"", false, true, true},
                        Case{"noSceneListFlag 1", true, false, true}, Case{"noScriptFlag 1", true, true, false},
                        Case{"noSceneListFlag 1 noScriptFlag 1", false, false, false}}) {
    ScratchDir dir;
    HostSetBoxEcho(false);
    WriteGame(c.settings);
    WriteListFile("qoz/sceneVoice.xtx", "[hana\r\n@one\r\nvoice1\r\n#3\r\n", false);
    // One group of one entry, script 5 with segments 2 and 4, word by word.
    const uint8_t table[] = {28, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0};
    if (c.sceneFile) {
      std::filesystem::create_directories("spt");
      // The stream is a temporary, so the file is closed and complete at the end of this
      // statement, before the game reads it.
      std::ofstream("spt/scene.dat", std::ios::binary).write(reinterpret_cast<const char*>(table), sizeof(table));
    }
    // Drops boxes recorded earlier, so the count below belongs to this case alone.
    HostTakeBoxes();
    {
      Fixture f;
      CGame& g = *f.game;
      ASSERT_EQ(g.SceneData() != nullptr, c.table) << c.settings;
      EXPECT_EQ(g.SceneProgress() != nullptr, c.table) << c.settings;
      if (c.table) {
        // Script 5 and segment 2 can only come from the file, script 2 and segment 1 only from the
        // built-in scene, so these values show which source was used.
        EXPECT_EQ(g.SceneData()->GetScriptNumber(0, 0), c.sceneFile ? 5 : 2);
        EXPECT_EQ(g.SceneData()->GetSegment(0, 0, 0), c.sceneFile ? 2 : 1);
        EXPECT_EQ(g.SceneProgress()->sceneData, g.SceneData());
      }
      ASSERT_EQ(g.SceneVoiceList() != nullptr, c.voiceList) << c.settings;
      if (c.voiceList) {
        EXPECT_EQ(g.SceneVoiceList()->GetGroupCount(), 1);
        // The "#3" line of the voice list sets bit 3 of the entry's flag.
        EXPECT_EQ(g.SceneVoiceList()->GetEntryFlag(0, 0), 1 << 3);
      }
    }
    // The box is expected exactly once, and only when the table is wanted but its file is absent.
    // With "noSceneListFlag" the absence of the file must go unreported.
    int missing = 0;
    for (const HostBoxRecord& b : HostTakeBoxes()) missing += b.text == SjisLiteral("spt\\scene.datがみつからにゃいよ");
    EXPECT_EQ(missing, c.table && !c.sceneFile ? 1 : 0) << c.settings;
    HostSetBoxEcho(true);
  }
}

// Sizes are held to what is left of the buffer of 1920000 bytes. The negative size becomes 0,
// 1900000 fits whole, and the 100000 asked for last is cut to the remaining 20000.
TEST(GameCreate, ExtensionSizesFitTheSaveBuffer) {
  ScratchDir dir;
  HostSetBoxEcho(false);
  // An 800 x 600 game assembles its chunks in 4 x 480000 bytes.
  WriteGame("noScriptFlag 1 extSaveDataNumber 3 extSaveDataSize1 -5 extSaveDataSize2 1900000 "
            "extSaveDataSize3 100000");
  {
    Fixture f;
    // The game's own entries are the last three, so counting back from the end keeps the test
    // independent of the entries before them.
    const int first = f.game->GetExtChunkCount() - 3;
    EXPECT_EQ(f.game->GetExtChunkSize(first), 0);
    EXPECT_EQ(f.game->GetExtChunkSize(first + 1), 1900000);
    EXPECT_EQ(f.game->GetExtChunkSize(first + 2), 20000);
  }
  HostSetBoxEcho(true);
  HostTakeBoxes();
}

// A game whose mode table holds objects that note when they go.
class RecordingMode : public CCommonGeneral {
 public:
  // The list is borrowed, so it must outlive the object, whose destructor still writes to it.
  RecordingMode(int mode, std::vector<int>* gone) : CCommonGeneral(nullptr), mode_(mode), gone_(gone) {}
  // Noting the number here shows both that the object was deleted and when, relative to the
  // others.
  ~RecordingMode() override { gone_->push_back(mode_); }
  int Calcu() override { return -1; }
  int Print() override { return 0; }
  int Init() override { return 0; }

 private:
  int mode_;
  std::vector<int>* gone_;
};

// Opens the mode table to the test, so that modes of its own can be put in without going through
// the class creation.
class ModeTableGame : public CGame {
 public:
  using CGame::CGame;
  // The game owns the object from here on and deletes it at teardown. An object already in the
  // slot is overwritten and not deleted, so use this on empty slots only.
  void Put(int mode, CCommonGeneral* object) { modes_[mode] = object; }
};

TEST(GameCreate, TeardownDeletesTheModesInNumberOrder) {
  ScratchDir dir;
  HostSetBoxEcho(false);
  WriteGame("noScriptFlag 1");
  // Declared outside the block, because the modes write to it while the game is being destroyed.
  std::vector<int> gone;
  {
    CCommonSystemFile file;
    ModeTableGame game(nullptr, &file, 800, 600, 32);
    // PostCreate is left out on purpose of the sequence here: it would fill the mode table with
    // real modes.
    game.GeneralCreate();
    // Put in out of order, so the sorted result at the end can only come from the teardown walking
    // the table by number.
    for (int mode : {40, 4, 99, 1, 13}) game.Put(mode, new RecordingMode(mode, &gone));
    game.SetModeParam(13, 6);
    EXPECT_EQ(game.ModeObject(13)->GetParam(), 6);
    // If the call replaced the object, the old one would note its number early and the final list
    // would no longer match.
    EXPECT_EQ(game.CreateModeClass(13), 0);  // exists already: kept
  }
  EXPECT_EQ(gone, (std::vector<int>{1, 4, 13, 40, 99}));
  HostSetBoxEcho(true);
  HostTakeBoxes();
}

TEST(GameCreate, TheBossPictureIsLoadedForItsType) {
  ScratchDir dir;
  HostSetBoxEcho(false);
  DwqImage img;
  img.w = 4;
  img.h = 2;
  // Eight pixels fill the 4 x 2 image; the width of 4 is what tells this picture apart below.
  img.px.assign(8, 0x123456);
  dir.Write("dwq/sys/cover.dwq", BuildDwq(DwqKind::kBmp, img));
  WriteGame("noScriptFlag 1 bossComingType 2 bossComingFileName cover");
  {
    Fixture f;
    ASSERT_NE(f.game->BossPicture(), nullptr);
    EXPECT_EQ(f.game->BossPicture()->loaded, 1);
    EXPECT_EQ(f.game->BossPicture()->width, 4);
  }
  WriteGame("noScriptFlag 1 bossComingType 1 bossComingFileName cover");
  {
    Fixture f;
    EXPECT_EQ(f.game->BossPicture(), nullptr);  // a colour needs no picture
  }
  HostSetBoxEcho(true);
  HostTakeBoxes();
}

TEST(GameCreate, ThePictureListRowsAreTheOnesTheStartUpCounted) {
  ScratchDir dir;
  HostSetBoxEcho(false);
  WriteGame("noScriptFlag 1");
  WriteListFile("spt/cglist01.xtx", "a b c", false);
  WriteListFile("spt/cglist02.xtx", "d", false);
  // The row count is a global set outside the game, so it is saved here and put back at the end
  // for the other tests.
  const int counted = g_pictureListCount;
  for (int rows : {0, 2}) {
    // Set before the game is made, since creation takes the count from here. Both list files exist
    // in both rounds, so 0 rows in the first round shows that the files on disk are not counted
    // again.
    g_pictureListCount = rows;
    Fixture f;
    CCgList* list = f.game->CgList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetRowCount(), rows);
    if (rows == 0) continue;
    EXPECT_EQ(list->GetColumnCount(0), 3);
    // Seen flags are the system file's.
    EXPECT_EQ(list->GetRowPercent(0), 0);
    f.system_file.SetCGFlag(0, 1);
    // One of the three pictures in row 0 is seen: 100 / 3 is cut to 33.
    EXPECT_EQ(list->GetRowPercent(0), 33);
    list->SetAll();
    // SetAll writes through to the system file: row 1, which nothing had touched, is now marked
    // there too.
    EXPECT_EQ(f.system_file.CheckCGFlag(1, 0), 1);
  }
  g_pictureListCount = counted;
  HostSetBoxEcho(true);
  HostTakeBoxes();
}

TEST(GameCreate, DebugModeSwitchesOnTheLoadErrorBox) {
  ScratchDir dir;
  HostSetBoxEcho(false);
  WriteGame("noScriptFlag 1");
  // A folder of that name is no plain file.
  dir.MakeDir("debug.txt");
  {
    Fixture f;
    EXPECT_EQ(f.game->IsDebug(), 0);
    // The qualified name calls the base version directly, past the override, so both versions are
    // compared with the same state.
    EXPECT_EQ(f.game->CGameCallBack::IsDebug(), 0);
    EXPECT_EQ(DwqLoadErrorSwitch(), 0);
  }
  std::filesystem::remove("debug.txt");
  // An empty file is enough; only its presence as a plain file counts.
  dir.Write("debug.txt", "");
  {
    // The game and its base answer alike.
    Fixture f;
    EXPECT_EQ(f.game->IsDebug(), 1);
    EXPECT_EQ(f.game->CGameCallBack::IsDebug(), 1);
    EXPECT_EQ(DwqLoadErrorSwitch(), 1);
  }
  // This switch is not part of the game and stays on after it is destroyed, so it is turned off by
  // hand for the tests that follow.
  SetDwqLoadErrorSwitch(0);
  HostSetBoxEcho(true);
  HostTakeBoxes();
}

TEST(GameCreate, TheMiniGameListIsReadWhileItsScreenIsEnabled) {
  ScratchDir dir;
  HostSetBoxEcho(false);
  WriteGame("noScriptFlag 1");
  WriteListFile("init/miniGame.xtx", "areaButtonMode 2 miniGameCheckNumber 5", false);
  {
    Fixture f;
    EXPECT_TRUE(f.game->Setup().miniGameRead);
    EXPECT_EQ(f.game->Setup().areaButtonMode, 2);
    int v = 0;
    // Answers 1 and fills the variable when the name is in the list, and 0 when it is not.
    EXPECT_EQ(f.game->ReadMiniGameInt(&v, "miniGameCheckNumber"), 1);
    EXPECT_EQ(v, 5);
    EXPECT_EQ(f.game->ReadMiniGameInt(&v, "absent"), 0);
  }
  HostSetBoxEcho(true);
  HostTakeBoxes();
}

// Variables are numbered by their place in the file: v0 is 0, date 1, year 2, hideFour 3 and
// tooHigh 4. The test uses these numbers, so the words must keep their order.
TEST(GameCreate, VariablesAndLayersAreBoundByName) {
  ScratchDir dir;
  HostSetBoxEcho(false);
  WriteGame("layerExpand 8 layerOffVar4 hideFour layerOffVar9 tooHigh compareResultVarName nosuch");
  WriteListFile("spt/var.fxf", "v0 date year hideFour tooHigh", true);
  {
    Fixture f;
    CGame& g = *f.game;
    EXPECT_EQ(g.GetVar(1), 101);   // "date"
    EXPECT_EQ(g.GetVar(2), 2000);  // "year"
    EXPECT_EQ(g.DayOfWeek(101), 6);  // 1 January 2000 was a Saturday
    // Any value other than 0 hides the bound layer, and 0 shows it again. The variable still keeps
    // the 3 it was given and is not reduced to a switch.
    g.SetVar(3, 3);
    EXPECT_EQ(g.EffectControl()->layerShown[4], 0);
    EXPECT_EQ(g.GetVar(3), 3);
    g.SetVar(3, 0);
    EXPECT_EQ(g.EffectControl()->layerShown[4], 1);
    g.SetVar(4, 1);  // layer 9 lies beyond the eight layers: nothing bound
    for (int layer = 0; layer < 32; ++layer) EXPECT_EQ(g.EffectControl()->layerShown[layer], 1) << layer;
  }
  bool reported = false;
  // A setting that names an unknown variable is reported in a box, and creation carries on.
  for (const HostBoxRecord& b : HostTakeBoxes()) reported |= b.caption == "var not found" && b.text == "nosuch";
  EXPECT_TRUE(reported);
  HostSetBoxEcho(true);
}

// The position is held between 0 and desktop minus game size: 1920 - 800 = 1120 across and 1080 -
// 600 = 480 down. So (5000, -40) becomes (1120, 0). At INT32_MAX, adding the width to the position
// would overflow, so the comparison must be made without that sum.
TEST(GameCreate, AnOffScreenWindowPositionIsMovedBack) {
  ScratchDir dir;
  HostSetBoxEcho(false);
  struct Case {
    const char* list;
    int x, y, want_x, want_y;
  };
  // A 1920 x 1080 desktop and an 800 x 600 game.
  const Case cases[] = {
      {"", 5000, -40, 1120, 0},
      {"", 100, 200, 100, 200},
      {"windowAdjustFlag 0", 5000, -40, 5000, -40},
      // Places read from the system file at the ends of the int range.
      {"", INT32_MAX, INT32_MIN, 1120, 0},
      {"", INT32_MIN, INT32_MAX, 0, 480},
  };
  for (const Case& c : cases) {
    WriteGame(std::string("noScriptFlag 1 ") + c.list);
    CCommonSystemFile file;
    file.windowX = c.x;
    file.windowY = c.y;
    CMainControl mc;
    // The desktop size comes from the main control and must be there before GeneralCreate, which
    // does the moving.
    mc.virtualWidth = 1920;
    mc.virtualHeight = 1080;
    CGame game(nullptr, &file, 800, 600, 32);
    game.SetMainControl(&mc);
    game.GeneralCreate();
    // The corrected place is written back into the system file.
    EXPECT_EQ(file.windowX, c.want_x) << c.list << " " << c.x;
    EXPECT_EQ(file.windowY, c.want_y) << c.list << " " << c.y;
  }
  HostSetBoxEcho(true);
  HostTakeBoxes();
}

TEST(GameCreate, LayerPicturesFromTheSettings) {
  ScratchDir dir;
  HostSetBoxEcho(false);
  WriteGame("noScriptFlag 1 pictureBufferInitSizeFlag 1 pictureBufferSizeX1 320 pictureBufferSizeY1 200 "
            "pictureBufferSizeX2 640 pictureBufferSizeY2 0");
  {
    Fixture f;
    // The settings count pictures from 1 and GetEffectPicture counts from 0, so the size X1, Y1
    // belongs to picture 0.
    CPicture* first = f.game->GetEffectPicture(0);
    EXPECT_EQ(first->width, 320);
    EXPECT_EQ(first->height, 200);
    EXPECT_EQ(f.game->GetEffectPicture(1)->pixelBlock, nullptr);  // both sizes must be above 0
  }
  HostSetBoxEcho(true);
  HostTakeBoxes();
}

}  // namespace

namespace {

TEST(GameCreate, TheFontFaceComesFromTheSettingsOrThePlayersChoice) {
  // Without "defaultFont" the player's choice decides: its own face when
  // its switch is on, else the built-in face in the chosen style.
  struct Case {
    const char* settings;
    int custom, mincho;
    const char* face;  // UTF-8
  };
  // The last two rows fix the precedence: "defaultFont" beats the style switch, but the player's
  // own face beats "defaultFont".
  const Case cases[] = {
      {"noScriptFlag 1", 0, 0, "ＭＳ ゴシック"},
      {"noScriptFlag 1", 0, 1, "ＭＳ 明朝"},
      {"noScriptFlag 1", 1, 0, "Chosen"},
      {"noScriptFlag 1 defaultFont Given", 0, 1, "Given"},
      {"noScriptFlag 1 defaultFont Given", 1, 0, "Chosen"},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    HostSetBoxEcho(false);
    WriteGame(c.settings);
    CCommonSystemFile file;
    // Loaded first, so that the defaults do not overwrite the choices set below.
    file.Load(0);
    file.fontCustom = c.custom;
    file.fontMincho = c.mincho;
    std::snprintf(file.fontName, sizeof(file.fontName), "Chosen");
    CMainControl main_control;
    auto game = std::make_unique<CGame>(nullptr, &file, 64, 48, 32);
    game->SetMainControl(&main_control);
    g_pGame = game.get();
    game->GeneralCreate();
    ASSERT_NE(game->GetFont(), nullptr);
    EXPECT_STREQ(game->GetFont()->PrimaryFace(), SjisLiteral(c.face)) << c.settings << " " << c.custom;
    // Destroyed by hand before the global is cleared, in the same order as in the fixture.
    game.reset();
    g_pGame = nullptr;
    HostTakeBoxes();
    HostSetBoxEcho(true);
  }
}

// Each half writes its own settings and makes a new game, because the cache is set up at creation.
TEST(GameCreate, TheAnimationCacheFollowsItsSettings) {
  ScratchDir dir;
  HostSetBoxEcho(false);
  {
    WriteGame("layerExpand 16");
    Fixture f(64, 48);
    EXPECT_EQ(f.game->GetAnimeBufferValue(0), nullptr) << "off by default";
  }
  {
    WriteGame("animeEffectEnable 1 animeBufferMax 3");
    Fixture f(64, 48);
    CPicture* last = f.game->GetAnimeBufferValue(2);
    ASSERT_NE(last, nullptr);
    // A cache of 3 has places 0 to 2, so 99 answers the picture at place 2 and not null.
    EXPECT_EQ(f.game->GetAnimeBufferValue(99), last) << "held to the cache";
    EXPECT_NE(f.game->GetAnimeBufferValue(1), last);
  }
  HostSetBoxEcho(true);
  HostTakeBoxes();
}

}  // namespace
