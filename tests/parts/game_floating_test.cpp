// The game object's floating buttons in the frame: made by their create
// flags, drawn by the frame step's refresh when a mode asks for them, and
// the screen under them put back (or forgotten) at the next frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/graphics/screen_buffer.h"
#include "core/common_general.h"
#include "core/game.h"
#include "host/host_dialog.h"
#include "saves/common_system_file.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/scene_option_button.h"
#include "parts/floating_layer_back.h"
#include "support/scratch.h"
#include "writers/dwq_writer.h"
#include "writers/game_start.h"

namespace {

class FloatGame : public ScreenTableGame {
 public:
  using ScreenTableGame::ScreenTableGame;
  CSceneOptionButton* Floating(int i) const { return floatingButtons_[i]; }
  CFloatingLayerBack* Store() const { return floatingBack_; }
  void PlaySystemSe(int number, int kind) override { sounds.push_back({number, kind}); }
  std::vector<std::vector<int>> sounds;
};

// A screen that asks for the floating buttons while `ask` is set and fills
// the screen while `paint` is set.
class AskingMode : public CCommonGeneral {
 public:
  using CCommonGeneral::CCommonGeneral;
  int Calcu() override {
    if (ask) game_->RequestFloatingButtons();
    return -1;
  }
  int Print() override {
    if (paint) std::fill(ScreenPixels, ScreenPixels + ScreenWidth * ScreenHeight, 0x00204060u);
    return 0;
  }
  int Init() override { return 0; }
  bool ask = true, paint = true;
};

struct Fixture {
  explicit Fixture(const std::string& game_list) {
    HostSetBoxEcho(false);
    dir.Write("init/game.xtx", game_list + "\n");
    dir.Write("init/optionButton.xtx", "optionButtonPrintX 10 optionButtonPrintY 8 optionButtonSizeX 6 "
                                       "optionButtonSizeY 4 optionButtonFilename opt\n");
    dir.Write("init/quickLoadButton.xtx", "quickLoadButtonPrintX 40\n");
    DwqImage img;
    img.w = 24;
    img.h = 4;
    img.px.assign(96, 0x00E0C000u);
    img.mask.assign(96, 255);
    dir.Write("dwq/sys/opt.dwq", BuildDwq(DwqKind::kBmp, img));
    systemFile.Load(0);
    game = std::make_unique<FloatGame>(nullptr, &systemFile, 64, 48, 32);
    StartGame(game.get(), nullptr, false);
    mode = new AskingMode(game.get());
    game->Replace(4, mode);
    game->SetCurrentMode(4);
  }
  ~Fixture() {
    game.reset();
    g_pGame = nullptr;
    HostTakeBoxes();
    HostSetBoxEcho(true);
  }
  uint32_t At(int x, int y) const { return ScreenPixels[y * ScreenWidth + x]; }

  ScratchDir dir;
  CCommonSystemFile systemFile;
  std::unique_ptr<FloatGame> game;
  AskingMode* mode = nullptr;
};

TEST(GameFloating, TheOptionButtonIsDrawnOnRequestAndPutBackNextFrame) {
  Fixture fx("quickLoadEnable 1 quickLoadButtonCreateFlag 1");
  ASSERT_NE(fx.game->Floating(CGameCallBack::kOptionButton), nullptr) << "made by default";
  ASSERT_NE(fx.game->Floating(CGameCallBack::kQuickLoadButton), nullptr);
  EXPECT_EQ(fx.game->Floating(CGameCallBack::kFreeSaveButton), nullptr);
  EXPECT_EQ(fx.game->Floating(CGameCallBack::kQuickLoadButton)->Button()->silentRefusal, 1);
  EXPECT_EQ(fx.game->CheckSceneButton(), -1) << "no scene button";
  fx.game->GameFrame(50);
  EXPECT_EQ(fx.At(11, 9), 0x00E0C000u) << "drawn over the mode's frame";
  EXPECT_EQ(fx.At(9, 9), 0x00204060u);
  EXPECT_EQ(fx.game->Store()->IsSaved(4), 1);
  // The next frame the mode neither asks nor paints: the area goes back.
  fx.mode->ask = fx.mode->paint = false;
  fx.game->GameFrame(50);
  EXPECT_EQ(fx.At(11, 9), 0x00204060u);
}

TEST(GameFloating, TheFlashFlagForgetsTheSavedAreas) {
  Fixture fx("floatingLayerFlashFlag 1");
  fx.game->GameFrame(50);
  EXPECT_EQ(fx.At(11, 9), 0x00E0C000u);
  fx.mode->ask = fx.mode->paint = false;
  fx.game->GameFrame(50);
  EXPECT_EQ(fx.At(11, 9), 0x00E0C000u) << "nothing put back: the screen is redrawn whole every frame";
}

TEST(GameFloating, NoCreateFlagNoButton) {
  Fixture off("optionButtonCreateFlag 0");
  EXPECT_EQ(off.game->Floating(CGameCallBack::kOptionButton), nullptr);
  off.game->GameFrame(50);
  EXPECT_EQ(off.At(11, 9), 0x00204060u);
}

TEST(GameFloating, TheModeBaseDecodesPartCodes) {
  Fixture fx("optionButtonCreateFlag 0");
  CCommonGeneral& m = *fx.mode;
  struct Row {
    uint32_t code;
    int result;
    std::vector<std::vector<int>> sounds;
  } rows[] = {
      {0xF0408583u, 3, {{4, 2}}},    // decided: button 3, system sound 4, volume type 2
      {0xF8408500u, -1, {{4, 2}}},   // pressed: its sound, no number
      {0xFD008200u, -1, {{1, 0}}},   // sound only
      {0xF0000080u, 0, {}},          // decided, index 0, no sound
      {0xF0008000u, -1, {}},         // the sound bit with sound 0, and no number
      {0xF9000000u, -1, {}},
      {0xFFFFFFFFu, -1, {}},         // nothing happened
  };
  for (const Row& r : rows) {
    fx.game->sounds.clear();
    EXPECT_EQ(m.DecodeButtonResult(static_cast<int>(r.code)), r.result) << std::hex << r.code;
    EXPECT_EQ(fx.game->sounds, r.sounds) << std::hex << r.code;
  }
}

}  // namespace
