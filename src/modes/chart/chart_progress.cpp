/*
 * Tracks progress in flat tables indexed by node id and derives the completion percentages from
 * them. The chart layouts are not kept here: callers pass them in, and they supply the weights
 * that say how many bits of a seen byte count. MarkSeen refreshes the percentages itself, but
 * LoadShared and direct writes through the table accessors do not, so ComputePercents has to
 * follow those.
 */
#include "modes/chart/chart_progress.h"

#include <cstdio>
#include <limits>

#include "host/host_dialog.h"
#include "modes/chart/chart_data.h"
#include "saves/save_file_io.h"

namespace {

// Rounds n up to a multiple of m: 17 with 16 gives 32, and 32 stays 32.
size_t RoundUp(size_t n, size_t m) { return (n + m - 1) / m * m; }

}  // namespace

CChartProgress::CChartProgress(int block, int charts) {
  block_ = block < 1 ? 1 : block;
  charts_ = charts < 1 ? 1 : charts;
  // Keep B * N within what the tables (and the int ids) can hold.
  const int max_ids = 1 << 24;
  if (block_ > max_ids) block_ = max_ids;
  // Dividing avoids the overflow that testing the product could cause. A block of 5,000,000 leaves
  // room for 16,777,216 / 5,000,000 = 3 charts.
  if (charts_ > max_ids / block_) charts_ = max_ids / block_;
  const size_t ids = static_cast<size_t>(IdCount());
  route_.assign(RoundUp(ids, 16), 0);
  // All bits set: every node starts open until SetOpen closes it.
  open_.assign(RoundUp((ids + 31) / 32, 4), 0xFFFFFFFFu);
  seen_.assign(RoundUp(ids, 4), 0);
  passed_.assign(ids, 0);
  seen_parts_.assign(charts_, 0);
  weight_sum_.assign(charts_, 0);
  percent_.assign(charts_, 0);
}

bool CChartProgress::CheckId(int id, const char* what) const {
  if (ValidId(id)) return true;
  HostProblemLine(std::string("route chart: ") + what + ": node " + std::to_string(id) +
                  " lies outside 0.." + std::to_string(IdCount() - 1) + "; ignored");
  return false;
}

bool CChartProgress::IsOpen(int id) const {
  // Word id / 32, bit id % 32: id 37 is bit 5 of word 1. The range test must come first, as it
  // guards the index.
  return ValidId(id) && (open_[static_cast<size_t>(id) / 32] >> (id % 32) & 1u) != 0;
}

void CChartProgress::SetOpen(int id, bool open) {
  if (!ValidId(id)) return;
  uint32_t& w = open_[static_cast<size_t>(id) / 32];
  const uint32_t bit = 1u << (id % 32);
  w = open ? (w | bit) : (w & ~bit);
}

void CChartProgress::ClearRoute() { route_.assign(route_.size(), 0); }

const CChartData* CChartProgress::ChartOf(const std::vector<const CChartData*>& charts, int id) const {
  if (!ValidId(id)) return nullptr;
  const size_t k = static_cast<size_t>(id / block_);
  if (k >= charts.size() || !charts[k]) return nullptr;
  // An id can fall in a chart's range without a node there, so the layout has the last word.
  return charts[k]->FindNode(id) >= 0 ? charts[k] : nullptr;
}

int CChartProgress::WeightOf(const std::vector<const CChartData*>& charts, int id) const {
  const CChartData* c = ChartOf(charts, id);
  return c ? c->Weight(c->FindNode(id)) : 1;
}

bool CChartProgress::IsComplete(const std::vector<const CChartData*>& charts, int id) const {
  if (!ChartOf(charts, id)) return true;
  const int w = WeightOf(charts, id);
  // Weight 3 gives mask 7; a seen byte of 5 lacks bit 1 and is not complete.
  const unsigned mask = (1u << w) - 1u;
  return (seen_[id] & mask) == mask;
}

void CChartProgress::MarkSeen(const std::vector<const CChartData*>& charts, int id, int part) {
  if (!CheckId(id, "seen mark")) return;
  const int w = WeightOf(charts, id);
  // Weight 1 ignores part. For heavier nodes a part outside the range sets nothing.
  if (w <= 1)
    seen_[id] |= 1;
  else if (part >= 1 && part <= CChartData::kMaxWeight)
    seen_[id] = static_cast<uint8_t>(seen_[id] | 1u << (part - 1));
  ComputePercents(charts);
}

int CChartProgress::Percent(int seen, int total) {
  if (total <= 0) return 0;
  int p = static_cast<int>(static_cast<int64_t>(seen) * 100 / total);
  if (p == 0 && seen > 0) p = 1;
  if (p >= 100 && seen < total) p = 99;
  return p;
}

void CChartProgress::ComputePercents(const std::vector<const CChartData*>& charts) {
  int64_t all_seen = 0, all_total = 0;
  for (int k = 0; k < charts_; ++k) {
    int seen = 0, total = 0;
    const CChartData* c = static_cast<size_t>(k) < charts.size() ? charts[k] : nullptr;
    for (int i = 0; c && i < c->NodeCount(); ++i) {
      const int w = c->Weight(i);
      // Added before the id test: a node outside the range raises the total but cannot add seen
      // parts.
      total += w;
      const int id = c->NodeId(i);
      if (!ValidId(id)) continue;
      // Only the lowest w bits count, so seen cannot exceed the total.
      for (int b = 0; b < w; ++b) seen += seen_[id] >> b & 1;
    }
    seen_parts_[k] = seen;
    weight_sum_[k] = total;
    percent_[k] = Percent(seen, total);
    all_seen += seen;
    all_total += total;
  }
  // Taken from the summed parts, not averaged over charts: 1 of 1 and 0 of 9 give 10 percent, not
  // 50.
  total_percent_ = Percent(static_cast<int>(all_seen), static_cast<int>(all_total));
}

void CChartProgress::LoadShared(const std::string& seen_path, const std::string& passed_path) {
  std::vector<uint8_t> b;
  const size_t seen_bytes = (static_cast<size_t>(IdCount()) + 3) / 4 * 4;
  if (ReadSaveFile(seen_path, seen_bytes, &b)) {
    // The file is read as whole 32-bit words.
    const size_t n = b.size() / 4 * 4;
    // A tail shorter than a word is dropped: of 10 bytes, 8 are used.
    for (size_t i = 0; i < n; ++i) seen_[i] = b[i];
  } else {
    HostDebugOutput(("open error:" + seen_path).c_str());  // none yet at the first start
  }
  if (ReadSaveFile(passed_path, passed_.size(), &b)) {
    for (size_t i = 0; i < b.size(); ++i) passed_[i] = b[i];
  } else {
    HostDebugOutput(("open error:" + passed_path).c_str());
  }
}

bool CChartProgress::SaveShared(const std::string& seen_path, const std::string& passed_path) const {
  // Both results are stored before they are combined, so a failed first write does not skip the
  // second.
  const bool passed = WriteSaveFile(passed_path, passed_.data(), passed_.size());
  const size_t seen_bytes = (static_cast<size_t>(IdCount()) + 3) / 4 * 4;
  const bool seen = WriteSaveFile(seen_path, seen_.data(), seen_bytes);
  return passed && seen;
}
