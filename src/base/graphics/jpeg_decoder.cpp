#include "base/graphics/jpeg_decoder.h"

#include <emmintrin.h>

#include <cstring>

#include "base/graphics/blit_kernels.h"
#include "base/graphics/jpeg_transform.h"

namespace {

// Natural (row-major) position of each zig-zag index.
constexpr uint8_t kZigZag[64] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

inline int Be16(const uint8_t* p) { return (p[0] << 8) | p[1]; }

// Clears a 64-byte aligned block of kVectors x 16 bytes. The stores are
// written out one by one: as a loop the compiler turns them into a string
// store, whose start-up costs more than the stores for blocks this small.
template <int kVectors>
inline void ZeroBlock(void* p) {
  static_assert(kVectors % 8 == 0);
  __m128i* v = static_cast<__m128i*>(p);
  const __m128i zero = _mm_setzero_si128();
  for (int i = 0; i < kVectors; i += 8) {
    _mm_store_si128(v + i, zero);
    _mm_store_si128(v + i + 1, zero);
    _mm_store_si128(v + i + 2, zero);
    _mm_store_si128(v + i + 3, zero);
    _mm_store_si128(v + i + 4, zero);
    _mm_store_si128(v + i + 5, zero);
    _mm_store_si128(v + i + 6, zero);
    _mm_store_si128(v + i + 7, zero);
  }
}

}  // namespace

CJpegDecoder::CJpegDecoder() : aan_(JpegAanScaleQ14()), avx2_(CpuHasAvx2()) {
  JpegAanScaleFloat(float_scale_);
  std::memset(quant_, 0, sizeof(quant_));
  for (CJpegHuffTable& t : huff_) t.Clear();
  std::memset(has_ac_, 0, sizeof(has_ac_));
}

void CJpegDecoder::SetAvx2(bool on) { avx2_ = on && CpuHasAvx2(); }

int CJpegDecoder::Decode(const uint8_t* data, size_t size, CJpegTarget* target) {
  restart_interval_ = 0;
  frame_seen_ = false;
  scan_decoded_ = false;
  plane_ = nullptr;
  error_ = nullptr;
  auto fail = [this](const char* why) {
    error_ = why;
    return 0;
  };
  if (data == nullptr || target == nullptr) return fail("no data");
  size_t i = 0;
  for (;;) {
    // The next 0xFF followed by a byte other than 0xFF and 0x00; the 0xFF
    // bytes before it are fill.
    while (i + 1 < size && !(data[i] == 0xFF && data[i + 1] != 0x00 && data[i + 1] != 0xFF)) ++i;
    if (i + 1 >= size) return fail("the JPEG data end before the image does (cut short)");
    uint8_t marker = data[i + 1];
    i += 2;
    if (marker == 0xD8) continue;
    if (marker == 0xD9) {
      if (!scan_decoded_) error_ = "the JPEG image ends before any scan";
      return 1;
    }
    if (size - i < 2) return fail("the JPEG data end inside a segment (cut short)");
    size_t len = static_cast<size_t>(Be16(data + i));
    if (len < 2 || len > size - i) return fail("a JPEG segment runs past the end of the data (cut short or corrupt)");
    const uint8_t* seg = data + i + 2;
    size_t seg_len = len - 2;
    switch (marker) {
      case 0xC0:
        if (!ReadFrame(seg, seg_len, target)) {
          return fail(refused_size_ ? "the JPEG's size is more than its data can fill, or too large"
                                    : "the JPEG frame is outside the baseline subset (8-bit samples, 1 or 3 "
                                      "components, chroma once per MCU)");
        }
        break;
      case 0xC4:
        if (!ReadHuffman(seg, seg_len)) return fail("a JPEG Huffman table is damaged");
        break;
      case 0xDB:
        if (!ReadQuant(seg, seg_len)) return fail("a JPEG quantisation table is damaged");
        break;
      case 0xDD:
        if (seg_len < 2) return fail("the JPEG restart interval segment is damaged");
        restart_interval_ = Be16(seg);
        break;
      case 0xDA: {
        if (!frame_seen_) return fail("the JPEG scan comes without a baseline frame header");
        const int r = DecodeScan(seg, seg_len, data + size);
        if (r == 0) error_ = "the JPEG's coded data are cut short or corrupt";
        return r;
      }
      case 0xC1: return fail("an extended-sequential JPEG (only baseline JPEGs are read)");
      case 0xC2: case 0xC6: return fail("a progressive JPEG (only baseline JPEGs are read)");
      case 0xC3: case 0xC7: return fail("a lossless JPEG (only baseline JPEGs are read)");
      case 0xC5: return fail("a hierarchical JPEG (only baseline JPEGs are read)");
      case 0xC9: case 0xCA: case 0xCB: case 0xCD: case 0xCE: case 0xCF:
        return fail("an arithmetic-coded JPEG (only baseline JPEGs are read)");
      default:
        break;  // other segments: skipped
    }
    i += len;
  }
}

bool CJpegDecoder::ReadFrame(const uint8_t* p, size_t len, CJpegTarget* target) {
  frame_seen_ = false;
  refused_size_ = false;
  plane_ = nullptr;
  if (len < 6) return false;
  int precision = p[0];
  int height = Be16(p + 1);
  int width = Be16(p + 3);
  int count = p[5];
  // The subset: 8-bit samples, three components (Y, Cb, Cr in this order) or
  // one grey component, and a frame size (no height given later).
  if (precision != 8 || (count != 3 && count != 1) || width == 0 || height == 0) return false;
  if (len < 6 + 3 * static_cast<size_t>(count)) return false;
  for (int c = 0; c < count; ++c) {
    int sampling = p[6 + 3 * c + 1];
    int q = p[6 + 3 * c + 2];
    if (q > 3) return false;
    quant_id_[c] = static_cast<uint8_t>(q);
    if (c == 0) {
      mcu_h_ = sampling >> 4;
      mcu_v_ = sampling & 15;
    } else if (sampling != 0x11) {
      return false;  // chroma with more than one block per MCU
    }
  }
  if (count == 1) {
    mcu_h_ = 1;  // a single component's MCU is one block
    mcu_v_ = 1;
  }
  auto good = [](int f) { return f == 1 || f == 2 || f == 4; };
  if (!good(mcu_h_) || !good(mcu_v_) || mcu_h_ * mcu_v_ > 4) return false;
  components_ = count;
  width_ = width;
  height_ = height;
  plane_ = target->Resize(width, height);
  refused_size_ = plane_ == nullptr;
  if (plane_ == nullptr) return false;
  frame_seen_ = true;
  return true;
}

bool CJpegDecoder::ReadHuffman(const uint8_t* p, size_t len) {
  size_t at = 0;
  while (at < len) {
    if (len - at < 17) return false;
    int cls = p[at] >> 4;
    int id = p[at] & 15;
    if (cls > 1 || id > 1) return false;
    const uint8_t* counts = p + at + 1;
    int total = 0;
    for (int k = 0; k < 16; ++k) total += counts[k];
    if (total > 256 || len - at - 17 < static_cast<size_t>(total)) return false;
    if (!huff_[id + 2 * cls].Build(counts, p + at + 17, total)) return false;
    at += 17 + static_cast<size_t>(total);
  }
  return true;
}

bool CJpegDecoder::ReadQuant(const uint8_t* p, size_t len) {
  size_t at = 0;
  while (at < len) {
    bool wide = (p[at] >> 4) != 0;
    int id = p[at] & 3;
    size_t need = 1 + (wide ? 128 : 64);
    if (len - at < need) return false;
    const uint8_t* e = p + at + 1;
    for (int k = 0; k < 64; ++k)
      quant_[id][kZigZag[k]] = static_cast<uint16_t>(wide ? Be16(e + 2 * k) : e[k]);
    at += need;
  }
  return true;
}

bool CJpegDecoder::DecodeBlock(CJpegBitReader* reader, int comp, int blk) {
  return float_path_ ? DecodeCoefficients<true>(reader, comp, blk) : DecodeCoefficients<false>(reader, comp, blk);
}

template <bool kFloat>
bool CJpegDecoder::DecodeCoefficients(CJpegBitReader* br, int comp, int blk) {
  const CJpegHuffTable& dc = huff_[comp == 0 ? 0 : 1];
  const CJpegHuffTable& ac = huff_[comp == 0 ? 2 : 3];
  // The look-up through a pointer of its own: indexed from the table
  // object, each look-up would first add the table's offset, a step more on
  // the chain from one code to the next.
  const int32_t* ac_fast = ac.ac_fast_;
  asm("" : "+r"(ac_fast));  // one register, not the object's address and an offset
  const uint64_t* step = steps_[comp];
  br->Fill();
  int s = JpegDecodeSymbol(br, dc);
  if (s < 0 || s > 16) return false;
  int32_t diff = s ? JpegExtend(br->Get(s), s) : 0;
  const int32_t pred = static_cast<int32_t>(static_cast<uint32_t>(dc_pred_[comp]) + static_cast<uint32_t>(diff));
  dc_pred_[comp] = pred;
  int16_t* fixed = coef_[blk];
  int32_t* raw = raw_[blk];
  if (kFloat) {
    ZeroBlock<16>(raw);
    raw[0] = pred;
  } else {
    ZeroBlock<8>(fixed);
    fixed[0] = JpegPrescaleFixed(pred, static_cast<uint16_t>(step[0]), static_cast<uint16_t>(step[0] >> 16));
  }
  bool any_ac = false;
  // The bit buffer in locals for the whole block: the loop's chain of
  // shifts then runs in registers, not through memory.
  CJpegBitReader::Hot h = br->Load();
  bool ok = true;
  for (int k = 1; k < 64;) {
    if (h.bits < 31 && !br->FillWord(&h)) {
      br->Save(h);
      br->Fill();
      h = br->Load();
    }
    const int32_t f = ac_fast[h.acc >> (64 - kJpegLookBits)];
    int32_t value;
    if (f != 0) {
      // One look-up gives the code, and mostly the coefficient too.
      const int used = f & 0xFF;
      h.acc <<= used;
      h.bits -= used;
      k += (f >> 8) & 15;
      value = f >> 16;
      if (value == 0) {
        const int size = (f >> 12) & 15;
        if (size == 0) {
          if (((f >> 8) & 15) != 15) break;  // end of block
          ++k;                               // sixteen zeros
          continue;
        }
        value = JpegExtend(static_cast<uint32_t>(h.acc >> (64 - size)), size);
        h.acc <<= size;
        h.bits -= size;
      }
    } else {
      // A code longer than the look-up.
      br->Save(h);
      const int rs = JpegDecodeSymbol(br, ac);
      if (rs < 0) {
        ok = false;
        break;
      }
      const int size = rs & 15;
      if (size == 0) {
        h = br->Load();
        if (rs != 0xF0) break;  // end of block
        k += 16;
        continue;
      }
      k += rs >> 4;
      value = JpegExtend(br->Get(size), size);
      h = br->Load();
    }
    if (k > 63) {
      ok = false;
      break;
    }
    const uint64_t st = step[k];
    const int n = static_cast<int>(st >> 32);
    if (kFloat) {
      raw[n] = value;
    } else {
      fixed[n] = JpegPrescaleFixed(value, static_cast<uint16_t>(st), static_cast<uint16_t>(st >> 16));
    }
    any_ac = true;
    ++k;
  }
  br->Save(h);
  if (!ok) return false;
  has_ac_[blk] = any_ac;
  return true;
}

void CJpegDecoder::TransformBlock(int comp, int blk) {
  if (float_path_) {
    float* out = fsamples_[blk];
    if (!has_ac_[blk]) {
      float v = static_cast<float>(raw_[blk][0]) * float_scale_[0] * static_cast<float>(quant_[quant_id_[comp]][0]);
      for (int i = 0; i < 64; ++i) out[i] = v;
    } else {
      JpegIdctFloat(raw_[blk], float_scale_, quant_[quant_id_[comp]], out);
    }
    return;
  }
  int16_t* out = samples_[blk];
  if (!has_ac_[blk]) {
    // Only the DC term: both passes keep it as it is.
    int16_t dc = coef_[blk][0];
    int16_t v = static_cast<int16_t>(static_cast<uint16_t>((static_cast<int16_t>(static_cast<uint16_t>(dc) + 8) >> 4) + 128));
    for (int i = 0; i < 64; ++i) out[i] = v;
  } else if (simd_) {
    JpegIdctFixedSse2(coef_[blk], out);
  } else {
    JpegIdctFixedScalar(coef_[blk], out);
  }
}

// Blocks first to first + count - 1 of one component, or of the two chroma
// components (comp 1 with count 2: Cb then Cr); with AVX2 two blocks that
// have AC terms go through the transform together.
void CJpegDecoder::TransformBlocks(int comp, int first, int count) {
  const int end = first + count;
  int b = first;
  if (avx2_ && simd_ && !float_path_)
    for (; b + 1 < end; b += 2) TransformPair(b, b + 1, comp == 0 ? 0 : comp, comp == 0 ? 0 : comp + 1);
  for (; b < end; ++b) TransformBlock(comp == 0 ? 0 : comp + b - first, b);
}

// Two blocks of the fixed-point path (of components ca and cb) through the
// AVX2 transform when both have AC terms.
void CJpegDecoder::TransformPair(int a, int b, int ca, int cb) {
  if (has_ac_[a] && has_ac_[b]) {
    JpegIdctFixedAvx2Pair(coef_[a], coef_[b], samples_[a], samples_[b]);
  } else {
    TransformBlock(ca, a);
    TransformBlock(cb, b);
  }
}

void CJpegDecoder::PutMcu(int x0, int y0, int base) {
  const int luma = mcu_h_ * mcu_v_;
  // The chroma rows and columns one luma block covers: 8 / mcu_v_ and
  // 8 / mcu_h_, as shifts (the factors are 1, 2 or 4).
  const int rows_shift = 3 - (mcu_v_ >> 1), cols_shift = 3 - (mcu_h_ >> 1);
  for (int by = 0; by < mcu_v_; ++by) {
    int py = y0 + 8 * by;
    if (py >= height_) break;
    // Two luma blocks that share their chroma samples, both inside the
    // picture: converted together.
    if (mcu_h_ == 2 && components_ == 3 && simd_ && !float_path_ && x0 + 16 <= width_ && py + 8 <= height_) {
      const int blk = by * 2;
      const int off = (by << rows_shift) * 8;
      JpegColourFixedSse2Wide(samples_[base + blk], samples_[base + blk + 1], samples_[base + luma] + off, samples_[base + luma + 1] + off,
                              mcu_v_, plane_ + static_cast<size_t>(py) * width_ + x0, width_);
      continue;
    }
    for (int bx = 0; bx < mcu_h_; ++bx) {
      int px = x0 + 8 * bx;
      if (px >= width_) break;
      int blk = base + by * mcu_h_ + bx;
      bool inside = px + 8 <= width_ && py + 8 <= height_;
      uint32_t* dst = inside ? plane_ + static_cast<size_t>(py) * width_ + px : mcu_pixels_;
      int stride = inside ? width_ : 8;
      if (components_ == 1) {
        if (float_path_) {
          JpegGreyFloat(fsamples_[blk], dst, stride);
        } else if (simd_) {
          JpegGreyFixedSse2(samples_[blk], dst, stride);
        } else {
          JpegGreyFixedScalar(samples_[blk], dst, stride);
        }
      } else {
        int off = (by << rows_shift) * 8 + (bx << cols_shift);
        if (float_path_) {
          JpegColourFloat(fsamples_[blk], fsamples_[base + luma] + off, fsamples_[base + luma + 1] + off, mcu_h_, mcu_v_,
                          dst, stride);
        } else if (simd_) {
          JpegColourFixedSse2(samples_[blk], samples_[base + luma] + off, samples_[base + luma + 1] + off, mcu_h_,
                              mcu_v_, dst, stride);
        } else {
          JpegColourFixedScalar(samples_[blk], samples_[base + luma] + off, samples_[base + luma + 1] + off, mcu_h_,
                                mcu_v_, dst, stride);
        }
      }
      if (!inside) {
        // Cut at the picture's right and bottom edges.
        int w = width_ - px < 8 ? width_ - px : 8;
        int h = height_ - py < 8 ? height_ - py : 8;
        for (int r = 0; r < h; ++r)
          std::memcpy(plane_ + static_cast<size_t>(py + r) * width_ + px, mcu_pixels_ + r * 8,
                      static_cast<size_t>(w) * 4);
      }
    }
  }
}

int CJpegDecoder::DecodeScan(const uint8_t* p, size_t len, const uint8_t* end) {
  if (!frame_seen_ || plane_ == nullptr) return 0;
  // The scan must hold every component of the frame (one interleaved scan).
  if (len < 1 || p[0] != components_) return 0;
  dc_pred_[0] = dc_pred_[1] = dc_pred_[2] = 0;
  // Per component and zig-zag position: the natural position, the prescale
  // and the quantisation entry in one word, so that the coefficient loop
  // finds all three with one load.
  for (int c = 0; c < 3; ++c)
    for (int k = 0; k < 64; ++k) {
      const int n = kZigZag[k];
      steps_[c][k] = static_cast<uint64_t>(aan_[n]) | static_cast<uint64_t>(quant_[quant_id_[c]][n]) << 16 |
                     static_cast<uint64_t>(n) << 32;
    }
  CJpegBitReader br;
  br.Start(p + len, end);
  const int luma = mcu_h_ * mcu_v_;
  const int mcu_w = 8 * mcu_h_;
  const int mcu_hgt = 8 * mcu_v_;
  const int across = ((width_ + 7) / 8 + mcu_h_ - 1) / mcu_h_;
  const int down = ((height_ + 7) / 8 + mcu_v_ - 1) / mcu_v_;
  // With one block of each component per MCU and the AVX2 transform, MCUs
  // go in twos: the first one's blocks wait in blocks 0-2 while the second
  // one's are decoded into blocks 3-5, so that the two luma blocks go
  // through the transform together as the chroma blocks do.
  const bool twos = luma == 1 && components_ == 3 && avx2_ && simd_ && !float_path_;
  int held_x = -1, held_y = 0;  // the MCU waiting for its partner
  auto put_held = [&] {
    if (held_x < 0) return;
    TransformBlocks(0, 0, 1);
    TransformBlocks(1, 1, 2);
    PutMcu(held_x, held_y, 0);
    held_x = -1;
  };
  int since_restart = 0;
  for (int my = 0; my < down; ++my) {
    for (int mx = 0; mx < across; ++mx) {
      if (restart_interval_ > 0 && since_restart == restart_interval_) {
        br.Restart();
        dc_pred_[0] = dc_pred_[1] = dc_pred_[2] = 0;
        since_restart = 0;
      }
      const int base = held_x >= 0 ? 3 : 0;
      bool ok = true;
      for (int b = 0; b < luma && ok; ++b) ok = DecodeBlock(&br, 0, base + b);
      if (ok && components_ == 3) ok = DecodeBlock(&br, 1, base + luma) && DecodeBlock(&br, 2, base + luma + 1);
      // A code that reached past a marker or the end of the data.
      if (!ok || br.Overrun()) {
        put_held();
        return 0;
      }
      ++since_restart;
      if (twos && held_x < 0) {
        held_x = mx * mcu_w;
        held_y = my * mcu_hgt;
        continue;
      }
      if (twos) {
        TransformPair(0, 3);
        TransformBlocks(1, 1, 2);
        TransformBlocks(1, 4, 2);
        PutMcu(held_x, held_y, 0);
        held_x = -1;
        PutMcu(mx * mcu_w, my * mcu_hgt, 3);
        continue;
      }
      TransformBlocks(0, 0, luma);
      if (components_ == 3) TransformBlocks(1, luma, 2);
      PutMcu(mx * mcu_w, my * mcu_hgt, 0);
    }
  }
  put_held();
  scan_decoded_ = true;
  return 1;
}
