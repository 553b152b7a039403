// The music room's track list and its playing state against a fake player.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/lists/name_list.h"
#include "modes/extras/listen_bgm_room.h"
#include "modes/extras/listen_bgm_tracks.h"

namespace {

// Short track-list texts go through Read, which parses them with fixed lookups: three names give
// music indexes 0 to 2, "unlock1" gives variable 40, and other names give -1. The parsing tests
// check the resulting fields; the room tests drive CListenBGMRoom by clicks, selection steps and
// polls. FakePlayer logs its commands, so those tests can compare the room's state and the exact
// order of calls. RoomFixture enters the room first, and a test may then change the tracks or the
// player's flag directly.
std::vector<ListenBGMTrack> Read(const std::string& text, std::vector<std::string>* unknown = nullptr,
                                 bool singleByte = true, char replace = 0) {
  CNameList list;
  list.AppendText(text.data(), static_cast<int64_t>(text.size()), "listenbgmlist");
  ListenBGMTrackLookups lookups;
  const std::map<std::string, int> music = {{"bgm01", 0}, {"bgm02", 1}, {"bgm03", 2}};
  lookups.musicNumber = [music](const char* n) {
    auto it = music.find(n);
    return it == music.end() ? -1 : it->second;
  };
  lookups.varNumber = [](const char* n) { return std::string(n) == "unlock1" ? 40 : -1; };
  return ReadListenBGMTracks(list, singleByte, replace, lookups, [unknown](const char* n) {
    if (unknown) unknown->push_back(n);
  });
}

TEST(ListenBGMTracks, WordsInGroupsOfEightWithUnlockNumbersAndLengths) {
  // 13 words: one track, the five extra words ignored.
  EXPECT_EQ(Read("a bgm01 1 2 x * @ - b c d e f").size(), 1u);

  std::vector<std::string> unknown;
  // The third and fourth words are minutes and seconds, and one second is added to the total: row
  // One gives 180000 + 25000 + 1000 = 206000 ms, and even 0 and 0 gives 1000.
  const auto t = Read(
      "One bgm01 3 25 L1 7 @ -\n"
      "Two bgm02 0 0 L2 * unlock1 -\n"
      "Three bgm03 1 0 L3 @ nosuch -\n"
      "Four gone 0 9 L4 @ @ -\n"
      "Five bgm01 0 1 L5 -2 @ -\n"
      "Six bgm02 0 1 L6 0 @ -\n",
      &unknown);
  ASSERT_EQ(t.size(), 6u);
  const struct { int music, var, ms; } want[] = {
      {6, -1, 3 * 60000 + 25000 + 1000},  // "7" is music 6; 3:25 shows as 3:26
      {-1, 40, 1000},                      // "*" never locks by music flags
      {2, -1, 61000},                      // "@": the music list's index of word 1
      {-1, -1, 10000},                     // "@" with a name the list lacks
      {-1, -1, 2000},                      // a negative number names no music
      {1, -1, 2000},                       // "0" is taken as "@"
  };
  for (size_t i = 0; i < t.size(); ++i) {
    EXPECT_EQ(t[i].unlockMusic, want[i].music) << i;
    EXPECT_EQ(t[i].unlockVar, want[i].var) << i;
    EXPECT_EQ(t[i].lengthMs, want[i].ms) << i;
  }
  // Only a variable name that fails its lookup is reported. "gone" also misses the music list but
  // just gives -1, and "@" as a variable means none.
  EXPECT_EQ(unknown, std::vector<std::string>{"nosuch"});
  EXPECT_EQ(t[0].title, "One");
  EXPECT_EQ(t[0].lockedTitle, "L1");
}

TEST(ListenBGMTracks, ReplaceCharaAndCharacterCounts) {
  // Blanks separate the words, so a title with a space has to carry another character in its
  // place, here '_', which is turned back in both titles.
  auto t = Read("A_b bgm01 0 0 x_y * @ -", nullptr, true, '_');
  EXPECT_EQ(t[0].title, "A b");
  EXPECT_EQ(t[0].lockedTitle, "x y");
  EXPECT_EQ(t[0].titleLength, 3);
  // Double-byte text: no replacement, half the bytes.
  t = Read("A_bc bgm01 0 0 x * @ -", nullptr, false, '_');
  EXPECT_EQ(t[0].title, "A_bc");
  EXPECT_EQ(t[0].titleLength, 2);
}

TEST(ListenBGMTracks, AvailabilityByMusicFlagsAndVariables) {
  auto t = Read(
      "a bgm01 0 0 x 1 @ -\n"
      "b bgm01 0 0 x 2 @ -\n"
      "c bgm01 0 0 x 2 unlock1 -\n"
      "d bgm01 0 0 x * unlock1 -\n");
  // Only music 0 counts as heard. Track a asks for "1", which is index 0, and passes; b asks for
  // "2", index 1, and is locked.
  auto heard = [](int n) { return n == 0 ? 1 : 0; };
  for (int varValue : {0, 5}) {
    auto var = [varValue](int) { return varValue; };
    UpdateListenBGMAvailability(t, true, heard, var);
    const int on = varValue != 0;
    // Track c asks for the unheard music 1 but also names a variable, and it opens once that
    // variable is 5: where a variable is given, it decides alone. At 0 it closes both c and d.
    EXPECT_EQ((std::vector<int>{t[0].available, t[1].available, t[2].available, t[3].available}),
              (std::vector<int>{1, 0, on, on}));
    // Without "checklisten" only the variables lock.
    UpdateListenBGMAvailability(t, false, heard, var);
    EXPECT_EQ((std::vector<int>{t[0].available, t[1].available, t[2].available, t[3].available}),
              (std::vector<int>{1, 1, on, on}));
  }
}

class FakePlayer : public CListenBGMPlayer {
 public:
  void PlayMusic(const char* name, int loops, int volume, int, int) override {
    log.push_back("play " + std::string(name) + " " + std::to_string(loops) + " " + std::to_string(volume));
    playing = true;
  }
  void StopMusic() override {
    log.push_back("stop");
    playing = false;
  }
  void SetVolume(int v) override { log.push_back("volume " + std::to_string(v)); }
  // Neither pause nor resume touches the playing flag; the comma expression logs the call and then
  // reports success.
  bool Pause() override { return log.push_back("pause"), true; }
  bool Resume() override { return log.push_back("resume"), true; }
  bool QueryPlaying() override { return playing; }
  void SendVolume(int v) override { log.push_back("send " + std::to_string(v)); }
  std::vector<std::string> log;
  bool playing = false;
};

struct RoomFixture {
  explicit RoomFixture(int checkListen = 0, int rows = 2) {
    tracks = Read(
        "a m0 0 0 x * @ -\n"
        "b m1 0 0 x * @ -\n"
        "c m2 0 0 x * @ -\n"
        "d m3 0 0 x * @ -\n");
    ListenBGMRoomSetup s;
    s.rows = rows;
    s.checkListen = checkListen;
    // The room gets pointers to the fixture's own members, so the fixture must stay where it was
    // built. The room is declared last and is therefore destroyed first, before the tracks and the
    // player.
    room = std::make_unique<CListenBGMRoom>(&tracks, &player, s);
    room->Enter(90);
    // Entering sends commands of its own, such as the volume; clearing them lets the expected logs
    // begin with the test's first action.
    player.log.clear();
  }
  std::vector<ListenBGMTrack> tracks;
  FakePlayer player;
  std::unique_ptr<CListenBGMRoom> room;
};

TEST(ListenBGMRoom, PlayPauseResumeAndAPlayOnceTrackThatEnds) {
  RoomFixture f;
  EXPECT_EQ(f.room->State(), CListenBGMRoom::kStopped);
  EXPECT_EQ(f.room->NumberVar(), 1);
  f.room->ClickRow(1);
  EXPECT_EQ(f.room->State(), CListenBGMRoom::kPlaying);
  EXPECT_EQ(f.room->Playing(), 1);
  EXPECT_EQ(f.room->NumberVar(), 2);
  f.room->TogglePause();
  EXPECT_EQ(f.room->ModeVar(), CListenBGMRoom::kPaused);
  f.room->Poll();  // a paused room asks nothing
  f.room->ClickRow(1);  // the paused track resumes
  EXPECT_EQ(f.room->State(), CListenBGMRoom::kPlaying);
  f.room->Poll();
  EXPECT_EQ(f.room->State(), CListenBGMRoom::kPlaying);
  // The fake never ends a track by itself, so the test drops the flag, and the next poll has to
  // notice it and stop the player.
  f.player.playing = false;  // played once to its end
  f.room->Poll();
  EXPECT_EQ(f.room->State(), CListenBGMRoom::kStopped);
  EXPECT_EQ(f.room->Playing(), -1);
  EXPECT_EQ(f.room->NumberVar(), 2);  // the last started track stays reported
  EXPECT_EQ(f.player.log, (std::vector<std::string>{"play m1 1 90", "pause", "resume", "stop"}));
}

TEST(ListenBGMRoom, NextAndPreviousSkipLockedTracksAndStopAtTheEnds) {
  RoomFixture f(1);
  f.tracks[1].available = 0;
  f.tracks[2].available = 0;
  // From track 0 the next open one is 3. With two rows the top becomes 3 - 2 + 1 = 2, so the rows
  // show tracks 2 and 3.
  f.room->SelectNext();  // skips b and c
  EXPECT_EQ(f.room->Selected(), 3);
  EXPECT_EQ(f.room->ScrollTop(), 2);  // the selection stays among the two rows
  f.room->SelectNext();  // on the last track: plays it again
  EXPECT_EQ(f.room->Selected(), 3);
  f.room->SelectPrevious();
  EXPECT_EQ(f.room->Selected(), 0);
  EXPECT_EQ(f.room->ScrollTop(), 0);
  EXPECT_EQ(f.player.log, (std::vector<std::string>{"play m3 1 90", "play m3 1 90", "play m0 1 90"}));

  // A click on a locked track selects it but leaves the music playing.
  f.room->ClickRow(1);
  EXPECT_EQ(f.room->Selected(), 1);
  EXPECT_EQ(f.room->Playing(), 0);
  EXPECT_EQ(f.player.log.size(), 3u);

  // Without "checklisten" the neighbour is taken, locked or not, and not played.
  RoomFixture g(0);
  g.tracks[1].available = 0;
  g.room->SelectNext();
  EXPECT_EQ(g.room->Selected(), 1);
  EXPECT_EQ(g.room->State(), CListenBGMRoom::kStopped);
  EXPECT_TRUE(g.player.log.empty());
}

TEST(ListenBGMRoom, EmptyListAndClicksPastTheEndDoNothing) {
  std::vector<ListenBGMTrack> none;
  FakePlayer p;
  CListenBGMRoom room(&none, &p, ListenBGMRoomSetup{});
  room.Enter(150);
  EXPECT_EQ(room.Volume(), 100);
  room.SelectNext();
  room.SelectPrevious();
  room.ClickRow(0);
  room.TogglePause();
  EXPECT_EQ(room.State(), CListenBGMRoom::kStopped);
  // Volume 150 is held at 100 before it is sent. None of the four calls adds a play, pause or
  // resume, and row 0 is already past the end of an empty list.
  EXPECT_EQ(p.log, (std::vector<std::string>{"send 100", "stop"}));
}

}  // namespace
