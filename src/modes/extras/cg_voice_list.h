// The picture voices "spt\cgVoice.xtx": words in threes, row (from 1),
// picture within the row (from 1) and voice name. The triples of a row stand
// together; when a row occurs in two runs only its last run counts. A
// picture's voice is that of the last triple of its row's run whose picture
// number is not above the picture's. The voice name "-" stops the voices.
#pragma once

#include <string>
#include <vector>

class CCGVoiceList {
 public:
  // Reads the list from the archive or the plain folders; a missing file
  // means no picture voices (no box). Triples whose row or picture is below
  // 1 or whose row is past `row_limit` (when above 0) are skipped.
  void Load(int row_limit = 0);
  // Reads triples from words (what Load does with the file's words).
  void LoadWords(const std::vector<std::string>& words, int row_limit = 0);
  // The voice of (row, picture), both from 0, or null.
  const char* GetVoice(int row, int picture) const;
  void Release();

  int Loaded() const { return loaded_; }
  int RowCount() const { return rowCount_; }

 private:
  struct Triple {
    int row, picture;
    std::string voice;
  };
  int loaded_ = 0;
  std::vector<Triple> triples_;
  std::vector<int> first_, length_;
  int rowCount_ = 0;
};
