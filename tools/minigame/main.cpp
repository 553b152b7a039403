// zav-minigame GAMEDIR NUMBER [--seed S] [--pictures A B] [--set FILE]
//              [--input FILE] [--frames N] [--shot FRAME:OUT.png]... [--board]
//
// Builds the mini-game table from GAMEDIR's "miniGame" list as the mini-game
// screen does (kind pictures, cell sizes, games in creation order) and plays
// game NUMBER (from 0, in creation order) alone on a headless back buffer.
// Picture A and B are the pictures --pictures names (the folder from the
// first two letters: "ev", "bg", "ta", else "sys"), else "noCGFileName" and
// a plain (0, 64, 128) picture. --seed seeds the shared generator right
// before the deal (else the clock does). Frames count from 1; each takes the
// input list's events of that frame (the format of zav --headless), runs the
// game's step and its drawing; --shot writes the back buffer after a frame.
// Prints "game NUMBER type T" first; --board prints the board after the deal
// (frame 0) and after every frame, below a line "frame F clear C end E sound
// R" (R -1: none). --set FILE replaces, after the deal, the fields its lines
// name (board.h). A NUMBER with no game ends with 2 and a line naming the
// game count.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/files/file_access.h"
#include "base/graphics/all_graphics.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/screen_filters.h"
#include "base/input/input_status.h"
#include "base/input/mouse_status.h"
#include "base/input/my_key_status.h"
#include "base/lists/setup_list.h"
#include "board.h"
#include "effects/game_random.h"
#include "host/host_files.h"
#include "host/host_input_list.h"
#include "modes/minigame/all_mini_game.h"
#include "modes/minigame/mini_game_area.h"
#include "modes/minigame/mini_game_setup.h"
#include "writers/tool_run.h"

namespace {

const ToolInfo kTool{"zav-minigame",
                     "usage: zav-minigame GAMEDIR NUMBER [--seed S] [--pictures A B] [--set FILE] [--input FILE]\n"
                     "                    [--frames N] [--shot FRAME:OUT.png]... [--board]\n"
                     "  plays mini-game NUMBER (from 0) of GAMEDIR's \"miniGame\" list alone;\n"
                     "  --board prints the board after the deal and after every frame\n"};

int Usage(const char* why) { return ToolUsageError(kTool, why); }

// The kind pictures, kept for the run as the screen's picture cache keeps
// them.
std::vector<std::unique_ptr<CPicture>> g_kindPictures;

CPicture* KindPicture(const char* name) {
  auto p = std::make_unique<CPicture>();
  p->Init();
  char path[300];
  std::snprintf(path, sizeof(path), "sys\\%.250s", name);
  if (!p->LoadDWQ(path, 0)) return nullptr;
  g_kindPictures.push_back(std::move(p));
  return g_kindPictures.back().get();
}

// A puzzle picture by name, in the folder its first two letters give.
bool LoadPuzzlePicture(CPicture* p, const std::string& name) {
  return p->LoadDWQ(PuzzlePicturePath(name.c_str()).c_str(), 0) != 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (const int rc = ToolCommonOptions(kTool, argc, argv); rc >= 0) return rc;
  std::string gameDir, numberText, setPath, nameA, nameB;
  long number = -1, seed = -1;
  bool board = false;
  ToolRunOptions run;
  run.firstShotFrame = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    std::string v;
    auto next = [&]() {
      if (i + 1 >= argc) return false;
      v = argv[++i];
      return true;
    };
    std::string why;
    if (const int taken = TakeToolRunOption(argc, argv, &i, &run, &why); taken != 0) {
      if (taken < 0) return Usage(why.c_str());
    } else if (a == "--seed") {
      if (!next() || !ParseToolNumber(v, 0, 0xFFFFFFFFL, &seed)) return Usage("--seed takes a number");
    } else if (a == "--pictures") {
      if (i + 2 >= argc) return Usage("--pictures takes two names");
      nameA = argv[++i];
      nameB = argv[++i];
    } else if (a == "--set") {
      if (!next()) return Usage("--set takes a file");
      setPath = ToolAbsolutePath(v);
    } else if (a == "--board") {
      board = true;
    } else if (!TakeToolOperand(a, {&gameDir, &numberText}, &why)) {
      return Usage(why.c_str());
    }
  }
  if (gameDir.empty() || numberText.empty()) return Usage("GAMEDIR and NUMBER are required");
  if (!ParseToolNumber(numberText, 0, 1000000, &number)) return Usage("NUMBER is a game number from 0");

  std::vector<HostInputEvent> events;
  if (!ReadToolRun(kTool, &run, &events)) return 1;
  std::vector<std::string> setLines;
  if (!setPath.empty()) {
    std::ifstream in(setPath);
    if (!in) {
      std::fprintf(stderr, "zav-minigame: cannot read %s\n", setPath.c_str());
      return 1;
    }
    for (std::string line; std::getline(in, line);) setLines.push_back(line);
  }
  int rc = 0;
  {
    ToolGameScreen game;
    if (!game.Open(kTool, gameDir)) return 1;
    CSetupList list;
    list.Load("miniGame");
    CMouseStatus mouse;
    CMyKeyStatus key;
    CInputStatus input(&mouse, &key);
    CAllMiniGame table(&input);
    ReadMiniGameKinds(list, &table, KindPicture);
    CreateMiniGames(list, &table);
    CMiniGameBase* g = table.Game(static_cast<int>(number));
    if (!g) {
      std::printf("zav-minigame: no game %ld; the list makes %d games\n", number, table.count);
      return 2;
    }
    std::printf("game %ld type %d\n", number, MiniGameType(g));

    // Picture A and B as the screen would pick them.
    CPicture a, b, canvas, canvas2;
    for (CPicture* p : {&a, &b, &canvas, &canvas2}) p->Init();
    const char* noPicture = "zavlogo";
    list.GetString(&noPicture, "noCGFileName");
    if (!LoadPuzzlePicture(&a, nameA.empty() ? noPicture : nameA))
      std::fprintf(stderr, "zav-minigame: picture A (%s) not loaded\n", nameA.empty() ? noPicture : nameA.c_str());
    if (!nameB.empty()) {
      if (!LoadPuzzlePicture(&b, nameB)) std::fprintf(stderr, "zav-minigame: picture B (%s) not loaded\n", nameB.c_str());
    } else {
      b.Resize(game.width, game.height);
      if (g_pFillScreen) g_pFillScreen->Apply(0, 64, 128);
      b.GetScreen();
    }
    // The screen's two work pictures hold a picture of the screen's size
    // whenever a game runs (an intro page, a game's canvas); an empty one
    // draws nothing, so the colouring game's strokes would never show.
    for (CPicture* p : {&canvas, &canvas2}) {
      p->Resize(game.width, game.height);
      p->loaded = 1;
    }
    g->pictureA = table.pictureA = &a;
    g->pictureB = table.pictureB = &b;
    g->screenPicture = table.screenPicture = &canvas;
    g->screenPicture2 = table.screenPicture2 = &canvas2;
    table.current = static_cast<int>(number);
    g->clear = g->endFlag = 0;
    GameSrand(seed >= 0 ? static_cast<uint32_t>(seed) : static_cast<uint32_t>(std::time(nullptr)));
    g->Init();
    for (const std::string& line : setLines) {
      std::string why;
      if (!SetBoardLine(g, line, &why)) {
        std::fprintf(stderr, "zav-minigame: %s: %s\n", setPath.c_str(), why.c_str());
        rc = 1;
      }
    }
    auto printBoard = [&](long f) {
      if (!board) return;
      std::printf("frame %ld clear %d end %d sound %d\n%s", f, g->IsClear(), g->GetEndFlag(), table.soundRequest,
                  BoardText(g).c_str());
    };
    printBoard(0);
    size_t next = 0;
    for (long f = 1; f <= run.frames; ++f) {
      for (int k = 0; k < 3; ++k) mouse.trig[k] = 0;
      for (; next < events.size() && std::max(events[next].frame, 1) <= f; ++next) {
        const HostInputEvent& e = events[next];
        if (e.kind == HostInputEvent::kMove) {
          mouse.x = e.a;
          mouse.y = e.b;
        } else if (e.kind == HostInputEvent::kButtonDown && e.a >= 0 && e.a < 3) {
          mouse.button[e.a] = mouse.trig[e.a] = 1;
        } else if (e.kind == HostInputEvent::kButtonUp && e.a >= 0 && e.a < 3) {
          mouse.button[e.a] = 0;
        }
      }
      CScreenBuffer::ClearDirtyRects();
      table.soundRequest = kMiniGameSoundNone;
      g->Calcu();
      g->Print();
      printBoard(f);
      if (!WriteToolShots(kTool, run.shots, f)) rc = 1;
    }
    g_kindPictures.clear();
  }
  return rc;
}
