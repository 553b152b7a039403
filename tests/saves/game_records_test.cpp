// The game's own records in a slot: a save taken at a message resumes at
// that message, levels and calls included; the system variables stay the
// system file's; the layers come back with their records; the bytes of a
// save, loaded and saved again, are the same.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "effects/effect_control.h"
#include "saves/common_data_file.h"
#include "saves/save_folder.h"
#include "script_commands/script_game.h"
#include "support/scratch.h"

namespace {

int32_t Get32(const uint8_t* p) {
  return static_cast<int32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24);
}

std::string Last(ScriptGame& g) {
  CCommonPrintMessage* m = g.Message();
  return m && m->lineCount ? m->lines[0] : "";
}

// The safe point before a message, as the message screen takes it, then a
// save of slot 0 from the message screen.
void SaveAtMessage(ScriptGame& g, CCommonDataFile& slot) {
  g.game->SnapshotState();
  g.game->SetSaveModeNumber(10);
  ASSERT_EQ(slot.Save(0), 0);
}

const ScriptSources kStory = {{"sys", "msg \"0a\"\ncall \"one\"\nmsg \"0b\"\n"},
                              {"one", "msg \"1a\"\nmsg \"1b\"\nmsg \"1c\"\nend\n"}};

// The story game over a save folder of type 0 with its slot file (made once
// the folder is set up), its control script run `runs` times: twice reach
// the called script's first message.
struct StoryWithSlot : ScriptGame {
  explicit StoryWithSlot(const std::string& settings, int runs = 2)
      : ScriptGame(kStory, settings), slot((SetUpSaveFolder(0, nullptr, nullptr), game.get())) {
    for (int i = 0; i < runs; ++i) Run();
  }
  CCommonDataFile slot;
};

TEST(GameRecords, ASaveAtAMessageInACalledScriptResumesThere) {
  StoryWithSlot g("");
  ASSERT_EQ(Last(g), "1a");
  const int v5 = 5;
  g.game->SetVar(v5, 42);
  g.game->SetVar(250, 7);
  SaveAtMessage(g, g.slot);
  g.Run();
  g.Run();
  ASSERT_EQ(Last(g), "1c");
  g.game->SetVar(v5, 0);
  g.game->SetVar(250, 9);

  ASSERT_EQ(g.slot.LoadSlotInfo(0), 1);
  ASSERT_EQ(g.slot.Load(0), 10);
  g.game->ReEnterModeAfterLoad();
  EXPECT_EQ(g.game->ScriptLevel(), 1);
  EXPECT_EQ(g.State().scriptNumber[1], 1);
  EXPECT_EQ(g.game->GetVar(v5), 42);
  EXPECT_EQ(g.game->GetVar(250), 9);  // the system variables are not the slot's
  EXPECT_EQ(Last(g), "1a");           // the page as it was saved
  g.Run();
  EXPECT_EQ(Last(g), "1b");
  g.Run();
  g.Run();
  EXPECT_EQ(Last(g), "0b");  // the call returns to the control script
  EXPECT_EQ(g.game->ScriptLevel(), 0);
}

TEST(GameRecords, SaveLoadSaveGivesTheSameBytes) {
  StoryWithSlot g("layerExpand\r\n32");
  CEffectControl* effects = g.game->EffectControl();
  ASSERT_NE(effects, nullptr);
  effects->layers[3].word[kLayerActive] = 1;
  effects->layers[3].word[kLayerDst] = 120;
  g.State().layerVariable[5] = 3;
  g.State().layerVariable[21] = -2;
  g.State().hiddenLayerMask = 0x10;
  g.game->SetSaveComment("a comment", 2);
  SaveAtMessage(g, g.slot);
  std::vector<uint8_t> first = ReadBinaryFile("sav/data0.sav");
  // Everything changed before the load.
  effects->ResetAllLayers();
  g.State().layerVariable[5] = g.State().layerVariable[21] = 0;
  g.State().hiddenLayerMask = 0;
  g.game->SetSaveComment(nullptr, 2);
  g.Run();
  ASSERT_EQ(g.slot.Load(0), 10);
  g.game->ReEnterModeAfterLoad();
  EXPECT_EQ(effects->layers[3].word[kLayerActive], 1);
  EXPECT_EQ(effects->layers[3].word[kLayerDst], 120);
  EXPECT_EQ(g.State().layerVariable[5], 3);
  EXPECT_EQ(g.State().layerVariable[21], -2);
  EXPECT_EQ(g.State().hiddenLayerMask, 0x10u);
  EXPECT_EQ(effects->layerShown[4], 0);
  EXPECT_EQ(effects->layerShown[3], 1);
  EXPECT_STREQ(g.game->SaveComment(2), "a comment");
  SaveAtMessage(g, g.slot);
  std::vector<uint8_t> second = ReadBinaryFile("sav/data0.sav");
  ASSERT_EQ(first.size(), second.size());
  std::memset(&first[96 + 32], 0, 32);  // the save times
  std::memset(&second[96 + 32], 0, 32);
  size_t differ = 0;
  for (size_t i = 0; i < first.size() && !differ; ++i)
    if (first[i] != second[i]) differ = i;
  EXPECT_EQ(differ, 0u) << "first difference at byte " << differ;
}

TEST(GameRecords, TwoLayersShareAnEntryWithThirtyTwoLayersAndOlderFilesLoadAsBefore) {
  StoryWithSlot g("layerExpand\r\n32", 1);
  g.State().layerVariable[5] = 0x1FF;  // only the low byte fits the shared entry
  g.State().layerVariable[21] = 300;
  SaveAtMessage(g, g.slot);
  std::vector<uint8_t> b = ReadBinaryFile("sav/data0.sav");
  const size_t status = 96;
  EXPECT_EQ(b[status + 1856 + 10], 0xFF);
  EXPECT_EQ(b[status + 1856 + 11], 300 & 0xFF);
  ASSERT_EQ(g.slot.Load(0), 10);
  EXPECT_EQ(g.State().layerVariable[5], -1);  // a signed byte
  EXPECT_EQ(g.State().layerVariable[21], 300);
  // A file without the upper layers' own words: their byte is all there is.
  std::memset(&b[status + 1824], 0, 32);
  std::ofstream("sav/data0.sav", std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  ASSERT_EQ(g.slot.Load(0), 10);
  EXPECT_EQ(g.State().layerVariable[21], 300 & 0xFF);
}

TEST(GameRecords, ARecordNamingNoScriptOfThisGameIsRefusedBeforeAnythingChanges) {
  StoryWithSlot g("");
  SaveAtMessage(g, g.slot);
  std::vector<uint8_t> b = ReadBinaryFile("sav/data0.sav");
  const struct {
    size_t at;
    int32_t value;
  } cases[] = {{96 + 96, 4}, {96 + 96, -1}, {96 + 104, 99}, {96 + 80, 0}, {96 + 80, 100}};
  g.game->SetVar(5, 77);
  for (const auto& c : cases) {
    std::vector<uint8_t> spoiled = b;
    std::memcpy(&spoiled[c.at], &c.value, 4);
    std::ofstream("sav/data1.sav", std::ios::binary)
        .write(reinterpret_cast<const char*>(spoiled.data()), static_cast<std::streamsize>(spoiled.size()));
    EXPECT_EQ(g.slot.Load(1), -1) << c.at << " " << c.value;
    EXPECT_EQ(g.game->GetVar(5), 77);
  }
  EXPECT_EQ(Get32(&b[96 + 96]), 1);
}

}  // namespace

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "writers/dwq_writer.h"

namespace {

std::string Dwq(uint32_t color) {
  DwqImage img;
  img.w = 800;
  img.h = 600;
  img.px.assign(800 * 600, color);
  const std::vector<uint8_t> b = BuildDwq(DwqKind::kBmp, img);
  return std::string(b.begin(), b.end());
}

// The reduction's averages may come out one below in a channel.
bool Near(uint32_t p, uint32_t want) {
  for (int shift : {0, 8, 16}) {
    const int a = static_cast<int>(p >> shift & 255), b = static_cast<int>(want >> shift & 255);
    if (a - b > 1 || b - a > 1) return false;
  }
  return true;
}

std::vector<uint32_t> SavedThumbnail() {
  const std::vector<uint8_t> b = ReadBinaryFile("sav/data0.sav");
  const size_t mini = 96 + 7088;
  std::vector<uint32_t> px(static_cast<size_t>(Get32(&b[mini + 32])) * Get32(&b[mini + 36]));
  std::memcpy(px.data(), &b[mini + 48], px.size() * 4);
  return px;
}

TEST(GameRecords, TheThumbnailIsTheScreenOrTheMaskOfAListedPicture) {
  ScriptGame g(kStory, "useHsaveMask\r\n1", {{"qoz/savemasklist.xtx", "bg01\r\nmask01\r\n"},
                                              {"dwq/bg/bg01.dwq", Dwq(0x0000FF00)},
                                              {"dwq/sys/mask01.dwq", Dwq(0x00FF0000)}});
  SetUpSaveFolder(0, nullptr, nullptr);
  CCommonDataFile slot(g.game.get());
  std::fill(ScreenPixels, ScreenPixels + 800 * 600, 0x00336699u);
  g.game->MakeThumbnail();
  ASSERT_EQ(slot.Save(0), 0);
  std::vector<uint32_t> px = SavedThumbnail();
  ASSERT_EQ(px.size(), 132u * 100u);
  for (uint32_t p : px) ASSERT_TRUE(Near(p, 0x336699u)) << std::hex << p;
  // A layer shows the listed picture: the thumbnail is its mask's.
  CEffectControl* effects = g.game->EffectControl();
  ASSERT_TRUE(effects->GetLayerPicture(2)->LoadDWQ("bg\\bg01", 0));
  effects->layers[2].word[kLayerActive] = 1;
  g.game->MakeThumbnail();
  ASSERT_EQ(slot.Save(0), 0);
  px = SavedThumbnail();
  for (uint32_t p : px) ASSERT_TRUE(Near(p, 0xFF0000u)) << std::hex << p;
  for (const HostBoxRecord& b : HostTakeBoxes()) ADD_FAILURE() << b.caption << ": " << b.text;
}

}  // namespace

#include "parts/okikae_data.h"

namespace {

TEST(GameRecords, TheReplacementStringsTravelInTheirExtensionChunk) {
  StoryWithSlot g("", 1);
  ASSERT_GE(g.game->GetExtChunkCount(), 1);
  g.game->SetTermName(3, "Taro");
  SaveAtMessage(g, g.slot);
  const std::vector<uint8_t> b = ReadBinaryFile("sav/data0.sav");
  // The last chunk is EXT1, the strings' record.
  const uint8_t* head = b.data() + b.size() - g.game->GetExtChunkSize(0) - 32;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(head + 16)), "EXT1");
  g.game->SetTermName(3, "Jiro");
  ASSERT_EQ(g.slot.Load(0), 10);
  EXPECT_STREQ(g.game->OkikaeData()->GetOkikae(3), "Taro");
}

}  // namespace

#include "saves/result_file.h"

namespace {

TEST(GameRecords, SaveSystemDataWritesTheSystemAndResultFilesAndSaysWhenItCannot) {
  ScriptGame g(kStory, "resultFlag\r\n1");
  SetUpSaveFolder(0, nullptr, nullptr);
  ASSERT_NE(g.game->ResultFile(), nullptr);
  g.game->SetVar(201, 55);
  g.game->ResultFile()->SetValue(2, 9);
  EXPECT_EQ(g.game->SaveSystemData(), 1);
  CCommonSystemFile file;
  ASSERT_EQ(file.Load(0), 1);
  EXPECT_EQ(file.systemVars[1], 55);
  const std::vector<uint8_t> results = ReadBinaryFile("sav/result.sav");
  ASSERT_EQ(results.size(), 4096u);
  EXPECT_EQ(Get32(&results[8]), 9);
  ASSERT_EQ(std::rename("sav", "moved"), 0);
  EXPECT_EQ(g.game->SaveSystemData(), 0);
  ASSERT_EQ(std::rename("moved", "sav"), 0);
}

}  // namespace

#include <random>

namespace {

// Records of this game's shape (a level and scripts it has, a mode there
// is) but with every other word at random: loading them and playing on
// must stay inside the scripts and the tables.
TEST(GameRecords, RandomRecordsOfAPlausibleShapeLoadAndPlayOnSafely) {
  StoryWithSlot g("layerExpand\r\n32");
  SaveAtMessage(g, g.slot);
  const std::vector<uint8_t> good = ReadBinaryFile("sav/data0.sav");
  std::mt19937 random(17);
  HostSetProblemEcho(false);
  for (int round = 0; round < 40; ++round) {
    std::vector<uint8_t> b = good;
    for (size_t i = 96 + 32 + 32; i < 96 + 7088; ++i) b[i] = static_cast<uint8_t>(random());
    const int32_t level = round % 2, script = 1, mode = 10;
    std::memcpy(&b[96 + 96], &level, 4);
    std::memcpy(&b[96 + 104], &script, 4);
    std::memcpy(&b[96 + 80], &mode, 4);
    std::ofstream("sav/data1.sav", std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    ASSERT_EQ(g.slot.Load(1), 10) << round;
    g.game->ReEnterModeAfterLoad();
    for (int step = 0; step < 3; ++step) g.Run();
  }
  HostSetProblemEcho(true);
  HostTakeBoxes();
}

}  // namespace

namespace {

// The script compiled again with commands before its messages: a save of
// an older version finds its message by number, not by position.
TEST(GameRecords, ASaveOfAnOlderVersionResumesAtItsMessageInTheScriptCompiledAgain) {
  std::vector<uint8_t> saved;
  {
    ScriptGame g(kStory, "");
    SetUpSaveFolder(0, nullptr, nullptr);
    g.game->SetVersion(1, 0, 0);
    CCommonDataFile slot(g.game.get());
    g.Run();
    g.Run();
    ASSERT_EQ(Last(g), "1a");
    SaveAtMessage(g, slot);
    saved = ReadBinaryFile("sav/data0.sav");
  }
  ScriptGame g(ScriptSources{{"sys", "msg \"0a\"\ncall \"one\"\nmsg \"0b\"\n"},
                             {"one", "@500 = 1\n@501 = 2\n@502 = 3\nmsg \"1a\"\nmsg \"1b\"\nmsg \"1c\"\nend\n"}},
               "");
  SetUpSaveFolder(0, nullptr, nullptr);
  g.game->SetVersion(1, 1, 0);
  std::ofstream("sav/data0.sav", std::ios::binary).write(reinterpret_cast<const char*>(saved.data()), static_cast<std::streamsize>(saved.size()));
  CCommonDataFile slot(g.game.get());
  ASSERT_EQ(slot.LoadSlotInfo(0), 1);
  EXPECT_EQ(slot.CheckVersion(), 2);  // an older minor version saved on the message screen
  ASSERT_EQ(slot.Load(0), 10);
  g.game->ReEnterModeAfterLoad();
  g.Run();
  EXPECT_EQ(Last(g), "1b");
  EXPECT_EQ(g.game->GetVar(500), 0);  // the commands before the message did not run again
}

}  // namespace
