/*
 * Walks a list text and hands out one name per call of Next, following nested repeat groups
 * without expanding them. Load or SetText supplies the text and rewinds; Next moves position_
 * through it, with a counter, a start position and a named flag for each open group. The name
 * returned lies in name_ and is overwritten by a later call.
 */
#include "base/sound/music_play_list.h"

#include <cstdio>
#include <vector>

#include "base/files/file_access.h"

namespace {

bool EndsName(char c) { return c == 0 || c == '\r' || c == ' ' || c == ',' || c == '[' || c == ']'; }

}  // namespace

void CMusicPlayList::Rewind() {
  position_ = 0;
  depth_ = 0;
  ignoredDepth_ = 0;
}

void CMusicPlayList::SetText(const std::string& text) {
  // The text ends at its first NUL, as a C string would.
  text_ = std::string(text.c_str());
  Rewind();
}

int CMusicPlayList::Load(const char* name) {
  Rewind();
  if (!name) return 0;
  char path[600];
  std::snprintf(path, sizeof(path), "wgq\\%s.mml", name);
  int64_t size = 0;
  if (FILE* f = OpenGameFile(path, &size)) {
    std::vector<char> bytes(static_cast<size_t>(size > 0 ? size : 0));
    const size_t got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    SetText(std::string(bytes.data(), got));
    return 1;
  }
  std::snprintf(path, sizeof(path), "wgq\\%s.wgq", name);
  if (FILE* f = OpenGameFile(path)) {
    std::fclose(f);
    SetText(name);
    return 1;
  }
  return 0;
}

const char* CMusicPlayList::Next() {
  const char* t = text_.c_str();
  for (;;) {
    while (t[position_] == ' ' || t[position_] == ',') ++position_;
    const char c = t[position_];
    if (c == '[') {
      ++position_;
      int64_t n = 0;
      // Fifteen digits cannot overflow n; no digits leave 0, a group without end.
      for (int digits = 0; digits < 15 && t[position_] >= '0' && t[position_] <= '9'; ++digits) {
        n = n * 10 + (t[position_++] - '0');
      }
      if (t[position_] == ':') ++position_;
      if (depth_ >= kMaxDepth) {
        ++ignoredDepth_;  // deeper groups play once, as plain names
        continue;
      }
      ++depth_;
      start_[depth_] = position_;
      counter_[depth_] = n;
      named_[depth_] = false;
      continue;
    }
    if (c == ']') {
      if (ignoredDepth_ > 0) {
        --ignoredDepth_;
        ++position_;
        continue;
      }
      if (depth_ == 0) {  // no group to close
        ++position_;
        continue;
      }
      // A pass that gave no name would repeat for ever without playing
      // anything: such a group ends.
      bool again = named_[depth_];
      // For "[2:a]" the first ']' lowers the counter to 1 and jumps back, the second lowers it to
      // 0 and leaves the group. A counter of 0 is not lowered and keeps repeating.
      if (again && counter_[depth_] != 0) again = --counter_[depth_] > 0;
      if (again) {
        position_ = start_[depth_];
        named_[depth_] = false;
      } else {
        --depth_;
        ++position_;
      }
      continue;
    }
    size_t n = 0;
    while (n < sizeof(name_) - 1 && !EndsName(t[position_])) name_[n++] = t[position_++];
    name_[n] = 0;
    // The end of the text or a carriage return stops the scan without moving position_, so further
    // calls give null too until a rewind.
    if (n == 0) return nullptr;
    // The name counts for every open group, so an outer group goes on repeating even when its
    // names come from an inner one.
    for (int d = 1; d <= depth_; ++d) named_[d] = true;
    return name_;
  }
}
