// The program's diagnostic files: written in the game folder when it can be,
// never through a link and never into a pipe.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "host/host_diag_file.h"
#include "support/scratch.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DiagnosticFile, WritesAndAppendsOnlyToRegularFiles) {
  ScratchDir dir;
  dir.Write("wmlog.txt", "old text");
  FILE* f = HostOpenDiagnosticFile("wmlog.txt", "w");
  ASSERT_NE(f, nullptr);
  std::fputs("one", f);
  std::fclose(f);
  f = HostOpenDiagnosticFile("wmlog.txt", "a");
  ASSERT_NE(f, nullptr);
  std::fputs("two", f);
  std::fclose(f);
  EXPECT_EQ(ReadAll("wmlog.txt"), "onetwo");
  // A pipe in its place is refused at once (the open used to wait for a
  // reader for ever); a link is not written through, nor is its target cut.
  ASSERT_EQ(mkfifo("selectlog.txt", 0600), 0);
  EXPECT_EQ(HostOpenDiagnosticFile("selectlog.txt", "a"), nullptr);
  EXPECT_EQ(HostOpenDiagnosticFile("selectlog.txt", "w"), nullptr);
  dir.Write("kept/target.txt", "keep");
  ASSERT_EQ(symlink((dir.Path() + "/kept/target.txt").c_str(), "debuglog666.txt"), 0);
  EXPECT_EQ(HostOpenDiagnosticFile("debuglog666.txt", "w"), nullptr);
  EXPECT_EQ(ReadAll("kept/target.txt"), "keep");
}

}  // namespace
