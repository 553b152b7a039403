// zav-save FILE: lists the chunks of a save slot file or the blocks of a
// system file (names, offsets, sizes and the fields a reader checks) and
// says whether the engine's reader takes it: status 0 when it does, 1 with
// the reason when it does not.
// zav-save --defaults FILE: writes a system file holding the defaults (the
// "sav\sysfile.org" copy a game ships).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/byte_order.h"
#include "saves/common_system_file.h"
#include "saves/save_chunk.h"
#include "saves/slot_file_layout.h"
#include "writers/tool_args.h"

namespace {

std::vector<uint8_t> ReadAll(const char* path, bool* ok) {
  std::vector<uint8_t> bytes;
  FILE* f = std::fopen(path, "rb");
  *ok = f != nullptr;
  if (!f) return bytes;
  uint8_t buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
  std::fclose(f);
  return bytes;
}

// Every header in the bytes, one line each, as far as they go.
void ListChunks(const std::vector<uint8_t>& bytes) {
  size_t at = 0;
  int k = 0;
  while (at < bytes.size()) {
    ChunkHeader h;
    if (!ReadChunkHeader(bytes.data() + at, bytes.size() - at, &h)) {
      std::printf("%8zu  (%zu bytes left, less than a header)\n", at, bytes.size() - at);
      return;
    }
    std::printf("%8zu  #%-3d type %-4u size %-7u \"%s\"\n", at, k, h.type, h.size, h.name);
    if (h.size < kChunkHeaderBytes) {
      std::printf("          size below the header: the rest cannot be framed\n");
      return;
    }
    at += h.size;
    ++k;
  }
  if (at > bytes.size()) std::printf("          the last one runs %zu bytes past the end\n", at - bytes.size());
}

int ShowSystemFile(const std::vector<uint8_t>& bytes) {
  std::printf("system file, %zu bytes (the format's size is %zu)\n", bytes.size(), CCommonSystemFile::kFileBytes);
  ListChunks(bytes);
  CCommonSystemFile file;
  std::string problem;
  if (!file.ReadImage(bytes.data(), bytes.size(), &problem)) {
    std::printf("refused: %s\n", problem.c_str());
    return 1;
  }
  std::printf("blocks counted by FILE INFO: %d; save count %d; last saved slot %d\n",
              bytes.size() >= 36 ? LeI32(bytes.data() + 32) : 0, file.saveCount, file.lastSavedSlot);
  if (bytes.size() < CCommonSystemFile::kFileBytes)
    std::printf("short: the blocks it does not hold keep their defaults\n");
  std::printf("read\n");
  return 0;
}

int ShowSlotFile(const std::vector<uint8_t>& bytes) {
  std::printf("slot file, %zu bytes\n", bytes.size());
  ListChunks(bytes);
  SlotFileSummary summary;
  std::string problem;
  if (!CheckSlotFile(bytes.data(), bytes.size(), &summary, &problem)) {
    std::printf("refused: %s\n", problem.c_str());
    return 1;
  }
  std::printf("version %d.%d.%d, %d extension chunks, mode %d, saved %04d-%02d-%02d %02d:%02d:%02d\n",
              summary.version >> 16 & 0xFF, summary.version >> 8 & 0xFF, summary.version & 0xFF, summary.extCount,
              summary.mode, summary.time[0], summary.time[1], summary.time[2], summary.time[4], summary.time[5],
              summary.time[6]);
  std::printf("INFO counts %d chunks: %d extension, OMAKECLASS %s, CUTIN %s; thumbnail %d x %d; script level %d\n",
              summary.chunkCount, summary.extCount, summary.hasOmake ? "yes" : "no", summary.hasCutin ? "yes" : "no",
              summary.thumbWidth, summary.thumbHeight, summary.level);
  std::printf("read\n");
  return 0;
}

}  // namespace

const ToolInfo kTool{"zav-save",
                     "usage: zav-save FILE\n"
                     "         prints a system file or a save slot file, part by part\n"
                     "       zav-save --defaults FILE\n"
                     "         writes the system file a first start makes\n"};

int main(int argc, char** argv) {
  if (const int rc = ToolCommonOptions(kTool, argc, argv); rc >= 0) return rc;
  if (argc == 3 && std::strcmp(argv[1], "--defaults") == 0) {
    if (!ToolOutputFolder(kTool, argv[2])) return 1;
    const CCommonSystemFile defaults;
    FILE* f = std::fopen(argv[2], "wb");
    const bool ok = f && std::fwrite(defaults.Image(), 1, CCommonSystemFile::kFileBytes, f) ==
                             CCommonSystemFile::kFileBytes;
    if (f && std::fclose(f) != 0) return 1;
    if (!ok) std::fprintf(stderr, "zav-save: cannot write %s\n", argv[2]);
    return ok ? 0 : 1;
  }
  if (argc != 2 || argv[1][0] == '-') return ToolUsageError(kTool);
  if (!ToolInputFile(kTool, argv[1])) return 1;
  bool ok = false;
  const std::vector<uint8_t> bytes = ReadAll(argv[1], &ok);
  if (!ok) {
    std::fprintf(stderr, "zav-save: cannot open %s\n", argv[1]);
    return 1;
  }
  // A system file begins with its FILE INFO block; anything else is taken
  // for a slot file.
  ChunkHeader first;
  if (ReadChunkHeader(bytes.data(), bytes.size(), &first) && first.type == 0 &&
      std::strncmp(first.name, "FILE INFO", 9) == 0)
    return ShowSystemFile(bytes);
  return ShowSlotFile(bytes);
}
