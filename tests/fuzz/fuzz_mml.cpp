// Play lists from untrusted bytes: every list ends or keeps giving names,
// and never spins without giving one.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/sound/music_play_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CMusicPlayList list;
  list.SetText(std::string(reinterpret_cast<const char*>(data), size));
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < 200; ++i) {
      const char* name = list.Next();
      if (!name) break;
      const size_t n = std::strlen(name);
      if (n == 0 || n > 255) __builtin_trap();
    }
    list.Rewind();
  }
  return 0;
}
