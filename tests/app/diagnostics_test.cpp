// What a game's author sees on the terminal: a working game says nothing, a
// settings value the engine cannot take as it stands is named once with its
// list, line and key, and a list saved in the wrong encoding is named.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/scratch.h"

namespace {

const std::string kBuild = ZAV_BINARY_DIR;
const std::string kSource = ZAV_SOURCE_DIR;

// Runs zav headless in the scratch folder; its output in out and err.
int RunZav(const std::string& args, std::string* out, std::string* err) {
  const int raw = std::system((kBuild + "/zav --headless " + args + " >out.txt 2>err.txt").c_str());
  *out = ReadTextFile("out.txt");
  *err = ReadTextFile("err.txt");
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(Diagnostics, TheDemoPlayedThroughPrintsNothing) {
  ScratchDir dir;
  setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
  unsetenv("ZAV_DEBUG");
  ASSERT_EQ(std::system((kSource + "/scripts/build-demo " + kBuild + " " + dir.Path() + "/demo >build.log 2>&1").c_str()),
            0)
      << ReadTextFile("build.log");
  std::string out, err;
  // Two starts: the first makes the save files, the second reads them.
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(RunZav("--frames 20000 --input " + kSource + "/demo/demo.input demo", &out, &err), 0) << err;
    EXPECT_EQ(out, "") << "run " << run;
    // Every picture the demo's scripts and screens name is in its archive.
    EXPECT_EQ(err, "") << "run " << run;
  }
  // With the switch the developer's notes (the probes among them) are there.
  setenv("ZAV_DEBUG", "1", 1);
  RunZav("--frames 200 demo", &out, &err);
  unsetenv("ZAV_DEBUG");
  EXPECT_EQ(out, "");
  EXPECT_NE(err.find("debug: [openfile:: iospacktype open:ret err : ]"), std::string::npos) << err;
}

TEST(Diagnostics, SettingsValuesTheEngineDoesNotTakeAreNamedOnce) {
  ScratchDir dir;
  setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
  unsetenv("ZAV_DEBUG");
  dir.Write("game/init/game.xtx", "frameTime 0\r\nwindowTitle test\r\nhighVersion one\r\n");
  dir.Write("game/init/PrintMessage.xtx", "fontSize abc\r\nprintX 60x\r\n\r\nprintY 99999\r\n");
  // A name-colour list saved as UTF-8.
  dir.Write("game/spt/namecol.xtx", "案内 255 0 0\r\n");
  std::string out, err;
  dir.Write("sys.zs", "msg \"a\"\n");
  ASSERT_EQ(std::system((kBuild + "/bin/zav-script -o game sys.zs").c_str()), 0);
  RunZav("--frames 30 game", &out, &err);
  EXPECT_EQ(out, "");
  const struct {
    const char* line;
  } expected[] = {
      {"zav: init\\game.xtx:1: frameTime \"0\" is out of range; 1 is used\n"},
      {"zav: init\\game.xtx:3: highVersion \"one\" is not a number; 0 is used\n"},
      {"zav: init\\PrintMessage.xtx:1: fontSize \"abc\" is not a number; 0 is used\n"},
      {"zav: init\\PrintMessage.xtx:2: printX \"60x\" is not a number; 60 is used\n"},
      {"zav: init\\PrintMessage.xtx:4: printY \"99999\" puts the text off the screen (600 high)\n"},
  };
  for (const auto& e : expected) EXPECT_EQ(Count(err, e.line), 1u) << e.line << err;
  EXPECT_EQ(Count(err, "zav: spt\\namecol.xtx: not Shift-JIS text"), 1u) << err;
  // A list the game lacks is named once (its box), not once more by the
  // reader.
  EXPECT_EQ(Count(err, "init\\mainControl.xtx"), 1u) << err;
  // Each value is named once, though several readers look at it.
  for (const char* key : {"frameTime", "highVersion", "fontSize", "printX", "printY"})
    EXPECT_EQ(Count(err, std::string(" ") + key + " \""), 1u) << key << "\n" << err;
}

}  // namespace
