/*
 * Turns Shift-JIS text into one-bit glyph ink for bitmaps the caller owns. A face name goes
 * through fontconfig to a font file, FreeType opens that file from a shared memory mapping, and
 * each character becomes a cached list of horizontal ink runs. Drawing and measuring walk the text
 * through the same glyph cache, so a measured width is the distance the drawing position moves.
 * The Unicode table, face results and file mappings are shared by the whole program and guarded by
 * locks or one-time setup; the glyph cache and the FreeType face belong to one font and have no
 * lock, so calls on one font must not overlap.
 */
#include "host/host_font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include <fcntl.h>
#include <iconv.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <tuple>

#include "host/host_text.h"

namespace {

// --- Shift-JIS to Unicode -------------------------------------------------

bool IsCp932Lead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// One table for the run, filled from glibc's CP932 converter the first time a
// character is asked for.
const uint16_t* UnicodeTable() {
  // Indexed directly by character code. The entries start at zero, and zero means "no character",
  // so codes the loops below skip need no handling of their own.
  static uint16_t* table = nullptr;
  static std::once_flag once;
  std::call_once(once, [] {
    table = new uint16_t[65536]();
    iconv_t cd = iconv_open("UTF-16LE", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
      // Without the converter only printable ASCII maps to itself; other codes stay 0 and come out
      // as blank advances.
      for (int c = 0x20; c < 0x7F; ++c) table[c] = static_cast<uint16_t>(c);
      return;
    }
    auto convert = [&](const char* in, size_t n) -> uint16_t {
      char buf[8];
      char* src = const_cast<char*>(in);
      size_t left = n;
      char* dst = buf;
      size_t room = sizeof buf;
      // Resets the converter's state, so that a failed conversion cannot affect the next
      // character.
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      if (iconv(cd, &src, &left, &dst, &room) == static_cast<size_t>(-1) || left != 0) return 0;
      if (dst - buf != 2) return 0;  // nothing, or a pair outside the basic plane
      // The output is little-endian: bytes 82 A0 give 42 30 in buf, stored as 0x3042 at index
      // 0x82A0.
      return static_cast<uint16_t>(static_cast<unsigned char>(buf[0]) | static_cast<unsigned char>(buf[1]) << 8);
    };
    for (int b = 0x20; b < 0x100; ++b) {
      // A lead byte standing alone is not a character, so its one-byte entry stays 0.
      if (b == 0x7F || IsCp932Lead(static_cast<unsigned char>(b))) continue;
      const char c = static_cast<char>(b);
      table[b] = convert(&c, 1);
    }
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
      if (!IsCp932Lead(static_cast<unsigned char>(lead))) continue;
      for (int trail = 0x40; trail <= 0xFC; ++trail) {
        if (trail == 0x7F) continue;
        const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        table[lead << 8 | trail] = convert(pair, 2);
      }
    }
    iconv_close(cd);
  });
  return table;
}

// --- Face lookup -------------------------------------------------------------

std::mutex g_face_mutex;

// Plain byte search that folds ASCII letters only. Bytes of multi-byte UTF-8 characters must match
// exactly, which is what lets the same function look for Japanese words.
bool ContainsNoCase(const std::string& s, const char* word) {
  const size_t n = std::strlen(word);
  if (s.size() < n) return false;
  for (size_t i = 0; i + n <= s.size(); ++i) {
    size_t k = 0;
    while (k < n) {
      unsigned char a = static_cast<unsigned char>(s[i + k]);
      unsigned char b = static_cast<unsigned char>(word[k]);
      if (a >= 'A' && a <= 'Z') a = static_cast<unsigned char>(a - 'A' + 'a');
      if (b >= 'A' && b <= 'Z') b = static_cast<unsigned char>(b - 'A' + 'a');
      if (a != b) break;
      ++k;
    }
    if (k == n) return true;
  }
  return false;
}

// Family names compared without blanks and without regard to ASCII case
// ("IPA Gothic" is "IPAGothic").
bool SameFamily(const char* a, const std::string& b) {
  auto squeeze = [](const char* s) {
    std::string out;
    for (; *s; ++s) {
      char c = *s;
      if (c == ' ') continue;
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      out += c;
    }
    return out;
  };
  return squeeze(a) == squeeze(b.c_str());
}

// Fontconfig's match for a family. With `exact`, only a face of that very
// family counts (fontconfig otherwise offers its best guess for any name).
bool MatchFamily(const std::string& family, int weight, bool italic, bool exact, HostFontFace* out) {
  // Initialised once. If that fails, ok stays false and every later lookup fails at once, leaving
  // the caller's face untouched.
  static std::once_flag init;
  static bool ok = false;
  std::call_once(init, [] {
    ok = FcInit() == FcTrue;
    // Hand fontconfig's configuration back at exit, so that leak checkers
    // see a clean end.
    if (ok) std::atexit([] { FcFini(); });
  });
  if (!ok) return false;

  FcPattern* pat = FcPatternCreate();
  if (!pat) return false;
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  // Fontconfig has its own weight scale, so 400 becomes 80 (regular) and 700 becomes 200 (bold).
  // Everything compared with FC_WEIGHT constants below is on that scale.
  FcPatternAddInteger(pat, FC_WEIGHT, static_cast<int>(FcWeightFromOpenTypeDouble(std::clamp(weight, 1, 1000))));
  FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* m = FcFontMatch(nullptr, pat, &result);
  FcPatternDestroy(pat);
  if (!m) return false;

  bool found = false;
  FcChar8* file = nullptr;
  if (FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch && file) {
    bool family_ok = !exact;
    FcChar8* fam = nullptr;
    std::string first;
    // A font can carry several family names, for instance in different languages. Any of them may
    // satisfy the request, and the one that did is reported; otherwise the first is.
    for (int i = 0; FcPatternGetString(m, FC_FAMILY, i, &fam) == FcResultMatch; ++i) {
      if (i == 0) first = reinterpret_cast<const char*>(fam);
      if (SameFamily(reinterpret_cast<const char*>(fam), family)) {
        family_ok = true;
        first = reinterpret_cast<const char*>(fam);
        break;
      }
    }
    if (family_ok) {
      // The strings point into the matched pattern, so they are copied here, before
      // FcPatternDestroy. Nothing is written to out unless the match is accepted, so a caller can
      // reuse one face across failed attempts.
      out->file = reinterpret_cast<const char*>(file);
      out->family = first;
      int index = 0, w = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
      FcPatternGetInteger(m, FC_INDEX, 0, &index);
      FcPatternGetInteger(m, FC_WEIGHT, 0, &w);
      FcPatternGetInteger(m, FC_SLANT, 0, &slant);
      out->index = index;
      out->weight = w;
      out->italic = slant != FC_SLANT_ROMAN;
      // Fontconfig may already have decided to embolden or slant a face that
      // lacks the style; it then reports the style asked for.
      FcBool embolden = FcFalse;
      if (FcPatternGetBool(m, FC_EMBOLDEN, 0, &embolden) == FcResultMatch && embolden) {
        out->embolden = true;
      } else {
        // Asking for 700 and getting a regular face (80) sets this; getting a bold one (200) does
        // not, so a real bold is not thickened twice.
        out->embolden = weight >= 600 && w < FC_WEIGHT_DEMIBOLD;
      }
      FcMatrix* matrix = nullptr;
      // A non-zero xy term moves x in proportion to height, which is a slant.
      if (FcPatternGetMatrix(m, FC_MATRIX, 0, &matrix) == FcResultMatch && matrix && matrix->xy != 0) {
        out->oblique = true;
      } else {
        out->oblique = italic && slant == FC_SLANT_ROMAN;
      }
      found = true;
    }
  }
  FcPatternDestroy(m);
  return found;
}

// Expects the name in UTF-8. The gothic and mincho tests come first, so a name such as "Century
// Gothic" leads to IPAGothic even when a family of that name is installed. A missing IPAMincho
// falls back to IPAGothic. If even the final inexact match fails, the face returned has an empty
// file, which CHostFont::Create turns into null.
HostFontFace FindFace(const std::string& name, int weight, bool italic) {
  HostFontFace face;
  std::string target;
  if (ContainsNoCase(name, "ゴシック") || ContainsNoCase(name, "gothic")) {
    target = "IPAGothic";
  } else if (ContainsNoCase(name, "明朝") || ContainsNoCase(name, "mincho")) {
    target = "IPAMincho";
  } else if (!name.empty() && MatchFamily(name, weight, italic, true, &face)) {
    return face;
  }
  if (!target.empty() && MatchFamily(target, weight, italic, true, &face)) return face;
  if (MatchFamily("IPAGothic", weight, italic, true, &face)) return face;
  // No Japanese face installed at all: whatever fontconfig likes best.
  MatchFamily(name.empty() ? "sans-serif" : name, weight, italic, false, &face);
  return face;
}

FT_Library Library() {
  static FT_Library lib = nullptr;
  static std::once_flag once;
  std::call_once(once, [] {
    if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
  });
  return lib;
}

// A font file's bytes, mapped once for every face made from it: each face of
// its own would map the whole file again, and the pages it reads would count
// once per face. The mappings stay while the program runs.
struct FontFileBytes {
  // FreeType reads from this memory without copying it, so it must outlive every face opened on
  // it. Null means the file could not be mapped.
  const FT_Byte* data = nullptr;
  FT_Long size = 0;
};

FontFileBytes MapFontFile(const std::string& path) {
  static std::mutex mutex;
  static std::map<std::string, FontFileBytes> files;
  std::lock_guard<std::mutex> lock(mutex);
  auto it = files.find(path);
  if (it != files.end()) return it->second;
  FontFileBytes bytes;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  // Mapping zero bytes is an error, so an empty file is left out here.
  if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    void* p = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (p != MAP_FAILED) bytes = FontFileBytes{static_cast<const FT_Byte*>(p), static_cast<FT_Long>(st.st_size)};
  }
  // A mapping stays valid after its descriptor is closed.
  if (fd >= 0) close(fd);
  // A file that cannot be mapped is not remembered: the face is read the
  // ordinary way.
  if (bytes.data) files.emplace(path, bytes);
  return bytes;
}

}  // namespace

// A 16-bit code cannot exceed the table's 65536 entries, so no range check is needed.
uint32_t HostSjisCodeToUnicode(uint16_t code) { return UnicodeTable()[code]; }

// A null name counts as an empty one. The lock covers the fontconfig search as well as the cache,
// so searches run one at a time. Failed searches are cached too: a font installed later is not
// noticed for the same name, weight and slant.
HostFontFace HostFindFontFace(const char* face_sjis, int weight, bool italic) {
  const std::string name = HostSjisToUtf8(face_sjis ? face_sjis : "");
  std::lock_guard<std::mutex> lock(g_face_mutex);
  static std::map<std::tuple<std::string, int, bool>, HostFontFace> cache;
  const auto key = std::make_tuple(name, weight, italic);
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, FindFace(name, weight, italic)).first;
  return it->second;
}

// --- The font --------------------------------------------------------------

struct CHostFont::Impl {
  FT_Face face = nullptr;
  int ascent = 0;        // cell top to baseline, pixels
  int half_width = 0;    // advance of a character without a glyph
  FT_Pos bold_x = 0;     // synthetic emboldening, 26.6
  FT_Pos bold_y = 0;
  bool oblique = false;
  // face is null when opening failed, and then there is nothing to release.
  ~Impl() {
    if (face) FT_Done_Face(face);
  }
};

// Builds the font step by step; on any early return the unique_ptr releases what was made so far,
// including an opened face.
std::unique_ptr<CHostFont> CHostFont::Create(const char* face_sjis, int height, int width, int weight,
                                             bool italic) {
  FT_Library lib = Library();
  if (!lib) return nullptr;
  height = std::max(height, 1);
  width = std::max(width, 0);
  std::unique_ptr<CHostFont> font(new CHostFont());
  font->face_ = HostFindFontFace(face_sjis, weight, italic);
  if (font->face_.file.empty()) return nullptr;
  font->impl_ = std::make_unique<Impl>();
  Impl& im = *font->impl_;
  const FontFileBytes bytes = MapFontFile(font->face_.file);
  const FT_Error opened = bytes.data ? FT_New_Memory_Face(lib, bytes.data, bytes.size, font->face_.index, &im.face)
                                     : FT_New_Face(lib, font->face_.file.c_str(), font->face_.index, &im.face);
  if (opened != 0) {
    im.face = nullptr;
    return nullptr;
  }
  FT_Face f = im.face;
  font->height_ = height;

  // The cell (ascender to descender) is `height` pixels, as a font height
  // means to the system this replaces; half-width characters are `width`.
  const int64_t em = f->units_per_EM > 0 ? f->units_per_EM : 1;
  int64_t cell = static_cast<int64_t>(f->ascender) - f->descender;
  if (cell <= 0) cell = em;
  // Sizes are in 1/64 pixel. With 1000 units per em, ascender 900 and descender -300, the cell is
  // 1200 units; height 24 gives 24 * 1000 * 64 / 1200 = 1280, an em of 20 pixels whose cell fills
  // 24. The floor of 64 keeps the em at one pixel or more.
  const int64_t y26 = std::max<int64_t>(64, height * em * 64 / cell);
  int64_t x26 = y26;
  const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
  // Scales x on its own so that the face's average character is width pixels wide: width 12 with
  // an average of 500 units in a 1000-unit em gives 1536, a 24-pixel em. Without a usable average,
  // half-width is taken as half an em, which gives the same 1536.
  if (width > 0) x26 = os2 && os2->xAvgCharWidth > 0 ? width * em * 64 / os2->xAvgCharWidth : width * 2 * 64;
  x26 = std::max<int64_t>(64, x26);
  // At 72 dpi a point is one pixel, so the sizes above pass through as pixels.
  if (FT_Set_Char_Size(f, static_cast<FT_F26Dot6>(x26), static_cast<FT_F26Dot6>(y26), 72, 72) != 0) return nullptr;
  // Adding 32 before the shift rounds to the nearest pixel. In the example above, 900 * 1280 /
  // 1000 = 1152, which is 18 pixels.
  im.ascent = static_cast<int>((static_cast<int64_t>(f->ascender) * y26 / em + 32) >> 6);
  im.half_width = width > 0 ? width : height / 2;
  if (font->face_.embolden) {
    // Thickening grows with the size: a 24-pixel em (1536) gets 64, one pixel across, and 32, half
    // a pixel, vertically.
    im.bold_x = static_cast<FT_Pos>(x26 / 24);
    im.bold_y = static_cast<FT_Pos>(y26 / 48);
  }
  im.oblique = font->face_.oblique;
  return font;
}

// Defined here because destroying impl_ needs the complete Impl, which the header only declares.
CHostFont::~CHostFont() = default;

// Renders a character on first use and keeps it. References to unordered_map elements survive
// later insertions, so the result stays valid as long as the font does.
const CHostFont::Glyph& CHostFont::GetGlyph(uint32_t code) {
  auto it = glyphs_.find(code);
  if (it != glyphs_.end()) return it->second;
  // The entry is stored before rendering, so each early return below leaves a cached blank with a
  // usable advance, and a failing character is not tried again.
  Glyph& g = glyphs_[code];
  const bool wide = code > 0xFF;
  g.advance = wide ? impl_->half_width * 2 : impl_->half_width;
  const uint32_t uc = HostSjisCodeToUnicode(static_cast<uint16_t>(code));
  if (uc == 0) return g;
  FT_Face f = impl_->face;
  const FT_UInt index = FT_Get_Char_Index(f, uc);
  if (index == 0) return g;
  // Embedded bitmaps are refused because the thickening and slanting below work on outlines only.
  if (FT_Load_Glyph(f, index, FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP) != 0) return g;
  FT_GlyphSlot slot = f->glyph;
  // Taken before thickening, so synthetic bold does not widen the text.
  g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    if (impl_->bold_x > 0) FT_Outline_EmboldenXY(&slot->outline, impl_->bold_x, impl_->bold_y);
    if (impl_->oblique) {
      // In 16.16 fixed point 0x366A is about 0.21, so ink 20 pixels above the baseline moves about
      // 4 pixels right while the baseline stays put.
      FT_Matrix shear = {0x10000, 0x0366A, 0, 0x10000};
      FT_Outline_Transform(&slot->outline, &shear);
    }
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return g;
  const FT_Bitmap& bm = slot->bitmap;
  if (bm.pixel_mode != FT_PIXEL_MODE_MONO) return g;
  const int left = slot->bitmap_left;
  // bitmap_top counts upwards from the baseline, rows here count downwards from the cell top:
  // ascent 18 and bitmap_top 15 put the first row at 3.
  const int top = impl_->ascent - slot->bitmap_top;
  for (unsigned r = 0; r < bm.rows; ++r) {
    // pitch is signed, so the offset is computed in a signed type.
    const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(r) * bm.pitch;
    unsigned c = 0;
    // Pixels are packed eight to a byte, highest bit first. A row of 01110010 gives the runs 1 to
    // 4 and 6 to 7, each then shifted by left, which may be negative.
    while (c < bm.width) {
      while (c < bm.width && !(row[c >> 3] & (0x80 >> (c & 7)))) ++c;
      if (c >= bm.width) break;
      const unsigned start = c;
      while (c < bm.width && (row[c >> 3] & (0x80 >> (c & 7)))) ++c;
      g.runs.push_back(Run{static_cast<int16_t>(top + static_cast<int>(r)),
                           static_cast<int16_t>(left + static_cast<int>(start)),
                           static_cast<int16_t>(left + static_cast<int>(c))});
    }
  }
  return g;
}

// len counts bytes, and a zero byte does not end the text. Bytes 41 82 A0 yield codes 0x41 and
// 0x82A0. The trail byte is not checked: a pair without a mapping becomes a blank of full width.
template <class Fn>
void CHostFont::ForEachGlyph(const char* text, int len, Fn&& fn) {
  if (!text) return;
  const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
  int i = 0;
  while (i < len) {
    uint32_t code = s[i];
    if (IsCp932Lead(s[i])) {
      if (i + 1 >= len) break;
      code = static_cast<uint32_t>(s[i]) << 8 | s[i + 1];
      i += 2;
    } else {
      ++i;
    }
    fn(GetGlyph(code));
  }
}

// x is a by-value copy that serves as the moving pen position. It advances after every glyph,
// clipped or not, so text starting left of the surface still lands correctly. At pen position -5,
// a run from 3 to 9 is cut to 0 to 4.
template <class Fn>
void CHostFont::ForEachSpan(int x, int y, int w, int h, const char* text, int len, Fn&& fn) {
  if (w <= 0 || h <= 0) return;
  ForEachGlyph(text, len, [&](const Glyph& g) {
    for (const Run& r : g.runs) {
      const int yy = y + r.y;
      if (yy < 0 || yy >= h) continue;
      const int x0 = std::max(x + r.x0, 0);
      const int x1 = std::min(x + r.x1, w);
      if (x1 > x0) fn(yy, x0, x1);
    }
    x += g.advance;
  });
}

void CHostFont::Draw32(uint32_t* px, int w, int h, int pitch, int x, int y, const char* text, int len,
                       uint32_t value) {
  if (!px) return;
  ForEachSpan(x, y, w, h, text, len, [&](int row, int x0, int x1) {
    // The row is widened before multiplying by pitch, so the offset does not overflow int on a
    // large surface.
    std::fill(px + static_cast<ptrdiff_t>(row) * pitch + x0, px + static_cast<ptrdiff_t>(row) * pitch + x1, value);
  });
}

void CHostFont::Draw8(uint8_t* px, int w, int h, int pitch, int x, int y, const char* text, int len,
                      uint8_t value) {
  if (!px) return;
  ForEachSpan(x, y, w, h, text, len, [&](int row, int x0, int x1) {
    std::memset(px + static_cast<ptrdiff_t>(row) * pitch + x0, value, static_cast<size_t>(x1 - x0));
  });
}

// Sums advances, not ink, so slanted or thickened strokes can reach past the width reported. Null
// text measures 0 wide but still has the full cell height. Glyphs rendered here are already cached
// when the text is drawn.
void CHostFont::Measure(const char* text, int len, int* w, int* h) {
  int total = 0;
  ForEachGlyph(text, len, [&](const Glyph& g) { total += g.advance; });
  if (w) *w = total;
  if (h) *h = height_;
}
