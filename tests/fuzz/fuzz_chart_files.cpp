// Route chart files over any bytes: the first byte chooses a layout (read,
// every accessor, written back) or a node slot file (parsed over small
// tables).
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "host/host_dialog.h"
#include "modes/chart/chart_data.h"
#include "modes/chart/chart_slot_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzQuietOnce();
  if (size < 1) return 0;
  if (data[0] & 1) {
    CChartData::SetDescMax(1 + data[0] % 5);
    CChartData chart(data[0] >> 4, reinterpret_cast<const char*>(data + 1), static_cast<int64_t>(size - 1), "fuzz");
    const int first = chart.ChartIndex() * CChartData::kBlockSize;
    for (int id = first - 2; id < first + CChartData::kBlockSize + 2; id += 37) {
      (void)chart.GetNodePos(id);
      for (int i = -1; i < 3; ++i) {
        (void)chart.GetLink(id, i);
        (void)chart.GetLinkPos(id, i);
        (void)chart.GetWord(id, i, 0);
        (void)chart.GetWord(id, i, 1);
      }
    }
    (void)chart.Serialize();
  } else {
    ChartSlotContents c;
    c.route.assign(16 * (1 + data[0] % 8), 0);
    c.open.assign(4, 0);
    std::string why;
    (void)ParseChartSlotFile(data + 1, size - 1, &c, &why);
  }
  HostTakeBoxes();
  return 0;
}
