/*
 * Builds sound files in memory as byte vectors: test waves in 16-bit PCM, an Ogg Vorbis encoder
 * for them, and the wrappers that put headers or an index around the result. A wave goes from a
 * generator to VawImage, which stores its bytes as they are or passes them through
 * EncodeOggVorbis; VawWith then lays down the header, for ready Ogg data too. The Put helpers
 * write numbers low byte first, whatever the host's byte order.
 */
#include "writers/sound_writer.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstring>
#include <ctime>

namespace {

void PutU32(std::vector<uint8_t>* out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>* out, uint16_t v) {
  out->push_back(static_cast<uint8_t>(v));
  out->push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>* out, const char* tag) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(tag[i]));
}

// The page only points into storage libogg owns, so its bytes are copied here before the next call
// on that stream.
void AppendPage(std::vector<uint8_t>* out, const ogg_page& page) {
  out->insert(out->end(), page.header, page.header + page.header_len);
  out->insert(out->end(), page.body, page.body + page.body_len);
}

// The payload starts at byte 108: 64 bytes with the kind at offset 57, then 44 bytes of RIFF
// header. dataSize is written as given and may differ from the payload's length, which is how Ogg
// data goes under the size of its PCM.
std::vector<uint8_t> VawWith(const SoundPcm& f, const std::vector<uint8_t>& payload, uint32_t dataSize, char kind) {
  std::vector<uint8_t> out(64, 0);
  out[57] = static_cast<uint8_t>(kind);
  const int blockAlign = f.channels * (f.bitsPerSample / 8);
  PutTag(&out, "RIFF");
  // Counts what follows this field, so 1000 bytes of data give 1036.
  PutU32(&out, static_cast<uint32_t>(4 + 8 + 16 + 8 + dataSize));
  PutTag(&out, "WAVE");
  PutTag(&out, "fmt ");
  PutU32(&out, 16);
  PutU16(&out, 1);
  PutU16(&out, static_cast<uint16_t>(f.channels));
  PutU32(&out, static_cast<uint32_t>(f.samplesPerSecond));
  // Stereo 16-bit at 44100 has a block of 4 bytes, hence 176400 bytes per second.
  PutU32(&out, static_cast<uint32_t>(f.samplesPerSecond * blockAlign));
  PutU16(&out, static_cast<uint16_t>(blockAlign));
  PutU16(&out, static_cast<uint16_t>(f.bitsPerSample));
  PutTag(&out, "data");
  PutU32(&out, dataSize);
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

}  // namespace

SoundPcm SineWave(int channels, int samplesPerSecond, int frames, double hertz, int amplitude) {
  SoundPcm p{channels, samplesPerSecond, 16, {}};
  for (int i = 0; i < frames; ++i) {
    // 441 Hz at 44100 repeats every 100 frames and peaks at frame 25.
    const auto v = static_cast<int16_t>(std::lround(amplitude * std::sin(2 * M_PI * hertz * i / samplesPerSecond)));
    for (int c = 0; c < channels; ++c) {
      p.bytes.push_back(static_cast<uint8_t>(v & 0xFF));
      p.bytes.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    }
  }
  return p;
}

SoundPcm NoiseWave(int channels, int samplesPerSecond, int frames, uint32_t seed) {
  SoundPcm p{channels, samplesPerSecond, 16, {}};
  for (int i = 0; i < frames * channels; ++i) {
    seed = seed * 1103515245u + 12345u;
    // The low bits of such a generator repeat after short cycles, so the sample comes from the
    // upper 16.
    p.bytes.push_back(static_cast<uint8_t>(seed >> 16));
    p.bytes.push_back(static_cast<uint8_t>(seed >> 24));
  }
  return p;
}

SoundPcm ConstantWave(int channels, int samplesPerSecond, int frames, int16_t value) {
  SoundPcm p{channels, samplesPerSecond, 16, {}};
  for (int i = 0; i < frames * channels; ++i) {
    p.bytes.push_back(static_cast<uint8_t>(value & 0xFF));
    p.bytes.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
  }
  return p;
}

// The result is empty when libvorbis refuses the channels, rate or quality.
std::vector<uint8_t> EncodeOggVorbis(const SoundPcm& pcm, float quality) {
  std::vector<uint8_t> out;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, pcm.channels, pcm.samplesPerSecond, quality) != 0) {
    vorbis_info_clear(&vi);
    return out;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x5A41);  // a fixed serial keeps the bytes repeatable
  ogg_packet header, comm, code;
  vorbis_analysis_headerout(&vd, &vc, &header, &comm, &code);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comm);
  ogg_stream_packetin(&os, &code);
  // Flushing the three header packets ends their last page, because Vorbis audio must begin on a
  // fresh page.
  ogg_page og;
  while (ogg_stream_flush(&os, &og) != 0) AppendPage(&out, og);

  // Samples count as 2 bytes each, and an incomplete last frame is dropped: 10 bytes of stereo
  // make 2 frames.
  const int frames = static_cast<int>(pcm.bytes.size() / (2 * static_cast<size_t>(pcm.channels)));
  const int step = 1024;
  // 2500 frames go in as 1024, 1024 and 452; the fourth pass finds none left and writes 0, which
  // tells libvorbis that the input has ended and lets it give out its last blocks.
  for (int at = 0;; at += step) {
    const int n = frames - at < step ? frames - at : step;
    if (n <= 0) {
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&vd, n);
      for (int i = 0; i < n; ++i) {
        for (int c = 0; c < pcm.channels; ++c) {
          const size_t k = (static_cast<size_t>(at + i) * static_cast<size_t>(pcm.channels) + static_cast<size_t>(c)) * 2;
          const auto s = static_cast<int16_t>(pcm.bytes[k] | (pcm.bytes[k + 1] << 8));
          buffer[c][i] = s / 32768.0f;
        }
      }
      vorbis_analysis_wrote(&vd, n);
    }
    bool eos = false;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      // No packet is taken here: the bitrate manager gets the block and hands the packets out
      // below.
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og) != 0) {
          AppendPage(&out, og);
          if (ogg_page_eos(&og)) eos = true;
        }
      }
    }
    if (n <= 0 || eos) break;
  }
  while (ogg_stream_flush(&os, &og) != 0) AppendPage(&out, og);
  // The info is cleared last because the encoder state refers to it.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

std::vector<uint8_t> VawImage(const SoundPcm& pcm, char kind) {
  if (kind == '0') return VawWith(pcm, pcm.bytes, static_cast<uint32_t>(pcm.bytes.size()), kind);
  return VawWith(pcm, EncodeOggVorbis(pcm), static_cast<uint32_t>(pcm.bytes.size()), kind);
}

std::vector<uint8_t> VawOggImage(const SoundPcm& format, const std::vector<uint8_t>& ogg, uint32_t dataSize,
                                 char kind) {
  return VawWith(format, ogg, dataSize, kind);
}

VoicePack MakeVoicePack(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& voices) {
  VoicePack p;
  // A row is 12 bytes: 8 for the name, cut or zero-padded, and 4 for the offset. Names that agree
  // in their first 8 bytes look alike in the index.
  auto row = [&](const std::string& name, uint32_t offset) {
    char field[8] = {};
    std::memcpy(field, name.data(), name.size() < 8 ? name.size() : 8);
    p.index.insert(p.index.end(), field, field + 8);
    PutU32(&p.index, offset);
  };
  for (const auto& [name, image] : voices) {
    row(name, static_cast<uint32_t>(p.pack.size()));
    p.pack.insert(p.pack.end(), image.begin(), image.end());
  }
  // Its offset is the pack's full size, so a voice's length is the next row's offset minus its
  // own: voices of 100 and 50 bytes give 0, 100 and 150.
  row("", static_cast<uint32_t>(p.pack.size()));
  return p;
}

std::vector<uint8_t> WgqImage(const std::vector<uint8_t>& ogg, char kind, uint32_t skip) {
  std::vector<uint8_t> out(64, 0);
  out[57] = static_cast<uint8_t>(kind);
  if (kind == '2') {
    std::vector<uint8_t> block(16, 0);
    // Appended behind the 16 zero bytes, skip lands at byte 80 of the file and the Ogg data at 84
    // + skip; for other kinds skip is ignored and the data starts at 64.
    PutU32(&block, skip);
    out.insert(out.end(), block.begin(), block.end());
    out.insert(out.end(), skip, 0xEE);
  }
  out.insert(out.end(), ogg.begin(), ogg.end());
  return out;
}

std::vector<uint8_t> MmlText(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }
