// The service interface: every operation at its place in the order, the
// hooks' defaults, and the accessors and small services of the game object.
#include "core/game_call_back.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "core/common_general.h"
#include "core/game.h"
#include "core/game_call_back_operations.h"
#include "game/bare_game.h"
#include "host/host_dialog.h"
#include "saves/common_system_file.h"
#include "support/scratch.h"
#include "writers/list_writer.h"

namespace {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Under the x86-64 C++ ABI a pointer to a virtual operation holds 1 + the
// byte offset of its entry in the table of virtual operations; the
// destructor takes the first two entries.
template <typename F>
long TablePlace(F f) {
  static_assert(sizeof(F) == 2 * sizeof(long));
  long words[2];
  std::memcpy(words, &f, sizeof(words));
  return (words[0] - 1) / static_cast<long>(sizeof(void*)) - 1;
}

TEST(GameCallBack, EveryOperationSitsAtItsPlace) {
  std::vector<long> places;
#define ZAV_PLACE_OF(name) places.push_back(TablePlace(&CGameCallBack::name));
  ZAV_GAME_OPERATIONS(ZAV_PLACE_OF)
#undef ZAV_PLACE_OF
  for (size_t i = 0; i < places.size(); ++i) EXPECT_EQ(places[i], static_cast<long>(i + 1)) << "operation " << i + 1;
  EXPECT_EQ(TablePlace(&CGameCallBack::IsDebug), CGameCallBack::kOperationCount - 1);
  // The game replaces two of them and keeps their places.
  EXPECT_EQ(TablePlace(&CGame::PostCreate), 248);
  EXPECT_EQ(TablePlace(&CGame::IsDebug), 278);
}
#endif

TEST(GameCallBack, HooksAndUnbuiltServicesAnswerTheirDefaults) {
  BareGame g;
  CGameCallBack& c = g.game;
  EXPECT_EQ(c.Hook198(), -1);
  EXPECT_EQ(c.Hook200(), -1);
  EXPECT_EQ(c.Hook207(), 0);
  EXPECT_EQ(c.Hook244(), 1);
  EXPECT_EQ(c.Hook246(), 1);
  EXPECT_EQ(c.OnOtherQuickKind(), -1);
  EXPECT_EQ(c.OnExtendedCheckSet(400, 1), 0);
  EXPECT_EQ(c.GetSaveListText(), nullptr);
  EXPECT_EQ(c.IsReserved(), 0);
  EXPECT_EQ(c.IsReadyToRun(), 1);
  EXPECT_EQ(c.AltGameFrame(16), 0);
  EXPECT_EQ(c.GetVoiceSyncTime(), 7000);
  // Work that is not built reports nothing done.
  EXPECT_EQ(c.RunScript(0), -1);
  EXPECT_EQ(c.LoadBackScript("x"), 0);
  EXPECT_EQ(c.SaveGameState(nullptr), 0);
  EXPECT_EQ(c.LoadGameState(nullptr), 0);
  EXPECT_EQ(c.CheckFreeButtons(), -1);
  EXPECT_EQ(c.ShortCutKeys(10), -1);
  EXPECT_EQ(c.GetCodecCheckResult(), 0);
  EXPECT_EQ(c.PrepareMenuOpen(7, 0), 7);
  EXPECT_EQ(c.GetMouseStatus(), nullptr);
  EXPECT_EQ(c.GetMusicControl(), nullptr);
}

TEST(GameCallBack, VariablesByNumber) {
  BareGame g;
  CGameCallBack& c = g.game;
  c.SetVar(999, 7);
  EXPECT_EQ(c.GetVar(999), 7);
  c.SetVar(1000, 5);  // ignored
  EXPECT_EQ(c.GetVar(1000), 0);
  EXPECT_EQ(c.GetVar(0x8005), 5);  // bit 0x8000: the number itself
  EXPECT_EQ(c.GetVar(-1), 0x7FFF);
  c.SetVar(-1, 3);
  EXPECT_EQ(c.GetSpecialVar(999), 7);
}

TEST(GameCallBack, NumberedSystemSettings) {
  BareGame g;
  CGameCallBack& c = g.game;
  EXPECT_EQ(c.GetSystemParam(100), 90);
  c.SetSystemParam(100, 40);
  EXPECT_EQ(c.GetSystemParam(100), 40);
  EXPECT_EQ(c.GetSystemParam(999), 0);
  c.SetSystemParam(999, 5);  // not a setting: nothing stored
  EXPECT_EQ(c.GetSystemParam(999), 0);
  c.SetSystemParam(316, 9);  // beyond the 16 extended settings
  EXPECT_EQ(c.GetSystemParam(316), 0);
  c.SetSystemParam(315, 9);
  EXPECT_EQ(c.GetSystemParam(315), 9);
  c.SetSystemParam(108, 10);  // only with "totalVolumeUseFlag"
  EXPECT_EQ(c.GetSystemParam(108), 90);
  // "soundVoiceVolumeNotUse" is 1 by default: 104 answers the voice volume.
  c.SetSystemParam(102, 33);
  c.SetSystemParam(104, 70);
  EXPECT_EQ(c.GetSystemParam(104), 33);
  c.SetSystemParam(2, 1);
  EXPECT_EQ(c.IsSystemParam2(), 1);
  EXPECT_EQ(c.GetSystemParam0(), 0);
  c.SetSystemParam(571, -16);
  EXPECT_EQ(c.GetSystemParam(571), -16);
  c.SetSystemParam(500, 15);
  EXPECT_EQ(c.GetSystemParam(500), 15);
}

TEST(GameCallBack, MovieSettingsStandInForOthers) {
  ScratchDir dir;
  WriteListFile("init/game.xtx", "noScriptFlag 1 movieVolumeNotUse 1 soundVoiceVolumeNotUse 2", false);
  HostSetBoxEcho(false);
  CCommonSystemFile file;
  CGame game(nullptr, &file, 800, 600, 32);
  game.GeneralCreate();
  game.SetSystemParam(103, 50);  // stores nothing
  game.SetSystemParam(100, 20);
  EXPECT_EQ(game.GetSystemParam(103), 20);
  EXPECT_EQ(file.movieVolume, 90);
  game.SetSystemParam(101, 44);
  EXPECT_EQ(game.GetSystemParam(104), 44);  // any other value: the effect volume
  EXPECT_EQ(game.GetSystemParam(204), file.voiceOn);
  HostSetBoxEcho(true);
  HostTakeBoxes();
}

TEST(GameCallBack, CharacterVoiceSwitches) {
  BareGame g;
  CGameCallBack& c = g.game;
  EXPECT_EQ(c.IsCharaVoiceOn(33), 1);
  c.SetCharaVoiceOn(33, 0);
  EXPECT_EQ(g.file.charaVoiceOff[1], 2);  // character 33: word 1, bit 1
  EXPECT_EQ(c.IsCharaVoiceOn(33), 0);
  c.SetCharaVoiceOn(33, 1);
  EXPECT_EQ(g.file.charaVoiceOff[1], 0);
  c.SetCharaVoiceOn(5000, 0);  // outside the 1024 switches: nothing
  EXPECT_EQ(c.IsCharaVoiceOn(5000), 1);
}

TEST(GameCallBack, SmallServices) {
  BareGame g;
  CGameCallBack& c = g.game;
  EXPECT_EQ(c.SetVersion(1, 2, 3), 0x010203);
  EXPECT_EQ(c.GetVersion(), 0x010203);
  c.SetFrameTime(20);
  EXPECT_EQ(c.GetFrameTime(), 20);
  c.RestoreFrameTime();
  EXPECT_EQ(c.GetFrameTime(), c.GetStartFrameTime());
  // 2000 (no "year" variable): 4 July was a Tuesday, 1 March a Wednesday.
  EXPECT_EQ(c.DayOfWeek(704), 2);
  EXPECT_EQ(c.DayOfWeek(301), 3);
  // Shift skip: switching off always, on only in the message screen when
  // "shiftSkipMessageOnly" is set (it is not here).
  c.ToggleShiftSkip();
  EXPECT_EQ(c.GetShiftSkip(), 1);
  c.ToggleShiftSkip();
  EXPECT_EQ(c.GetShiftSkip(), 0);
  c.SetPlayerName("\x88\xa4\x88\xa4\x88\xa4\x88\xa4\x88\xa4\x88\xa4\x88\xa4\x88\xa4x", "a");
  EXPECT_EQ(std::strlen(c.GetFamilyName()), 14u);  // never half a character
  EXPECT_STREQ(c.GetGivenName(), "a");
  c.SetWordTable(300, nullptr);
  c.SetModeParam(12, 5);  // no mode object: nothing happens
}

}  // namespace
