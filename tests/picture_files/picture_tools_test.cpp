// zav-dwq and zav-png end to end: every kind made from a PNG, a pack, and
// each turned back into a PNG the way the engine loads it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/graphics/jpeg_decoder.h"
#include "picture_files/picture_fixtures.h"
#include "support/scratch.h"
#include "writers/archive_writer.h"
#include "writers/jpeg_writer.h"
#include "writers/png_io.h"

namespace {

// ZAV_BINARY_DIR comes from the build, so both tools must already be in its bin directory when
// this test runs.
std::string Tool(const char* name) { return std::string(ZAV_BINARY_DIR) + "/bin/" + name; }

// Returns the command's exit status with its output thrown away, or -1 when it did not end by
// exiting, for example when a signal killed it.
int Shell(const std::string& cmd) {
  int rc = std::system((cmd + " >/dev/null 2>&1").c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

}  // namespace

TEST(PictureTools, MakePackAndBackToPng) {
  ScratchDir dir;
  const DwqImage img = FixtureImage(37, 23, true);
  ASSERT_TRUE(WritePngXrgb("in.png", img.w, img.h, img.px.data(), img.w, img.mask.data(), img.w));
  std::vector<uint32_t> grey(img.mask.size());
  // Copies the mask byte into all three colour bytes, so 0x80 becomes the grey 0x808080.
  for (size_t i = 0; i < grey.size(); ++i) grey[i] = img.mask[i] * 0x010101u;
  ASSERT_TRUE(WritePngXrgb("mask.png", img.w, img.h, grey.data(), img.w));
  // A JPEG input is stored as it is.
  const std::vector<uint8_t> jpeg = EncodeJpegXrgb(img.w, img.h, img.px.data(), img.w);
  ASSERT_TRUE(WriteFileBytes("in.jpg", jpeg));
  dir.MakeDir("game/dwq");
  struct Case {
    const char* kind;
    const char* input;
    const char* name;
  };
  const Case cases[] = {{"bmp", "in.png", "k_bmp"},         {"bmp8", "in.png", "k_bmp8"},
                        {"bmp-packed", "in.png", "k_packed"}, {"png", "in.png", "k_png"},
                        {"jpeg", "in.jpg", "k_jpeg"}};
  for (const Case& c : cases) {
    // The PNG inputs carry the mask as alpha. A JPEG has no alpha, so its mask goes in as a second
    // input file before the output name.
    std::string mask = std::string(c.input) == "in.jpg" ? " mask.png" : "";
    ASSERT_EQ(Shell(Tool("zav-dwq") + " make " + c.kind + " " + c.input + mask + " game/dwq/" + c.name + ".dwq"), 0)
        << c.kind;
  }
  std::vector<uint8_t> stored;
  ASSERT_TRUE(ReadFileBytes("game/dwq/k_jpeg.dwq", &stored));
  // The stored JPEG starts at byte 64, and the strict comparison requires more data after it. The
  // check also keeps the range compared next inside the vector.
  ASSERT_GT(stored.size(), 64 + jpeg.size());
  EXPECT_TRUE(std::equal(jpeg.begin(), jpeg.end(), stored.begin() + 64));
  EXPECT_EQ(stored[57], '7');

  // bg01 in a 64-bit pack of generation 1, seen through the "game" settings.
  ASSERT_EQ(Shell("cp game/dwq/k_png.dwq bg01.dwq"), 0);
  // The copy of bg01.dwq stays outside game/dwq, so the later load of bg01 finds no plain file
  // there and has to be served by the pack.
  ASSERT_EQ(Shell(Tool("zav-dwq") + " pack bg 1 game/dwq bg01.dwq --wide"), 0);
  dir.Write("game/init/game.xtx", "dwqPackLevel 2\n");

  for (const char* name : {"k_bmp", "k_bmp8", "k_packed", "k_png", "k_jpeg", "bg01"}) {
    SCOPED_TRACE(name);
    std::string out = std::string(name) + ".png";
    ASSERT_EQ(Shell(Tool("zav-png") + " game " + name + " " + out), 0);
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    std::vector<uint8_t> alpha;
    ASSERT_TRUE(ReadPngXrgb(out, &w, &h, &px, &alpha));
    ASSERT_EQ(w, img.w);
    ASSERT_EQ(h, img.h);
    EXPECT_EQ(alpha, img.mask);
    // JPEG is lossy, so its colours are compared with the decoded input and not with the original
    // pixels. The mask above must match exactly for every kind.
    EXPECT_EQ(px, std::string(name) == "k_jpeg" ? DecodedJpeg(jpeg) : img.px);
  }
  EXPECT_NE(Shell(Tool("zav-png") + " game missing out.png"), 0);
  EXPECT_NE(Shell(Tool("zav-dwq") + " make gif in.png x.dwq"), 0);
}
