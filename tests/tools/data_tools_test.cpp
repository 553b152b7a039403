// The data tools end to end, as a user runs them: pack a tree, read every
// file back through the engine's file access, print settings lists.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/scratch.h"
#include "support/tool_run.h"
#include "writers/jpeg_writer.h"
#include "writers/list_writer.h"

namespace {

std::string Tool(const char* name) { return std::string(ZAV_BINARY_DIR) + "/bin/" + name; }

std::string Quote(const std::string& s) { return "'" + s + "'"; }

TEST(DataTools, PackThenCatGivesBackEveryFile) {
  ScratchDir dir;
  const std::string src = dir.Path() + "/src";
  std::string big;
  for (int i = 0; i < 70000; ++i) big.push_back(static_cast<char>(i * 7));
  dir.Write("src/dwq/bg01.dwq", big);
  dir.Write("src/dwq/an/an123456.dwq", "anime");
  dir.Write("src/spt/empty.txt", "");
  dir.Write("src/init/game.xtx", "frameTime 50");
  dir.Write("src/ev/表示/表.txt", "kanji");
  dir.MakeDir("game");
  int rc = -1;
  RunCommand(Tool("zav-pack") + " " + Quote(src) + " " + Quote(dir.Path() + "/game/iospack.qoz"), &rc);
  ASSERT_EQ(rc, 0);
  struct Case {
    const char* path;  // data path (Shift-JIS)
    std::string expect;
  } cases[] = {{"dwq\\bg01.dwq", big},
               {"DWQ\\BG01.DWQ", big},
               {"dwq\\an\\an123456.dwq", "anime"},
               {"spt\\empty.txt", ""},
               {"init\\game.xtx", "frameTime 50"},
               {"ev\\\x95\x5C\x8e\xa6\\\x95\x5C.txt", "kanji"}};
  for (const std::string& game : {dir.Path() + "/game", src}) {  // archive, then the plain folders
    for (const Case& c : cases) {
      std::string out = RunCommand(Tool("zav-cat") + " " + Quote(game) + " " + Quote(c.path), &rc);
      EXPECT_EQ(rc, 0) << game << " " << c.path;
      EXPECT_EQ(out, c.expect) << game << " " << c.path;
    }
    RunCommand(Tool("zav-cat") + " " + Quote(game) + " 'dwq\\missing.dwq' 2>/dev/null", &rc);
    EXPECT_EQ(rc, 1);
  }
}

TEST(DataTools, SetupPrintsTheSamePairsFromBothForms) {
  ScratchDir dir;
  const std::string text = "windowSizeX,800\r\nwindowSizeY 600\nwindowTitle ,odd\n";
  ASSERT_TRUE(WriteListFile(dir.Path() + "/plain/init/game.xtx", text, false));
  ASSERT_TRUE(WriteListFile(dir.Path() + "/inv/init2/game.fxf", text, true));
  int rc = -1;
  const std::string a = RunCommand(Tool("zav-setup") + " " + Quote(dir.Path() + "/plain") + " game", &rc);
  ASSERT_EQ(rc, 0);
  const std::string b = RunCommand(Tool("zav-setup") + " " + Quote(dir.Path() + "/inv") + " game", &rc);
  ASSERT_EQ(rc, 0);
  EXPECT_EQ(a, "windowSizeX=800\nwindowSizeY=600\nwindowTitle=\n");  // "odd" has no value
  EXPECT_EQ(a, b);
  // zav-list turns one form into the other and back.
  RunCommand(Tool("zav-list") + " decode " + Quote(dir.Path() + "/inv/init2/game.fxf") + " " + Quote(dir.Path() + "/t.xtx"),
      &rc);
  ASSERT_EQ(rc, 0);
  std::FILE* f = std::fopen((dir.Path() + "/t.xtx").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  char buf[256] = {};
  std::fread(buf, 1, sizeof(buf) - 1, f);
  std::fclose(f);
  EXPECT_EQ(std::string(buf), text);
}

TEST(DataTools, ToolsPrintUsageOnBadArguments) {
  for (const char* t : {"zav-pack", "zav-cat", "zav-list", "zav-setup"}) {
    int rc = -1;
    RunCommand(Tool(t) + " 2>/dev/null", &rc);
    EXPECT_EQ(rc, 2) << t;
  }
}

// A PNG written with libpng's own interface, with a gAMA chunk: the gamma
// must not change the stored values the tool reads.
bool WriteGammaPng(const std::string& path, int w, int h, int type, int depth, const std::vector<uint8_t>& rows,
                   double gamma) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, w, h, depth, type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_gAMA(png, info, gamma);
  png_write_info(png, info);
  const size_t stride = rows.size() / static_cast<size_t>(h);
  for (int y = 0; y < h; ++y) png_write_row(png, rows.data() + stride * static_cast<size_t>(y));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
  return true;
}

// The first pixel of a kind '0' picture file (24-bit, R G B in file order).
std::vector<int> FirstPixels(const std::string& dwq, int n) {
  std::ifstream in(dwq, std::ios::binary);
  std::string b((std::istreambuf_iterator<char>(in)), {});
  std::vector<int> out;
  for (int i = 0; i < 3 * n && 64 + 54 + static_cast<size_t>(i) < b.size(); ++i)
    out.push_back(static_cast<uint8_t>(b[64 + 54 + static_cast<size_t>(i)]));
  return out;
}

TEST(DataTools, DwqMakeTakesThePngsStoredValues) {
  ScratchDir dir;
  // 16-bit RGB marked as linear light: the simplified reader turned the red
  // of 192 into 224.
  const std::vector<uint8_t> rgb16 = {0xC0, 0x34, 0x12, 0x00, 0xFF, 0x00, 0x40, 0x00, 0x80, 0x00, 0x01, 0x00};
  ASSERT_TRUE(WriteGammaPng(dir.Path() + "/rgb16.png", 2, 1, PNG_COLOR_TYPE_RGB, 16, rgb16, 1.0));
  // 2-bit grey with a gAMA of 1/2.2: levels 0..3 become 0, 85, 170, 255.
  const std::vector<uint8_t> grey2 = {0x1B};
  ASSERT_TRUE(WriteGammaPng(dir.Path() + "/grey2.png", 4, 1, PNG_COLOR_TYPE_GRAY, 2, grey2, 0.45455));
  struct Case {
    const char* in;
    int pixels;
    std::vector<int> expect;
  } cases[] = {{"rgb16.png", 2, {0xC0, 0x12, 0xFF, 0x40, 0x80, 0x01}},
               {"grey2.png", 4, {0, 0, 0, 85, 85, 85, 170, 170, 170, 255, 255, 255}}};
  for (const Case& c : cases) {
    int rc = -1;
    RunCommand(Tool("zav-dwq") + " make bmp " + Quote(dir.Path() + "/" + c.in) + " " + Quote(dir.Path() + "/out.dwq"),
               &rc);
    ASSERT_EQ(rc, 0) << c.in;
    EXPECT_EQ(FirstPixels(dir.Path() + "/out.dwq", c.pixels), c.expect) << c.in;
  }
}

TEST(DataTools, DwqMakeRefusesAJpegTheEngineCannotLoad) {
  ScratchDir dir;
  // Noise at the highest quality: a JPEG of more than the 3,146,806 bytes
  // of the engine's load buffer.
  const int w = 1600, h = 1200;
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  uint32_t r = 12345;
  for (uint32_t& p : px) {
    r = r * 1103515245u + 12345u;
    p = r >> 8;
  }
  JpegWriteOptions opt;
  opt.quality = 100;
  opt.h = opt.v = 1;
  const std::vector<uint8_t> jpeg = EncodeJpegXrgb(w, h, px.data(), w, opt);
  ASSERT_GT(jpeg.size(), 3146806u);
  dir.Write("big.jpg", jpeg);
  int rc = -1;
  const std::string err = RunCommand(Tool("zav-dwq") + " make jpeg " + Quote(dir.Path() + "/big.jpg") + " " +
                                         Quote(dir.Path() + "/big.dwq") + " 2>&1",
                                     &rc);
  EXPECT_EQ(rc, 1);
  EXPECT_NE(err.find("at most 3146806 bytes"), std::string::npos) << err;
  EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/big.dwq"));
}

}  // namespace
