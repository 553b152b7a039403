// Short notices over the game screen (the game was saved, loaded, ...), one
// at a time from a queue. A notice slides and fades in from its start to its
// wait position, rests, then slides and fades out to its end position; each
// phase may start with a sound, which the caller plays.
#pragma once

#include <vector>

#include "parts/floating_layer.h"

class CPicture;

class CNotice : public CFloatingLayer {
 public:
  static constexpr int kFirstSlot = 32;
  static constexpr int kMaxBlocks = 4096;  // cells of a notice picture across and down

  // Reads the list "notice" and reserves the cell size in slot 32.
  explicit CNotice(CFloatingLayerBack* store);
  /* 0 */ ~CNotice() override;
  /* 1 */ void Release() override;
  // Queues notice type (0..T-1); a full queue drops the notice on screen.
  /* 5 */ virtual void Add(int type);
  /* 6 */ virtual void Clear();
  // Runs and draws the head notice; the system sound number + 1 to play
  // (0 none) when a phase starts this frame, else -1.
  /* 7 */ virtual int Calcu(int save);

  void StartHead();
  void Pop();
  int Head() const { return queue.empty() ? -1 : queue.front(); }

  struct Type {
    int startX = 0, startY = 0, waitX = 0, waitY = 0, endX = 0, endY = 0;
    int startTime = 30, waitTime = 30, endTime = 30;
    int startPercent = 100, waitPercent = 100, endPercent = 100;
    int sound[3] = {};  // "start", "wait", "End"
  };

  int typeCount = 1;
  int skipDuplicates = 1;
  std::vector<Type> types;
  const char* tag = "ta_notice";
  int width = 160, height = 80;
  int blockX = 1, blockY = 1;
  int queueSize = 1;
  std::vector<int> queue;
  int frame = 0, phase = 0;
  int loadedPage = -1;
  CPicture* picture = nullptr;  // owned
};
