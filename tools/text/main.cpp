// zav-text: renders a line or a message page through the real text printer
// into a PNG, so that a reader can check the glyphs, edges, ruby and special
// characters by eye.
//
//   zav-text [options] "TEXT" OUT.png
//   zav-text [options] --message FILE OUT.png
//
// Text on the command line and in FILE is UTF-8 and goes to the printer as
// Shift-JIS, "#" codes and all. Data ("sys\spfont24", "qoz\NAME.mft") are
// read from the current folder; without a special-character picture a
// built-in sheet is used.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/graphics/screen_buffer.h"
#include "base/text/font_config.h"
#include "base/text/my_font.h"
#include "base/text/text_drawer.h"
#include "base/text/text_names.h"
#include "host/host_dialog.h"
#include "host/host_font.h"
#include "host/host_text.h"
#include "writers/png_io.h"
#include "writers/special_font_sheet.h"
#include "writers/tool_args.h"
#include "writers/user_font_writer.h"

namespace {

const ToolInfo kTool{"zav-text",
               "usage: zav-text [options] \"TEXT\" OUT.png\n"
               "       zav-text [options] --message FILE OUT.png\n"
               "options:\n"
               "  --font NAME        face name (default: the built-in Gothic face)\n"
               "  --size N           font size in pixels (default 24)\n"
               "  --pattern P        outline pattern 0..7 (default 0, a shadow); -1 for no edge\n"
               "  --edge RRGGBB      edge colour (default 000000)\n"
               "  --color RRGGBB     text colour (default FFFFFF)\n"
               "  --spacing N        extra pixels between characters (default 0)\n"
               "  --ruby             ruby on (\"#［２かんじ］\" after the base characters)\n"
               "  --ruby-percent N   ruby size in percent of the font size (default 40)\n"
               "  --chars N          show only the first N characters of each line\n"
               "  --progress P       reveal the next character at P (0..1000)\n"
               "  --reveal-flags F   reveal effect: 1 width, 2 height, 4 stretch, 8 fade, 16 box (default 8)\n"
               "  --single-byte      single-byte text\n"
               "  --weight N         font weight 0..1000 (default 700)\n"
               "  --user-font NAME   load qoz\\NAME.mft as the user font\n"
               "  --demo-user-font   make an outline user font of the text's characters at the font size\n"
               "  --family TEXT, --given TEXT   the names for \"#姓\" and \"#名\"\n"
               "  --string N=TEXT    user replacement string N for \"#N\" (repeatable)\n"
               "  --screen WxH       screen size (default 800x600)\n"};

int Usage() { return ToolUsageError(kTool); }

// Answers the drawer's questions about the name codes and the numbered strings. main fills it from
// the options before anything is drawn, and it must outlive the drawer's use of it. The pointers
// it returns lead into its own strings, so they hold only until those are changed.
class Names : public CTextNameSource {
 public:
  std::string family = SjisLiteral("《◆姓》"), given = SjisLiteral("《◆名》");
  std::vector<std::string> strings;
  const char* FamilyNameTag() const override { return family.c_str(); }
  const char* GivenNameTag() const override { return given.c_str(); }
  // Once one string is given the count is 100, matching the numbers 0 to 99 that "--string"
  // accepts; with none it is 0.
  int OkikaeCount() const override { return strings.empty() ? 0 : 100; }
  const char* GetOkikae(int n) const override {
    // The vector reaches only to the highest number given. With "--string 3=x" alone, 0 to 2 are
    // empty entries and 4 to 99 end here as "".
    return n >= 0 && n < static_cast<int>(strings.size()) ? strings[static_cast<size_t>(n)].c_str() : "";
  }
  int SystemOkikaeCount() const override { return 0; }
  const char* GetSystemOkikae(int) const override { return nullptr; }
};

// An outline font: the host font's glyph at the user font's size, keeping
// only the pixels at the edge of the ink, so that it looks unlike the system
// font.
bool MakeDemoUserFont(const std::string& sjis, int size, const std::string& path) {
  auto font = CHostFont::Create(SjisLiteral("ＭＳ ゴシック"), size, size / 2, 700, false);
  if (!font) return false;
  CUserFontWriter w(size, 4);
  const unsigned char* s = reinterpret_cast<const unsigned char*>(sjis.data());
  // Stopping one byte early means s[i + 1] can always be read.
  for (size_t i = 0; i + 1 < sjis.size(); ++i) {
    // Only two-byte characters get a glyph: these are the ranges of a Shift-JIS lead byte, and
    // other bytes are stepped over singly.
    if (!((s[i] >= 0x81 && s[i] <= 0x9F) || (s[i] >= 0xE0 && s[i] <= 0xEF))) continue;
    std::vector<uint8_t> ink(static_cast<size_t>(size) * size, 0);
    font->Draw8(ink.data(), size, size, size, 0, 0, sjis.data() + i, 2, 255);
    std::vector<uint8_t> g(ink.size(), 0);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        // Outside the cell counts as no ink, so a stroke that touches the border still gets its
        // outline there.
        auto at = [&](int xx, int yy) {
          return xx >= 0 && yy >= 0 && xx < size && yy < size && ink[static_cast<size_t>(yy) * size + xx];
        };
        // An inked pixel stays when at least one of its four neighbours is empty. A solid 3 x 3
        // block keeps 8 pixels and loses the middle one.
        if (at(x, y) && !(at(x - 1, y) && at(x + 1, y) && at(x, y - 1) && at(x, y + 1)))
          g[static_cast<size_t>(y) * size + x] = 255;
      }
    // The code has the lead byte on top: 0x82 and 0xA0 make 0x82A0. A character that occurs twice
    // just sets the same glyph again.
    w.SetGlyph(static_cast<uint16_t>(s[i] << 8 | s[i + 1]), g);
    // Passes the trail byte, which may itself lie in the lead range and would otherwise be taken
    // for a new character.
    ++i;
  }
  return w.Write(path);
}

// Reads RRGGBB as one hexadecimal number: "FF8000" gives 255, 128, 0. On a refusal the three
// outputs keep their old values.
bool ParseColor(const char* s, int* r, int* g, int* b) {
  char* end = nullptr;
  const long v = std::strtol(s, &end, 16);
  if (!end || *end || v < 0 || v > 0xFFFFFF) return false;
  *r = static_cast<int>(v >> 16 & 0xFF), *g = static_cast<int>(v >> 8 & 0xFF), *b = static_cast<int>(v & 0xFF);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (const int rc = ToolCommonOptions(kTool, argc, argv); rc >= 0) return rc;
  std::string font, userFont, messageFile, text, out;
  // For chars and progress, -1 means that the option was not given; the choice of the print call
  // below rests on that.
  int size = 24, pattern = 0, spacing = 0, chars = -1, progress = -1, revealFlags = 8, weight = 700;
  int rubyPercent = 40, screenW = 800, screenH = 600;
  int r = 255, g = 255, b = 255, er = 0, eg = 0, eb = 0;
  bool ruby = false, single = false, demoUser = false;
  Names names;
  std::vector<std::string> rest;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the option's value and moves i past it, so the loop does not read it as an option.
    // That is why "--pattern -1" works. A missing value ends the program here with the usage
    // status.
    auto next = [&]() -> const char* {
      if (i + 1 >= argc) {
        std::exit(Usage());
      }
      return argv[++i];
    };
    if (a == "--font") font = next();
    else if (a == "--size") size = std::atoi(next());
    else if (a == "--pattern") pattern = std::atoi(next());
    else if (a == "--edge") {
      if (!ParseColor(next(), &er, &eg, &eb)) return Usage();
    } else if (a == "--color") {
      if (!ParseColor(next(), &r, &g, &b)) return Usage();
    } else if (a == "--spacing") spacing = std::atoi(next());
    else if (a == "--ruby") ruby = true;
    else if (a == "--ruby-percent") rubyPercent = std::atoi(next());
    else if (a == "--chars") chars = std::atoi(next());
    else if (a == "--progress") progress = std::atoi(next());
    else if (a == "--reveal-flags") revealFlags = std::atoi(next());
    else if (a == "--single-byte") single = true;
    else if (a == "--weight") weight = std::atoi(next());
    else if (a == "--user-font") userFont = next();
    else if (a == "--demo-user-font") demoUser = true;
    else if (a == "--family") names.family = HostUtf8ToSjis(next());
    else if (a == "--given") names.given = HostUtf8ToSjis(next());
    else if (a == "--string") {
      const std::string v = next();
      // Split at the first "=", so the text may hold more of them: "5=a=b" sets string 5 to "a=b".
      const size_t eq = v.find('=');
      if (eq == std::string::npos) return Usage();
      const int n = std::atoi(v.substr(0, eq).c_str());
      if (n < 0 || n > 99) return Usage();
      // Only ever grows, so the options may come in any order without losing earlier strings; a
      // number given twice keeps the last text.
      if (names.strings.size() <= static_cast<size_t>(n)) names.strings.resize(static_cast<size_t>(n) + 1);
      names.strings[static_cast<size_t>(n)] = HostUtf8ToSjis(v.substr(eq + 1));
    } else if (a == "--screen") {
      if (std::sscanf(next(), "%dx%d", &screenW, &screenH) != 2 || screenW < 16 || screenH < 16) return Usage();
    } else if (a == "--message") messageFile = next();
    else if (a.size() > 1 && a[0] == '-' && a[1] == '-') return ToolUsageError(kTool, "unknown option " + a);
    else rest.push_back(a);
  }
  // With "--message" only the output is left over, otherwise the text and the output. The output
  // is the last in both cases.
  if (messageFile.empty() ? rest.size() != 2 : rest.size() != 1) return Usage();
  out = rest.back();
  if (!ToolOutputFolder(kTool, out)) return 1;
  if (!messageFile.empty()) {
    std::ifstream in(messageFile, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "zav-text: cannot read %s\n", messageFile.c_str());
      return 1;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    // Turns CR LF line ends into LF. The line feeds at the end go too, so the page has no empty
    // last lines.
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    while (!text.empty() && text.back() == '\n') text.pop_back();
  } else {
    text = rest[0];
  }
  const std::string sjis = HostUtf8ToSjis(text);
  HostSetBoxEcho(true);

  // Starts from the default configuration, so that fields no option covers have known values.
  g_MyFontConfig = MyFontConfig{};
  // 1 is single-byte and 2 double-byte text; the built-in special sheet below is asked for with
  // the same numbers.
  g_MyFontConfig.textMode = single ? 1 : 2;
  g_MyFontConfig.weight = std::clamp(weight, 0, 1000);
  g_MyFontConfig.rubyOn = ruby ? 1 : 0;
  g_MyFontConfig.rubyPercent = rubyPercent;
  if (!font.empty()) SetFontFaceName(HostUtf8ToSjis(font).c_str());
  SetFukuroMojiType(pattern);

  CScreenBuffer screen;
  screen.Create(screenW, screenH, 0);
  if (!ScreenPixels) return 1;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) {
      // A gradient down the screen on which both light and dark edges can be seen. t runs from 0
      // to 63, so the colour goes from 30486A at the top to at most 6F87A9, and no channel spills
      // into the next.
      const int t = y * 64 / ScreenHeight;
      ScreenPixels[y * ScreenWidth + x] = static_cast<uint32_t>(0x30 + t) << 16 | static_cast<uint32_t>(0x48 + t) << 8 |
                                          static_cast<uint32_t>(0x6A + t);
    }

  std::string tempDir;
  // Remembered because the demo font is loaded by changing the current folder, and a relative
  // output path must still mean the user's folder afterwards.
  std::string oldDir = std::filesystem::current_path().string();
  if (demoUser) {
    char tmpl[] = "/tmp/zav-text-XXXXXX";
    if (!mkdtemp(tmpl)) return 1;
    tempDir = tmpl;
    // The user font is looked for as "qoz\NAME.mft" below the current folder, so the temporary
    // folder needs the same layout.
    std::filesystem::create_directories(tempDir + "/qoz");
    if (!MakeDemoUserFont(sjis, size, tempDir + "/qoz/demo.mft")) return 1;
  }

  CMyFont renderer;
  CPicture* special = renderer.SpecialPicture();
  // Without a picture from the game's data the built-in sheet takes its place. Resize comes before
  // the copy because it makes the room for the pixels, and the flag is set last, once they are
  // there.
  if (!special->loaded) {
    int w = 0, h = 0;
    const std::vector<uint32_t> sheet = PaintSpecialFontSheet(single ? 1 : 2, &w, &h);
    special->Resize(w, h);
    std::copy(sheet.begin(), sheet.end(), special->pixels);
    special->loaded = 1;
  }
  if (!userFont.empty()) renderer.LoadUserFont(userFont.c_str());
  if (demoUser) {
    // The folder is changed only around this one load. The renderer was made before it, so its own
    // data come from the user's folder.
    if (chdir(tempDir.c_str()) != 0) return 1;
    renderer.LoadUserFont("demo");
    if (chdir(oldDir.c_str()) != 0) return 1;
    std::filesystem::remove_all(tempDir);
  }
  // The drawer works through the renderer and names by pointer, so both are declared before it and
  // outlive it.
  CTextDrawer drawer(&renderer);
  drawer.SetNameSource(&names);

  // With ruby on, the first line starts one font size lower, at 40 instead of 16 for size 24, to
  // leave room above it.
  const int x = 16, y = 16 + (ruby ? size : 0);
  // At size 24 a line takes 32 pixels; ruby at 40 percent adds 9 + 2 and makes it 43.
  const int lineFeed = size + 8 + (ruby ? size * rubyPercent / 100 + 2 : 0);
  RedrawRequest = 0;
  // The dirty rectangles are emptied just before the print, so that afterwards they tell what the
  // text alone touched.
  CScreenBuffer::ClearDirtyRects();
  renderer.SetFontSize(size);
  // A negative pattern is turned into edge -1, which stands for no edge; otherwise the colour is
  // packed as RRGGBB.
  const int edge = pattern < 0 ? -1 : er << 16 | eg << 8 | eb;
  if (progress >= 0) {
    // Without "--chars" everything but the last character is shown and the last is the one being
    // revealed: 5 characters give 4. An empty text stays at 0.
    const int shown = chars >= 0 ? chars : std::max(drawer.GetPrintLength(sjis.c_str()) - 1, 0);
    drawer.PrintReveal(0, shown, x, y, sjis.c_str(), size, r, g, b, spacing, lineFeed, edge, revealFlags, progress);
  } else {
    drawer.Print(0, chars >= 0 ? chars : 1000, x, y, sjis.c_str(), size, r, g, b, spacing, lineFeed, edge, -1, 0);
  }

  // The picture: what the print touched, with a margin.
  int l = ScreenWidth, t = ScreenHeight, rr = 0, bb = 0;
  // Grows one box around all the rectangles; rr and bb lie one past its last column and row.
  for (int i = 0; i < DirtyRectCount; ++i) {
    const DirtyRect& d = DirtyRects[i];
    l = std::min(l, d.x), t = std::min(t, d.y), rr = std::max(rr, d.x + d.width), bb = std::max(bb, d.y + d.height);
  }
  // When nothing was recorded, l is still the screen width and rr still 0, so this test also
  // catches an empty print and the whole screen is written.
  if (FullUpdate || rr <= l) l = 0, t = 0, rr = ScreenWidth, bb = ScreenHeight;
  // The margin of 8 pixels is cut at the screen's borders, which keeps the read below inside the
  // buffer.
  l = std::max(l - 8, 0), t = std::max(t - 8, 0), rr = std::min(rr + 8, ScreenWidth), bb = std::min(bb + 8, ScreenHeight);
  // Passes the box's top left pixel with the full screen width as the row step, so the part is
  // written without copying it out first.
  if (!WritePngXrgb(out, rr - l, bb - t, ScreenPixels + t * ScreenWidth + l, ScreenWidth)) {
    std::fprintf(stderr, "zav-text: cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("%s: %dx%d\n", out.c_str(), rr - l, bb - t);
  return 0;
}
