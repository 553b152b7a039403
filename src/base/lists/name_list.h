// A list file read into fixed 128-byte word entries. Settings lists are read
// as alternating keys and values; other lists are tables of words.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CNameList {
 public:
  static constexpr int kEntrySize = 128;

  explicit CNameList(int first_capacity = 1000);
  virtual ~CNameList();
  CNameList(const CNameList&) = delete;
  CNameList& operator=(const CNameList&) = delete;

  int Expand(int n);
  // Reads "init\<name>.xtx", or "init2\<name>.fxf" when the folder "init2"
  // exists (falling back to the plain list). 1 when a list was read.
  int LoadInit(const char* name);
  // Appends the words of a list file. invert: the ".fxf" form; quiet: no box
  // when the file is missing.
  int LoadFile(const char* path, int invert = 0, int quiet = 0);
  // Appends the words of bytes already in memory (the file's contents).
  void AppendText(const char* data, int64_t n, const char* path);

  const char* GetName(int index) const;
  int SearchName(const char* key) const;
  int SearchNameFrom(const char* key, int start) const;
  int SearchExact(const char* word) const;
  int SearchWord(const char* word) const;

  // The file and line (from 1) a word was read from, for notes about it;
  // null and 0 for an index that is not a word.
  const char* SourceOf(int index, int* line) const;
  // True the first time it is asked about a word: a note about a word is
  // given once however often the word is read.
  bool FirstNote(int index) const;

  // The keys asked for by SearchName, with the type and default their
  // reader gave, kept for the settings reference once RecordReads is called
  // (before the list's owner reads it); off otherwise.
  struct KeyRead {
    std::string key;
    std::string type;  // "number", "text" or "" when the reader did not say
    std::string def;
  };
  void RecordReads();
  const std::vector<KeyRead>* Reads() const { return reads_.get(); }
  void NoteRead(const char* key, const char* type, const std::string& def) const;

  int Capacity() const { return capacity_; }
  int Count() const { return count_; }

  // Forgets the probed "init2" state (tests that change folders).
  static void ResetInit2State();

 private:
  // Grows the list geometrically; false when no entry could be added.
  int GrowForNextWord();
  char* Entry(int i) const { return entries_ + static_cast<int64_t>(i) * kEntrySize; }

  int capacity_ = 0;
  int count_ = 0;
  char* entries_ = nullptr;
  // Per word: the index of its file in sources_, its line, and whether a
  // note was given about it.
  std::vector<std::string> sources_;
  std::vector<uint16_t> source_of_;
  std::vector<int> line_of_;
  mutable std::vector<bool> noted_;
  mutable std::unique_ptr<std::vector<KeyRead>> reads_;
};
