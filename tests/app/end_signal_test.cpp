// A game told to end by a signal (a logout's SIGTERM, Ctrl+C's SIGINT, a
// closed terminal's SIGHUP) ends as its window's close box ends it: the
// pages read and the settings changed since the last screen change are in
// the system file afterwards, and the program is gone within a second.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "saves/common_system_file.h"
#include "support/demo_run.h"
#include "support/scratch.h"

extern char** environ;

namespace {

const std::string kBuild = ZAV_BINARY_DIR;


int ReadMarks(const std::vector<uint8_t>& image) {
  int n = 0;
  for (size_t i = 2112 + 32; i < 2112 + 32800 && i < image.size(); ++i) n += __builtin_popcount(image[i]);
  return n;
}

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && st.st_size > 0;
}

// The program started on the arguments, its standard output dropped and
// its standard error into the file; 0 when it could not be started.
pid_t Spawn(std::vector<std::string> args, const char* errors) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  posix_spawn_file_actions_t io;
  posix_spawn_file_actions_init(&io);
  posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&io, 2, errors, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int rc = posix_spawn(&pid, argv[0], &io, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&io);
  return rc == 0 ? pid : 0;
}

// Waits for the program to end, at most 15 seconds: false when it was still
// running (it is then killed). The bound is wide, so that a loaded test
// machine does not turn a slow exit into a failure, while a game that
// ignores the signal still fails.
bool EndsSoon(pid_t pid, int* status) {
  pid_t done = 0;
  for (int i = 0; i < 150 && (done = waitpid(pid, status, WNOHANG)) == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  if (done != 0) return true;
  kill(pid, SIGKILL);
  waitpid(pid, status, 0);
  return false;
}

TEST(EndSignal, EndsTheGameAsTheCloseBoxDoesWithTheSystemFileWritten) {
  ScratchDir dir;
  ASSERT_TRUE(BuildDemo(dir));
  // The title's first button, three pages clicked past, F12 (full screen,
  // a setting of the system file); the game then waits on its page for as
  // long as it is let.
  dir.Write("input.txt",
            "130 click left 400 276\n276 click left 400 320\n343 click left 400 320\n386 click left 400 320\n"
            "400 key f12\n");
  const std::string zav = kBuild + "/zav";
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(sig);
    std::remove("demo/sav/sysfile.sav");
    std::remove("waiting.png");
    const pid_t pid = Spawn({zav, "--headless", "--frames", "2000000000", "--input", "input.txt", "--shot",
                             "430:waiting.png", "demo"},
                            "errors.txt");
    ASSERT_NE(pid, 0);
    // The shot of frame 430 says that the clicks are behind it.
    for (int i = 0; i < 600 && !Exists("waiting.png"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(Exists("waiting.png"));
    const std::vector<uint8_t> before = ReadBinaryFile("demo/sav/sysfile.sav");
    ASSERT_EQ(kill(pid, sig), 0);
    // Gone soon: a second on an idle machine.
    int status = 0;
    if (!EndsSoon(pid, &status)) FAIL() << "still running 15 seconds after the signal";
    EXPECT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
    if (WIFEXITED(status)) {
      EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    const std::vector<uint8_t> after = ReadBinaryFile("demo/sav/sysfile.sav");
    ASSERT_EQ(after.size(), CCommonSystemFile::kFileBytes);
    CCommonSystemFile file;
    std::string problem;
    ASSERT_TRUE(file.ReadImage(after.data(), after.size(), &problem)) << problem;
    EXPECT_GT(ReadMarks(after), ReadMarks(before));
    EXPECT_EQ(file.fullScreen, 1);
  }
}

// The same in a real window (SDL), where the window library would turn only
// some of the signals into a close: each of the three closes the game with
// its system file written. Needs an X display (CI runs it under Xvfb).
TEST(EndSignal, EndsTheGameInAWindowToo) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no DISPLAY";
  ScratchDir dir;
  ASSERT_TRUE(BuildDemo(dir));
  const std::string zav = kBuild + "/zav";
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(sig);
    std::remove("demo/sav/sysfile.sav");
    const pid_t pid = Spawn({zav, "demo"}, "/dev/null");
    ASSERT_NE(pid, 0);
    // Running: the start has passed its checks by now.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    ASSERT_EQ(waitpid(pid, nullptr, WNOHANG), 0) << "the game did not start";
    ASSERT_EQ(kill(pid, sig), 0);
    // The exit path itself lets the music fade for 0.6 s of real time (0.7 s
    // in all on an idle machine).
    int status = 0;
    if (!EndsSoon(pid, &status)) FAIL() << "still running 15 seconds after the signal";
    EXPECT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
    EXPECT_EQ(ReadBinaryFile("demo/sav/sysfile.sav").size(), CCommonSystemFile::kFileBytes);
  }
}

}  // namespace
