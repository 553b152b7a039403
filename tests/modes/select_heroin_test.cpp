// The heroine selection screen in a created game: the carousel's places,
// order and opacities, a turn with its frames, the choice of a heroine and
// of the "next" button, the heroine list and the variables that name the
// heroines, and a drawn frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "host/host_dialog.h"
#include "modes/play_game.h"
#include "modes/select/common_select_heroin.h"
#include "modes/select/heroin_carousel.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/page_up_down.h"
#include "writers/dwq_writer.h"

namespace {

TEST(HeroinCarousel, ThreeHeroinesStandAt105And225And345Degrees) {
  const CarouselSetup s;  // the defaults
  struct Case {
    int front, i, counter, direction;
    CarouselPlace want;
  };
  // 105 degrees: sin 0.9659, cos -0.2588; 225: -0.7071, -0.7071;
  // 345: -0.2588, 0.9659. The front mixes to 108 and is kept at 100.
  for (const Case& c : {
           Case{0, 0, 0, 0, {105, 97, -64, 2, 100}},
           Case{0, 1, 0, 0, {345, -25, 241, 76, 53}},
           Case{0, 2, 0, 0, {225, -70, -176, 102, 33}},
           Case{2, 2, 0, 0, {105, 97, -64, 2, 100}},
           // A turn: at t = 0, T/2 and T the places move by 0, 60 and 120
           // degrees (+1) or back (-1).
           Case{0, 0, 5, 1, {165, 26, -240, 44, 76}},
           Case{0, 0, 10, 1, {225, -70, -176, 102, 33}},
           Case{0, 0, 5, -1, {45, 71, 177, 18, 96}},
           Case{0, 0, 10, -1, {345, -25, 241, 76, 53}},
       }) {
    SCOPED_TRACE(std::to_string(c.front) + " " + std::to_string(c.i) + " " + std::to_string(c.counter) + " " +
                 std::to_string(c.direction));
    const CarouselPlace p = CarouselPlaceOf(s, 3, c.front, c.i, c.counter, c.direction);
    EXPECT_EQ(p.angle, c.want.angle);
    EXPECT_EQ(p.key, c.want.key);
    EXPECT_EQ(p.dx, c.want.dx);
    EXPECT_EQ(p.dy, c.want.dy);
    EXPECT_EQ(p.percent, c.want.percent);
  }
  // Back first: 225 (entry 2), then 345 (entry 1), then the front.
  std::vector<CarouselPlace> places;
  for (int i = 0; i < 3; ++i) places.push_back(CarouselPlaceOf(s, 3, 0, i, 0, 0));
  EXPECT_EQ(CarouselDrawOrder(places), (std::vector<int>{2, 1, 0}));
  // Equal keys keep their order; opacities stay within 1..100.
  EXPECT_EQ(CarouselDrawOrder({{0, 5, 0, 0, 1}, {0, 5, 0, 0, 1}, {0, -1, 0, 0, 1}}), (std::vector<int>{2, 1, 0}));
  CarouselSetup faint;
  faint.percent1 = -40;
  faint.percent2 = -10;
  EXPECT_EQ(CarouselPlaceOf(faint, 3, 0, 2, 0, 0).percent, 1);
  EXPECT_EQ(CarouselPlaceOf(s, 1, 0, 0, 0, 0).angle, 105);
  EXPECT_EQ(CarouselPlaceOf(s, 0, 0, 0, 0, 0).percent, 0);  // no entry, no place
}

// Three of four heroines shown (the second's variable is 0), variant 0 of
// each; the turn buttons at the bottom left, OK and "next" at the right.
const std::string kVars = "h1 h2 h3 h4 next ret";
std::string Screen(const std::string& more = "") {
  return "heroinVarName1 h1\nheroinVarName2 h2\nheroinVarName3 h3\nheroinVarName4 h4\nnextButtonVarName next\n"
         "returnVarName ret\nnextButtonFlag 1\ncreateBufferFlag 1\nturnFrame 4\n"
         "upPrintX 0\nupPrintY 40\nupSizeX 8\nupSizeY 8\nupPrintMode 0\n"
         "downPrintX 10\ndownPrintY 40\ndownSizeX 8\ndownSizeY 8\ndownPrintMode 0\n"
         "okPrintX 40\nokPrintY 40\nokSizeX 8\nokSizeY 8\nokPrintMode 0\n"
         "nextPrintX 52\nnextPrintY 40\nnextSizeX 8\nnextSizeY 8\nnextPrintMode 0\n" +
         more;
}
const std::map<std::string, std::string> Files(const std::string& more = "") {
  return {{"init/SelectHeroin.xtx", Screen(more)}, {"qoz/heroin.xtx", "ha hb hc hd\nha2 hb2 hc2 hd2\n"}};
}

struct HeroinGame : PlayGame {
  explicit HeroinGame(const std::string& more = "") : PlayGame(kVars, Files(more)) {
    Set("h1", 1);
    Set("h3", 2);
    Set("h4", 1);
  }
  int Click(CCommonSelectHeroin& s, int x, int y) { return Press(s, x, y, [&] { return s.Decided(); }); }
};

TEST(SelectHeroin, ShownHeroinesComeFromTheirVariables) {
  HeroinGame g;
  CCommonSelectHeroin s(&g.Game());
  s.Init();
  ASSERT_EQ(s.ShownCount(), 3);
  const int heroines[3] = {0, 2, 3}, variants[3] = {0, 1, 0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s.ShownAt(i).heroine, heroines[i]) << i;
    EXPECT_EQ(s.ShownAt(i).variant, variants[i]) << i;
    EXPECT_TRUE(s.ShownAt(i).drawn) << i;
  }
  // Word variant x 4 + heroine of the list, from "ta".
  EXPECT_STREQ(s.Slot(1)->path, "dwq\\ta\\hc2.dwq");
  EXPECT_EQ(s.NextShown(), false);
  g.Set("next", 1);
  g.Set("h3", 9);  // a variant past the list: no picture
  s.Init();
  EXPECT_TRUE(s.NextShown());
  EXPECT_FALSE(s.ShownAt(1).drawn);
  s.Print();
}

TEST(SelectHeroin, NamesChainFromTheFirstHeroine) {
  HostTakeDebugLines();
  struct Case {
    std::string screen;
    int count;
    std::vector<int> vars;  // variable numbers of h1.. in the list order
    int next, ret;
    bool logged;
  };
  // Variables: h1 0, h2 1, h3 2, h4 3, next 4, ret 5.
  for (const Case& c : {
           Case{"heroinVarName1 h1\n", 4, {0, 0, 0, 0}, 0, 0, true},
           Case{"heroinVarName1 h1\nheroinVarName2 h2\nheroinPrintMax 2\nreturnVarName ret\n", 2, {0, 1}, 1, 5,
                false},
           Case{"heroinPrintMax 3\nnextButtonVarName next\n", 3, {-1, -1, -1}, 4, 4, true},
           Case{"heroinPrintMax 0\n", 0, {}, -1, -1, false},
           Case{"heroinPrintMax 40\nheroinVarName1 h1\nreturnVarName ret\n", 12,
                {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 5, false},
       }) {
    SCOPED_TRACE(c.screen);
    PlayGame g(kVars, {{"init/SelectHeroin.xtx", c.screen}, {"qoz/heroin.xtx", "ha\n"}});
    CCommonSelectHeroin s(&g.Game());
    ASSERT_EQ(s.HeroineCount(), c.count);
    for (int h = 0; h < c.count; ++h) EXPECT_EQ(s.HeroineVar(h), c.vars[static_cast<size_t>(h)]) << h;
    EXPECT_EQ(s.NextVar(), c.next);
    EXPECT_EQ(s.ReturnVar(), c.ret);
    // A return variable shared with a heroine or the next button is kept,
    // and said once.
    int said = 0;
    for (const std::string& line : HostTakeDebugLines()) said += line.find("return variable") != std::string::npos;
    EXPECT_EQ(said, c.logged ? 1 : 0);
    s.Init();
    s.Print();
    EXPECT_EQ(s.ShownCount(), 0);
  }
}

TEST(SelectHeroin, ATurnTakesItsFramesAndMovesTheFront) {
  HeroinGame g;
  CCommonSelectHeroin s(&g.Game());
  g.Game().SetLastFrontHeroine(3);  // the fourth heroine is entry 2
  s.Init();
  ASSERT_EQ(s.Front(), 2);
  ASSERT_NE(s.TurnButtons(), nullptr);
  EXPECT_EQ(s.TurnButtons()->page, 2);
  // The previous-page button turns with direction +1: from entry 2 of 3 to
  // entry 0 after "turnFrame" 4 frames; the OK button is not asked meanwhile.
  g.Press(s, 4, 44, [&] { return s.Direction() != 0; });
  ASSERT_EQ(s.Direction(), 1);
  EXPECT_EQ(s.TurnButtons()->page, 2);
  for (int frame = 1; frame < 4; ++frame) {
    g.Step(s, 44, 44, true);
    EXPECT_EQ(s.TurnCounter(), frame);
    EXPECT_EQ(s.Front(), 2);
    EXPECT_EQ(s.PlaceOf(2).angle, (105 + 120 * frame / 4) % 360);
  }
  g.Step(s, -50, -50);
  EXPECT_EQ(s.Direction(), 0);
  EXPECT_EQ(s.Front(), 0);
  EXPECT_FALSE(s.Decided());
  EXPECT_EQ(g.Game().LastFrontHeroine(), 0);
  // The next-page button turns back.
  g.Press(s, 14, 44, [&] { return s.Direction() != 0; });
  EXPECT_EQ(s.Direction(), -1);
  for (int frame = 0; frame < 4; ++frame) g.Step(s, -50, -50);
  EXPECT_EQ(s.Front(), 2);
  EXPECT_EQ(g.Game().LastFrontHeroine(), 3);
  // The front heroine survives a new visit.
  s.Init();
  EXPECT_EQ(s.Front(), 2);
}

TEST(SelectHeroin, OkWritesTheFrontHeroineAndNextWritesOne) {
  struct Case {
    int lastFront, x;
    int ret;
  };
  // OK on the third heroine (entry 1) gives 3; "next" gives 1.
  for (const Case c : {Case{2, 44, 3}, {0, 44, 1}, {3, 56, 1}}) {
    SCOPED_TRACE(c.x);
    HeroinGame g;
    g.Set("next", 1);
    g.Game().SetLastFrontHeroine(c.lastFront);
    CCommonSelectHeroin s(&g.Game());
    s.Init();
    g.Click(s, c.x, 44);
    ASSERT_TRUE(s.Decided());
    EXPECT_TRUE(s.IsExitDone());
    EXPECT_EQ(g.Get("ret"), c.ret);
    g.Game().SetScriptRunFlag(0);
    s.ExitDone();
    EXPECT_EQ(g.Game().GetScriptRunFlag(), 1);
  }
  // A hidden "next" button and no heroine: nothing leaves but the free
  // buttons and short-cut keys.
  PlayGame g(kVars, Files());
  CCommonSelectHeroin s(&g.Game());
  s.Init();
  EXPECT_EQ(s.ShownCount(), 0);
  for (int x : {4, 14, 44, 56}) g.Press(s, x, 44, [] { return false; });
  EXPECT_FALSE(s.Decided());
  EXPECT_EQ(s.Direction(), 0);
}

TEST(SelectHeroin, TheFreeSystemMenuButtonOpensTheMenuReturningHere) {
  HeroinGame g;
  CCommonSelectHeroin s(&g.Game());
  s.Init();
  // The configuration's free button is no way out of this screen.
  g.fx.game->freeCode = static_cast<int>(0xF0000081u);
  EXPECT_EQ(g.Step(s, -50, -50), -1);
  g.fx.game->freeCode = static_cast<int>(0xF0000080u);
  EXPECT_EQ(g.Step(s, -50, -50), 13);
  EXPECT_EQ(g.Game().ModeObject(13)->GetParam(), 31);
  EXPECT_FALSE(s.Decided());
  g.fx.game->freeCode = -1;
}

TEST(SelectHeroin, TheFrontIsDrawnOpaqueAndTheOthersThroughTheirMask) {
  // 8 x 8 pictures, opaque in their left half only; the carousel is small
  // enough for the screen: front at (0 + 0, 0), the others shifted.
  PlayGame g(kVars, {{"init/SelectHeroin.xtx",
                      "heroinVarName1 h1\nheroinVarName2 h2\nheroinPrintMax 2\ncreateBufferFlag 1\n"
                      "circleX 20\ncircleY 20\ndeltaAngle 0\npercent1 50\npercent2 100\nokButtonFlag 0\n"},
                     {"qoz/heroin.xtx", "ha hb\n"}});
  const uint32_t colors[2] = {0xFF0000, 0x0000FF};
  for (int h = 0; h < 2; ++h) {
    DwqImage img;
    img.w = img.h = 8;
    img.px.assign(64, colors[h]);
    img.mask.assign(64, 0);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 4; ++x) img.mask[static_cast<size_t>(y * 8 + x)] = 255;
    g.fx.dir.Write(std::string("dwq/ta/") + (h ? "hb" : "ha") + ".dwq", BuildDwq(DwqKind::kBmp, img));
  }
  g.Set("h1", 1);
  g.Set("h2", 1);
  CCommonSelectHeroin s(&g.Game());
  s.Init();
  // Entry 0 at 90 degrees (0, 0), 100 %; entry 1 at 270 degrees (0, 20), 50 %.
  EXPECT_EQ(s.PlaceOf(0).percent, 100);
  EXPECT_EQ(s.PlaceOf(1).dy, 20);
  EXPECT_EQ(s.PlaceOf(1).percent, 50);
  std::fill(ScreenPixels, ScreenPixels + static_cast<size_t>(ScreenWidth) * ScreenHeight, 0x00FF00u);
  s.Print();
  auto at = [](int x, int y) { return ScreenPixels[static_cast<size_t>(y) * ScreenWidth + x] & 0xFFFFFFu; };
  EXPECT_EQ(at(1, 1), 0xFF0000u);
  EXPECT_EQ(at(6, 1), 0x00FF00u);   // the masked half shows what was there
  EXPECT_EQ(at(1, 21), 0x007F7Fu);  // half blue over green: 255 x 128 / 256 each
  EXPECT_EQ(at(6, 21), 0x00FF00u);
}

}  // namespace
