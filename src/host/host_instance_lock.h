// One running copy of a game at a time: an exclusive lock on a file in the
// user's runtime folder ($XDG_RUNTIME_DIR, else a private folder of the user
// in /tmp), named after the game's "mutexName". The lock goes with the
// process, also when it dies. The folder must belong to the user and be
// closed to others, and the file is never reached through a link.
#pragma once

#include <string>

class CHostInstanceLock {
 public:
  enum EResult { kAcquired, kHeldElsewhere, kUnavailable };

  CHostInstanceLock() = default;
  CHostInstanceLock(const CHostInstanceLock&) = delete;
  CHostInstanceLock& operator=(const CHostInstanceLock&) = delete;
  ~CHostInstanceLock() { Release(); }

  // kHeldElsewhere when another holder has the lock; kUnavailable when the
  // lock file cannot be made (the caller lets the game run).
  EResult Acquire(const char* name);
  void Release();
  bool Held() const { return fd_ >= 0; }

  // The lock file for a name: every character outside [A-Za-z0-9._-]
  // becomes '_', and long names are cut to 200 bytes.
  static std::string PathFor(const char* name);
  // The folder used without $XDG_RUNTIME_DIR: "/tmp/zav-<uid>", made with
  // mode 0700 when missing.
  static std::string PrivateFolder();

 private:
  int fd_ = -1;
};
