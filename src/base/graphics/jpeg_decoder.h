// The engine's own JPEG decoder: the baseline sequential subset the picture
// files use (8-bit samples, Huffman coding, one interleaved scan of Y, Cb, Cr
// with the chroma sampled once per MCU, or one grey component), written MCU by
// MCU straight into a 32-bit plane as 0x00RRGGBB.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/graphics/jpeg_huffman.h"

// Where the pixels go: the decoder asks for a plane once it knows the size.
class CJpegTarget {
 public:
  virtual ~CJpegTarget() = default;
  // The first pixel of a plane of width x height pixels, rows `width` pixels
  // apart; null refuses the picture.
  virtual uint32_t* Resize(int width, int height) = 0;
};

class CJpegDecoder {
 public:
  CJpegDecoder();

  // 1 when a scan was decoded or the end-of-image marker came first, 0 when
  // the data are corrupt, end before the scan, or lie outside the subset.
  // The MCUs decoded before a fault stay in the plane.
  int Decode(const uint8_t* data, size_t size, CJpegTarget* target);

  // The transform: fixed point (the default) or floating point.
  void SetFloatPath(bool on) { float_path_ = on; }
  bool FloatPath() const { return float_path_; }
  // The SSE2 forms of the fixed-point path (the default) or the plain ones;
  // with SIMD on, the AVX2 pair transform where the processor has it.
  void SetSimd(bool on) { simd_ = on; }
  void SetAvx2(bool on);

  // Whether the last Decode decoded a scan (1 from Decode can also mean the
  // end-of-image marker came before any scan).
  bool ScanDecoded() const { return scan_decoded_; }
  // Why the last Decode gave 0 or decoded no scan, in a few words (which
  // kind of JPEG it is, or where the data break); null after a good decode.
  const char* Error() const { return error_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  bool ReadFrame(const uint8_t* p, size_t len, CJpegTarget* target);
  bool ReadHuffman(const uint8_t* p, size_t len);
  bool ReadQuant(const uint8_t* p, size_t len);
  int DecodeScan(const uint8_t* p, size_t len, const uint8_t* end);
  bool DecodeBlock(CJpegBitReader* reader, int comp, int blk);
  template <bool kFloat>
  bool DecodeCoefficients(CJpegBitReader* br, int comp, int blk);
  void TransformBlock(int comp, int blk);
  void TransformBlocks(int comp, int first, int count);
  void TransformPair(int a, int b, int ca = 0, int cb = 0);
  // The MCU whose blocks start at block `base` (0, or 3 for the second of
  // two MCUs of one block per component).
  void PutMcu(int x0, int y0, int base);

  // The decoder object proper.
  float float_scale_[64];
  const uint16_t* aan_;  // the Q14 prescale table
  int restart_interval_ = 0;
  int width_ = 0;
  int height_ = 0;
  int32_t dc_pred_[3] = {0, 0, 0};

  // Shared between pictures: a later image's tables overwrite these slot by
  // slot, and an image that omits one uses the one left before.
  uint16_t quant_[4][64];
  CJpegHuffTable huff_[4];  // slot = id + 2 x class

  // The frame.
  int components_ = 0;
  int mcu_h_ = 1;
  int mcu_v_ = 1;
  uint8_t quant_id_[3] = {0, 0, 0};
  bool frame_seen_ = false;
  uint32_t* plane_ = nullptr;
  bool scan_decoded_ = false;
  bool refused_size_ = false;  // the target refused the frame's size
  const char* error_ = nullptr;

  bool float_path_ = false;
  bool simd_ = true;
  bool avx2_ = false;

  // Work areas for one MCU: up to 4 luma blocks, then Cb and Cr.
  alignas(64) int16_t coef_[6][64];
  alignas(64) int32_t raw_[6][64];
  alignas(64) int16_t samples_[6][64];
  alignas(64) float fsamples_[6][64];
  alignas(64) uint32_t mcu_pixels_[4 * 64];
  bool has_ac_[6];
  // Per component, per zig-zag index: prescale | quantisation << 16 |
  // natural position << 32 (made at the start of a scan).
  uint64_t steps_[3][64];
};
