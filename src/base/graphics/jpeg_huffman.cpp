/*
 * Turns a JPEG table's code-length counts into canonical code ranges and look-up tables, and
 * refills the bit buffer from the entropy-coded bytes. Build has to succeed before its tables are
 * used. FillSlow is the byte-by-byte path Fill takes when FillWord declines, and it leaves a
 * marker unread so that Restart can find it.
 */
#include "base/graphics/jpeg_huffman.h"

#include <cstring>

void CJpegHuffTable::Clear() {
  for (int len = 0; len <= 16; ++len) {
    first_[len] = 0;
    beyond_[len] = 0;
    index_[len] = 0;
  }
  std::memset(symbols_, 0, sizeof(symbols_));
  std::memset(look_, 0, sizeof(look_));
  std::memset(ac_fast_, 0, sizeof(ac_fast_));
}

bool CJpegHuffTable::Build(const uint8_t counts[16], const uint8_t* symbols, int total) {
  Clear();
  if (total < 0 || total > 256) return false;
  std::memcpy(symbols_, symbols, static_cast<size_t>(total));
  // Canonical codes: each length follows on from the last code of the
  // previous length plus one, doubled.
  int32_t code = 0;
  int index = 0;
  for (int len = 1; len <= 16; ++len) {
    int n = counts[len - 1];
    first_[len] = code;
    index_[len] = index;
    code += n;
    index += n;
    beyond_[len] = code;
    // A length may fill its code space exactly, so the test is > and not >=: three codes of length
    // 1 give 3 > 2 and fail.
    if (code > (1 << len)) {
      Clear();
      return false;
    }
    code <<= 1;
  }
  // The look-up tables for the short codes.
  for (int len = 1; len <= kJpegLookBits; ++len) {
    for (int32_t c = first_[len]; c < beyond_[len]; ++c) {
      int sym = symbols_[index_[len] + c - first_[len]];
      int spare = kJpegLookBits - len;
      uint32_t lo = static_cast<uint32_t>(c) << spare;
      for (uint32_t k = 0; k < (1u << spare); ++k) {
        uint32_t prefix = lo | k;
        look_[prefix] = static_cast<uint16_t>((len << 8) | sym);
        int run = sym >> 4;
        int s = sym & 15;
        if (s != 0 && len + s <= kJpegLookBits) {
          // The extra bits directly follow the code. With len 4 and s 2, spare is 6 and the shift
          // 4; extra bits 01 extend to -2, and the entry skips 6 bits.
          uint32_t extra = (prefix >> (spare - s)) & ((1u << s) - 1);
          int32_t value = JpegExtend(extra, s);
          ac_fast_[prefix] = static_cast<int32_t>(static_cast<uint32_t>(value) << 16) | (run << 8) | (len + s);
        } else {
          ac_fast_[prefix] = (s << 12) | (run << 8) | len;
        }
      }
    }
  }
  return true;
}

void CJpegBitReader::FillSlow() {
  while (bits_ <= 56) {
    if (!stopped_) {
      if (pos_ < end_) {
        uint8_t b = *pos_;
        if (b != 0xFF) {
          acc_ |= static_cast<uint64_t>(b) << (56 - bits_);
          bits_ += 8;
          ++pos_;
          continue;
        }
        if (end_ - pos_ >= 2 && pos_[1] == 0x00) {
          acc_ |= static_cast<uint64_t>(0xFF) << (56 - bits_);
          bits_ += 8;
          pos_ += 2;
          continue;
        }
      }
      // A marker, a lone 0xFF at the end, or the end itself.
      stopped_ = true;
    }
    // The zero bits lie behind the real ones, so bits_ drops below padded_ once a code eats into
    // them; later refills raise both equally.
    padded_ += 64 - bits_;
    bits_ = 64;
  }
}

void CJpegBitReader::Restart() {
  acc_ = 0;
  bits_ = 0;
  padded_ = 0;
  stopped_ = false;
  while (end_ - pos_ >= 2) {
    if (pos_[0] == 0xFF && pos_[1] != 0x00) {
      pos_ += 2;
      return;
    }
    ++pos_;
  }
  pos_ = end_;
}
