// The host font: face lookup by name, cell geometry, two-level ink and
// clipping. Glyph shapes depend on the installed FreeType and fonts, so the
// checks here are about geometry and ink, never exact shapes.
#include <gtest/gtest.h>

#include <vector>

#include "host/host_font.h"
#include "host/host_text.h"

namespace {

constexpr uint32_t kBg = 0x505050;
constexpr uint32_t kInk = 0x12ABCD;

struct Canvas {
  int w, h;
  std::vector<uint32_t> px;
  Canvas(int w_, int h_) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_, kBg) {}
  uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
  int Ink() const {
    int n = 0;
    for (uint32_t p : px) n += p != kBg;
    return n;
  }
  // Bounding box of the ink: left, top, right, bottom (exclusive); all 0 when none.
  void Box(int* l, int* t, int* r, int* b) const {
    *l = w, *t = h, *r = 0, *b = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (At(x, y) != kBg) {
          *l = std::min(*l, x), *t = std::min(*t, y), *r = std::max(*r, x + 1), *b = std::max(*b, y + 1);
        }
    if (*r == 0) *l = *t = 0;
  }
};

std::unique_ptr<CHostFont> Gothic(int size, int weight = 400, bool italic = false) {
  auto f = CHostFont::Create(SjisLiteral("ＭＳ ゴシック"), 2 * size, size, weight, italic);
  EXPECT_TRUE(f);
  return f;
}

void Draw(CHostFont& f, Canvas& c, int x, int y, const std::string& sjis, uint32_t ink = kInk) {
  f.Draw32(c.px.data(), c.w, c.h, c.w, x, y, sjis.data(), static_cast<int>(sjis.size()), ink);
}

}  // namespace

TEST(HostFont, FaceNamesMapToInstalledFonts) {
  struct Case {
    const char* name;  // UTF-8 here, Shift-JIS to the font
    const char* family;
  } cases[] = {
      {"ＭＳ ゴシック", "IPAGothic"},     {"ＭＳ Ｐゴシック", "IPAGothic"}, {"MS UI Gothic", "IPAGothic"},
      {"ＭＳ 明朝", "IPAMincho"},         {"ＭＳ Ｐ明朝", "IPAMincho"},     {"MS Mincho", "IPAMincho"},
      {"IPAMincho", "IPAMincho"},         {"NoSuchFace Anywhere", "IPAGothic"},
      {"", "IPAGothic"},                  {"Consolas", "IPAGothic"},
  };
  for (const Case& c : cases) {
    const HostFontFace face = HostFindFontFace(HostUtf8ToSjis(c.name).c_str(), 400, false);
    EXPECT_EQ(face.family, c.family) << c.name;
    EXPECT_FALSE(face.file.empty()) << c.name;
  }
  // An installed face that is neither Gothic nor Mincho is used as it is.
  const HostFontFace dejavu = HostFindFontFace("DejaVu Sans", 400, false);
  if (!dejavu.file.empty() && dejavu.family != "IPAGothic") {
    EXPECT_EQ(dejavu.family, "DejaVu Sans");
  }
}

TEST(HostFont, MissingFaceStillDraws) {
  auto f = CHostFont::Create("NoSuchFace", 48, 24, 400, false);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Face().family, "IPAGothic");
  Canvas c(64, 64);
  Draw(*f, c, 0, 0, SjisLiteral("あ"));
  EXPECT_GT(c.Ink(), 50);
}

TEST(HostFont, CellGeometry) {
  for (int size : {1, 8, 16, 24, 40, 72}) {
    auto f = Gothic(size);
    int w = 0, h = 0;
    f->Measure(SjisLiteral("あ"), 2, &w, &h);
    EXPECT_EQ(w, 2 * size) << size;
    EXPECT_EQ(h, 2 * size) << size;
    f->Measure("A", 1, &w, &h);
    EXPECT_EQ(w, size) << size;
    const std::string mixed = std::string(SjisLiteral("漢字")) + "ab";
    f->Measure(mixed.data(), static_cast<int>(mixed.size()), &w, &h);
    EXPECT_EQ(w, 6 * size) << size;

    // Full-width ink stays inside its cell (with a pixel of slack for hinting).
    if (size >= 8) {
      Canvas c(6 * size, 6 * size);
      Draw(*f, c, 2 * size, 2 * size, SjisLiteral("国"));
      int l, t, r, b;
      c.Box(&l, &t, &r, &b);
      EXPECT_GE(l, 2 * size - 1) << size;
      EXPECT_GE(t, 2 * size - 1) << size;
      EXPECT_LE(r, 4 * size + 1) << size;
      EXPECT_LE(b, 4 * size + 1) << size;
      EXPECT_GT(r - l, size) << size;  // a full-width glyph, not a half-width one
      EXPECT_GT(b - t, size) << size;
    }
  }
}

TEST(HostFont, InkIsTwoLevelOverAnUntouchedBackground) {
  auto f = Gothic(24, 700);
  Canvas c(200, 60);
  Draw(*f, c, 3, 5, std::string(SjisLiteral("あ漢")) + "Ag");
  ASSERT_GT(c.Ink(), 100);
  for (uint32_t p : c.px) ASSERT_TRUE(p == kBg || p == kInk);

  // The 8-bit form covers exactly the same pixels.
  std::vector<uint8_t> cov(c.px.size(), 7);
  const std::string s = std::string(SjisLiteral("あ漢")) + "Ag";
  f->Draw8(cov.data(), c.w, c.h, c.w, 3, 5, s.data(), static_cast<int>(s.size()), 200);
  for (size_t i = 0; i < cov.size(); ++i) ASSERT_EQ(cov[i] == 200, c.px[i] == kInk) << i;
  for (uint8_t v : cov) ASSERT_TRUE(v == 7 || v == 200);
}

TEST(HostFont, ClippedOnAllFourEdges) {
  auto f = Gothic(24);
  const std::string text = std::string(SjisLiteral("あいう"));
  // Reference: the same text far from every edge of a large canvas.
  const int pad = 100;
  struct Offset {
    int x, y;
  } offsets[] = {{-30, -20}, {-47, 5}, {5, -47}, {40, 20}, {60, 30}, {-200, 0}, {0, 200}, {-10, 60}};
  for (const Offset& o : offsets) {
    Canvas big(400, 300);
    Draw(*f, big, pad + o.x, pad + o.y, text);
    Canvas small(80, 64);
    // Pixels outside the small canvas must not be touched: put guards around it.
    std::vector<uint32_t> guarded(static_cast<size_t>(82) * 66, 0xDEAD);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 80; ++x) guarded[static_cast<size_t>(y + 1) * 82 + x + 1] = kBg;
    f->Draw32(guarded.data() + 82 + 1, 80, 64, 82, o.x, o.y, text.data(), static_cast<int>(text.size()), kInk);
    for (int y = 0; y < 66; ++y)
      for (int x = 0; x < 82; ++x) {
        const uint32_t p = guarded[static_cast<size_t>(y) * 82 + x];
        if (y == 0 || x == 0 || y == 65 || x == 81) {
          ASSERT_EQ(p, 0xDEADu) << o.x << "," << o.y;
        } else {
          ASSERT_EQ(p, big.At(pad + x - 1, pad + y - 1)) << o.x << "," << o.y << " at " << x << "," << y;
        }
      }
  }
}

TEST(HostFont, ShiftJisBoundaries) {
  auto f = Gothic(20);
  // A lead byte without its trail at the end draws nothing more.
  {
    Canvas a(120, 50), b(120, 50);
    Draw(*f, a, 0, 0, SjisLiteral("あ"));
    Draw(*f, b, 0, 0, std::string(SjisLiteral("あ")) + "\x82");
    EXPECT_EQ(a.px, b.px);
    int w = 0;
    f->Measure("\x82", 1, &w, nullptr);
    EXPECT_EQ(w, 0);
  }
  // A trail byte of 0x5C belongs to its character ("ソ", "表"), never a
  // backslash of its own.
  for (const char* ch : {"ソ", "表", "能"}) {
    const std::string s = SjisLiteral(ch);
    ASSERT_EQ(static_cast<unsigned char>(s[1]), 0x5C) << ch;
    int w = 0;
    f->Measure(s.data(), 2, &w, nullptr);
    EXPECT_EQ(w, 40) << ch;
    Canvas one(120, 50), backslash(120, 50);
    Draw(*f, one, 0, 0, s);
    Draw(*f, backslash, 20, 0, "\\");
    EXPECT_GT(one.Ink(), 40) << ch;
    EXPECT_NE(one.px, backslash.px) << ch;
  }
  // Half-width katakana are single bytes.
  int w = 0;
  f->Measure("\xB1\xB2", 2, &w, nullptr);
  EXPECT_EQ(w, 40);
}

TEST(HostFont, WeightAndItalicChangeTheInk) {
  Canvas regular(120, 60), bold(120, 60), italic(120, 60);
  const std::string s = SjisLiteral("田");
  Draw(*Gothic(24, 400), regular, 4, 4, s);
  Draw(*Gothic(24, 700), bold, 4, 4, s);
  Draw(*Gothic(24, 400, true), italic, 4, 4, s);
  EXPECT_GT(bold.Ink(), regular.Ink() * 11 / 10);
  EXPECT_NE(italic.px, regular.px);
  // A slant moves the top of the glyph right of its bottom.
  int l, t, r, b, il, it, ir, ib;
  regular.Box(&l, &t, &r, &b);
  italic.Box(&il, &it, &ir, &ib);
  EXPECT_GT(ir, r);
}

TEST(HostFont, CodesMapToUnicode) {
  EXPECT_EQ(HostSjisCodeToUnicode('A'), 0x41u);
  EXPECT_EQ(HostSjisCodeToUnicode(0xB1), 0xFF71u);    // half-width ｱ
  EXPECT_EQ(HostSjisCodeToUnicode(0x82A0), 0x3042u);  // あ
  EXPECT_EQ(HostSjisCodeToUnicode(0x835C), 0x30BDu);  // ソ
  EXPECT_EQ(HostSjisCodeToUnicode(0x8160), 0xFF5Eu);  // ～ as code page 932 has it
  EXPECT_EQ(HostSjisCodeToUnicode(0x82), 0u);         // a lone lead byte
  EXPECT_EQ(HostSjisCodeToUnicode(0x8100), 0u);
}
