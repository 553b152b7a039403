// A baseline JPEG encoder for tools and tests: Huffman tables made for each
// picture, the quantisation tables of the JPEG standard's examples scaled by
// quality, Y sampled H x V times per chroma sample (or one grey component),
// optional restart intervals. Only what the picture files need.
#pragma once

#include <cstdint>
#include <vector>

struct JpegWriteOptions {
  int quality = 90;   // 1..100
  int h = 2;          // luma blocks across per MCU: 1, 2 or 4
  int v = 2;          // luma blocks down per MCU: 1, 2 or 4 (h * v <= 4)
  bool grey = false;  // one grey component
  int restart = 0;    // MCUs between restart markers, 0 = none
};

// 0x00RRGGBB pixels, rows pitch_px apart. Empty on bad arguments.
std::vector<uint8_t> EncodeJpegXrgb(int w, int h, const uint32_t* px, int pitch_px,
                                    const JpegWriteOptions& opt = {});
