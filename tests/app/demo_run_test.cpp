// The demo game run as a player runs it, headless: the program built from
// its sources, the demo built by its script, an input list, screenshots.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_entry.h"
#include "host/headless/headless_backend.h"
#include "host/host_dialog.h"
#include "support/scratch.h"
#include "writers/png_io.h"

namespace {

const std::string kBuild = ZAV_BINARY_DIR;
const std::string kSource = ZAV_SOURCE_DIR;

// The demo and its pictures, built once per test into the scratch folder.
struct Demo {
  Demo() {
    setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
    const std::string cmd = kSource + "/scripts/build-demo " + kBuild + " " + dir.Path() + "/demo >build.log 2>&1";
    built = std::system(cmd.c_str()) == 0;
    art = std::system((kBuild + "/bin/zav-demoart art >/dev/null 2>&1").c_str()) == 0;
  }
  // Runs zav headless; the exit status, stderr in errors.
  int Run(const std::string& args, const std::string& input = "") {
    std::string in_arg;
    if (!input.empty()) {
      dir.Write("input.txt", input);
      in_arg = "--input input.txt ";
    }
    const std::string cmd = kBuild + "/zav --headless " + in_arg + args + " demo >/dev/null 2>errors.txt";
    const int raw = std::system(cmd.c_str());
    std::ifstream f("errors.txt");
    std::stringstream ss;
    ss << f.rdbuf();
    errors = ss.str();
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  ScratchDir dir;
  bool built = false;
  bool art = false;
  std::string errors;
};

struct Picture {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  bool Read(const std::string& path) { return ReadPngXrgb(path, &w, &h, &px); }
  uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

int Channel(uint32_t p, int shift) { return static_cast<int>((p >> shift) & 255); }

TEST(DemoRun, BootsThroughTheBootScreenAndFadesInItsPicture) {
  Demo demo;
  ASSERT_TRUE(demo.built);
  ASSERT_TRUE(demo.art);
  EXPECT_EQ(demo.Run("--frames 200 --shot 1:f1.png --shot 2:f2.png --shot 11:f11.png --shot 100:f100.png"), 3)
      << demo.errors;
  // No box or missing file on the way.
  EXPECT_EQ(demo.errors.find('['), std::string::npos) << demo.errors;
  Picture bg, f1, f2, f11, f100;
  ASSERT_TRUE(bg.Read("art/logo1.png"));
  ASSERT_TRUE(f1.Read("f1.png") && f2.Read("f2.png") && f11.Read("f11.png") && f100.Read("f100.png"));
  ASSERT_EQ(f100.w, 800);
  ASSERT_EQ(f100.h, 600);
  // The first frame is the boot screen's white; the logo screen then fades
  // from white to the logo over 20 frames and keeps it.
  for (uint32_t p : f1.px) ASSERT_EQ(p, 0xFFFFFFu);
  EXPECT_EQ(f100.px, bg.px);
  struct Step {
    const Picture* frame;
    int percent;
  };
  for (const Step& s : {Step{&f2, 5}, Step{&f11, 50}}) {
    SCOPED_TRACE(s.percent);
    for (int y = 0; y < 600; y += 37) {
      for (int x = 0; x < 800; x += 41) {
        for (int shift : {0, 8, 16}) {
          const int want = (255 * (100 - s.percent) + Channel(bg.At(x, y), shift) * s.percent) / 100;
          ASSERT_NEAR(Channel(s.frame->At(x, y), shift), want, 2) << x << "," << y;
        }
      }
    }
  }
}

// The demo switches Esc off, so that a stray press in the story does not
// end it; F9 and the close box still do.
TEST(DemoRun, F9AndTheCloseBoxEndTheGameButEscDoesNot) {
  Demo demo;
  ASSERT_TRUE(demo.built);
  for (const char* input : {"30 key F9\n", "30 close\n"}) {
    SCOPED_TRACE(input);
    std::remove("after.png");
    EXPECT_EQ(demo.Run("--frames 200 --shot 29:before.png --shot 40:after.png", input), 0) << demo.errors;
    Picture before, after;
    EXPECT_TRUE(before.Read("before.png"));
    EXPECT_FALSE(after.Read("after.png"));  // it ended before frame 40
  }
  // Esc, other keys and clicks leave it running to the frame limit.
  EXPECT_EQ(demo.Run("--frames 60", "8 key Esc\n10 key Return\n12 click left 400 300\n14 key Space\n16 wheel -1\n"), 3)
      << demo.errors;
}

// The title's buttons answer their short-cut keys: Return (or S) starts the
// story, L opens the load screen; a key no button takes leaves the title.
TEST(DemoRun, TheTitlesButtonsAnswerTheirKeys) {
  Demo demo;
  ASSERT_TRUE(demo.built);
  ASSERT_TRUE(demo.art);
  Picture load_bg;
  ASSERT_TRUE(load_bg.Read("art/load_bg.png"));
  ASSERT_EQ(demo.Run("--frames 300 --shot 290:title.png"), 3) << demo.errors;
  Picture title;
  ASSERT_TRUE(title.Read("title.png"));
  struct Case {
    const char* key;
    const char* opens;
  };
  for (const Case& c : {Case{"Return", "story"}, Case{"S", "story"}, Case{"L", "load"}, Case{"Down", "nothing"}}) {
    SCOPED_TRACE(c.key);
    std::remove("key.png");
    ASSERT_EQ(demo.Run("--frames 300 --shot 290:key.png", std::string("140 key ") + c.key + "\n"), 3) << demo.errors;
    Picture shot;
    ASSERT_TRUE(shot.Read("key.png"));
    if (std::string(c.opens) == "nothing") {
      EXPECT_EQ(shot.px, title.px);
    } else if (std::string(c.opens) == "load") {
      // The load screen's ground, where no slot lies.
      EXPECT_EQ(shot.At(10, 590), load_bg.At(10, 590));
      EXPECT_EQ(shot.At(400, 100), load_bg.At(400, 100));
    } else {
      // The story's first picture, the day sky, over the title's night.
      EXPECT_GT(Channel(shot.At(400, 200), 0), 200);
      EXPECT_LT(Channel(title.At(400, 200), 0), 100);
    }
  }
}

TEST(DemoRun, AShotOfTheSameFrameIsTheSamePictureEveryRun) {
  Demo demo;
  ASSERT_TRUE(demo.built);
  ASSERT_EQ(demo.Run("--frames 12 --shot 7:a.png"), 3);
  ASSERT_EQ(demo.Run("--frames 12 --shot 7:b.png"), 3);
  Picture a, b;
  ASSERT_TRUE(a.Read("a.png") && b.Read("b.png"));
  EXPECT_EQ(a.px, b.px);
}

TEST(DemoRun, OnSixteenAndTwentyFourBitDesktopsThePictureKeepsItsTopBits) {
  Demo demo;
  ASSERT_TRUE(demo.built);
  ASSERT_TRUE(demo.art);
  Picture bg;
  ASSERT_TRUE(bg.Read("art/logo1.png"));
  struct Case {
    int bits;
    bool is555;
    int keep[3];  // bits kept of blue, green, red
  };
  for (const Case& c : {Case{16, false, {5, 6, 5}}, Case{16, true, {5, 5, 5}}, Case{24, false, {8, 8, 8}}}) {
    SCOPED_TRACE(c.bits * 10 + c.is555);
    HostHeadlessOptions options;
    options.desktopFormat = HostFormatOfDepth(c.bits, c.is555);
    options.frameLimit = 40;
    options.shots.push_back({40, demo.dir.Path() + "/deep.png"});
    HostUseHeadless(options);
    HostSetBoxEcho(false);
    EXPECT_EQ(RunProgram(demo.dir.Path() + "/demo"), kHostHeadlessFrameLimitStatus);
    HostSetBoxEcho(true);
    Picture shot;
    ASSERT_TRUE(shot.Read(demo.dir.Path() + "/deep.png"));
    ASSERT_EQ(shot.px.size(), bg.px.size());
    for (size_t i = 0; i < bg.px.size(); i += 97) {
      for (int k = 0; k < 3; ++k) {
        const int drop = 8 - c.keep[k];
        ASSERT_EQ(Channel(shot.px[i], 8 * k) >> drop, Channel(bg.px[i], 8 * k) >> drop) << i;
      }
    }
  }
}

// The title's puzzle button opens the line-shift puzzle after its intro
// page; three shifts change the board, and the exit button leads back to
// the title with its button.
TEST(DemoRun, ThePuzzleOpensFromTheTitleAndLeavesByItsExitButton) {
  Demo demo;
  ASSERT_TRUE(demo.built);
  std::ifstream in(kSource + "/demo/minigame.input");
  std::stringstream input;
  input << in.rdbuf();
  demo.Run("--frames 330 --shot 215:title.png --shot 235:intro.png --shot 253:board.png --shot 275:shifted.png "
           "--shot 320:back.png",
           input.str());
  Picture title, intro, board, shifted, back;
  ASSERT_TRUE(title.Read(demo.dir.Path() + "/title.png"));
  ASSERT_TRUE(intro.Read(demo.dir.Path() + "/intro.png"));
  ASSERT_TRUE(board.Read(demo.dir.Path() + "/board.png"));
  ASSERT_TRUE(shifted.Read(demo.dir.Path() + "/shifted.png"));
  ASSERT_TRUE(back.Read(demo.dir.Path() + "/back.png"));
  // The intro page is a screen of its own; the shifts move pieces; the exit
  // button stands on the board at the list's place.
  EXPECT_NE(intro.px, title.px);
  EXPECT_NE(board.px, intro.px);
  EXPECT_NE(shifted.px, board.px);
  EXPECT_EQ(board.At(740, 574), shifted.At(740, 574));
  // Back on the title, the puzzle button is there again where it was.
  EXPECT_EQ(back.At(650, 545), title.At(650, 545));
}

TEST(DemoRun, BadArgumentsGiveTheUsage) {
  ScratchDir dir;
  const int raw = std::system((kBuild + "/zav --headless demo >/dev/null 2>usage.txt").c_str());
  EXPECT_EQ(WEXITSTATUS(raw), 2);
  std::ifstream f("usage.txt");
  std::stringstream ss;
  ss << f.rdbuf();
  EXPECT_NE(ss.str().find("usage: zav"), std::string::npos);
}

}  // namespace
