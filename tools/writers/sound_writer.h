// Writers of the sound formats the engine reads: ".vaw" voices and sound
// effects (plain PCM or Ogg Vorbis), voice packs ".vpk" with their index
// ".vtb", music ".wgq" and play lists ".mml".
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct SoundPcm {
  int channels = 2;
  int samplesPerSecond = 44100;
  int bitsPerSample = 16;
  std::vector<uint8_t> bytes;  // interleaved little-endian samples
};

// `frames` frames of a sine (16-bit) of the given amplitude (0..32767).
SoundPcm SineWave(int channels, int samplesPerSecond, int frames, double hertz, int amplitude);
// `frames` frames of repeatable white noise (16-bit, full scale): what
// compresses worst.
SoundPcm NoiseWave(int channels, int samplesPerSecond, int frames, uint32_t seed = 12345);
// `frames` frames of one constant 16-bit value.
SoundPcm ConstantWave(int channels, int samplesPerSecond, int frames, int16_t value);

// Ogg Vorbis of 16-bit PCM (quality -0.1 .. 1).
std::vector<uint8_t> EncodeOggVorbis(const SoundPcm& pcm, float quality = 0.4f);

// A ".vaw" image: kind '0' holds the PCM, any other kind the Ogg Vorbis of
// it; the "data" size field is the PCM's size.
std::vector<uint8_t> VawImage(const SoundPcm& pcm, char kind = '0');
// A ".vaw" image of ready Ogg data with the given "data" size field.
std::vector<uint8_t> VawOggImage(const SoundPcm& format, const std::vector<uint8_t>& ogg, uint32_t dataSize,
                                 char kind = '2');

struct VoicePack {
  std::vector<uint8_t> index;  // ".vtb"
  std::vector<uint8_t> pack;   // ".vpk"
};
// Voices in order; the index gets a closing row behind the last voice.
VoicePack MakeVoicePack(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& voices);

// A ".wgq" image of Ogg data; kind '2' puts a 20-byte block and `skip`
// filler bytes in front of the Ogg data.
std::vector<uint8_t> WgqImage(const std::vector<uint8_t>& ogg, char kind = '0', uint32_t skip = 0);
// A play list from names and groups as written (kept for symmetry with the
// other writers: the text is the file).
std::vector<uint8_t> MmlText(const std::string& text);
