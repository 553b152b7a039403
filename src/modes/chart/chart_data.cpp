/*
 * Turns the words of a layout into parallel tables with one entry per node, answers questions
 * about them by node id or by table index, and writes them back as text. Both constructors fill
 * list_ and then call Fill, which builds the tables. The word table holds pointers obtained from
 * list_, so the list has to stay alive and unchanged as long as the chart. Saving works from the
 * tables, while a backup copies the file as it was last written.
 */
#include "modes/chart/chart_data.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/files/file_access.h"
#include "base/lists/list_atoi.h"
#include "base/lists/setting_range.h"
#include "host/host_clock.h"
#include "host/host_files.h"
#include "saves/save_file_io.h"

namespace {

// Fill, GetWord and Serialize all use this as the row width of word_table_, so a change after a
// chart is filled would make them look in the wrong cells.
int g_desc_max = 3;

bool IsNodeWord(const char* w) { return w[0] == '@'; }
// The minus sign lets a negative number count as a link, so a description word cannot begin with a
// digit or a minus.
bool IsLinkWord(const char* w) { return (w[0] >= '0' && w[0] <= '9') || w[0] == '-'; }

std::string LayoutPath(int k) { return "chart\\chart" + std::to_string(k + 1) + ".xtx"; }

}  // namespace

void CChartData::SetDescMax(int n) { g_desc_max = n < 1 ? 1 : n; }
int CChartData::DescMax() { return g_desc_max; }

CChartData::CChartData(int k, int inverted) : k_(k < 0 ? 0 : k), first_id_((k < 0 ? 0 : k) * kBlockSize) {
  list_ = std::make_unique<CNameList>(1000);
  char path[64];
  std::snprintf(path, sizeof(path), "chart\\chart%d.%s", k_ + 1, inverted ? "fxf" : "xtx");
  list_->LoadFile(path, inverted ? 1 : 0, 0);
  Fill();
}

CChartData::CChartData(int k, const char* text, int64_t size, const char* path)
    : k_(k < 0 ? 0 : k), first_id_((k < 0 ? 0 : k) * kBlockSize) {
  list_ = std::make_unique<CNameList>(1000);
  list_->AppendText(text, size, path);
  Fill();
}

CChartData::~CChartData() = default;

// Two passes over the words: the first counts the nodes and the link words,
// the second sizes every table (with its spare entry) and fills it.
void CChartData::Fill() {
  const int n = list_->Count();
  // A chart without nodes reports its first id as the highest.
  highest_id_ = first_id_;
  height_ = kMinHeight;
  if (n > 0) {
    const int h = ListAtoi(list_->GetName(0));
    height_ = h < kMinHeight ? kMinHeight : h;
    // The screen adds the bottom space and scrolls through it.
    if (height_ > kPlaceLimit) {
      ReportDataFileProblem(LayoutPath(k_).c_str(), "height " + std::to_string(h) + " is held to " +
                                                        std::to_string(kPlaceLimit));
      height_ = kPlaceLimit;
    }
  }
  bool far = false;
  int nodes = 0;
  int link_words = 0;
  // Word 0 is the height, so nodes are looked for from word 1.
  for (int i = 1; i < n; ++i) {
    const char* w = list_->GetName(i);
    if (IsNodeWord(w)) {
      ++nodes;
      // Together with the loop's own step this passes four words, so a negative x or y is not
      // counted as a link.
      i += 3;  // weight, x, y whatever their form
    } else if (nodes > 0 && IsLinkWord(w)) {
      ++link_words;
    }
  }
  if (nodes > kBlockSize) {
    ReportDataFileProblem(LayoutPath(k_).c_str(), "more than 1000 nodes; the rest are not read");
    // Link words of the nodes cut off here stay in link_words; targets_ may then be larger than
    // needed, but not too small.
    nodes = kBlockSize;
  }
  const int dm = g_desc_max;
  index_of_.assign(kBlockSize + 1, 0);
  pos_.assign(nodes + 1, ChartPoint{});
  links_.assign(nodes + 1, Links{});
  targets_.assign(link_words + 1, 0);
  words_.assign(nodes + 1, WordCounts{});
  // Node n has row 2n for plain words and row 2n + 1 for unseen ones. With dm 3, node 2 uses cells
  // 12 to 14 and 15 to 17.
  word_table_.assign(static_cast<size_t>(nodes + 1) * 2 * dm, nullptr);
  weight_.assign(nodes + 1, 1);
  ids_.assign(nodes + 1, 0);
  cond_var_.assign(nodes + 1, -1);
  cond_token_.assign(nodes + 1, 0);

  int node = -1;
  int next_target = 0;
  // Lets a last node that lacks some of its three numbers be read without asking the list for a
  // word past its end.
  auto word_at = [&](int i) { return i < n ? list_->GetName(i) : ""; };
  for (int i = 1; i < n; ++i) {
    const char* w = list_->GetName(i);
    if (IsNodeWord(w)) {
      if (node + 1 >= nodes) break;
      ++node;
      const int id = ListAtoi(w + 1);
      ids_[node] = id;
      if (InBlock(id)) {
        // When two nodes share an id, the later one is found by id; both keep their table entries
        // and both are written back.
        index_of_[id - first_id_] = node;
      } else {
        ReportDataFileProblem(LayoutPath(k_).c_str(),
                              "node " + std::to_string(id) + " lies outside the chart's id block");
      }
      if (id > highest_id_) highest_id_ = id;
      int weight = ListAtoi(word_at(i + 1));
      if (weight < 1) weight = 1;
      if (weight > kMaxWeight) weight = kMaxWeight;  // a seen byte has 8 parts
      weight_[node] = weight;
      // Places the screen adds scroll, offsets and sizes to: held to the
      // range of places of the settings.
      const int x = ListAtoi(word_at(i + 2)), y = ListAtoi(word_at(i + 3));
      pos_[node] = {ClampPlace(x), ClampPlace(y)};
      far = far || pos_[node].x != x || pos_[node].y != y;
      // A node's links lie side by side in targets_. If the first node has 2 links and the second
      // 3, their first values are 0 and 2.
      links_[node].first = next_target;
      i += 3;
      continue;
    }
    if (node < 0) continue;  // words before the first node belong to none
    if (IsLinkWord(w)) {
      targets_[next_target++] = ListAtoi(w);
      ++links_[node].count;
    } else if (w[0] == '$') {
      // Index 0 can mean "no condition" because word 0 is the height. A second "$" word replaces
      // the first.
      cond_token_[node] = i;
    } else if (w[0] == '!') {
      int& c = words_[node].unseen;
      if (c < dm) word_table_[static_cast<size_t>(node * 2 + 1) * dm + c++] = w;
    } else {
      int& c = words_[node].plain;
      if (c < dm) word_table_[static_cast<size_t>(node * 2) * dm + c++] = w;
    }
  }
  node_count_ = node + 1;
  if (far)
    ReportDataFileProblem(LayoutPath(k_).c_str(), "node places beyond " + std::to_string(kPlaceLimit) +
                                                      " pixels are held to it");
}

// IndexOf answers 0 for a block id without a node, so the stored id is compared too. If chart 0
// holds only node 5, id 7 gives index 0, whose id is 5, and the result is -1. The count test keeps
// the spare entry of an empty chart from matching id 0.
int CChartData::FindNode(int id) const {
  const int i = IndexOf(id);
  return i >= 0 && i < node_count_ && ids_[i] == id ? i : -1;
}

ChartPoint CChartData::GetNodePos(int id) const {
  const int i = IndexOf(id);
  return i < 0 ? ChartPoint{} : pos_[i];
}

// A block id that names no node resolves to index 0 and would move the first node, so pass an id
// that a node has.
void CChartData::SetNodePos(int id, int x, int y) {
  const int i = IndexOf(id);
  if (i >= 0) pos_[i] = {ClampPlace(x), ClampPlace(y)};
}

int CChartData::GetLink(int id, int i) const {
  const int n = IndexOf(id);
  if (n < 0) return kBlockSize + 1;
  if (i < 0 || i >= links_[n].count) return kBlockSize + 1;
  return targets_[links_[n].first + i];
}

ChartPoint CChartData::GetLinkPos(int id, int i) const {
  const int t = GetLink(id, i);
  // The 1001 that GetLink returns for a missing link is a real id in chart 1, so InBlock alone
  // cannot tell the two apart and the link index is checked again.
  if (InBlock(t) && IndexOf(id) >= 0 && i >= 0 && i < links_[IndexOf(id)].count) return GetNodePos(t);
  return {GetNodePos(id).x, 1600};
}

const char* CChartData::GetWord(int id, int i, int list) const {
  const int n = IndexOf(id);
  if (n < 0) return nullptr;
  const int count = list ? words_[n].unseen : words_[n].plain;
  if (i < 0 || i >= count) return nullptr;
  // The table keeps the "!" of unseen words; it is stepped over only on the way out.
  const char* w = word_table_[static_cast<size_t>(n * 2 + (list ? 1 : 0)) * g_desc_max + i];
  return list ? w + 1 : w;
}

const char* CChartData::ConditionName(int index) const {
  const int t = cond_token_[index];
  return t > 0 ? list_->GetName(t) + 1 : "";
}

// Writes one line per node, such as "@5 1 100 200 6 7 $flag word !hidden". Weight, x and y must
// directly follow the id, since Fill takes them by place. Values come out as Fill held them, so a
// weight of 12 in the file is written back as 8.
std::string CChartData::Serialize() const {
  std::string out = std::to_string(height_) + "\r\n";
  const int dm = g_desc_max;
  for (int n = 0; n < node_count_; ++n) {
    out += "@" + std::to_string(ids_[n]) + " " + std::to_string(weight_[n]) + " " +
           std::to_string(pos_[n].x) + " " + std::to_string(pos_[n].y);
    for (int i = 0; i < links_[n].count; ++i) out += " " + std::to_string(targets_[links_[n].first + i]);
    if (cond_token_[n] > 0) out += std::string(" $") + ConditionName(n);
    for (int i = 0; i < words_[n].plain; ++i) out += std::string(" ") + word_table_[static_cast<size_t>(n * 2) * dm + i];
    for (int i = 0; i < words_[n].unseen; ++i)
      out += std::string(" !") + (word_table_[static_cast<size_t>(n * 2 + 1) * dm + i] + 1);
    out += "\r\n";
  }
  return out;
}

bool CChartData::Save() const { return SaveTo(LayoutPath(k_)); }

bool CChartData::SaveTo(const std::string& path) const {
  const std::string bytes = Serialize();
  return WriteSaveFile(path, bytes.data(), bytes.size());
}

std::string CChartData::BackupName(int chart_number, int year, int month, int day, int hour, int minute,
                                   int second) {
  char name[128];
  // Month 1 with day 11 and month 11 with day 1 both print as "111".
  std::snprintf(name, sizeof(name), "chart\\bak\\chart%d_%d%d%d_%d%d%d", chart_number, year, month, day, hour,
                minute, second);
  return name;
}

std::string CChartData::Backup() const {
  std::vector<uint8_t> bytes;
  // Reads the layout file, not the tables, so node moves that were not saved are missing from the
  // backup.
  if (!ReadSaveFile(LayoutPath(k_), 1 << 24, &bytes)) return {};
  char mapped[4096];
  // A folder that could not be made is not reported here; the write below decides whether the
  // backup succeeded.
  if (MapWritePath("chart\\bak", mapped, sizeof(mapped))) HostCreateFolder(mapped);
  HostDateTime t;
  HostLocalTime(&t);
  const std::string base = BackupName(k_ + 1, t.year, t.month, t.day, t.hour, t.minute, t.second);
  // Unpadded numbers can give two moments one name: never overwrite an
  // older backup.
  std::string path = base + ".bak";
  for (int n = 2; n < 1000; ++n) {
    // Stops at the first name that is free, or when the path cannot be mapped. Each new name is
    // built from base, so the suffixes do not pile up.
    if (!MapWritePath(path.c_str(), mapped, sizeof(mapped)) || !HostExists(mapped)) break;
    path = base + "_" + std::to_string(n) + ".bak";
  }
  if (!WriteSaveFile(path, bytes.data(), bytes.size())) {
    ReportDataFileProblem(path.c_str(), "the layout backup could not be written");
    return {};
  }
  return path;
}
