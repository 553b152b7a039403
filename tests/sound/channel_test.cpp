// Voice and sound-effect channels: parameter records, pan from the position,
// and fades on the frame step's milliseconds.
#include <gtest/gtest.h>

#include <vector>

#include "base/sound/direct_sound_device.h"
#include "base/sound/se_control.h"
#include "base/sound/sound_channel.h"
#include "base/sound/voice_control.h"
#include "host/headless/headless_backend.h"
#include "host/host_sound.h"

namespace {

struct Channels : ::testing::Test {
  void SetUp() override {
    HostUseHeadless(HostHeadlessOptions());
    device.Init(nullptr);
    device.Create();
    ASSERT_NE(device.DirectSound(), nullptr);
  }
  // A ready channel with 1 s of a 16-bit mono sound.
  void Fill(CSoundChannelSet* set, int index) {
    std::vector<uint8_t> pcm(44100 * 2, 0x10);
    ASSERT_EQ(set->Channel(index)->Create(pcm.data(), static_cast<uint32_t>(pcm.size()), 1, 44100, 16), 1);
  }
  int VolumeOf(CSoundChannelSet* set, int index) { return set->Channel(index)->Buffer()->GetVolume(); }
  CDirectSoundDevice device;
};

TEST_F(Channels, SoundChannelRoundsItsSizeAndRefills) {
  CSoundChannel c;
  c.Init(device.DirectSound(), 0);
  c.Play(0);  // not ready: nothing
  std::vector<uint8_t> pcm(4099, 1);
  ASSERT_EQ(c.Create(pcm.data(), 4099, 2, 22050, 16), 1);
  EXPECT_EQ(c.Size(), 4096u);
  EXPECT_EQ(c.Buffer()->Size(), 4096u);
  c.Play(1);
  CHostSoundBuffer* first = c.Buffer();
  EXPECT_TRUE(first->IsPlaying());
  ASSERT_EQ(c.Create(pcm.data(), 400, 1, 8000, 8), 1);
  EXPECT_FALSE(c.Buffer()->IsPlaying());
  EXPECT_EQ(c.Create(pcm.data(), 400, 5, 8000, 8), 0);
  EXPECT_EQ(c.IsReady(), 0);
  CSoundChannel silent;
  silent.Init(nullptr, 0);
  EXPECT_EQ(silent.Create(pcm.data(), 400, 1, 8000, 8), 0);
}

TEST_F(Channels, ParametersComeFromTheScriptArguments) {
  CVoiceControl voices(&device, nullptr);
  CSeControl effects(&device, nullptr);
  const int args[] = {0, 0, 150, 1, 250, 6, 128, 1, 255, 2, 127, 42};
  voices.SetParam(0, 7, 0, 12, args);
  effects.SetParam(0, 7, 12, args);
  const int32_t* v = voices.Param(0);
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v[1], 7);
  EXPECT_EQ(v[2], 100);
  EXPECT_EQ(effects.Param(0)[2], 150);
  EXPECT_EQ(v[3], -6);
  EXPECT_EQ(v[4], 6);
  EXPECT_EQ(v[5], -128);
  EXPECT_EQ(v[7], -1);
  EXPECT_EQ(v[9], 127);
  EXPECT_EQ(v[10], 42);
  voices.SetParam(1, 3, -20, 3, args);  // words past the count are 0
  EXPECT_EQ(voices.Param(1)[2], 100);  // -20 + 150 held to 100
  EXPECT_EQ(voices.Param(1)[0], 0);
  EXPECT_EQ(voices.Param(1)[3], 0);
  // Extreme base and change do not overflow before they are held.
  const int huge[] = {0, 0, 2147483647};
  voices.SetParam(2, 3, 100, 3, huge);
  EXPECT_EQ(voices.Param(2)[2], 100);
  const int tiny[] = {0, 0, -2147483647 - 1};
  voices.SetParam(2, 3, -100, 3, tiny);
  EXPECT_EQ(voices.Param(2)[2], -100);

  // x = -6 tenths gives a 2D channel the pan -59; 6 gives 60.
  Fill(&voices, 0);
  voices.ApplyParam(0);
  voices.Play(0, 1, 0);
  EXPECT_EQ(voices.Channel(0)->Buffer()->GetPan(), -59);
  EXPECT_EQ(voices.Param(0)[15], 1);
  voices.Param(0)[3] = 6;
  voices.ApplyParam(0);
  voices.Play(0, 1, 0);
  EXPECT_EQ(voices.Channel(0)->Buffer()->GetPan(), 60);
  EXPECT_EQ(CSoundChannel::PanOf(0.5f), 50);
  EXPECT_EQ(CSoundChannel::PanOf(-0.3f), -29);
  EXPECT_EQ(CSoundChannel::PanOf(1.2f), 120);

  // The 2D/3D split of each set.
  EXPECT_EQ(voices.Channel(1)->Is3D(), 1);
  EXPECT_EQ(voices.Channel(2)->Is3D(), 0);
  EXPECT_EQ(effects.Channel(3)->Is3D(), 0);
  EXPECT_EQ(effects.Channel(4)->Is3D(), 1);

  // Channel numbers outside the set change nothing.
  for (int bad : {-1, 4, 8, 1000}) {
    voices.SetParam(bad, 1, 0, 12, args);
    voices.Play(bad, 0, 5);
    voices.Stop(bad, 0, 5);
    voices.SetVolume(bad, 50, 5);
    voices.ApplyParam(bad);
    EXPECT_EQ(voices.Channel(bad), nullptr);
  }
  effects.SetParam(8, 1, 12, args);
  EXPECT_EQ(effects.Param(8), nullptr);
}

TEST_F(Channels, FadesFollowTheFrameStep) {
  CVoiceControl voices(&device, nullptr);
  Fill(&voices, 0);
  voices.SetVolume(0, 80, 0);
  EXPECT_EQ(VolumeOf(&voices, 0), -2000);
  voices.Play(0, 0, 5);  // from silence to 80 in 500 ms
  EXPECT_EQ(VolumeOf(&voices, 0), -10000);
  std::vector<int> levels;
  for (int i = 0; i < 10; ++i) {
    voices.Calcu(50);
    levels.push_back((VolumeOf(&voices, 0) + 10000) / 100);
  }
  EXPECT_EQ(levels, (std::vector<int>{8, 16, 24, 32, 40, 48, 56, 64, 72, 80}));
  EXPECT_EQ(voices.FadeOf(0)->total, 0);

  // Stopping during a fade-in fades out from the level reached.
  voices.SetVolume(0, 0, 0);
  voices.SetVolume(0, 100, 10);
  voices.Calcu(400);
  voices.Stop(0, 0, 10);
  EXPECT_EQ(voices.FadeOf(0)->start, 40);
  EXPECT_EQ(voices.Param(0)[15], 0);
  voices.Calcu(500);
  EXPECT_EQ(VolumeOf(&voices, 0), 2000 - 10000);
  voices.Calcu(500);
  EXPECT_FALSE(voices.Channel(0)->Buffer()->IsPlaying());

  // A fade to a new volume during a fade starts where that one is.
  Fill(&voices, 1);
  voices.SetVolume(1, 0, 0);
  voices.Play(1, 1, 0);
  voices.SetVolume(1, 100, 10);
  voices.Calcu(500);
  voices.SetVolume(1, 0, 10);
  EXPECT_EQ(voices.FadeOf(1)->start, 50);

  // A fade-in whose target is 0 stops the channel at the first step.
  CSeControl effects(&device, nullptr);
  Fill(&effects, 5);
  effects.SetVolume(5, 0, 0);
  effects.Param(5)[0] = 1;
  effects.Play(5, 1, 3);
  effects.Calcu(10);
  EXPECT_FALSE(effects.Channel(5)->Buffer()->IsPlaying());
  EXPECT_EQ(effects.Param(5)[0], 0);
  EXPECT_EQ(effects.Param(5)[15], 0);

  // StopAll ends fades without touching the volume last set.
  Fill(&effects, 2);
  effects.SetVolume(2, 70, 0);
  effects.SetVolume(2, 10, 20);
  effects.Play(2, 1, 0);
  effects.StopAll();
  EXPECT_EQ(effects.FadeOf(2)->total, 0);
  EXPECT_FALSE(effects.Channel(2)->Buffer()->IsPlaying());
  effects.Play(2, 1, 0);
  EXPECT_EQ(VolumeOf(&effects, 2), -3000);
}

// A sound played once is no longer playing after its end; a looped one is,
// and so is a record written back (as a load does) until it is played.
TEST_F(Channels, ASoundThatEndsByItselfIsNoLongerPlaying) {
  CVoiceControl voices(&device, nullptr);
  Fill(&voices, 0);
  Fill(&voices, 1);
  voices.SetVolume(0, 100, 0);
  voices.SetVolume(1, 100, 0);
  voices.Play(0, 0, 0);
  voices.Play(1, 1, 0);
  voices.Param(2)[15] = 1;
  HostHeadlessAdvanceClock(500);
  voices.Calcu(500);
  EXPECT_EQ(voices.Param(0)[15], 1);
  HostHeadlessAdvanceClock(600);
  voices.Calcu(600);
  EXPECT_EQ(voices.Param(0)[15], 0);
  EXPECT_EQ(voices.Param(1)[15], 1);
  EXPECT_EQ(voices.Param(2)[15], 1);
}

}  // namespace

#include "base/sound/volume_mixer.h"

namespace {

TEST_F(Channels, TotalVolumeIsAMasterGainOnTheMixer) {
  CHostSoundDevice* out = device.DirectSound();
  CVolumeMixer mixer(&device, 1);
  mixer.SetVolume(50, 0);
  EXPECT_EQ(mixer.MasterValue(), 32767);
  EXPECT_FLOAT_EQ(out->MasterGain(), 32767.0f / 65535.0f);
  mixer.SetVolume(1000, 1);
  EXPECT_EQ(mixer.MasterValue(), 1000);
  mixer.SetVolume(250, 0);
  EXPECT_EQ(mixer.MasterValue(), 65535);
  mixer.RestoreVolume();
  EXPECT_FLOAT_EQ(out->MasterGain(), 1.0f);
  CDirectSoundDevice none;
  none.Init(nullptr);
  CVolumeMixer nothing(&none, 1);
  nothing.SetVolume(10, 0);
  nothing.RestoreVolume();
}

}  // namespace
