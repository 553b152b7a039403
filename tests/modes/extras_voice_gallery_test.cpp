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
#include "writers/dwq_writer.h"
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
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent);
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
  // A new gallery entered as the game enters a mode (the game owns it).
  CCommonListenVoice* Enter(int opener = 15) {
    HostTakeBoxes();
    auto* s = new CCommonListenVoice(fx.game.get());
    boxes = HostTakeBoxes();
    fx.game->Replace(44, s);
    fx.game->SetCurrentMode(44);
    s->SetParam(opener);
    s->ClassInit();
    return s;
  }
  uint32_t Pixel(int x, int y) const { return ScreenPixels[static_cast<size_t>(y) * ScreenWidth + x]; }
  GameFixture fx;
  std::vector<HostBoxRecord> boxes;
};

std::vector<bool> Unlocked(const CCommonListenVoice* s, int chara) {
  std::vector<bool> v;
  for (int k = 0; k < s->EntryCount(chara); ++k) v.push_back(s->GetEntry(chara, k).unlocked);
  return v;
}

TEST(VoiceGallery, UnlockRulesFollowTheTableTheFlagsAndTheVariables) {
  VoiceGame g("");
  g.Sys().SetCharaVoiceFlag(22, 1);  // only the third take of b01
  CCommonListenVoice* s = g.Enter();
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
  EXPECT_EQ(Unlocked(s, 0), first);

  // What was heard and set since shows at the next entry, not before.
  g.Sys().SetCharaVoiceFlag(11, 1);
  g.G().SetVar(5, 1);
  g.G().SetVar(3, 7);
  g.G().SetVar(1, 1);  // variable 1's value plays no part: it is a heard rule
  EXPECT_EQ(Unlocked(s, 0), first);
  s->ClassInit();
  const std::vector<bool> second = {true, true, true, true, true, true, false, true, true, false, true};
  EXPECT_EQ(Unlocked(s, 0), second);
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
    g.Enter();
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
  CCommonListenVoice* s = g.Enter();
  EXPECT_EQ(s->Table().Count(), 0);
  std::vector<std::string> texts;
  for (const HostBoxRecord& b : g.boxes)
    if (b.caption == "ERROR") texts.push_back(b.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"voicefile(a01)not found.\nvoiceCharaNumber=1\nvoiceNumber1",
                                              "voicefile(zz9)not found.\nvoiceCharaNumber=1\nvoiceNumber2",
                                              "voicefile(b01)not found.\nvoiceCharaNumber=1\nvoiceNumber3"}));
  const std::vector<bool> expected = {true, true, false, false, false, false, false, true, true, false, true};
  EXPECT_EQ(Unlocked(s, 0), expected);
}

// 23 entries, the page buttons and the back button hit by their rectangles.
std::string Entries(int n) {
  std::string t;
  for (int k = 1; k <= n; ++k) t += "0 a01 Line" + std::to_string(k) + "\n";
  return t;
}
const char kButtons[] =
    "downPrintX 700\ndownPrintY 500\ndownSizeX 20\ndownSizeY 20\nupPrintX 660\nupPrintY 500\nupSizeX 20\n"
    "upSizeY 20\nbackPrintX 740\nbackPrintY 560\nbackSizeX 40\nbackSizeY 30\n";

void Paint(CCommonListenVoice* s) {
  for (CCommonButton* b : s->UpDownButtons()->buttons) PaintButton(b);
  PaintButton(s->BackButton());
}

TEST(VoiceGallery, PagesHoldTheirRowsAndThePageButtonsTurnThem) {
  VoiceGame g(kButtons);
  WriteListFile("qoz/charaVoiceList1.xtx", Entries(23), false);
  CCommonListenVoice* s = g.Enter();
  EXPECT_EQ(s->PerPage(), 10);
  EXPECT_EQ(s->PageCount(), 3);
  EXPECT_EQ(s->RowsOnPage(), 10);
  Paint(s);
  for (int page = 1; page <= 2; ++page) {
    ClickAndStep(g.G(), s, 705, 505, [&] { return s->Page() == page; });
    EXPECT_EQ(s->Page(), page);
    EXPECT_EQ(s->UpDownButtons()->page, page);
  }
  EXPECT_EQ(s->RowsOnPage(), 3);
  // Row 2 of the last page is entry 23; row 3 is no row.
  EXPECT_EQ(s->HitRow(160 + 10, 300 + 10), 2);
  EXPECT_EQ(s->HitRow(190 + 10, 350 + 10), -1);
  // Up goes back one page.
  ClickAndStep(g.G(), s, 665, 505, [&] { return s->Page() == 1; });
  EXPECT_EQ(s->Page(), 1);
}

TEST(VoiceGallery, RowEdgesAndPerPageCounts) {
  struct Case {
    const char* keys;
    int entries, pages, rows;
  };
  for (const Case& c : {Case{"", 23, 3, 10}, {"voicePerPage 0\n", 4, 4, 1}, {"voicePerPage -5\n", 2, 2, 1},
                        {"voicePerPage 30\n", 23, 1, 23}, {"", 0, 1, 0},
                        {"voicePerPage 2147483647\n", 23, 1, 23}}) {
    SCOPED_TRACE(c.keys);
    VoiceGame g(c.keys);
    WriteListFile("qoz/charaVoiceList1.xtx", Entries(c.entries), false);
    CCommonListenVoice* s = g.Enter();
    EXPECT_EQ(s->PageCount(), c.pages);
    EXPECT_EQ(s->RowsOnPage(), c.rows);
  }
  VoiceGame g("");
  CCommonListenVoice* s = g.Enter();
  // Row i at (100 + 30 i, 200 + 50 i), 300 x 40.
  struct Hit {
    int x, y, row;
  };
  for (const Hit h : {Hit{100, 200, 0}, {399, 239, 0}, {400, 239, -1}, {99, 220, -1}, {100, 240, -1},
                      {130, 250, 1}, {129, 250, -1}, {370, 650, 9}, {400, 700, -1}})
    EXPECT_EQ(s->HitRow(h.x, h.y), h.row) << h.x << " " << h.y;
}

TEST(VoiceGallery, AClickOnAnUnlockedRowPlaysItsVoiceAndALockedRowNothing) {
  VoiceGame g("");
  CCommonListenVoice* s = g.Enter();
  CSoundChannel* voice = g.G().VoiceControl()->Channel(0);
  auto playing = [&] { return voice->Buffer() && voice->Buffer()->IsPlaying(); };
  // Row 3 (entry 4, "a02") is locked: hovered but silent.
  PressLeft(g.G(), 200, 360);
  Step(g.G(), s);
  EXPECT_EQ(s->Pointed(), 3);
  EXPECT_FALSE(playing());
  // Row 0 plays "a01".
  PressLeft(g.G(), 110, 210);
  Step(g.G(), s);
  EXPECT_EQ(s->Pointed(), 0);
  EXPECT_TRUE(playing());
  // With the voices switched off nothing plays.
  voice->Stop();
  g.G().SetSystemParam(202, 0);
  PressLeft(g.G(), 110, 210);
  Step(g.G(), s);
  EXPECT_FALSE(playing());
}

TEST(VoiceGallery, RowsLieOnBlackWithoutABackgroundAndTheHoveredRowIsMarked) {
  VoiceGame g("");
  // The last screen's picture is still in the screen picture.
  CPicture* shared = g.G().GetCommonPicture();
  Paint(shared, 800, 600, 0xC00000);
  CCommonListenVoice* s = g.Enter();
  g.G().Mouse().x = 390;
  g.G().Mouse().y = 235;
  Step(g.G(), s);
  ASSERT_EQ(s->Pointed(), 0);
  EXPECT_EQ(g.Pixel(50, 50), 0u);
  EXPECT_EQ(g.Pixel(790, 100), 0u);
  // (120, 192, 64) at half over black.
  const uint32_t p = g.Pixel(390, 235);
  EXPECT_NEAR(static_cast<int>(p >> 16 & 255), 60, 1);
  EXPECT_NEAR(static_cast<int>(p >> 8 & 255), 96, 1);
  EXPECT_NEAR(static_cast<int>(p & 255), 32, 1);
  // A locked row gets no mark; the text "???" is drawn in its place.
  g.G().Mouse().y = 385;
  Step(g.G(), s);
  ASSERT_EQ(s->Pointed(), 3);
  EXPECT_EQ(g.Pixel(390, 385), 0u);
  EXPECT_EQ(g.Pixel(390, 235), 0u);
  bool text = false;
  for (int y = 350; y < 370; ++y)
    for (int x = 190; x < 240; ++x) text = text || g.Pixel(x, y) != 0;
  EXPECT_TRUE(text);
}

TEST(VoiceGallery, ABackgroundOfItsOwnIsDrawnBehindTheRows) {
  VoiceGame g("filenameBG vbg\n");
  DwqImage img;
  img.w = 800;
  img.h = 600;
  img.px.assign(800 * 600, 0x203040u);
  WriteBytes("dwq/sys/vbg.dwq", BuildDwq(DwqKind::kBmp, img));
  CCommonListenVoice* s = g.Enter();
  Step(g.G(), s);
  EXPECT_EQ(g.Pixel(50, 50), 0x203040u);
}

TEST(VoiceGallery, CharacterButtonsExistFromTwoCharactersAndStayBelowPicture200) {
  {
    VoiceGame g("voiceCharaNumber 1\n");
    EXPECT_EQ(g.Enter()->CharaButtons(), nullptr);
  }
  VoiceGame g(std::string(kButtons) + "voiceCharaNumber 3\nvoiceChara1Button1PrintX 600\nvoiceChara1Button1PrintY 50\n"
              "voiceChara1Button1SizeX 40\nvoiceChara1Button1SizeY 20\nvoiceChara1Button1PrintMode 0\n");
  WriteListFile("qoz/charaVoiceList2.xtx", Entries(23), false);
  CCommonListenVoice* s = g.Enter();
  // Character 3's list is missing: a character without entries, told in
  // the log only.
  EXPECT_EQ(s->EntryCount(2), 0);
  for (const HostBoxRecord& b : g.boxes) EXPECT_NE(b.caption, "file not found") << b.text;
  CCommonRadioButtonGroup* r = s->CharaButtons();
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->count, 3);
  EXPECT_EQ(r->selected, 0);
  for (int i = 0; i < 3; ++i)
    for (int st = 0; st < 2; ++st) {
      EXPECT_EQ(r->Radio(i)->buttons[st]->picture, GetSystemPicture(3 + i));
      PaintButton(r->Radio(i)->buttons[st]);
    }
  Paint(s);
  ClickAndStep(g.G(), s, 705, 505, [&] { return s->Page() == 1; });
  ASSERT_EQ(s->Page(), 1);
  // The second character: page 0 of its 3 pages.
  CCommonButton* second = r->Radio(1)->Current();
  ClickAndStep(g.G(), s, second->x + 2, second->y + 2, [&] { return s->Chara() == 1; });
  EXPECT_EQ(s->Chara(), 1);
  EXPECT_EQ(r->selected, 1);
  EXPECT_EQ(s->Page(), 0);
  EXPECT_EQ(s->PageCount(), 3);
  EXPECT_EQ(s->UpDownButtons()->pageCount, 3);

  // More characters than pictures: the buttons stop at picture 199.
  VoiceGame many("voiceCharaNumber 300\n");
  CCommonListenVoice* m = many.Enter();
  ASSERT_NE(m->CharaButtons(), nullptr);
  EXPECT_EQ(m->CharaButtons()->count, 197);
  EXPECT_EQ(m->CharaButtons()->Radio(196)->buttons[0]->picture, GetSystemPicture(199));
}

TEST(VoiceGallery, BackLeavesForTheExtrasMenuOrLetsTheCallingScriptGoOn) {
  for (const bool script : {false, true}) {
    SCOPED_TRACE(script);
    VoiceGame g(kButtons);
    CCommonListenVoice* s = g.Enter(15);
    if (script) s->CallFromScript(0, nullptr);
    g.G().SetScriptRunFlag(0);
    Paint(s);
    const int next = ClickAndStep(g.G(), s, 750, 570, [&] { return g.G().GetScriptRunFlag() == 1; });
    EXPECT_EQ(next, script ? -1 : 15);
    EXPECT_EQ(g.G().GetScriptRunFlag(), script ? 1 : 0);
    EXPECT_EQ(g.G().RestoreRequested(), script ? 1 : 0);
  }
}

TEST(VoiceGallery, ItsFilesComeFromTheArchive) {
  VoiceGame g("", "codeByte 1", false);
  ArchiveSection spt{"spt", {{"voiceflag.tbl", VoiceTable(kRecords)}}};
  const std::string list = "1 B01_3 Takes\n";
  ArchiveSection qoz{"qoz", {{"charaVoiceList1.xtx", std::vector<uint8_t>(list.begin(), list.end())}}};
  const std::string keys = "voicePerPage 4\n";
  ArchiveSection init{"init", {{"ListenVoice.xtx", std::vector<uint8_t>(keys.begin(), keys.end())}}};
  WriteBytes("iospack.qoz", BuildArchive({spt, qoz, init}));
  std::filesystem::remove_all("spt");
  std::filesystem::remove_all("qoz");
  InitArchive();
  ASSERT_TRUE(g_bArchiveMode);
  g.Sys().SetCharaVoiceFlag(20, 1);
  CCommonListenVoice* s = g.Enter();
  ReleaseArchive();
  EXPECT_EQ(s->PerPage(), 4);
  EXPECT_EQ(s->Table().Count(), 6);
  ASSERT_EQ(s->EntryCount(0), 1);
  EXPECT_EQ(s->GetEntry(0, 0).record, 4);
  EXPECT_EQ(s->GetEntry(0, 0).first, 2);
  EXPECT_TRUE(s->GetEntry(0, 0).unlocked);
}

TEST(VoiceGallery, AGameWithoutVoicesGetsNoBoxes) {
  // No list at all, or an empty list (no table, no voice lists).
  for (const bool list : {false, true}) {
    SCOPED_TRACE(list);
    GameFixture fx("", false, [&] {
      if (list) WriteListFile("init/ListenVoice.xtx", "", false);
    });
    HostTakeBoxes();
    CCommonListenVoice s(fx.game.get());
    // Only the base's word that the list itself is missing.
    for (const HostBoxRecord& b : HostTakeBoxes())
      if (list || b.text != "init\\ListenVoice.xtx") ADD_FAILURE() << b.caption << ": " << b.text;
    EXPECT_EQ(s.CharaCount(), list ? 1 : 0);
    EXPECT_EQ(s.EntryCount(0), 0);
    s.Init();
    EXPECT_EQ(s.RowsOnPage(), 0);
    s.Print();
  }
}

}  // namespace
