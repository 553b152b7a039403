/*
 * Turns 0x00RRGGBB pixels into a baseline JPEG held in memory. EncodeJpegXrgb converts the picture
 * to a luma plane and, unless grey, two chroma planes, then cuts them into 8 x 8 blocks that Fdct
 * transforms before they are quantised. The block list is walked twice: the first walk counts
 * Huffman symbols, BuildHuff makes tables from the counts, and the second writes the codes through
 * BitWriter. Both walks must produce the same symbols, since one that was not counted has no code.
 * The headers are assembled last because they carry those tables.
 */
#include "writers/jpeg_writer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Maps a coding position to its natural index (row * 8 + column): position 2 holds 8, the first
// coefficient of the second row. Coefficients and stored quantiser tables both go through it,
// which keeps them in step.
constexpr uint8_t kZigZag[64] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// The example tables of the JPEG standard (Annex K.1), natural order.
constexpr uint8_t kLumaQuant[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                                    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                                    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                                    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr uint8_t kChromaQuant[64] = {17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
                                      24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
                                      99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                                      99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// bits[n - 1] counts the codes of n bits and vals lists the symbols by rising code length, as the
// file stores them. code and size hold the same table indexed by symbol, for writing; size 0 means
// the symbol has no code.
struct Huff {
  uint8_t bits[16] = {};
  std::vector<uint8_t> vals;
  uint16_t code[256] = {};
  uint8_t size[256] = {};
};

// Code lengths from symbol counts, limited to 16 bits (T.81 Annex K.2).
void BuildHuff(const long freq_in[256], Huff* out) {
  long freq[257];
  for (int i = 0; i < 256; ++i) freq[i] = freq_in[i];
  freq[256] = 1;  // reserves the all-ones code
  int codesize[257] = {};
  int others[257];
  std::fill(others, others + 257, -1);
  for (;;) {
    // The two least counts; ties go to the larger symbol.
    int c1 = -1;
    long v = 0;
    for (int i = 0; i <= 256; ++i)
      if (freq[i] && (c1 < 0 || freq[i] <= v)) {
        v = freq[i];
        c1 = i;
      }
    int c2 = -1;
    long v2 = 0;
    for (int i = 0; i <= 256; ++i)
      if (freq[i] && i != c1 && (c2 < 0 || freq[i] <= v2)) {
        v2 = freq[i];
        c2 = i;
      }
    if (c2 < 0) break;
    // Joins the two rarest groups. Each symbol in either group gets one bit longer, and the second
    // chain is hung on the end of the first so that later joins reach both.
    freq[c1] += freq[c2];
    freq[c2] = 0;
    ++codesize[c1];
    while (others[c1] >= 0) {
      c1 = others[c1];
      ++codesize[c1];
    }
    others[c1] = c2;
    ++codesize[c2];
    while (others[c2] >= 0) {
      c2 = others[c2];
      ++codesize[c2];
    }
  }
  int bits[33] = {};
  for (int i = 0; i <= 256; ++i)
    if (codesize[i]) ++bits[std::min(codesize[i], 32)];
  // Removes lengths above 16 while keeping the number of codes. Of two codes of length i, one
  // takes their shared prefix at i - 1 and the other pairs with a code of length j moved down to j
  // + 1. With i = 17 and j = 15, two 17s and a 15 become three 16s.
  for (int i = 32; i > 16; --i) {
    while (bits[i] > 0) {
      int j = i - 2;
      while (bits[j] == 0) --j;
      bits[i] -= 2;
      bits[i - 1] += 1;
      bits[j + 1] += 2;
      bits[j] -= 1;
    }
  }
  // The reserved symbol has the lowest possible count and loses ties, so its code is among the
  // longest. With a single real symbol both have length 1, and one code of one bit remains.
  int i = 16;
  while (i > 0 && bits[i] == 0) --i;
  if (i > 0) bits[i] -= 1;  // drop the reserved code
  for (int k = 1; k <= 16; ++k) out->bits[k - 1] = static_cast<uint8_t>(bits[k]);
  out->vals.clear();
  // These are the lengths from before the limiting; only their order matters, as bits decides how
  // many symbols get each length.
  for (int len = 1; len <= 32; ++len)
    for (int s = 0; s < 256; ++s)
      if (codesize[s] == len) out->vals.push_back(static_cast<uint8_t>(s));
  // Canonical codes in the order of vals.
  int code = 0;
  size_t k = 0;
  for (int len = 1; len <= 16; ++len) {
    for (int n = 0; n < out->bits[len - 1]; ++n, ++k) {
      out->code[out->vals[k]] = static_cast<uint16_t>(code++);
      out->size[out->vals[k]] = static_cast<uint8_t>(len);
    }
    // Going one bit longer appends a zero to the next free code: lengths 2, 3, 3 give 00, 010,
    // 011.
    code <<= 1;
  }
}

// Packs bits into bytes, highest bit first. Up to seven bits wait in acc_, so others may push to
// the same vector only after Align.
class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>* out) : out_(out) {}
  void Put(uint32_t bits, int n) {
    for (int i = n - 1; i >= 0; --i) {
      acc_ = static_cast<uint8_t>((acc_ << 1) | ((bits >> i) & 1));
      if (++count_ == 8) Flush8();
    }
  }
  // Fills an unfinished byte with ones; on a byte boundary it adds nothing.
  void Align() {
    while (count_ != 0) Put(1, 1);
  }

 private:
  void Flush8() {
    out_->push_back(acc_);
    // A zero after 0xFF tells the decoder that the byte is data and not the start of a marker.
    if (acc_ == 0xFF) out_->push_back(0);
    acc_ = 0;
    count_ = 0;
  }
  std::vector<uint8_t>* out_;
  uint8_t acc_ = 0;
  int count_ = 0;
};

// Bits needed for the magnitude: 0 gives 0, while 5 and -5 both give 3.
int SizeOf(int v) {
  v = v < 0 ? -v : v;
  int s = 0;
  while (v) {
    ++s;
    v >>= 1;
  }
  return s;
}

// Transforms the rows into tmp, then the columns of tmp, which takes 1024 multiplications instead
// of 4096. The scaling makes out[0] eight times the block's mean. The cosine table is filled on
// the first call.
void Fdct(const float in[64], float out[64]) {
  static float c[8][8];
  static bool ready = false;
  if (!ready) {
    for (int u = 0; u < 8; ++u)
      for (int x = 0; x < 8; ++x)
        c[u][x] = static_cast<float>((u == 0 ? std::sqrt(0.125) : 0.5) * std::cos((2 * x + 1) * u * M_PI / 16));
    ready = true;
  }
  float tmp[64];
  for (int y = 0; y < 8; ++y)
    for (int u = 0; u < 8; ++u) {
      float s = 0;
      for (int x = 0; x < 8; ++x) s += c[u][x] * in[y * 8 + x];
      tmp[y * 8 + u] = s;
    }
  for (int u = 0; u < 8; ++u)
    for (int v = 0; v < 8; ++v) {
      float s = 0;
      for (int y = 0; y < 8; ++y) s += c[v][y] * tmp[y * 8 + u];
      out[v * 8 + u] = s;
    }
}

void Put16(std::vector<uint8_t>* o, int v) {
  o->push_back(static_cast<uint8_t>(v >> 8));
  o->push_back(static_cast<uint8_t>(v));
}

}  // namespace

std::vector<uint8_t> EncodeJpegXrgb(int w, int h, const uint32_t* px, int pitch_px, const JpegWriteOptions& opt) {
  // Width and height go into 16-bit header fields, hence the upper limit. Refused arguments give
  // an empty result.
  if (w < 1 || h < 1 || w > 65535 || h > 65535 || px == nullptr) return {};
  const int hs = opt.grey ? 1 : opt.h;
  const int vs = opt.grey ? 1 : opt.v;
  auto good = [](int f) { return f == 1 || f == 2 || f == 4; };
  // 2 x 2 and 4 x 1 pass, 4 x 2 does not, so an MCU holds at most four luma blocks.
  if (!good(hs) || !good(vs) || hs * vs > 4) return {};
  const int q = std::clamp(opt.quality, 1, 100);
  // Quality 50 gives 100, the tables unchanged; 25 gives 200 and 90 gives 20, where a luma entry
  // of 16 becomes (320 + 50) / 100 = 3. At 100 the scale is 0, and the clamp to 1 below prevents
  // division by zero.
  const int scale = q < 50 ? 5000 / q : 200 - 2 * q;
  uint8_t quant[2][64];
  for (int i = 0; i < 64; ++i) {
    quant[0][i] = static_cast<uint8_t>(std::clamp((kLumaQuant[i] * scale + 50) / 100, 1, 255));
    quant[1][i] = static_cast<uint8_t>(std::clamp((kChromaQuant[i] * scale + 50) / 100, 1, 255));
  }
  // Planes at the MCU-padded size, edges repeated.
  const int mw = 8 * hs, mh = 8 * vs;
  // Rounds up to whole MCUs: a width of 17 with hs = 2 gives two MCUs of 16, so pw is 32.
  const int across = (w + mw - 1) / mw, down = (h + mh - 1) / mh;
  const int pw = across * mw, ph = down * mh;
  std::vector<float> yp(static_cast<size_t>(pw) * ph), cbp, crp;
  const int cw = pw / hs, ch = ph / vs;
  if (!opt.grey) {
    cbp.assign(static_cast<size_t>(cw) * ch, 0);
    crp.assign(static_cast<size_t>(cw) * ch, 0);
  }
  std::vector<float> cbfull, crfull;
  if (!opt.grey) {
    cbfull.resize(yp.size());
    crfull.resize(yp.size());
  }
  for (int y = 0; y < ph; ++y)
    for (int x = 0; x < pw; ++x) {
      uint32_t p = px[static_cast<size_t>(std::min(y, h - 1)) * pitch_px + std::min(x, w - 1)];
      float r = static_cast<float>((p >> 16) & 255), g = static_cast<float>((p >> 8) & 255), b = static_cast<float>(p & 255);
      size_t at = static_cast<size_t>(y) * pw + x;
      // Luma is shifted to -128..127 as the transform expects; the chroma sums are already centred
      // on zero.
      yp[at] = 0.299f * r + 0.587f * g + 0.114f * b - 128.0f;
      if (!opt.grey) {
        cbfull[at] = -0.168736f * r - 0.331264f * g + 0.5f * b;
        crfull[at] = 0.5f * r - 0.418688f * g - 0.081312f * b;
      }
    }
  if (!opt.grey) {
    for (int y = 0; y < ch; ++y)
      for (int x = 0; x < cw; ++x) {
        // Each chroma sample is the mean of the hs x vs pixels it covers.
        float sb = 0, sr = 0;
        for (int dy = 0; dy < vs; ++dy)
          for (int dx = 0; dx < hs; ++dx) {
            size_t at = static_cast<size_t>(y * vs + dy) * pw + x * hs + dx;
            sb += cbfull[at];
            sr += crfull[at];
          }
        cbp[static_cast<size_t>(y) * cw + x] = sb / static_cast<float>(hs * vs);
        crp[static_cast<size_t>(y) * cw + x] = sr / static_cast<float>(hs * vs);
      }
  }
  // Quantised blocks in coding order, with the table each uses.
  struct Block {
    int16_t c[64];
    int table;
  };
  std::vector<Block> blocks;
  // Transforms and quantises the block at (x0, y0) and stores it in zigzag order, so the walks
  // below can read k straight through.
  auto add_block = [&](const std::vector<float>& plane, int stride, int x0, int y0, int table) {
    float in[64], out[64];
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) in[y * 8 + x] = plane[static_cast<size_t>(y0 + y) * stride + x0 + x];
    Fdct(in, out);
    Block b;
    b.table = table;
    for (int k = 0; k < 64; ++k) {
      int n = kZigZag[k];
      b.c[k] = static_cast<int16_t>(std::lround(out[n] / quant[table][n]));
    }
    blocks.push_back(b);
  };
  for (int my = 0; my < down; ++my)
    for (int mx = 0; mx < across; ++mx) {
      for (int by = 0; by < vs; ++by)
        for (int bx = 0; bx < hs; ++bx) add_block(yp, pw, mx * mw + bx * 8, my * mh + by * 8, 0);
      if (!opt.grey) {
        add_block(cbp, cw, mx * 8, my * 8, 1);
        add_block(crp, cw, mx * 8, my * 8, 1);
      }
    }
  const int per_mcu = hs * vs + (opt.grey ? 0 : 2);
  // Two passes: count the symbols, then write them.
  long freq[4][256] = {};  // DC0, DC1, AC0, AC1
  Huff huff[4];
  std::vector<uint8_t> data;
  for (int pass = 0; pass < 2; ++pass) {
    BitWriter bw(&data);
    int pred[3] = {0, 0, 0};
    int restarts = 0;
    for (size_t i = 0; i < blocks.size(); ++i) {
      size_t mcu = i / static_cast<size_t>(per_mcu);
      // A restart falls before the first block of an MCU, never before the very first. The
      // predictors are reset in both passes, or the counted DC differences would not match the
      // written ones.
      if (opt.restart > 0 && i % per_mcu == 0 && mcu > 0 && mcu % static_cast<size_t>(opt.restart) == 0) {
        if (pass == 1) {
          bw.Align();
          data.push_back(0xFF);
          // The marker number cycles through 0 to 7. It is pushed past BitWriter, which would add
          // a zero after the 0xFF.
          data.push_back(static_cast<uint8_t>(0xD0 + (restarts & 7)));
        }
        ++restarts;
        pred[0] = pred[1] = pred[2] = 0;
      }
      const Block& b = blocks[i];
      // The last two blocks of a colour MCU are the chroma ones: with 2 x 2 sampling, 0 to 3 are
      // luma, 4 is Cb and 5 is Cr. Each component keeps its own DC predictor.
      int comp = b.table == 0 ? 0 : (static_cast<int>(i % per_mcu) == per_mcu - 2 ? 1 : 2);
      int t = b.table;
      int diff = b.c[0] - pred[comp];
      pred[comp] = b.c[0];
      int s = SizeOf(diff);
      auto emit = [&](int table, int sym, int extra_bits, int extra) {
        if (pass == 0) {
          ++freq[table][sym];
        } else {
          bw.Put(huff[table].code[sym], huff[table].size[sym]);
          if (extra_bits) bw.Put(static_cast<uint32_t>(extra) & ((1u << extra_bits) - 1), extra_bits);
        }
      };
      // A negative value is sent as the low bits of value - 1: -3 has size 2 and sends 00, while 3
      // sends 11.
      emit(t, s, s, diff < 0 ? diff - 1 : diff);
      int run = 0;
      for (int k = 1; k < 64; ++k) {
        int v = b.c[k];
        if (v == 0) {
          ++run;
          continue;
        }
        // A symbol has room for a run of 15, and 0xF0 stands for sixteen zeros. Twenty zeros
        // before a 5 give 0xF0, then 0x43 with the bits 101.
        while (run > 15) {
          emit(2 + t, 0xF0, 0, 0);
          run -= 16;
        }
        int sz = SizeOf(v);
        emit(2 + t, (run << 4) | sz, sz, v < 0 ? v - 1 : v);
        run = 0;
      }
      // End of block covers the trailing zeros; it is left out when the last coefficient is not
      // zero.
      if (run > 0) emit(2 + t, 0x00, 0, 0);
    }
    if (pass == 0) {
      for (int k = 0; k < 4; ++k) BuildHuff(freq[k], &huff[k]);
    } else {
      bw.Align();
    }
  }
  std::vector<uint8_t> out = {0xFF, 0xD8};
  const int tables = opt.grey ? 1 : 2;
  for (int t = 0; t < tables; ++t) {
    out.insert(out.end(), {0xFF, 0xDB});
    // A segment length counts its own two bytes: 2 + 1 + 64 = 67.
    Put16(&out, 67);
    out.push_back(static_cast<uint8_t>(t));
    for (int k = 0; k < 64; ++k) out.push_back(quant[t][kZigZag[k]]);
  }
  const int comps = opt.grey ? 1 : 3;
  out.insert(out.end(), {0xFF, 0xC0});
  Put16(&out, 8 + 3 * comps);
  out.push_back(8);
  Put16(&out, h);
  Put16(&out, w);
  out.push_back(static_cast<uint8_t>(comps));
  for (int c = 0; c < comps; ++c) {
    out.push_back(static_cast<uint8_t>(c + 1));
    out.push_back(static_cast<uint8_t>(c == 0 ? (hs << 4) | vs : 0x11));
    out.push_back(static_cast<uint8_t>(c == 0 ? 0 : 1));
  }
  for (int k = 0; k < 4; ++k) {
    // Odd tables belong to chroma and stay empty in a grey picture.
    if (opt.grey && (k & 1)) continue;
    const Huff& hf = huff[k];
    out.insert(out.end(), {0xFF, 0xC4});
    Put16(&out, 2 + 17 + static_cast<int>(hf.vals.size()));
    // Class in the high half (0 DC, 1 AC), table number in the low: k = 2 gives 0x10.
    out.push_back(static_cast<uint8_t>(((k >> 1) << 4) | (k & 1)));
    out.insert(out.end(), hf.bits, hf.bits + 16);
    out.insert(out.end(), hf.vals.begin(), hf.vals.end());
  }
  if (opt.restart > 0) {
    out.insert(out.end(), {0xFF, 0xDD});
    Put16(&out, 4);
    Put16(&out, opt.restart);
  }
  out.insert(out.end(), {0xFF, 0xDA});
  Put16(&out, 6 + 2 * comps);
  out.push_back(static_cast<uint8_t>(comps));
  for (int c = 0; c < comps; ++c) {
    out.push_back(static_cast<uint8_t>(c + 1));
    out.push_back(static_cast<uint8_t>(c == 0 ? 0x00 : 0x11));
  }
  // Coefficients 0 to 63 in one scan, without successive approximation.
  out.insert(out.end(), {0, 63, 0});
  out.insert(out.end(), data.begin(), data.end());
  out.insert(out.end(), {0xFF, 0xD9});
  return out;
}
