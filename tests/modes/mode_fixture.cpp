/*
 * Sets up a running game for the mode tests, with a mode that logs the steps called on it. The
 * fixture writes the game list, loads the system settings, opens a headless window if asked, then
 * creates and starts the game. The recording mode paints one flat colour, so a single corner pixel
 * tells what a frame shows.
 */
#include "modes/mode_fixture.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "host/headless/headless_backend.h"
#include "host/host_dialog.h"
#include "host/host_window.h"
#include "writers/game_start.h"
#include "writers/list_writer.h"

GameFixture::GameFixture(const std::string& game_list, bool with_window,
                         const std::function<void()>& before_create, int width, int height) {
  HostSetBoxEcho(false);
  WriteListFile("init/game.xtx", game_list, false);
  // Runs before the settings load and the game starts, so files it writes are in place for both.
  if (before_create) before_create();
  systemFile.Load(0);
  if (with_window) {
    HostUseHeadless(HostHeadlessOptions());
    window.reset(HostCreateWindow());
    window->Create("", 0, 0, width, height);
    WindowFit& fit = mainControl.windowFit;
    fit.gameWidth = fit.realWidth = fit.fitWidth = width;
    fit.gameHeight = fit.realHeight = fit.fitHeight = height;
  }
  game = std::make_unique<TestGame>(window.get(), &systemFile, width, height, 32);
  StartGame(game.get(), &mainControl, true);
}

GameFixture::~GameFixture() {
  // The game holds the window's raw pointer, so it goes first.
  game.reset();
  window.reset();
  g_pGame = nullptr;
  HostTakeBoxes();
  HostSetBoxEcho(true);
}

void GameFixture::WriteList(const std::string& name, const std::string& text) {
  WriteListFile("init/" + name + ".xtx", text, false);
}

// The list is loaded here, so WriteList must come before the mode is built.
RecordingMode::RecordingMode(CGameCallBack* game, int mode, const char* list, std::vector<std::string>* log)
    : CCommonGeneral(game), log_(log) {
  modeNumber_ = mode;
  LoadSetup(list, 64);
  ReadEnterExitVoiceSetup();
  ReadFadeSetup();
  ReadBGMSetup();
  ReadBackScriptSetup();
  ReadMustAllPrintFlag();
}

void RecordingMode::Note(const char* step) {
  if (log_) log_->push_back(std::to_string(modeNumber_) + ":" + step);
}

int RecordingMode::Calcu() {
  Note("Calcu");
  // Cleared before use, so a request fires once: leaveTo 12 calls ChangeMode(12), and the next
  // call returns answer. Mode 0 counts as a target.
  if (leaveTo >= 0) {
    const int target = leaveTo;
    leaveTo = -1;
    return ChangeMode(target);
  }
  return answer;
}

int RecordingMode::Print() {
  Note("Print");
  std::fill(ScreenPixels, ScreenPixels + static_cast<size_t>(ScreenWidth) * ScreenHeight, color);
  return 0;
}

int RecordingMode::Init() {
  Note("Init");
  return 7;
}
int RecordingMode::ExitMode() {
  Note("ExitMode");
  return -1;
}
void RecordingMode::PreInit() { Note("PreInit"); }
void RecordingMode::PostInit() { Note("PostInit"); }
void RecordingMode::ExitClear() { Note("ExitClear"); }
void RecordingMode::ExitDone() { Note("ExitDone"); }
void RecordingMode::CreateExitScreen() {
  Note("CreateExitScreen");
  CCommonGeneral::CreateExitScreen();
}
int RecordingMode::MoveCursor(int step, int horizontal, int vertical) {
  cursorMoves.push_back({step, horizontal, vertical});
  return -1;
}

RecordingMode* CurrentRecordingScreen(TestGame* game, uint32_t color) {
  auto* m = new RecordingMode(game, 4, "none", nullptr);
  m->color = color;
  game->Replace(4, m);
  game->SetCurrentMode(4);
  return m;
}

// Drops the top byte: 0xFF0000C8 reads as 0x0000C8. With no screen it gives 0, the same as black.
uint32_t ScreenCorner() { return ScreenPixels ? ScreenPixels[0] & 0xFFFFFF : 0; }

// Stores the colour as given, top byte included.
void FillWith(CPicture* picture, uint32_t color) {
  std::fill(picture->pixels, picture->pixels + static_cast<size_t>(picture->width) * picture->height, color);
}
