// The voice gallery's flag table: a file written byte by byte from its
// layout, the bounded halving search, groups of takes and hostile sizes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host/host_dialog.h"
#include "modes/extras/voice_flag_table.h"

namespace {

void PutI32(std::vector<uint8_t>& v, size_t at, int32_t x) {
  for (int i = 0; i < 4; ++i) v[at + static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(x) >> (8 * i));
}

// 32 bytes of header (count at 16), then 16 bytes per record: name (10,
// NUL-padded), uint16 position, int32 bit.
std::vector<uint8_t> Table(const std::vector<VoiceFlagRecord>& records, int64_t count = INT64_MIN) {
  std::vector<uint8_t> v(32 + 16 * records.size(), 0);
  PutI32(v, 16, static_cast<int32_t>(count == INT64_MIN ? static_cast<int64_t>(records.size()) : count));
  for (size_t i = 0; i < records.size(); ++i) {
    const size_t at = 32 + 16 * i;
    std::memcpy(&v[at], records[i].name.data(), std::min<size_t>(records[i].name.size(), 10));
    v[at + 10] = static_cast<uint8_t>(records[i].position);
    v[at + 11] = static_cast<uint8_t>(records[i].position >> 8);
    PutI32(v, at + 12, records[i].bit);
  }
  return v;
}

CVoiceFlagTable Parse(const std::vector<uint8_t>& bytes) {
  CVoiceFlagTable t;
  t.Parse(bytes.data(), bytes.size());
  return t;
}

TEST(VoiceFlagTable, ByteLayoutOfOneRecord) {
  std::vector<uint8_t> v(48, 0);
  v[16] = 1;  // count
  const char name[] = "AKI_0001";
  std::memcpy(&v[32], name, 8);
  v[42] = 0x02;  // position 2
  v[43] = 0x00;
  v[44] = 0x39;  // bit 0x00010039
  v[45] = 0x00;
  v[46] = 0x01;
  v[47] = 0x00;
  const CVoiceFlagTable t = Parse(v);
  ASSERT_EQ(t.Count(), 1);
  EXPECT_EQ(t.Record(0).name, "AKI_0001");
  EXPECT_EQ(t.Record(0).position, 2);
  EXPECT_EQ(t.Record(0).bit, 0x10039);
  EXPECT_EQ(t.Find("aki_0001"), 0);  // one record finds itself, case-blind
}

TEST(VoiceFlagTable, SearchOfOneAndTwoRecordsAndNamesOutsideThem) {
  HostTakeDebugLines();
  const CVoiceFlagTable one = Parse(Table({{"b", 0, 1}}));
  EXPECT_EQ(one.Find("B"), 0);
  EXPECT_EQ(one.Find("a"), -1);
  EXPECT_EQ(one.Find("c"), -1);

  const CVoiceFlagTable two = Parse(Table({{"b", 0, 1}, {"d", 0, 2}}));
  EXPECT_EQ(two.Find("b"), 0);
  EXPECT_EQ(two.Find("D"), 1);
  EXPECT_EQ(two.Find("a"), -1);  // before both: at once
  EXPECT_TRUE(HostTakeDebugLines().empty());
  EXPECT_EQ(two.Find("z"), -1);  // after both: the search gives up after its rounds
  EXPECT_EQ(HostTakeDebugLines(), std::vector<std::string>{"\n\nlimit over error*****\n"});

  const CVoiceFlagTable many = Parse(Table({{"a1", 0, 0}, {"a2", 0, 1}, {"a3", 0, 2}, {"a4", 0, 3}, {"a5", 0, 4}}));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(many.Find(many.Record(i).name.c_str()), i);
  EXPECT_EQ(Parse({}).Find("a1"), -1);
}

TEST(VoiceFlagTable, GroupsOfTakes) {
  const CVoiceFlagTable t = Parse(Table({{"a", 0, 5}, {"a_2", 1, 6}, {"a_3", 2, 7}, {"b", 0, 8}, {"c", 3, 9}}));
  int first = -1, last = -1;
  for (int r = 0; r < 3; ++r) {
    t.Group(r, &first, &last);
    EXPECT_EQ(first, 0) << r;
    EXPECT_EQ(last, 2) << r;
  }
  t.Group(3, &first, &last);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(last, 4);  // "c" has a non-zero position: it belongs to "b"'s group
  // A position pointing before the table stays inside it.
  t.Group(4, &first, &last);
  EXPECT_EQ(first, 1);
  t.Group(9, &first, &last);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 0);
}

TEST(VoiceFlagTable, HostileCountsNamesAndBits) {
  // A count past the bytes gives the records that are there; a negative one none.
  EXPECT_EQ(Parse(Table({{"a", 0, 1}, {"b", 0, 2}}, 1000000)).Count(), 2);
  EXPECT_EQ(Parse(Table({{"a", 0, 1}}, -5)).Count(), 0);
  std::vector<uint8_t> shortFile(20, 0);
  EXPECT_EQ(Parse(shortFile).Count(), 0);
  // A name filling its 10 bytes ends there, not in the next field.
  std::vector<uint8_t> full = Table({{"", 0, 1}});
  std::memset(&full[32], 'x', 10);
  full[42] = 0x41;
  EXPECT_EQ(Parse(full).Record(0).name, "xxxxxxxxxx");
  // Bits outside the flag set are never taken.
  const CVoiceFlagTable bits = Parse(Table({{"a", 0, -1}, {"b", 0, 524288}, {"c", 0, 524287}}));
  EXPECT_EQ(bits.Record(0).bit, -1);
  EXPECT_EQ(bits.Record(1).bit, -1);
  EXPECT_EQ(bits.Record(2).bit, 524287);
}

}  // namespace

namespace {

TEST(VoiceFlagTable, UnlockRules) {
  const CVoiceFlagTable t = Parse(Table({{"a", 0, 10}, {"a2", 1, 11}, {"a3", 2, 12}, {"b", 0, 13}}));
  auto heardThird = [](int bit) { return bit == 12; };
  auto var = [](int n) { return n == 7 ? 1 : 0; };
  const struct { int control, record; bool unlocked; } cases[] = {
      {0, -1, true},   // always, even without a voice in the table
      {-1, -1, true},  // an unknown variable counts as always
      {1, 0, true},    // only the third take of the group was heard
      {1, 3, false},
      {1, -1, false},  // rule 1 without a record stays locked
      {7, 3, true},    // variable 7 is set
      {8, 0, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VoiceEntryUnlocked(t, c.control, c.record, heardThird, var), c.unlocked) << c.control << " " << c.record;
}

}  // namespace
