// zav-dwq: writes picture files and picture packs.
//   zav-dwq make KIND IN.(png|jpg|bmp|ppm) [MASK.png] OUT.dwq [--margins] [--quality N]
//     KIND: bmp (24-bit), bmp8 (8-bit palette), bmp-packed, jpeg, png. A MASK
//     (its grey or red channel) adds the mask plane; without one, a PNG's
//     alpha is the mask when it is not all opaque. A JPEG input is stored as
//     it is for KIND jpeg. --margins writes the margins found from the mask.
//   zav-dwq pack PREFIX N OUT_DIR FILES... [--wide]
//     writes OUT_DIR/PREFIX<N>.gtb and .gpk; each file is stored under its
//     name without folder and ".dwq". --wide adds the 64-bit offsets.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/graphics/dwq_load_shared.h"
#include "base/graphics/jpeg_decoder.h"
#include "host/byte_order.h"
#include "host/sjis.h"
#include "writers/archive_writer.h"
#include "writers/dwq_writer.h"
#include "writers/png_io.h"
#include "writers/tool_args.h"

namespace {

const ToolInfo kTool{"zav-dwq",
                     "usage: zav-dwq make KIND IN.(png|jpg|bmp|ppm) [MASK.(png|ppm)] OUT.dwq [--margins] [--quality N]\n"
                     "         writes a picture file; KIND: bmp, bmp8, bmp-packed, jpeg, png; the mask\n"
                     "         (its red channel, or the PNG's alpha) says how opaque each pixel is;\n"
                     "         buttons, windows and cursors are drawn through their mask\n"
                     "       zav-dwq pack PREFIX N OUT_DIR FILES... [--wide]\n"
                     "         writes the picture pack OUT_DIR/PREFIXN.gtb and .gpk of the .dwq FILES\n"};

int Usage() { return ToolUsageError(kTool); }

// The length test must come first: with a tail longer than s the subtraction would wrap. Letter
// case is ignored, so "BG.PNG" ends with ".png".
bool EndsWith(const std::string& s, const char* tail) {
  const size_t n = std::strlen(tail);
  return s.size() >= n && SjisCompareNoCase(std::string_view(s).substr(s.size() - n), tail) == 0;
}


// Windows bitmaps: uncompressed 8, 24 or 32 bits, either row order.
bool ReadBmp(const std::vector<uint8_t>& b, DwqImage* img) {
  // 54 bytes are the 14-byte file header and the 40-byte info header. The fixed fields read below
  // lie within them, so they need no further length checks.
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return false;
  const uint32_t off = LeU32(b.data() + 10);
  const int32_t w = static_cast<int32_t>(LeU32(b.data() + 18));
  const int32_t hf = static_cast<int32_t>(LeU32(b.data() + 22));
  const int bits = static_cast<int>(LeU16(b.data() + 28));
  const uint32_t compression = LeU32(b.data() + 30);
  uint32_t colors = LeU32(b.data() + 46);
  // A negative height marks rows stored top first, and the sign is kept in hf until the rows are
  // copied. The limits on both sides also make the negation below free of overflow.
  if (w < 1 || hf == 0 || w > 65535 || hf > 65535 || hf < -65535 || (compression != 0 && compression != 3)) return false;
  if (bits != 8 && bits != 24 && bits != 32) return false;
  const int h = hf < 0 ? -hf : hf;
  // File rows are padded to a multiple of four bytes. A 24-bit row of 5 pixels has 15 bytes: (15 +
  // 3) / 4 * 4 gives 16.
  const size_t stride = (static_cast<size_t>(bits) / 8 * w + 3) / 4 * 4;
  // off is compared first so that the unsigned subtraction cannot wrap; the second test then
  // proves that the last padded row still lies in the file.
  if (off > b.size() || stride * h > b.size() - off) return false;
  std::vector<uint32_t> pal(256, 0);
  if (bits == 8) {
    // A count of 0 stands for the full table of 256. Larger counts are cut to the size of pal.
    if (colors == 0 || colors > 256) colors = 256;
    // The info header states its own length at offset 14, so the palette is found behind longer
    // headers too: a length of 40 puts it at byte 54. If the file ends early, the remaining
    // entries stay black.
    size_t pal_at = 14 + LeU32(b.data() + 14);
    for (uint32_t i = 0; i < colors && pal_at + 4 * i + 3 < b.size(); ++i)
      pal[i] = (static_cast<uint32_t>(b[pal_at + 4 * i + 2]) << 16) | (static_cast<uint32_t>(b[pal_at + 4 * i + 1]) << 8) |
               b[pal_at + 4 * i];
  }
  img->w = w;
  img->h = h;
  img->px.assign(static_cast<size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y) {
    // img holds its top row first. With a positive height the file starts at the bottom, so in a
    // picture of 10 rows y = 0 reads file row 9.
    const uint8_t* row = b.data() + off + stride * static_cast<size_t>(hf < 0 ? y : h - 1 - y);
    for (int x = 0; x < w; ++x) {
      uint32_t p;
      if (bits == 8) {
        p = pal[row[x]];
      } else {
        // The step is 3 or 4 bytes per pixel. Of a 32-bit pixel the fourth byte is passed over, so
        // such a bitmap brings no mask.
        const uint8_t* q = row + static_cast<size_t>(x) * (bits / 8);
        p = (static_cast<uint32_t>(q[2]) << 16) | (static_cast<uint32_t>(q[1]) << 8) | q[0];
      }
      img->px[static_cast<size_t>(y) * w + x] = p;
    }
  }
  return true;
}

// Binary portable pixmaps (P6, 8-bit).
bool ReadPpm(const std::vector<uint8_t>& b, DwqImage* img) {
  size_t at = 0;
  // Skips white space and # comments, then collects one word. At the end of the data it returns
  // what it has, perhaps nothing; atoi turns an empty word into 0, which the range test below
  // refuses.
  auto token = [&]() -> std::string {
    std::string t;
    while (at < b.size()) {
      if (b[at] == '#') {
        while (at < b.size() && b[at] != '\n') ++at;
      } else if (std::strchr(" \t\r\n", b[at])) {
        // The separator after a word is left unread. The caller relies on this when it steps from
        // the header to the pixels.
        if (!t.empty()) break;
        ++at;
      } else {
        t.push_back(static_cast<char>(b[at++]));
      }
    }
    return t;
  };
  if (token() != "P6") return false;
  // These are three declarators, not arguments of one call, so the words are read in the order
  // width, height, maximum.
  int w = std::atoi(token().c_str()), h = std::atoi(token().c_str()), max = std::atoi(token().c_str());
  // Exactly one separator ends the header. Skipping more white space here could swallow pixel
  // bytes that happen to equal a space or a line feed.
  ++at;
  if (w < 1 || h < 1 || w > 65535 || h > 65535 || max != 255) return false;
  // at can be one past the end after the step above, hence the first test. A 2x2 picture needs
  // (size - at) / 3 to be at least 4, that is 12 bytes; extra bytes at the end are ignored.
  if (b.size() < at || (b.size() - at) / 3 < static_cast<size_t>(w) * h) return false;
  img->w = w;
  img->h = h;
  img->px.resize(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < img->px.size(); ++i, at += 3)
    img->px[i] = (static_cast<uint32_t>(b[at]) << 16) | (static_cast<uint32_t>(b[at + 1]) << 8) | b[at + 2];
  return true;
}

// Lets the decoder write straight into a DwqImage. img must be set before Decode runs, and the
// pointer returned by Resize belongs to img->px, so it holds until that vector is resized or
// replaced.
struct VecTarget : CJpegTarget {
  DwqImage* img;
  uint32_t* Resize(int w, int h) override {
    img->w = w;
    img->h = h;
    img->px.assign(static_cast<size_t>(w) * h, 0);
    return img->px.data();
  }
};

bool DecodeJpegFile(const std::vector<uint8_t>& b, DwqImage* img) {
  CJpegDecoder dec;
  VecTarget t;
  t.img = img;
  return dec.Decode(b.data(), b.size(), &t) == 1 && dec.ScanDecoded();
}

// Reads the picture into a DwqImage, adds a mask if there is one, then builds and writes the file.
// Options may stand anywhere among the arguments, as the other words are gathered in pos first.
int Make(const std::vector<std::string>& args) {
  bool margins = false;
  int quality = 90;
  std::vector<std::string> pos;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--margins") {
      margins = true;
    } else if (args[i] == "--quality" && i + 1 < args.size()) {
      quality = std::atoi(args[++i].c_str());
    } else {
      pos.push_back(args[i]);
    }
  }
  if (pos.size() != 3 && pos.size() != 4) return Usage();
  const std::string& kind_name = pos[0];
  DwqKind kind;
  if (kind_name == "bmp") {
    kind = DwqKind::kBmp;
  } else if (kind_name == "bmp8") {
    kind = DwqKind::kBmp8;
  } else if (kind_name == "bmp-packed") {
    kind = DwqKind::kBmpPacked;
  } else if (kind_name == "jpeg") {
    kind = DwqKind::kJpeg;
  } else if (kind_name == "png") {
    kind = DwqKind::kPng;
  } else {
    return Usage();
  }
  const std::string& in = pos[1];
  // The output is the last word whether or not a mask stands before it, at index 2 or 3.
  const std::string& out = pos.back();
  std::vector<uint8_t> bytes;
  if (!ToolInputFile(kTool, in) || !ToolOutputFolder(kTool, out)) return 1;
  // bytes feeds the JPEG, BMP and PPM readers, and a JPEG may later be stored from it. The PNG
  // reader opens the path itself.
  if (!ReadFileBytes(in, &bytes)) return ToolFail(kTool, "cannot read " + in);
  DwqImage img;
  bool is_jpeg = EndsWith(in, ".jpg") || EndsWith(in, ".jpeg");
  bool ok;
  std::vector<uint8_t> alpha;
  if (is_jpeg) {
    ok = DecodeJpegFile(bytes, &img);
  } else if (EndsWith(in, ".png")) {
    ok = ReadPngXrgb(in, &img.w, &img.h, &img.px, &alpha);
  } else if (EndsWith(in, ".bmp")) {
    ok = ReadBmp(bytes, &img);
  } else if (EndsWith(in, ".ppm")) {
    ok = ReadPpm(bytes, &img);
  } else {
    std::fprintf(stderr, "zav-dwq: %s is not .png, .jpg, .bmp or .ppm\n", in.c_str());
    return 1;
  }
  if (!ok) {
    std::fprintf(stderr, "zav-dwq: %s cannot be read as a picture%s\n", in.c_str(),
                 is_jpeg ? " (only baseline JPEGs the engine can decode are taken)" : "");
    return 1;
  }
  // A mask file takes precedence: the alpha of a PNG input is looked at only when no mask was
  // named.
  if (pos.size() == 4) {
    int mw = 0, mh = 0;
    std::vector<uint32_t> mpx;
    // The mask's red channel: a PNG, or a PPM as simple scripts write.
    bool read = false;
    if (EndsWith(pos[2], ".ppm")) {
      std::vector<uint8_t> mbytes;
      DwqImage m;
      read = ReadFileBytes(pos[2], &mbytes) && ReadPpm(mbytes, &m);
      mw = m.w, mh = m.h, mpx = std::move(m.px);
    } else {
      read = ReadPngXrgb(pos[2], &mw, &mh, &mpx);
    }
    // The mask is indexed like the pixels, so both sizes must agree exactly.
    if (!read || mw != img.w || mh != img.h) {
      std::fprintf(stderr, "zav-dwq: the mask %s is not a PNG or PPM of %dx%d\n", pos[2].c_str(), img.w, img.h);
      return 1;
    }
    img.mask.resize(mpx.size());
    // Pixels are 0x00RRGGBB, so the shift leaves red in the low byte: 0x00804020 gives 0x80, or
    // 128.
    for (size_t i = 0; i < mpx.size(); ++i) img.mask[i] = static_cast<uint8_t>(mpx[i] >> 16);
  } else if (!alpha.empty()) {
    // One value below 255 is enough to copy the whole plane. If there is none, img.mask stays
    // empty and the file gets no mask.
    for (uint8_t a : alpha)
      if (a != 255) {
        img.mask = alpha;
        break;
      }
  }
  std::vector<uint8_t> dwq;
  // The JPEG's own bytes are passed on, so --quality has no effect here. The decoding above still
  // matters: it supplies the size and turns away files the decoder cannot read.
  if (kind == DwqKind::kJpeg && is_jpeg) {
    dwq = BuildDwqFromJpeg(bytes, img.w, img.h, img.mask.empty() ? nullptr : &img.mask, margins);
  } else {
    DwqWriteOptions opt;
    opt.margins = margins;
    opt.jpeg_quality = quality;
    dwq = BuildDwq(kind, img, opt);
  }
  // The engine reads a JPEG payload through its load buffer and refuses a
  // larger one: such a file is not written.
  if (kind == DwqKind::kJpeg && dwq.size() >= 64 && LeU32(dwq.data() + 32) > kDwqLoadBufferBytes) {
    std::fprintf(stderr, "zav-dwq: %s: the JPEG is %u bytes; the engine loads JPEGs of at most %zu bytes\n",
                 in.c_str(), LeU32(dwq.data() + 32), kDwqLoadBufferBytes);
    return 1;
  }
  if (dwq.empty() || !WriteFileBytes(out, dwq)) {
    std::fprintf(stderr, "zav-dwq: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}

// The first three words are prefix, number and folder; the rest are files. All of them are read
// into memory before either output is written, so an unreadable input leaves an existing pack as
// it was.
int Pack(const std::vector<std::string>& args) {
  bool wide = false;
  std::vector<std::string> pos;
  for (const std::string& a : args) {
    if (a == "--wide") {
      wide = true;
    } else {
      pos.push_back(a);
    }
  }
  if (pos.size() < 3) return Usage();
  if (!ToolInputFolder(kTool, pos[2])) return 1;
  std::vector<DwqPackEntry> entries;
  for (size_t i = 3; i < pos.size(); ++i) {
    DwqPackEntry e;
    if (!ToolInputFile(kTool, pos[i])) return 1;
    if (!ReadFileBytes(pos[i], &e.data)) {
      std::fprintf(stderr, "zav-dwq: cannot read %s\n", pos[i].c_str());
      return 1;
    }
    // Only the part after the last slash is kept: "art/bg01.dwq" becomes "bg01.dwq", and the next
    // line makes it "bg01".
    std::string base = pos[i].substr(pos[i].find_last_of('/') == std::string::npos ? 0 : pos[i].find_last_of('/') + 1);
    if (EndsWith(base, ".dwq")) base.resize(base.size() - 4);
    e.name = base;
    entries.push_back(std::move(e));
  }
  std::vector<uint8_t> gtb, gpk;
  BuildDwqPack(std::move(entries), wide, &gtb, &gpk);
  // The number is joined as text and not parsed, so "BG" and "01" in folder "out" give "out/BG01".
  const std::string stem = pos[2] + "/" + pos[0] + pos[1];
  if (!WriteFileBytes(stem + ".gtb", gtb) || !WriteFileBytes(stem + ".gpk", gpk)) {
    std::fprintf(stderr, "zav-dwq: cannot write %s.gtb/.gpk\n", stem.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A result of 0 or more is an exit code, for a run that ends here; a negative one means carry
  // on.
  if (const int rc = ToolCommonOptions(kTool, argc, argv); rc >= 0) return rc;
  // This must precede the building of args, which starts two words in and needs argv[1] to exist.
  if (argc < 2) return Usage();
  std::vector<std::string> args(argv + 2, argv + argc);
  if (std::strcmp(argv[1], "make") == 0) return Make(args);
  if (std::strcmp(argv[1], "pack") == 0) return Pack(args);
  return Usage();
}
