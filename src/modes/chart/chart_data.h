// One route chart's layout: its nodes with ids, weights, positions, links,
// condition word and description words, read from "chart\chart%d.xtx" (or the
// inverted ".fxf"), written back by the node editor and copied to dated
// backups. Chart k owns the node ids k * 1000 .. k * 1000 + 999.
//
// Every per-node table keeps one zeroed spare entry after the last node: an
// id of the block that names no node resolves to index 0, which must be
// readable even when the chart has no nodes at all.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/lists/name_list.h"

struct ChartPoint {
  int x = 0;
  int y = 0;
};

class CChartData {
 public:
  static constexpr int kBlockSize = 1000;
  static constexpr int kMinHeight = 1800;
  static constexpr int kMaxWeight = 8;  // parts of a node, one seen bit each

  // Description words a node keeps per kind; set once before the first chart
  // is read (the screen's "chartDescMax"). Values below 1 become 1.
  static void SetDescMax(int n);
  static int DescMax();

  CChartData(int k, int inverted);
  // The same from a layout's text already in memory (plain form); path only
  // names it in messages.
  CChartData(int k, const char* text, int64_t size, const char* path);
  ~CChartData();
  CChartData(const CChartData&) = delete;
  CChartData& operator=(const CChartData&) = delete;

  ChartPoint GetNodePos(int id) const;
  void SetNodePos(int id, int x, int y);
  // Target of link i of the node; 1001 when the id lies outside the block.
  int GetLink(int id, int i) const;
  // Position of link i's target when it lies in this chart, else the node's
  // own x with y = 1600.
  ChartPoint GetLinkPos(int id, int i) const;
  // Word i of the plain (list 0) or unseen (list 1) description, the unseen
  // one without its "!"; nullptr outside the list or the block.
  const char* GetWord(int id, int i, int list) const;

  // Writes the layout back as "chart\chart%d.xtx" (always the plain form).
  // False when the file could not be written (the old file stays).
  bool Save() const;
  // Writes the same bytes to another file.
  bool SaveTo(const std::string& path) const;
  // The bytes Save writes.
  std::string Serialize() const;
  // Copies the layout file to "chart\bak\chart%d_<date>_<time>.bak"; a name
  // already taken gets "_2", "_3", ... before ".bak". The path written, or ""
  // when the copy failed.
  std::string Backup() const;
  // The backup name for a date and time (no zero padding), without the
  // "_n" suffix.
  static std::string BackupName(int chart_number, int year, int month, int day, int hour,
                                int minute, int second);

  // True when the id lies in this chart's block.
  bool InBlock(int id) const { return id >= first_id_ && id < first_id_ + kBlockSize; }
  // Index of the node with this id (0 for a block id that names no node),
  // -1 outside the block.
  int IndexOf(int id) const { return InBlock(id) ? index_of_[id - first_id_] : -1; }
  // Index of the node with this id, -1 when no node of this chart has it.
  int FindNode(int id) const;

  int ChartIndex() const { return k_; }
  int NodeCount() const { return node_count_; }
  int NodeId(int index) const { return ids_[index]; }
  ChartPoint NodePos(int index) const { return pos_[index]; }
  int Weight(int index) const { return weight_[index]; }
  int LinkCount(int index) const { return links_[index].count; }
  int LinkTarget(int index, int i) const { return targets_[links_[index].first + i]; }
  int WordCount(int index, int list) const { return list ? words_[index].unseen : words_[index].plain; }
  int ConditionVar(int index) const { return cond_var_[index]; }
  void SetConditionVar(int index, int var) { cond_var_[index] = var; }
  // The "$" word's index in the word list, 0 when the node has none.
  int ConditionToken(int index) const { return cond_token_[index]; }
  // The variable name after the "$", "" when the node has none.
  const char* ConditionName(int index) const;
  int HighestId() const { return highest_id_; }
  int Height() const { return height_; }

 private:
  struct Links {
    int count = 0;
    int first = 0;
  };
  struct WordCounts {
    int plain = 0;
    int unseen = 0;
  };
  void Fill();

  int k_ = 0;
  int first_id_ = 0;
  std::unique_ptr<CNameList> list_;
  int node_count_ = 0;
  std::vector<int> index_of_;            // kBlockSize + 1 entries
  std::vector<ChartPoint> pos_;          // node count + 1
  std::vector<Links> links_;             // node count + 1
  std::vector<int> targets_;             // link words, in file order (+ 1 spare)
  std::vector<WordCounts> words_;        // node count + 1
  std::vector<const char*> word_table_;  // 2 rows of DescMax per node (+ spare rows)
  std::vector<int> weight_;              // node count + 1
  std::vector<int> ids_;                 // node count + 1
  int highest_id_ = 0;
  int height_ = kMinHeight;
  std::vector<int> cond_var_;    // node count + 1
  std::vector<int> cond_token_;  // node count + 1
};
