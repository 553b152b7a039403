// One decoded sound in memory laid out like a wave file (RIFF head, "fmt "
// chunk, "data" head, PCM), read from a ".vaw" file: plain PCM or Ogg Vorbis
// decoded at load. Voices may also come from a pack ".vpk" with its index
// ".vtb" (one pair per two-character name prefix).
#pragma once

#include <cstdint>
#include <cstdio>

struct WaveFormat {
  uint16_t formatTag = 0;
  uint16_t channels = 0;
  uint32_t samplesPerSecond = 0;
  uint32_t averageBytesPerSecond = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
  uint16_t extraSize = 0;
};

class CWaveBuffer {
 public:
  static constexpr int kDecodeBufferStart = 1638400;
  static constexpr int kMaxVoiceTables = 1024;

  CWaveBuffer();
  ~CWaveBuffer();
  CWaveBuffer(const CWaveBuffer&) = delete;
  CWaveBuffer& operator=(const CWaveBuffer&) = delete;

  int CreateBuffer(uint32_t size);
  // "vaw\folder\name.vaw", or "vaw\name.vaw" without a folder.
  int LoadVaw(const char* folder, const char* name);
  // "cdvaw\pp\name.vaw" (pp = the first two characters of the name).
  int LoadCDVaw(const char* name);
  // From "cdvaw\pp.vpk" through its index "cdvaw\pp.vtb".
  int LoadPackVaw(const char* name);
  // One ".vaw" image from the stream's position; entrySize is its length
  // (<= 0: up to the end of the stream). Closes the stream.
  int LoadWave(FILE* stream, int64_t entrySize);

  const WaveFormat& Format() const { return format_; }
  const uint8_t* Pcm() const { return pcm_; }
  uint32_t PcmSize() const { return pcmSize_; }
  const char* Name() const { return name_; }
  const uint8_t* Data() const { return data_; }
  uint32_t Capacity() const { return capacity_; }

 private:
  enum ESource { kNone, kFolder, kVoiceFile, kPack };
  void Hold(ESource source, const char* name);
  void Forget();
  // A whole ".vaw" file of the game; the sound held is forgotten when the
  // file is not there.
  int LoadWaveFile(const char* path);

  uint8_t* data_ = nullptr;
  uint32_t capacity_ = 0;
  WaveFormat format_;
  uint8_t* pcm_ = nullptr;
  uint32_t pcmSize_ = 0;
  ESource source_ = kNone;
  char name_[256] = {};
};

// The shared voice tables and decode buffer (alive while a CWaveBuffer is).
int GetVoiceTable(const char* prefix);
int64_t SearchVoiceTable(int index, const char* name, int64_t* size);
int ReserveDecodeBuffer(int64_t size);
// Decodes an Ogg Vorbis stream held in memory into at most `capacity` bytes
// of 16-bit PCM; the bytes written (what does not fit is dropped).
int64_t DecodeOggFromMemory(const uint8_t* source, int64_t sourceSize, uint8_t* destination, int64_t capacity);
