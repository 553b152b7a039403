// The headless input list: what each line becomes, and what is refused.
#include <gtest/gtest.h>

#include <fstream>

#include "host/host_input_list.h"
#include "host/host_messages.h"
#include "host/host_text.h"
#include "support/scratch.h"

namespace {

using K = HostInputEvent::EKind;

// One expected event. What a and b hold depends on the kind: a position for a move, a button
// number, a wheel distance, a virtual key, or 1 and 0 for activation; unused ones are 0.
struct Expect {
  int frame;
  K kind;
  int a;
  int b;
};

// Parses the whole text, allows no error, and compares the events in order. The text field is not
// compared, so text events need a test of their own.
void ExpectEvents(const std::string& text, const std::vector<Expect>& want) {
  std::vector<std::string> errors;
  const std::vector<HostInputEvent> got = HostParseInputList(text, &errors);
  EXPECT_TRUE(errors.empty()) << text << ": " << (errors.empty() ? "" : errors[0]);
  ASSERT_EQ(got.size(), want.size()) << text;
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].frame, want[i].frame) << text << " #" << i;
    EXPECT_EQ(got[i].kind, want[i].kind) << text << " #" << i;
    EXPECT_EQ(got[i].a, want[i].a) << text << " #" << i;
    EXPECT_EQ(got[i].b, want[i].b) << text << " #" << i;
  }
}

TEST(InputList, EachEventKind) {
  ExpectEvents("5 move 400 300", {{5, K::kMove, 400, 300}});
  ExpectEvents("5 move -3 -4", {{5, K::kMove, -3, -4}});
  // Buttons are numbered left 0, right 1, middle 2.
  ExpectEvents("7 down right\n8 up right", {{7, K::kButtonDown, 1, 0}, {8, K::kButtonUp, 1, 0}});
  ExpectEvents("3 click middle", {{3, K::kButtonDown, 2, 0}, {3, K::kButtonUp, 2, 0}});
  // A click with a position becomes a move followed by the two button events, which carry no
  // position themselves.
  ExpectEvents("3 click left 10 20",
               {{3, K::kMove, 10, 20}, {3, K::kButtonDown, 0, 0}, {3, K::kButtonUp, 0, 0}});
  // Steps are stored already multiplied by 120: -2 becomes -240.
  ExpectEvents("2 wheel -2", {{2, K::kWheel, -240, 0}});
  ExpectEvents("2 key Return", {{2, K::kKeyDown, VK_RETURN, 0}, {2, K::kKeyUp, VK_RETURN, 0}});
  // A key held over several lines stays open until its own keyup; names ignore case.
  ExpectEvents("2 keydown alt\n2 key return\n3 keyup ALT",
               {{2, K::kKeyDown, VK_MENU, 0},
                {2, K::kKeyDown, VK_RETURN, 0},
                {2, K::kKeyUp, VK_RETURN, 0},
                {3, K::kKeyUp, VK_MENU, 0}});
  ExpectEvents("9 close", {{9, K::kClose, 0, 0}});
  // Both words give one kind of event, told apart by a.
  ExpectEvents("9 deactivate\n10 activate", {{9, K::kActivate, 0, 0}, {10, K::kActivate, 1, 0}});
}

// The list also mixes line endings, indents a line and has a blank one; none of these may produce
// an event or an error.
TEST(InputList, OrderCommentsAndFrameZero) {
  // Sorted by frame, stable within a frame; frame 0 counts as frame 1.
  ExpectEvents("# a comment\n\n20 close\r\n  10 move 1 2\n0 move 3 4\n10 move 5 6\n",
               {{1, K::kMove, 3, 4}, {10, K::kMove, 1, 2}, {10, K::kMove, 5, 6}, {20, K::kClose, 0, 0}});
}

TEST(InputList, TextKeepsTheRestOfTheLine) {
  std::vector<std::string> errors;
  // Blanks before the text and the line ending are dropped, while blanks inside it stay. The bytes
  // are kept as UTF-8 at this stage.
  const auto ev = HostParseInputList("4 text  なまえ A b\r\n", &errors);
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0].kind, K::kText);
  EXPECT_EQ(ev[0].text, "なまえ A b");
  EXPECT_TRUE(errors.empty());
}

TEST(InputList, BadLinesAreReportedAndSkipped) {
  // Besides missing, surplus and unknown words, the table probes the limits: wheel steps of 0 and
  // 101, key numbers 0 and 256, F0 and F25, a frame number too large for 32 bits, and 40000, which
  // does not fit a signed 16-bit coordinate.
  const char* bad[] = {
      "x move 1 2",     "-1 move 1 2",    "5",                 "5 jump",         "5 move 1",
      "5 move 1 2 3",   "5 move a b",     "5 move 40000 1",    "5 down",         "5 down thumb",
      "5 click left 1", "5 wheel 0",      "5 wheel 101",       "5 key",          "5 key nosuchkey",
      "5 key 256",      "5 key 0x0",        "5 text",            "5 close now",    "99999999999 close",
      "5 key F25",      "5 key F0",       "5 keydown a b",
  };
  for (const char* line : bad) {
    std::vector<std::string> errors;
    const std::string text = std::string("1 move 7 7\n") + line + "\n3 close";
    const auto ev = HostParseInputList(text, &errors);
    // Exactly one error per bad line, even where several things could be said about it.
    ASSERT_EQ(errors.size(), 1u) << line;
    // rfind from position 0 can match only at the start, so this checks the prefix; the bad line
    // is the second of three.
    EXPECT_EQ(errors[0].rfind("line 2: ", 0), 0u) << errors[0];
    EXPECT_EQ(ev.size(), 2u) << line;  // the good lines around it stay
  }
}

// A single digit names the digit key, so "7" is 0x37, while a longer number is the key code
// itself: "13" is Return, as 0x1b is Escape. Unknown names give 0, which no key uses.
TEST(InputList, KeyNames) {
  const struct {
    const char* name;
    int vk;
  } cases[] = {
      {"a", 'A'},          {"Z", 'Z'},         {"7", '7'},          {"13", VK_RETURN},  {"0x1b", VK_ESCAPE},
      {"0X78", 0x78},      {"enter", VK_RETURN}, {"Esc", VK_ESCAPE}, {"escape", VK_ESCAPE}, {"space", VK_SPACE},
      {"F1", VK_F1},       {"f9", 0x78},       {"F12", 0x7B},       {"F24", VK_F24},    {"PageUp", VK_PRIOR},
      {"prior", VK_PRIOR}, {"PAGEDOWN", VK_NEXT}, {"insert", VK_INSERT}, {"Delete", VK_DELETE},
      {"up", VK_UP},       {"Down", VK_DOWN},  {"left", VK_LEFT},   {"right", VK_RIGHT}, {"shift", VK_SHIFT},
      {"ctrl", VK_CONTROL}, {"alt", VK_MENU},  {"numpad8", 0x68},   {"Numpad2", 0x62},  {"multiply", 0x6A},
      {"add", 0x6B},       {"subtract", 0x6D}, {"backspace", VK_BACK}, {"tab", VK_TAB},
      {"", 0},             {"?", 0},           {"numpad10", 0},     {"Fx", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(HostKeyByName(c.name), c.vk) << c.name;
}

TEST(InputList, ReadsAFile) {
  ScratchDir dir;
  dir.Write("in.txt", "3 key space\n1 move 2 2\n");
  std::vector<HostInputEvent> ev;
  std::vector<std::string> errors;
  ASSERT_TRUE(HostReadInputList("in.txt", &ev, &errors));
  // The key line yields two events and the move one. The move is second in the file but comes
  // first, so file input is sorted by frame too.
  ASSERT_EQ(ev.size(), 3u);
  EXPECT_EQ(ev[0].kind, K::kMove);
  EXPECT_FALSE(HostReadInputList("missing.txt", &ev, &errors));
}

}  // namespace
