// The two-corner tile game (type 8): two tiles of a kind go when a path of at
// most three straight segments through empty cells joins them; the path is
// shown growing first. Removed tiles stay as backs that count as empty until
// a flower or season pair goes: then the backs fade and the tiles fall.
#pragma once

#include "modes/minigame/mini_game_mahjong_common.h"

class CMiniGameNikaku : public CMiniGameMahjongCommon {
 public:
  static constexpr int kSegmentDuration = 10, kFadeDuration = 25;
  enum { kPath = 2, kFade = 3, kFall = 4 };

  CMiniGameNikaku(CAllMiniGame* owner, int paramCount, const MiniGameParam* params);
  int Init() override;
  int Calcu() override;
  int Print() override;
  // The join test; sets the turns and corners of the path it found.
  bool PairTest(int a, int b) override;
  // Whether no tile stands on the cells from (x1, y1), excluded, towards
  // (x2, y2), that end included or not.
  bool SegmentClear(int x1, int y1, int x2, int y2, bool withEnd) const;

  int32_t turns = 0;
  int32_t corner1X = 0, corner1Y = 0, corner2X = 0, corner2Y = 0;
  int32_t pathStep = 0;
  int32_t segmentsShown = 0;
  int32_t fadeCounter = 0;

 protected:
  void StartRemoval(int cell) override;

 private:
  void PrintPath();
};
