// List splitting and lookups over any bytes.
#include <cstdint>
#include <string>

#include "base/lists/name_list.h"
#include "fuzz_support.h"
#include "host/host_dialog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzQuietOnce();
  // The constructor argument runs from 1 to 7 and is never 0; an input of 9 bytes gives 1 + 9 % 7
  // = 3.
  CNameList list(1 + static_cast<int>(size % 7));
  list.AppendText(reinterpret_cast<const char*>(data), static_cast<int64_t>(size), "fuzz");
  (void)list.SearchName("a");
  (void)list.SearchNameFrom("b", 1);
  (void)list.SearchExact("");
  (void)list.SearchWord("x");
  HostTakeBoxes();
  return 0;
}
