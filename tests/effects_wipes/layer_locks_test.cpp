// The per-layer lock words of the game object as the script's picture and
// move commands honour them.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/graphics/picture.h"
#include "effects/effect_control.h"
#include "script_commands/script_game.h"
#include "writers/dwq_writer.h"

namespace {

// The game's lock words, reached the way a derived class may reach them.
struct LockWords : CGameCallBack {
  static int* Of(CGameCallBack* g) { return g->*(&LockWords::layerFlags_); }
};

void WritePicture(ScriptGame& g, const std::string& rel, int w, int h) {
  g.dir.Write(rel, PlainDwq(w, h, 0x336699, false));
}

EffectLayer& Layer(ScriptGame& g, int i) { return g.game->EffectControl()->layers[i]; }

TEST(LayerLocks, PictureAndPlaceLocks) {
  const struct {
    int lock;
    int width;  // of the picture after the second picture command
    int startX, endX;
  } cases[] = {{0, 24, 1, 5}, {1, 40, 1, 5}, {2, 24, 10, 50}, {3, 40, 10, 50}};
  for (const auto& c : cases) {
    ScriptGame g("sys picture 1, \"bg01\"\nsys layerrect 1, 10, 20, 30, 40, 50, 60, 70, 80\n");
    WritePicture(g, "dwq/bg/bg01.dwq", 40, 30);
    WritePicture(g, "dwq/bg/bg02.dwq", 24, 16);
    g.Run();
    LockWords::Of(g.game.get())[1] = c.lock;
    g.game->LoadLayerPicture(1, "bg02");
    // The move command of the script.
    const int args[9] = {1, 1, 2, 3, 4, 5, 6, 7, 8};
    int words[9];
    std::copy(args, args + 9, words);
    g.game->Function(0x33330016, 9, words, 0);
    const EffectLayer& r = Layer(g, 1);
    EXPECT_EQ(g.game->EffectControl()->GetLayerPicture(1)->width, c.width) << "lock " << c.lock;
    EXPECT_EQ(r[15], c.startX) << "lock " << c.lock;
    EXPECT_EQ(r[23], c.endX) << "lock " << c.lock;
    if (c.lock & 2) {
      EXPECT_EQ(r[7], r[15]) << "the place starts at the kept start";
    }
  }
}

}  // namespace
