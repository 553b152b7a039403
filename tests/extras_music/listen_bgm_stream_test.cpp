// The music room over the real music streams on the headless clock: the
// spectrum of the samples being played, and a track played once that ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/sound/direct_sound_device.h"
#include "base/sound/music_control.h"
#include "base/sound/music_stream.h"
#include "host/headless/headless_backend.h"
#include "modes/extras/common_listen_bgm_player.h"
#include "modes/extras/listen_bgm_room.h"
#include "modes/extras/listen_bgm_spectrum.h"
#include "support/scratch.h"
#include "writers/sound_writer.h"

namespace {

class StreamPlayer : public CListenBGMPlayer {
 public:
  explicit StreamPlayer(CMusicControl* c) : c_(c) {}
  void PlayMusic(const char* name, int loops, int volume, int fadeIn, int fadeOut) override {
    c_->PlayMusic(name, loops, volume, fadeIn, fadeOut);
  }
  void StopMusic() override { c_->StopMusic(-1); }
  void SetVolume(int v) override { c_->SetVolume(v); }
  bool Pause() override { return c_->Current()->SendCommand(CMusicStream::kPause), true; }
  bool Resume() override { return c_->Current()->SendCommand(CMusicStream::kResume), true; }
  bool QueryPlaying() override {
    c_->Current()->SendCommand(CMusicStream::kQueryPlaying);
    return c_->Current()->answerPlaying != 0;
  }
  void SendVolume(int) override {}

 private:
  CMusicControl* c_;
};

struct StreamRoom : ::testing::Test {
  void SetUp() override {
    HostUseHeadless(HostHeadlessOptions());
    dir.Write("wgq/sine.wgq", WgqImage(EncodeOggVorbis(SineWave(2, 44100, 44100, 1000.0, 16000))));
    dir.Write("wgq/low.wgq", WgqImage(EncodeOggVorbis(SineWave(2, 44100, 44100 * 4, 250.0, 16000))));
    device.Init(nullptr);
    device.Create();
    control = std::make_unique<CMusicControl>(&device);
    ASSERT_NE(control->Stream(0), nullptr);
  }
  int LoudestBar(CListenBGMSpectrum& s) {
    control->Current()->GetSamples(s.Samples(), s.BlockSize(), 0);
    s.Analyse();
    const auto& l = s.Levels();
    return static_cast<int>(std::max_element(l.begin(), l.end()) - l.begin());
  }
  ScratchDir dir;
  CDirectSoundDevice device;
  std::unique_ptr<CMusicControl> control;
};

TEST_F(StreamRoom, TheSpectrumFollowsThePlayingTrackAndAPlayOnceTrackStopsTheRoom) {
  for (int i = 0; i < 2; ++i) control->Stream(i)->tapSwitch = 1;
  std::vector<ListenBGMTrack> tracks(2);
  tracks[0].music = "sine";
  tracks[1].music = "low";
  StreamPlayer player(control.get());
  CListenBGMRoom room(&tracks, &player, ListenBGMRoomSetup{});
  room.Enter(100);
  CListenBGMSpectrum spectrum(1024, 16, 200, 10000);
  // The band whose first bin lies at or below a frequency's bin, last of those.
  auto bandOf = [&](double hz) {
    const int bin = static_cast<int>(hz * 1024 / 44100);
    int band = 0;
    for (int b = 0; b < 16; ++b)
      if (spectrum.FirstBins()[static_cast<size_t>(b)] <= bin) band = b;
    return band;
  };

  room.ClickRow(1);
  HostHeadlessAdvanceClock(300);
  EXPECT_NEAR(LoudestBar(spectrum), bandOf(250), 1);
  room.ClickRow(0);
  HostHeadlessAdvanceClock(300);
  EXPECT_NEAR(LoudestBar(spectrum), bandOf(1000), 1);
  EXPECT_EQ(room.State(), CListenBGMRoom::kPlaying);

  // The one-second track ends by itself: the room stops within a few seconds.
  for (int ms = 0; ms < 5000 && room.State() == CListenBGMRoom::kPlaying; ms += 100) {
    HostHeadlessAdvanceClock(100);
    room.Poll();
  }
  EXPECT_EQ(room.State(), CListenBGMRoom::kStopped);
  EXPECT_EQ(room.NumberVar(), 1);
}

// The room's own player over a stream whose worker no longer answers: the
// query times out and the room keeps playing, where the stored answer (from
// no query yet: 0) would stop it. The other commands report the timeout.
TEST_F(StreamRoom, AQueryWithoutAnAnswerKeepsTheRoomAsItWas) {
  std::vector<ListenBGMTrack> tracks(1);
  tracks[0].music = "low";
  CCommonListenBGMPlayer player([this] { return control.get(); });
  CListenBGMRoom room(&tracks, &player, ListenBGMRoomSetup{});
  room.Enter(100);
  room.ClickRow(0);
  HostHeadlessAdvanceClock(100);
  ASSERT_EQ(room.State(), CListenBGMRoom::kPlaying);
  CMusicStream* s = control->Current();
  s->replyWaitMs = 20;
  // The worker takes the exit before any later command and leaves.
  s->SendCommand(CMusicStream::kExit);
  room.Poll();
  EXPECT_EQ(room.State(), CListenBGMRoom::kPlaying);
  EXPECT_TRUE(player.QueryPlaying());
  EXPECT_FALSE(player.Pause());
  EXPECT_FALSE(player.Resume());
}

}  // namespace
