// libjpeg-turbo as the reference for our JPEG decoder, in its tests and its
// benchmark: it makes the JPEG files and decodes them the accurate way for
// comparison.
#pragma once

#include <cstdint>
#include <vector>

// Luma sampling factors H x V (the chroma 1 x 1): 1x1, 2x1, 2x2, 1x2, 4x1, 1x4.
enum class RefSampling { k444, k422, k420, k440, k411, k414, kGrey };

struct RefJpegOptions {
  RefSampling sampling = RefSampling::k420;
  int quality = 90;
  int restart_mcus = 0;      // restart interval in MCUs, 0 = none
  bool progressive = false;  // a progressive frame (not baseline)
  bool arithmetic = false;   // arithmetic coding in place of Huffman
  bool tables = true;        // false: an abbreviated image without tables
};

// A w x h crop at (ox, oy) of a picture-like scene of 0x00RRGGBB pixels:
// smooth shading with faint noise, a hard-edged disc of radius 90 at
// (300, 250) and dark strokes in (500, 380)-(700, 520).
std::vector<uint32_t> MakeTestImage(int w, int h, uint32_t seed = 1, int ox = 0, int oy = 0);

std::vector<uint8_t> RefEncodeJpeg(const std::vector<uint32_t>& px, int w, int h,
                                   const RefJpegOptions& opt);
// Only the tables: a stream that carries the Huffman and quantisation tables and no image.
std::vector<uint8_t> RefEncodeTablesOnly(int quality);

// Decodes to 0x00RRGGBB pixels with the accurate integer transform and the
// chroma replicated (no smoothing), or with the fastest settings. False on an
// error.
bool RefDecodeJpeg(const std::vector<uint8_t>& jpg, int* w, int* h, std::vector<uint32_t>* px,
                   bool fastest = false);

// Peak signal-to-noise ratio over the red, green and blue bytes.
double PsnrXrgb(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b);
