// The automatic choice walker, a test aid: it answers every choice of the
// story itself so that each walk through the game takes another combination
// of answers, depth first, until all have been taken, and it logs each walk
// to "selectlog.txt".
#pragma once

class CSelectLog {
 public:
  static constexpr int kCapacity = 1024;

  // Starts the log with a line of the local date and time.
  CSelectLog();

  // The 0-based option to take at the current choice of optionCount options.
  // Callers set answered back to 0 when the story starts the next walk.
  int GetNextSelect(int optionCount);
  // Appends the answers of the current walk to the log.
  void WriteLog();

  int capacity = kCapacity;
  int answered = 0;  // choices answered in the current walk
  int length = 0;    // length of the recorded path
  int finished = 0;  // every combination has been walked
  int select[kCapacity] = {};     // option taken per depth
  int selectMax[kCapacity] = {};  // option count per depth
};
