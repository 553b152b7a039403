// Huffman tables and the bit reader of the JPEG decoder's entropy-coded data.
#pragma once

#include <cstddef>
#include <cstdint>

// Codes up to this many bits are found with one table look-up.
constexpr int kJpegLookBits = 10;

class CJpegHuffTable {
 public:
  // Builds the canonical codes from the 16 counts and the symbols (their sum
  // is at most 256). False, and an empty table, when the counts overflow the
  // code space of their lengths.
  bool Build(const uint8_t counts[16], const uint8_t* symbols, int total);
  void Clear();

  // Per code length 1..16: the first code, the first code beyond (equal when
  // the length has no codes) and the index of the first symbol.
  int32_t first_[17];
  int32_t beyond_[17];
  int32_t index_[17];
  uint8_t symbols_[256];
  // For every kJpegLookBits-bit prefix: (length << 8) | symbol, 0 when the
  // code is longer (or absent).
  uint16_t look_[1 << kJpegLookBits];
  // AC shortcut for every prefix whose code and extra bits both fit in it:
  // value << 16 | run << 8 | bits used; 0 when the prefix needs the slow way.
  int32_t ac_fast_[1 << kJpegLookBits];
};

// Reads the entropy-coded data most significant bit first, taking 0xFF 0x00 as
// a data byte 0xFF. A marker (0xFF and a non-zero byte) or the end of the
// payload stops it: from there it gives zero bits and counts them, so a code
// that reaches into them is seen by Overrun().
class CJpegBitReader {
 public:
  void Start(const uint8_t* pos, const uint8_t* end) {
    pos_ = pos;
    end_ = end;
    acc_ = 0;
    bits_ = 0;
    padded_ = 0;
    stopped_ = false;
  }

  // At least 57 bits in the buffer afterwards.
  inline void Fill() {
    if (bits_ > 56) return;
    if (!stopped_ && end_ - pos_ >= 8) {
      uint64_t v;
      __builtin_memcpy(&v, pos_, 8);
      // A byte 0xFF anywhere in the eight needs the careful way.
      uint64_t inv = ~v;
      if (((inv - 0x0101010101010101ull) & ~inv & 0x8080808080808080ull) == 0) {
        v = __builtin_bswap64(v);
        int take = (64 - bits_) >> 3;
        acc_ |= v >> bits_;
        bits_ += take * 8;
        if (bits_ < 64) acc_ &= ~0ull << (64 - bits_);
        pos_ += take;
        return;
      }
    }
    FillSlow();
  }

  inline uint32_t Peek(int n) const { return static_cast<uint32_t>(acc_ >> (64 - n)); }
  inline void Skip(int n) {
    acc_ <<= n;
    bits_ -= n;
  }
  // n bits (1..16) as an unsigned number; Fill must have run.
  inline uint32_t Get(int n) {
    uint32_t v = Peek(n);
    Skip(n);
    return v;
  }
  int Bits() const { return bits_; }

  // True when more bits were used than the data held before the stop.
  bool Overrun() const { return bits_ < padded_; }

  // The restart step: drop the bits of the last byte (and anything read
  // ahead), go to the next 0xFF followed by a non-zero byte and past those
  // two bytes. The reader goes on from there.
  void Restart();

 private:
  void FillSlow();

  const uint8_t* pos_ = nullptr;
  const uint8_t* end_ = nullptr;
  uint64_t acc_ = 0;
  int bits_ = 0;
  int padded_ = 0;
  bool stopped_ = false;
};

// One symbol through the table: -1 when no code matches.
inline int JpegDecodeSymbol(CJpegBitReader* br, const CJpegHuffTable& t) {
  uint32_t e = t.look_[br->Peek(kJpegLookBits)];
  if (e != 0) {
    br->Skip(static_cast<int>(e >> 8));
    return static_cast<int>(e & 0xFF);
  }
  for (int len = kJpegLookBits + 1; len <= 16; ++len) {
    int32_t code = static_cast<int32_t>(br->Peek(len));
    if (code < t.beyond_[len] && code >= t.first_[len]) {
      br->Skip(len);
      return t.symbols_[t.index_[len] + code - t.first_[len]];
    }
  }
  return -1;
}

// The difference or coefficient coded in s bits (T.81 F.12's extension).
inline int32_t JpegExtend(uint32_t bits, int s) {
  return (bits < (1u << (s - 1))) ? static_cast<int32_t>(bits) - static_cast<int32_t>((1u << s) - 1)
                                  : static_cast<int32_t>(bits);
}
