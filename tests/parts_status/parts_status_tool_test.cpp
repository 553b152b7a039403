// zav-parts with a status or party list: the graphs grow in over the list's
// effect time and the plates show the tool's values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/scratch.h"
#include "writers/dwq_writer.h"
#include "writers/list_writer.h"
#include "writers/png_io.h"

namespace {

struct Png {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x] & 0xFFFFFF; }
};

Png Read(const std::string& path) {
  Png p;
  EXPECT_TRUE(ReadPngXrgb(path, &p.w, &p.h, &p.px)) << path;
  return p;
}

int PartsTool(const std::string& dir, const std::string& args) {
  const std::string cmd = std::string(ZAV_BINARY_DIR) + "/bin/zav-parts " + dir + " " + args + " >/dev/null 2>&1";
  return std::system(cmd.c_str());
}

TEST(PartsStatusTool, GraphsGrowInOverTheEffectTime) {
  ScratchDir dir;
  ASSERT_TRUE(WriteListFile("init/graph.xtx",
                            "effectTime 10\nset1_1PrintX 10\nset1_1PrintY 10\nset1_1SizeX 200\nset1_1SizeY 8\n"
                            "set1_1ColorR 255\nset1_1ColorG 0\nset1_1ColorB 0\npartsValue1_1 50\n",
                            false));
  ASSERT_EQ(PartsTool(dir.Path(), "graph --frames 20 --shot 1:a.png --shot 6:b.png --shot 20:c.png"), 0);
  // Value 50 of 100 on 200 pixels: 100 long once grown, growing from 0.
  auto length = [](const Png& p) {
    int n = 0;
    for (int x = 0; x < p.w; ++x) n += p.At(x, 12) == 0xFF0000u;
    return n;
  };
  EXPECT_EQ(length(Read("a.png")), 0);
  const int middle = length(Read("b.png"));
  EXPECT_GT(middle, 0);
  EXPECT_LT(middle, 100);
  EXPECT_EQ(length(Read("c.png")), 100);
}

TEST(PartsStatusTool, PartyPlatesShowTheToolsValues) {
  ScratchDir dir;
  // Ten 4 x 4 digit cells whose pixels hold 0x10 x (digit + 1) in red.
  DwqImage digits;
  digits.w = 40;
  digits.h = 4;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 40; ++x) digits.px.push_back(static_cast<uint32_t>(0x10 * (x / 4 + 1)) << 16);
  digits.mask.assign(digits.px.size(), 255);
  dir.Write("dwq/sys/digits.dwq", BuildDwq(DwqKind::kBmp, digits));
  ASSERT_TRUE(WriteListFile("init/party.xtx",
                            "printNumber 2\npartyNumber 2\npartyAreaSizeY 10\nstatus1SuujiSizeX 4\n"
                            "status1SuujiSizeY 4\nstatus1suujiFilename digits\nstatus1keta 2\n"
                            "partsValue1_1 37\npartsValue2_1 5\npartsMember2 0\n",
                            false));
  ASSERT_EQ(PartsTool(dir.Path(), "party --frames 2 --shot 2:p.png"), 0);
  const Png p = Read("p.png");
  auto digit = [&](int x, int y) { return static_cast<int>(p.At(x, y) >> 16) / 0x10 - 1; };
  // Plate 1 shows member 1's 37; plate 2 (member 0) is not drawn.
  EXPECT_EQ(digit(1, 1), 3);
  EXPECT_EQ(digit(5, 1), 7);
  EXPECT_EQ(p.At(5, 11), p.At(30, 30));
}

}  // namespace
