// One instance per "mutexName": the lock file's name and its refusal of a
// second holder, also in another process.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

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
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(CHostInstanceLock::PathFor("g"), "/tmp/g");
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
  unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
