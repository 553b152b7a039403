// The Vorbis decode loop shared by voices (from memory) and music (from a
// file): libogg's framing and libvorbis's synthesis, fed 4,096 bytes at a
// time, giving interleaved 16-bit little-endian PCM in chunks of at most
// 4,096 / channels frames. Messages go to the debugger output only.
#pragma once

#include <cstdint>
#include <functional>

#include <ogg/ogg.h>
#include <vorbis/codec.h>

void OggErrorMessage(const char* text);

class COggVorbisStream {
 public:
  // Gives at most `capacity` more bytes of the Ogg data; 0 at its end.
  using Reader = std::function<long(char* out, long capacity)>;
  static constexpr int kChunkBytes = 8192;

  COggVorbisStream() = default;
  ~COggVorbisStream() { Close(); }
  COggVorbisStream(const COggVorbisStream&) = delete;
  COggVorbisStream& operator=(const COggVorbisStream&) = delete;

  // Reads the three header packets; false (and closed) when they are not a
  // Vorbis stream. fromFile adds the file decoder's own first-read message.
  bool Open(Reader reader, bool fromFile);
  // One chunk into out (room for kChunkBytes); bytes written, 0 at the end.
  int Decode(uint8_t* out);
  void Close();

  bool IsOpen() const { return open_; }
  int Channels() const { return info_.channels; }
  long Rate() const { return info_.rate; }

 private:
  long Feed();

  Reader reader_;
  bool open_ = false;
  bool initialised_ = false;  // states that Close must free
  bool dspReady_ = false;
  bool eos_ = false;
  int chunkFrames_ = 0;
  ogg_sync_state sync_{};
  ogg_stream_state stream_{};
  ogg_page page_{};
  ogg_packet packet_{};
  vorbis_info info_{};
  vorbis_comment comment_{};
  vorbis_dsp_state dsp_{};
  vorbis_block block_{};
};
