// The glossary's term list from any bytes: four words a term, numbered by
// position; the filter by type values taken from the same bytes keeps only
// terms of those types, sorted by name; the weighted comparison is
// antisymmetric whatever the weights.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/lists/name_list.h"
#include "fuzz_support.h"
#include "host/host_dialog.h"
#include "modes/extras/term_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HostSetBoxEcho(false);
  CNameList list(1000);
  list.AppendText(reinterpret_cast<const char*>(data), static_cast<int64_t>(size), "spt\\termList.xtx");
  const std::vector<TermRecord> terms = ReadTermList(list);
  if (terms.size() != static_cast<size_t>(list.Count() / 4)) std::abort();
  for (size_t i = 0; i < terms.size(); ++i)
    if (terms[i].number != static_cast<int>(i)) std::abort();

  std::vector<int> values;
  for (size_t k = 0; k < 4 && k < terms.size(); ++k) values.push_back(terms[(k * 7) % terms.size()].type);
  if (size % 3 == 0) values.push_back(0);
  const std::vector<TermRecord> shown = FilterTerms(terms, values);
  const bool all = std::all_of(values.begin(), values.end(), [](int v) { return v == 0; });
  if (shown.size() > terms.size() || (all && shown.size() != terms.size())) std::abort();
  for (size_t i = 0; i < shown.size(); ++i) {
    if (!all && (shown[i].type == 0 || std::find(values.begin(), values.end(), shown[i].type) == values.end()))
      std::abort();
    if (i && CompareTerms(shown[i - 1], shown[i], 0, 0, 1) > 0) std::abort();
  }

  const int wt = FuzzTakeInt(data, size, 0), ws = FuzzTakeInt(data, size, 4), wn = FuzzTakeInt(data, size, 8);
  for (size_t i = 0; i + 1 < terms.size() && i < 64; ++i)
    if (CompareTerms(terms[i], terms[i + 1], wt, ws, wn) != -CompareTerms(terms[i + 1], terms[i], wt, ws, wn))
      std::abort();
  HostTakeBoxes();
  return 0;
}
