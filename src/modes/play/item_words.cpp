/*
 * Reads a list file into words with a parallel vector of line numbers, and steps through them item
 * by item for the list readers. Load fills a buffer and passes it to Split; TakeItem then finds
 * the next "%" word and collects the head behind it. words and lines must keep the same length, as
 * one index serves both.
 */
#include "modes/play/item_words.h"

#include <cctype>
#include <cstdio>

#include "base/files/file_access.h"
#include "base/lists/list_atoi.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool EndsWord(char c) { return c == '\0' || c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }
// A longer word ends the list file, as in every list.
constexpr size_t kLongestWord = 127;

}  // namespace

bool ItemWords::Load(const char* file, bool invert) {
  path = file ? file : "";
  // Cleared before the file is opened, so a missing file leaves no words of an earlier load.
  words.clear();
  lines.clear();
  int64_t size = 0;
  FILE* f = OpenGameFile(file, &size);
  if (!f) return false;
  std::vector<char> buf(static_cast<size_t>(std::max<int64_t>(size, 0)));
  const size_t got = buf.empty() ? 0 : std::fread(buf.data(), 1, buf.size(), f);
  std::fclose(f);
  if (invert)
    for (size_t i = 0; i < got; ++i) buf[i] = static_cast<char>(255 - static_cast<unsigned char>(buf[i]));
  Split(buf.data(), got);
  return true;
}

void ItemWords::Split(const char* data, size_t n) {
  int line = 1;
  size_t p = 0;
  auto step = [&] {
    if (data[p] == '\n') ++line;
    ++p;
  };
  while (p < n) {
    // One comma is taken as the separator, so "a,,b" gives "a", an empty word and "b".
    if (data[p] == ',') step();
    while (p < n && IsSpace(data[p])) step();
    if (p >= n) break;
    size_t end = p;
    while (end < n && !EndsWord(data[end])) ++end;
    if (end - p > kLongestWord) {
      ReportItemLine(path, line, "a word longer than 127 bytes; the rest of the list is not read");
      return;
    }
    words.emplace_back(data + p, end - p);
    lines.push_back(line);
    p = end;
    // A zero byte ends a word but is not a blank; without this step the loop would stay on it and
    // add empty words forever.
    if (p < n && data[p] == '\0') ++p;
  }
}

size_t ItemWords::NextItem(size_t i) const {
  while (i < Count() && !StartsItem(i)) ++i;
  return i;
}

// The head words point into words and are good until that vector changes. A following "%" word
// ends the head early, which the caller sees from got.
bool ItemWords::TakeItem(size_t* i, int n, ItemHead* head) const {
  *i = NextItem(*i);
  if (*i >= Count()) return false;
  *head = ItemHead();
  head->line = lines[*i];
  head->number = ListAtoi(At(*i) + 1);
  ++*i;
  while (head->got < n && head->got < ItemHead::kMaxWords && *i < Count() && !StartsItem(*i))
    head->words[head->got++] = At((*i)++);
  return true;
}

// A lone sign and an empty word are refused. The size is not checked, so a number too long for an
// int passes.
bool IsWholeNumber(const char* w) {
  if (!w) return false;
  if (*w == '-' || *w == '+') ++w;
  if (!*w) return false;
  for (; *w; ++w)
    if (!std::isdigit(static_cast<unsigned char>(*w))) return false;
  return true;
}

void ReportItemLine(const std::string& path, int line, const std::string& what) {
  ReportDataFileProblem(path.c_str(), "line " + std::to_string(line) + ": " + what);
}
