// The "game" settings as creation reads them: effective values, "=key"
// defaults, clamps and the keys read only under another switch.
#include "core/game_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "base/lists/name_list.h"
#include "host/host_text.h"
#include "support/scratch.h"
#include "writers/list_writer.h"

namespace {

// Builds the list from text in memory, so a case needs no file on disk. The texts put keys and
// values on one line, parted by spaces, and a comma works as well ("frameTime,0" in the table).
std::unique_ptr<CNameList> ListOf(const std::string& text) {
  auto list = std::make_unique<CNameList>(1000);
  list->AppendText(text.data(), static_cast<int64_t>(text.size()), "init\\game.xtx");
  return list;
}

// The key is compared exactly, unlike keys in a list, so a case must spell it as the trace does:
// "codeByte" even where the list says CODEBYTE. The result points into the trace and is valid only
// while that vector is unchanged.
const GameSetupEntry* Find(const GameSetupTrace& trace, const std::string& key) {
  for (const GameSetupEntry& e : trace)
    if (e.key == key) return &e;
  return nullptr;
}

// One list text and the trace entry expected for one key. The value is the printed form: strings
// carry their quotes and an absent name prints as none. The source is "list", "default", or "="
// and the key or keys the value was derived from.
struct SetupCase {
  const char* list;
  const char* key;
  const char* value;
  const char* source;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SetupCase. A failing case then shows its key and list text.
void PrintTo(const SetupCase& c, std::ostream* os) { *os << c.key << " <- \"" << c.list << "\""; }

class GameSetupTable : public testing::TestWithParam<SetupCase> {};

TEST_P(GameSetupTable, EffectiveValueAndSource) {
  const SetupCase& c = GetParam();
  auto list = ListOf(c.list);
  CGameSetup setup;
  GameSetupTrace trace;
  // The 800 and 600 feed the derived sizes: miniCGReduce 8 gives 800 / 8 = 100 and 600 / 8 = 75.
  ReadGameSetup(list.get(), 800, 600, &setup, &trace);
  const GameSetupEntry* e = Find(trace, c.key);
  // Stops the case here when the key was not traced, since the lines below dereference the entry.
  ASSERT_NE(e, nullptr) << c.key;
  EXPECT_EQ(e->value, c.value) << c.list;
  EXPECT_EQ(e->source, c.source) << c.list;
}

// An out-of-range value is handled in one of two ways, and the source tells which. A clamped one
// still counts as listed: layerExpand 40 becomes 32 from "list". A rejected one falls back:
// fontWeight 1200 becomes 700 from "default". Fallbacks can also chain: quickSaveEnable 1 alone
// turns on quickLoadEnable, which in turn turns on quickLoadPrint, and each entry names only its
// nearest source.
INSTANTIATE_TEST_SUITE_P(
    Keys, GameSetupTable,
    testing::Values(
        SetupCase{"", "codeByte", "2", "default"},
        SetupCase{"CODEBYTE 3", "codeByte", "3", "list"},  // keys ignore ASCII case
        SetupCase{"autoDebugWait abc", "autoDebugWait", "0", "list"},
        SetupCase{"fontWeight 1200", "fontWeight", "700", "default"},
        SetupCase{"fontWeight 1000", "fontWeight", "1000", "list"},
        SetupCase{"fontWeight -1", "fontWeight", "700", "default"},
        SetupCase{"defaultFont Foo?Bar", "defaultFont", "\"Foo Bar\"", "list"},
        SetupCase{"rubiPercent 70", "rubiPercent", "40", "default"},  // ruby is off
        SetupCase{"rubiFlag 1 rubiPercent 70", "rubiPercent", "70", "list"},
        SetupCase{"layerExpand 40", "layerExpand", "32", "list"},
        SetupCase{"layerExpand -2", "layerExpand", "1", "list"},
        SetupCase{"miniCGReduce 8", "miniCGSizeX", "100", "=miniCGReduce"},
        SetupCase{"miniCGReduce 8", "miniCGSizeY", "75", "=miniCGReduce"},
        SetupCase{"miniCGReduce 0", "miniCGSizeX", "132", "default"},
        SetupCase{"miniCGReduce 7", "miniCGSizeX", "112", "=miniCGReduce"},  // 114 down to a multiple of 4
        SetupCase{"miniCGSizeX 0", "miniCGSizeX", "1", "list"},
        SetupCase{"quickSaveEnable 1 quickSaveKey A", "quickSaveKey", "65", "list"},
        SetupCase{"quickSaveEnable 1 quickSaveKey 0", "quickSaveKey", "0", "list"},
        SetupCase{"quickSaveEnable 1 quickSaveKey 113", "quickSaveKey", "113", "list"},
        SetupCase{"quickSaveKey A", "quickSaveKey", "0", "default"},  // quick save off
        SetupCase{"quickSaveEnable 1", "quickLoadEnable", "1", "=quickSaveEnable"},
        SetupCase{"quickSaveEnable 1", "quickLoadPrint", "1", "=quickLoadEnable"},
        SetupCase{"quickSaveEnable 1 quickLoadEnable 0", "quickLoadPrint", "0", "=quickLoadEnable"},
        SetupCase{"quickSaveEnable 1 quickLoadEnable 0 quickLoadKey L", "quickLoadKey", "0", "default"},
        SetupCase{"quickSaveSound 7", "quickLoadErrorSound", "7", "=quickLoadSound"},
        SetupCase{"quickSaveSound 7 quickLoadSound 3", "quickLoadErrorSound", "3", "=quickLoadSound"},
        SetupCase{"shortCutSystemMenuSound 4 shortCutLoadSound 2", "shortCutSaveSound", "4",
                  "=shortCutSystemMenuSound"},
        SetupCase{"shortCutSystemMenuSound 4 shortCutLoadSound 2", "shortCutLoadSound", "2", "list"},
        SetupCase{"maxSkipFrame -5", "maxSkipFrame", "1", "list"},
        SetupCase{"maxSkipFrame 0", "maxSkipFrameBackScript", "1", "=maxSkipFrame"},
        SetupCase{"frameTime,0", "frameTime", "1", "list"},
        SetupCase{"saveClassDisable 1 loadClassDisable 1", "dataFileDontCreate", "1",
                  "=saveClassDisable+loadClassDisable"},
        SetupCase{"saveClassDisable 1", "dataFileDontCreate", "0", "=saveClassDisable+loadClassDisable"},
        SetupCase{"saveClassDisable 1 loadClassDisable 1 dataFileDontCreate 0", "dataFileDontCreate", "0",
                  "list"},
        SetupCase{"saveNoticeNumber 5", "saveNoticeNumber", "2", "default"},  // notices off
        SetupCase{"noticeFlag 1 saveNoticeNumber 5", "saveNoticeNumber", "5", "list"},
        SetupCase{"noticeFlag 1 saveNoticeNumber 5", "loadNoticeNumber", "1", "default"},
        SetupCase{"imeAutoOpenFlag 0", "imeAutoCloseFlag", "0", "=imeAutoOpenFlag"},
        SetupCase{"startMessageFlag 0 startMessage Hello", "startMessage", "\"Initializing..\"", "default"},
        SetupCase{"startMessage Hello", "startMessage", "\"Hello\"", "list"},
        SetupCase{"bossComingFileName boss2", "bossComingFileName", "\"bosscome\"", "default"},
        SetupCase{"bossComingType 2 bossComingFileName boss2", "bossComingFileName", "\"boss2\"", "list"},
        SetupCase{"", "compareResultVarName", "none", "default"},
        SetupCase{"a 1 compareResultVarName", "compareResultVarName", "none", "default"},  // no value word
        SetupCase{"autoExtDataMode1 title autoExtDataMode3 save", "autoExtDataMode2", "none", "default"},
        SetupCase{"specialVoiceNameNumber 2 defaultNameMei X specialVoiceName2 Y", "specialVoiceName1",
                  "\"X\"", "=defaultNameMei"},
        SetupCase{"specialVoiceNameNumber 2 defaultNameMei X specialVoiceName2 Y", "specialVoiceName2",
                  "\"Y\"", "list"},
        SetupCase{"selectplaceIsDefault 1", "selectplaceClassDisable", "0", "default"},
        SetupCase{"", "shopClassDisable", "1", "default"},  // script-callable screens start off
        SetupCase{"selectplaceIsDefault 1 selectplaceClassDisable 1", "selectplaceClassDisable", "1", "list"},
        SetupCase{"configClassDisable 5", "configClassDisable", "1", "list"},
        SetupCase{"userFontNumber -3", "userFontNumber", "0", "list"}));

// A null list is valid input: keys then show either their own default or one taken from another
// key, and "list" must not appear as a source.
TEST(GameSetup, NoListKeepsEveryDefault) {
  CGameSetup setup;
  GameSetupTrace trace;
  ReadGameSetup(nullptr, 800, 600, &setup, &trace);
  std::set<std::string> keys;
  for (const GameSetupEntry& e : trace) {
    EXPECT_TRUE(e.source == "default" || e.source[0] == '=') << e.key;
    // insert reports false for a key already in the set, which catches a setting traced twice.
    EXPECT_TRUE(keys.insert(e.key).second) << "read twice: " << e.key;
  }
  // The text settings are held in Shift-JIS, so the expected names are converted before comparing.
  EXPECT_EQ(setup.defaultFont, SjisLiteral("ＭＳ ゴシック"));
  // Tells a font the list named from the same font filled in as the default.
  EXPECT_FALSE(setup.defaultFontGiven);
  EXPECT_EQ(setup.saveHeaderName, "SAVEDATA");
  EXPECT_EQ(setup.optionOffVarName, SjisLiteral("オプションオフ"));
  EXPECT_EQ(setup.specialNumberForSaveVarName, SjisLiteral("残り日数"));
  EXPECT_EQ(setup.defaultNameMei, SjisLiteral("エラー名"));
  EXPECT_EQ(setup.LayerCount(), 16);
  EXPECT_FALSE(setup.SingleByteText());
  // The switches do not share one default: entry 22 starts at 1 and entry 40 at 0.
  EXPECT_EQ(setup.classDisable[22], 1);
  EXPECT_EQ(setup.classDisable[40], 0);
  EXPECT_FALSE(setup.miniGameRead);
}

TEST(GameSetup, NumberedKeysFollowTheirCounts) {
  // Key numbers mostly count from 1 and land one index lower: userFont2FileName goes to [1] and
  // fukuro2_3 to [1][2]. The layerOffVar keys count from 0 and keep their number.
  auto list = ListOf(
      "userFontNumber 2 userFont2FileName uf2 "
      "layerExpand 3 layerOffVar0 off0 layerOffVar3 off3 "
      "pictureBufferInitSizeFlag 1 pictureBufferSizeX2 640 pictureBufferSizeY2 480 "
      "fukuroCustom 1 fukuro2_3 5 "
      "expModeCheckByVarNumber 1 expModeCheckByVarMode1 22 expModeCheckByVarName1 v "
      "extSaveDataNumber 2 extSaveDataSize2 4096 "
      "autoExtDataMode1 title autoExtDataMode2 12 autoExtDataMode4 save "
      "autoExtDataSub1 face "
      "scriptSoundExpand8 3 highVersion 1 middleVersion 2 lowVersion 3");
  CGameSetup s;
  ReadGameSetup(list.get(), 800, 600, &s);
  // The vector takes its length from userFontNumber, not from the keys present, so font 1 has an
  // entry although no name was given for it.
  ASSERT_EQ(s.userFontFileName.size(), 2u);
  EXPECT_FALSE(s.userFontFileName[0]);
  EXPECT_EQ(*s.userFontFileName[1], "uf2");
  EXPECT_EQ(*s.layerOffVar[0], "off0");
  EXPECT_FALSE(s.layerOffVar[3]);  // only layers 0 .. count - 1 are read
  EXPECT_EQ(s.pictureBufferSizeX[1], 640);
  EXPECT_EQ(s.pictureBufferSizeY[1], 480);
  EXPECT_EQ(s.fukuro[1][2], 5);
  ASSERT_EQ(s.expModeCheckByVarMode.size(), 1u);
  EXPECT_EQ(s.expModeCheckByVarMode[0], 22);
  EXPECT_EQ(*s.expModeCheckByVarName[0], "v");
  ASSERT_EQ(s.extSaveDataSize.size(), 2u);
  EXPECT_EQ(s.extSaveDataSize[0], 0);
  EXPECT_EQ(s.extSaveDataSize[1], 4096);
  // These keys have no count: reading stops at the first missing number, so autoExtDataMode4 is
  // ignored because 3 is absent. The value 12 stays text.
  EXPECT_EQ(s.autoExtDataMode, (std::vector<std::string>{"title", "12"}));
  EXPECT_EQ(s.autoExtDataSub, (std::vector<std::string>{"face"}));
  EXPECT_EQ(s.scriptSoundExpand[7], 3);
  // One byte for each part: 1 << 16, 2 << 8 and 3 make 0x010203.
  EXPECT_EQ(s.PackedVersion(), 0x010203);
}

TEST(GameSetup, LongNamesAreCutOnACharacterBoundary) {
  // 40 double-byte characters (80 bytes): the 64-byte slots keep 62 bytes,
  // the answer slots 126.
  std::string wide;
  for (int i = 0; i < 40; ++i) wide += "\x82\xa0";
  // One single-byte character followed by 39 double-byte ones, 79 bytes in all, which shifts each
  // pair by one byte against the even limit.
  std::string odd = "x" + wide.substr(0, 78);  // a lead byte would sit at byte 62
  auto list = ListOf("specialVoiceNameNumber 2 specialVoiceName1 " + wide + " specialVoiceName2 " + odd +
                     " answerStringNumber 1 answerString1 " + wide);
  CGameSetup s;
  ReadGameSetup(list.get(), 800, 600, &s);
  ASSERT_EQ(s.specialVoiceName.size(), 2u);
  // 62 bytes hold exactly 31 whole characters, so nothing more is dropped.
  EXPECT_EQ(s.specialVoiceName[0], wide.substr(0, 62));
  // A cut at 62 would keep a lead byte without its trail byte, so the name ends one byte earlier:
  // 1 + 30 * 2 = 61.
  EXPECT_EQ(s.specialVoiceName[1], odd.substr(0, 61));
  // The same 80 bytes fit within the 126 of an answer slot and stay whole.
  EXPECT_EQ(s.answerString[0], wide);
}

TEST(GameSetup, MiniGameKeys) {
  auto mini = ListOf("areaButtonMode 3");
  CGameSetup s;
  GameSetupTrace trace;
  // The mini game keys are read by a second call into the same setup. The first call leaves
  // miniGameRead false, as the test without a list checks.
  ReadGameSetup(nullptr, 800, 600, &s);
  ReadMiniGameSetup(mini.get(), &s, &trace);
  EXPECT_TRUE(s.miniGameRead);
  EXPECT_EQ(s.areaButtonMode, 3);
  EXPECT_EQ(s.miniGameCheckNumber, 0);
  // Mini game entries carry the "miniGame." prefix in the trace, although the list itself has the
  // bare key.
  ASSERT_NE(Find(trace, "miniGame.areaButtonMode"), nullptr);
  EXPECT_EQ(Find(trace, "miniGame.areaButtonMode")->source, "list");
}

// Text starting with a digit is read as a number, so "9" gives 9 and not the character code 57.
// Other text gives the code of its first byte, and empty text gives 0.
TEST(GameSetup, KeySettingForms) {
  EXPECT_EQ(ParseKeySetting("A"), 65);
  EXPECT_EQ(ParseKeySetting("0"), 0);
  EXPECT_EQ(ParseKeySetting("9"), 9);
  EXPECT_EQ(ParseKeySetting(""), 0);
  // The byte is taken as unsigned: sign extension would turn 0x82 into a negative number.
  EXPECT_EQ(ParseKeySetting("\x82\xa0"), 0x82);
}

}  // namespace

namespace {

// zav-settings on a small game: one key a line, in the keys' order, with
// the value and where it came from.
TEST(SettingsTool, PrintsEveryKeyWithItsSource) {
  ScratchDir dir;
  // The window size comes from this list, and its 640 is the width behind the miniCGSizeX expected
  // below.
  WriteListFile("init/mainControl.xtx", "windowSizeX 640 windowSizeY 480", false);
  WriteListFile("init/game.xtx", "quickSaveEnable 1 codeByte 1", false);
  WriteListFile("init/miniGame.xtx", "areaButtonMode 4", false);
  // The error output is discarded, so only the settings lines reach the pipe.
  const std::string cmd = std::string(ZAV_BINARY_DIR) + "/bin/zav-settings " + dir.Path() + " 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::vector<std::string> lines;
  char buf[512];
  // fgets returns at most 511 characters at a time, so a longer line would be split into two
  // entries. The newline is removed because the checks compare whole lines.
  while (std::fgets(buf, sizeof(buf), p)) {
    std::string line(buf);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    lines.push_back(line);
  }
  // pclose waits for the tool and returns its status; 0 means it ran to a normal end with exit
  // code 0.
  ASSERT_EQ(pclose(p), 0);
  // front and back below are undefined on an empty vector, so this has to stop the test.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "startupLoadErrorPrintFlag\t0\tdefault");
  auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  EXPECT_TRUE(has("codeByte\t1\tlist"));
  EXPECT_TRUE(has("defaultFont\t\"ＭＳ ゴシック\"\tdefault"));  // shown as UTF-8
  EXPECT_TRUE(has("miniCGSizeX\t104\t=miniCGReduce"));        // 640 / 6 down to a multiple of 4
  EXPECT_TRUE(has("quickLoadEnable\t1\t=quickSaveEnable"));
  // The mini game keys are printed after the game keys, so the last line is one of theirs.
  EXPECT_EQ(lines.back(), "miniGame.miniGameCheckNumber\t0\tdefault");
  EXPECT_TRUE(has("miniGame.areaButtonMode\t4\tlist"));
}

}  // namespace
