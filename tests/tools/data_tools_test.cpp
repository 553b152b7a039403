// The data tools end to end, as a user runs them: pack a tree, read every
// file back through the engine's file access, print settings lists.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/scratch.h"
#include "writers/list_writer.h"

namespace {

std::string Tool(const char* name) { return std::string(ZAV_BINARY_DIR) + "/bin/" + name; }

// Runs a command line and returns its standard output; status gets the exit code.
std::string RunCommand(const std::string& cmd, int* status) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof(buf), p)) > 0) out.append(buf, n);
  const int rc = pclose(p);
  *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  return out;
}

std::string Quote(const std::string& s) { return "'" + s + "'"; }

TEST(DataTools, PackThenCatGivesBackEveryFile) {
  ScratchDir dir;
  const std::string src = dir.Path() + "/src";
  std::string big;
  for (int i = 0; i < 70000; ++i) big.push_back(static_cast<char>(i * 7));
  dir.Write("src/dwq/bg01.dwq", big);
  dir.Write("src/dwq/an/an123456.dwq", "anime");
  dir.Write("src/spt/empty.txt", "");
  dir.Write("src/init/game.xtx", "frameTime 50");
  dir.Write("src/ev/表示/表.txt", "kanji");
  dir.MakeDir("game");
  int rc = -1;
  RunCommand(Tool("zav-pack") + " " + Quote(src) + " " + Quote(dir.Path() + "/game/iospack.qoz"), &rc);
  ASSERT_EQ(rc, 0);
  struct Case {
    const char* path;  // data path (Shift-JIS)
    std::string expect;
  } cases[] = {{"dwq\\bg01.dwq", big},
               {"DWQ\\BG01.DWQ", big},
               {"dwq\\an\\an123456.dwq", "anime"},
               {"spt\\empty.txt", ""},
               {"init\\game.xtx", "frameTime 50"},
               {"ev\\\x95\x5C\x8e\xa6\\\x95\x5C.txt", "kanji"}};
  for (const std::string& game : {dir.Path() + "/game", src}) {  // archive, then the plain folders
    for (const Case& c : cases) {
      std::string out = RunCommand(Tool("zav-cat") + " " + Quote(game) + " " + Quote(c.path), &rc);
      EXPECT_EQ(rc, 0) << game << " " << c.path;
      EXPECT_EQ(out, c.expect) << game << " " << c.path;
    }
    RunCommand(Tool("zav-cat") + " " + Quote(game) + " 'dwq\\missing.dwq' 2>/dev/null", &rc);
    EXPECT_EQ(rc, 1);
  }
}

TEST(DataTools, SetupPrintsTheSamePairsFromBothForms) {
  ScratchDir dir;
  const std::string text = "windowSizeX,800\r\nwindowSizeY 600\nwindowTitle ,odd\n";
  ASSERT_TRUE(WriteListFile(dir.Path() + "/plain/init/game.xtx", text, false));
  ASSERT_TRUE(WriteListFile(dir.Path() + "/inv/init2/game.fxf", text, true));
  int rc = -1;
  const std::string a = RunCommand(Tool("zav-setup") + " " + Quote(dir.Path() + "/plain") + " game", &rc);
  ASSERT_EQ(rc, 0);
  const std::string b = RunCommand(Tool("zav-setup") + " " + Quote(dir.Path() + "/inv") + " game", &rc);
  ASSERT_EQ(rc, 0);
  EXPECT_EQ(a, "windowSizeX=800\nwindowSizeY=600\nwindowTitle=\n");  // "odd" has no value
  EXPECT_EQ(a, b);
  // zav-list turns one form into the other and back.
  RunCommand(Tool("zav-list") + " decode " + Quote(dir.Path() + "/inv/init2/game.fxf") + " " + Quote(dir.Path() + "/t.xtx"),
      &rc);
  ASSERT_EQ(rc, 0);
  std::FILE* f = std::fopen((dir.Path() + "/t.xtx").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  char buf[256] = {};
  std::fread(buf, 1, sizeof(buf) - 1, f);
  std::fclose(f);
  EXPECT_EQ(std::string(buf), text);
}

TEST(DataTools, ToolsPrintUsageOnBadArguments) {
  for (const char* t : {"zav-pack", "zav-cat", "zav-list", "zav-setup"}) {
    int rc = -1;
    RunCommand(Tool(t) + " 2>/dev/null", &rc);
    EXPECT_EQ(rc, 2) << t;
  }
}

}  // namespace
