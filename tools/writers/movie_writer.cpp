/*
 * Builds an AVI in memory and, through WriteMovieFile, puts it on disk. MovieAviImage opens the
 * encoders, makes a growing memory buffer the muxer's output, then feeds pictures and sound to
 * whichever stream is behind in time. Drain carries each frame through its encoder to the muxer.
 * At the end the encoders are flushed before the trailer is written, and codec tags are
 * overwritten last, in the finished bytes.
 */
#include "writers/movie_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// pos is separate from the size because the muxer seeks back to fill in sizes it learns later, so
// a write may land in the middle of bytes.
struct MemoryOut {
  std::vector<uint8_t> bytes;
  size_t pos = 0;
};

// Grows the buffer only when the write ends past it: with 100 bytes and pos 90, 4 bytes overwrite
// 90..93, while 20 bytes make the size 110.
int WriteMemory(void* opaque, uint8_t* buf, int size) {
  auto* m = static_cast<MemoryOut*>(opaque);
  if (m->pos + static_cast<size_t>(size) > m->bytes.size()) m->bytes.resize(m->pos + static_cast<size_t>(size));
  std::memcpy(m->bytes.data() + m->pos, buf, static_cast<size_t>(size));
  m->pos += static_cast<size_t>(size);
  return size;
}

int64_t SeekMemory(void* opaque, int64_t offset, int whence) {
  auto* m = static_cast<MemoryOut*>(opaque);
  // AVSEEK_FORCE is a flag that may be combined with the mode, so it goes before the comparisons.
  // AVSEEK_SIZE asks for the size and must not move pos.
  whence &= ~AVSEEK_FORCE;
  if (whence == AVSEEK_SIZE) return static_cast<int64_t>(m->bytes.size());
  int64_t to = offset;
  if (whence == SEEK_CUR) to += static_cast<int64_t>(m->pos);
  if (whence == SEEK_END) to += static_cast<int64_t>(m->bytes.size());
  if (to < 0) return -1;
  m->pos = static_cast<size_t>(to);
  return to;
}

// Owns the FFmpeg objects. The pointers start as null, so an early return at any stage frees just
// what was made. The streams belong to fmt and are freed with it; the custom I/O context and its
// buffer are not, so they are released separately.
struct Muxer {
  AVFormatContext* fmt = nullptr;
  AVIOContext* io = nullptr;
  AVCodecContext* venc = nullptr;
  AVCodecContext* aenc = nullptr;
  AVStream* vs = nullptr;
  AVStream* as = nullptr;
  ~Muxer() {
    avcodec_free_context(&venc);
    avcodec_free_context(&aenc);
    if (fmt) avformat_free_context(fmt);
    if (io) {
      av_freep(&io->buffer);
      avio_context_free(&io);
    }
  }
};

// Sends one frame and writes every packet the encoder has ready; a null frame starts the flush.
// Running out of packets is success: EAGAIN means more input is wanted, AVERROR_EOF that the flush
// is complete.
bool Drain(Muxer& m, AVCodecContext* enc, AVStream* st, const AVFrame* frame) {
  if (avcodec_send_frame(enc, frame) < 0) return false;
  AVPacket* pkt = av_packet_alloc();
  int r;
  while ((r = avcodec_receive_packet(enc, pkt)) == 0) {
    // The muxer may choose another time base for the stream when it writes the header, so encoder
    // timestamps must be converted.
    av_packet_rescale_ts(pkt, enc->time_base, st->time_base);
    pkt->stream_index = st->index;
    if (av_interleaved_write_frame(m.fmt, pkt) < 0) {
      av_packet_free(&pkt);
      return false;
    }
  }
  av_packet_free(&pkt);
  return r == AVERROR(EAGAIN) || r == AVERROR_EOF;
}

// Converts to limited-range YUV in integers: white gives y = (56228 >> 8) + 16 = 235 and u = v =
// 128. The chroma planes have half the size, so the coordinates are halved, rounding down. The
// right and bottom edges are exclusive, and x1 must not be below x0.
void FillRect(AVFrame* f, uint32_t rgb, int x0, int y0, int x1, int y1) {
  const int r = (rgb >> 16) & 255, g = (rgb >> 8) & 255, b = rgb & 255;
  const int y = ((66 * r + 129 * g + 25 * b + 128) >> 8) + 16;
  const int u = ((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128;
  const int v = ((112 * r - 94 * g - 18 * b + 128) >> 8) + 128;
  for (int row = y0; row < y1; ++row) std::memset(f->data[0] + row * f->linesize[0] + x0, y, static_cast<size_t>(x1 - x0));
  for (int row = y0 / 2; row < y1 / 2; ++row) {
    std::memset(f->data[1] + row * f->linesize[1] + x0 / 2, u, static_cast<size_t>(x1 / 2 - x0 / 2));
    std::memset(f->data[2] + row * f->linesize[2] + x0 / 2, v, static_cast<size_t>(x1 / 2 - x0 / 2));
  }
}

void FillFrame(AVFrame* f, uint32_t rgb, int border) {
  // Half the smaller side is the limit, so the inner rectangle can become empty but never
  // reversed: at 64 x 48 a border of 30 becomes 24, leaving no rows.
  border = std::clamp(border, 0, std::min(f->width, f->height) / 2);
  if (border > 0) FillRect(f, 0xFFFFFF, 0, 0, f->width, f->height);
  FillRect(f, rgb, border, border, f->width - border, f->height - border);
}

// Overwrites the codec tag of the stream of a kind ("vids" or "auds"): the
// handler in its stream header and the tag in its format chunk.
void ForgetCodec(std::vector<uint8_t>& avi, const char* kind) {
  // The stream kind lies 8 bytes after "strh" and the handler 12 bytes after it. The margins of 64
  // and 32 bytes keep the fixed-offset accesses inside the buffer. Only the first matching stream
  // is changed.
  for (size_t i = 0; i + 64 < avi.size(); ++i) {
    if (std::memcmp(&avi[i], "strh", 4) != 0 || std::memcmp(&avi[i + 8], kind, 4) != 0) continue;
    const bool video = kind[0] == 'v';
    if (video) std::memcpy(&avi[i + 12], "ZZZZ", 4);
    for (size_t j = i + 8; j + 32 < avi.size(); ++j) {
      if (std::memcmp(&avi[j], "strf", 4) != 0) continue;
      if (video) {
        std::memcpy(&avi[j + 8 + 16], "ZZZZ", 4);  // biCompression
      } else {
        avi[j + 8] = 0x77;  // wFormatTag
        avi[j + 9] = 0x77;
      }
      return;
    }
  }
}

}  // namespace

uint32_t MovieFrameColor(int i) {
  static const uint32_t kColors[] = {0xE02020, 0x20E020, 0x2020E0, 0xE0E020, 0x20E0E0,
                                     0xE020E0, 0xF0F0F0, 0x808080, 0xE08020, 0x101010};
  // The colours repeat after ten frames, so frame 13 looks like frame 3. The unsigned cast keeps a
  // negative i from giving a negative index.
  return kColors[static_cast<unsigned>(i) % (sizeof(kColors) / sizeof(kColors[0]))];
}

std::vector<uint8_t> MovieAviImage(const MovieDesc& desc) {
  Muxer m;
  MemoryOut out;
  if (avformat_alloc_output_context2(&m.fmt, nullptr, "avi", nullptr) < 0) return {};
  if (desc.video) {
    const AVCodec* c = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!c) return {};
    m.venc = avcodec_alloc_context3(c);
    m.venc->width = desc.width;
    m.venc->height = desc.height;
    m.venc->pix_fmt = AV_PIX_FMT_YUV420P;
    m.venc->time_base = AVRational{1, desc.fps};
    m.venc->framerate = AVRational{desc.fps, 1};
    m.venc->gop_size = 1;
    // Without B-frames, packets leave the encoder in display order.
    m.venc->max_b_frames = 0;
    m.venc->bit_rate = 400000;
    // Must be set before avcodec_open2, as the encoder decides there where its headers go.
    if (m.fmt->oformat->flags & AVFMT_GLOBALHEADER) m.venc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(m.venc, c, nullptr) < 0) return {};
    m.vs = avformat_new_stream(m.fmt, nullptr);
    avcodec_parameters_from_context(m.vs->codecpar, m.venc);
    m.vs->time_base = m.venc->time_base;
  }
  if (desc.audio) {
    const AVCodec* c = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
    if (!c) return {};
    m.aenc = avcodec_alloc_context3(c);
    m.aenc->sample_fmt = AV_SAMPLE_FMT_S16;
    m.aenc->sample_rate = desc.sampleRate;
    av_channel_layout_default(&m.aenc->ch_layout, desc.channels);
    m.aenc->time_base = AVRational{1, desc.sampleRate};
    if (avcodec_open2(m.aenc, c, nullptr) < 0) return {};
    m.as = avformat_new_stream(m.fmt, nullptr);
    avcodec_parameters_from_context(m.as->codecpar, m.aenc);
    m.as->time_base = m.aenc->time_base;
  }
  // Comes from av_malloc because FFmpeg may free or replace the buffer; the destructor therefore
  // frees io->buffer, not this pointer.
  auto* buffer = static_cast<uint8_t*>(av_malloc(65536));
  m.io = avio_alloc_context(buffer, 65536, 1, &out, nullptr, WriteMemory, SeekMemory);
  m.fmt->pb = m.io;
  m.fmt->flags |= AVFMT_FLAG_CUSTOM_IO;
  if (avformat_write_header(m.fmt, nullptr) < 0) return {};

  const int videoMs = desc.video ? desc.frames * 1000 / desc.fps : 0;
  const int audioMs = desc.audioMs >= 0 ? desc.audioMs : (desc.video ? videoMs : 1000);
  // Counts samples per channel: 1000 ms at 22050 Hz is 22050, whatever the number of channels.
  const int64_t audioFrames = static_cast<int64_t>(desc.sampleRate) * audioMs / 1000;
  const int chunk = desc.sampleRate / 20;  // 50 ms per sound packet
  AVFrame* vf = av_frame_alloc();
  AVFrame* af = av_frame_alloc();
  bool ok = true;
  if (desc.video) {
    vf->format = AV_PIX_FMT_YUV420P;
    vf->width = desc.width;
    vf->height = desc.height;
    ok = av_frame_get_buffer(vf, 0) >= 0;
  }
  int nextVideo = 0;
  int64_t nextAudio = 0;
  while (ok && ((desc.video && nextVideo < desc.frames) || (desc.audio && nextAudio < audioFrames))) {
    // Whichever stream is behind in time goes next, so they interleave.
    const bool videoTurn = desc.video && nextVideo < desc.frames &&
                           (!desc.audio || nextAudio >= audioFrames ||
                            static_cast<int64_t>(nextVideo) * desc.sampleRate <= nextAudio * desc.fps);
    // The times nextVideo / fps and nextAudio / sampleRate were compared multiplied out, so
    // nothing is rounded. At 10 fps and 22050 Hz, frame 1 waits until nextAudio reaches 2205; with
    // packets of 1102 samples that is after the third.
    if (videoTurn) {
      // The encoder may still hold a reference to the last picture; this gives vf its own buffer
      // before it is painted again.
      ok = av_frame_make_writable(vf) >= 0;
      FillFrame(vf, MovieFrameColor(nextVideo), desc.border);
      // Counts frames, matching the encoder's time base of 1 / fps.
      vf->pts = nextVideo++;
      ok = ok && Drain(m, m.venc, m.vs, vf);
    } else {
      const int n = static_cast<int>(std::min<int64_t>(chunk, audioFrames - nextAudio));
      av_frame_unref(af);
      af->format = AV_SAMPLE_FMT_S16;
      af->sample_rate = desc.sampleRate;
      av_channel_layout_default(&af->ch_layout, desc.channels);
      af->nb_samples = n;
      ok = av_frame_get_buffer(af, 0) >= 0;
      if (!ok) break;
      auto* s = reinterpret_cast<int16_t*>(af->data[0]);
      for (int i = 0; i < n; ++i) {
        // Time runs from the start of the whole sound, so the sine has no jump between packets.
        const double t = static_cast<double>(nextAudio + i) / desc.sampleRate;
        const auto v = static_cast<int16_t>(std::lround(desc.amplitude * std::sin(2 * M_PI * desc.hertz * t)));
        for (int ch = 0; ch < desc.channels; ++ch) s[i * desc.channels + ch] = v;
      }
      af->pts = nextAudio;
      nextAudio += n;
      ok = Drain(m, m.aenc, m.as, af);
    }
  }
  // Packets still held by the encoders must reach the muxer before the trailer.
  if (ok && desc.video) ok = Drain(m, m.venc, m.vs, nullptr);
  if (ok && desc.audio) ok = Drain(m, m.aenc, m.as, nullptr);
  av_frame_free(&vf);
  av_frame_free(&af);
  if (!ok || av_write_trailer(m.fmt) < 0) return {};
  avio_flush(m.io);
  if (desc.unknownVideoCodec) ForgetCodec(out.bytes, "vids");
  if (desc.unknownAudioCodec) ForgetCodec(out.bytes, "auds");
  return out.bytes;
}

bool WriteMovieFile(const std::string& path, const MovieDesc& desc) {
  const std::vector<uint8_t> bytes = MovieAviImage(desc);
  if (bytes.empty()) return false;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Closing can fail while writing buffered data, so its result counts too.
  return std::fclose(f) == 0 && ok;
}
