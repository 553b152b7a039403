// The demo played twice: the first run's read messages are in the system
// file of the save folder when the second one starts, and it still holds
// them (and one more run's saves) when that one ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "saves/common_system_file.h"
#include "support/demo_run.h"
#include "support/scratch.h"

namespace {



// The read marks set in a system file image.
int ReadMarks(const uint8_t* image) {
  int n = 0;
  for (size_t i = 2112 + 32; i < 2112 + 32800; ++i) n += __builtin_popcount(image[i]);
  return n;
}

TEST(DemoSaves, ASecondRunFindsWhatTheFirstOneRead) {
  ScratchDir dir;
  ASSERT_TRUE(BuildDemo(dir));
  ASSERT_NE(PlayDemo(DemoInput("demo.input"), 20000, {}).status, -1);
  const std::vector<uint8_t> first = ReadBinaryFile("demo/sav/sysfile.sav");
  ASSERT_EQ(first.size(), CCommonSystemFile::kFileBytes);
  CCommonSystemFile file;
  std::string problem;
  ASSERT_TRUE(file.ReadImage(first.data(), first.size(), &problem)) << problem;
  const int marks = ReadMarks(first.data());
  EXPECT_GT(marks, 0);
  const int saves = file.saveCount;
  EXPECT_GT(saves, 0);

  PlayDemo(DemoInput("demo.input"), 20000, {});
  const std::vector<uint8_t> second = ReadBinaryFile("demo/sav/sysfile.sav");
  ASSERT_EQ(second.size(), CCommonSystemFile::kFileBytes);
  ASSERT_TRUE(file.ReadImage(second.data(), second.size(), &problem)) << problem;
  EXPECT_EQ(ReadMarks(second.data()), marks);
  EXPECT_GT(file.saveCount, saves);
  // The first run took the data's copy (its own file was not there yet,
  // which is no fault and says nothing); no box was shown and nothing was
  // found damaged.
  std::ifstream errors("errors.txt");
  const std::string text((std::istreambuf_iterator<char>(errors)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.find("sysfile"), std::string::npos) << text;
  EXPECT_EQ(text.find('['), std::string::npos) << text;
}

}  // namespace
