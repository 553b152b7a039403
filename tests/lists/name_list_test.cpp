// List files: how text splits into words, both file forms, lookups and the
// settings wrapper.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/lists/list_atoi.h"
#include "base/lists/name_list.h"
#include "base/lists/setup_list.h"
#include "base/lists/var_name_table.h"
#include "host/host_dialog.h"
#include "host/host_text.h"
#include "support/scratch.h"
#include "writers/list_writer.h"

namespace {

// The tests feed text to CNameList, straight through AppendText or from list files in a scratch
// folder, and compare the words, entry numbers and capacity that result. Words copies a list out
// entry by entry and Split wraps that around one AppendText call, so a whole split is checked in a
// single comparison. Message boxes gather in state shared by the host: HostTakeBoxes hands them
// over and empties the store, so the order of takes decides which call a box is counted for.
std::vector<std::string> Words(const CNameList& l) {
  std::vector<std::string> w;
  for (int i = 0; i < l.Count(); ++i) w.emplace_back(l.GetName(i));
  return w;
}

std::vector<std::string> Split(const std::string& text) {
  CNameList l;
  l.AppendText(text.data(), static_cast<int64_t>(text.size()), "test");
  return Words(l);
}

using W = std::vector<std::string>;

// A comma that directly closes a word is used up by it, but a comma met after a blank adds an
// empty word. So "key2 , value2" gives "key2", "", "value2", which pairs key2 with the empty word
// and moves value2 to an even entry, where keys stand. One comma at the very start adds nothing; a
// NUL there does add an empty word.
TEST(NameListSplit, SeparatorsAndCommas) {
  struct Case {
    // Held as std::string because two cases contain NUL bytes: their explicit lengths (5 and 4)
    // keep the text past the first NUL.
    std::string text;
    W words;
  } cases[] = {
      {"a,b c,\r\nd", {"a", "b", "c", "d"}},
      {",a", {"a"}},
      {",,a", {"", "a"}},
      {"a ,b", {"a", "", "b"}},
      {"a,,b", {"a", "", "b"}},
      {"a, b", {"a", "b"}},
      {"key,value\tkey2 , value2", {"key", "value", "key2", "", "value2"}},
      {"trailing,", {"trailing"}},
      {"", {}},
      {" \r\n\t ", {}},
      {"\x95\x5C,\x83\x41", {"\x95\x5C", "\x83\x41"}},  // Shift-JIS words stay whole
      {std::string("a\0b c", 5), {"a", "b", "c"}},  // a NUL ends a word and is passed
      {std::string("\0\0\0x", 4), {"", "", "", "x"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Split(c.text), c.words) << "text: " << c.text;
}

// 127 bytes is the longest word accepted. A longer one is not cut or skipped: reading ends there,
// so the ordinary word "after" is lost as well.
TEST(NameListSplit, OverlongWordsStopTheReadingAndKeepWhatCameBefore) {
  for (size_t len : {size_t{128}, size_t{129}, size_t{5000}}) {
    // Drops boxes left by earlier work, so the count of one below belongs to this length alone.
    HostTakeBoxes();
    const W got = Split("first second " + std::string(len, 'x') + " after");
    EXPECT_EQ(got, (W{"first", "second"})) << len;
    const auto boxes = HostTakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "ERROR");
    EXPECT_EQ(boxes[0].text, SjisLiteral("変数の長さに問題がありますにゃ"));
  }
  EXPECT_EQ(Split(std::string(127, 'y')), W{std::string(127, 'y')});
}

TEST(NameListSplit, GrowthKeepsEveryWord) {
  std::string text;
  for (int i = 0; i < 2500; ++i) text += "w" + std::to_string(i) + " ";
  CNameList l(1000);
  l.AppendText(text.data(), static_cast<int64_t>(text.size()), "test");
  ASSERT_EQ(l.Count(), 2500);
  EXPECT_GE(l.Capacity(), 2500);
  // 999 and 1000 lie on either side of the starting capacity, so a growth that lost or shifted
  // entries would show here.
  for (int i : {0, 999, 1000, 1099, 1100, 2499}) EXPECT_EQ(std::string(l.GetName(i)), "w" + std::to_string(i));
  EXPECT_EQ(l.GetName(2500), nullptr);
  EXPECT_EQ(l.GetName(-1), nullptr);

  // The list grows by half its size (at least 100 entries) at a time: a
  // settings list of 100,000 keys once took half a minute, growing by 100.
  CNameList g(1000);
  std::string exact;
  for (int i = 0; i < 1000; ++i) exact += "x ";
  // Exactly 1000 words go into 1000 entries and the capacity still becomes 1500: the list grows on
  // becoming full, not when the next word arrives.
  g.AppendText(exact.data(), static_cast<int64_t>(exact.size()), "test");
  EXPECT_EQ(g.Capacity(), 1500);
  CNameList small(10);
  // 20 bytes of "x " are 10 words. Half of 10 is only 5, so the minimum step of 100 applies: 10 +
  // 100 = 110.
  small.AppendText(exact.data(), 20, "test");
  EXPECT_EQ(small.Capacity(), 110);
}

TEST(NameListSplit, AHundredThousandKeysLoadWhole) {
  std::string text;
  for (int i = 0; i < 100000; ++i) text += "key" + std::to_string(i) + "," + std::to_string(i) + "\r\n";
  CNameList l(128);
  l.AppendText(text.data(), static_cast<int64_t>(text.size()), "init\\game.xtx");
  ASSERT_EQ(l.Count(), 200000);
  EXPECT_LT(l.Capacity(), 2 * l.Count());
  // Key i stands at entry 2 * i with its value right after it, so KEY99999 is found at 199998 and
  // its number read from 199999.
  for (int i : {0, 99999}) EXPECT_STREQ(l.GetName(l.SearchName(("KEY" + std::to_string(i)).c_str()) + 1), std::to_string(i).c_str());
}

// The entries are a=0, 1=1, b=2, 2=3, Key=4, VALUE=5, odd=6. SearchName refuses entry 6 because no
// value follows it, so a found index + 1 is a valid entry.
TEST(NameListSearch, KeysAreEvenEntriesWithoutRegardToCase) {
  CNameList l;
  const std::string t = "a 1 b 2 Key VALUE odd";
  l.AppendText(t.data(), static_cast<int64_t>(t.size()), "test");
  EXPECT_EQ(l.SearchName("B"), 2);
  EXPECT_STREQ(l.GetName(l.SearchName("B") + 1), "2");
  EXPECT_EQ(l.SearchName("1"), -1);      // values are never keys
  EXPECT_EQ(l.SearchName("odd"), -1);    // a last key without value
  EXPECT_EQ(l.SearchName("kEy"), 4);
  // Key is entry 4, yet the result is 2, so it can't be handed to GetName the way SearchName's
  // result can.
  EXPECT_EQ(l.SearchNameFrom("key", 2), 2);
  EXPECT_EQ(l.SearchNameFrom("a", 2), -1);
  EXPECT_EQ(l.SearchExact("Key"), 4);
  EXPECT_EQ(l.SearchExact("key"), -1);
  EXPECT_EQ(l.SearchWord("VALUE"), 5);
  EXPECT_EQ(l.SearchWord(""), -1);
}

// The empty word is entry 1, a value's place, so SearchExact compares odd entries too.
TEST(NameListSearch, EmptyWordsAreFoundOnlyExactly) {
  CNameList l;
  const std::string t = "a,,b";
  l.AppendText(t.data(), static_cast<int64_t>(t.size()), "test");
  EXPECT_EQ(l.SearchExact(""), 1);
  EXPECT_EQ(l.SearchWord(""), -1);
  EXPECT_EQ(l.SearchName(""), -1);
}

// Reading stops at the first character that can't continue the number, and values outside the int
// range are held at the nearest limit.
TEST(ListAtoi, ConvertsLikeTheSettingsDo) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"12", 12},         {"  -7", -7},   {"+3x", 3},          {"abc", 0},
               {"", 0},            {"0012", 12},   {"2147483647", 2147483647},
               {"99999999999", 2147483647},        {"-2147483648", -2147483647 - 1},
               {"-99999999999", -2147483647 - 1},  {"1 2", 1}};
  for (const Case& c : cases) EXPECT_EQ(ListAtoi(c.text), c.value) << c.text;
}

// Each test gets a fresh fixture and so its own folder, in which the relative names given to the
// loaders are found.
class ListFileTest : public ::testing::Test {
 protected:
  ScratchDir dir_;
};

TEST_F(ListFileTest, BothFormsGiveTheSamePairs) {
  const std::string text = "windowSizeX,800\r\nwindowTitle \x83\x51\x81\x5B\x83\x80\r\n";
  dir_.MakeDir("init");
  dir_.MakeDir("init2");
  ASSERT_TRUE(WriteListFile(dir_.Path() + "/init/game.xtx", text, false));
  ASSERT_TRUE(WriteListFile(dir_.Path() + "/init2/game.fxf", text, true));
  CNameList plain;
  ASSERT_EQ(plain.LoadFile("init\\game.xtx"), 1);
  CNameList inverted;
  ASSERT_EQ(inverted.LoadFile("init2\\game.fxf", 1), 1);
  EXPECT_EQ(Words(plain), Words(inverted));
  CSetupList setup;
  ASSERT_EQ(setup.Load("game"), 1);  // init2 exists: the inverted list
  EXPECT_EQ(Words(*setup.List()), Words(plain));
}

// init2 is there but holds no game.fxf; that first miss must not raise a box.
TEST_F(ListFileTest, Init2FallsBackToThePlainListQuietly) {
  dir_.MakeDir("init2");
  ASSERT_TRUE(WriteListFile(dir_.Path() + "/init/game.xtx", "a 1", false));
  CSetupList setup;
  ASSERT_EQ(setup.Load("game"), 1);
  EXPECT_TRUE(HostTakeBoxes().empty());
  int v = 0;
  EXPECT_EQ(setup.GetInt(&v, "A"), 1);
  EXPECT_EQ(v, 1);
}

TEST_F(ListFileTest, MissingListShowsFileNotFoundAndKeepsDefaults) {
  CSetupList setup;
  EXPECT_EQ(setup.Load("nothere"), 0);
  const auto boxes = HostTakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "file not found");
  EXPECT_EQ(boxes[0].text, "init\\nothere.xtx");
  // A missing key returns 0 and leaves the variable untouched, so a caller can store its default
  // before asking.
  int v = 42;
  EXPECT_EQ(setup.GetInt(&v, "x"), 0);
  EXPECT_EQ(v, 42);
  CNameList quiet;
  EXPECT_EQ(quiet.LoadFile("init\\nothere.xtx", 0, 1), 0);
  EXPECT_TRUE(HostTakeBoxes().empty());
}

// Each Load appends to the same list. The first file has six words, so "more" lands on entry 6,
// still a key's place; an odd count would turn later keys into values.
TEST_F(ListFileTest, SetupListReadsIntsAndStringsAndAppends) {
  ASSERT_TRUE(WriteListFile(dir_.Path() + "/init/a.xtx", "num 12 word abc bad abc", false));
  ASSERT_TRUE(WriteListFile(dir_.Path() + "/init/b.xtx", "more 5", false));
  dir_.Write("init/empty.xtx", "");
  CSetupList setup;
  ASSERT_EQ(setup.Load("a"), 1);
  ASSERT_EQ(setup.Load("b"), 1);
  ASSERT_EQ(setup.Load("empty"), 1);
  int v = -1;
  EXPECT_EQ(setup.GetInt(&v, "NUM"), 1);
  EXPECT_EQ(v, 12);
  // The return value tells only that the key exists: "abc" is converted to 0 and the call still
  // gives 1.
  EXPECT_EQ(setup.GetInt(&v, "bad"), 1);
  EXPECT_EQ(v, 0);
  EXPECT_EQ(setup.GetInt(&v, "more"), 1);
  EXPECT_EQ(v, 5);
  const char* s = nullptr;
  EXPECT_EQ(setup.GetString(&s, "word"), 1);
  EXPECT_STREQ(s, "abc");
  setup.Release();
  EXPECT_EQ(setup.GetString(&s, "word"), 0);  // nothing is looked up in a freed list
}

// Here every word is a name, not a pair, so flagB at entry 1 is found and its position is the
// result.
TEST_F(ListFileTest, VariableNamesAreExactAndUnknownOnesReported) {
  ASSERT_TRUE(WriteListFile(dir_.Path() + "/spt/var.fxf", "flagA flagB Count", true));
  CVarNameTable vars;
  ASSERT_EQ(vars.Load(), 1);
  EXPECT_EQ(vars.VarCount(), 3);
  EXPECT_EQ(vars.SearchVarName("flagB"), 1);
  EXPECT_TRUE(HostTakeBoxes().empty());
  EXPECT_EQ(vars.SearchVarName("count"), -1);
  const auto boxes = HostTakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "var not found");
  EXPECT_EQ(boxes[0].text, "count");
}

}  // namespace
