// The movie player on the headless backend: movies made here with our
// writer play on the virtual clock into the headless display and mixer.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/sound/movie_player.h"
#include "host/headless/headless_backend.h"
#include "host/headless/headless_sound.h"
#include "host/headless/headless_window.h"
#include "host/host_backend.h"
#include "host/host_dialog.h"
#include "host/host_movie.h"
#include "host/sdl/sdl_movie.h"
#include "host/host_files.h"
#include "support/scratch.h"
#include "writers/movie_writer.h"

namespace {

constexpr int kClientW = 160;
constexpr int kClientH = 120;

struct Movie : ::testing::Test {
  void SetUp() override {
    HostUseHeadless(HostHeadlessOptions());
    HostUseFfmpegMovies();
    HostSetDebugEcho(false);
    window.reset(static_cast<CHeadlessWindow*>(HostCreateWindow()));
    ASSERT_TRUE(window->Create("movie", 0, 0, kClientW, kClientH));
    sound = std::make_unique<CHeadlessSoundDevice>();
    sound->Capture(44100 * 30);
    scratch.MakeDir("mov");
  }
  void TearDown() override {
    player.reset();
    sound.reset();
    window.reset();
  }
  // A player as the game object makes it: sizes of the window, the fitted
  // size, the mixer.
  CMoviePlayer& MakePlayer(int windowless = 1, int fitW = kClientW, int fitH = kClientH) {
    player = std::make_unique<CMoviePlayer>(window.get(), windowless);
    player->windowWidth = player->clientWidth = kClientW;
    player->windowHeight = player->clientHeight = kClientH;
    player->fitWidth = fitW;
    player->fitHeight = fitH;
    player->SetSoundDevice(sound.get());
    return *player;
  }
  void Write(const std::string& name, const MovieDesc& desc) {
    ASSERT_TRUE(WriteMovieFile(scratch.Path() + "/mov/" + name, desc));
  }
  // Runs the loop for `ms` in steps of 10 ms, forwarding the movie's
  // messages to the player as the window procedure does.
  int Run(int ms) {
    int messages = 0;
    for (int t = 0; t < ms; t += 10) {
      HostHeadlessAdvanceClock(10);
      HostMessage m;
      while (window->PollEvent(&m)) {
        if (m.message == CMoviePlayer::kGraphEventMessage) {
          ++messages;
          if (player) player->Update();
        }
      }
    }
    return messages;
  }
  uint32_t Pixel(int x, int y) {
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    window->Display()->ReadFrame(&px, &w, &h);
    return px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
  }
  double Rms(const std::vector<int16_t>& s) {
    double sum = 0;
    for (int16_t v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
  }

  ScratchDir scratch;
  std::unique_ptr<CHeadlessWindow> window;
  std::unique_ptr<CHeadlessSoundDevice> sound;
  std::unique_ptr<CMoviePlayer> player;
};

// Lossy video: a colour is right when every channel is within a margin.
::testing::AssertionResult Near(uint32_t got, uint32_t want) {
  for (int shift = 0; shift <= 16; shift += 8) {
    const int a = static_cast<int>((got >> shift) & 255), b = static_cast<int>((want >> shift) & 255);
    if (std::abs(a - b) > 24) {
      char text[64];
      std::snprintf(text, sizeof(text), "got %06X, want %06X", got, want);
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

TEST_F(Movie, CheckFileGivesTheBuildResultOfEachKindOfFile) {
  MovieDesc both, videoOnly, audioOnly, badAudio, badVideo, badBoth;
  videoOnly.audio = false;
  audioOnly.video = false;
  badAudio.unknownAudioCodec = true;
  badVideo.unknownVideoCodec = true;
  badBoth.unknownAudioCodec = badBoth.unknownVideoCodec = true;
  Write("both.avi", both);
  Write("video.avi", videoOnly);
  Write("audio.avi", audioOnly);
  Write("badaudio.avi", badAudio);
  Write("badvideo.avi", badVideo);
  Write("badboth.avi", badBoth);
  scratch.Write("mov/junk.avi", std::string(5000, '\x5a'));
  std::vector<uint8_t> half = MovieAviImage(both);
  half.resize(half.size() / 2);
  scratch.Write("mov/half.avi", half);
  struct Case {
    const char* name;
    int code;
  } cases[] = {
      {"mov\\both.avi", 4},     {"mov\\video.avi", 4},   {"MOV\\BOTH.AVI", 4},   {"mov\\audio.avi", 1},
      {"mov\\badaudio.avi", 2}, {"mov\\badvideo.avi", 1}, {"mov\\badboth.avi", 0}, {"mov\\junk.avi", 0},
      {"mov\\none.avi", 0},     {"mov\\half.avi", 4},    {"", 0},
  };
  for (const Case& c : cases) {
    CMoviePlayer& p = MakePlayer();
    EXPECT_EQ(p.CheckFile(c.name), c.code) << c.name;
    EXPECT_EQ(p.IsPlaying(), 0) << c.name;
  }
}

TEST_F(Movie, FallbackPathsCodeTheirResults) {
  Write("both.avi", MovieDesc());
  MovieDesc bad;
  bad.unknownAudioCodec = true;
  Write("badaudio.avi", bad);
  // After the preferred sound path failed once, good files take the next
  // path and give 3.
  CMoviePlayer& p = MakePlayer();
  EXPECT_EQ(p.CheckFile("mov\\badaudio.avi"), 2);
  EXPECT_EQ(p.directSoundRenderer, 0);
  EXPECT_EQ(p.windowless, 0);
  EXPECT_EQ(p.CheckFile("mov\\both.avi"), 3);
  EXPECT_EQ(p.Open("mov\\both.avi"), 1);
  Run(50);
  EXPECT_TRUE(Near(Pixel(80, 60), MovieFrameColor(0)));

  // A window without a display cannot take the video drawn by us: the
  // fallback path gives 3 from the first file on.
  std::unique_ptr<CHostWindow> bare(HostCreateWindow());
  CMoviePlayer q(bare.get(), 1);
  q.SetSoundDevice(sound.get());
  EXPECT_EQ(q.CheckFile("mov\\both.avi"), 3);
  EXPECT_EQ(q.vmr9Unavailable, 1);

  // Without a mixer the sound is not played: 2.
  CMoviePlayer silent(window.get(), 1);
  EXPECT_EQ(silent.CheckFile("mov\\both.avi"), 2);
}

TEST_F(Movie, PlaysFramesOnTheClockWithItsSoundAndPostsItsEnd) {
  MovieDesc desc;  // 10 frames at 10 a second, 1 s of sound
  Write("m.avi", desc);
  CMoviePlayer& p = MakePlayer();
  p.volume = 100;
  sound->TakeCaptured();
  ASSERT_EQ(p.Open("mov\\m.avi"), 1);
  EXPECT_EQ(p.IsPlaying(), 1);
  EXPECT_EQ(p.IsCompleted(), 0);
  // Frame i shows from i * 100 ms on; sample the middle of each frame.
  Run(50);
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(Near(Pixel(80, 60), MovieFrameColor(i))) << "frame " << i;
    if (i < 9) Run(100);
  }
  EXPECT_EQ(p.IsCompleted(), 0);
  const std::vector<int16_t> heard = sound->TakeCaptured();
  // A sine of amplitude 8000 at 0 mB: RMS 8000 / sqrt 2, in both channels.
  std::vector<int16_t> middle(heard.begin() + 44100 / 5, heard.begin() + 44100 * 8 / 5);
  EXPECT_NEAR(Rms(middle), 8000 / std::sqrt(2.0), 300);
  Run(100);
  EXPECT_EQ(p.IsCompleted(), 1);
  EXPECT_EQ(p.IsPlaying(), 0);
  // Torn down at the end: nothing more is posted, no more sound.
  sound->TakeCaptured();
  EXPECT_EQ(Run(300), 0);
  EXPECT_LT(Rms(sound->TakeCaptured()), 1.0);
  EXPECT_EQ(p.Stop(), 0);
}

TEST_F(Movie, VolumeIsHundredthsOfADecibelBelowFull) {
  MovieDesc desc;
  desc.video = false;
  desc.audioMs = 600;
  Write("a.avi", desc);
  struct Case {
    int volume;
    double gain;
  } cases[] = {{100, 1.0}, {90, std::pow(10.0, -1000 / 2000.0)}, {50, std::pow(10.0, -5000 / 2000.0)}, {0, 0.0}};
  for (const Case& c : cases) {
    CMoviePlayer& p = MakePlayer();
    p.volume = c.volume;
    ASSERT_EQ(p.Open("mov\\a.avi"), 1);
    Run(100);
    sound->TakeCaptured();
    Run(300);
    EXPECT_NEAR(Rms(sound->TakeCaptured()), 8000 / std::sqrt(2.0) * c.gain, 2 + 300 * c.gain) << c.volume;
    EXPECT_EQ(p.Stop(), 1);
  }
}

TEST_F(Movie, StopAndSavedPosition) {
  Write("m.avi", MovieDesc());
  CMoviePlayer& p = MakePlayer();
  EXPECT_EQ(p.Stop(), 0);
  p.SavePositionAndStop();
  EXPECT_EQ(p.savedPosition, -1);
  ASSERT_EQ(p.Open("mov\\m.avi"), 1);
  Run(350);
  EXPECT_TRUE(Near(Pixel(80, 60), MovieFrameColor(3)));
  p.SavePositionAndStop();
  EXPECT_EQ(p.savedPosition, 350 * 10000);
  EXPECT_EQ(p.IsPlaying(), 0);
  sound->TakeCaptured();
  EXPECT_EQ(Run(200), 0);
  EXPECT_LT(Rms(sound->TakeCaptured()), 1.0);
  // Opening the same file again starts from its beginning.
  ASSERT_EQ(p.Open(p.FileName()), 1);
  Run(50);
  EXPECT_TRUE(Near(Pixel(80, 60), MovieFrameColor(0)));
  EXPECT_EQ(p.Stop(), 1);
  EXPECT_EQ(p.IsCompleted(), 0);
  EXPECT_EQ(p.Stop(), 0);
}

TEST_F(Movie, VideoRectangles) {
  MovieDesc desc;  // 64 x 48 with an 8-pixel white border
  desc.border = 8;
  Write("b.avi", desc);
  const uint32_t white = 0xFFFFFF, inner = MovieFrameColor(0), fill = 0;
  struct Case {
    const char* what;
    int windowless, aspectFit, fitW, fitH;
    int x, y;
    uint32_t want;
  } cases[] = {
      {"fitted to the window: the border shows", 1, 1, 160, 120, 4, 4, white},
      {"fitted to the window: the middle", 1, 1, 160, 120, 80, 60, inner},
      // A fitted size twice the window: the middle half of the movie at
      // the fitted scale fills the window, the border is cut away.
      {"window smaller than the fitted size", 1, 1, 320, 240, 4, 4, inner},
      {"window smaller than the fitted size, middle", 1, 1, 320, 240, 80, 60, inner},
      {"smaller fitted size: centred", 1, 1, 80, 60, 30, 20, fill},
      {"smaller fitted size: its border", 1, 1, 80, 60, 42, 32, white},
      {"no fit: the whole window", 1, 0, 80, 60, 4, 4, white},
      {"fallback: centred box", 0, 1, 80, 60, 30, 20, fill},
      {"fallback: its border", 0, 1, 80, 60, 42, 32, white},
      {"fallback: its middle", 0, 1, 80, 60, 80, 60, inner},
      {"fallback, no fit: whole window", 0, 0, 80, 60, 4, 4, white},
  };
  for (const Case& c : cases) {
    CMoviePlayer& p = MakePlayer(c.windowless, c.fitW, c.fitH);
    p.aspectFit = c.aspectFit;
    window->HeadlessDisplay()->SetFillColor(0, 0, 0);
    ASSERT_EQ(p.Open("mov\\b.avi"), 1) << c.what;
    Run(50);
    EXPECT_TRUE(Near(Pixel(c.x, c.y), c.want)) << c.what;
    p.RepaintVideo();
    EXPECT_TRUE(Near(Pixel(c.x, c.y), c.want)) << c.what << " (repaint)";
    p.Stop();
  }
}


TEST_F(Movie, DataNamesNeverLeaveTheGameFolder) {
  Write("m.avi", MovieDesc());
  scratch.MakeDir("sub");
  const std::string absolute = scratch.Path() + "/mov/m.avi";
  CMoviePlayer& p = MakePlayer();
  ASSERT_TRUE(HostSetCurrentFolder((scratch.Path() + "/sub").c_str()));
  const char* names[] = {"..\\mov\\m.avi", absolute.c_str(), "file:..\\mov\\m.avi", "concat:..\\mov\\m.avi",
                         "C:\\mov\\m.avi"};
  for (const char* name : names) {
    EXPECT_EQ(p.CheckFile(name), 0) << name;
    EXPECT_EQ(p.Open(name), 0) << name;
  }
  ASSERT_TRUE(HostSetCurrentFolder(scratch.Path().c_str()));
  // The host side takes only absolute plain paths.
  std::unique_ptr<CHostMovie> m(HostCreateMovie());
  EXPECT_FALSE(m->Open("mov/m.avi"));
  EXPECT_FALSE(m->Open(("file:" + absolute).c_str()));
  EXPECT_TRUE(m->Open(absolute.c_str()));
  EXPECT_FALSE(m->Open(scratch.Path().c_str()));  // a folder
  // A named pipe is refused at once (the open itself used to wait for a
  // writer for ever).
  ASSERT_EQ(mkfifo((scratch.Path() + "/mov/pipe.avi").c_str(), 0600), 0);
  EXPECT_FALSE(m->Open((scratch.Path() + "/mov/pipe.avi").c_str()));
  EXPECT_EQ(p.Open("mov\\pipe.avi"), 0);
}

TEST_F(Movie, ADamagedFilePlaysWhatItHoldsAndEnds) {
  std::vector<uint8_t> bytes = MovieAviImage(MovieDesc());
  bytes.resize(bytes.size() / 2);
  scratch.Write("mov/half.avi", bytes);
  CMoviePlayer& p = MakePlayer();
  ASSERT_EQ(p.Open("mov\\half.avi"), 1);
  Run(50);
  EXPECT_TRUE(Near(Pixel(80, 60), MovieFrameColor(0)));
  Run(2000);
  EXPECT_EQ(p.IsCompleted(), 1);
  EXPECT_EQ(p.IsPlaying(), 0);
}

TEST_F(Movie, OnARealClockTheMovieTimesItselfOnItsOwnThread) {
  // The real backend's way: no clock driver, real time.
  HostBackend b = HostCurrentBackend();
  b.driveMovie = nullptr;
  b.ticks = HostRealTicks;
  b.sleep = HostRealSleep;
  HostInstallBackend(b);
  MovieDesc desc;
  desc.frames = 3;
  Write("m.avi", desc);
  CMoviePlayer& p = MakePlayer();
  ASSERT_EQ(p.Open("mov\\m.avi"), 1);
  std::vector<uint32_t> seen;
  for (int i = 0; i < 1000 && !p.IsCompleted(); ++i) {
    HostRealSleep(5);
    HostMessage m;
    while (window->PollEvent(&m)) {
      if (m.message != CMoviePlayer::kGraphEventMessage) continue;
      p.Update();
      if (seen.empty() || !Near(Pixel(80, 60), seen.back())) seen.push_back(Pixel(80, 60));
    }
  }
  EXPECT_EQ(p.IsCompleted(), 1);
  ASSERT_FALSE(seen.empty());
  // On a busy machine a frame can be gone before its event is read: what is
  // seen are movie frames in their order, ending on the last one.
  int last = -1;
  for (uint32_t c : seen) {
    int k = 0;
    while (k < 3 && !Near(c, MovieFrameColor(k))) ++k;
    EXPECT_LT(k, 3);
    EXPECT_GT(k, last);
    last = k;
  }
  EXPECT_TRUE(Near(seen.back(), MovieFrameColor(2)));
  // Stopping a movie that runs joins its thread.
  ASSERT_EQ(p.Open("mov\\m.avi"), 1);
  EXPECT_EQ(p.Stop(), 1);
}

TEST_F(Movie, HostPathsAreAbsoluteAndPlain) {
  struct Case {
    const char* path;
    bool ok;
  } cases[] = {
      {"/a/b.avi", true}, {"a/b.avi", false},  {"/a/../b.avi", false}, {"/a/./b.avi", false},
      {"file:/a", false}, {"http://x/y", false}, {"", false},        {nullptr, false},
  };
  for (const Case& c : cases) EXPECT_EQ(HostIsMoviePath(c.path), c.ok) << (c.path ? c.path : "null");
}

}  // namespace
