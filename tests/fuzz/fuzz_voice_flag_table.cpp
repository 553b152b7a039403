// The voice gallery's flag table from untrusted bytes: the records stay
// within the bytes, every name fits its 10 bytes, every bit is inside the
// flag set or -1, groups stay inside the table, and every record's name is
// searched without running away.
#include <cstddef>
#include <cstdint>

#include "host/host_dialog.h"
#include "modes/extras/voice_flag_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HostSetDebugEcho(false);
  CVoiceFlagTable t;
  t.Parse(data, size);
  if (static_cast<size_t>(t.Count()) * 16 + (t.Count() ? 32 : 0) > size) __builtin_trap();
  for (int r = 0; r < t.Count() && r < 64; ++r) {
    const VoiceFlagRecord& rec = t.Record(r);
    if (rec.name.size() > 10 || rec.bit < -1 || rec.bit >= CVoiceFlagTable::kBits) __builtin_trap();
    int first = -1, last = -1;
    t.Group(r, &first, &last);
    if (first < 0 || first > r || last < r || last >= t.Count()) __builtin_trap();
    const int found = t.Find(rec.name.c_str());
    if (found >= t.Count()) __builtin_trap();
  }
  HostTakeDebugLines();
  return 0;
}
