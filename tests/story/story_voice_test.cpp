// The voice command's parts for the story screens: the name-call variant of
// a voice when the player's given name is a special voice name (the answer
// cached until the name changes), and the start-up wave volume as the gain
// of our own mixer.
#include <gtest/gtest.h>

#include <string>

#include "base/sound/volume_mixer.h"
#include "story_game.h"

namespace {

TEST(StoryVoice, AGivenNameOnTheSpecialListCallsTheNameVoice) {
  const std::string game = "specialVoiceNameNumber 2\nspecialVoiceName1 " + Sjis("はなこ") + "\nspecialVoiceName2 " +
                           Sjis("たろう");
  StoryGame g(StoryLists{{"game", game}},
              "sys voice \"gd01\", 0 extra 1\nmsg \"a\"\nsys voice \"gd01\", 0\nmsg \"b\"\nend\n");
  CGameCallBack& c = *g.game;
  c.SetPlayerName(nullptr, Sjis("じろう").c_str());
  EXPECT_EQ(c.IsSpecialVoiceName(), 0);
  // A new name is looked up again.
  c.SetPlayerName(nullptr, Sjis("たろう").c_str());
  EXPECT_EQ(c.IsSpecialVoiceName(), 1);
  // The fourth character of the name-call voice moves on by 49: "gd01"
  // becomes "gd0b"; the plain voice keeps its name.
  c.SetScriptRunFlag(1);
  c.ScriptLoop();
  EXPECT_STREQ(g.Log().Voice(g.Log().WritePosition() - 1), "gd0b");
  c.SetScriptRunFlag(1);
  c.ScriptLoop();
  EXPECT_STREQ(g.Log().Voice(g.Log().WritePosition() - 1), "gd01");
}

TEST(StoryVoice, TheStartUpWaveVolumeIsTheMixersGain) {
  {
    StoryGame g(StoryLists{{"game", "directXVolumeFlag 1\ndirectXVolume 40"}});
    ASSERT_NE(g.game->VolumeMixer(), nullptr);
    EXPECT_EQ(g.game->VolumeMixer()->MasterValue(), 40 * 65535 / 100);
  }
  StoryGame plain;
  EXPECT_EQ(plain.game->VolumeMixer()->MasterValue(), CVolumeMixer::kFull);
}

}  // namespace
