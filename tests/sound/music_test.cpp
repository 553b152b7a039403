// Music: play lists, the streams' command protocol, repeats, fades and
// cross-fades, on the virtual clock. The workers run as real threads; a
// query command after each clock step makes sure the worker has handled
// the notifications of that step (they win over commands).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/sound/direct_sound_device.h"
#include "base/sound/music_control.h"
#include "base/sound/music_play_list.h"
#include "base/sound/music_stream.h"
#include "host/headless/headless_backend.h"
#include "host/headless/headless_sound.h"
#include "host/host_sound.h"
#include "support/scratch.h"
#include "writers/sound_writer.h"

namespace {

std::vector<std::string> Names(const std::string& text, int most) {
  CMusicPlayList list;
  list.SetText(text);
  std::vector<std::string> out;
  while (static_cast<int>(out.size()) < most) {
    const char* n = list.Next();
    if (!n) break;
    out.push_back(n);
  }
  return out;
}

TEST(MusicPlayList, NamesAndRepeats) {
  using V = std::vector<std::string>;
  struct Case {
    std::string text;
    V names;
  } cases[] = {
      {"op,[2:a b]c", {"op", "a", "b", "a", "b", "c"}},
      {"[0:x,y]", {"x", "y", "x", "y", "x", "y", "x", "y"}},
      {"[:x]", {"x", "x", "x", "x", "x", "x", "x", "x"}},
      {"[3:a]", {"a", "a", "a"}},
      {"[2[2:a]b]", {"a", "a", "b", "a", "a", "b"}},
      {"a\rb", {"a"}},
      {"a\nb c", {"a\nb", "c"}},
      {"", {}},
      {"[0:]", {}},
      {"[0:,]", {}},
      {"[0:[0:]]x", {"x"}},
      {"]a]", {"a"}},
      {"[999999999999999:a]", {"a", "a", "a", "a", "a", "a", "a", "a"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Names(c.text, 8), c.names) << c.text;

  // Deeper than 15 levels: the extra groups play once.
  std::string deep;
  for (int i = 0; i < 20; ++i) deep += "[1:";
  deep += "a" + std::string(20, ']') + "b";
  V got = Names(deep, 3);
  EXPECT_EQ(got, (V{"a", "b"}));
  // A name longer than 255 characters comes in pieces.
  got = Names(std::string(300, 'n'), 3);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].size(), 255u);
  EXPECT_EQ(got[1].size(), 45u);
}

struct Music : ::testing::Test {
  void SetUp() override {
    HostUseHeadless(HostHeadlessOptions());
    const std::vector<uint8_t> second = EncodeOggVorbis(NoiseWave(2, 44100, 44100));
    dir.Write("wgq/a.wgq", WgqImage(second));
    dir.Write("wgq/b.wgq", WgqImage(second, '2', 300));
    dir.Write("wgq/m.wgq", WgqImage(EncodeOggVorbis(NoiseWave(1, 22050, 22050))));
    dir.Write("wgq/empty.wgq", std::vector<uint8_t>());
    dir.Write("wgq/headers.wgq", WgqImage(EncodeOggVorbis(NoiseWave(2, 44100, 0))));
    device.Init(nullptr);
    device.Create();
    control = new CMusicControl(&device);
    ASSERT_NE(control->Stream(0), nullptr);
    ASSERT_TRUE(control->Stream(0)->HasThread());
  }
  void TearDown() override { delete control; }
  bool Playing(CMusicStream* s) {
    s->SendCommand(CMusicStream::kQueryPlaying);
    return s->answerPlaying != 0;
  }
  // Steps the clock by 100 ms and lets the worker run its fade step.
  void Tick(CMusicStream* s) {
    HostHeadlessAdvanceClock(100);
    s->SendCommand(CMusicStream::kTap);
  }
  // Milliseconds the current piece plays (up to `limit`).
  int PlayTime(int limit) {
    CMusicStream* s = control->Current();
    for (int ms = 0; ms < limit; ms += 100) {
      if (!Playing(s)) return ms;
      HostHeadlessAdvanceClock(100);
    }
    return limit;
  }
  ScratchDir dir;
  CDirectSoundDevice device;
  CMusicControl* control = nullptr;
};

TEST_F(Music, ListsAndLoopCountsDecideHowLongAPiecePlays) {
  struct Case {
    const char* list;
    int loops;
    int seconds;  // 0: for ever
  } cases[] = {
      {"a", 1, 1},  {"a", 2, 2},    {"a", -1, 1},       {"a", 0, 0},        {"[3:a]", 1, 3},
      {"a b", 1, 2}, {"b\ra", 1, 1}, {"[0:a]", 1, 0},   {"m", 1, 1},        {"x", 1, -1},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string name = "list" + std::to_string(n++);
    dir.Write("wgq/" + name + ".mml", std::string(c.list));
    const int ok = control->PlayMusic(name.c_str(), c.loops, 100, 0, 0);
    if (c.seconds < 0) {
      // The list names a file that is not there: nothing but silence.
      EXPECT_EQ(ok, 1);
      EXPECT_LE(PlayTime(4000), 2100) << c.list;
      continue;
    }
    EXPECT_EQ(ok, 1) << c.list;
    const int t = PlayTime(6000);
    if (c.seconds == 0) {
      EXPECT_EQ(t, 6000) << c.list;
    } else {
      // The end is heard at the next half boundary after the music.
      EXPECT_GE(t, c.seconds * 1000) << c.list << " " << c.loops;
      EXPECT_LE(t, c.seconds * 1000 + 1100) << c.list << " " << c.loops;
    }
  }
  EXPECT_EQ(control->PlayMusic("nothing", 1, 100, 0, 0), 0);
  EXPECT_FALSE(Playing(control->Current()));
}

TEST_F(Music, APieceShorterThanASecondPlayedOnceIsHeardOnce) {
  // 0.3 s played once: the first second holds the piece once and then
  // silence, not the piece over and over until the second is full.
  dir.Write("wgq/short.wgq", WgqImage(EncodeOggVorbis(NoiseWave(2, 44100, 13230))));
  CHeadlessSoundDevice* d = static_cast<CHeadlessSoundDevice*>(device.DirectSound());
  ASSERT_NE(d, nullptr);
  d->Capture(44100 * 2);
  d->TakeCaptured();
  ASSERT_EQ(control->PlayMusic("short", 1, 100, 0, 0), 1);
  for (int ms = 0; ms < 1000; ms += 100) {
    HostHeadlessAdvanceClock(100);
    Playing(control->Current());
  }
  const std::vector<int16_t> out = d->TakeCaptured();
  d->Capture(0);
  ASSERT_GE(out.size(), 2u * 44100 * 95 / 100);
  int heard = 0, late = 0;
  for (size_t i = 0; i < 2u * 44100 * 95 / 100; i += 2) {
    if (out[i] == 0 && out[i + 1] == 0) continue;
    ++heard;
    if (i / 2 >= 44100 * 4 / 10) ++late;
  }
  EXPECT_GT(heard, 10000);
  EXPECT_EQ(late, 0) << "frames heard after the piece ended";
}

TEST_F(Music, ListsThatNeverGiveSoundEnd) {
  for (const char* list : {"[0:]", "[0:,]", "[0:empty]", "empty", "[0:headers]", "headers"}) {
    dir.Write("wgq/bad.mml", std::string(list));
    control->PlayMusic("bad", 0, 100, 0, 0);
    EXPECT_LE(PlayTime(5000), 2100) << list;
    // The worker still answers at once.
    control->Current()->SendCommand(CMusicStream::kQueryRefills);
  }
  EXPECT_EQ(control->PlayMusic("empty", 0, 100, 0, 0), 1);
  EXPECT_LE(PlayTime(5000), 2100);
}

TEST_F(Music, FadeInThenFadeOutWithoutAJump) {
  control->PlayMusic("a", 0, 100, 20, 0);
  CMusicStream* s = control->Current();
  EXPECT_EQ(s->Buffer()->GetVolume(), -10000);
  for (int i = 0; i < 10; ++i) Tick(s);
  EXPECT_EQ(s->Buffer()->GetVolume(), -5000);
  control->StopMusic(10);  // starts at the level the fade-in reached
  s->SendCommand(CMusicStream::kSetVolume);
  EXPECT_EQ(s->Buffer()->GetVolume(), -5000);
  for (int i = 0; i < 4; ++i) Tick(s);
  EXPECT_EQ(s->Buffer()->GetVolume(), -10000 + 100 * 100 / 10);
  EXPECT_TRUE(Playing(s));
  Tick(s);
  EXPECT_FALSE(Playing(s));
}

TEST_F(Music, CrossFadeAndStopAtOnce) {
  control->PlayMusic("a", 0, 80, 0, 0);
  CMusicStream* first = control->Current();
  EXPECT_EQ(first->Buffer()->GetVolume(), -2000);
  control->PlayMusic("b", 0, 100, 0, 30);  // the old piece fades, the new one is at full volume
  CMusicStream* second = control->Current();
  EXPECT_NE(first, second);
  EXPECT_EQ(second->Buffer()->GetVolume(), 0);
  for (int i = 0; i < 15; ++i) {
    HostHeadlessAdvanceClock(100);
    first->SendCommand(CMusicStream::kTap);
  }
  EXPECT_TRUE(Playing(first));
  EXPECT_EQ(first->Buffer()->GetVolume(), 15 * 80 * 100 / 30 - 10000);
  control->PlayMusic("a", 0, 100, 0, 0);  // stops "b" at once
  EXPECT_FALSE(Playing(second));
  EXPECT_EQ(control->Current(), first);
  EXPECT_TRUE(Playing(first));
}

TEST_F(Music, VolumeFadesPauseAndResume) {
  control->PlayMusic("a", 0, 60, 0, 0);
  CMusicStream* s = control->Current();
  s->requestedFadeTarget = 30;
  s->requestedFadeTime = 0;
  s->SendCommand(CMusicStream::kVolumeFade);
  EXPECT_EQ(s->Buffer()->GetVolume(), -4000);
  Tick(s);
  EXPECT_EQ(s->Buffer()->GetVolume(), -7000);
  s->requestedFadeTarget = 90;
  s->requestedFadeTime = 6;
  s->SendCommand(CMusicStream::kVolumeFade);
  for (int i = 0; i < 3; ++i) Tick(s);
  EXPECT_EQ(s->Buffer()->GetVolume(), 6000 - 10000);
  // A new volume during a volume fade goes on through that fade.
  control->SetVolume(50);
  EXPECT_EQ(s->Buffer()->GetVolume(), 6000 - 10000);
  for (int i = 0; i < 3; ++i) Tick(s);
  EXPECT_EQ(s->Buffer()->GetVolume(), 9000 - 10000);
  control->SetVolume(50);
  EXPECT_EQ(s->Buffer()->GetVolume(), -5000);

  HostHeadlessAdvanceClock(300);
  s->SendCommand(CMusicStream::kPause);
  const uint32_t at = s->Buffer()->GetPosition();
  EXPECT_FALSE(Playing(s));
  HostHeadlessAdvanceClock(1000);
  EXPECT_EQ(s->Buffer()->GetPosition(), at);
  s->SendCommand(CMusicStream::kResume);
  EXPECT_TRUE(Playing(s));
  HostHeadlessAdvanceClock(100);
  EXPECT_NE(s->Buffer()->GetPosition(), at);

  // The tap gives zeros unless its switch is on.
  float samples[1024];
  EXPECT_EQ(s->GetSamples(samples, 1024, 0), 0);
  EXPECT_EQ(samples[0], 0.0f);
  s->tapSwitch = 1;
  for (int i = 0; i < 30; ++i) HostHeadlessAdvanceClock(100), Playing(s);
  EXPECT_EQ(s->GetSamples(samples, 1024, 0), 1);
  float loudest = 0;
  for (float f : samples) loudest = std::max(loudest, std::abs(f));
  EXPECT_GT(loudest, 0.1f);
}

TEST_F(Music, DestroyedWhileTheWorkersRun) {
  control->PlayMusic("a", 0, 100, 5, 0);
  control->PlayMusic("[0:a b]", 0, 100, 5, 50);
  HostHeadlessAdvanceClock(1000);
  delete control;
  control = nullptr;
  CDirectSoundDevice none;
  none.Init(nullptr);
  CMusicControl silent(&none);  // no sound output: no streams, nothing happens
  EXPECT_EQ(silent.PlayMusic("a", 0, 100, 0, 0), 0);
  silent.StopMusic(-1);
  silent.SetVolume(10);
}

}  // namespace
