// Route chart files: the layout reader and writer over the edge cases of the
// format, the node slot file against bytes laid out here by hand, damaged
// slot files, and the seen and passed tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "modes/chart/chart_data.h"
#include "modes/chart/chart_progress.h"
#include "modes/chart/chart_slot_codec.h"
#include "support/scratch.h"

namespace {

// Appends the word low byte first, as the slot file stores it: 7088 (0x1BB0) becomes B0 1B 00 00.
// The cast to unsigned comes before the shift so that a negative value such as -3 yields its two's
// complement bytes.
void Put32(std::vector<uint8_t>& b, int32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
}

// The name does more than label a row: the test body compares it to pick the row's extra checks,
// so renaming a row without its branch silently drops them.
struct LayoutCase {
  const char* name;
  const char* text;
  const char* saved;  // what Save writes
};

// Each row is read, checked by its own lines below, and written back.
const LayoutCase kLayouts[] = {
    {"height600", "600\r\n@1 1 10 20\r\n", "1800\r\n@1 1 10 20\r\n"},
    {"weight0", "2000 @2 0 5 6", "2000\r\n@2 1 5 6\r\n"},
    {"links", "1800 @3 1 0 0 5 -1 abc 7", "1800\r\n@3 1 0 0 5 -1 7 abc\r\n"},
    {"twoVars", "1800 @4 1 0 0 $first $second", "1800\r\n@4 1 0 0 $second\r\n"},
    {"unseen", "1800 @5 1 0 0 !one plain !two", "1800\r\n@5 1 0 0 plain !one !two\r\n"},
    {"onlyUnseen", "1800\n@6 1 1 1 !a !b", "1800\r\n@6 1 1 1 !a !b\r\n"},
    {"wordsBeforeNodes", "1800 stray 9 @7 3 1 2", "1800\r\n@7 3 1 2\r\n"},
    {"tooManyWords", "1800 @8 1 0 0 a b c d !w !x !y !z", "1800\r\n@8 1 0 0 a b c !w !x !y\r\n"},
    {"empty", "", "1800\r\n"},
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LayoutCase; without it a failing row is printed as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class ChartLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ChartLayout, ReadsAndWritesBack) {
  ScratchDir dir;
  // The limit is set on the class and must be in place before a chart is built. It counts plain
  // and "!" words apart: tooManyWords keeps a b c and !w !x !y, and loses d and !z.
  CChartData::SetDescMax(3);
  const LayoutCase& c = GetParam();
  dir.MakeDir("chart");
  // The "empty" row writes no file at all, so the chart starts from a missing layout and Save
  // still has to produce the default height.
  if (*c.text) dir.Write("chart/chart1.xtx", c.text);
  {
    // This chart reads the hand-written text and saves over it. The second chart below then reads
    // the saved form, so the checks by name cover the whole round trip.
    CChartData chart(0, 0);
    EXPECT_TRUE(chart.Save());
  }
  EXPECT_EQ(ReadTextFile(dir.Path() + "/chart/chart1.xtx"), c.saved);
  CChartData chart(0, 0);
  const std::string name = c.name;
  if (name == "height600") {
    EXPECT_EQ(chart.Height(), 1800);
  }
  if (name == "weight0") {
    EXPECT_EQ(chart.Weight(0), 1);
  }
  if (name == "links") {
    // A word standing between links does not end the link list. LinkCount takes the node's index
    // in the chart, whereas GetLink and GetWord take its id.
    ASSERT_EQ(chart.LinkCount(0), 3);
    EXPECT_EQ(chart.GetLink(3, 0), 5);
    EXPECT_EQ(chart.GetLink(3, 1), -1);
    EXPECT_EQ(chart.GetLink(3, 2), 7);
    EXPECT_STREQ(chart.GetWord(3, 0, 0), "abc");
    EXPECT_EQ(chart.GetWord(3, 1, 0), nullptr);
  }
  if (name == "twoVars") {
    // Of several $ names on one node the last one read wins, which is why Save writes only
    // $second.
    EXPECT_STREQ(chart.ConditionName(0), "second");
  }
  if (name == "unseen") {
    // The last argument picks the word list: 0 for plain words, 1 for those marked "!". The mark
    // is stripped on reading, each list counts from 0, and an index past its end gives null.
    EXPECT_STREQ(chart.GetWord(5, 1, 1), "two");
    EXPECT_STREQ(chart.GetWord(5, 0, 0), "plain");
    EXPECT_EQ(chart.GetWord(5, 2, 1), nullptr);
  }
  if (name == "onlyUnseen") {
    EXPECT_EQ(chart.WordCount(0, 0), 0);
    EXPECT_STREQ(chart.GetWord(6, 0, 1), "a");
  }
  if (name == "wordsBeforeNodes") {
    // Words and numbers ahead of the first @ belong to no node, so the 9 must not turn up as a
    // link of node 7.
    EXPECT_EQ(chart.NodeCount(), 1);
    EXPECT_EQ(chart.LinkCount(0), 0);
  }
  if (name == "empty") {
    // Node 0 of an empty chart is the zeroed spare entry: safe to read.
    EXPECT_EQ(chart.NodeCount(), 0);
    EXPECT_EQ(chart.LinkCount(chart.IndexOf(0)), 0);
    EXPECT_EQ(chart.Weight(chart.IndexOf(0)), 1);
    EXPECT_EQ(chart.GetWord(0, 0, 0), nullptr);
    // FindNode reports a missing id as -1, while IndexOf above still gives an index that can be
    // read.
    EXPECT_EQ(chart.FindNode(0), -1);
  }
}

// The row names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, ChartLayout, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChartLayoutBlock, PositionsAndLinksByBlock) {
  ScratchDir dir;
  // Chart 2 (index 1) owns 1000..1999; link 5 points into chart 1.
  dir.Write("chart/chart2.xtx", "1800 @1001 1 30 40 1002 5 @1002 1 70 80");
  CChartData chart(1, 0);
  EXPECT_EQ(chart.GetNodePos(1002).x, 70);
  EXPECT_EQ(chart.GetNodePos(5).x, 0);          // another chart's id
  EXPECT_EQ(chart.GetNodePos(1500).y, 40);      // in the block, no node: node 0
  EXPECT_EQ(chart.GetLinkPos(1001, 0).y, 80);   // same chart
  EXPECT_EQ(chart.GetLinkPos(1001, 1).x, 30);   // other chart: own x ...
  EXPECT_EQ(chart.GetLinkPos(1001, 1).y, 1600); // ... at 1600
  EXPECT_EQ(chart.GetLink(2000, 0), 1001);      // outside the block
  EXPECT_EQ(chart.HighestId(), 1002);
  chart.SetNodePos(5, 1, 1);                    // ignored
  chart.SetNodePos(1002, 9, 9);
  EXPECT_EQ(chart.GetNodePos(1002).y, 9);
}

// Places the screen adds scroll, offsets and sizes to, and the height it
// adds the bottom space to: held to the settings' place range, at the int
// limits and beyond them, with one line naming the layout.
TEST(ChartLayoutBlock, PlacesAndHeightAtTheIntLimitsAreHeld) {
  ScratchDir dir;
  // Node 1 sits at the int limits, node 2 is too large for an int and so must not wrap while being
  // parsed, and node 3 lies exactly on the bound. The lone 2 after node 1's place is a link.
  dir.Write("chart/chart1.xtx",
            "2147483647 @1 1 2147483647 -2147483648 2 @2 1 99999999999 -99999999999 @3 1 65536 -65536");
  // Capturing has to start before the chart is built, because the messages are written during
  // loading.
  testing::internal::CaptureStderr();
  CChartData chart(0, 0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(chart.Height(), 65536);
  for (int id : {1, 2, 3}) {
    EXPECT_EQ(chart.GetNodePos(id).x, 65536) << id;
    EXPECT_EQ(chart.GetNodePos(id).y, -65536) << id;
  }
  EXPECT_NE(err.find("height 2147483647 is held to 65536"), std::string::npos) << err;
  EXPECT_NE(err.find("node places beyond 65536 pixels are held to it"), std::string::npos) << err;
  chart.SetNodePos(3, INT32_MIN, INT32_MAX);
  EXPECT_EQ(chart.GetNodePos(3).x, -65536);
  EXPECT_EQ(chart.GetNodePos(3).y, 65536);
}

TEST(ChartLayoutBlock, InvertedFileIsSavedPlain) {
  ScratchDir dir;
  std::string text = "1900 @1 2 3 4 word";
  // Taking each byte from 255 is its own inverse: '1' (49) is stored as 206, and 255 - 206 gives
  // 49 again.
  for (char& c : text) c = static_cast<char>(255 - static_cast<unsigned char>(c));
  dir.Write("chart/chart1.fxf", text);
  CChartData chart(0, 1);
  EXPECT_EQ(chart.Height(), 1900);
  ASSERT_TRUE(chart.Save());
  EXPECT_EQ(ReadTextFile(dir.Path() + "/chart/chart1.xtx"), "1900\r\n@1 2 3 4 word\r\n");
}

TEST(ChartLayoutBlock, BackupNeverOverwrites) {
  ScratchDir dir;
  dir.Write("chart/chart1.xtx", "1800 @1 1 0 0");
  CChartData chart(0, 0);
  // The date and time parts are joined without zero padding, so 2026, 1, 2 gives 202612, and 2026,
  // 1, 12 reads the same as 2026, 11, 2.
  EXPECT_EQ(CChartData::BackupName(1, 2026, 1, 2, 3, 4, 5), "chart\\bak\\chart1_202612_345");
  const std::string a = chart.Backup();
  // Two backups in a row usually fall within the same second, so the time alone cannot keep their
  // names apart.
  const std::string b = chart.Backup();
  ASSERT_FALSE(a.empty());
  ASSERT_FALSE(b.empty());
  EXPECT_NE(a, b);
}

// The three sections of a slot file with the packing examples, laid out here
// word by word: variables 5 and 9 set, route byte 600 = 2, open bits all set.
TEST(ChartSlotFile, MatchesHandLaidBytes) {
  std::vector<int32_t> vars(1000, 0);
  vars[5] = 77;
  vars[9] = -3;
  std::vector<uint8_t> route(1008, 0);
  route[600] = 2;
  std::vector<uint32_t> open(32, 0xFFFFFFFFu);
  std::vector<uint8_t> record(kChartRecordSize, 0);
  FrameChartRecord(record.data());

  std::vector<uint8_t> want;
  Put32(want, 7088);
  Put32(want, 2);
  Put32(want, 0);
  Put32(want, 0);
  // The explicit length 16 keeps the trailing zero bytes, which a plain C string would lose.
  for (char c : std::string("GAMESTATUS\0\0\0\0\0\0", 16)) want.push_back(static_cast<uint8_t>(c));
  want.resize(kChartRecordSize, 0);
  Put32(want, 8 * 4);
  // A 0 is followed by the length of a run of zeros; other words stand for themselves. Five zeros,
  // 77 at index 5, three zeros, -3 at index 9 and 990 zeros make up the 1000 variables.
  for (int32_t w : {0, 5, 77, 0, 3, -3, 0, 990}) Put32(want, w);
  // 600 zeros, the byte 2, then 407 zeros up to 1008 (255 + 152).
  Put32(want, 11);
  for (int b : {0, 255, 0, 255, 0, 90, 2, 0, 255, 0, 152}) want.push_back(static_cast<uint8_t>(b));
  // Section lengths are in bytes, so this is two words. Here the run marker is -1, a word with all
  // bits set, followed by the count of such words.
  Put32(want, 8);
  Put32(want, -1);
  Put32(want, 32);

  EXPECT_EQ(BuildChartSlotFile(record.data(), vars.data(), route.data(), route.size(), open.data(), open.size()),
            want);

  ChartSlotContents c;
  // The caller sizes both tables beforehand. Filling them with values the file does not hold shows
  // that parsing writes the runs out too, instead of relying on cleared memory.
  c.route.assign(1008, 9);
  c.open.assign(32, 0);
  std::string why;
  ASSERT_TRUE(ParseChartSlotFile(want.data(), want.size(), &c, &why)) << why;
  EXPECT_EQ(c.vars, vars);
  EXPECT_EQ(c.vars_set, 1000);
  EXPECT_EQ(c.route, route);
  EXPECT_EQ(c.open, open);
}

TEST(ChartSlotFile, PackingExamples) {
  const std::vector<int32_t> zeros(1000, 0);
  EXPECT_EQ(EncodeChartVars(zeros.data(), 1000), (std::vector<int32_t>{0, 1000}));
  std::vector<uint8_t> route(601, 0);
  route[600] = 2;
  EXPECT_EQ(EncodeChartRoute(route.data(), route.size()), (std::vector<uint8_t>{0, 255, 0, 255, 0, 90, 2}));
  const std::vector<uint32_t> open{0xFFFFFFFFu, 0xFFFFFFFFu, 5, 0xFFFFFFFFu};
  EXPECT_EQ(EncodeChartOpen(open.data(), open.size()), (std::vector<int32_t>{-1, 2, 5, -1, 1}));
  // Decoding stops at the table's end and ignores empty runs.
  uint8_t table[4] = {7, 7, 7, 7};
  // 0, 0 is an empty run, 3 goes to entry 0, the run of 200 is cut to the three entries left, and
  // the 9 finds no room.
  const uint8_t in[] = {0, 0, 3, 0, 200, 9};
  DecodeChartRoute(in, sizeof(in), table, 4);
  EXPECT_EQ(std::vector<uint8_t>(table, table + 4), (std::vector<uint8_t>{3, 0, 0, 0}));
  uint32_t words[2] = {1, 1};
  const int32_t win[] = {-1, 0, -1, 5};
  DecodeChartOpen(win, 4, words, 2);
  EXPECT_EQ(words[0], 0xFFFFFFFFu);
  EXPECT_EQ(words[1], 0xFFFFFFFFu);
}

// A small valid file for the damage cases; its 16 route bytes and 4 open words match the tables
// sized there, so a refusal can come only from the damage.
std::vector<uint8_t> GoodSlot() {
  std::vector<int32_t> vars(1000, 0);
  vars[1] = 4;
  std::vector<uint8_t> route(16, 0);
  std::vector<uint32_t> open(4, 0xFFFFFFFFu);
  std::vector<uint8_t> record(kChartRecordSize, 0);
  FrameChartRecord(record.data());
  return BuildChartSlotFile(record.data(), vars.data(), route.data(), 16, open.data(), 4);
}

TEST(ChartSlotFile, DamagedFilesAreRefused) {
  struct Damage {
    const char* what;
    void (*apply)(std::vector<uint8_t>&);
  };
  // Offsets 0, 4 and 16 are the size word, the version and the first letter of the name. Setting
  // byte 3 of the first section's length to 0x7f claims over two billion bytes, far more than the
  // file has.
  const Damage damages[] = {
      {"cut in the record", [](std::vector<uint8_t>& b) { b.resize(100); }},
      {"cut in a section", [](std::vector<uint8_t>& b) { b.pop_back(), b.pop_back(), b.pop_back(); }},
      {"no length word", [](std::vector<uint8_t>& b) { b.resize(kChartRecordSize + 2); }},
      {"wrong size word", [](std::vector<uint8_t>& b) { b[0] = 1; }},
      {"wrong version", [](std::vector<uint8_t>& b) { b[4] = 3; }},
      {"wrong name", [](std::vector<uint8_t>& b) { b[16] = 'X'; }},
      {"huge section", [](std::vector<uint8_t>& b) { b[kChartRecordSize + 3] = 0x7f; }},
      {"trailing bytes", [](std::vector<uint8_t>& b) { b.push_back(0); }},
  };
  for (const Damage& d : damages) {
    std::vector<uint8_t> b = GoodSlot();
    d.apply(b);
    ChartSlotContents c;
    c.route.assign(16, 0);
    c.open.assign(4, 0);
    std::string why;
    EXPECT_FALSE(ParseChartSlotFile(b.data(), b.size(), &c, &why)) << d.what;
    EXPECT_FALSE(why.empty()) << d.what;
  }
}

TEST(ChartSharedTables, ShortSeenFileAndRoundTrip) {
  ScratchDir dir;
  dir.Write("sav/mita.dat", std::string("\x01\x02\x03\x04\x05\x06", 6));  // one word and a half
  // Ten nodes get rounded-up tables: 12 seen bytes, 16 route bytes and 4 open words.
  CChartProgress p(10, 1);
  p.LoadShared("sav\\mita.dat", "sav\\tsuka.dat");
  EXPECT_EQ(p.Seen()[3], 4);
  EXPECT_EQ(p.Seen()[4], 0);  // the half word is not read
  EXPECT_EQ(p.Seen().size(), 12u);
  EXPECT_EQ(p.Route().size(), 16u);
  EXPECT_EQ(p.Open().size(), 4u);
  p.Passed()[9] = 3;
  ASSERT_TRUE(p.SaveShared("sav\\mita.dat", "sav\\tsuka.dat"));
  EXPECT_EQ(ReadTextFile(dir.Path() + "/sav/mita.dat").size(), 12u);
  // The passed table is saved at exactly one byte per node, 10 here, while the seen table is
  // written at its rounded size of 12.
  EXPECT_EQ(ReadTextFile(dir.Path() + "/sav/tsuka.dat"), std::string("\0\0\0\0\0\0\0\0\0\x03", 10));
}

}  // namespace
