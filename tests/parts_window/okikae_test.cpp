// The replacement strings: their own names as defaults, the pairs of
// "qoz\okikae.xtx", the 32-byte cut and the user table as a save record.
#include <cstring>
#include <string>
#include <vector>

#include "parts/okikae_data.h"
#include "window_fixture.h"

namespace {

using OkikaeTest = WindowTest;

TEST_F(OkikaeTest, DefaultsNameEachEntryInItsTextMode) {
  COkikaeData d(0);
  // "置き換え文字列" then the full-width digits 0 and 7 for entry 7.
  const char user7[] = "\x92\x75\x82\xab\x8a\xb7\x82\xa6\x95\xb6\x8e\x9a\x97\xf1\x82\x4f\x82\x56";
  EXPECT_STREQ(d.GetOkikae(7), user7);
  EXPECT_EQ(std::string(d.GetSystemOkikae(42)).substr(std::strlen(d.GetSystemOkikae(42)) - 4), "\x82\x53\x82\x51");
  EXPECT_EQ(d.dataSize, 6400);
  COkikaeData single(0, 1);
  EXPECT_STREQ(single.GetOkikae(0), "replace00");
  EXPECT_STREQ(single.GetSystemOkikae(99), "system99");
  EXPECT_EQ(d.GetOkikae(100), nullptr);
  EXPECT_EQ(d.GetSystemOkikae(-1), nullptr);
}

TEST_F(OkikaeTest, ListPairsByKey) {
  const std::string forty(40, 'x');
  dir_->Write("qoz/okikae.xtx", "S5 abc\ns6 def\n5 user5\n100 no\n-1 no\n7 first\n7 second\n0 " + forty + "\n9\n");
  COkikaeData d(1, 1);
  ASSERT_NE(d.list, nullptr);
  struct Case {
    bool sys;
    int n;
    std::string want;
  } cases[] = {{true, 5, "abc"},    {true, 6, "def"},       {false, 5, "user5"},
               {false, 7, "second"}, {false, 0, forty.substr(0, 32)}, {false, 9, "replace09"},
               {false, 99, "replace99"}};
  for (const Case& c : cases)
    EXPECT_EQ(c.sys ? d.GetSystemOkikae(c.n) : d.GetOkikae(c.n), c.want) << c.n;
  // Without the switch the file is never opened.
  COkikaeData off(0, 1);
  EXPECT_EQ(off.list, nullptr);
  EXPECT_STREQ(off.GetSystemOkikae(5), "system05");
}

TEST_F(OkikaeTest, RecordRoundTripAndEntriesWithoutTerminator) {
  COkikaeData d(0, 1);
  d.SetOkikae(3, "Hanako");
  std::vector<char> record(6400);
  d.SaveData(record.data(), 0);
  EXPECT_EQ(std::memcmp(record.data() + 64 * 3, "Hanako\0\0", 8), 0);
  EXPECT_EQ(std::memcmp(record.data() + 64 * 99, "replace99", 10), 0);

  // A record from a save file: entry 0 "Taro", entry 98 and 99 full of
  // bytes with no zero anywhere.
  std::vector<char> hostile(6400, 0);
  std::memcpy(hostile.data(), "Taro", 4);
  std::memset(hostile.data() + 64 * 98, 'A', 128);
  COkikaeData loaded(0, 1);
  EXPECT_EQ(LoadSubData(&loaded, hostile.data(), 6400, 0), 1);
  EXPECT_STREQ(loaded.GetOkikae(0), "Taro");
  EXPECT_EQ(std::strlen(loaded.GetOkikae(98)), 32u);
  EXPECT_EQ(std::strlen(loaded.GetOkikae(99)), 32u);
  EXPECT_EQ(loaded.GetOkikae(99)[33], '\0');
  EXPECT_STREQ(loaded.GetOkikae(5), "");

  // A short chunk is refused and the table stays.
  EXPECT_EQ(LoadSubData(&d, hostile.data(), 6399, 0), 0);
  EXPECT_STREQ(d.GetOkikae(3), "Hanako");
}

}  // namespace
