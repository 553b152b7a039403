// A created game whose services the mode tests watch: the keys pressed this
// frame, the system sounds played, the wipes drawn and a mouse status of
// the test's own; and a mode that records what the game calls on it.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/main_control.h"
#include "base/input/mouse_status.h"
#include "core/common_general.h"
#include "core/game.h"
#include "saves/common_system_file.h"
#include "support/scratch.h"
#include "writers/game_start.h"

class CHostWindow;
class CSceneOptionButton;

class TestGame : public ScreenTableGame {
 public:
  using ScreenTableGame::ScreenTableGame;
  CSkipFrameState& Skip() { return skipFrame_; }
  int* ExtRow(int mode) { return partsTable_[mode]; }
  int& NextModeForTest() { return nextMode_; }
  CSceneOptionButton* Floating(int i) { return floatingButtons_[i]; }
  // Whether the frame step will draw the skip-film button this frame.
  int SkipFilmRequested() const { return frame_.buttonRefresh[2]; }
  // The thumbnail the game prepared for the next save.
  uint32_t* MiniCGBuffer() { return miniCGBuffer_; }

  // The keys the test presses, or with realKeys the game's key status.
  int CheckKeyTrig(int key) override { return realKeys ? CGame::CheckKeyTrig(key) : keys.count(key) ? 1 : 0; }
  // The game's own mouse status, which the window procedure fills.
  CMouseStatus& Mouse() { return *GetMouseStatus(); }
  void PlaySystemSe(int number, int kind) override { sounds.emplace_back(number, kind); }
  void PrintWipe(int progress, int total, int wipe) override { wipes.push_back({progress, total, wipe}); }
  // The free and quick buttons' answer the test sets (-1: the game's own).
  int CheckFreeButtons() override { return freeCode != -1 ? freeCode : CGame::CheckFreeButtons(); }
  void SetSceneReplay(int flag) override { replay = flag; }
  int IsSceneReplay() override { return replay; }

  bool realKeys = false;
  std::set<int> keys;
  std::vector<std::pair<int, int>> sounds;
  std::vector<std::vector<int>> wipes;
  int replay = 0;
  int freeCode = -1;
};

// A game made in a scratch folder from a "game" list, as the message loop
// makes it.
struct GameFixture {
  // with_window: the game gets a headless window of its screen size.
  // before_create: writes the data files the game reads when it is made.
  explicit GameFixture(const std::string& game_list = "", bool with_window = false,
                       const std::function<void()>& before_create = nullptr, int width = 64, int height = 48);
  ~GameFixture();
  // Writes init\<name>.xtx.
  void WriteList(const std::string& name, const std::string& text);

  ScratchDir dir;
  CCommonSystemFile systemFile;
  CMainControl mainControl;
  std::unique_ptr<CHostWindow> window;
  std::unique_ptr<TestGame> game;
};

// A mode whose every step is written to a shared log as "<mode>:<step>".
// Its drawing fills the screen with its colour; its step returns the
// answer the test sets.
class RecordingMode : public CCommonGeneral {
 public:
  RecordingMode(CGameCallBack* game, int mode, const char* list, std::vector<std::string>* log);

  int Calcu() override;
  int Print() override;
  int Init() override;
  int ExitMode() override;
  void PreInit() override;
  void PostInit() override;
  void ExitClear() override;
  void ExitDone() override;
  void CreateExitScreen() override;
  int MoveCursor(int step, int horizontal, int vertical) override;

  // The base's settings readers, open to the tests.
  using CCommonGeneral::ReadAnimeLayerSetup;
  using CCommonGeneral::ReadFreeButtonSetup;
  using CCommonGeneral::ReadKeyMoveSetup;
  using CCommonGeneral::ReadQuickButtonSetup;

  int answer = -1;        // what Calcu returns, unless leaveTo is set
  int leaveTo = -1;       // Calcu returns ChangeMode(leaveTo) once
  uint32_t color = 0x0000C8;
  std::vector<std::vector<int>> cursorMoves;

 private:
  void Note(const char* step);
  std::vector<std::string>* log_;
};

// A recording screen of the list "none" painting `color`, put in as mode 4
// of the game and made current; the game owns it.
RecordingMode* CurrentRecordingScreen(TestGame* game, uint32_t color);

// The pixel at the screen's top-left corner.
uint32_t ScreenCorner();
// Fills a picture with one colour.
void FillWith(CPicture* picture, uint32_t color);

// One step of screen s (its Calcu alone) with the pointer m at (x, y), the
// left or right button newly pressed or a wheel notch; the presses and the
// wheel are let go after it, the held buttons too when `release`. The step's
// answer.
inline int StepWithPointer(CMouseStatus& m, CCommonGeneral& s, int x, int y, bool left, bool right, int wheel,
                           bool release) {
  m.x = x;
  m.y = y;
  m.trig[kMouseLeft] = m.button[kMouseLeft] = left;
  m.trig[kMouseRight] = m.button[kMouseRight] = right;
  m.wheel = wheel;
  const int next = s.Calcu();
  m.trig[kMouseLeft] = m.trig[kMouseRight] = 0;
  if (release) m.button[kMouseLeft] = m.button[kMouseRight] = 0;
  m.wheel = 0;
  return next;
}
