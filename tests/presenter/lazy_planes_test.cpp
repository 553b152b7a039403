// The screen-sized planes kept for the life of the game take memory only
// once they are used: a title or a story page at rest makes none that it
// does not draw, and a change of screen makes the fade picture it captures,
// holding what the screen showed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/graphics/picture.h"
#include "base/text/my_font.h"
#include "core/game.h"
#include "effects/effect_control.h"
#include "effects/effect_get.h"
#include "host/host_input_list.h"
#include "support/demo_run.h"
#include "support/scratch.h"
#include "writers/idle_game.h"

namespace {

constexpr size_t kPlaneBytes = 800 * 600 * 4;

struct Planes {
  CPicture* common2;
  CPicture* fade0;
  CPicture* fade1;
  CPicture* capture;  // the screen-capture effect's picture
  CPicture* page;     // the font's string page
};

Planes PlanesOf(CGame& game) {
  auto* get = dynamic_cast<CEffectGet*>(game.EffectControl()->GetEffect(73));
  return {game.GetCommonPicture2(), game.GetScreenPicture(0), game.GetScreenPicture(1),
          get ? get->WorkScreen() : nullptr, game.GetFont() ? game.GetFont()->Cache()->Page() : nullptr};
}

// What every plane of the game has in memory, the back buffer's pictures
// and the layers' pictures aside.
std::vector<size_t> InMemory(CGame& game) {
  const Planes p = PlanesOf(game);
  std::vector<size_t> n;
  for (CPicture* q : {game.GetCommonPicture(), p.common2, p.fade0, p.fade1, p.capture, p.page})
    n.push_back(q ? q->BytesInMemory() : 0);
  return n;
}

// Rests n frames: no plane takes more memory meanwhile, and those the
// screen never draws have none.
void ExpectRestMakesNothing(IdleHeadlessGame& g, int n) {
  const std::vector<size_t> before = InMemory(*g.game);
  g.Frames(n);
  EXPECT_EQ(InMemory(*g.game), before);
  const Planes p = PlanesOf(*g.game);
  ASSERT_TRUE(p.common2 && p.fade1 && p.capture && p.page);
  EXPECT_EQ(p.common2->BytesInMemory(), 0u);
  EXPECT_EQ(p.fade1->BytesInMemory(), 0u);
  EXPECT_EQ(p.capture->BytesInMemory(), 0u);
  // The string page has the rows of the strings written to it.
  EXPECT_LT(p.page->BytesInMemory(), kPlaneBytes / 8);
}

TEST(LazyPlanes, AStillTitleAndAStoryPageMakeNoPlaneTheyDoNotDraw) {
  ScratchDir dir;
  ASSERT_TRUE(BuildDemo(dir));
  HostHeadlessOptions o;
  // The title's first button, clicked at frame 500, starts the story.
  o.input = HostParseInputList("500 click left 400 276\n", nullptr);
  IdleHeadlessGame g(dir.Path() + "/demo", 800, 600, o);
  g.FramesUntilMode(4, 200);
  ASSERT_EQ(g.game->CurrentMode(), 4);
  g.Frames(30);
  {
    SCOPED_TRACE("title");
    ExpectRestMakesNothing(g, 200);
  }
  // By 250 frames after the click the first page is written out and waits.
  g.FramesUntilMode(10, 300);
  g.Frames(200);
  ASSERT_EQ(g.game->CurrentMode(), 10);
  SCOPED_TRACE("story page");
  ExpectRestMakesNothing(g, 200);
}

TEST(LazyPlanes, TheChangeFromTheLogoCapturesItsLastPicture) {
  ScratchDir dir;
  ASSERT_TRUE(BuildDemo(dir));
  IdleHeadlessGame g(dir.Path() + "/demo", 800, 600);
  CPicture* fade0 = g.game->GetScreenPicture(0);
  CPicture* logo = g.game->GetCommonPicture();
  ASSERT_EQ(g.game->CurrentMode(), 2);
  // The logo is loaded into the common picture; nothing has used the fade
  // picture yet.
  EXPECT_GE(logo->BytesInMemory(), kPlaneBytes);
  EXPECT_EQ(fade0->BytesInMemory(), 0u);
  // The frames shown until the logo's exit fade captures the screen.
  std::vector<uint32_t> shown;
  int w = 0, h = 0;
  for (int i = 0; i < 200 && fade0->BytesInMemory() == 0; ++i) {
    ASSERT_TRUE(g.window->Display()->ReadFrame(&shown, &w, &h));
    g.Frame();
  }
  ASSERT_GE(fade0->BytesInMemory(), kPlaneBytes);
  // The fade starts from the screen as the player last saw it.
  ASSERT_TRUE(fade0->PixelsUsable());
  ASSERT_EQ(fade0->width, w);
  ASSERT_EQ(fade0->height, h);
  int differ = 0;
  for (int i = 0; i < w * h; ++i) differ += (fade0->pixels[i] & 0xFFFFFF) != (shown[static_cast<size_t>(i)] & 0xFFFFFF);
  EXPECT_EQ(differ, 0);
}

}  // namespace
