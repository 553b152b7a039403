// One instance per "mutexName": the lock file's name and its refusal of a
// second holder, also in another process.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "host/host_instance_lock.h"
#include "support/scratch.h"

namespace {

TEST(InstanceLock, NameIsCleanedForTheFileSystem) {
  ScratchDir dir;
  setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
  const struct {
    const char* name;
    const char* file;
  } cases[] = {
      {"ZAVCommonGameByValdor", "ZAVCommonGameByValdor"},
      {"a/b\\c d", "a_b_c_d"},
      {"../x", ".._x"},
      {"..", "_.."},
      {".", "_."},
      {"", "_"},
      {"v1.2-x_y", "v1.2-x_y"},
      {"\x93\xf1\x8f\x64!", "___"},  // two Shift-JIS characters, one ASCII
  };
  for (const auto& c : cases) EXPECT_EQ(CHostInstanceLock::PathFor(c.name), dir.Path() + "/" + c.file) << c.name;
  EXPECT_EQ(CHostInstanceLock::PathFor(std::string(500, 'n').c_str()).size(), dir.Path().size() + 1 + 200);
  // Without a runtime folder the lock lives in a folder of the user's own,
  // never in /tmp itself where anyone may put a file or a link first.
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(CHostInstanceLock::PathFor("g"), "/tmp/zav-" + std::to_string(getuid()) + "/g");
  CHostInstanceLock lock;
  ASSERT_EQ(lock.Acquire("zav-test-private"), CHostInstanceLock::kAcquired);
  struct stat st;
  ASSERT_EQ(lstat(CHostInstanceLock::PrivateFolder().c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 077, 0u);
  lock.Release();
  unlink(CHostInstanceLock::PathFor("zav-test-private").c_str());
}

TEST(InstanceLock, SecondHolderIsRefusedUntilRelease) {
  ScratchDir dir;
  setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
  CHostInstanceLock first, second;
  ASSERT_EQ(first.Acquire("game one"), CHostInstanceLock::kAcquired);
  EXPECT_EQ(second.Acquire("game one"), CHostInstanceLock::kHeldElsewhere);
  EXPECT_FALSE(second.Held());
  EXPECT_EQ(second.Acquire("game two"), CHostInstanceLock::kAcquired);

  // Another process is refused as well.
  const pid_t pid = fork();
  if (pid == 0) {
    CHostInstanceLock other;
    _exit(other.Acquire("game one") == CHostInstanceLock::kHeldElsewhere ? 0 : 1);
  }
  int status = -1;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  first.Release();
  CHostInstanceLock third;
  EXPECT_EQ(third.Acquire("game one"), CHostInstanceLock::kAcquired);
  unsetenv("XDG_RUNTIME_DIR");
}

TEST(InstanceLock, ASymbolicLinkIsNotFollowed) {
  ScratchDir dir;
  setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
  dir.Write("target", "keep");
  ASSERT_EQ(symlink((dir.Path() + "/target").c_str(), (dir.Path() + "/linked").c_str()), 0);
  CHostInstanceLock lock;
  EXPECT_EQ(lock.Acquire("linked"), CHostInstanceLock::kUnavailable);
  // Nor is a pipe waited on, nor a folder others may write into used, nor a
  // runtime folder that is itself a link.
  ASSERT_EQ(mkfifo((dir.Path() + "/pipe").c_str(), 0600), 0);
  EXPECT_EQ(lock.Acquire("pipe"), CHostInstanceLock::kUnavailable);
  dir.MakeDir("shared");
  chmod((dir.Path() + "/shared").c_str(), 0777);
  setenv("XDG_RUNTIME_DIR", (dir.Path() + "/shared").c_str(), 1);
  EXPECT_EQ(lock.Acquire("game"), CHostInstanceLock::kUnavailable);
  dir.MakeDir("mine");
  chmod((dir.Path() + "/mine").c_str(), 0700);
  ASSERT_EQ(symlink((dir.Path() + "/mine").c_str(), (dir.Path() + "/via").c_str()), 0);
  setenv("XDG_RUNTIME_DIR", (dir.Path() + "/via").c_str(), 1);
  EXPECT_EQ(lock.Acquire("game"), CHostInstanceLock::kUnavailable);
  setenv("XDG_RUNTIME_DIR", (dir.Path() + "/mine").c_str(), 1);
  EXPECT_EQ(lock.Acquire("game"), CHostInstanceLock::kAcquired);
  unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
