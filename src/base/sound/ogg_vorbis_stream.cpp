/*
 * Turns Ogg bytes into PCM by pulling: Decode first hands out samples libvorbis has ready, then
 * asks for a packet, then for a page, and calls Feed for more bytes only when these run dry. Open
 * must succeed first; it reads the headers through the same layers and sets the chunk size. Close
 * frees the library states and zeroes them, so that one object can be opened again.
 */
#include "base/sound/ogg_vorbis_stream.h"

#include <cmath>
#include <cstring>

#include "host/host_dialog.h"

namespace {

constexpr long kFeedBytes = 4096;

}  // namespace

void OggErrorMessage(const char* text) { HostDebugOutput(text); }

long COggVorbisStream::Feed() {
  char* buffer = ogg_sync_buffer(&sync_, kFeedBytes);
  if (!buffer) return 0;
  long got = reader_ ? reader_(buffer, kFeedBytes) : 0;
  if (got < 0) got = 0;
  ogg_sync_wrote(&sync_, got);
  return got;
}

bool COggVorbisStream::Open(Reader reader, bool fromFile) {
  Close();
  reader_ = std::move(reader);
  ogg_sync_init(&sync_);
  vorbis_info_init(&info_);
  vorbis_comment_init(&comment_);
  initialised_ = true;
  eos_ = false;

  // The first page has to be complete within this one feed; a Vorbis stream starts with a small
  // page that holds just the identification header.
  const long first = Feed();
  if (ogg_sync_pageout(&sync_, &page_) != 1) {
    if (fromFile && first < kFeedBytes) OggErrorMessage("[error1inOggDecoder]");
    OggErrorMessage("Must not be Vorbis data");
    Close();
    return false;
  }
  ogg_stream_init(&stream_, ogg_page_serialno(&page_));
  if (ogg_stream_pagein(&stream_, &page_) < 0) {
    OggErrorMessage("Error reading first page of Ogg bitstream data.\n");
    Close();
    return false;
  }
  if (ogg_stream_packetout(&stream_, &packet_) != 1) {
    OggErrorMessage("Error reading initial header packet.\n");
    Close();
    return false;
  }
  if (vorbis_synthesis_headerin(&info_, &comment_, &packet_) < 0) {
    OggErrorMessage("This Ogg bitstream does not contain Vorbis ");
    Close();
    return false;
  }
  int headers = 0;
  // The two remaining headers may share a page or span several, so packets are drained first, then
  // pages, and only then is more data fed.
  while (headers < 2) {
    while (headers < 2) {
      const int r = ogg_sync_pageout(&sync_, &page_);
      if (r == 0) break;
      if (r < 0) continue;
      ogg_stream_pagein(&stream_, &page_);
      while (headers < 2) {
        const int p = ogg_stream_packetout(&stream_, &packet_);
        if (p == 0) break;
        if (p < 0 || vorbis_synthesis_headerin(&info_, &comment_, &packet_) < 0) {
          OggErrorMessage("Corrupt secondary header.  Exiting.\n");
          Close();
          return false;
        }
        ++headers;
      }
    }
    if (headers < 2 && Feed() == 0) {
      OggErrorMessage("End of file before finding all Vorbis headers!\n");
      Close();
      return false;
    }
  }
  if (info_.channels < 1 || vorbis_synthesis_init(&dsp_, &info_) != 0) {
    OggErrorMessage("Corrupt secondary header.  Exiting.\n");
    Close();
    return false;
  }
  vorbis_block_init(&dsp_, &block_);
  dspReady_ = true;
  // At two bytes a sample this fits the 8,192-byte chunk: stereo gives 2,048 frames of 4 bytes,
  // six channels 682 frames of 12 bytes.
  chunkFrames_ = 4096 / info_.channels;
  if (chunkFrames_ < 1) chunkFrames_ = 1;
  open_ = true;
  return true;
}

int COggVorbisStream::Decode(uint8_t* out) {
  if (!open_) return 0;
  for (;;) {
    float** pcm = nullptr;
    const int available = vorbis_synthesis_pcmout(&dsp_, &pcm);
    if (available > 0) {
      const int frames = available < chunkFrames_ ? available : chunkFrames_;
      const int channels = info_.channels;
      uint8_t* o = out;
      for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
          float v = pcm[c][i] * 32767.0f;
          // The negated test catches NaN too, which has no defined conversion to int. Decoded
          // peaks can pass full scale: 1.2 becomes about 39,320 and is cut to 32,767.
          if (!(v >= -32768.0f)) v = std::isnan(v) ? 0.0f : -32768.0f;
          if (v > 32767.0f) v = 32767.0f;
          const int16_t s = static_cast<int16_t>(static_cast<int>(v));
          *o++ = static_cast<uint8_t>(s & 0xFF);
          *o++ = static_cast<uint8_t>((s >> 8) & 0xFF);
        }
      }
      // Takes just the copied frames from the library; the rest come out of the next call.
      vorbis_synthesis_read(&dsp_, frames);
      return static_cast<int>(o - out);
    }
    const int p = ogg_stream_packetout(&stream_, &packet_);
    if (p == 1) {
      if (vorbis_synthesis(&block_, &packet_) == 0) vorbis_synthesis_blockin(&dsp_, &block_);
      continue;
    }
    if (p < 0) continue;  // a hole in the data: go on with the next packet
    // Tested after packetout has run dry, so the packets of the last page are still decoded.
    if (eos_) return 0;
    const int r = ogg_sync_pageout(&sync_, &page_);
    if (r < 0) {
      OggErrorMessage("Corrupt or missing data in bitstream");
      continue;
    }
    if (r == 1) {
      ogg_stream_pagein(&stream_, &page_);
      if (ogg_page_eos(&page_)) eos_ = true;
      continue;
    }
    if (Feed() == 0) eos_ = true;
  }
}

void COggVorbisStream::Close() {
  if (initialised_) {
    // The DSP state refers to info_, so it is cleared before info_. When Open fails before
    // ogg_stream_init, stream_ is still all zero and its clear below has nothing to free.
    if (dspReady_) {
      vorbis_block_clear(&block_);
      vorbis_dsp_clear(&dsp_);
    }
    ogg_stream_clear(&stream_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
    ogg_sync_clear(&sync_);
  }
  std::memset(&sync_, 0, sizeof(sync_));
  std::memset(&stream_, 0, sizeof(stream_));
  std::memset(&info_, 0, sizeof(info_));
  std::memset(&comment_, 0, sizeof(comment_));
  initialised_ = false;
  dspReady_ = false;
  open_ = false;
  eos_ = false;
  reader_ = nullptr;
}
