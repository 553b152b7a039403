// A small game played headless from its title: the title's area button
// opens the crossing puzzle after its intro page; the board read from a
// screenshot is solved with clicks, the solved picture shows with the
// bouncing congratulation, the exit button leads back to the title and
// after Esc the system file holds the area's result and its picture flag.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "saves/common_system_file.h"
#include "support/crossing_solver.h"
#include "support/scratch.h"
#include "writers/dwq_writer.h"
#include "writers/list_writer.h"
#include "writers/png_io.h"
#include "writers/script_compiler.h"

namespace {

const std::string kBuild = ZAV_BINARY_DIR;

// Colours of the game's pictures, told apart on the screenshots.
constexpr uint32_t kTitleWall = 0x203040u;
constexpr uint32_t kAreaButton = 0xE0C020u;
constexpr uint32_t kIntroPage = 0x30A050u;
constexpr uint32_t kPictureA = 0xC87830u;
constexpr uint32_t kPictureB = 0x004080u;  // the plain picture without a second seen one
constexpr uint32_t kCongratulation = 0xF0F0F0u;
constexpr uint32_t kExitButton = 0x8020A0u;

// The title's area button and the exit button, each in four looks side by
// side.
constexpr int kAreaX = 620, kAreaY = 540, kAreaW = 160, kAreaH = 40;
constexpr int kExitX = 700, kExitY = 560, kExitW = 100, kExitH = 36;

std::vector<uint8_t> Plain(int w, int h, uint32_t colour) {
  return PlainDwq(w, h, colour);
}

struct Shot {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  bool Read(const std::string& path) { return ReadPngXrgb(path, &w, &h, &px); }
  uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x] & 0xFFFFFFu; }
  int Count(uint32_t colour) const {
    int n = 0;
    for (uint32_t p : px) n += (p & 0xFFFFFFu) == colour;
    return n;
  }
};

class MiniGameCross : public testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_RUNTIME_DIR", dir_.Path().c_str(), 1);
    const std::string g = dir_.Path() + "/game/";
    ASSERT_TRUE(WriteListFile(g + "init/mainControl.xtx", "windowTitle cross mutexName zav-cross initRandomSeed 11\n",
                              false));
    ASSERT_TRUE(WriteListFile(g + "init/game.xtx", "windowSizeX 800 windowSizeY 600 frameTime 50 escKeyExitOffFlag 0\n", false));
    ASSERT_TRUE(WriteListFile(g + "init/logo.xtx", "logoNumber 0\nnextMode title\n", false));
    ASSERT_TRUE(WriteListFile(g + "init/title.xtx", "basicButtonNumber 0\nminiGameFlag 1\nfilenameBG mg_title\n",
                              false));
    // Game 1 is the crossing puzzle; area 1 on the title opens it after one
    // intro page, adds 1 to the system variable "won" when solved and
    // unlocks picture 2 of the first picture list.
    ASSERT_TRUE(WriteListFile(
        g + "init/miniGame.xtx",
        "areaButtonMode 1\naddMiniGame 1\nminiGame1 4\nminiGameCheckNumber 1\nminiGameCheckMode1 title\n"
        "setVarName1 won\nsetVarType1 2\nminiGameDescNumber1 1\nminiGameDescFileName1_1 mg_intro\n"
        "setCGNumber1 1\nsetCGPlayer1 1\nsetCGParam1 2\nnoCGFileName mg_pic\ncongraFileName mg_congra\n"
        "minigameButton1Filename mg_area\nminigameButton1PrintX " +
            std::to_string(kAreaX) + "\nminigameButton1PrintY " + std::to_string(kAreaY) +
            "\nminigameButton1SizeX " + std::to_string(kAreaW) + "\nminigameButton1SizeY " +
            std::to_string(kAreaH) + "\nexitFilename mg_exit\nexitPrintX " + std::to_string(kExitX) +
            "\nexitPrintY " + std::to_string(kExitY) + "\nexitSizeX " + std::to_string(kExitW) +
            "\nexitSizeY " + std::to_string(kExitH) + "\n",
        false));
    dir_.Write("game/spt/cglist01.xtx", "ev01\r\nev02\r\n");
    dir_.Write("game/dwq/sys/mg_title.dwq", Plain(800, 600, kTitleWall));
    dir_.Write("game/dwq/sys/mg_area.dwq", Plain(4 * kAreaW, kAreaH, kAreaButton));
    dir_.Write("game/dwq/sys/mg_intro.dwq", Plain(800, 600, kIntroPage));
    dir_.Write("game/dwq/sys/mg_pic.dwq", Plain(800, 600, kPictureA));
    dir_.Write("game/dwq/sys/mg_congra.dwq", Plain(128, 32, kCongratulation));
    dir_.Write("game/dwq/sys/mg_exit.dwq", Plain(4 * kExitW, kExitH, kExitButton));
    std::string errors;
    ASSERT_TRUE(BuildScripts(g, {{"sys", "sys.zs", "var won = 250\nmsg \"x\"\n"}}, &errors)) << errors;
  }
  // Runs the game headless; the exit status.
  int Run(int frames, const std::string& input, const std::string& shots) {
    dir_.Write("input.txt", input);
    const std::string cmd = kBuild + "/zav --headless --frames " + std::to_string(frames) + " --input " +
                            dir_.Path() + "/input.txt " + shots + " " + dir_.Path() +
                            "/game >/dev/null 2>" + dir_.Path() + "/errors.txt";
    const int raw = std::system(cmd.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  std::string ShotArg(int frame, const std::string& name) {
    return "--shot " + std::to_string(frame) + ":" + dir_.Path() + "/" + name + ".png";
  }
  ScratchDir dir_;
};

TEST_F(MiniGameCross, TheTitlesAreaOpensThePuzzleAndItsSolutionIsKept) {
  // First run: to the title, through the area button and the intro page,
  // to the dealt board.
  const int area = 40, intro = 50, board = 56;
  const std::string open = std::to_string(area) + " click left 700 560\n" + std::to_string(intro) +
                           " click left 400 300\n";
  Run(board + 1, open, ShotArg(area - 2, "title") + " " + ShotArg(intro - 2, "intro") + " " + ShotArg(board, "board"));
  Shot title, page, dealt;
  ASSERT_TRUE(title.Read(dir_.Path() + "/title.png"));
  ASSERT_TRUE(page.Read(dir_.Path() + "/intro.png"));
  ASSERT_TRUE(dealt.Read(dir_.Path() + "/board.png"));
  ASSERT_EQ(title.w, 800);
  EXPECT_EQ(title.At(10, 10), kTitleWall);
  EXPECT_EQ(title.At(kAreaX + 10, kAreaY + 10), kAreaButton);
  EXPECT_EQ(page.At(400, 300), kIntroPage);
  // The board: each cell shows picture A or B; the exit button on top.
  std::bitset<64> cells;  // 1: picture B
  for (int cell = 0; cell < 64; ++cell) {
    const uint32_t p = dealt.At(cell % 8 * 100 + 50, cell / 8 * 75 + 10);
    ASSERT_TRUE(p == kPictureA || p == kPictureB) << cell << " " << std::hex << p;
    cells[cell] = p == kPictureB;
  }
  EXPECT_TRUE(cells.any());
  EXPECT_EQ(dealt.At(kExitX + 10, kExitY + 10), kExitButton);

  // Second run, the same start: the clicks that solve the board (above the
  // exit button in its cell), the solved picture, the exit button, Esc.
  const std::vector<int> clicks = SolveCrossing(cells);
  ASSERT_FALSE(clicks.empty());
  std::string input = open;
  int frame = board;
  for (int cell : clicks) {
    frame += 2;
    input += std::to_string(frame) + " click left " + std::to_string(cell % 8 * 100 + 50) + " " +
             std::to_string(cell / 8 * 75 + 10) + "\n";
  }
  const int solved = frame + 4, later = frame + 7, exit = frame + 12, back = frame + 30, esc = frame + 34;
  input += std::to_string(exit) + " click left " + std::to_string(kExitX + 40) + " " + std::to_string(kExitY + 14) +
           "\n" + std::to_string(esc) + " key Esc\n";
  std::system(("rm -rf " + dir_.Path() + "/game/sav").c_str());
  EXPECT_EQ(Run(esc + 200, input, ShotArg(solved, "solved") + " " + ShotArg(later, "later") + " " + ShotArg(back, "back")),
            0);
  Shot done, moved, again;
  ASSERT_TRUE(done.Read(dir_.Path() + "/solved.png"));
  ASSERT_TRUE(moved.Read(dir_.Path() + "/later.png"));
  ASSERT_TRUE(again.Read(dir_.Path() + "/back.png"));
  // Solved: one picture whole, the congratulation on it, moving.
  const int a = done.Count(kPictureA), b = done.Count(kPictureB);
  EXPECT_GT(std::max(a, b), 800 * 600 - 128 * 32 - kExitW * kExitH - 1) << a << " " << b;
  EXPECT_EQ(done.Count(kCongratulation), 128 * 32);
  EXPECT_EQ(moved.Count(kCongratulation), 128 * 32);
  EXPECT_NE(done.px, moved.px);
  EXPECT_EQ(done.At(kExitX + 10, kExitY + 10), kExitButton);
  // Back on the title with its area button.
  EXPECT_EQ(again.px, title.px);

  // The system file: the result variable (type 2, system variable 250) at
  // 1, and the flag of picture pair (1, 2) at row 0, entry 1.
  std::ifstream in(dir_.Path() + "/game/sav/sysfile.sav", std::ios::binary);
  const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(file.size(), CCommonSystemFile::kFileBytes);
  CCommonSystemFile system(64, 1);
  std::string problem;
  ASSERT_TRUE(system.ReadImage(file.data(), file.size(), &problem)) << problem;
  EXPECT_EQ(system.systemVars[50], 1);
  EXPECT_EQ(system.CheckCGFlag(0, 1), 1);
  EXPECT_EQ(system.CheckCGFlag(0, 0), 0);
}

}  // namespace
