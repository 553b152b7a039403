// Frames of a screen at rest draw, convert and show nothing; a part that
// moves (the click-wait cursor, a lit button, a slider) is shown in its own
// rectangle alone. The
// pixels are counted where they go: the presenter's conversion and the
// headless display, which takes a whole client area for a whole present and
// only the changed pixels otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/graphics/direct_draw_screen.h"
#include "base/graphics/pixel_converter.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/picture.h"
#include "effects/effect_control.h"
#include "host/headless/headless_window.h"
#include "host/host_input_list.h"
#include "modes/system/common_config.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/multi_state_button.h"
#include "writers/idle_game.h"

namespace {

const std::string kBuild = ZAV_BINARY_DIR;
const std::string kSource = ZAV_SOURCE_DIR;

struct Counts {
  int64_t converted = 0;
  int64_t taken = 0;
  int presents = 0;
};

Counts Take(IdleHeadlessGame& g) {
  Counts c;
  c.converted = g.game->PixelConverter()->pixelsConverted;
  auto* display = static_cast<CHeadlessDisplay*>(g.window->Display());
  c.taken = display->PixelsTaken();
  c.presents = display->PresentCount();
  return c;
}

// Runs n frames and gives what they converted and showed.
Counts RunFrames(IdleHeadlessGame& g, int n) {
  const Counts before = Take(g);
  for (int i = 0; i < n; ++i) g.Frame();
  const Counts after = Take(g);
  return Counts{after.converted - before.converted, after.taken - before.taken, after.presents - before.presents};
}

// The demo built into a fresh folder, played with an input list.
std::string BuildDemo() {
  char tmpl[] = "/tmp/zav-still-XXXXXX";
  const std::string dir = mkdtemp(tmpl);
  const std::string cmd = kSource + "/scripts/build-demo " + kBuild + " " + dir + "/demo >/dev/null 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  return dir + "/demo";
}

HostHeadlessOptions WithInput(const char* list) {
  HostHeadlessOptions o;
  o.input = HostParseInputList(list, nullptr);
  return o;
}

TEST(StillFrames, ATitleAtRestDrawsConvertsAndShowsNothing) {
  IdleHeadlessGame g;
  for (int i = 0; i < 100 && g.game->CurrentMode() != 4; ++i) g.Frame();
  ASSERT_EQ(g.game->CurrentMode(), 4);
  for (int i = 0; i < 10; ++i) g.Frame();
  const Counts c = RunFrames(g, 200);
  EXPECT_EQ(c.converted, 0);
  EXPECT_EQ(c.taken, 0);
  EXPECT_EQ(c.presents, 0);
}

TEST(StillFrames, ADemoPageWaitingForAClickShowsOnlyItsCursor) {
  // The title's first button starts the story; by frame 400 the first page
  // is written out and waits for a click with its blinking cursor.
  IdleHeadlessGame g(BuildDemo(), 800, 600, WithInput("130 click left 400 276\n"));
  for (int i = 0; i < 400; ++i) g.Frame();
  ASSERT_EQ(g.game->CurrentMode(), 10);
  std::vector<uint32_t> first, now;
  int w = 0, h = 0;
  ASSERT_TRUE(g.window->Display()->ReadFrame(&first, &w, &h));
  // Where the picture changes from frame to frame: the box around all of it.
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  const Counts before = Take(g);
  for (int i = 0; i < 200; ++i) {
    g.Frame();
    ASSERT_TRUE(g.window->Display()->ReadFrame(&now, &w, &h));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (now[static_cast<size_t>(y) * w + x] == first[static_cast<size_t>(y) * w + x]) continue;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  }
  const Counts after = Take(g);
  EXPECT_EQ(g.game->CurrentMode(), 10);
  // The cursor blinks at the window's foot, in a box of at most 64 x 64...
  ASSERT_GE(x1, x0) << "the cursor never moved";
  EXPECT_LE(x1 - x0, 64);
  EXPECT_LE(y1 - y0, 64);
  EXPECT_GE(y0, 480);
  // ...and nothing else is converted or shown: no whole screen, and at most
  // such a box a frame.
  const int64_t box = 64 * 64 * 200;
  EXPECT_LE(after.converted - before.converted, box);
  EXPECT_LE(after.taken - before.taken, box);
}

// The demo's title: its menu and the puzzle's area button over a back
// script that brings its two skies out of black and back, with still spells
// of about 30 frames between (frames 152-180, 242-270, 332-360). The pointer
// goes over menu buttons and the area button in those spells.
TEST(StillFrames, TheDemosTitleWithItsPuzzleButtonDrawsOnlyTheButtonsThatLightUp) {
  IdleHeadlessGame g(BuildDemo(), 800, 600,
                     WithInput("150 move 10 10\n"
                               "156 move 400 404\n164 move 700 560\n172 move 10 10\n"
                               "246 move 400 276\n250 move 700 565\n254 move 400 530\n"
                               "336 move 700 560\n340 move 10 10\n"));
  int frame = 40;  // the frames the game object's start ran
  for (; frame < 140; ++frame) g.Frame();
  ASSERT_EQ(g.game->CurrentMode(), 4);
  const int64_t screen = 800 * 600;
  // At most two buttons (the one left, the one lit: 220 x 52 at most) and
  // the pointer where it was and where it is.
  const int64_t twoButtons = 2 * 220 * 52 + 2 * 64 * 64;
  std::vector<uint32_t> last, now;
  int w = 0, h = 0;
  ASSERT_TRUE(g.window->Display()->ReadFrame(&last, &w, &h));
  int still = 0, lit = 0;
  bool lastWhole = true;
  while (frame < 370) {
    const Counts before = Take(g);
    g.Frame();
    ++frame;
    const Counts c = Take(g);
    const int64_t converted = c.converted - before.converted, taken = c.taken - before.taken;
    ASSERT_TRUE(g.window->Display()->ReadFrame(&now, &w, &h));
    int64_t changed = 0;
    for (size_t i = 0; i < now.size() && i < last.size(); ++i) changed += now[i] != last[i];
    const bool whole = IsFullUpdate() != 0;
    if (changed == 0 && lastWhole) {
      // A whole frame (the last of a fade) asks for the next one whole too.
    } else if (changed == 0) {
      // Nothing on the screen changed: nothing of the title is drawn, and
      // nothing is converted or shown.
      ++still;
      EXPECT_FALSE(IsFullUpdate()) << "frame " << frame;
      EXPECT_LE(DirtyArea, 2 * 64 * 64) << "frame " << frame;
      EXPECT_EQ(converted, 0) << "frame " << frame;
      EXPECT_EQ(taken, 0) << "frame " << frame;
      EXPECT_EQ(c.presents - before.presents, 0) << "frame " << frame;
    } else if (changed < screen / 4) {
      // A button lit or left in a still spell: only it is drawn again.
      ++lit;
      EXPECT_FALSE(IsFullUpdate()) << "frame " << frame;
      EXPECT_LE(converted, twoButtons) << "frame " << frame;
      EXPECT_LE(taken, twoButtons) << "frame " << frame;
    }
    last.swap(now);
    lastWhole = whole;
    // A whole redraw at the end of the second spell, with a button lit:
    // what the frames drew in part is what the whole title gives.
    if (frame == 262) {
      SetFullRedraw();
      g.Frame();
      ++frame;
      ASSERT_TRUE(g.window->Display()->ReadFrame(&now, &w, &h));
      EXPECT_TRUE(now == last) << "the title drawn whole differs from the title drawn in part";
      last.swap(now);
      lastWhole = true;
    }
  }
  EXPECT_EQ(g.game->CurrentMode(), 4);
  EXPECT_GE(still, 60);
  EXPECT_GE(lit, 6);
}

}  // namespace

namespace {

// A rectangle of the screen, edges exclusive on the right and bottom.
struct Box {
  int x0, y0, x1, y1;
  bool Holds(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// The pointer's picture is 32 x 32 with its hot point at (1, 1); its box
// reaches a little wider.
Box PointerAt(int x, int y) { return {x - 4, y - 4, x + 36, y + 36}; }
Box ButtonBox(const CCommonButton* b) { return {b->x, b->y, b->x + b->sizeX, b->y + b->sizeY}; }

std::vector<uint32_t> Shown(IdleHeadlessGame& g) {
  std::vector<uint32_t> px;
  int w = 0, h = 0;
  EXPECT_TRUE(g.window->Display()->ReadFrame(&px, &w, &h));
  EXPECT_EQ(w, ScreenWidth);
  EXPECT_EQ(h, ScreenHeight);
  for (uint32_t& p : px) p &= 0xFFFFFF;
  return px;
}

// The shown picture is the back buffer's, pixel for pixel.
void ExpectShownIsDrawn(IdleHeadlessGame& g, int frame) {
  const std::vector<uint32_t> shown = Shown(g);
  int differ = 0;
  for (size_t i = 0; i < shown.size(); ++i) differ += shown[i] != (ScreenPixels[i] & 0xFFFFFF) ? 1 : 0;
  EXPECT_EQ(differ, 0) << "frame " << frame << ": the picture shown is not the one drawn";
}

// Runs frames first..last (by the input list's numbering) and checks that
// every pixel of the picture that changed lies in one of the boxes, and
// that what was converted and shown is not more than the boxes' area grown
// to whole columns of eight.
void ExpectOnlyChangesIn(IdleHeadlessGame& g, int* frame, int last, const std::vector<Box>& boxes) {
  std::vector<uint32_t> before = Shown(g);
  const Counts c0 = Take(g);
  int64_t area = 0;
  for (const Box& b : boxes) area += static_cast<int64_t>(b.x1 - b.x0 + 16) * (b.y1 - b.y0);
  int outside = 0, changed = 0;
  const int frames = last - *frame + 1;
  for (; *frame <= last; ++*frame) {
    g.Frame();
    ExpectShownIsDrawn(g, *frame);
    const std::vector<uint32_t> now = Shown(g);
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x) {
        const size_t i = static_cast<size_t>(y) * ScreenWidth + x;
        if (now[i] == before[i]) continue;
        ++changed;
        bool in = false;
        for (const Box& b : boxes) in = in || b.Holds(x, y);
        outside += in ? 0 : 1;
      }
    before = now;
  }
  const Counts c1 = Take(g);
  EXPECT_GT(changed, 0) << "nothing changed by frame " << last;
  EXPECT_EQ(outside, 0) << "pixels changed outside the parts that changed, by frame " << last;
  EXPECT_LE(c1.converted - c0.converted, area * frames);
  EXPECT_LE(c1.taken - c0.taken, area * frames);
}

// Frames first..last of a screen at rest: nothing but the pointer put back
// and drawn again in its place is drawn, and nothing is converted or shown.
void ExpectAtRest(IdleHeadlessGame& g, int* frame, int last, const Box& pointer) {
  const Counts c0 = Take(g);
  for (; *frame <= last; ++*frame) {
    g.Frame();
    EXPECT_EQ(IsFullUpdate(), 0) << "frame " << *frame;
    for (int i = 0; i < DirtyRectCount; ++i) {
      const DirtyRect& r = DirtyRects[i];
      EXPECT_TRUE(pointer.Holds(r.x, r.y) && pointer.Holds(r.x + r.width - 1, r.y + r.height - 1))
          << "frame " << *frame << " drew " << r.x << "," << r.y << " " << r.width << "x" << r.height;
    }
  }
  const Counts c1 = Take(g);
  EXPECT_EQ(c1.converted - c0.converted, 0);
  EXPECT_EQ(c1.taken - c0.taken, 0);
  EXPECT_EQ(c1.presents - c0.presents, 0);
}

// A frame drawn whole shows what the frames that drew only their changes
// left on the screen.
void ExpectSameAsWholeRedraw(IdleHeadlessGame& g, int* frame) {
  const std::vector<uint32_t> kept = Shown(g);
  SetFullRedraw();
  g.Frame();
  ++*frame;
  EXPECT_EQ(IsFullUpdate(), 1);
  EXPECT_TRUE(Shown(g) == kept) << "frame " << *frame << " drawn whole looks otherwise";
}

TEST(StillFrames, TheConfigurationAtRestDrawsNothingAndAHoverOrASlideShowsOnlyItsPart) {
  // The title's "せってい" button opens the configuration; the pointer
  // rests on its window button, then moves to the full-screen button, then
  // drags the music slider, then goes back to the title and opens the
  // screen a second time.
  IdleHeadlessGame g(BuildDemo(), 800, 600,
                     WithInput("130 click left 400 404\n"
                               "400 move 560 404\n"
                               "430 move 300 220\n431 down left\n440 move 320 220\n450 move 500 220\n"
                               "460 move 420 222\n470 up left\n"
                               "520 click left 690 522\n600 click left 400 404\n"));
  int frame = 41;
  for (; frame < 300; ++frame) g.Frame();
  ASSERT_EQ(g.game->CurrentMode(), 12);
  auto* config = dynamic_cast<CCommonConfig*>(g.game->ModeObject(12));
  ASSERT_NE(config, nullptr);
  ExpectShownIsDrawn(g, frame);
  ExpectAtRest(g, &frame, 398, PointerAt(400, 404));
  ExpectSameAsWholeRedraw(g, &frame);
  // The hover moves from one screen button to the other.
  CCommonRadioButtonGroup* screen = config->ModeGroupAt(CCommonConfig::kScreenGroup);
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(frame, 400);
  ExpectOnlyChangesIn(g, &frame, 410,
                      {ButtonBox(screen->radios[0]->Current()), ButtonBox(screen->radios[1]->Current()),
                       PointerAt(400, 404), PointerAt(560, 404)});
  ExpectAtRest(g, &frame, 428, PointerAt(560, 404));
  ExpectSameAsWholeRedraw(g, &frame);
  // The music slider follows the pointer: its bar, the pointer and the
  // button it leaves alone. (The pointer's first step right leaves its
  // shadow where only the columns of eight that the old place's conversion
  // wrote reach: those must be shown too.)
  const CCommonSlider& music = config->SliderAt(CCommonConfig::kMusic).slider;
  const Box bar{music.x, music.y, music.x + music.width, music.y + music.height};
  const int volume = g.game->GetSystemParam(100);
  ASSERT_EQ(frame, 430);
  ExpectOnlyChangesIn(g, &frame, 480,
                      {bar, ButtonBox(screen->radios[1]->Current()), PointerAt(560, 404), PointerAt(300, 220), PointerAt(320, 220), PointerAt(500, 220),
                       PointerAt(420, 222)});
  EXPECT_NE(g.game->GetSystemParam(100), volume);
  ExpectAtRest(g, &frame, 509, PointerAt(420, 222));
  ExpectSameAsWholeRedraw(g, &frame);
  // Back on the title, and in again: at rest it draws nothing again.
  for (; frame < 700; ++frame) g.Frame();
  ASSERT_EQ(g.game->CurrentMode(), 12);
  ExpectShownIsDrawn(g, frame);
  ExpectAtRest(g, &frame, 800, PointerAt(400, 404));
}

// A page at rest whose layers change by the script's commands: the
// background moved aside and back, then a fade started on it. Each change is
// drawn whole in the frame that makes it, and the page is at rest again as
// soon as the layers stand still.
TEST(StillFrames, ALayerChangedOnAPageAtRestIsDrawnWholeAtOnce) {
  IdleHeadlessGame g(BuildDemo(), 800, 600, WithInput("130 click left 400 276\n"));
  for (int i = 0; i < 410; ++i) g.Frame();
  ASSERT_EQ(g.game->CurrentMode(), 10);
  CEffectControl* effects = g.game->EffectControl();
  ASSERT_NE(effects, nullptr);
  int background = -1;
  for (int i = 0; i < effects->LayerCount() && background < 0; ++i)
    if (effects->layers[i][kLayerActive] && effects->layers[i][kLayerPicture] != -1) background = i;
  ASSERT_GE(background, 0) << "the page has no picture on its layers";
  // Above the message window, where the cursor never blinks.
  const auto top = [](const std::vector<uint32_t>& px) {
    return std::vector<uint32_t>(px.begin(), px.begin() + static_cast<size_t>(ScreenWidth) * 400);
  };
  const std::vector<uint32_t> page = top(Shown(g));
  int frame = 410;
  // The layer's place (now and at the end of its move) set as the script's
  // command sets it.
  const auto place = [&](int x, const char* what) {
    int args[] = {background, x, 0, 800, 600, x, 0, 800, 600};
    g.game->Function(0x33330016, 9, args, 0);
    g.Frame();
    ++frame;
    EXPECT_EQ(IsFullUpdate(), 1) << what;
    ExpectShownIsDrawn(g, frame);
    for (int i = 0; i < 3; ++i) g.Frame();
    frame += 3;
    EXPECT_EQ(IsFullUpdate(), 0) << what << ": at rest again";
  };
  place(40, "the background moved aside");
  EXPECT_TRUE(top(Shown(g)) != page) << "the background did not move";
  place(0, "the background moved back");
  EXPECT_TRUE(top(Shown(g)) == page);
  // A fade of the background over 8 frames: every frame of it is drawn
  // whole and shows a step of its own.
  int fade[] = {background, 10, 8};
  g.game->Function(0x33330013, 3, fade, 0);
  std::vector<uint32_t> last = top(Shown(g));
  int steps = 0;
  for (int i = 0; i < 8; ++i) {
    g.Frame();
    ++frame;
    EXPECT_EQ(IsFullUpdate(), 1) << "fade frame " << i;
    ExpectShownIsDrawn(g, frame);
    const std::vector<uint32_t> now = top(Shown(g));
    steps += now != last ? 1 : 0;
    last = now;
  }
  EXPECT_GE(steps, 6) << "the fade did not show on the page";
}

}  // namespace

// Debug mode's frame lines (here the music numbers) are drawn over the
// frame itself; over a screen at rest they still show as one clean line,
// the current one, not the last one with the new drawn on top.
TEST(StillFrames, TheFramesDebugLinesShowCleanOverAScreenAtRest) {
  const std::string dir = MakeIdleGame(800, 600);
  WriteListFile(dir + "/init/game.xtx", "frameTime 50 debugMusicNumberPrintFlag 1", false);
  // A dark title for the white lines to show on.
  WriteListFile(dir + "/init/title.xtx", "filenameBG dark", false);
  DwqImage dark;
  dark.w = 800;
  dark.h = 600;
  dark.px.assign(800 * 600, 0x203040u);
  WriteGameFile(dir + "/dwq/sys/dark.dwq", BuildDwq(DwqKind::kPng, dark));
  IdleHeadlessGame g(dir, 800, 600);
  g.FramesUntilMode(4, 100);
  ASSERT_EQ(g.game->CurrentMode(), 4);
  g.Frames(10);
  g.game->PlayBGM(1, 0, -9999, -1, -1);
  g.Frames(3);
  std::vector<uint32_t> shown, whole;
  int w = 0, h = 0;
  ASSERT_TRUE(g.window->Display()->ReadFrame(&shown, &w, &h));
  SetFullRedraw();
  g.Frame();
  ASSERT_TRUE(g.window->Display()->ReadFrame(&whole, &w, &h));
  EXPECT_TRUE(shown == whole);
}
