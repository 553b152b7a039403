// The words of an item list file with the line each word starts on, so
// that a broken item can be reported by its line. Words are split as every
// list file is (blanks, tabs, commas and line ends).
#pragma once

#include <string>
#include <vector>

// The start of an item: the line of its "%" word, its number, and its head
// words (the fixed fields before its text).
struct ItemHead {
  static constexpr int kMaxWords = 8;
  int line = 0;
  int number = 0;
  const char* words[kMaxWords] = {};
  int got = 0;  // head words found before the file or the next item ended
};

struct ItemWords {
  // Reads the file; invert: the byte-inverted ".fxf" form. false when the
  // file is missing (quietly: a game may have no such list).
  bool Load(const char* path, bool invert);
  // The words of bytes already in memory.
  void Split(const char* data, size_t n);

  size_t Count() const { return words.size(); }
  const char* At(size_t i) const { return i < words.size() ? words[i].c_str() : ""; }
  // Whether word i starts an item ("%" and its number).
  bool StartsItem(size_t i) const { return At(i)[0] == '%'; }
  // The first word at or after i that starts an item (Count() for none).
  size_t NextItem(size_t i) const;
  // The next item at or after word *i with up to n (at most kMaxWords) head
  // words, never past the next item's start; *i moves past them. False when
  // no item is left.
  bool TakeItem(size_t* i, int n, ItemHead* head) const;

  std::string path;
  std::vector<std::string> words;
  std::vector<int> lines;  // from 1
};

// A line of an item's text: "@" keeps an empty line's place.
inline std::string ItemLineText(const char* word) { return word[0] == '@' ? std::string() : std::string(word); }
// A whole number with an optional sign and nothing else.
bool IsWholeNumber(const char* word);
// One line about the list on standard error: "zav: PATH: line N: WHAT".
void ReportItemLine(const std::string& path, int line, const std::string& what);
