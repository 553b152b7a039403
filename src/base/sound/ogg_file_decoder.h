// The Ogg Vorbis decoder of one music stream, fed from its open file.
#pragma once

#include <cstdint>
#include <cstdio>

#include "base/sound/ogg_vorbis_stream.h"

class COggFileDecoder {
 public:
  // Reads the headers from the stream (which stays the caller's); false when
  // it holds no Vorbis stream.
  bool Open(FILE* stream);
  // One chunk of interleaved 16-bit PCM into out (room for 8,192 bytes);
  // bytes written, 0 at the end of the file.
  int Decode(uint8_t* out) { return stream_.Decode(out); }
  void Close() { stream_.Close(); }
  int Channels() const { return stream_.Channels(); }
  long Rate() const { return stream_.Rate(); }

 private:
  COggVorbisStream stream_;
};
