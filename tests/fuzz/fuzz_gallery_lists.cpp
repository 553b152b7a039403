// The galleries' words from any bytes: the picture voice triples and their
// lookups, the cells of a row of entries, the animation marks, and the grid
// and scroll arithmetic with numbers taken from the bytes: no read outside
// a table, no crash, no overflow.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/lists/name_list.h"
#include "fuzz_support.h"
#include "host/host_dialog.h"
#include "modes/extras/cg_voice_list.h"
#include "modes/extras/common_select_cg.h"
#include "modes/extras/gallery_grid.h"
#include "modes/extras/print_cg_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HostSetBoxEcho(false);
  CNameList list(512);
  list.AppendText(reinterpret_cast<const char*>(data), static_cast<int64_t>(size), "spt\\cgVoice.xtx");
  std::vector<std::string> words;
  std::vector<const char*> names;
  for (int i = 0; i < list.Count(); ++i) {
    const char* w = list.GetName(i);
    words.emplace_back(w ? w : "");
    names.push_back(w);
    (void)IsAnimationEntry(w);
  }
  CCGVoiceList voices;
  voices.LoadWords(words, FuzzTakeInt(data, size, 0) % 300);
  for (int r = -1; r <= voices.RowCount(); ++r)
    for (int p = -1; p < 8; ++p) (void)voices.GetVoice(r, p);
  const CellTable t = BuildCellTable(names);
  for (int j = -1; j <= t.entries; ++j) (void)FindCellIndex(t, j);
  (void)GridPageCount(t.Cells(), FuzzTakeInt(data, size, 4));
  GridGeometry g;
  g.printX = FuzzTakeInt(data, size, 8), g.printY = FuzzTakeInt(data, size, 12);
  g.nextX = FuzzTakeInt(data, size, 16), g.nextY = FuzzTakeInt(data, size, 20);
  g.sizeX = FuzzTakeInt(data, size, 24), g.sizeY = FuzzTakeInt(data, size, 28);
  g.columns = FuzzTakeInt(data, size, 32) % 64 + 1, g.rows = FuzzTakeInt(data, size, 36) % 64 + 1;
  (void)GridHitCell(g, FuzzTakeInt(data, size, 40), FuzzTakeInt(data, size, 44));
  (void)ScrollOffset(FuzzTakeInt(data, size, 48), FuzzTakeInt(data, size, 52), FuzzTakeInt(data, size, 56), FuzzTakeInt(data, size, 60),
                     FuzzTakeInt(data, size, 64));
  int across = FuzzTakeInt(data, size, 68), down = FuzzTakeInt(data, size, 72);
  (void)ClampPieces(&across, &down);
  return 0;
}
