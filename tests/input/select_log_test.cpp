// The automatic choice walker: every combination once, in depth-first order.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/input/select_log.h"
#include "host/headless/headless_backend.h"
#include "host/host_text.h"
#include "support/scratch.h"

namespace {

std::string ReadAll(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// One walk through a story: story(pick) asks its choices through pick.
std::vector<int> Walk(CSelectLog* log, const std::function<void(const std::function<int(int)>&)>& story) {
  std::vector<int> answers;
  log->answered = 0;
  story([&](int n) {
    const int a = log->GetNextSelect(n);
    answers.push_back(a);
    return a;
  });
  return answers;
}

TEST(SelectLog, TwoChoicesOfTwo) {
  ScratchDir dir;
  HostUseHeadless(HostHeadlessOptions());
  CSelectLog log;
  auto story = [](const std::function<int(int)>& pick) {
    pick(2);
    pick(2);
  };
  const std::vector<std::vector<int>> want = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 0}};
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(Walk(&log, story), want[i]) << "walk " << i + 1;
    if (i == 1) log.WriteLog();
  }
  EXPECT_EQ(log.finished, 1);
  // The date of the headless calendar, then the second walk's answers + 1.
  EXPECT_EQ(ReadAll("selectlog.txt"), std::string(SjisLiteral("\n2000年 1月 1日 12:0:0\n")) + "\r\nSELECT:-[1] -[2] ");
}

TEST(SelectLog, ChoicesThatOnlySomeBranchesMeet) {
  ScratchDir dir;
  CSelectLog log;
  // Option 1 of the first choice leads to a choice of three.
  auto story = [](const std::function<int(int)>& pick) {
    if (pick(2) == 1) pick(3);
  };
  const std::vector<std::vector<int>> want = {{0}, {1, 0}, {1, 1}, {1, 2}, {0}};
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(Walk(&log, story), want[i]) << "walk " << i + 1;
}

TEST(SelectLog, APathDeeperThanTheRecordEndsTheWalking) {
  ScratchDir dir;
  CSelectLog log;
  auto story = [](const std::function<int(int)>& pick) {
    for (int i = 0; i < CSelectLog::kCapacity + 6; ++i) pick(2);
  };
  const std::vector<int> first = Walk(&log, story);
  EXPECT_EQ(first, std::vector<int>(CSelectLog::kCapacity + 6, 0));
  EXPECT_EQ(log.length, CSelectLog::kCapacity);
  EXPECT_EQ(log.finished, 1);
  // The log line stays inside its 1024 bytes: the entries that fit.
  log.WriteLog();
  EXPECT_EQ(Walk(&log, story), first);
  const std::string text = ReadAll("selectlog.txt");
  const size_t at = text.find("\r\nSELECT:");
  ASSERT_NE(at, std::string::npos);
  const std::string line = text.substr(at);
  EXPECT_LT(line.size(), 1024u);
  EXPECT_EQ(line.size(), 9u + 5u * 202u);  // "\r\nSELECT:" and 202 entries "-[1] "
}

TEST(SelectLog, NoLogFileStillWalks) {
  ScratchDir dir;
  dir.MakeDir("selectlog.txt");  // a folder where the file would be
  CSelectLog log;
  EXPECT_EQ(log.GetNextSelect(3), 0);
  log.WriteLog();
}

}  // namespace
