/*
 * Feeds the shared Vorbis decode loop from an open file, which must stay open while decoding goes
 * on.
 */
#include "base/sound/ogg_file_decoder.h"

#include "host/host_dialog.h"

bool COggFileDecoder::Open(FILE* stream) {
  HostDebugOutput("S");
  auto reader = [stream](char* out, long capacity) -> long {
    return stream ? static_cast<long>(std::fread(out, 1, static_cast<size_t>(capacity), stream)) : 0;
  };
  return stream_.Open(reader, true);
}
