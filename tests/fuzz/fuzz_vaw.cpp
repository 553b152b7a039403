// Voice files from untrusted bytes: read as a folder file of known size, of
// unknown size and as a pack entry cut short; loaded or refused, never a
// read outside the data, and the PCM always inside the buffer.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "base/sound/wave_buffer.h"
#include "fuzz_support.h"
#include "host/host_dialog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzQuietOnce();
  if (size == 0) return 0;
  static CWaveBuffer wave;
  const int64_t sizes[] = {static_cast<int64_t>(size), -1, static_cast<int64_t>(size / 2)};
  for (int64_t entry : sizes) {
    FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!f) return 0;
    if (wave.LoadWave(f, entry)) {
      if (wave.Pcm() < wave.Data() || wave.Pcm() + wave.PcmSize() > wave.Data() + wave.Capacity()) __builtin_trap();
      if (wave.Format().averageBytesPerSecond == 0) __builtin_trap();
      unsigned sum = 0;
      for (uint32_t i = 0; i < wave.PcmSize(); i += 97) sum += wave.Pcm()[i];
      (void)sum;
    }
  }
  HostTakeBoxes();
  HostTakeDebugLines();
  return 0;
}
