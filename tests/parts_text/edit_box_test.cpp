// The edit box: what a sequence of character messages leaves in the text,
// the field limits, the layout of text and caret, the blink, and the host
// window's text input that ImeOn and ImeOff start and stop.
#include "parts/text/edit_box.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/input/window_fit.h"
#include "base/lists/name_list.h"
#include "host/headless/headless_backend.h"
#include "host/headless/headless_window.h"
#include "host/host_backend.h"

namespace {

std::string Bytes(const char* s) { return std::string(s); }

// One row of the table: the codes are sent in order, and text is the exact byte string expected
// afterwards. The last two members have defaults so that most rows can leave them out.
struct CharCase {
  const char* what;
  std::vector<int> codes;
  std::string text;
  // In bytes, not characters: 8 holds four double-byte characters.
  int maxBytes = 8;
  bool pendingAfter = false;
};

TEST(EditBox, CharacterMessagesAsTheBoxKeepsThem) {
  const CharCase cases[] = {
      {"a letter is stored full width", {0x41}, "\x82\x60"},
      {"half-width katakana a", {0xB1}, "\x83\x41"},
      {"space is the ideographic space", {0x20}, "\x81\x40"},
      {"quote, apostrophe, backquote", {0x22, 0x27, 0x60}, "\x81\x68\x81\x66\x81\x65", 8},
      {"yen, minus, wave dash, bar", {0x5C, 0x2D, 0x7E, 0x7C}, "\x81\x8F\x81\x7C\x81\x60\x81\x62"},
      {"the unassigned 0xA0 is katakana a", {0xA0}, "\x83\x41"},
      {"voiced marks are separate marks", {0xDE, 0xDF}, "\x81\x4A\x81\x4B"},
      {"a double-byte character in two messages", {0x82, 0xA0}, "\x82\xA0"},
      {"the fifth character of a default field is refused", {'a', 'b', 'c', 'd', 'e'},
       "\x82\x81\x82\x82\x82\x83\x82\x84"},
      {"a pair that does not fit is dropped whole", {'a', 'b', 'c', 'd', 0x88, 0x9F}, "\x82\x81\x82\x82\x82\x83\x82\x84"},
      {"backspace removes one character", {'a', 'b', 8}, "\x82\x81"},
      {"delete removes one character", {'a', 'b', 127}, "\x82\x81"},
      {"backspace on an empty text", {8, 8}, ""},
      {"a lead byte survives a backspace", {'a', 'b', 0x82, 8, 0xA0}, "\x82\x81\x82\xA0"},
      {"a lead byte is still waiting", {'a', 0x82}, "\x82\x81", 8, true},
      {"control codes are ignored", {1, 9, 27, 31}, ""},
      {"return leaves the text", {'a', 13}, "\x82\x81"},
      {"0x80-0x9F never enter alone", {0x81}, "", 8, true},
      {"a broken pair is refused", {0x82, 0x23, 'a'}, "\x82\x81"},
      {"a control code leaves a lead byte waiting", {0x82, 0x0A, 0x61}, "\x82\x61"},
      {"a field of 3 bytes takes one character", {'a', 'b'}, "\x82\x81", 3},
      {"a field of 0 takes nothing", {'a'}, "", 0},
  };
  // A new box per row keeps text or a waiting lead byte from leaking into the next one. In the row
  // 0x82, 0x0A, 0x61 the control code is skipped and 0x61 completes the pair; in 0x82, 0x23, 'a'
  // both bytes of the bad pair go and the letter enters on its own.
  for (const CharCase& c : cases) {
    CEditBox box(nullptr, nullptr, nullptr, nullptr);
    box.SetBufferSize(c.maxBytes, 0);
    // Without this the box drops the characters sent to it, and the rows that expect text would
    // find none.
    box.ImeOn();
    for (int code : c.codes) box.OnChar(code);
    EXPECT_EQ(Bytes(box.Text()), c.text) << c.what;
    EXPECT_EQ(box.HasPendingLead() != 0, c.pendingAfter) << c.what;
  }
}

TEST(EditBox, FlagsAndDisabledInput) {
  CEditBox box(nullptr, nullptr, nullptr, nullptr);
  // Input starts switched off, so this letter must leave neither text nor a changed flag.
  box.OnChar('a');
  EXPECT_STREQ(box.Text(), "");
  EXPECT_EQ(box.IsChanged(), 0);
  box.ImeOn();
  // Return sets both flags although the text stays empty.
  box.OnChar(13);
  EXPECT_EQ(box.IsFinished(), 1);
  EXPECT_EQ(box.IsChanged(), 1);
  // Leaves a lead byte waiting so that Clear has one to drop; otherwise a later character could be
  // joined to it.
  box.OnChar(0x82);
  box.Clear();
  EXPECT_EQ(box.IsFinished(), 0);
  EXPECT_EQ(box.IsChanged(), 0);
  EXPECT_EQ(box.HasPendingLead(), 0);
  // ImeOff leaves input on: a later entry empties the box itself.
  box.ImeOff();
  // The only ImeOn came before Clear, so this letter also shows that Clear does not switch input
  // off.
  box.OnChar('a');
  EXPECT_STREQ(box.Text(), "\x82\x81");
}

TEST(EditBox, SetTextKeepsWholeCharactersWithinTheMaximum) {
  CEditBox box(nullptr, nullptr, nullptr, nullptr);
  // Ten bytes against the default maximum of 8; the cut falls between characters. SetText works
  // without ImeOn.
  box.SetText("\x82\xA0\x82\xA2\x82\xA4\x82\xA6\x82\xA8");  // five characters
  EXPECT_STREQ(box.Text(), "\x82\xA0\x82\xA2\x82\xA4\x82\xA6");
  // An odd maximum: two characters take 4 bytes and a third would need 6, so the fifth byte stays
  // unused.
  box.SetBufferSize(5, 0);
  box.SetText("\x82\xA0\x82\xA2\x82\xA4");
  EXPECT_STREQ(box.Text(), "\x82\xA0\x82\xA2");
  // Unlike typed letters, single bytes are kept as they are: 2 + 2 bytes fit in 5, and the next
  // pair would make 6.
  box.SetText("ab\x82\xA0\x82\xA2");
  EXPECT_STREQ(box.Text(), "ab\x82\xA0");
  box.SetText(nullptr);
  EXPECT_STREQ(box.Text(), "");
}

TEST(EditBox, ALargeMaximumGrowsTheBuffer) {
  CEditBox box(nullptr, nullptr, nullptr, nullptr);
  // Field -1 stands for all three fields, as the loop at the end checks, where 0 in the other
  // tests names the first.
  box.SetBufferSize(300, -1);
  EXPECT_EQ(box.Capacity(), 300);
  box.ImeOn();
  // 150 letters of two bytes fill the 300, and the last 50 are refused.
  for (int i = 0; i < 200; ++i) box.OnChar('a');
  EXPECT_EQ(box.Length(), 300);
  for (int f = 0; f < 3; ++f) EXPECT_EQ(box.GetField(f).max, 300);
}

TEST(EditBox, SettingsWithAndWithoutPrefix) {
  CNameList list(64);
  const char* text =
      "Max 3\nColorR 10\nseiColorR 20\nseiMax 6\nmeiAlignMode 2\nCursorOnTime 4\nCursorOffTime 6\n"
      "SukimaSize 3\nFontSize 20\ntextInputMax 300\n";
  list.AppendText(text, static_cast<int64_t>(std::char_traits<char>::length(text)), "nameInput.xtx");
  CEditBox box(nullptr, nullptr, nullptr, nullptr);
  box.SetSettingList(&list);
  // The plain keys are loaded first and the prefixed ones over them. In the other order the
  // general values would replace the special ones.
  box.LoadSetting("", 0);
  box.LoadSetting("sei", 0);
  box.LoadSetting("", 1);
  box.LoadSetting("mei", 1);
  box.LoadSetting("", 2);
  box.LoadSetting("textInput", 2);
  EXPECT_EQ(box.CurrentField(), 2);
  // The list gives Max in characters and the field keeps bytes: seiMax 6 becomes 12, and the plain
  // Max 3 becomes 6 in field 1, which has no Max of its own prefix.
  EXPECT_EQ(box.GetField(0).max, 12);
  EXPECT_EQ(box.GetField(0).color[0], 20);
  EXPECT_EQ(box.GetField(1).max, 6);
  EXPECT_EQ(box.GetField(1).color[0], 10);
  EXPECT_EQ(box.GetField(1).alignMode, 2);
  EXPECT_EQ(box.GetField(0).alignMode, 0);
  // The period is the on time plus the off time, 4 + 6.
  EXPECT_EQ(box.GetField(1).period, 10);
  EXPECT_EQ(box.GetField(1).gap, 3);
  EXPECT_EQ(box.GetField(1).fontSize, 20);
  // The save comment's field: its maximum is held to what the text can hold.
  EXPECT_EQ(box.GetField(2).max, 254);
  // A field beyond the three is the last one.
  box.LoadSetting("", 7);
  EXPECT_EQ(box.CurrentField(), 2);
}

TEST(EditBox, AlignmentAndCaret) {
  CEditBox box(nullptr, nullptr, nullptr, nullptr);
  // A reference into the box, so the writes below change the field that GetCursorPosition reads.
  CEditBox::Field& f = box.GetField(0);
  f.x = 100;
  f.y = 40;
  f.cursorPrintX = 2;
  f.cursorPrintY = 3;
  struct {
    int align;
    int x;
  } rows[] = {{0, 100}, {1, 125}, {2, 150}, {5, 100}};
  box.SetText("\x82\xA0\x82\xA2");
  for (const auto& r : rows) {
    int x = 0, y = 0;
    // A character is 25 pixels wide here. The 8 byte field is 100 wide and the text 50, which
    // leaves 50 to share out: none of it for align 0, half for 1, all for 2. An unknown mode such
    // as 5 acts as 0.
    box.GetPrintPosition(f.x, f.y, box.Text(), 8, r.align, &x, &y);
    EXPECT_EQ(x, r.x) << "align " << r.align;
    EXPECT_EQ(y, 40);
    // GetPrintPosition takes the alignment as an argument but the caret takes it from the field,
    // so both must be given the same one. The caret stands after the text, hence + 50, plus its
    // own offset of 2.
    f.alignMode = r.align;
    box.GetCursorPosition(&x, &y);
    EXPECT_EQ(x, r.x + 50 + 2);
    EXPECT_EQ(y, 43);
  }
}

TEST(EditBox, CaretBlinksInItsOnTime) {
  CEditBox box(nullptr, nullptr, nullptr, nullptr);
  int shown = 0;
  for (int i = 0; i < 60; ++i) {
    // Ask before printing: the answer is for the coming Print, and Print moves the blink count on.
    shown += box.CaretShownNext();
    box.Print();
  }
  EXPECT_EQ(shown, 30);
  box.GetField(0).cursorMode = 0;
  shown = 0;
  for (int i = 0; i < 60; ++i) {
    shown += box.CaretShownNext();
    box.Print();
  }
  EXPECT_EQ(shown, 0);
  // A period of 0 counts as 1.
  box.GetField(0).cursorMode = 1;
  box.GetField(0).period = 0;
  // With a period of 1 the count is back at 0 after this Print.
  box.Print();
  EXPECT_EQ(box.BlinkCount(), 0);
}

// The backend has to be chosen before the window is created. The caller owns the window. EXPECT is
// used since a fatal ASSERT cannot stand in a function that returns a value.
std::unique_ptr<CHostWindow> Headless() {
  HostHeadlessOptions opt;
  HostUseHeadless(opt);
  std::unique_ptr<CHostWindow> w(HostCreateWindow());
  EXPECT_TRUE(w->Create("w", 0, 0, 800, 600));
  return w;
}

TEST(EditBox, TheInputMethodFollowsTheBox) {
  auto win = Headless();
  EXPECT_FALSE(win->IsTextInputOn());
  WindowFit view;
  view.gameWidth = 800;
  view.gameHeight = 600;
  // An 800 x 600 game shown at 1600 x 1200 with a border: game positions are doubled and then
  // moved by (10, 20).
  view.fitWidth = 1600;
  view.fitHeight = 1200;
  view.fitOffsetX = 10;
  view.fitOffsetY = 20;
  {
    // The inner block ends this box's life before the spot is read back below.
    CEditBox box(win.get(), nullptr, nullptr, &view);
    box.GetField(0).x = 100;
    box.GetField(0).y = 50;
    box.ImeOn();
    EXPECT_TRUE(win->IsTextInputOn());
    box.OnChar('a');
    int x = 0, y = 0;
    win->GetTextInputSpot(&x, &y);
    // The spot follows the caret in window pixels: one typed character moves it 25 game pixels, so
    // x is 2 x 125 + 10 = 260.
    EXPECT_EQ(x, 2 * (100 + 25) + 10);
    EXPECT_EQ(y, 2 * 50 + 20);
    box.ImeOff();
    EXPECT_FALSE(win->IsTextInputOn());
  }
  // The box puts the spot back where it found it.
  int x = -1, y = -1;
  win->GetTextInputSpot(&x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);

  // Open and close flags; a screen that leaves the input method alone.
  CEditBox keep(win.get(), nullptr, nullptr, &view);
  keep.SetAutoFlags(0, 0);
  keep.ImeOn();
  EXPECT_FALSE(win->IsTextInputOn());
  // Started by hand, so that ImeOff has something it could wrongly stop.
  win->StartTextInput();
  keep.ImeOff();
  EXPECT_TRUE(win->IsTextInputOn());
  // Back to off, or the check on the next box would see the input left on here.
  win->StopTextInput();
  CEditBox alone(win.get(), nullptr, nullptr, &view);
  alone.SetNotControlIme(1);
  alone.ImeOn();
  EXPECT_FALSE(win->IsTextInputOn());
  // The box takes characters even though it left the host's text input alone.
  EXPECT_EQ(alone.IsEnabled(), 1);
}

}  // namespace
