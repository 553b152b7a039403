// Progress tables: seen marks by weight, completion and percentages, and
// node ids outside the charts touching no table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modes/chart/chart_data.h"
#include "modes/chart/chart_progress.h"
#include "support/scratch.h"

namespace {

TEST(ChartProgress, PercentRules) {
  struct Row {
    int seen, total, want;
  } rows[] = {{3, 4, 75}, {199, 200, 99}, {1, 1000, 1}, {0, 10, 0}, {5, 5, 100}, {0, 0, 0}};
  for (const Row& r : rows) EXPECT_EQ(CChartProgress::Percent(r.seen, r.total), r.want) << r.seen << "/" << r.total;
}

TEST(ChartProgress, SeenMarksByWeight) {
  ScratchDir dir;
  // Node 1 weight 1, node 2 weight 3: four weight units in chart 1; chart 2
  // holds 1005 of weight 1.
  dir.Write("chart/chart1.xtx", "1800 @1 1 0 0 2 @2 3 0 0");
  dir.Write("chart/chart2.xtx", "1800 @1005 1 0 0");
  CChartData a(0, 0), b(1, 0);
  const std::vector<const CChartData*> charts{&a, &b};
  CChartProgress p(1000, 2);
  p.ComputePercents(charts);
  EXPECT_EQ(p.ChartWeightSum(0), 4);

  p.MarkSeen(charts, 2, 0);  // part 0 of a weighted node marks nothing
  EXPECT_FALSE(p.IsSeen(2));
  p.MarkSeen(charts, 2, 1);
  p.MarkSeen(charts, 2, 3);
  p.MarkSeen(charts, 2, 9);  // beyond the parts: nothing
  EXPECT_EQ(p.Seen()[2], 0x05);
  EXPECT_FALSE(p.IsComplete(charts, 2));
  p.MarkSeen(charts, 1, 5);  // weight 1: bit 0 whatever the part
  EXPECT_EQ(p.Seen()[1], 1);
  EXPECT_EQ(p.ChartPercent(0), 75);
  EXPECT_EQ(p.TotalPercent(), 60);  // 3 of 5
  p.MarkSeen(charts, 2, 2);
  EXPECT_TRUE(p.IsComplete(charts, 2));
  EXPECT_EQ(p.ChartPercent(0), 100);
  EXPECT_EQ(p.ChartPercent(1), 0);
  EXPECT_TRUE(p.IsComplete(charts, 700));  // in no chart
}

TEST(ChartProgress, OutOfRangeIdsTouchNothing) {
  CChartProgress p(1000, 1);
  const std::vector<const CChartData*> none;
  const std::vector<uint8_t> seen = p.Seen();
  const std::vector<uint32_t> open = p.Open();
  for (int id : {-1, 1000, 1023, 2000000000, -2147483647 - 1}) {
    p.MarkSeen(none, id, 0);
    p.SetOpen(id, false);
    EXPECT_FALSE(p.IsOpen(id));
    EXPECT_FALSE(p.IsSeen(id));
  }
  EXPECT_EQ(p.Seen(), seen);
  EXPECT_EQ(p.Open(), open);
  p.SetOpen(999, false);
  EXPECT_FALSE(p.IsOpen(999));
  EXPECT_EQ(p.Open()[31], ~(1u << (999 % 32)));
  p.SetOpen(999, true);
  EXPECT_TRUE(p.IsOpen(999));
}

}  // namespace
