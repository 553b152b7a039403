// The system file's reader from any bytes: a file is taken or refused
// whole, the image always ends up with the format's headers, and every
// accessor then stays inside it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/host_dialog.h"
#include "saves/common_system_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static CCommonSystemFile* file = [] {
    HostSetBoxEcho(false);
    HostSetProblemEcho(false);
    return new CCommonSystemFile(64, 20);
  }();
  std::string problem;
  file->ReadImage(data, size, &problem);
  // Taken or not, the headers are the format's own.
  const uint8_t* image = file->Image();
  if (image[0] != 64 || image[73120 + 4] != 16 || image[73120 + 31] != 0) std::abort();
  volatile int sink = 0;
  for (int k = 0; k < 72; ++k) sink = sink + file->GetCharaVoiceVolume(k);
  for (int n = 0; n < 100; ++n)
    if (const char* t = file->GetOkikaeText(n)) sink = sink + t[63];
  sink = sink + file->CheckMessageFlag(63, 4095) + file->CheckCGFlag(19, 511) + file->CheckMusicFlag(255);
  (void)sink;
  HostTakeBoxes();
  return 0;
}
