/*
 * Plays a list of music files through a looping buffer of two halves that a worker thread keeps
 * filled. Callers leave their parameters in the requested and pending fields and then send a
 * command; ThreadLoop carries it out and answers, so decoding, file handling and fades run on the
 * worker. FillHalf draws names from the play list, decodes through AppendDecoded into staging_ and
 * writes one half at a time. Play has the worker stop before it loads a new list, and the
 * destructor joins the worker before the file and buffer go.
 */
#include "base/sound/music_stream.h"

#include <algorithm>
#include <cstring>

#include "base/files/file_access.h"
#include "host/byte_order.h"
#include "host/host_clock.h"
#include "host/host_sound.h"

namespace {

// A piece whose files keep giving no sound ends after this many of them in
// a row (a list repeating empty files would otherwise decode for ever).
constexpr int kMaxSilentFiles = 64;
// Even at the last tap offset, 176320 - 171912 = 4408 bytes of copied sound remain in the half.
constexpr uint32_t kTapHalfCopyBytes = 176320;
constexpr uint32_t kMaxTapOffset = 171912;
static_assert(CMusicStream::kCommands == CMusicStreamCommands::kCount);


}  // namespace

CMusicStream::CMusicStream(CHostSoundDevice* directSound, int slot) : slot_(slot) {
  if (!directSound) return;
  buffer_ = directSound->CreateBuffer(HostPcmFormat{2, 44100, 16}, kBufferBytes, false);
  if (!buffer_) return;
  buffer_->SetNotifications({0, kHalfBytes, kHostNotifyStop},
                            {commands_.Event(kHalf0), commands_.Event(kHalf1), commands_.Event(kStopPosition)});
  staging_.assign(kBufferBytes, 0);
  halfCopy_[0].assign(kHalfBytes, 0);
  halfCopy_[1].assign(kHalfBytes, 0);
  // Started last, because the worker uses the buffer and the vectors set up above. When the buffer
  // could not be made there is no thread, and SendCommand refuses everything.
  thread_ = std::thread([this] { ThreadLoop(); });
}

CMusicStream::~CMusicStream() {
  if (thread_.joinable()) {
    // The worker is gone before anything it uses is freed.
    SendCommand(kExit);
    thread_.join();
  }
  CloseFile();
  delete buffer_;
}

bool CMusicStream::SendCommand(int k) {
  if (!thread_.joinable() || k < 0 || k >= kCommands) return false;
  // These get no answer and are just signalled. The split must agree with `replies` in ThreadLoop,
  // or a sender would wait for an answer the worker does not give.
  if (k == kExit || k <= kStopPosition || k == kNone) {
    commands_.Signal(k);
    return true;
  }
  return commands_.Send(k, replyWaitMs);
}

int CMusicStream::Play(const char* name, int loops, int fadeInSwitch, int fadeInTime) {
  if (!thread_.joinable()) return 0;
  // The worker reads the play list: it is loaded only once the worker has
  // answered the stop, never while a stalled worker may still be in it.
  if (!SendCommand(kStop)) return 0;
  if (!playList_.Load(name)) return 0;
  // StartPlay reads these on the worker, so they are set before kPlay is sent.
  loopsAsked_ = loops;
  requestedFadeInTime_ = fadeInSwitch ? fadeInTime : 0;
  requestedFadeInSwitch_ = fadeInSwitch;
  SendCommand(kPlay);
  // 1 means that the list was loaded, not that its first file could be opened; that is found out
  // on the worker.
  return 1;
}

int CMusicStream::GetSamples(float* out, int count, int /*ignored*/) {
  count = std::clamp(count, 0, 1024);
  // The tap block is read only after the worker has answered this tap; a
  // late answer would be written while it is read.
  if (thread_.joinable() && playing_.load() && tapSwitch.load() && SendCommand(kTap)) {
    // A frame is 4 bytes, left sample first, so this takes the left channel; 16384 becomes 0.5.
    for (int i = 0; i < count; ++i) out[i] = LeI16(tapBlock_ + 4 * i) / 32768.0f;
    return 1;
  }
  std::fill(out, out + count, 0.0f);
  return 0;
}

void CMusicStream::ThreadLoop() {
  lastTime_ = HostTicks();
  CHostEvent* events[kCommands];
  for (int i = 0; i < kCommands; ++i) events[i] = commands_.Event(i);
  for (;;) {
    // The 100 ms timeout keeps the fades moving between the half notifications, which lie much
    // further apart.
    const int k = CHostEvent::WaitAny(events, kCommands, 100);
    const bool replies = k >= kPlay && k != kExit && k != kNone;
    uint32_t request = 0;
    // A wake whose request an earlier wake already served does nothing.
    if (replies && !commands_.Take(k, &request)) continue;
    switch (k) {
      case CHostEvent::kTimeout:
        UpdateFade();
        break;
      case kHalf0:
      case kHalf1:
        ++refills_;
        // kHalf0 comes as half 0 begins to sound, so half 1 is the one to refill, and the other
        // way round. A refill without music sets endFlag_ while the last music may still sound in
        // the other half; the buffer is stopped at the next notification, when that half is
        // through.
        if (endFlag_) {
          buffer_->Stop();
          playing_ = 0;
        } else if (FillHalf(k == kHalf0 ? 1 : 0) == 0) {
          endFlag_ = 1;
        }
        UpdateFade();
        break;
      case kStopPosition:
      case kNone:
        break;
      case kPlay:
        StartPlay();
        break;
      case kStop:
        buffer_->Stop();
        CloseFile();
        playing_ = 0;
        break;
      case kExit:
        buffer_->Stop();
        return;
      case kQueryRefills:
        answerRefills = refills_;
        break;
      case kPause:
        // Unlike kStop, this keeps the file and the staged sound, so kResume goes on from the same
        // place.
        buffer_->Stop();
        playing_ = 0;
        break;
      case kResume:
        buffer_->Play(true);
        playing_ = 1;
        break;
      case kQueryPlaying:
        answerPlaying = playing_.load();
        break;
      case kSetVolume:
        // volume_ is the base the fades scale, so a fade in progress goes on from its present step
        // at the new volume.
        volume_ = requestedVolume;
        ApplyActive();
        break;
      case kFadeOut:
        StartFadeOut();
        break;
      case kTap:
        Tap();
        break;
      case kVolumeFade:
        StartVolumeFade();
        break;
      default:
        break;
    }
    // Answered after the work, so that the results, such as tapBlock_ or answerRefills, are
    // complete when the sender reads them.
    if (replies) commands_.Answer(k, request);
  }
}

void CMusicStream::StartPlay() {
  refills_ = 0;
  // After Play the list stands at its start. A kPlay sent by itself goes on with the next name,
  // and starts over when the list is at its end.
  const char* name = playList_.Next();
  if (!name) {
    playList_.Rewind();
    name = playList_.Next();
  }
  CloseFile();
  if (name) OpenFile(name);
  endFlag_ = 0;
  stagingCount_ = 0;
  audioSincePass_ = false;
  // The count applies from the first refill on: a piece shorter than the
  // half that refill fills is not repeated on a count left from before.
  loopsLeft_ = loopsAsked_;
  if (file_) {
    // Half 0 is filled before the buffer starts; half 1 follows on the first kHalf0 wake.
    if (FillHalf(0) == 0) endFlag_ = 1;
  } else {
    // Nothing to play: the first second is silence, not what the buffer
    // held from the piece before.
    std::vector<uint8_t> silence(kHalfBytes, 0);
    buffer_->Write(0, silence.data(), kHalfBytes);
  }
  buffer_->SetPosition(0);
  fadeInTotal_ = requestedFadeInTime_;
  fadeInActive_ = requestedFadeInSwitch_;
  fadeInElapsed_ = 0;
  fadeOutActive_ = 0;
  fadeOutElapsed_ = 0;
  volumeFadeActive_ = 0;
  // Taken before the first level is worked out, so that a fade-in already climbs towards the new
  // volume. The level in turn is set before the buffer plays, or the piece would begin at the old
  // one.
  if (pendingFlag) {
    volume_ = pendingVolume;
    pendingFlag = 0;
  }
  if (fadeInActive_) {
    ApplyFadeIn();
  } else {
    ApplyPlain();
  }
  buffer_->Play(true);
  ticks100_ = ticks25_ = 0;
  playing_ = 1;
  // Restarting the clock here keeps the time spent opening and decoding out of the fade.
  lastTime_ = HostTicks();
  remainder100_ = remainder25_ = 0;
}

int CMusicStream::OpenFile(const char* name) {
  char path[600];
  std::snprintf(path, sizeof(path), "wgq\\%s.wgq", name);
  FILE* f = OpenGameFile(path);
  if (!f) return 0;
  uint8_t header[64];
  if (std::fread(header, 1, 64, f) != 64) {
    std::fclose(f);
    return 0;
  }
  // With '2' at byte 57 a 20-byte block follows the header, and its last four bytes,
  // little-endian, say how many more bytes to skip before the data the decoder reads.
  if (header[57] == '2') {
    uint8_t block[20];
    if (std::fread(block, 1, 20, f) != 20) {
      std::fclose(f);
      return 0;
    }
    const int64_t skip = static_cast<int64_t>(LeU32(block + 16));
    if (fseeko(f, static_cast<off_t>(skip), SEEK_CUR) != 0) {
      std::fclose(f);
      return 0;
    }
  }
  endFlag_ = 0;
  if (!decoder_.Open(f)) {
    std::fclose(f);
    return 0;
  }
  // From here CloseFile closes f; the failure paths above close it themselves.
  file_ = f;
  fileChannels_ = decoder_.Channels();
  fileRate_ = decoder_.Rate() > 0 ? decoder_.Rate() : 44100;
  // Interpolation starts afresh, so the first frame is not blended with the file before.
  // stagingCount_ is kept, which lets the next file of a list follow without a gap.
  resamplePhase_ = 0;
  havePrevious_ = false;
  return 1;
}

void CMusicStream::CloseFile() {
  // The decoder was opened on this file, so it is closed first.
  decoder_.Close();
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

void CMusicStream::AppendDecoded(const uint8_t* pcm, int bytes) {
  const int channels = std::max(fileChannels_, 1);
  const int frames = bytes / (2 * channels);
  if (frames <= 0) return;
  audioSincePass_ = true;
  auto push = [&](int16_t l, int16_t r) {
    // Decoded chunks need not end at a half, so the staged sound may run past kHalfBytes; FillHalf
    // carries the surplus over to the next half.
    if (staging_.size() < stagingCount_ + 4) staging_.resize(stagingCount_ + 4 + kHalfBytes);
    uint8_t* o = staging_.data() + stagingCount_;
    o[0] = static_cast<uint8_t>(l & 0xFF);
    o[1] = static_cast<uint8_t>((l >> 8) & 0xFF);
    o[2] = static_cast<uint8_t>(r & 0xFF);
    o[3] = static_cast<uint8_t>((r >> 8) & 0xFF);
    stagingCount_ += 4;
  };
  auto frame = [&](int i, int c) { return LeI16(pcm + 2 * (static_cast<size_t>(i) * channels + (channels > 1 ? c : 0))); };
  if (fileRate_ == 44100) {
    // The usual case: the samples are copied as they are (a mono file is
    // heard on both sides, channels past the second are left out).
    for (int i = 0; i < frames; ++i) push(frame(i, 0), frame(i, 1));
    return;
  }
  // Linear interpolation from the previous frame; the phase (32.32 fixed
  // point, in input frames) carries over from chunk to chunk.
  const uint64_t step = (static_cast<uint64_t>(fileRate_) << 32) / 44100u;
  for (int i = 0; i < frames; ++i) {
    const int16_t l = frame(i, 0), r = frame(i, 1);
    if (!havePrevious_) {
      previous_[0] = l;
      previous_[1] = r;
      havePrevious_ = true;
      resamplePhase_ = 0;
      continue;
    }
    // At 22050 Hz the step is half a frame, so a previous sample of 100 and a current one of 200
    // give 100 and 150. At 88200 Hz the step is two frames: the phase is still a whole frame ahead
    // at the next input frame, which then gives no output.
    while (resamplePhase_ < (1ull << 32)) {
      const double t = static_cast<double>(resamplePhase_) / 4294967296.0;
      push(static_cast<int16_t>(previous_[0] + (l - previous_[0]) * t),
           static_cast<int16_t>(previous_[1] + (r - previous_[1]) * t));
      resamplePhase_ += step;
    }
    resamplePhase_ -= 1ull << 32;
    previous_[0] = l;
    previous_[1] = r;
  }
}

int CMusicStream::FillHalf(int half) {
  // Reached when the music has ended. The buffer is not written: the 0 returned sets endFlag_, and
  // the next notification stops the buffer as this half would begin.
  if (!file_) {
    std::fill(staging_.begin(), staging_.end(), 0);
    stagingCount_ = 0;
    return 0;
  }
  uint8_t chunk[COggVorbisStream::kChunkBytes];
  int silentFiles = 0;
  bool fileGaveAudio = false;
  while (stagingCount_ < kHalfBytes) {
    const int n = file_ ? decoder_.Decode(chunk) : 0;
    if (n > 0) {
      AppendDecoded(chunk, n);
      fileGaveAudio = true;
      continue;
    }
    CloseFile();
    // A file that gave sound resets the count, so just an unbroken run of silent files reaches the
    // limit.
    silentFiles = fileGaveAudio ? 0 : silentFiles + 1;
    fileGaveAudio = false;
    if (silentFiles >= kMaxSilentFiles) break;
    const char* name = playList_.Next();
    // At the end of the list a loopsLeft_ of 0 repeats without end; 2 drops to 1 and gives one
    // more pass, then to 0 and ends.
    if (!name) {
      // A whole pass that gave no sound is not repeated.
      const bool again = audioSincePass_ && (loopsLeft_ == 0 || --loopsLeft_ > 0);
      audioSincePass_ = false;
      if (again) {
        playList_.Rewind();
        name = playList_.Next();
      }
    }
    // A name whose file does not open ends the piece, even with more names behind it. What is
    // staged so far is still written below.
    if (!name || !OpenFile(name)) break;
  }
  const size_t music = std::min<size_t>(stagingCount_, kHalfBytes);
  if (staging_.size() < kHalfBytes) staging_.resize(kHalfBytes);
  // The last piece of music rarely fills a half; the zeros keep earlier staged sound from being
  // heard after it.
  if (stagingCount_ < kHalfBytes) std::fill(staging_.begin() + static_cast<std::ptrdiff_t>(stagingCount_), staging_.begin() + kHalfBytes, 0);
  buffer_->Write(static_cast<uint32_t>(half) * kHalfBytes, staging_.data(), kHalfBytes);
  // Tap reads this copy instead of the buffer, so it needs tapSwitch to have been on when the half
  // was filled.
  if (tapSwitch.load()) std::memcpy(halfCopy_[half].data(), staging_.data(), kTapHalfCopyBytes);
  if (stagingCount_ > kHalfBytes) {
    // The surplus moves to the front and is the first sound of the next half. The two ranges may
    // overlap, hence memmove.
    std::memmove(staging_.data(), staging_.data() + kHalfBytes, stagingCount_ - kHalfBytes);
    stagingCount_ -= kHalfBytes;
  } else {
    stagingCount_ = 0;
  }
  lastHalf_ = half;
  return static_cast<int>(music);
}

// --- fades -------------------------------------------------------------

namespace {

// The fraction e / m is how much of a fade is done.
struct Span {
  int m, e;
};
// Keeps m at 1 or more so that it can be divided by, and e no larger than m. A total of 0 gives
// {1, 1}, a fade already complete; so does an inactive fade, whose e is set to m. A total of 5
// with 2 elapsed gives {5, 2}.
Span SpanOf(int total, int elapsed, int active) {
  const int m = std::max(total, 1);
  int e = total == 0 ? 1 : elapsed;
  e = std::min(e, m);
  if (!active) e = m;
  return {m, e};
}

}  // namespace

void CMusicStream::ApplyPlain() {
  effective_ = volume_;
  // Maps volume 0..100 to -10000..0, the scale the fades below use too.
  buffer_->SetVolume(volume_ * 100 - 10000);
}

void CMusicStream::ApplyFadeIn() {
  const Span s = SpanOf(fadeInTotal_, fadeInElapsed_, fadeInActive_);
  effective_ = static_cast<int>(static_cast<int64_t>(volume_) * s.e / s.m);
  // Multiplying by 100 before the division keeps steps finer than a whole volume unit. Volume 80
  // at tick 1 of 5 gives 1600 - 10000 = -8400, while effective_ is 16.
  buffer_->SetVolume(static_cast<int>(static_cast<int64_t>(volume_) * s.e * 100 / s.m - 10000));
}

void CMusicStream::ApplyFadeOut() {
  const Span s = SpanOf(fadeOutTotal_, fadeOutElapsed_, fadeOutActive_);
  effective_ = static_cast<int>(static_cast<int64_t>(volume_) * (s.m - s.e) / s.m);
  // Volume 80 at tick 10 of 50 gives 40 * 80 * 100 / 50 = 6400, so -3600; effective_ is 64.
  buffer_->SetVolume(static_cast<int>(static_cast<int64_t>(s.m - s.e) * volume_ * 100 / s.m - 10000));
}

void CMusicStream::ApplyVolumeFade() {
  const Span s = SpanOf(volumeFadeTotal_, volumeFadeElapsed_, volumeFadeActive_);
  // Going from 100 to 50, halfway through, this is 10000 - 2500 = 7500, which sets -2500. The
  // limits below hold a level outside 0..10000 to the ends of the scale.
  const int64_t level100 = static_cast<int64_t>(volumeFadeStart_) * 100 +
                           static_cast<int64_t>(volumeFadeTarget_ - volumeFadeStart_) * s.e * 100 / s.m;
  buffer_->SetVolume(level100 < 0 ? -10000 : static_cast<int>(std::min<int64_t>(level100, 10000)) - 10000);
}

void CMusicStream::ApplyActive() {
  // A fade-out comes first because StartFadeOut leaves a running volume fade marked active.
  if (fadeOutActive_) {
    ApplyFadeOut();
  } else if (fadeInActive_) {
    ApplyFadeIn();
  } else if (volumeFadeActive_) {
    ApplyVolumeFade();
  } else {
    ApplyPlain();
  }
}

void CMusicStream::UpdateFade() {
  const uint32_t now = HostTicks();
  // Unsigned subtraction gives the right difference even when the tick counter has wrapped.
  const uint32_t d = now - lastTime_;
  lastTime_ = now;
  const uint64_t sum100 = static_cast<uint64_t>(d) + remainder100_;
  const uint64_t sum25 = static_cast<uint64_t>(d) + remainder25_;
  const int t = static_cast<int>(std::min<uint64_t>(sum100 / 100, 1u << 30));
  // The rest below a whole tick is carried over: two calls 60 ms apart give no tick with 60 left,
  // then one tick with 20 left. Without it, frequent calls would never advance a fade.
  remainder100_ = static_cast<uint32_t>(sum100 % 100);
  remainder25_ = static_cast<uint32_t>(sum25 % 25);
  if (t < 1) return;
  ticks100_ += static_cast<uint32_t>(t);
  ticks25_ += static_cast<uint32_t>(sum25 / 25);
  if (fadeInActive_) {
    if (fadeInElapsed_ <= fadeInTotal_) fadeInElapsed_ += t;
    if (fadeInElapsed_ >= fadeInTotal_) {
      fadeInElapsed_ = fadeInTotal_;
      fadeInActive_ = 0;
    }
    // While paused the fade still counts on, but the buffer's volume is left as it is.
    if (playing_) ApplyFadeIn();
  } else if (fadeOutActive_) {
    fadeOutElapsed_ += t;
    if (fadeOutElapsed_ < fadeOutTotal_) {
      ApplyFadeOut();
    } else {
      // The end of a fade-out ends the piece: the file is closed, so a later kResume does not
      // bring its remaining sound back.
      if (playing_) {
        buffer_->Stop();
        CloseFile();
      }
      playing_ = 0;
      fadeOutActive_ = 0;
      fadeInActive_ = 0;
    }
  } else if (volumeFadeActive_) {
    if (volumeFadeElapsed_ <= volumeFadeTotal_) volumeFadeElapsed_ += t;
    if (volumeFadeElapsed_ >= volumeFadeTotal_) {
      volumeFadeElapsed_ = volumeFadeTotal_;
      volumeFadeActive_ = 0;
    }
    if (playing_) ApplyVolumeFade();
  }
}

void CMusicStream::StartFadeOut() {
  if (fadeInActive_) {
    // Starts the fade-out at the level the fade-in has reached. At tick 2 of 5 there are 3 left,
    // so a fade-out of 50 begins at 50 * 3 / 5 = 30 and has 20 of 50, the same two fifths, still
    // to go.
    const int remaining = std::clamp(fadeInTotal_ - fadeInElapsed_, 0, std::max(fadeInTotal_, 0));
    if (fadeInTotal_ > 0) {
      fadeOutElapsed_ = static_cast<int>(static_cast<int64_t>(requestedFadeOutTime) * remaining / fadeInTotal_);
    }
  } else if (!fadeOutActive_) {
    // A fade-out already running keeps its elapsed ticks and just takes the new total.
    fadeOutElapsed_ = 0;
  }
  fadeOutActive_ = 1;
  fadeOutTotal_ = requestedFadeOutTime;
  fadeInActive_ = 0;
}

void CMusicStream::StartVolumeFade() {
  // Inside a fade the level heard is effective_, not volume_, and starting from it avoids a jump.
  // It must be read before volume_ is replaced by the target below.
  volumeFadeStart_ = (fadeInActive_ || fadeOutActive_) ? effective_ : volume_;
  volumeFadeTarget_ = requestedFadeTarget;
  volumeFadeTotal_ = requestedFadeTime;
  volumeFadeElapsed_ = 0;
  fadeInActive_ = 0;
  fadeOutActive_ = 0;
  volumeFadeActive_ = 1;
  volume_ = requestedFadeTarget;
}

void CMusicStream::Tap() {
  UpdateFade();
  const uint8_t* source;
  const uint32_t p = buffer_->GetPosition() % kBufferBytes;
  // Rounded down to a whole 4-byte frame, or left and right would be mixed up: 1003 becomes 1000.
  // The upper limit keeps the copy inside the half when the position is near its end.
  const uint32_t offset = std::min<uint32_t>((p % kHalfBytes) & ~3u, kMaxTapOffset);
  source = halfCopy_[p / kHalfBytes].data() + offset;
  std::memcpy(tapBlock_, source, kTapBytes);
}
