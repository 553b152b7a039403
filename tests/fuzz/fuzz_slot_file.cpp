// The save slot check from any bytes: a file that passes has every chunk
// it lists inside the bytes, in the order and of the sizes of the format.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/host_dialog.h"
#include "saves/slot_file_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SlotFileSummary summary;
  std::string problem;
  if (!CheckSlotFile(data, size, &summary, &problem, 4u * 800 * 600)) return 0;
  if (summary.chunks.size() != static_cast<size_t>(8 + summary.hasOmake + summary.hasCutin + summary.extCount))
    std::abort();
  size_t end = 0;
  volatile uint8_t sink = 0;
  for (const SlotChunk& c : summary.chunks) {
    if (c.offset != end || c.size < 32 || c.offset + c.size > size) std::abort();
    sink = sink ^ data[c.offset + c.size - 1];
    end = c.offset + c.size;
  }
  (void)sink;
  return 0;
}
