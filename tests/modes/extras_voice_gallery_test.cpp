// The voice gallery in a created 800 x 600 game: unlock rules over a voice
// table written byte by byte, its error boxes, pages, the character buttons,
// the rows' hover and click, black behind the rows, leaving, and its files
// read from the archive.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/files/file_access.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/system_picture_list.h"
#include "base/sound/sound_channel.h"
#include "base/sound/voice_control.h"
#include "core/game_call_back.h"
#include "host/host_dialog.h"
#include "host/host_sound.h"
#include "host/host_text.h"
#include "modes/extras/common_listen_voice.h"
#include "modes/mode_fixture.h"
#include "modes/screen_steps.h"
#include "parts/buttons/multi_state_button.h"
#include "parts/buttons/page_up_down.h"
#include "writers/archive_writer.h"
#include "writers/list_writer.h"
#include "writers/sound_writer.h"

namespace {

struct Rec {
  const char* name;
  int position, bit;
};

// "spt\voiceflag.tbl": 16 bytes of header, the count at 16, 12 more bytes,
// then per record the name in 10 NUL-padded bytes, a uint16 position in its
// group and an int32 bit number, little-endian.
std::vector<uint8_t> VoiceTable(const std::vector<Rec>& records) {
  std::vector<uint8_t> v(32, 0);
  v[16] = static_cast<uint8_t>(records.size());
  for (const Rec& r : records) {
    uint8_t rec[16] = {};
    std::memcpy(rec, r.name, std::strlen(r.name));
    rec[10] = static_cast<uint8_t>(r.position);
    rec[11] = static_cast<uint8_t>(r.position >> 8);
    for (int i = 0; i < 4; ++i) rec[12 + i] = static_cast<uint8_t>(static_cast<uint32_t>(r.bit) >> (8 * i));
    v.insert(v.end(), rec, rec + 16);
  }
  return v;
}

// Records sorted by name: a voice with three takes (b01, b01_2, b01_3).
const std::vector<Rec> kRecords = {{"a01", 0, 10}, {"A02", 0, 11}, {"b01", 0, 20},
                                   {"b01_2", 1, 21}, {"b01_3", 2, 22}, {"c01", 0, 30}};

// Variables: zero 0, one 1, two 2, heard 3.
const char kVars[] = "zero\none\ntwo\nheard\n";

// Entry k (from 1) of character 1, with the rule each shows.
const char kCharaOne[] =
    "0 a01 Always\n"         // 1 always, its voice found
    "0 zz9 Missing\n"        // 2 always, but its voice is reported
    "1 b01 Takes\n"          // 3 any take of the group heard
    "1 a02 Unheard\n"        // 4 locked until heard
    "5 a01 ByNumber\n"       // 5 variable 5
    "heard a01 ByName\n"     // 6 the variable "heard" (3)
    "one a01 VarOne\n"       // 7 variable number 1: a heard rule without a voice
    "zero a01 VarZero\n"     // 8 variable number 0: always
    "nosuch a01 Unknown\n"   // 9 reported; -1 counts as always
    "1 zz8 MissingHeard\n"   // 10 reported, stays locked
    "0 zz7 Fifth\n";         // 11 a fourth fault: no box any more

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// A game with the gallery's list (keys), character 1's voices and, unless
// told otherwise, the voice table; the voice "a01" has a file.
struct VoiceGame {
  explicit VoiceGame(const std::string& keys, const std::string& game = "", bool table = true)
      : fx(game, true, [&] {
          HostTakeBoxes();
          WriteListFile("spt/var.fxf", kVars, true);
          WriteListFile("init/ListenVoice.xtx", keys, false);
          WriteListFile("qoz/charaVoiceList1.xtx", kCharaOne, false);
          if (table) WriteBytes("spt/voiceflag.tbl", VoiceTable(kRecords));
          WriteBytes("cdvaw/a0/a01.vaw", VawImage(SineWave(1, 22050, 22050, 330, 12000)));
        }, 800, 600) {}
  TestGame& G() { return *fx.game; }
  CCommonSystemFile& Sys() { return fx.systemFile; }
  // The gallery entered as the game enters a mode.
  std::unique_ptr<CCommonListenVoice> Enter() {
    HostTakeBoxes();
    auto s = std::make_unique<CCommonListenVoice>(fx.game.get());
    boxes = HostTakeBoxes();
    s->Init();
    return s;
  }
  GameFixture fx;
  std::vector<HostBoxRecord> boxes;
};

std::vector<bool> Unlocked(const CCommonListenVoice& s, int chara) {
  std::vector<bool> v;
  for (int k = 0; k < s.EntryCount(chara); ++k) v.push_back(s.GetEntry(chara, k).unlocked);
  return v;
}

TEST(VoiceGallery, UnlockRulesFollowTheTableTheFlagsAndTheVariables) {
  VoiceGame g("");
  g.Sys().SetCharaVoiceFlag(22, 1);  // only the third take of b01
  auto s = g.Enter();
  ASSERT_EQ(s->CharaCount(), 1);
  ASSERT_EQ(s->EntryCount(0), 11);
  // b01's group: records 2..4, found by its first take.
  EXPECT_EQ(s->GetEntry(0, 2).record, 2);
  EXPECT_EQ(s->GetEntry(0, 2).first, 2);
  EXPECT_EQ(s->GetEntry(0, 2).last, 4);
  EXPECT_EQ(s->GetEntry(0, 3).record, 1);  // "a02" finds "A02"
  EXPECT_EQ(s->GetEntry(0, 5).control, 3);
  EXPECT_EQ(s->GetEntry(0, 8).control, -1);
  const std::vector<bool> first = {true, true, true, false, false, false, false, true, true, false, true};
  EXPECT_EQ(Unlocked(*s, 0), first);

  // What was heard and set since shows at the next entry, not before.
  g.Sys().SetCharaVoiceFlag(11, 1);
  g.G().SetVar(5, 1);
  g.G().SetVar(3, 7);
  g.G().SetVar(1, 1);  // variable 1's value plays no part: it is a heard rule
  EXPECT_EQ(Unlocked(*s, 0), first);
  s->Init();
  const std::vector<bool> second = {true, true, true, true, true, true, false, true, true, false, true};
  EXPECT_EQ(Unlocked(*s, 0), second);
}

TEST(VoiceGallery, AtMostThreeErrorBoxesInTheGamesTextWidth) {
  struct Case {
    const char* game;
    const char* first;   // UTF-8 of the first box
    const char* second;
  };
  for (const Case& c :
       {Case{"", "音声ファイル(zz9)がみつかりません。\nボイスキャラ番号=1\nボイス番号2",
             "ボイス制御変数(nosuch)がみつかりません。\nボイスキャラ番号=1\nボイス番号9"},
        Case{"codeByte 1", "voicefile(zz9)not found.\nvoiceCharaNumber=1\nvoiceNumber2",
             "voiceControlVar(nosuch)not found.\nvoiceCharaNumber=1\nvoiceNumber9"}}) {
    SCOPED_TRACE(c.game);
    VoiceGame g("", c.game);
    auto s = g.Enter();
    std::vector<HostBoxRecord> errors;
    for (const HostBoxRecord& b : g.boxes)
      if (b.caption == "ERROR") errors.push_back(b);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(HostSjisToUtf8(errors[0].text), c.first);
    EXPECT_EQ(HostSjisToUtf8(errors[1].text), c.second);
    EXPECT_NE(HostSjisToUtf8(errors[2].text).find("(zz8)"), std::string::npos);
  }
}

TEST(VoiceGallery, WithoutTheTableEveryLookedUpVoiceIsMissingAndHeardRulesStayLocked) {
  VoiceGame g("", "codeByte 1", false);
  g.Sys().SetCharaVoiceFlag(10, 1);
  auto s = g.Enter();
  EXPECT_EQ(s->Table().Count(), 0);
  std::vector<std::string> texts;
  for (const HostBoxRecord& b : g.boxes)
    if (b.caption == "ERROR") texts.push_back(b.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"voicefile(a01)not found.\nvoiceCharaNumber=1\nvoiceNumber1",
                                              "voicefile(zz9)not found.\nvoiceCharaNumber=1\nvoiceNumber2",
                                              "voicefile(b01)not found.\nvoiceCharaNumber=1\nvoiceNumber3"}));
  const std::vector<bool> expected = {true, true, false, false, false, false, false, true, true, false, true};
  EXPECT_EQ(Unlocked(*s, 0), expected);
}

}  // namespace
