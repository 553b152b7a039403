// The words of an item list file with the line each word starts on, so
// that a broken item can be reported by its line. Words are split as every
// list file is (blanks, tabs, commas and line ends).
#pragma once

#include <string>
#include <vector>

struct ItemWords {
  // Reads the file; invert: the byte-inverted ".fxf" form. false when the
  // file is missing (quietly: a game may have no such list).
  bool Load(const char* path, bool invert);
  // The words of bytes already in memory.
  void Split(const char* data, size_t n);

  size_t Count() const { return words.size(); }
  const char* At(size_t i) const { return i < words.size() ? words[i].c_str() : ""; }

  std::string path;
  std::vector<std::string> words;
  std::vector<int> lines;  // from 1
};

// A whole number with an optional sign and nothing else.
bool IsWholeNumber(const char* word);
// One line about the list on standard error: "zav: PATH: line N: WHAT".
void ReportItemLine(const std::string& path, int line, const std::string& what);
