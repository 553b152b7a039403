// The movie screen: a movie ends by finishing, by a click (not with the
// no-skip switch) and when its file is missing or damaged; movies switched
// off leave at once; a script's movie goes back to the script. The test
// movies come from the movie writer.
#include <gtest/gtest.h>

#include <string>

#include "base/sound/movie_player.h"
#include "host/headless/headless_backend.h"
#include "host/host_messages.h"
#include "host/host_window.h"
#include "host/sdl/sdl_movie.h"
#include "modes/mode_fixture.h"
#include "modes/screen_steps.h"
#include "modes/system/common_print_movie.h"
#include "writers/movie_writer.h"

namespace {

struct MovieFixture {
  explicit MovieFixture(const std::string& keys) : fx("frameTime 50", true) {
    HostUseFfmpegMovies();
    fx.dir.MakeDir("movie");
    MovieDesc desc;  // 10 frames at 10 a second: one second
    WriteMovieFile(fx.dir.Path() + "/movie/m.avi", desc);
    fx.dir.Write("movie/junk.avi", std::string(3000, '\x33'));
    fx.WriteList("PrintMovie", "codecCheckFileName m.avi " + keys);
    movie = new CCommonPrintMovie(fx.game.get());
    fx.game->Replace(27, movie);
    fx.game->SetCurrentMode(27);
  }
  // One frame of 50 ms: the clock, the player's messages, the step.
  int Frame() {
    HostHeadlessAdvanceClock(50);
    HostMessage m;
    while (fx.window->PollEvent(&m)) fx.game->WindowProc(fx.window.get(), m.message, m.wParam, m.lParam);
    return Step(*fx.game, movie);
  }
  // Frames until the screen answers a mode (or a limit); how many ran.
  int FramesToLeave(int* next, int limit = 200) {
    for (int i = 1; i <= limit; ++i) {
      *next = Frame();
      if (*next != -1) return i;
    }
    return limit + 1;
  }
  GameFixture fx;
  CCommonPrintMovie* movie = nullptr;
};

TEST(MovieScreen, APlayedMovieEndsByItselfAfterItsLastWait) {
  MovieFixture m("movieFileName m.avi lastWait 5");
  m.movie->ClassInit();
  ASSERT_TRUE(m.fx.game->GetMoviePlayer()->IsPlaying());
  EXPECT_TRUE(m.fx.game->MoviePlaying());
  int next = -1;
  const int frames = m.FramesToLeave(&next);
  EXPECT_EQ(next, 4);
  // One second of movie in 50-ms frames, then the five frames of the wait.
  EXPECT_GE(frames, 20);
  EXPECT_LE(frames, 28);
  EXPECT_FALSE(m.fx.game->MoviePlaying());
}

TEST(MovieScreen, AClickEndsTheMovieUnlessSkippingIsOff) {
  {
    MovieFixture m("movieFileName m.avi lastWait 3");
    m.movie->ClassInit();
    m.Frame();
    PressLeft(*m.fx.game, 10, 10);
    m.Frame();
    EXPECT_TRUE(m.movie->Ending());
    EXPECT_FALSE(m.fx.game->GetMoviePlayer()->IsPlaying());
    int next = -1;
    EXPECT_LE(m.FramesToLeave(&next), 3);
    EXPECT_EQ(next, 4);
  }
  {
    MovieFixture m("movieFileName m.avi lastWait 3 noSKipFlag 1");
    m.movie->ClassInit();
    m.Frame();
    PressLeft(*m.fx.game, 10, 10);
    m.Frame();
    EXPECT_FALSE(m.movie->Ending());
    EXPECT_TRUE(m.fx.game->GetMoviePlayer()->IsPlaying());
  }
}

TEST(MovieScreen, AMissingOrDamagedMovieEndsAsAFinishedOne) {
  for (const char* keys : {"movieFileName none.avi", "movieFileName junk.avi", "movieFileName none.avi noSKipFlag 1"}) {
    SCOPED_TRACE(keys);
    MovieFixture m(std::string(keys) + " lastWait 4");
    m.movie->ClassInit();
    EXPECT_TRUE(m.movie->Ending());
    EXPECT_FALSE(m.fx.game->MoviePlaying());
    int next = -1;
    EXPECT_EQ(m.FramesToLeave(&next), 4);
    EXPECT_EQ(next, 4);
  }
}

TEST(MovieScreen, MoviesSwitchedOffLeaveOnTheFirstFrame) {
  MovieFixture m("movieFileName m.avi nextMode title");
  m.fx.game->SetMoviesOff(1);
  m.movie->ClassInit();
  EXPECT_FALSE(m.fx.game->GetMoviePlayer()->IsPlaying());
  EXPECT_EQ(m.Frame(), 4);
}

TEST(MovieScreen, AScriptsMovieGoesBackToTheScript) {
  MovieFixture m("movieFileName m.avi lastWait 2");
  // Without a movie list the number names no file: it ends at once.
  m.movie->CallFromScript(0, nullptr);
  EXPECT_TRUE(m.movie->StartedByScript());
  EXPECT_EQ(m.movie->PendingName(), nullptr);
  m.movie->ClassInit();
  m.fx.game->SetScriptRunFlag(0);
  int next = 0;
  for (int i = 0; i < 5; ++i) next = m.Frame();
  EXPECT_EQ(next, -1);  // the script decides the next screen
  EXPECT_EQ(m.fx.game->GetScriptRunFlag(), 1);
  EXPECT_FALSE(m.movie->StartedByScript());
}

}  // namespace
