// The player's progress through the route charts: route bytes and open bits
// of the current play, the seen table and passed table shared by all plays,
// and the completion counts drawn from them. Node ids run from 0 to
// B * N - 1 (B ids per chart, N charts); an id outside that range touches no
// table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CChartData;

class CChartProgress {
 public:
  // block: ids per chart (at least 1); charts: chart count (at least 1).
  CChartProgress(int block, int charts);

  int Block() const { return block_; }
  int Charts() const { return charts_; }
  int IdCount() const { return block_ * charts_; }
  bool ValidId(int id) const { return id >= 0 && id < IdCount(); }
  // ValidId, and a log line naming what asked for the id when it is not.
  bool CheckId(int id, const char* what) const;

  std::vector<uint8_t>& Route() { return route_; }
  std::vector<uint32_t>& Open() { return open_; }
  std::vector<uint8_t>& Seen() { return seen_; }
  std::vector<uint8_t>& Passed() { return passed_; }
  const std::vector<uint8_t>& Route() const { return route_; }
  const std::vector<uint32_t>& Open() const { return open_; }
  const std::vector<uint8_t>& Seen() const { return seen_; }
  const std::vector<uint8_t>& Passed() const { return passed_; }

  bool IsOpen(int id) const;
  void SetOpen(int id, bool open);
  bool IsSeen(int id) const { return ValidId(id) && seen_[id] != 0; }
  void ClearRoute();

  // The chart that holds the node id (its layout), nullptr when none does.
  const CChartData* ChartOf(const std::vector<const CChartData*>& charts, int id) const;
  // Weight of the node (1 when no chart holds it).
  int WeightOf(const std::vector<const CChartData*>& charts, int id) const;
  // Every part of the node seen; a node in no chart counts as complete.
  bool IsComplete(const std::vector<const CChartData*>& charts, int id) const;
  // Marks part of a node seen: bit 0 for weight 1, bit part - 1 for part 1
  // to 8 of a weighted node; then the percentages are computed again.
  void MarkSeen(const std::vector<const CChartData*>& charts, int id, int part);
  void ComputePercents(const std::vector<const CChartData*>& charts);
  // seen * 100 / total, 1 for a small non-zero share, 99 for an unfinished
  // one that rounds to 100; 0 for an empty total.
  static int Percent(int seen, int total);

  int ChartPercent(int k) const { return k >= 0 && k < charts_ ? percent_[k] : 0; }
  int TotalPercent() const { return total_percent_; }
  int ChartSeenParts(int k) const { return k >= 0 && k < charts_ ? seen_parts_[k] : 0; }
  int ChartWeightSum(int k) const { return k >= 0 && k < charts_ ? weight_sum_[k] : 0; }

  // "mita.dat" (whole 32-bit words) and "tsuka.dat" (raw bytes) in the save
  // folder. A missing file leaves its table zeroed; a short one fills only its
  // first bytes.
  void LoadShared(const std::string& seen_path, const std::string& passed_path);
  // Writes "tsuka.dat" then "mita.dat"; false when either failed.
  bool SaveShared(const std::string& seen_path, const std::string& passed_path) const;

 private:
  int block_;
  int charts_;
  std::vector<uint8_t> route_;   // B * N rounded up to 16
  std::vector<uint32_t> open_;   // (B * N + 31) / 32 rounded up to 4
  std::vector<uint8_t> seen_;    // B * N rounded up to 4
  std::vector<uint8_t> passed_;  // B * N
  std::vector<int> seen_parts_, weight_sum_, percent_;
  int total_percent_ = 0;
};
