// The interface pictures of the folder "sys" that many screens share, each
// loaded once by name and handed to every caller; and the 200 numbered
// system pictures that callers fill themselves.
#pragma once

#include <cstdint>

class CPicture;

class CSystemPictureList {
 public:
  static constexpr int kFirstCapacity = 500;
  static constexpr int kGrowth = 100;
  static constexpr int kNameBytes = 64;
  static constexpr int kMaxNameLength = 62;

  // 500 empty slots, then the error picture "sys\error" in slot 0 under an
  // empty name.
  CSystemPictureList();
  ~CSystemPictureList();
  CSystemPictureList(const CSystemPictureList&) = delete;
  CSystemPictureList& operator=(const CSystemPictureList&) = delete;

  // The picture "sys\<name>", loaded on the first request; never null. A
  // null name, or no room left, gives the error picture. A picture that
  // cannot be loaded stays in its slot unloaded (it draws nothing) and is
  // not tried again.
  CPicture* LoadSystemPicture(const char* name);
  // 100 more slots; 0 when memory runs out.
  int Grow();

  int Capacity() const { return capacity_; }
  int Count() const { return count_; }
  const char* Name(int slot) const { return names_ + static_cast<int64_t>(slot) * kNameBytes; }

 private:
  int32_t capacity_ = 0;
  int32_t count_ = 0;
  CPicture** pictures_ = nullptr;
  char* names_ = nullptr;
};

constexpr int kSystemPictureCount = 200;
// The numbered pictures: an array of 200 empty slots (the game object makes
// it when it is built; GetSystemPicture makes it if it is missing).
void CreateSystemPictures();
// Picture n (a number outside 0..199 counts as 0), created empty and
// initialised, not loaded, on first use; the caller loads or draws into it.
CPicture* GetSystemPicture(int n);
// Flushes and deletes the numbered pictures and frees the array.
void ReleaseSystemPictures();
