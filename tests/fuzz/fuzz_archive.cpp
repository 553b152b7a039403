// Archive index reader: any bytes as "iospack.qoz", then lookups.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/files/pack_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = [] {
    std::string p = "/tmp/zav-fuzz-archive-" + std::to_string(getpid()) + ".qoz";
    // The scratch archive goes with the run, so that runs leave nothing behind.
    std::atexit([] { std::remove(("/tmp/zav-fuzz-archive-" + std::to_string(getpid()) + ".qoz").c_str()); });
    return p;
  }();
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
  CPackArchive archive(path.c_str());
  if (archive.IsValid()) {
    int64_t len = 0;
    for (const char* p : {"spt\\sys.spt", "dwq\\bg01.dwq", "dwq\\an\\a.dwq", "x\\"})
      (void)archive.Find(p, &len);
    (void)archive.ExistsInSpt("cgvoice.xtx");
    for (int64_t i = 0; i < archive.SectionCount(); ++i) {
      const CPackSection* s = archive.Section(i);
      for (int64_t k = 0; k < s->FileCount() && k < 64; ++k) (void)s->Find(s->FileName(k), &len);
    }
  }
  return 0;
}
