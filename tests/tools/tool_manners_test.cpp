// Every program behaves as a Unix user expects: --help and -h print the usage
// on standard output and succeed, --version prints the version, a call with
// no arguments or a wrong one prints the usage on standard error with status
// 2 and nothing on standard output.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch.h"

namespace {

// Runs the built programs through the shell and checks their exit status, standard output and
// standard error. RunTool leaves both streams in files of fixed names in the current folder and
// reads them back, so a test makes its ScratchDir first and then works with relative names. Status
// 1 stands for bad input and 2 for a wrong call, and the tests keep the two apart.
const std::string kBuild = ZAV_BINARY_DIR;

// A program killed by a signal gives -1 or a shell status above 128, so it cannot pass for the 0,
// 1 or 2 that the tests expect.
struct Result {
  int status = -1;
  std::string out, err;
};

// The shell splits args, so "--no-such-option x y z" arrives as four arguments and "" as none.
// Input comes from /dev/null, so a tool that reads it meets the end of file instead of waiting at
// a terminal. Each call overwrites the two files of the call before.
Result RunTool(const std::string& program, const std::string& args) {
  Result r;
  const int raw = std::system((program + " " + args + " >out.txt 2>err.txt </dev/null").c_str());
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = ReadTextFile("out.txt");
  r.err = ReadTextFile("err.txt");
  return r;
}

// A directory iterator has no set order, so the list is sorted to report failures in a steady one.
// The program zav lies outside bin and is added after the sort, so it comes last.
std::vector<std::string> Programs() {
  std::vector<std::string> p;
  for (const auto& e : std::filesystem::directory_iterator(kBuild + "/bin"))
    if (e.path().filename().string().rfind("zav-", 0) == 0) p.push_back(e.path().string());
  std::sort(p.begin(), p.end());
  p.push_back(kBuild + "/zav");
  return p;
}

TEST(ToolManners, HelpVersionAndWrongCalls) {
  ScratchDir dir;
  const std::vector<std::string> programs = Programs();
  // Without this an empty bin folder would pass with next to nothing checked. As zav is counted
  // too, at least ten tools must be there.
  ASSERT_GT(programs.size(), 10u);
  for (const std::string& p : programs) {
    const std::string name = std::filesystem::path(p).filename().string();
    for (const char* help : {"--help", "-h"}) {
      const Result r = RunTool(p, help);
      EXPECT_EQ(r.status, 0) << name << " " << help;
      // Searching backwards from position 0 can match only at the very start, so a result of 0
      // means "begins with".
      EXPECT_EQ(r.out.rfind("usage: " + name, 0), 0u) << name << " " << help << ": " << r.out;
      EXPECT_EQ(r.err, "") << name << " " << help;
    }
    const Result v = RunTool(p, "--version");
    EXPECT_EQ(v.status, 0) << name;
    EXPECT_EQ(v.out.rfind(name + " ", 0), 0u) << name << ": " << v.out;
    std::vector<std::string> wrong = {"--no-such-option", "--no-such-option x y z"};
    if (name != "zav") wrong.push_back("");  // zav alone runs the game of its folder
    for (const std::string& args : wrong) {
      const Result r = RunTool(p, args);
      EXPECT_EQ(r.status, 2) << name << " '" << args << "': " << r.err;
      EXPECT_EQ(r.out, "") << name << " '" << args << "'";
      EXPECT_NE(r.err.find("usage: " + name), std::string::npos) << name << " '" << args << "': " << r.err;
    }
    // Nothing was written where the tool stood.
    for (const auto& e : std::filesystem::directory_iterator(dir.Path())) {
      // A stray file stays in the folder and is reported again for the programs that follow; the
      // first one named is the one that wrote it.
      const std::string f = e.path().filename().string();
      EXPECT_TRUE(f == "out.txt" || f == "err.txt") << name << " wrote " << f;
    }
  }
}

TEST(ToolManners, MissingInputsAreNamedAndNoFolderIsMadeUnasked) {
  ScratchDir dir;
  const std::string bin = kBuild + "/bin/";
  // Each command goes whole into RunTool's program argument. The four backslashes of the zav-cat
  // case are two in the string and one once the shell has read them.
  const struct {
    std::string cmd;
    const char* says;
  } cases[] = {
      {bin + "zav-pack nosuch out.qoz", "zav-pack: no folder nosuch"},
      {bin + "zav-list encode nosuch.xtx out.fxf", "zav-list: no file nosuch.xtx"},
      {bin + "zav-cat nosuch spt\\\\sys.spt", "zav-cat: no folder nosuch"},
      {bin + "zav-save nosuch.sav", "zav-save: no file nosuch.sav"},
      {bin + "zav-script -o nosuch a.zs", "zav-script: no folder nosuch"},
      {bin + "zav-chart layout nosuch.xtx", "zav-chart: no file nosuch.xtx"},
      {bin + "zav-blitsheet newdir/sheet.png", "zav-blitsheet: no folder newdir"},
      {bin + "zav-save --defaults newdir/sysfile.sav", "zav-save: no folder newdir"},
      {bin + "zav-text a newdir/a.png", "zav-text: no folder newdir"},
      {bin + "zav-vaw make nosuch.wav newdir/a.vaw", "zav-vaw: no file nosuch.wav"},
  };
  for (const auto& c : cases) {
    const Result r = RunTool(c.cmd, "");
    EXPECT_EQ(r.status, 1) << c.cmd << ": " << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.cmd << ": " << r.err;
    // The C++ runtime prints "what()" when an uncaught exception ends a program, so its absence
    // shows that the error was handled.
    EXPECT_EQ(r.err.find("what()"), std::string::npos) << r.err;
  }
  EXPECT_FALSE(std::filesystem::exists("newdir"));
}

TEST(ToolManners, ChartLayoutFaultsAreErrors) {
  ScratchDir dir;
  dir.Write("chart1.xtx", "1800\r\n@1 1 10 10 2 first\r\n@2 1 50 50 second\r\n@1 1 90 90 again\r\n");
  Result r = RunTool(kBuild + "/bin/zav-chart layout chart1.xtx", "");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("node 1 is given twice"), std::string::npos) << r.err;
  // The C library may print "(null)" for a missing string.
  EXPECT_EQ(r.out.find("(null)"), std::string::npos) << r.out;
  r = RunTool(kBuild + "/bin/zav-chart layout chart1.xtx --chart 3", "");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("node 2 is not an id of chart 3 (2000 to 2999)"), std::string::npos) << r.err;
  EXPECT_EQ(r.out.find("(null)"), std::string::npos) << r.out;
  r = RunTool(kBuild + "/bin/zav-chart layout chart1.xtx --chart x", "");
  // A chart that is not a number is a wrong call, hence 2, while the faults in the file above give
  // 1.
  EXPECT_EQ(r.status, 2);
}

TEST(ToolManners, TheInstallHoldsTheProgramToolsManPageAndGuide) {
  ScratchDir dir;
  ASSERT_EQ(std::system(("cmake --install " + kBuild + " --prefix " + dir.Path() + "/usr >install.log 2>&1").c_str()), 0)
      << ReadTextFile("install.log");
  for (const char* f : {"bin/zav", "bin/zav-script", "bin/zav-dwq", "bin/zav-vaw", "bin/zav-pack",
                        "share/man/man1/zav.1", "share/doc/zav/guide.md", "share/doc/zav/settings.md",
                        "share/doc/zav/tools.md"})
    EXPECT_TRUE(std::filesystem::exists(dir.Path() + "/usr/" + f)) << f;
  EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/usr/bin/zav-demoart"));
  // Running the installed copy shows that it starts from its new place, which the existence checks
  // cannot.
  const Result r = RunTool(dir.Path() + "/usr/bin/zav", "--version");
  EXPECT_EQ(r.status, 0);
}

}  // namespace
