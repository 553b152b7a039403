// Notes about settings values: which words are numbers, the line a word
// came from, one line per value however often it is read, and lists that
// are not Shift-JIS.
#include <gtest/gtest.h>

#include <string>

#include "base/lists/name_list.h"
#include "base/lists/setting_note.h"
#include "host/host_dialog.h"
#include "host/host_text.h"
#include "support/scratch.h"

namespace {

// Checks the notes that reading a setting writes to stderr, by capturing the stream around the
// calls and comparing the text. A list remembers the source name and line of its words, which
// SettingAtoi and HoldSetting use to say where a bad value stands. Loading a file that is not
// Shift-JIS is noted through the same stream.
TEST(SettingNote, WhichWordsAreNumbers) {
  for (const char* w : {"0", "60", "-5", "+7", "2147483647", "-2147483648"}) EXPECT_TRUE(IsSettingNumber(w)) << w;
  // Stricter than ListAtoi, which skips leading blanks and reads "60x" as 60.
  for (const char* w : {"", "abc", "60x", "0x10", "1.5", "-", "2147483648", "-2147483649", " 5"})
    EXPECT_FALSE(IsSettingNumber(w)) << w;
}

TEST(SettingNote, ABadValueIsNamedOnceWithItsListAndLine) {
  const std::string text = "fontSize abc\r\n\r\nprintX, 60x\r\nprintY 99999 nextY 32\r\n";
  CNameList list;
  list.AppendText(text.data(), static_cast<int64_t>(text.size()), "init\\PrintMessage.xtx");
  int line = 0;
  // Entry 3 is "60x", after fontSize, abc and printX. The empty second line counts, so its line is
  // 3.
  EXPECT_STREQ(list.SourceOf(3, &line), "init\\PrintMessage.xtx");
  EXPECT_EQ(line, 3);
  list.SourceOf(7, &line);
  EXPECT_EQ(line, 4);
  testing::internal::CaptureStderr();
  EXPECT_EQ(SettingAtoi(&list, list.SearchName("printX")), 60);
  // The repeated read must return 60 again but add no second note.
  EXPECT_EQ(SettingAtoi(&list, list.SearchName("printX")), 60);
  EXPECT_EQ(SettingAtoi(&list, list.SearchName("nextY")), 32);
  // 99999 is above the upper limit, so 65536 comes back with a note; 32 below is in range and
  // passes silently.
  EXPECT_EQ(HoldSetting(&list, "printY", 99999, -65536, 65536), 65536);
  EXPECT_EQ(HoldSetting(&list, "nextY", 32, 0, 100), 32);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "zav: init\\PrintMessage.xtx:3: printX \"60x\" is not a number; 60 is used\n"
            "zav: init\\PrintMessage.xtx:4: printY \"99999\" is out of range; 65536 is used\n");
}

TEST(SettingNote, AListThatIsNotShiftJisIsNamed) {
  ScratchDir dir;
  HostSetBoxEcho(false);
  const struct {
    std::string text;
    bool named;
  } cases[] = {
      {"ascii 1 2 3\r\n", false},
      {HostUtf8ToSjis("案内 255 196 120\r\n"), false},
      {"案内 255 196 120\r\n", true},            // UTF-8
      {"\xEF\xBB\xBFkey 1\r\n", true},            // a byte-order mark
      {"key \x81\x20\r\n", true},                 // a lead byte without its trail
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string name = "spt/list" + std::to_string(n++) + ".xtx";
    dir.Write(name, c.text);
    CNameList list;
    testing::internal::CaptureStderr();
    std::string path = name;
    // Index 3 is the slash after "spt": the file is written with '/' and loaded with a backslash.
    path[3] = '\\';
    // The load succeeds for each case, since the wrong encoding is only noted.
    EXPECT_EQ(list.LoadFile(path.c_str()), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("not Shift-JIS text") != std::string::npos, c.named) << c.text << ": " << err;
  }
  // The echo setting outlives this test, so it is put back for those that follow.
  HostSetBoxEcho(true);
}

}  // namespace
