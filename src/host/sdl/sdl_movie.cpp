/*
 * Plays a movie file through FFmpeg: pictures go to a window's display, sound into a looping sound
 * buffer. Open finds the streams and makes their decoders; Play starts the clock and hands the
 * movie to the backend's driver or to a thread of its own. Each Advance decodes what the clock has
 * reached, writes sound ahead of it and posts a message to the window when there is a picture or
 * the end for PresentFrame and TakeComplete to collect. mutex_ guards playback, and Stop must end
 * the driver or thread before Close frees what they use.
 */
#include "host/sdl/sdl_movie.h"


#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "host/host_backend.h"
#include "host/host_clock.h"
#include "host/host_files.h"
#include "host/host_sound.h"
#include "host/host_window.h"
#include "host/sdl/sdl_ffmpeg.h"

namespace {

// Bounds the memory a picture can ask for: 4096 by 4096 at 4 bytes a pixel is 64 MiB. OpenDecoder
// applies it to the stream's parameters, Convert to each decoded frame.
constexpr int kMaxSide = 4096;
constexpr int kRate = CHostSoundDevice::kOutputRate;
// The sound loop holds 4 s; it is kept filled 250 ms ahead of the clock.
constexpr uint32_t kRingFrames = static_cast<uint32_t>(kRate) * 4;
constexpr uint32_t kLeadMs = 250;
// Packets read for one stream while the other is wanted wait in a queue of
// at most this many (older ones are dropped).
constexpr size_t kMaxQueued = 1024;
constexpr int kIoBufferSize = 32768;

// The read callback must not answer 0, so a read that yields nothing is reported as the end of the
// file; a read error looks the same to the demuxer.
int ReadFile(void* opaque, uint8_t* buf, int size) {
  const size_t n = std::fread(buf, 1, static_cast<size_t>(size), static_cast<FILE*>(opaque));
  return n == 0 ? AVERROR_EOF : static_cast<int>(n);
}

int64_t SeekFile(void* opaque, int64_t offset, int whence) {
  FILE* f = static_cast<FILE*>(opaque);
  // The library asks for the file's size through the seek callback; the read position must not
  // move for it.
  if (whence == AVSEEK_SIZE) {
    struct stat st;
    return fstat(fileno(f), &st) == 0 ? static_cast<int64_t>(st.st_size) : -1;
  }
  // AVSEEK_FORCE is a flag mixed into whence; fseeko takes only the plain SEEK_ values.
  whence &= ~AVSEEK_FORCE;
  if (fseeko(f, static_cast<off_t>(offset), whence) != 0) return -1;
  return static_cast<int64_t>(ftello(f));
}

// A movie reads the one file it was given: nothing inside it may make the
// demuxer open another file or a network resource.
int RefuseOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); }

// One stream's decoder with the packets waiting for it. It owns ctx and the queued packets, which
// Close frees. flushed means the decoder was told that no more packets come, ended that it gives
// no more frames; frames may still come between the two.
struct Decoder {
  AVCodecContext* ctx = nullptr;
  int index = -1;
  bool on = false;  // in use while playing
  bool flushed = false;
  bool ended = false;
  std::deque<AVPacket*> queue;
};

class CSdlMovie : public CHostMovie {
 public:
  explicit CSdlMovie(const HostFfmpeg* ff) : ff_(ff) {}
  ~CSdlMovie() override {
    Stop();
    Close();
  }

  bool Open(const char* absolutePath) override;
  const HostMovieStreams& Streams() const override { return streams_; }
  bool Play(const HostMoviePlay& play) override;
  void Stop() override;
  void SetVolume(int mB) override;
  int64_t Position() const override;
  void PresentFrame(bool repaint) override;
  bool TakeComplete() override;
  void Advance() override;

 private:
  void Close();
  void OpenDecoder(int index, Decoder* d, bool* decodes);
  bool NextPacket(Decoder* want);
  bool DecodeFrame(Decoder* d, AVFrame* out);
  void AdvanceLocked();
  void AdvanceVideo(int64_t nowUs);
  void FeedAudio(uint64_t targetFrames);
  bool DecodeAudio();
  void Convert(const AVFrame* f);
  void PostLocked();
  void ThreadLoop();

  const HostFfmpeg* ff_;
  mutable std::mutex mutex_;
  FILE* file_ = nullptr;
  AVIOContext* io_ = nullptr;
  AVFormatContext* fmt_ = nullptr;
  HostMovieStreams streams_;
  Decoder video_;
  Decoder audio_;
  bool eof_ = false;
  int64_t startUs_ = 0;    // the container's start time
  int64_t frameUs_ = 40000;  // one video frame

  SwsContext* sws_ = nullptr;
  SwrContext* swr_ = nullptr;
  int swrFormat_ = -1, swrRate_ = 0, swrChannels_ = 0;
  // A decoded frame waits here until the clock reaches nextUs_; haveNext_ tells whether it holds
  // one.
  AVFrame* next_ = nullptr;  // decoded, not yet due
  AVFrame* due_ = nullptr;
  AVFrame* work_ = nullptr;
  bool haveNext_ = false;
  int64_t nextUs_ = 0;
  int64_t videoEndUs_ = 0;
  std::vector<uint32_t> picture_;
  bool havePicture_ = false;
  bool newPicture_ = false;

  CHostSoundBuffer* buffer_ = nullptr;
  std::vector<int16_t> pcm_;  // decoded stereo frames not yet in the loop
  size_t pcmPos_ = 0;         // frames of pcm_ already written
  uint64_t written_ = 0;      // frames written into the loop
  uint64_t audioFrames_ = 0;  // frames of real sound decoded
  bool audioDone_ = false;

  HostMoviePlay play_;
  bool playing_ = false;
  bool complete_ = false;
  bool completeTaken_ = false;
  // A message is on its way to the window. It keeps a slow window from being flooded: no other is
  // posted until PresentFrame or TakeComplete clears this.
  bool posted_ = false;
  uint32_t start_ = 0;
  int64_t endUs_ = -1;

  bool driven_ = false;
  std::thread thread_;
  std::mutex threadMutex_;
  std::condition_variable threadWake_;
  bool quit_ = false;
};

bool CSdlMovie::Open(const char* absolutePath) {
  // Stop comes first because the thread or driver still uses the decoders and the file that Close
  // frees.
  Stop();
  Close();
  if (!HostIsMoviePath(absolutePath)) return false;
  // Only a regular file, opened without waiting: a named pipe would block
  // already in the open, a device in the reader.
  file_ = HostOpenRead(absolutePath);
  if (!file_) return false;
  auto* buffer = static_cast<uint8_t*>(ff_->av_malloc(kIoBufferSize));
  io_ = buffer ? ff_->avio_alloc_context(buffer, kIoBufferSize, 0, file_, ReadFile, nullptr, SeekFile) : nullptr;
  if (!io_) {
    // Without a context nobody else owns the buffer, so it is freed here; once io_ exists, Close
    // does that.
    ff_->av_free(buffer);
    Close();
    return false;
  }
  fmt_ = ff_->avformat_alloc_context();
  if (!fmt_) {
    Close();
    return false;
  }
  fmt_->pb = io_;
  // Marks io_ as the caller's, so avformat_close_input leaves it for Close to free.
  fmt_->flags |= AVFMT_FLAG_CUSTOM_IO;
  fmt_->io_open = RefuseOpen;
  if (ff_->avformat_open_input(&fmt_, nullptr, nullptr, nullptr) < 0) {
    fmt_ = nullptr;  // freed by the failed open
    Close();
    return false;
  }
  if (ff_->avformat_find_stream_info(fmt_, nullptr) < 0) {
    Close();
    return false;
  }
  streams_.opened = true;
  startUs_ = fmt_->start_time != AV_NOPTS_VALUE ? fmt_->start_time : 0;
  for (unsigned i = 0; i < fmt_->nb_streams; ++i) {
    const AVStream* s = fmt_->streams[i];
    const AVMediaType type = s->codecpar->codec_type;
    // Only the first stream of each kind is tried, even when it cannot be decoded: hasVideo then
    // stays true with videoDecodes false. An attached picture, such as a cover, does not count as
    // video.
    if (type == AVMEDIA_TYPE_VIDEO && !streams_.hasVideo && !(s->disposition & AV_DISPOSITION_ATTACHED_PIC)) {
      streams_.hasVideo = true;
      OpenDecoder(static_cast<int>(i), &video_, &streams_.videoDecodes);
    } else if (type == AVMEDIA_TYPE_AUDIO && !streams_.hasAudio) {
      streams_.hasAudio = true;
      OpenDecoder(static_cast<int>(i), &audio_, &streams_.audioDecodes);
    }
  }
  if (streams_.videoDecodes) {
    streams_.width = video_.ctx->width;
    streams_.height = video_.ctx->height;
    const AVRational rate = ff_->av_guess_frame_rate(fmt_, fmt_->streams[video_.index], nullptr);
    // The length of a frame in microseconds: 25/1 gives 40000, 30000/1001 gives 33367. The clamp
    // keeps odd rates between 1 ms and 1 s.
    if (rate.num > 0 && rate.den > 0) frameUs_ = std::clamp<int64_t>(ff_->av_rescale(1000000, rate.den, rate.num), 1000, 1000000);
  }
  return true;
}

void CSdlMovie::OpenDecoder(int index, Decoder* d, bool* decodes) {
  const AVCodecParameters* par = fmt_->streams[index]->codecpar;
  if (par->codec_type == AVMEDIA_TYPE_VIDEO &&
      (par->width <= 0 || par->height <= 0 || par->width > kMaxSide || par->height > kMaxSide))
    return;
  if (par->codec_type == AVMEDIA_TYPE_AUDIO && (par->sample_rate <= 0 || par->ch_layout.nb_channels <= 0)) return;
  const AVCodec* codec = ff_->avcodec_find_decoder(par->codec_id);
  if (!codec) return;
  AVCodecContext* ctx = ff_->avcodec_alloc_context3(codec);
  if (!ctx) return;
  ctx->thread_count = 1;
  // The size is tested again after the open because the decoder may set its own; Open takes the
  // picture size from ctx.
  if (ff_->avcodec_parameters_to_context(ctx, par) < 0 || ff_->avcodec_open2(ctx, codec, nullptr) < 0 ||
      (par->codec_type == AVMEDIA_TYPE_VIDEO && (ctx->width <= 0 || ctx->height <= 0))) {
    ff_->avcodec_free_context(&ctx);
    return;
  }
  d->ctx = ctx;
  d->index = index;
  *decodes = true;
}

void CSdlMovie::Close() {
  for (Decoder* d : {&video_, &audio_}) {
    for (AVPacket* p : d->queue) ff_->av_packet_free(&p);
    d->queue.clear();
    ff_->avcodec_free_context(&d->ctx);
    *d = Decoder();
  }
  if (fmt_) ff_->avformat_close_input(&fmt_);
  // The library may have replaced the buffer Open allocated, so the one io_ holds now is freed,
  // and before the context that points to it. The demuxer reads through io_ and is therefore
  // closed earlier.
  if (io_) {
    ff_->av_freep(&io_->buffer);
    ff_->avio_context_free(&io_);
  }
  if (file_) std::fclose(file_);
  file_ = nullptr;
  ff_->sws_freeContext(sws_);
  sws_ = nullptr;
  ff_->swr_free(&swr_);
  swrFormat_ = -1;
  ff_->av_frame_free(&next_);
  ff_->av_frame_free(&due_);
  ff_->av_frame_free(&work_);
  streams_ = HostMovieStreams();
  eof_ = false;
  picture_.clear();
  pcm_.clear();
}

bool CSdlMovie::Play(const HostMoviePlay& play) {
  // Stop takes mutex_ itself, so it must run before the lock below; std::mutex cannot be locked
  // twice by one thread.
  Stop();
  std::lock_guard<std::mutex> lock(mutex_);
  if (!fmt_) return false;
  play_ = play;
  video_.on = video_.ctx != nullptr;
  audio_.on = audio_.ctx != nullptr && play.sound != nullptr;
  if (audio_.on) {
    buffer_ = play.sound->CreateBuffer(HostPcmFormat{2, kRate, 16}, kRingFrames * 4, false);
    // Without a sound buffer the movie still plays if it has a picture.
    if (!buffer_) audio_.on = false;
  }
  if (!video_.on && !audio_.on) return false;
  next_ = ff_->av_frame_alloc();
  due_ = ff_->av_frame_alloc();
  work_ = ff_->av_frame_alloc();
  if (!next_ || !due_ || !work_) return false;
  if (video_.on) picture_.assign(static_cast<size_t>(streams_.width) * static_cast<size_t>(streams_.height), 0);
  haveNext_ = havePicture_ = newPicture_ = false;
  videoEndUs_ = 0;
  written_ = audioFrames_ = 0;
  pcmPos_ = 0;
  pcm_.clear();
  // A movie without sound counts as done with it from the start, or AdvanceLocked would never see
  // the end.
  audioDone_ = !audio_.on;
  complete_ = completeTaken_ = posted_ = false;
  endUs_ = -1;
  start_ = HostTicks();
  playing_ = true;
  if (buffer_) buffer_->SetVolume(play.volume);
  // The first frame and the first stretch of sound are ready before the
  // sound starts.
  AdvanceLocked();
  if (buffer_) buffer_->Play(true);
  const HostBackend& b = HostCurrentBackend();
  if (b.driveMovie) {
    driven_ = true;
    b.driveMovie(this, true);
  } else {
    // No lock is needed for quit_ here: Stop has joined any earlier thread. The new one waits in
    // its first Advance until Play lets go of mutex_.
    quit_ = false;
    thread_ = std::thread(&CSdlMovie::ThreadLoop, this);
  }
  return true;
}

void CSdlMovie::ThreadLoop() {
  std::unique_lock<std::mutex> lock(threadMutex_);
  while (!quit_) {
    // threadMutex_ is released during Advance, so this thread never holds both mutexes and Stop
    // can set quit_ while a frame is being decoded.
    lock.unlock();
    Advance();
    lock.lock();
    threadWake_.wait_for(lock, std::chrono::milliseconds(5), [this] { return quit_; });
  }
}

void CSdlMovie::Stop() {
  // Off the driver first, without holding the movie: the driver may be
  // inside Advance right now.
  if (driven_) {
    HostCurrentBackend().driveMovie(this, false);
    driven_ = false;
  }
  if (thread_.joinable()) {
    {
      std::lock_guard<std::mutex> lock(threadMutex_);
      // Set under the mutex, so that the change cannot fall between the thread's test of quit_ and
      // its wait and go unnoticed.
      quit_ = true;
    }
    threadWake_.notify_all();
    // The join comes before mutex_ is taken: the thread may be waiting for that mutex in Advance
    // and would then never finish.
    thread_.join();
  }
  std::lock_guard<std::mutex> lock(mutex_);
  playing_ = false;
  if (buffer_) {
    buffer_->Stop();
    delete buffer_;
    buffer_ = nullptr;
  }
}

void CSdlMovie::SetVolume(int mB) {
  std::lock_guard<std::mutex> lock(mutex_);
  play_.volume = mB;
  if (buffer_) buffer_->SetVolume(mB);
}

int64_t CSdlMovie::Position() const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!playing_) return -1;
  // The unsigned difference stays right when the tick counter wraps: a start of 0xFFFFFFF0 and a
  // tick of 0x10 give 32 ms.
  int64_t us = static_cast<int64_t>(static_cast<uint32_t>(HostTicks() - start_)) * 1000;
  if (complete_ && endUs_ >= 0) us = std::min(us, endUs_);
  // Counts in 100 ns units: 1500 ms is 15000000. The result is -1 while nothing plays, and stays
  // at the movie's end once complete.
  return us * 10;
}

void CSdlMovie::PresentFrame(bool repaint) {
  std::lock_guard<std::mutex> lock(mutex_);
  posted_ = false;
  // A picture already shown is drawn again only for a repaint.
  if (!havePicture_ || !play_.showVideo || !play_.window || !(newPicture_ || repaint)) return;
  newPicture_ = false;
  CHostDisplay* display = play_.window->Display();
  if (!display) return;
  HostFrame frame;
  frame.pixels = picture_.data();
  frame.pitch = streams_.width * 4;
  frame.format = kHostXrgb8888;
  frame.width = streams_.width;
  frame.height = streams_.height;
  // mutex_ is still held, so Convert cannot write picture_ while the display reads it.
  display->Present(frame, play_.src, play_.dst, false);
}

bool CSdlMovie::TakeComplete() {
  std::lock_guard<std::mutex> lock(mutex_);
  posted_ = false;
  // The end is reported once per Play; later calls get false.
  if (!complete_ || completeTaken_) return false;
  completeTaken_ = true;
  return true;
}

void CSdlMovie::Advance() {
  std::lock_guard<std::mutex> lock(mutex_);
  AdvanceLocked();
}

void CSdlMovie::PostLocked() {
  if (posted_ || !play_.window) return;
  posted_ = true;
  play_.window->PostMessage(play_.message);
}

// The caller holds mutex_. The movie is complete when both streams have run dry and the clock has
// passed the later end: with video ending at 2000000 us and sound at 2500000 us, that is at 2.5 s.
void CSdlMovie::AdvanceLocked() {
  if (!playing_ || complete_) return;
  const uint32_t nowMs = HostTicks() - start_;
  const int64_t nowUs = static_cast<int64_t>(nowMs) * 1000;
  if (video_.on) AdvanceVideo(nowUs);
  // The sound wanted by now, in frames from the start: at 0 ms this is already a quarter of kRate,
  // the 250 ms lead.
  if (audio_.on) FeedAudio((static_cast<uint64_t>(nowMs) + kLeadMs) * static_cast<uint64_t>(kRate) / 1000u);
  const bool videoDone = !video_.on || (video_.ended && !haveNext_);
  if (!videoDone || !audioDone_) return;
  const int64_t audioEndUs = static_cast<int64_t>(audioFrames_ * 1000000u / static_cast<uint64_t>(kRate));
  const int64_t endUs = std::max(video_.on ? videoEndUs_ : 0, audio_.on ? audioEndUs : 0);
  if (nowUs < endUs) return;
  complete_ = true;
  endUs_ = endUs;
  // The buffer loops, so without this the last 4 s would sound again and again.
  if (buffer_) buffer_->Stop();
  PostLocked();
}

// Reads on until the wanted stream has a packet, queuing those of the other stream on the way. A
// failed read counts as the end for both streams; packets already queued are still handed out.
bool CSdlMovie::NextPacket(Decoder* want) {
  while (want->queue.empty()) {
    if (eof_) return false;
    AVPacket* p = ff_->av_packet_alloc();
    if (!p || ff_->av_read_frame(fmt_, p) < 0) {
      ff_->av_packet_free(&p);
      eof_ = true;
      return false;
    }
    Decoder* d = nullptr;
    if (video_.on && p->stream_index == video_.index) d = &video_;
    if (audio_.on && p->stream_index == audio_.index) d = &audio_;
    if (!d) {
      ff_->av_packet_free(&p);
      continue;
    }
    if (d->queue.size() >= kMaxQueued) {
      ff_->av_packet_free(&d->queue.front());
      d->queue.pop_front();
    }
    d->queue.push_back(p);
  }
  return true;
}

// Asks the decoder for a frame first and feeds it a packet only when it answers EAGAIN. One packet
// may yield several frames or none.
bool CSdlMovie::DecodeFrame(Decoder* d, AVFrame* out) {
  while (!d->ended) {
    const int r = ff_->avcodec_receive_frame(d->ctx, out);
    if (r == 0) return true;
    if (r != AVERROR(EAGAIN) || d->flushed) {
      // The end, or a stream the decoder gave up on: both end it.
      d->ended = true;
      break;
    }
    if (NextPacket(d)) {
      AVPacket* p = d->queue.front();
      d->queue.pop_front();
      ff_->avcodec_send_packet(d->ctx, p);  // a damaged packet is skipped
      ff_->av_packet_free(&p);
    } else {
      // A null packet makes the decoder give out the frames it still holds back; the loop then
      // collects them until it reports the end.
      ff_->avcodec_send_packet(d->ctx, nullptr);
      d->flushed = true;
    }
  }
  return false;
}

// Decodes up to the clock but converts only the last frame that is due. With frames at 0, 40, 80,
// 120 and 160 ms and the clock at 130 ms, the one at 120 is shown, the three before it are dropped
// and the one at 160 waits in next_.
void CSdlMovie::AdvanceVideo(int64_t nowUs) {
  bool due = false;
  for (;;) {
    if (!haveNext_) {
      if (!DecodeFrame(&video_, next_)) break;
      haveNext_ = true;
      const int64_t ts = next_->best_effort_timestamp;
      if (ts == AV_NOPTS_VALUE) {
        // A frame without a time follows directly on the end reached so far.
        nextUs_ = videoEndUs_;
      } else {
        nextUs_ = ff_->av_rescale_q(ts, fmt_->streams[video_.index]->time_base, AVRational{1, 1000000}) - startUs_;
        nextUs_ = std::max<int64_t>(nextUs_, 0);
      }
      videoEndUs_ = std::max(videoEndUs_, nextUs_ + frameUs_);
    }
    if (nextUs_ > nowUs) break;
    // av_frame_move_ref overwrites its target without releasing it, so the older due frame must be
    // let go first.
    ff_->av_frame_unref(due_);
    ff_->av_frame_move_ref(due_, next_);
    haveNext_ = false;
    due = true;
  }
  if (!due) return;
  Convert(due_);
  ff_->av_frame_unref(due_);
}

void CSdlMovie::Convert(const AVFrame* f) {
  if (f->width <= 0 || f->height <= 0 || f->width > kMaxSide || f->height > kMaxSide) return;
  const int w = streams_.width, h = streams_.height;
  // A stream may change its frame size or format midway. The context is remade to fit, while the
  // output keeps the size of streams_, for which picture_ was allocated.
  sws_ = ff_->sws_getCachedContext(sws_, f->width, f->height, static_cast<AVPixelFormat>(f->format), w, h,
                              AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!sws_) return;
  uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(picture_.data()), nullptr, nullptr, nullptr};
  const int pitch[4] = {w * 4, 0, 0, 0};
  if (ff_->sws_scale(sws_, f->data, f->linesize, 0, f->height, dst, pitch) <= 0) return;
  havePicture_ = true;
  newPicture_ = true;
  PostLocked();
}

// Replaces pcm_ with the next stretch of sound, so the old one must be used up. True with an empty
// pcm_ means try again; false may still come with the resampler's last samples.
bool CSdlMovie::DecodeAudio() {
  pcm_.clear();
  pcmPos_ = 0;
  const bool got = DecodeFrame(&audio_, work_);
  if (got) {
    const int channels = work_->ch_layout.nb_channels;
    if (work_->sample_rate <= 0 || channels <= 0 || work_->nb_samples <= 0) {
      ff_->av_frame_unref(work_);
      return true;
    }
    // A stream may change its format midway: the resampler follows it.
    if (!swr_ || work_->format != swrFormat_ || work_->sample_rate != swrRate_ || channels != swrChannels_) {
      ff_->swr_free(&swr_);
      AVChannelLayout in;
      if (work_->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        ff_->av_channel_layout_default(&in, channels);
      else
        ff_->av_channel_layout_copy(&in, &work_->ch_layout);
      AVChannelLayout out = AV_CHANNEL_LAYOUT_STEREO;
      if (ff_->swr_alloc_set_opts2(&swr_, &out, AV_SAMPLE_FMT_S16, kRate, &in, static_cast<AVSampleFormat>(work_->format),
                              work_->sample_rate, 0, nullptr) < 0 ||
          ff_->swr_init(swr_) < 0)
        ff_->swr_free(&swr_);
      ff_->av_channel_layout_uninit(&in);
      swrFormat_ = work_->format;
      swrRate_ = work_->sample_rate;
      swrChannels_ = channels;
    }
  }
  if (swr_) {
    // An upper bound that includes samples the resampler still holds; pcm_ is cut to the real
    // count after the conversion.
    const int room = ff_->swr_get_out_samples(swr_, got ? work_->nb_samples : 0);
    if (room > 0) {
      pcm_.resize(static_cast<size_t>(room) * 2);
      uint8_t* outp[1] = {reinterpret_cast<uint8_t*>(pcm_.data())};
      const int n = ff_->swr_convert(swr_, outp, room, got ? const_cast<const uint8_t**>(work_->extended_data) : nullptr,
                                got ? work_->nb_samples : 0);
      pcm_.resize(n > 0 ? static_cast<size_t>(n) * 2 : 0);
    }
  }
  ff_->av_frame_unref(work_);
  // Silence written by FeedAudio is not counted, so AdvanceLocked gets the end of the real sound
  // from this.
  audioFrames_ += pcm_.size() / 2;
  return got;
}

void CSdlMovie::FeedAudio(uint64_t target) {
  // A clock that jumped further than the loop holds: what fell behind is
  // skipped, as a real device would have played silence over it.
  if (target > written_ + kRingFrames) written_ = target - kRingFrames;
  while (written_ < target) {
    if (pcmPos_ * 2 >= pcm_.size() && !audioDone_) {
      // The sound is over only when the decoder has ended and the resampler has nothing left
      // either.
      if (!DecodeAudio() && pcm_.empty()) audioDone_ = true;
      continue;
    }
    const uint32_t at = static_cast<uint32_t>(written_ % kRingFrames);
    // A write stops at the loop's end and the next goes on at its start: 300 frames wanted with
    // 100 left before the end become 100 and then 200.
    uint64_t n = std::min<uint64_t>(target - written_, kRingFrames - at);
    static const int16_t kSilence[2048] = {};
    const void* src = kSilence;
    if (pcmPos_ * 2 < pcm_.size()) {
      n = std::min<uint64_t>(n, pcm_.size() / 2 - pcmPos_);
      src = pcm_.data() + pcmPos_ * 2;
      pcmPos_ += n;
    } else {
      // Silence is written after the last sound too, because the loop would otherwise replay what
      // it held 4 s before. One pass writes at most 1024 frames of it.
      n = std::min<uint64_t>(n, sizeof(kSilence) / 4);
    }
    buffer_->Write(at * 4, src, static_cast<uint32_t>(n * 4));
    written_ += n;
  }
}

}  // namespace

// Returns null when FFmpeg cannot be loaded; otherwise the caller owns the movie.
CHostMovie* HostCreateFfmpegMovie() {
  const HostFfmpeg* ff = HostFfmpegLibrary();
  if (!ff) return nullptr;
  // The library's warnings about odd files are not the player's to show.
  ff->av_log_set_level(AV_LOG_ERROR);
  return new CSdlMovie(ff);
}

void HostUseFfmpegMovies() {
  // Changes a copy of the current backend, so its other entries stay as they were installed.
  HostBackend b = HostCurrentBackend();
  b.createMovie = HostCreateFfmpegMovie;
  HostInstallBackend(b);
}
