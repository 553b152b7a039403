// zav-chart: the route chart's files.
//   zav-chart layout FILE [--chart K] [--save OUT]
//     prints a layout as the engine reads it (".fxf" is read inverted);
//     --save writes it back to OUT as the node editor does.
//   zav-chart slot FILE [--blocks B] [--charts N]
//     prints a node slot file: the record header, mode and time, then
//     "var N V", "route ID V" and "open W V" for each variable and route byte
//     not 0 and each open word not -1. A damaged file: the problem, status 1.
//   zav-chart slot-write TEXT OUT [--blocks B] [--charts N]
//     writes a slot file from lines of that form (V decimal or 0x hex; all
//     else 0, open words -1; a bare record).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "modes/chart/chart_data.h"
#include "modes/chart/chart_progress.h"
#include "modes/chart/chart_slot_codec.h"
#include "writers/tool_args.h"

namespace {

// Reads the whole file as raw bytes and replaces what out held. False means that the file could
// not be opened; an empty file gives true and an empty vector.
bool ReadAll(const char* path, std::vector<uint8_t>* out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  out->assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return true;
}

// Puts four bytes together with the lowest first, whatever the machine's own byte order and at any
// alignment. The bytes are widened to unsigned before the shift, so that a top byte of 0x80 or
// more does not run into the sign bit of an int.
int32_t Get32(const uint8_t* p) {
  return static_cast<int32_t>(p[0] | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
                              static_cast<uint32_t>(p[3]) << 24);
}

// The value is the argument right after the first one equal to name. The loop ends one short of
// argc, so argv[i + 1] is there for each name it matches; a name in last place gives the fallback.
const char* Option(int argc, char** argv, const char* name, const char* fallback) {
  for (int i = 0; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
  return fallback;
}

const ToolInfo kTool{"zav-chart",
                     "usage: zav-chart layout FILE [--chart K] [--save OUT]\n"
                     "         prints a route chart layout (chart K from 1, default 1; \".fxf\" read\n"
                     "         inverted); --save writes it back as the node editor does\n"
                     "       zav-chart slot FILE [--blocks B] [--charts N]\n"
                     "         prints a node slot file: header, then var, route and open lines\n"
                     "       zav-chart slot-write TEXT OUT [--blocks B] [--charts N]\n"
                     "         writes a node slot file from lines of that form\n"};

int Usage() { return ToolUsageError(kTool); }

// A count option: a whole number in lo..hi, else a usage error.
bool CountOption(int argc, char** argv, const char* name, const char* fallback, long lo, long hi, int* out) {
  // The fallback goes through the same parse as a typed value, so a default must itself be a
  // number within lo..hi.
  const char* v = Option(argc, argv, name, fallback);
  if (ParseToolNumber(v, lo, hi, out)) return true;
  ToolUsageError(kTool, std::string(name) + " takes a number from " + std::to_string(lo) + " to " +
                            std::to_string(hi) + ", not '" + v + "'");
  return false;
}

// Prints the nodes that pass both checks on standard output and reports the others on standard
// error, so one bad node does not hide the rest. Status 2 is a bad option, 1 a file or layout
// problem.
int Layout(int argc, char** argv) {
  const char* path = argv[2];
  int chart_number = 1;
  // The upper limit keeps the ids in an int: chart 2147483 has index 2147482, and its last id is
  // 2147482 * 1000 + 999 = 2147482999, just under 2147483647.
  if (!CountOption(argc, argv, "--chart", "1", 1, 2147483, &chart_number)) return 2;
  std::vector<uint8_t> bytes;
  if (!ToolInputFile(kTool, path)) return 1;
  if (!ReadAll(path, &bytes)) return ToolFail(kTool, std::string("cannot read ") + path);
  const size_t len = std::strlen(path);
  // The inversion has to come before the parse. It is its own inverse: 65 is stored as 190, and
  // 255 - 190 gives 65 again. The ending is compared exactly, so ".FXF" is read as it stands.
  if (len >= 4 && std::strcmp(path + len - 4, ".fxf") == 0)
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(255 - b);
  CChartData chart(chart_number - 1, reinterpret_cast<const char*>(bytes.data()), static_cast<int64_t>(bytes.size()),
                   path);
  std::printf("chart %d height %d nodes %d highest %d\n", chart.ChartIndex() + 1, chart.Height(),
              chart.NodeCount(), chart.HighestId());
  // A node the game cannot reach by its id (outside the chart's block, or a
  // second node of one id) is an error of the layout, not a node to print.
  int faults = 0;
  // A chart owns a block of a thousand ids: chart 1 has 0 to 999, chart 2 has 1000 to 1999.
  const int first = chart.ChartIndex() * 1000;
  for (int n = 0; n < chart.NodeCount(); ++n) {
    const int id = chart.NodeId(n);
    if (!chart.InBlock(id)) {
      std::fprintf(stderr, "zav-chart: %s: node %d is not an id of chart %d (%d to %d); is --chart right?\n", path,
                   id, chart_number, first, first + 999);
      ++faults;
      continue;
    }
    // FindNode goes from an id back to a position. If that is not n, another entry holds the id,
    // and this one is reported in place of being printed.
    if (chart.FindNode(id) != n) {
      std::fprintf(stderr, "zav-chart: %s: node %d is given twice; the game sees only the last\n", path, id);
      ++faults;
      continue;
    }
    const ChartPoint p = chart.NodePos(n);
    std::printf("node %d weight %d at %d,%d links", id, chart.Weight(n), p.x, p.y);
    for (int i = 0; i < chart.LinkCount(n); ++i) std::printf(" %d", chart.LinkTarget(n, i));
    if (chart.ConditionToken(n)) std::printf(" var %s", chart.ConditionName(n));
    // List 0 is printed as "words" and list 1 as "unseen". WordCount takes the position n while
    // GetWord takes the id; the check above has made sure that both mean the same node.
    for (int list = 0; list < 2; ++list) {
      std::printf(list ? " unseen" : " words");
      for (int i = 0; i < chart.WordCount(n, list); ++i) std::printf(" %s", chart.GetWord(id, i, list));
    }
    std::printf("\n");
  }
  // A layout with faults is never saved; --save is only looked at once each node has passed.
  if (faults) return 1;
  if (const char* out = Option(argc, argv, "--save", nullptr)) {
    if (!ToolOutputFolder(kTool, out)) return 1;
    if (!chart.SaveTo(out)) {
      std::fprintf(stderr, "%s: cannot be written\n", out);
      return 1;
    }
  }
  return 0;
}

// The && stops at the first bad option, so one usage error is printed and not two.
bool Tables(int argc, char** argv, int* blocks, int* charts) {
  return CountOption(argc, argv, "--blocks", "1000", 1, 1000000, blocks) &&
         CountOption(argc, argv, "--charts", "1", 1, 1000, charts);
}

int Slot(int argc, char** argv) {
  std::vector<uint8_t> bytes;
  if (!ToolInputFile(kTool, argv[2])) return 1;
  if (!ReadAll(argv[2], &bytes)) {
    std::fprintf(stderr, "%s: cannot be read\n", argv[2]);
    return 1;
  }
  int blocks = 0, charts = 0;
  if (!Tables(argc, argv, &blocks, &charts)) return 2;
  // t serves here only for the sizes of its tables under these counts. The contents are sized to
  // match and given their empty values, 0 and all bits set, before the parse.
  CChartProgress t(blocks, charts);
  ChartSlotContents c;
  c.route.assign(t.Route().size(), 0);
  c.open.assign(t.Open().size(), 0xFFFFFFFFu);
  std::string why;
  if (!ParseChartSlotFile(bytes.data(), bytes.size(), &c, &why)) {
    // The problem is this command's answer about the file, so it goes to standard output, unlike
    // the failures to read it.
    std::printf("%s: %s\n", argv[2], why.c_str());
    return 1;
  }
  const uint8_t* r = c.record.data();
  // %.16s stops after 16 characters or at a zero byte, whichever is first, so the text at offset
  // 16 needs no terminator.
  std::printf("record %d %d %.16s\n", Get32(r), Get32(r + 4), reinterpret_cast<const char*>(r + 16));
  std::printf("mode %d\n", Get32(r + 80));
  // The date is at 32, 36 and 40 and the time of day starts at 48; the four bytes at 44 are not
  // printed.
  std::printf("time %d-%d-%d %d:%02d:%02d.%03d\n", Get32(r + 32), Get32(r + 36), Get32(r + 40), Get32(r + 48),
              Get32(r + 52), Get32(r + 56), Get32(r + 60));
  for (int i = 0; i < kChartVarCount; ++i)
    if (c.vars[i]) std::printf("var %d %d\n", i, c.vars[i]);
  for (size_t i = 0; i < c.route.size(); ++i)
    if (c.route[i]) std::printf("route %zu %d\n", i, c.route[i]);
  // Open words are printed in hex, a form that slot-write reads back: its strtoll with base 0
  // takes the 0x.
  for (size_t i = 0; i < c.open.size(); ++i)
    if (c.open[i] != 0xFFFFFFFFu) std::printf("open %zu 0x%08x\n", i, c.open[i]);
  return 0;
}

// Reads all of the text before the output is opened, so a bad line leaves an existing OUT as it
// was. Route and open values go straight into the tables of t, variables into a vector of their
// own; a later line for the same index replaces the earlier one.
int SlotWrite(int argc, char** argv) {
  if (!ToolInputFile(kTool, argv[2]) || !ToolOutputFolder(kTool, argv[3])) return 1;
  std::ifstream in(argv[2]);
  if (!in) {
    std::fprintf(stderr, "%s: cannot be read\n", argv[2]);
    return 1;
  }
  int blocks = 0, charts = 0;
  if (!Tables(argc, argv, &blocks, &charts)) return 2;
  CChartProgress t(blocks, charts);
  std::vector<int32_t> vars(kChartVarCount, 0);
  std::string line;
  int line_no = 0;
  while (std::getline(in, line)) {
    ++line_no;
    std::istringstream ls(line);
    std::string kind, n_text, v_text;
    // A line with no word on it is skipped but still counted, so that the number in an error
    // message matches the text.
    if (!(ls >> kind)) continue;
    ls >> n_text >> v_text;
    const long n = std::strtol(n_text.c_str(), nullptr, 0);
    // Read as long long so that a full 32-bit value such as 0xFFFFFFFF fits. The casts below keep
    // the low bits: for a variable that value becomes -1, and a route value of 300 becomes 44.
    const long long v = std::strtoll(v_text.c_str(), nullptr, 0);
    // A missing word leaves its string empty, which is refused here. A negative n has to be
    // refused before the casts to size_t below, which would turn it into a huge index.
    bool ok = !n_text.empty() && !v_text.empty() && n >= 0;
    if (ok && kind == "var" && n < kChartVarCount)
      vars[n] = static_cast<int32_t>(static_cast<uint32_t>(v));
    else if (ok && kind == "route" && static_cast<size_t>(n) < t.Route().size())
      t.Route()[n] = static_cast<uint8_t>(v);
    else if (ok && kind == "open" && static_cast<size_t>(n) < t.Open().size())
      t.Open()[n] = static_cast<uint32_t>(v);
    else
      ok = false;
    if (!ok) {
      std::fprintf(stderr, "%s:%d: not a line \"var N V\", \"route ID V\" or \"open W V\" in range\n", argv[2],
                   line_no);
      return 1;
    }
  }
  // The record starts as zeros and FrameChartRecord then works on it in place; this must come
  // before the file is built from it.
  std::vector<uint8_t> record(kChartRecordSize, 0);
  FrameChartRecord(record.data());
  const std::vector<uint8_t> bytes = BuildChartSlotFile(record.data(), vars.data(), t.Route().data(),
                                                        t.Route().size(), t.Open().data(), t.Open().size());
  std::ofstream out(argv[3], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // One test covers the open, the write and the flush, since a stream that has failed stays
  // failed.
  if (!out.flush()) {
    std::fprintf(stderr, "%s: cannot be written\n", argv[3]);
    return 1;
  }
  return 0;
}

}  // namespace

// A result of 0 or more from ToolCommonOptions ends the run with that status. The argument counts
// are checked before the commands run because they use argv[2], and slot-write argv[3], without
// looking.
int main(int argc, char** argv) {
  if (const int rc = ToolCommonOptions(kTool, argc, argv); rc >= 0) return rc;
  if (argc < 3) return Usage();
  const std::string cmd = argv[1];
  if (cmd == "layout") return Layout(argc, argv);
  if (cmd == "slot") return Slot(argc, argv);
  if (cmd == "slot-write" && argc >= 4) return SlotWrite(argc, argv);
  return Usage();
}
