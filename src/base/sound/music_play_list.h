// A music play list: names separated by blanks or commas, "[n:" ... "]"
// repeating a group n times (0 or no number: for ever), up to 15 levels.
// Only the first line counts. A name alone (no ".mml" file but a ".wgq")
// is a list of that one name.
#pragma once

#include <cstdint>
#include <string>

class CMusicPlayList {
 public:
  static constexpr int kMaxDepth = 15;

  // From "wgq\name.mml", else the name itself when "wgq\name.wgq" exists.
  int Load(const char* name);
  // Takes a list text as it is (the file's bytes).
  void SetText(const std::string& text);
  void Rewind();
  // The next name, or null at the end of the list.
  const char* Next();

 private:
  std::string text_;
  size_t position_ = 0;
  int depth_ = 0;
  int ignoredDepth_ = 0;  // groups opened beyond the deepest level
  int64_t counter_[kMaxDepth + 1] = {};
  size_t start_[kMaxDepth + 1] = {};
  bool named_[kMaxDepth + 1] = {};  // the group's pass gave a name
  char name_[256] = {};
};
