// The game object's sound: scripts and services reach real channels and the
// music controller, the player's switches and volumes apply, the frame step
// runs the channel fades, and the game goes down cleanly while music plays.
// The headless mixer renders on the virtual clock, so what is heard is read
// back from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/sound/direct_sound_device.h"
#include "base/sound/movie_player.h"
#include "base/sound/music_control.h"
#include "base/sound/music_stream.h"
#include "base/sound/se_control.h"
#include "base/sound/sound_channel.h"
#include "base/sound/voice_control.h"
#include "effects/effect_control.h"
#include "base/sound/volume_mixer.h"
#include "core/game.h"
#include "core/main_control.h"
#include "host/headless/headless_backend.h"
#include "host/headless/headless_sound.h"
#include "host/headless/headless_window.h"
#include "host/host_dialog.h"
#include "host/host_sound.h"
#include "host/host_window.h"
#include "host/sdl/sdl_movie.h"
#include "saves/common_system_file.h"
#include "support/scratch.h"
#include "writers/list_writer.h"
#include "writers/movie_writer.h"
#include "writers/script_compiler.h"
#include "writers/script_names.h"
#include "writers/sound_writer.h"

namespace {

// A game in a scratch folder with sounds: sound effects "beep" and "long",
// system sounds "click", "ok" and "o4c", a voice "ab01", music "a" (pair 0)
// and "b" (pair 1). sys: the control script.
struct SoundGame {
  explicit SoundGame(const std::string& sys, const std::string& settings = "", bool with_window = false) {
    HostUseHeadless(HostHeadlessOptions());
    HostUseFfmpegMovies();
    if (with_window) {
      window.reset(static_cast<CHeadlessWindow*>(HostCreateWindow()));
      EXPECT_TRUE(window->Create("game", 0, 0, 800, 600));
    }
    HostSetBoxEcho(false);
    HostSetDebugEcho(false);
    dir.Write("init/game.xtx", settings + "\r\n");
    dir.Write("init/mainControl.xtx", "\r\n");
    for (const char* list : {"spt/facelist.xtx", "init/miniGame.xtx", "init/PrintMessage.xtx",
                             "init/SelectMessage.xtx"})
      dir.Write(list, "\r\n");
    dir.Write("spt/selist.xtx", "beep 0\r\nlong 0\r\n");
    dir.Write("qoz/systemse.xtx", "click 0\r\nok 0\r\no4c 0\r\nlate 0\r\nlast 0\r\n");
    dir.Write("spt/bgmlist.xtx", "a first\r\nb second\r\n");
    dir.Write("spt/charaname.xtx", "none x\r\nab Ab\r\n");
    const std::vector<uint8_t> tone = VawImage(SineWave(1, 22050, 22050, 440, 12000));
    for (const char* name : {"se/beep", "sys/click", "sys/ok", "sys/o4c", "sys/last"})
      dir.Write(std::string("vaw/") + name + ".vaw", tone);
    dir.Write("vaw/se/long.vaw", VawImage(SineWave(2, 44100, 44100 * 4, 220, 12000)));
    dir.Write("cdvaw/ab/ab01.vaw", VawImage(SineWave(1, 22050, 22050 * 2, 330, 12000)));
    const std::vector<uint8_t> second = EncodeOggVorbis(SineWave(2, 44100, 44100, 500, 12000));
    dir.Write("wgq/a.wgq", WgqImage(second));
    dir.Write("wgq/b.wgq", WgqImage(second));
    std::string errors;
    EXPECT_TRUE(BuildScripts(dir.Path(), {{"sys", "sys.zs", sys}}, &errors)) << errors;
    WriteListFile(dir.Path() + "/spt/var.fxf", SpecialVarListText(), true);
    for (const char* list : {"spt/command.xtx", "spt/function.xtx"})
      WriteListFile(dir.Path() + "/" + list, "-\r\n", false);
    file.Load(0);
    game = std::make_unique<CGame>(window.get(), &file, 800, 600, 32);
    game->SetMainControl(&main_control);
    g_pGame = game.get();
    game->GeneralCreate();
    HostTakeBoxes();
  }
  SoundGame(const SoundGame&) = delete;
  SoundGame& operator=(const SoundGame&) = delete;
  ~SoundGame() {
    game.reset();
    g_pGame = nullptr;
    HostTakeBoxes();
    HostTakeDebugLines();
  }
  void Run() {
    game->SetScriptRunFlag(1);
    game->ScriptLoop();
  }
  CHeadlessSoundDevice* Device() {
    CDirectSoundDevice* d = game->GetSoundDevice();
    return d ? static_cast<CHeadlessSoundDevice*>(d->DirectSound()) : nullptr;
  }
  // The loudest sample the mixer gives over the next `ms` milliseconds.
  int Peak(int ms) {
    CHeadlessSoundDevice* d = Device();
    d->Capture(44100 * 10);
    d->TakeCaptured();
    for (int t = 0; t < ms; t += 100) {
      HostHeadlessAdvanceClock(100);
      if (CMusicStream* s = game->GetMusicControl()->Current()) s->SendCommand(CMusicStream::kTap);
    }
    int peak = 0;
    for (int16_t v : d->TakeCaptured()) peak = std::max(peak, std::abs(static_cast<int>(v)));
    d->Capture(0);
    return peak;
  }
  bool MusicPlaying() {
    CMusicStream* s = game->GetMusicControl()->Current();
    s->SendCommand(CMusicStream::kQueryPlaying);
    return s->answerPlaying != 0;
  }
  static bool Playing(CSoundChannel* c) { return c && c->Buffer() && c->Buffer()->IsPlaying(); }
  CSoundChannel* Se(int i) { return game->SeControl()->Channel(i); }
  CSoundChannel* System(int i) { return game->SystemSoundChannel(i); }

  // Runs the loop for `ms` in steps of 10 ms, the window's messages going
  // to the game's window procedure; the peak sample heard.
  int RunWindow(int ms) {
    CHeadlessSoundDevice* d = Device();
    d->Capture(44100 * 10);
    d->TakeCaptured();
    for (int t = 0; t < ms; t += 10) {
      HostHeadlessAdvanceClock(10);
      HostMessage m;
      while (window->PollEvent(&m)) game->WindowProc(window.get(), m.message, m.wParam, m.lParam);
    }
    int peak = 0;
    for (int16_t v : d->TakeCaptured()) peak = std::max(peak, std::abs(static_cast<int>(v)));
    d->Capture(0);
    return peak;
  }

  ScratchDir dir;
  CCommonSystemFile file;
  CMainControl main_control;
  std::unique_ptr<CHeadlessWindow> window;
  std::unique_ptr<CGame> game;
};

TEST(GameSound, CreationMakesTheSoundObjects) {
  SoundGame g("end\n", "scriptSoundExpand3 7\r\ndefaultMusicFadeOutTime 9");
  ASSERT_NE(g.Device(), nullptr);
  ASSERT_NE(g.game->SeControl(), nullptr);
  ASSERT_NE(g.game->VoiceControl(), nullptr);
  ASSERT_NE(g.game->VolumeMixer(), nullptr);
  ASSERT_NE(g.System(0), nullptr);
  ASSERT_NE(g.System(1), nullptr);
  EXPECT_EQ(g.game->SeControl()->Count(), 8);
  EXPECT_EQ(g.game->VoiceControl()->Count(), 4);
  EXPECT_EQ(g.game->SeControl()->Expansion(2), 7);
  EXPECT_EQ(g.game->GetMusicControl()->defaultFadeOutTime, 9);
  EXPECT_TRUE(g.game->GetMusicControl()->Stream(0)->HasThread());
  EXPECT_EQ(g.Peak(300), 0);
}

TEST(GameSound, AScriptsSoundEffectIsHeard) {
  SoundGame g("sys se 0, 1\nend\n");
  g.Run();
  EXPECT_TRUE(SoundGame::Playing(g.Se(1)));
  EXPECT_EQ(g.game->SeControl()->Param(1)[CSoundChannelSet::kPlayingWord], 1);
  EXPECT_GT(g.Peak(300), 1000);
  // One second of sound, then silence again.
  g.Peak(1000);
  EXPECT_EQ(g.Peak(300), 0);
  EXPECT_FALSE(SoundGame::Playing(g.Se(1)));
}

TEST(GameSound, AScriptsMusicIsHeard) {
  SoundGame m("sys music 2, 0\nend\n");
  m.Run();
  EXPECT_EQ(m.game->ScriptState().musicNumber, 1);
  EXPECT_TRUE(m.MusicPlaying());
  EXPECT_GT(m.Peak(1000), 1000);
  EXPECT_EQ(m.game->GetMusicControl()->Volume(), 90);  // the player's music volume
}

TEST(GameSound, SwitchesAndVolumesOfTheScriptsSounds) {
  // One game at a time: the back buffer is the program's only one.
  {
    // Sound effects off: the parameters are kept, nothing plays.
    SoundGame off("sys se 0, 0, 0, 1\nend\n");
    off.file.seOn = 0;
    off.Run();
    EXPECT_FALSE(SoundGame::Playing(off.Se(0)));
    EXPECT_EQ(off.game->SeControl()->Param(0)[0], 1);
  }

  // A change of -101 is quiet but on; others are kept within 0..100.
  struct Case {
    int change, volume;
  } cases[] = {{-101, 1}, {-100, 0}, {5, 85}, {50, 100}};
  for (const Case& c : cases) {
    SoundGame g("sys se 0, 0, " + std::to_string(c.change) + "\nend\n");
    g.file.seVolume = 80;
    g.Run();
    ASSERT_NE(g.Se(0)->Buffer(), nullptr) << c.change;
    EXPECT_EQ(g.Se(0)->Buffer()->GetVolume(), (c.volume - 100) * 100) << c.change;
  }

  // Music off: nothing plays, but the number is kept for when it comes on.
  SoundGame m("end\n");
  m.file.musicOn = 0;
  m.game->PlayBGM(1, 0, -9999, -1, -1);
  EXPECT_FALSE(m.MusicPlaying());
  EXPECT_EQ(m.game->ScriptState().musicNumber, 1);
  EXPECT_EQ(m.game->RememberedMusic(), 1);
}

TEST(GameSound, TheMusicSwitchAndVolumesApplyAtOnce) {
  SoundGame g("end\n", "totalVolumeUseFlag 1");
  CGameCallBack& c = *g.game;
  c.SetSystemParam(200, 0);
  c.PlayBGM(1, 0, -9999, 0, 0);
  EXPECT_FALSE(g.MusicPlaying());
  // Switched on, the kept piece starts; off, it stops but stays kept.
  c.SetSystemParam(200, 1);
  EXPECT_TRUE(g.MusicPlaying());
  EXPECT_GT(g.Peak(500), 1000);
  c.SetSystemParam(200, 0);
  g.Peak(1000);
  EXPECT_FALSE(g.MusicPlaying());
  EXPECT_EQ(c.ScriptState().musicNumber, 1);
  // With all sound off, music on still plays nothing until all sound is on.
  c.SetSystemParam(208, 0);
  c.SetSystemParam(200, 1);
  EXPECT_FALSE(g.MusicPlaying());
  c.SetSystemParam(208, 1);
  EXPECT_TRUE(g.MusicPlaying());
  // Stopping the music forgets it.
  c.StopBGM(0);
  c.SetSystemParam(200, 1);
  EXPECT_FALSE(g.MusicPlaying());

  c.SetSystemParam(100, 30);
  EXPECT_EQ(c.GetMusicControl()->Volume(), 30);
  c.SetSystemParam(108, 40);
  EXPECT_EQ(c.VolumeMixer()->MasterValue(), 40 * 65535 / 100);
}

TEST(GameSound, ChannelVolumeCommandsAndTheRestartAfterALoad) {
  SoundGame g("sys se 1, 0, 0, 1\nsys sevolume 0, -50\nsys voice \"ab01\", 2\nsys voicevolume 2, -101\n"
              "sys sevolume 5, 10\nend\n");
  g.Run();
  EXPECT_EQ(g.Se(0)->Buffer()->GetVolume(), (90 - 50 - 100) * 100);
  EXPECT_EQ(g.game->SeControl()->Param(0)[2], -50);
  CSoundChannel* v = g.game->VoiceControl()->Channel(2);
  ASSERT_TRUE(SoundGame::Playing(v));
  EXPECT_EQ(v->Buffer()->GetVolume(), (1 - 100) * 100);
  // A channel that is not playing keeps its volume.
  EXPECT_EQ(g.Se(5)->Buffer(), nullptr);

  // The channels marked active play their sounds again, at their volumes.
  g.Se(0)->Stop();
  v->Stop();
  g.game->RestartChannelSounds();
  EXPECT_TRUE(SoundGame::Playing(g.Se(0)));
  EXPECT_EQ(g.Se(0)->Buffer()->GetVolume(), (90 - 50 - 100) * 100);
  EXPECT_TRUE(SoundGame::Playing(v));
  // Stopped through the game, nothing is restarted.
  g.game->StopSeAndVoice();
  g.game->RestartChannelSounds();
  EXPECT_FALSE(SoundGame::Playing(g.Se(0)));
  EXPECT_FALSE(SoundGame::Playing(v));
}

TEST(GameSound, ExtremeScriptVolumesStayWithinTheirRange) {
  // A setting plus a script's change, and the character volume's product,
  // are taken in 64 bits (the sanitizer build stops at an overflow).
  SoundGame g("sys se 0, 0, 2147483647\nsys voice \"ab01\", 2\nsys voicevolume 2, 2147483647\n"
              "sys music 1, 0, 2147483647\nend\n",
              "charaVoiceVolumeDelta 2147483647");
  g.game->SetSystemParam(501, 100);
  g.Run();
  EXPECT_EQ(g.Se(0)->Buffer()->GetVolume(), 0);
  EXPECT_EQ(g.game->VoiceControl()->Channel(2)->Buffer()->GetVolume(), 0);
  EXPECT_EQ(g.game->GetMusicControl()->Volume(), 100);
  int quiet[] = {0, -2147483647};
  g.game->SetSeVolume(2, quiet);
  EXPECT_EQ(g.Se(0)->Buffer()->GetVolume(), -10000);
  int music[] = {-2147483647, 0};
  g.game->SetMusicVolume(2, music);
  EXPECT_EQ(g.game->GetMusicControl()->Volume(), 1);
  g.game->ReplayVoice("ab01");
  EXPECT_EQ(g.game->VoiceControl()->Channel(0)->Buffer()->GetVolume(), 0);
}

TEST(GameSound, StopAndFadesRunWithTheFrame) {
  SoundGame g("sys sefade 10\nsys se 1, 2\nsys se 0, 3\nsys se -1, 3\nend\n");
  g.Run();
  EXPECT_TRUE(SoundGame::Playing(g.Se(2)));
  EXPECT_FALSE(SoundGame::Playing(g.Se(3)));
  EXPECT_EQ(g.game->ScriptState().nextSeFadeTime, 0);
  // Fading in over a second: silent at first, halfway after 500 ms of frames.
  EXPECT_EQ(g.Se(2)->Buffer()->GetVolume(), -10000);
  for (int i = 0; i < 5; ++i) g.game->GameFrame(100);
  const int target = g.file.seVolume;
  EXPECT_EQ(g.Se(2)->Buffer()->GetVolume(), target / 2 * 100 - 10000);
  for (int i = 0; i < 5; ++i) g.game->GameFrame(100);
  EXPECT_EQ(g.Se(2)->Buffer()->GetVolume(), (target - 100) * 100);

  // A fade-out stop: still heard, then stopped by the frames.
  int stop[] = {-1, 2};
  g.game->ScriptState().nextSeFadeTime = 2;
  g.game->ScriptSe(2, stop);
  EXPECT_TRUE(SoundGame::Playing(g.Se(2)));
  for (int i = 0; i < 3; ++i) g.game->GameFrame(100);
  EXPECT_FALSE(SoundGame::Playing(g.Se(2)));
}

TEST(GameSound, MusicStoppedWithAFadeEnds) {
  // Its numbers are forgotten.
  SoundGame m("sys music 1, 0\nsys music -1, 3\nend\n");
  m.Run();
  EXPECT_EQ(m.game->ScriptState().musicNumber, -1);
  EXPECT_EQ(m.game->RememberedMusic(), -1);
  m.Peak(700);
  EXPECT_FALSE(m.MusicPlaying());
}

TEST(GameSound, SystemSoundsTakeTurnsOnTwoChannels) {
  SoundGame g("end\n");
  CGameCallBack& c = *g.game;
  c.PlaySystemSound("click", 0);
  c.PlaySystemSound("ok", 0);
  EXPECT_TRUE(SoundGame::Playing(g.System(0)));
  EXPECT_TRUE(SoundGame::Playing(g.System(1)));
  c.PlaySystemSound("click", 0);  // the third takes the first one's channel
  EXPECT_TRUE(SoundGame::Playing(g.System(1)));
  EXPECT_TRUE(SoundGame::Playing(g.System(0)));
  EXPECT_EQ(g.System(0)->Buffer()->GetPosition(), 0u);
  EXPECT_GT(g.Peak(200), 1000);

  // A system sound effect stops both; a negative number plays nothing.
  c.PlaySystemSe(-1, 0);
  EXPECT_FALSE(SoundGame::Playing(g.System(0)));
  EXPECT_FALSE(SoundGame::Playing(g.System(1)));
  // Preloaded (number 1) and loaded on demand (number 4, beyond the four
  // preloaded); a missing file (3) or entry (9) plays nothing.
  c.PlaySystemSe(1, 0);
  EXPECT_TRUE(SoundGame::Playing(g.System(c.LastSystemSoundChannel())));
  for (int n : {4, 3, 9}) {
    c.PlaySystemSe(n, 0);
    EXPECT_EQ(SoundGame::Playing(g.System(c.LastSystemSoundChannel())), n == 4) << n;
  }
  // Volumes: the sound-effect volume plus the offset, within 0..100.
  g.file.seVolume = 70;
  c.PlaySystemSound("ok", -30);
  EXPECT_EQ(g.System(c.LastSystemSoundChannel())->Buffer()->GetVolume(), -6000);
  c.PlaySystemSound("ok", -90);
  EXPECT_EQ(g.System(c.LastSystemSoundChannel())->Buffer()->GetVolume(), -10000);
  c.PlayNoteSound(0);
  EXPECT_TRUE(SoundGame::Playing(g.System(c.LastSystemSoundChannel())));
  // Sound effects off: nothing plays, not even the stop.
  c.PlaySystemSe(-1, 0);
  c.PlaySystemSound("ok", 0);
  g.file.seOn = 0;
  c.PlaySystemSound("click", 0);
  c.PlaySystemSe(0, 0);
  EXPECT_TRUE(SoundGame::Playing(g.System(c.LastSystemSoundChannel())));
  // A system voice uses the voice switch and can stay on its channel.
  const int last = c.LastSystemSoundChannel();
  c.PlaySystemVoice("click", 0, 1);
  EXPECT_EQ(c.LastSystemSoundChannel(), last);
  EXPECT_TRUE(SoundGame::Playing(g.System(last)));
}

TEST(GameSound, MusicVolumesAndTheVoiceReplay) {
  SoundGame g("end\n");
  CGameCallBack& c = *g.game;
  // An offset of -50 on a music volume of 40 plays at volume 1.
  g.file.musicVolume = 40;
  c.StartMusic("a", 0, -50, 0, 0);
  EXPECT_EQ(c.GetMusicControl()->Volume(), 1);
  EXPECT_EQ(c.GetMusicControl()->Current()->Buffer()->GetVolume(), -9900);
  c.PlayBGM(1, 0, 20, 0, 0);
  EXPECT_EQ(c.GetMusicControl()->Volume(), 60);
  EXPECT_EQ(c.SearchBgmNumber("B"), 1);
  EXPECT_EQ(c.SearchBgmNumber("c"), -1);

  // The voice volume switch goes to the system volume.
  g.file.voiceVolume = 50;
  EXPECT_EQ(c.ApplyVolumeSwitch(102), 1);
  EXPECT_EQ(c.VolumeMixer()->MasterValue(), 50 * 65535 / 100);
  g.file.voiceVolume = 0;
  EXPECT_EQ(c.ApplyVolumeSwitch(102), 0);

  // A voice replayed from its folder on voice channel 0; not when the
  // character's voice is off.
  g.file.voiceVolume = 60;
  c.ReplayVoice("ab01");
  CSoundChannel* v = c.VoiceControl()->Channel(0);
  EXPECT_TRUE(SoundGame::Playing(v));
  EXPECT_EQ(v->Buffer()->GetVolume(), -4000);
  c.StopSeAndVoice();
  EXPECT_FALSE(SoundGame::Playing(v));
  c.SetCharaVoiceOn(1, 0);
  c.ReplayVoice("ab01");
  EXPECT_FALSE(SoundGame::Playing(v));
}

TEST(GameSound, AMusicVolumeFadeKeepsTheVolumeItReaches) {
  SoundGame g("end\n");
  CGameCallBack& c = *g.game;
  g.file.musicVolume = 90;
  c.StartMusic("a", 0, -9999, 0, 0);
  CHostSoundBuffer* b = c.GetMusicControl()->Current()->Buffer();
  ASSERT_EQ(b->GetVolume(), -1000);
  int fade[] = {-50, 5};  // to 40 over five 100 ms ticks
  c.SetMusicVolume(2, fade);
  EXPECT_EQ(c.GetMusicControl()->Volume(), 40);
  EXPECT_EQ(b->GetVolume(), -1000);  // the fade starts from where it was
  g.Peak(300);
  EXPECT_GT(b->GetVolume(), -6000);
  EXPECT_LT(b->GetVolume(), -1000);
  g.Peak(500);
  EXPECT_EQ(b->GetVolume(), -6000);
  g.Peak(500);
  EXPECT_EQ(b->GetVolume(), -6000);
  EXPECT_EQ(c.GetMusicControl()->Volume(), 40);
}

TEST(GameSound, AScriptVoicePlaysAndSetsTheVoiceWait) {
  SoundGame g("sys voice \"ab01\", 0\nend\n");
  g.Run();
  CSoundChannel* v = g.game->VoiceControl()->Channel(0);
  EXPECT_TRUE(SoundGame::Playing(v));
  EXPECT_EQ(g.game->GetVoiceSyncTime(), 2000);
  EXPECT_GT(g.Peak(300), 1000);
}

TEST(GameSound, AMissingScriptVoiceIsReported) {
  // As asked, and the voice wait stays the default.
  SoundGame m("sys voice \"ab99\", 0\nend\n", "loadVoiceErrorPrintFlag 1");
  m.Run();
  const std::vector<HostBoxRecord> boxes = HostTakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Error LoadVoice");
  EXPECT_EQ(m.game->GetVoiceSyncTime(), 7000);
}

TEST(GameSound, TheGameGoesDownWhileMusicPlays) {
  for (int fade : {0, 5}) {
    SoundGame g("sys music 1, 0\nsys se 1, 0\nend\n", "defaultMusicFadeOutTime " + std::to_string(fade));
    g.Run();
    EXPECT_TRUE(g.MusicPlaying());
    g.Peak(200);
    g.game.reset();  // stops the music, joins its workers, releases the device
    g_pGame = nullptr;
  }
}

TEST(GameSound, TheMoviePlayerRunsThroughTheWindowProcedure) {
  SoundGame g("end\n", "", true);
  CMoviePlayer* p = g.game->GetMoviePlayer();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->window, g.window.get());
  EXPECT_EQ(p->fitWidth, 800);
  EXPECT_EQ(p->windowHeight, 600);
  MovieDesc desc;  // one second of frames and sound
  g.dir.MakeDir("mov");
  ASSERT_TRUE(WriteMovieFile(g.dir.Path() + "/mov/m.avi", desc));
  p->volume = 100;
  ASSERT_EQ(p->Open("mov\\m.avi"), 1);
  // Its sound goes to the game's mixer; its end comes as the graph event.
  EXPECT_GT(g.RunWindow(500), 1000);
  EXPECT_EQ(p->IsCompleted(), 0);
  g.game->WindowProc(g.window.get(), WM_PAINT, 0, 0);
  g.RunWindow(800);
  EXPECT_EQ(p->IsCompleted(), 1);
  EXPECT_EQ(p->IsPlaying(), 0);

  // The game goes down with a movie running.
  ASSERT_EQ(p->Open("mov\\m.avi"), 1);
  g.RunWindow(200);
  g.game.reset();
  g_pGame = nullptr;
}

TEST(GameSound, TheLipSyncFlagFollowsTheScriptVoiceLength) {
  SoundGame g("sys voice \"ab01\", 0\nend\n");
  ASSERT_NE(g.game->EffectControl(), nullptr);
  g.game->GameFrame(50);
  EXPECT_EQ(g.game->EffectControl()->voicePlaying, 0) << "no voice yet";
  g.Run();  // a voice of 2000 ms
  for (int t = 0; t < 2000; t += 50) {
    g.game->GameFrame(50);
    ASSERT_EQ(g.game->EffectControl()->voicePlaying, 1) << t << " ms in";
  }
  g.game->GameFrame(50);
  EXPECT_EQ(g.game->EffectControl()->voicePlaying, 0) << "past its length";
}

}  // namespace

namespace {

// Frames of 50 ms on the virtual clock, as the message loop runs them.
void PlayFrames(SoundGame& g, int ms) {
  for (int t = 0; t < ms; t += 50) {
    HostHeadlessAdvanceClock(50);
    g.game->GameFrame(50);
  }
}

// The message screen starts what a load cut off at every entry, and a wait
// enters it again: a voice heard to its end is not heard a second time, and
// one still heard plays on to its end instead of starting over.
TEST(GameSound, EnteringTheStoryAgainReplaysNoVoiceThatWasHeard) {
  {
    SoundGame g("sys voice \"ab01\", 0\nend\n");
    g.Run();  // a voice of 2000 ms
    PlayFrames(g, 2100);
    EXPECT_EQ(g.game->VoiceControl()->Param(0)[CSoundChannelSet::kPlayingWord], 0) << "ended by itself";
    g.game->RestartChannelSounds();
    EXPECT_EQ(g.Peak(300), 0);
  }

  SoundGame again("sys voice \"ab01\", 0\nend\n");
  again.Run();
  PlayFrames(again, 1000);
  again.game->RestartChannelSounds();
  EXPECT_GT(again.Peak(300), 1000);
  PlayFrames(again, 800);
  EXPECT_EQ(again.Peak(300), 0) << "the voice ends when it would have";

  // After a load the records say what played, and it plays again.
  std::vector<int32_t> saved(again.game->VoiceControl()->Params(), again.game->VoiceControl()->Params() + 16);
  saved[CSoundChannelSet::kPlayingWord] = 1;
  again.game->StopSeAndVoice();
  std::copy(saved.begin(), saved.end(), again.game->VoiceControl()->Params());
  PlayFrames(again, 100);
  again.game->RestartChannelSounds();
  EXPECT_GT(again.Peak(300), 1000);
}

}  // namespace
