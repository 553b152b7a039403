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
  // The AC step for every prefix whose code fits in it, 0 when the code is
  // longer: bits to skip in the low byte, the zero run in bits 8-11, the
  // extra bits still to read in bits 12-15, and the coefficient in the top
  // 16 bits when its extra bits fitted in the prefix as well (then it is not
  // 0, and nothing is left to read). An entry with neither is the end of
  // the block (run 0) or sixteen zeros (run 15).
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

  // The state a decoding loop changes with every code, to be copied into
  // locals (Load) so that it stays in registers, and put back (Save) before
  // any other call on the reader.
  struct Hot {
    uint64_t acc;
    int bits;
    const uint8_t* pos;
  };
  Hot Load() const { return Hot{acc_, bits_, pos_}; }
  void Save(const Hot& h) {
    acc_ = h.acc;
    bits_ = h.bits;
    pos_ = h.pos;
  }

  // Tops h up to at least 57 bits a whole word at a time when the next eight
  // bytes hold no 0xFF; false when the careful way is needed.
  inline bool FillWord(Hot* h) const {
    if (stopped_ || end_ - h->pos < 8) return false;
    uint64_t v;
    __builtin_memcpy(&v, h->pos, 8);
    const uint64_t inv = ~v;
    if (((inv - 0x0101010101010101ull) & ~inv & 0x8080808080808080ull) != 0) return false;
    v = __builtin_bswap64(v);
    const int take = (64 - h->bits) >> 3;
    h->acc |= v >> h->bits;
    h->bits += take * 8;
    if (h->bits < 64) h->acc &= ~0ull << (64 - h->bits);
    h->pos += take;
    return true;
  }

  // At least 57 bits in the buffer afterwards.
  inline void Fill() {
    if (bits_ > 56) return;
    Hot h = Load();
    if (FillWord(&h)) {
      Save(h);
      return;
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
