// Shatter split files ("qoz\hahen%d.xtx") from any bytes: the words are
// checked as the shatter reads them, and a mesh that passes is scan
// converted piece by piece, which must stay inside its point list.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/lists/name_list.h"
#include "effects/wipes/polygon_scan.h"
#include "effects/wipes/shatter_mesh_builder.h"
#include "fuzz_support.h"
#include "host/host_dialog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzQuietOnce();
  CNameList list(16);
  list.AppendText(reinterpret_cast<const char*>(data), static_cast<int64_t>(size), "fuzz");
  std::vector<int> words(static_cast<size_t>(list.Count()));
  for (int i = 0; i < list.Count(); ++i) words[static_cast<size_t>(i)] = std::atoi(list.GetName(i));
  ShatterMesh mesh;
  if (ParseShatterSplitWords(words.data(), static_cast<int>(words.size()), 64, 48, &mesh) == SplitFileResult::kRead) {
    int64_t covered = 0;
    for (const auto& poly : mesh.polygons)
      ScanPolygon(mesh.points, poly, true, [&](int, int xl, int xr) { covered += xr - xl; });
    (void)covered;
  }
  HostTakeBoxes();
  return 0;
}
