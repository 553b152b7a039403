// The scene replay list (mode 18, settings list "SelectScene"): the scenes
// of one character of the scene table as a paged grid with thumbnails and
// text lines from the scene voice list, a hover voice once the pointer
// rests 16 frames on a seen scene, and a pick that, after the exit fade,
// replays the scene's script in scene-replay mode. The scene's end brings
// the game back here, on the same page.
#pragma once

#include <vector>

#include "modes/extras/thumbnail_grid.h"

class CSceneData;
class CSceneProgress;
class CSceneVoiceList;

class CCommonSelectScene : public CThumbnailGrid {
 public:
  static constexpr int kMode = 18;
  static constexpr int kMaxScenes = 200;
  static constexpr int kHoverVoiceWait = 16;

  explicit CCommonSelectScene(CGameCallBack* game);

  int Calcu() override;
  int Init() override;
  void ExitDone() override;

  int Character() const { return chara_; }
  int SceneCount() const { return scenes_; }
  int Seen(int s) const { return s >= 0 && s < scenes_ ? seen_[static_cast<size_t>(s)] : 0; }
  int ScenePercent() const { return percent_; }
  int PendingVoiceScene() const { return pendingScene_; }
  int ReplayStarted() const { return replayStart_; }

 protected:
  int CellCount() const override { return scenes_; }
  bool Pickable(int k) const override { return Seen(k) != 0; }
  int CellLook(int k, const char** thumbnail) override;
  void PrintCellExtras(int k, int state, int x, int y) override;
  int Percent() const override { return percent_; }
  int AddPictureIndex() const override { return chara_; }
  int Open(int k) override;

 private:
  void CheckSceneVoiceList();
  void StepHoverVoice(bool hover_changed);

  CSceneData* data_ = nullptr;
  CSceneProgress* progress_ = nullptr;
  CSceneVoiceList* voices_ = nullptr;
  int chara_ = 0, scenes_ = 1, percent_ = 0;
  std::vector<int> seen_, marked_;
  int hoverScene_ = -1, pendingScene_ = -1, voiceCount_ = 0;
  int replayStart_ = 0, pickedScene_ = -1;
  int backlogClear_ = 0, exitStopVoice_ = 0, exitStopVoiceTime_ = 0;
  std::vector<char> thumbName_;
};
