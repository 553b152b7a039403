// Small movie files for tests: MPEG-4 part 2 video (every frame a key frame)
// and 16-bit PCM sound in an AVI container, made with the FFmpeg encoders.
// Each video frame is one solid colour (inside an optional white border), so
// a test can tell which frame is shown and which part of it; the sound is a
// sine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MovieDesc {
  bool video = true;
  int width = 64;
  int height = 48;
  int frames = 10;
  int fps = 10;
  int border = 0;  // a white border this many pixels wide around every frame
  bool audio = true;
  int sampleRate = 22050;
  int channels = 2;
  int amplitude = 8000;
  double hertz = 441.0;
  int audioMs = -1;  // length of the sound; -1: as long as the video (or 1 s)
  // Mark a stream with a codec no decoder knows (the file still lists it).
  bool unknownVideoCodec = false;
  bool unknownAudioCodec = false;
};

// The colour 0x00RRGGBB of video frame i.
uint32_t MovieFrameColor(int i);

// The AVI file's bytes; empty when the encoders are missing.
std::vector<uint8_t> MovieAviImage(const MovieDesc& desc);
bool WriteMovieFile(const std::string& path, const MovieDesc& desc);
