// The headless backend: input arrives frame by frame as the engine's window
// procedure expects it, the clock is virtual, presents are kept.
#include <gtest/gtest.h>

#include <memory>

#include "host/headless/headless_backend.h"
#include "host/headless/headless_window.h"
#include "host/host_backend.h"
#include "host/host_clock.h"
#include "host/host_files.h"
#include "host/host_text.h"
#include "support/scratch.h"
#include "writers/png_io.h"

namespace {

// These tests drive the headless backend the way an engine loop would and check the messages,
// state and pixels that come out. MakeWindow installs the options and then creates the window;
// Drain empties the queue, and FrameDone moves on to the next frame and releases the input listed
// for it. Input for frame 1 is therefore ready before the first FrameDone. Clock, key state and
// options are reached through free functions, not through the window, so a test must install its
// own options first. The MessageQueue tests at the end use the queue directly, with no window.
std::unique_ptr<CHeadlessWindow> MakeWindow(const HostHeadlessOptions& opt, int w = 64, int h = 48) {
  HostUseHeadless(opt);
  std::unique_ptr<CHeadlessWindow> win(dynamic_cast<CHeadlessWindow*>(HostCreateWindow()));
  EXPECT_TRUE(win);
  EXPECT_TRUE(win->Create(SjisLiteral("窓"), 10, 20, w, h));
  return win;
}

// Takes messages until PollEvent reports none left, in the order they were queued. A test that
// skips a drain would find old messages mixed with those of the next step.
std::vector<HostMessage> Drain(CHostWindow* w) {
  std::vector<HostMessage> out;
  HostMessage m;
  while (w->PollEvent(&m)) out.push_back(m);
  return out;
}

// A misspelt list fails here, at the parse, and not later as a puzzling missing message.
std::vector<HostInputEvent> Parse(const char* text) {
  std::vector<std::string> errors;
  auto ev = HostParseInputList(text, &errors);
  EXPECT_TRUE(errors.empty());
  return ev;
}

TEST(Headless, InputArrivesBeforeItsFrame) {
  HostHeadlessOptions opt;
  opt.input = Parse("1 move 5 6\n3 click left\n3 wheel 1\n");
  auto win = MakeWindow(opt);
  // Before frame 1: the move. Before frame 2: nothing. Before frame 3: the rest.
  auto m = Drain(win.get());
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].message, WM_MOUSEMOVE);
  EXPECT_EQ(m[0].lParam, HostMakeLParam(5, 6));
  win->FrameDone();
  EXPECT_TRUE(Drain(win.get()).empty());
  win->FrameDone();
  m = Drain(win.get());
  // The click without a position becomes two messages, down and up, with no move before them; the
  // wheel is the third.
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].message, WM_LBUTTONDOWN);
  EXPECT_EQ(m[0].wParam, MK_LBUTTON);
  // The click itself names no position, so it takes the one left by the move of frame 1.
  EXPECT_EQ(m[0].lParam, HostMakeLParam(5, 6));
  EXPECT_EQ(m[1].message, WM_LBUTTONUP);
  // The button flags show the state after the event: the left button is already up, so nothing is
  // set.
  EXPECT_EQ(m[1].wParam, 0u);
  EXPECT_EQ(m[2].message, WM_MOUSEWHEEL);
  // One wheel step is 120, held in the signed high word of wParam.
  EXPECT_EQ(HostSignedHighWord(static_cast<intptr_t>(m[2].wParam)), 120);
  // The wheel's position is on the desktop: client origin (10, 20) + (5, 6).
  EXPECT_EQ(m[2].lParam, HostMakeLParam(15, 26));
  int x, y;
  win->GetCursorPos(&x, &y);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 6);
}

TEST(Headless, KeysAsTheWindowProcedureSeesThem) {
  HostHeadlessOptions opt;
  // The same Return key is pressed under Shift and under Alt. Shift still lets WM_CHAR follow the
  // key-down; Alt turns the pair into WM_SYSKEY messages and yields no character, so nine messages
  // come out.
  opt.input = Parse("1 keydown shift\n1 key return\n1 keyup shift\n1 keydown alt\n1 key return\n1 keyup alt\n");
  auto win = MakeWindow(opt);
  auto m = Drain(win.get());
  const struct {
    uint32_t msg;
    uintptr_t w;
  } want[] = {
      {WM_KEYDOWN, VK_SHIFT},     {WM_KEYDOWN, VK_RETURN},    {WM_CHAR, 0x0D},         {WM_KEYUP, VK_RETURN},
      {WM_KEYUP, VK_SHIFT},       {WM_SYSKEYDOWN, VK_MENU},   {WM_SYSKEYDOWN, VK_RETURN}, {WM_SYSKEYUP, VK_RETURN},
      {WM_SYSKEYUP, VK_MENU},
  };
  // Must stop the test on a mismatch, since the loop below indexes the table by the size of m.
  ASSERT_EQ(m.size(), std::size(want));
  for (size_t i = 0; i < m.size(); ++i) {
    EXPECT_EQ(m[i].message, want[i].msg) << i;
    EXPECT_EQ(m[i].wParam, want[i].w) << i;
  }
  // Key-down: repeat count 1, not down before; key-up: bits 30 and 31.
  EXPECT_EQ(static_cast<uint32_t>(m[0].lParam), 1u);
  EXPECT_EQ(static_cast<uint32_t>(m[4].lParam), 0xC0000001u);
}

TEST(Headless, TextBecomesShiftJisBytesOneByOne) {
  HostHeadlessOptions opt;
  opt.input = Parse("1 text aあ\n");
  auto win = MakeWindow(opt);
  auto m = Drain(win.get());
  const std::string sjis = SjisLiteral("aあ");
  // "aあ" is three bytes in Shift-JIS, 0x61 and then 0x82 0xA0, so two characters make three
  // messages.
  ASSERT_EQ(m.size(), sjis.size());
  for (size_t i = 0; i < m.size(); ++i) {
    EXPECT_EQ(m[i].message, WM_CHAR);
    // Without the cast a lead byte such as 0x82 would be sign-extended where char is signed, and
    // would not equal the wParam.
    EXPECT_EQ(m[i].wParam, static_cast<unsigned char>(sjis[i]));
  }
}

TEST(Headless, ButtonAndKeyStateFollowTheInput) {
  HostHeadlessOptions opt;
  opt.input = Parse("1 down right\n1 keydown space\n2 up right\n2 keyup space\n");
  auto win = MakeWindow(opt);
  Drain(win.get());
  EXPECT_TRUE(HostIsKeyDown(VK_RBUTTON));
  EXPECT_TRUE(HostIsKeyDown(VK_SPACE));
  // The right button must not show up as the left one.
  EXPECT_FALSE(HostIsKeyDown(VK_LBUTTON));
  win->FrameDone();
  Drain(win.get());
  EXPECT_FALSE(HostIsKeyDown(VK_RBUTTON));
  EXPECT_FALSE(HostIsKeyDown(VK_SPACE));
}

TEST(Headless, WindowCallsAndPostedMessages) {
  HostHeadlessOptions opt;
  opt.input = Parse("2 close\n2 deactivate\n");
  auto win = MakeWindow(opt);
  EXPECT_EQ(win->TitleUtf8(), "窓");
  win->Show(true);
  // Showing the window queues activation first and the paint request after it.
  auto m = Drain(win.get());
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].message, WM_ACTIVATEAPP);
  EXPECT_EQ(m[0].wParam, 1u);
  EXPECT_EQ(m[1].message, WM_PAINT);
  win->Move(30, 40);
  m = Drain(win.get());
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].message, WM_MOVE);
  EXPECT_EQ(HostSignedLowWord(m[0].lParam), 30);
  EXPECT_EQ(HostSignedHighWord(m[0].lParam), 40);
  // Full screen puts the window at the desktop's origin but must remember the windowed position:
  // (30, 40) comes back below.
  win->SetFullScreen(true);
  int x, y;
  win->GetPosition(&x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_TRUE(win->IsFullScreen());
  win->SetFullScreen(false);
  win->GetPosition(&x, &y);
  EXPECT_EQ(x, 30);
  EXPECT_EQ(y, 40);
  // Throws away whatever the full-screen changes queued, so that the count below covers frame 2
  // alone.
  Drain(win.get());

  win->FrameDone();
  m = Drain(win.get());
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].message, WM_CLOSE);
  // The second message is the deactivation; it is checked by its effect on the window. WM_CLOSE
  // only asks: the window goes when Destroy is called.
  EXPECT_FALSE(win->IsActive());
  win->Destroy();
  win->PostQuitMessage(0);
  // The queue must still deliver after Destroy, or the engine would never see WM_QUIT.
  m = Drain(win.get());
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].message, WM_DESTROY);
  EXPECT_EQ(m[1].message, WM_QUIT);
  EXPECT_FALSE(win->Visible());
}

TEST(Headless, FrameLimitQuitsWithStatusThree) {
  HostHeadlessOptions opt;
  opt.frameLimit = 3;
  auto win = MakeWindow(opt);
  for (int i = 0; i < 2; ++i) {
    win->FrameDone();
    EXPECT_TRUE(Drain(win.get()).empty());
  }
  // The limit counts finished frames: two calls leave the queue empty, the third posts the quit.
  win->FrameDone();
  auto m = Drain(win.get());
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].message, WM_QUIT);
  EXPECT_EQ(m[0].wParam, static_cast<uintptr_t>(kHostHeadlessFrameLimitStatus));
  win->FrameDone();
  EXPECT_TRUE(Drain(win.get()).empty());  // only once
}

TEST(Headless, VirtualClockMovesOnlyWhenTold) {
  HostUseHeadless(HostHeadlessOptions());
  const uint32_t t0 = HostTicks();
  EXPECT_EQ(t0, 1000u);
  EXPECT_EQ(HostTicks(), t0);
  // Sleeping adds its milliseconds to the virtual clock.
  HostSleep(45);
  EXPECT_EQ(HostTicks(), t0 + 45);
  HostHeadlessAdvanceClock(10);
  EXPECT_EQ(HostTicks(), t0 + 55);
  // The calendar follows the clock from a fixed start.
  HostDateTime d;
  HostLocalTime(&d);
  EXPECT_EQ(d.year, 2000);
  EXPECT_EQ(d.month, 1);
  EXPECT_EQ(d.day, 1);
  EXPECT_EQ(d.hour, 12);
  EXPECT_EQ(d.second, 0);
  // 45 slept plus 10 advanced. The starting 1000 ticks are not part of the calendar time, which
  // begins at 12:00:00.000.
  EXPECT_EQ(d.millisecond, 55);
  // 1 January 2000 was a Saturday; days count from Sunday as 0.
  EXPECT_EQ(d.weekday, 6);
  HostSleep(61 * 1000);
  HostUtcTime(&d);
  // 61 seconds after 12:00:00.055 is 12:01:01.055.
  EXPECT_EQ(d.minute, 1);
  EXPECT_EQ(d.second, 1);
  // A new install starts the clock again.
  HostUseHeadless(HostHeadlessOptions());
  EXPECT_EQ(HostTicks(), 1000u);
}

TEST(Headless, PresentKeepsTheFrameAndShotsAreWritten) {
  ScratchDir dir;
  HostHeadlessOptions opt;
  // The shot belongs to frame 2, so it is due at the second FrameDone.
  opt.shots = {{2, "two.png"}};
  auto win = MakeWindow(opt, 6, 4);
  CHeadlessDisplay* d = win->HeadlessDisplay();
  ASSERT_TRUE(d);
  // A 3x2 5-6-5 frame shown 2:1 at (0, 0, 6, 4).
  const uint16_t px[6] = {0xF800, 0x07E0, 0x001F, 0xFFFF, 0x0000, 0x8410};
  HostFrame f{px, 6, kHostRgb565, 3, 2};
  d->SetFillColor(1, 2, 3);
  ASSERT_TRUE(d->Present(f, HostRect{0, 0, 3, 2}, HostRect{0, 0, 6, 4}, false));
  std::vector<uint32_t> got;
  int w, h;
  ASSERT_TRUE(d->ReadFrame(&got, &w, &h));
  ASSERT_EQ(w, 6);
  ASSERT_EQ(h, 4);
  // Each 5-6-5 channel is widened to 8 bits with its top bits repeated below. In 0x8410 red and
  // blue are 16, giving 128 + 4 = 0x84, and green is 32, giving 128 + 2 = 0x82.
  const uint32_t want[2][3] = {{0xFF0000, 0x00FF00, 0x0000FF}, {0xFFFFFF, 0x000000, 0x848284}};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(got[y * 6 + x], want[y / 2][x / 2]) << x << "," << y;

  // A smaller present leaves the fill colour around it.
  ASSERT_TRUE(d->Present(f, HostRect{1, 0, 1, 1}, HostRect{2, 1, 1, 1}, false));
  ASSERT_TRUE(d->ReadFrame(&got, &w, &h));
  // Frame pixel (1, 0), the green one, lands at (2, 1), which is index 1 * 6 + 2 = 8. The other 23
  // pixels show the fill colour, so nothing of the earlier present remains.
  for (int i = 0; i < 24; ++i) EXPECT_EQ(got[i], i == 8 ? 0x00FF00u : 0x010203u) << i;

  win->FrameDone();
  EXPECT_FALSE(HostExists("two.png"));
  win->FrameDone();
  int pw, ph;
  std::vector<uint32_t> png;
  ASSERT_TRUE(ReadPngXrgb("two.png", &pw, &ph, &png));
  EXPECT_EQ(pw, 6);
  EXPECT_EQ(ph, 4);
  // No present came after the last ReadFrame, so the file must hold that same picture.
  EXPECT_EQ(png, got);

  d->SimulateLost();
  // Asking clears the flag: one loss is reported once.
  EXPECT_TRUE(d->TakeContentsLost());
  EXPECT_FALSE(d->TakeContentsLost());
}

TEST(Headless, ReportsTheDepthItWasToldOf) {
  const struct {
    int bits;
    bool is555, redLow;
    uint32_t red, green;
  } cases[] = {
      {16, false, false, 0xF800, 0x07E0}, {16, true, false, 0x7C00, 0x03E0}, {24, false, false, 0xFF0000, 0xFF00},
      {24, false, true, 0x0000FF, 0xFF00}, {32, false, false, 0xFF0000, 0xFF00},
  };
  for (const auto& c : cases) {
    HostHeadlessOptions opt;
    opt.desktopFormat = HostFormatOfDepth(c.bits, c.is555, c.redLow);
    auto win = MakeWindow(opt);
    const HostPixelFormat f = win->Display()->DesktopFormat();
    EXPECT_EQ(f.bits, c.bits);
    // The red mask tells the byte orders apart; green sits in the middle byte in both 24-bit
    // cases.
    EXPECT_EQ(f.redMask, c.red);
    EXPECT_EQ(f.greenMask, c.green);
    // The same before any window, with the desktop's rectangle.
    HostPixelFormat g;
    HostRect r;
    HostGetDesktop(&g, &r);
    EXPECT_EQ(g.bits, c.bits);
    EXPECT_EQ(g.greenMask, c.green);
    // The options set no desktop size, so this is the default one.
    EXPECT_EQ(r.w, 1920);
    EXPECT_EQ(r.h, 1080);
  }
}

}  // namespace

namespace {

// No position before the first report; leaving the client area without a
// button held puts the pointer nowhere again, without a message.
TEST(MessageQueue, ThePointerIsNowhereUntilReportedAndAfterLeaving) {
  CHostMessageQueue q;
  int x = 0, y = 0;
  q.CursorPos(&x, &y);
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, -1);
  q.MouseMove(30, 40);
  q.MouseButton(CHostMessageQueue::kLeft, true);
  // The left button is held, so leaving is ignored and the drag goes on from (30, 40).
  q.PointerLeft();
  q.CursorPos(&x, &y);
  EXPECT_EQ(x, 30) << "a drag keeps its position";
  q.MouseButton(CHostMessageQueue::kLeft, false);
  HostMessage m;
  // Emptied here so that the Empty check at the end proves that the second PointerLeft queued
  // nothing.
  while (q.Pop(&m)) {
  }
  q.PointerLeft();
  q.CursorPos(&x, &y);
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, -1);
  EXPECT_TRUE(q.Empty());
}

TEST(MessageQueue, AutoRepeatIsARepeatedKeyDown) {
  CHostMessageQueue q;
  q.Key('A', true);
  // The third argument marks a repeat. It sets bit 30, "was down before", which turns 1 into
  // 0x40000001.
  q.Key('A', true, true);
  q.Key('A', true, true);
  q.Key('A', false);
  HostMessage m;
  const uint32_t want[][2] = {{WM_KEYDOWN, 1u}, {WM_KEYDOWN, 0x40000001u}, {WM_KEYDOWN, 0x40000001u},
                              {WM_KEYUP, 0xC0000001u}};
  for (const auto& w : want) {
    ASSERT_TRUE(q.Pop(&m));
    EXPECT_EQ(m.message, w[0]);
    EXPECT_EQ(m.wParam, static_cast<uintptr_t>('A'));
    EXPECT_EQ(static_cast<uint32_t>(m.lParam), w[1]);
  }
  // Four calls gave four messages: a letter key adds no WM_CHAR here, unlike Return in a headless
  // input list.
  EXPECT_FALSE(q.Pop(&m));
  // Codes outside 1..255 are not keys.
  q.Key(0, true);
  q.Key(300, true);
  EXPECT_TRUE(q.Empty());
}

}  // namespace
