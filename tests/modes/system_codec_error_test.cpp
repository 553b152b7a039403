// The codec error screen: without a usable player "go on with movies" is
// inactive; "without movies" switches the movies off and goes on; quit asks
// the window to close.
#include <gtest/gtest.h>

#include "modes/mode_fixture.h"
#include "modes/screen_steps.h"
#include "modes/system/common_codec_error.h"
#include "parts/buttons/common_button_group.h"

namespace {

// Puts the screen into mode slot 32 and makes that the current mode before ClassInit runs. The
// three buttons stand in a row at x 0, 20 and 40, each 10 x 6 with gaps between, so a click point
// picks exactly one.
CCommonCodecError* MakeScreen(GameFixture& fx, int level) {
  fx.WriteList("CodecError",
               "dialogPrintX 0 dialogPrintY 0 notButtonPrintX 0 notButtonPrintY 0 notButtonSizeX 10 notButtonSizeY 6 "
               "canButtonPrintX 20 canButtonPrintY 0 canButtonSizeX 10 canButtonSizeY 6 exitButtonPrintX 40 "
               "exitButtonPrintY 0 exitButtonSizeX 10 exitButtonSizeY 6");
  fx.game->SetCodecCheckResult(level);
  auto* screen = new CCommonCodecError(fx.game.get());
  fx.game->Replace(32, screen);
  fx.game->SetCurrentMode(32);
  screen->ClassInit();
  for (int i = 0; i < 3; ++i) PaintButton(screen->Group()->Button(i));
  return screen;
}

TEST(CodecErrorScreen, TheCanButtonIsInactiveWithoutAPlayer) {
  for (int level : {0, 3}) {
    SCOPED_TRACE(level);
    GameFixture fx;
    CCommonCodecError* s = MakeScreen(fx, level);
    EXPECT_EQ(s->CodecLevel(), level);
    EXPECT_EQ(s->Group()->Button(CCommonCodecError::kWithMovies)->enabled, level == 0 ? 0 : 1);
    // The point (22, 2) lies in the can button, which starts at x 20. At level 0 the click must
    // lead to no mode, hence -1; at level 3 it leads to mode 2.
    const int next = ClickAndStep(*fx.game, s, 22, 2, [] { return false; });
    EXPECT_EQ(next, level == 0 ? -1 : 2);
    EXPECT_EQ(fx.game->MoviesOff(), 0);
  }
}

TEST(CodecErrorScreen, WithoutMoviesSwitchesThemOffAndGoesOn) {
  GameFixture fx;
  CCommonCodecError* s = MakeScreen(fx, 3);
  // Mode 2 is also where going on with movies leads, so only MoviesOff tells the two choices
  // apart.
  EXPECT_EQ(ClickAndStep(*fx.game, s, 2, 2, [] { return false; }), 2);
  EXPECT_EQ(fx.game->MoviesOff(), 1);
}

TEST(CodecErrorScreen, QuitAsksTheWindowToClose) {
  GameFixture fx("", true);
  CCommonCodecError* s = MakeScreen(fx, 3);
  EXPECT_EQ(ClickAndStep(*fx.game, s, 42, 2, [] { return false; }), -1);
  // Slot 32 must still hold this same screen after the click.
  EXPECT_EQ(fx.game->ModeObject(32), s);
}

}  // namespace
