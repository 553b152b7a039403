// A small game that boots straight into the extras menu, played headless
// under the real program: the picture gallery's character board with each
// row's percent and the total from the digit strip, the thumbnail grid of
// the second row (its first seen variant's thumbnail, the row percent, lids
// on the locked cells, a locked cell that opens nothing), the viewer on the
// seen variant and the right click back; then the scene list opened
// directly from the menu: its percent, a locked scene that cannot be
// picked, the "down" button to page 2, the replay of the scene there (its
// own background) and the list on page 2 again after "sceneend"; then a
// second replay, which starts from empty layers.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "saves/common_system_file.h"
#include "support/scratch.h"
#include "writers/dwq_writer.h"
#include "writers/list_writer.h"
#include "writers/png_io.h"
#include "writers/scene_data_writer.h"
#include "writers/script_compiler.h"

namespace {

const std::string kBuild = ZAV_BINARY_DIR;

// Colours of the game's pictures, told apart on the screenshots.
constexpr uint32_t kMenuBg = 0x402060u;
constexpr uint32_t kMenuButton[4] = {0xC04080u, 0x40C080u, 0x8040C0u, 0xC0C040u};
constexpr uint32_t kBoardBg = 0x204060u;
constexpr uint32_t kGridBg = 0x203828u;
constexpr uint32_t kLid = 0x606060u;
constexpr uint32_t kThumbMain = 0xA04040u;     // the cell's main entry, not seen
constexpr uint32_t kThumbVariant = 0x40A0C0u;  // its seen variant
constexpr uint32_t kPictureMain = 0xB06010u;
constexpr uint32_t kPictureVariant = 0x50C050u;
constexpr uint32_t kSceneBg = 0x383020u;
constexpr uint32_t kSceneThumb1 = 0xC0A040u;
constexpr uint32_t kSceneThumb3 = 0x40C0A0u;
constexpr uint32_t kStage1 = 0x2080E0u;  // the backgrounds of the scenes' own scripts
constexpr uint32_t kStage3 = 0xE08040u;
constexpr uint32_t kBackButton = 0x802020u;
constexpr uint32_t kUpButton = 0x2040A0u;
constexpr uint32_t kDownButton = 0x20A040u;

// The digit strip: 16 x 22 cells, 0-9 in cells 0-9, the slash in 11 and the
// percent sign in 12; each cell one colour of its own.
constexpr int kDigitW = 16, kDigitH = 22;
uint32_t DigitColour(int cell) { return 0xF00080u | static_cast<uint32_t>(cell * 17) << 8; }

// Layout (800 x 600). The menu's four buttons, 220 x 52, 72 apart.
constexpr int kMenuX = 290, kMenuY = 170, kMenuW = 220, kMenuH = 52, kMenuStep = 72;
// The board: two character buttons 200 x 150; the percents below them.
constexpr int kCharaX[2] = {100, 450}, kCharaY = 150, kCharaW = 200, kCharaH = 150;
constexpr int kPercentDX = 60, kPercentDY = 160;
constexpr int kTotalX = 600, kTotalY = 40;
// The grids: cells 133 x 100 from (100, 200), 200 apart; three a page for
// pictures, two for scenes.
constexpr int kCellX = 100, kCellY = 200, kCellW = 133, kCellH = 100, kCellStep = 200;
// Seen counts below the cells.
constexpr int kCountDX = 20, kCountDY = 110;
// The page and back buttons.
constexpr int kUpX = 40, kDownX = 90, kPageY = 540, kPageSize = 40;
constexpr int kBackX = 660, kBackY = 540, kBackW = 120, kBackH = 40;

std::vector<uint8_t> Plain(int w, int h, uint32_t colour) {
  return PlainDwq(w, h, colour);
}

std::vector<uint8_t> DigitStrip() {
  return BuildDwq(DwqKind::kBmp, PaintedDwqImage(
                                    13 * kDigitW, kDigitH, [](int x, int) { return DigitColour(x / kDigitW); },
                                    OpaqueMask));
}

struct Shot {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  bool Read(const std::string& path) { return ReadPngXrgb(path, &w, &h, &px); }
  uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x] & 0xFFFFFFu; }
  // The glyphs of the digit strip drawn from (x, y) on, `count` cells one
  // digit step apart: digits, '/' and '%'; ' ' where no glyph is.
  std::string Glyphs(int x, int y, int count) const {
    std::string s;
    for (int i = 0; i < count; ++i) {
      const uint32_t p = At(x + i * kDigitW + kDigitW / 2, y + kDigitH / 2);
      char c = ' ';
      for (int cell = 0; cell <= 12; ++cell)
        if (p == DigitColour(cell)) c = cell < 10 ? static_cast<char>('0' + cell) : cell == 11 ? '/' : '%';
      s += c;
    }
    return s;
  }
};

std::string N(int v) { return std::to_string(v); }

std::string Buttons(const std::string& name, int x, int y, int w, int h) {
  return name + "PrintX " + N(x) + "\n" + name + "PrintY " + N(y) + "\n" + name + "SizeX " + N(w) + "\n" + name +
         "SizeY " + N(h) + "\n";
}

std::string PageButtons() {
  return Buttons("up", kUpX, kPageY, kPageSize, kPageSize) + Buttons("down", kDownX, kPageY, kPageSize, kPageSize) +
         Buttons("back", kBackX, kBackY, kBackW, kBackH);
}

std::string GridLayout(int columns) {
  return "blockNumberX " + N(columns) + "\nblockNumberY 1\nprintX " + N(kCellX) + "\nprintY " + N(kCellY) +
         "\nnextX " + N(kCellStep) + "\nnextY 150\nsizeX " + N(kCellW) + "\nsizeY " + N(kCellH) +
         "\nfileNameTotalPercent ex_digits\ntotalPercentFontSizeX 16\ntotalPercentFontSizeY 22\n"
         "totalPercentPrintX " + N(kTotalX) + "\ntotalPercentPrintY " + N(kTotalY) + "\n" + PageButtons();
}

class ExtrasGalleries : public testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_RUNTIME_DIR", dir_.Path().c_str(), 1);
    const std::string g = dir_.Path() + "/game/";
    ASSERT_TRUE(WriteListFile(g + "init/mainControl.xtx", "windowTitle extras mutexName zav-extras-e2e\n", false));
    ASSERT_TRUE(WriteListFile(g + "init/game.xtx", "windowSizeX 800 windowSizeY 600 frameTime 50\n", false));
    ASSERT_TRUE(WriteListFile(g + "init/logo.xtx", "logoNumber 0\nnextMode omake\n", false));
    // The menu: pictures, scenes, music, title; the scene button opens the
    // first character's list directly.
    ASSERT_TRUE(WriteListFile(g + "init/omake.xtx",
                              "basicButtonNumber 4\nfilenameBG ex_menu\nautoSceneCharaFlag 1\n"
                              "menu1Button1SizeX " + N(kMenuW) + "\nmenu1Button1SizeY " + N(kMenuH) +
                                  "\nmenuNextY " + N(kMenuStep) + "\nmenu1button1PrintX " + N(kMenuX) +
                                  "\nmenu1button1PrintY " + N(kMenuY) +
                                  "\nmenu1button1Filename ex_menu1\nmenu1button2Filename ex_menu2\n"
                                  "menu1button3Filename ex_menu3\nmenu1button4Filename ex_menu4\n",
                              false));
    ASSERT_TRUE(WriteListFile(
        g + "init/selectcgchara.xtx",
        "filenameBG ex_board\nsizeX " + N(kCharaW) + "\nsizeY " + N(kCharaH) + "\nbaseX " + N(kCharaX[0]) +
            "\nbaseY " + N(kCharaY) + "\nbaseNextX " + N(kCharaX[1] - kCharaX[0]) +
            "\nfileNameTotalPercentPic ex_digits\nfileNamePercentPic ex_digits\n"
            "totalPercentPrintX " + N(kTotalX) + "\ntotalPercentPrintY " + N(kTotalY) +
            "\ntotalPercentSizeX 16\ntotalPercentSizeY 22\ntotalPercentNextX 16\n"
            "percentPrintX " + N(kPercentDX) + "\npercentPrintY " + N(kPercentDY) +
            "\npercentSizeX 16\npercentSizeY 22\npercentNextX 16\n" + Buttons("back", kBackX, kBackY, kBackW, kBackH),
        false));
    ASSERT_TRUE(WriteListFile(g + "init/SelectCG.xtx",
                              "filenameBG ex_grid\n" + GridLayout(3) +
                                  "fileNameDifferenceFont ex_digits\ndifferenceFontSizeX 16\ndifferenceFontSizeY 22\n"
                                  "differencePrintX " + N(kCountDX) + "\ndifferencePrintY " + N(kCountDY) + "\n",
                              false));
    ASSERT_TRUE(WriteListFile(g + "init/PrintCG.xtx", "backMode 17\n", false));
    ASSERT_TRUE(WriteListFile(g + "init/SelectScene.xtx", "filenameBG ex_scenes\n" + GridLayout(2), false));

    // Two picture rows: three pictures, and four in three cells (the first
    // cell's second picture an '@' variant).
    dir_.Write("game/spt/cglist01.xtx", "evpa\r\nevpb\r\nevpc\r\n");
    dir_.Write("game/spt/cglist02.xtx", "evqa\r\n@evqv\r\nevqb\r\nevqc\r\n");
    // One character with three scenes: segments 1, 2 and 3 of the story.
    dir_.Write("game/spt/scene.dat", SceneDataBytes({{{1, {1}}, {1, {2}}, {1, {3}}}}));
    dir_.Write("game/qoz/sceneVoice.xtx", "[guide\r\n@sc1 !\r\n@sc2 !\r\n@sc3 !\r\n");
    std::string errors;
    ASSERT_TRUE(BuildScripts(g,
                             {{"sys", "sys.zs", "msg \"x\"\n"},
                              {"story", "story.zs",
                               "scene one\nsys picture 4, \"chs1\"\nsys effect 4, 0\nwait 40\nsceneend\n"
                               "scene two\nsys picture 0, \"bgs1\"\nsys effect 0, 0\nwait 40\nsceneend\n"
                               "scene three\nsys picture 0, \"bgs3\"\nsys effect 0, 0\nwait 40\nsceneend\nend\n"}},
                             &errors))
        << errors;

    // The system file in the save folder: one picture of each row seen
    // (row 1's second, row 2's variant) and scenes 1 and 3.
    CCommonSystemFile system(2, 2);
    system.SetCGFlag(0, 1);
    system.SetCGFlag(1, 1);
    system.SetFilmFlag(1, 0);
    system.SetFilmFlag(1, 2);
    const uint8_t* image = system.Image();
    dir_.Write("game/sav/sysfile.sav", std::vector<uint8_t>(image, image + CCommonSystemFile::kFileBytes));

    auto sys = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
      dir_.Write("game/dwq/sys/" + name + ".dwq", bytes);
    };
    sys("ex_menu", Plain(800, 600, kMenuBg));
    for (int i = 0; i < 4; ++i) sys("ex_menu" + N(i + 1), Plain(4 * kMenuW, kMenuH, kMenuButton[i]));
    sys("ex_board", Plain(800, 600, kBoardBg));
    sys("ex_grid", Plain(800, 600, kGridBg));
    sys("ex_scenes", Plain(800, 600, kSceneBg));
    sys("ex_digits", DigitStrip());
    sys("ta_futa1", Plain(kCellW, kCellH, kLid));
    sys("ta_backButton", Plain(4 * kBackW, kBackH, kBackButton));
    sys("ta_upButton", Plain(4 * kPageSize, kPageSize, kUpButton));
    sys("ta_downButton", Plain(4 * kPageSize, kPageSize, kDownButton));
    sys("sm/smevqa", Plain(kCellW, kCellH, kThumbMain));
    sys("sm/smevqv", Plain(kCellW, kCellH, kThumbVariant));
    sys("sc/sc1", Plain(kCellW, kCellH, kSceneThumb1));
    sys("sc/sc3", Plain(kCellW, kCellH, kSceneThumb3));
    dir_.Write("game/dwq/ev/evqa.dwq", Plain(800, 600, kPictureMain));
    dir_.Write("game/dwq/ev/evqv.dwq", Plain(800, 600, kPictureVariant));
    dir_.Write("game/dwq/ch/chs1.dwq", Plain(200, 300, kStage1));
    dir_.Write("game/dwq/bg/bgs3.dwq", Plain(800, 600, kStage3));
  }

  // Runs the game headless with the input list; the exit status.
  int Run(int frames, const std::string& input, const std::vector<std::pair<int, std::string>>& shots) {
    dir_.Write("input.txt", input);
    std::string cmd = kBuild + "/zav --headless --frames " + N(frames) + " --input " + dir_.Path() + "/input.txt";
    for (const auto& [frame, name] : shots) cmd += " --shot " + N(frame) + ":" + dir_.Path() + "/" + name + ".png";
    cmd += " " + dir_.Path() + "/game >/dev/null 2>" + dir_.Path() + "/errors.txt";
    const int raw = std::system(cmd.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  Shot Read(const std::string& name) {
    Shot s;
    EXPECT_TRUE(s.Read(dir_.Path() + "/" + name + ".png")) << name;
    EXPECT_EQ(s.w, 800) << name;
    // A missing shot reads as black, so that the checks fail instead of
    // reading outside it.
    if (s.w != 800 || s.h != 600) s.px.assign(800 * 600, 0), s.w = 800, s.h = 600;
    for (uint32_t& p : s.px) p &= 0xFFFFFFu;
    return s;
  }
  ScratchDir dir_;
};

// The middle of cell `cell` of a grid page.
int CellX(int cell) { return kCellX + cell * kCellStep + kCellW / 2; }
constexpr int kCellMidY = kCellY + kCellH / 2;

TEST_F(ExtrasGalleries, BoardGridViewerAndSceneReplayFromTheMenu) {
  struct Step {
    int frame;
    std::string event;
  };
  const int menuY[2] = {kMenuY + kMenuH / 2, kMenuY + kMenuStep + kMenuH / 2};
  const std::vector<Step> steps = {
      {40, "click left 400 " + N(menuY[0])},                                   // pictures
      {90, "click left " + N(kCharaX[1] + 100) + " " + N(kCharaY + 75)},         // the second character
      {140, "click left " + N(CellX(1)) + " " + N(kCellMidY)},                 // a locked cell
      {170, "click left " + N(CellX(0)) + " " + N(kCellMidY)},                 // the seen cell
      {220, "click right 400 300"},                                            // back to the grid
      {270, "click left " + N(kBackX + 60) + " " + N(kBackY + 20)},            // to the board
      {310, "click left " + N(kBackX + 60) + " " + N(kBackY + 20)},            // to the menu
      {350, "click left 400 " + N(menuY[1])},                                  // scenes
      {400, "click left " + N(CellX(1)) + " " + N(kCellMidY)},                 // the locked scene
      {420, "click left " + N(kDownX + 20) + " " + N(kPageY + 20)},            // down
      {460, "click left " + N(CellX(0)) + " " + N(kCellMidY)},                 // replay scene 3
  };
  std::string input;
  for (const Step& s : steps) input += N(s.frame) + " " + s.event + "\n";
  // The pointer leaves the cell during the replay, so that the list comes
  // back without a cursor on it.
  input += "490 move 400 450\n";
  input += "640 click left " + N(kUpX + 20) + " " + N(kPageY + 20) + "\n";
  input += "680 click left " + N(CellX(0)) + " " + N(kCellMidY) + "\n";
  const int status = Run(760, input,
                         {{30, "menu"}, {80, "board"}, {130, "grid"}, {165, "locked"}, {210, "viewer"},
                          {260, "back"}, {390, "scenes"}, {415, "scenes_locked"}, {450, "page2"},
                          {500, "replay"}, {630, "after"}, {720, "replay1"}});
  // 3: the run stopped at its frame limit.
  EXPECT_EQ(status, 3);

  // The menu with its four buttons.
  const Shot menu = Read("menu");
  EXPECT_EQ(menu.At(20, 20), kMenuBg);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(menu.At(400, kMenuY + i * kMenuStep + 10), kMenuButton[i]) << i;

  // The board: 1 of 3 and 1 of 4 seen, 2 of 7 overall.
  const Shot board = Read("board");
  EXPECT_EQ(board.At(20, 20), kBoardBg);
  EXPECT_EQ(board.Glyphs(kCharaX[0] + kPercentDX, kCharaY + kPercentDY, 4), " 33%");
  EXPECT_EQ(board.Glyphs(kCharaX[1] + kPercentDX, kCharaY + kPercentDY, 4), " 25%");
  EXPECT_EQ(board.Glyphs(kTotalX, kTotalY, 4), " 28%");

  // The second row's grid: the seen variant's thumbnail (not the cell's
  // main entry), its count 1 of 2, the row percent, only lids on the two
  // locked cells.
  const Shot grid = Read("grid");
  EXPECT_EQ(grid.At(20, 20), kGridBg);
  EXPECT_EQ(grid.At(CellX(0), kCellMidY), kThumbVariant);
  EXPECT_EQ(grid.Glyphs(kCellX + kCountDX, kCellY + kCountDY, 4), " 1/2");
  EXPECT_EQ(grid.Glyphs(kTotalX, kTotalY, 4), " 25%");
  for (int cell : {1, 2}) {
    EXPECT_EQ(grid.At(CellX(cell), kCellMidY), kLid) << cell;
    EXPECT_EQ(grid.Glyphs(kCellX + cell * kCellStep + kCountDX, kCellY + kCountDY, 4), "    ") << cell;
  }
  // A click on a locked cell opens nothing and changes nothing.
  EXPECT_EQ(Read("locked").px, grid.px);
  // The seen cell opens its variant full screen; a right click returns to
  // the grid as it was.
  const Shot viewer = Read("viewer");
  EXPECT_EQ(std::count(viewer.px.begin(), viewer.px.end(), kPictureVariant), 800 * 600);
  EXPECT_EQ(Read("back").px, grid.px);

  // The scene list: 2 of 3 scenes seen; the first scene's thumbnail, a lid
  // on the locked second one, and the "down" button only.
  const Shot scenes = Read("scenes");
  EXPECT_EQ(scenes.At(20, 20), kSceneBg);
  EXPECT_EQ(scenes.Glyphs(kTotalX, kTotalY, 4), " 66%");
  EXPECT_EQ(scenes.At(CellX(0), kCellMidY), kSceneThumb1);
  EXPECT_EQ(scenes.At(CellX(1), kCellMidY), kLid);
  EXPECT_EQ(scenes.At(kDownX + 20, kPageY + 20), kDownButton);
  EXPECT_EQ(scenes.At(kUpX + 20, kPageY + 20), kSceneBg);
  // The locked scene cannot be picked.
  EXPECT_EQ(Read("scenes_locked").px, scenes.px);
  // Page 2: the third scene alone, the "up" button instead of "down".
  const Shot page2 = Read("page2");
  EXPECT_EQ(page2.At(CellX(0), kCellMidY), kSceneThumb3);
  EXPECT_EQ(page2.At(CellX(1), kCellMidY), kSceneBg);
  EXPECT_EQ(page2.At(kUpX + 20, kPageY + 20), kUpButton);
  EXPECT_EQ(page2.At(kDownX + 20, kPageY + 20), kSceneBg);
  EXPECT_EQ(page2.Glyphs(kTotalX, kTotalY, 4), " 66%");
  // The replay runs the third scene's own script: its background whole.
  const Shot replay = Read("replay");
  EXPECT_EQ(std::count(replay.px.begin(), replay.px.end(), kStage3), 800 * 600);
  // After "sceneend": the list again, on page 2.
  EXPECT_EQ(Read("after").px, page2.px);
  // Back on page 1, the first scene replayed next: its script shows only a
  // character, over empty layers, not over the third scene's background.
  const Shot replay1 = Read("replay1");
  EXPECT_EQ(replay1.At(100, 150), kStage1);
  EXPECT_EQ(std::count(replay1.px.begin(), replay1.px.end(), kStage3), 0);
}

}  // namespace
