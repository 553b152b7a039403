/*
 * Fills the thumbnail grid with the scenes of one character, speaks a scene's voice when the
 * pointer stays on its cell, and starts the replay of a picked scene. Init copies the character's
 * progress into arrays with one element per scene. A pick is only noted by Open; the replay itself
 * is set up in ExitDone. The scene data, progress and voice list belong to the game object and may
 * each be null, so their uses are guarded. Scene data and voice list are indexed by the same
 * character and scene numbers.
 */
#include "modes/extras/common_select_scene.h"

#include <algorithm>
#include <cstdio>

#include "base/graphics/screen_buffer.h"
#include "base/sound/voice_control.h"
#include "base/tables/scene_data.h"
#include "base/tables/scene_progress.h"
#include "base/tables/scene_voice_list.h"
#include "base/text/text_drawer.h"
#include "core/game_call_back.h"
#include "effects/effect_control.h"
#include "host/host_dialog.h"
#include "modes/story/common_back_log.h"

namespace {

constexpr int kBacklogMode = 7;
constexpr int kTextLines = 16;

}  // namespace

CCommonSelectScene::CCommonSelectScene(CGameCallBack* game) : CThumbnailGrid(game, kMode, "SelectScene") {
  data_ = game_->SceneData();
  progress_ = game_->SceneProgress();
  voices_ = game_->SceneVoiceList();
  int check = 1;
  GetValueInt(&check, "listCheckFlag");
  if (check) CheckSceneVoiceList();
  GetValueInt(&backlogClear_, "backlogClearFlag");
  GetValueInt(&pianoFlag_, "scenePianoSoundFlag");
  GetValueInt(&exitStopVoice_, "exitStopVoiceFlag");
  GetValueInt(&exitStopVoiceTime_, "exitStopVoiceFadeOutTime");
  // Tenths of a second; held so that the channel's milliseconds stay in range.
  exitStopVoiceTime_ = std::clamp(exitStopVoiceTime_, 0, 1000000);
  ReadGridSetup("scene_bg", "scene_bg_title", "ta_font_cg1");
  // The scene list starts the first piece unless its list says otherwise.
  bgmNumber_ = 1;
  GetValueInt(&bgmNumber_, "bgmNumber");
}

// Compares counts only, not contents. Unequal counts would pair scenes with the wrong thumbnails
// and words, or with none. The group counts must agree before the loop may use one index for both
// lists, and only the first difference is reported.
void CCommonSelectScene::CheckSceneVoiceList() {
  if (!data_ || !voices_) return;
  char text[400];
  const int groups = data_->GetGroupCount(), listed = voices_->GetGroupCount();
  if (groups != listed) {
    std::snprintf(text, sizeof text,
                  "spt/scene.dat\x82\xC6qoz/sceneVoice.xtx\x82\xCC\x93o\x98^\x90l\x90\x94\x82\xAA\x88\xE1\x82\xA2"
                  "\x82\xDC\x82\xB7\n\nscene.dat=%d\nsceneVoice.xtx=%d",
                  groups, listed);
    // The literal is split after \x83 because a hex escape takes in every hex digit that follows,
    // and 'f' is one.
    HostMessageBox("\x83" "f\x81[\x83^\x8Cx\x8D\x90", text, kHostBoxOk);
    return;
  }
  for (int g = 0; g < groups; ++g) {
    if (data_->GetEntryCount(g) == voices_->GetEntryCount(g)) continue;
    std::snprintf(text, sizeof text,
                  "spt/scene.dat\x82\xC6qoz/sceneVoice.xtx\x82\xCC%d\x94\xD4\x96\xDA\x82\xCC\x83L\x83\x83\x83\x89"
                  "\x82\xCC\x83V\x81[\x83\x93\x90\x94\x82\xAA\x88\xE1\x82\xA2\x82\xDC\x82\xB7\n\nscene.dat=%d\n"
                  "sceneVoice.xtx=%d",
                  g + 1, data_->GetEntryCount(g), voices_->GetEntryCount(g));
    HostMessageBox("\x83" "f\x81[\x83^\x8Cx\x8D\x90", text, kHostBoxOk);
    return;
  }
}

int CCommonSelectScene::Init() {
  // The cast gives null when there is no such mode object or it is of another type, and the log is
  // then left alone.
  if (backlogClear_)
    if (auto* backlog = dynamic_cast<CCommonBackLog*>(game_->ModeObject(kBacklogMode))) backlog->ClearLog();
  game_->SetLayerOffBits(0);
  game_->StopSeAndVoice();
  game_->ResetForTitle();
  // These two loops leave variables 200 to 299 as they are.
  for (int k = 100; k < 200; ++k) game_->SetVar(k, 0);
  for (int k = 300; k < 1000; ++k) game_->SetVar(k, 0);
  game_->RestoreFrameTime();
  // Cleared so that leaving without a pick does not start a replay in ExitDone.
  replayStart_ = 0;
  chara_ = progress_ ? progress_->currentGroup : 0;
  scenes_ = data_ ? data_->GetEntryCount(chara_) : 1;
  if (scenes_ > kMaxScenes) {
    char line[96];
    std::snprintf(line, sizeof line, "SelectScene: character %d has %d scenes; the first 200 are listed", chara_ + 1,
                  scenes_);
    game_->DebugLog(line);
    scenes_ = kMaxScenes;
  }
  if (!data_) scenes_ = 1;
  // Sized after the cap, so the loop below stays within both arrays. The max keeps a negative
  // count from turning into a huge size.
  seen_.assign(static_cast<size_t>(std::max(scenes_, 0)), 0);
  marked_.assign(seen_.size(), 0);
  for (int s = 0; s < scenes_; ++s) {
    seen_[static_cast<size_t>(s)] = progress_ && progress_->CheckScene(chara_, s) ? 1 : 0;
    marked_[static_cast<size_t>(s)] = data_ && data_->GetScriptNumber(chara_, s) < 0 ? 1 : 0;
  }
  percent_ = progress_ ? progress_->GetScenePercent(chara_) : 0;
  // The page of the previous visit, so a finished replay comes back to it.
  StartPage(page_);
  LoadPage();
  hoverScene_ = pendingScene_ = -1;
  voiceCount_ = 0;
  SetFullRedraw();
  return 0;
}

// A scene not yet seen gets the same thumbnail, dimmed. As the name is built in thumbName_, it
// holds only until the next call.
int CCommonSelectScene::CellLook(int k, const char** thumbnail) {
  const char* name = voices_ ? voices_->GetEntryThumbnail(chara_, k) : nullptr;
  thumbName_.assign(300, '\0');
  if (name) {
    std::snprintf(thumbName_.data(), thumbName_.size(), "sc\\%s", name);
    *thumbnail = thumbName_.data();
  }
  return Seen(k) ? kSeen : kDimmed;
}

void CCommonSelectScene::PrintCellExtras(int k, int state, int x, int y) {
  if (state != kSeen || !voices_) return;
  CTextDrawer* text = game_->GetTextDrawer();
  if (!text) return;
  for (int line = 0; line < kTextLines; ++line) {
    const char* words = voices_->GetEntryVoice(chara_, k, line);
    if (words) text->PrintColor(x + 2, y + 2 + 16 * line, words, 16, 255, 255, 255, 1, -1, -1);
  }
}

// A change of hover starts a countdown and moving off all cells cancels it, so sweeping over the
// grid stays silent. The call that notices the change already counts: with a wait of 3, two calls
// return at 2 and 1 and the third speaks.
void CCommonSelectScene::StepHoverVoice(bool hover_changed) {
  if (hover_changed) {
    if (pick_.hover >= 0) {
      // pick_.hover counts from the page's first cell; Cell0 makes it a scene number.
      hoverScene_ = Cell0() + pick_.hover;
      // A hover that begins during the entry delay is noted but arms no voice.
      if (entryDelay_ == 0) {
        pendingScene_ = hoverScene_;
        voiceCount_ = kHoverVoiceWait;
      }
    } else {
      hoverScene_ = pendingScene_ = -1;
    }
  }
  if (pendingScene_ < 0) return;
  if (--voiceCount_ >= 1) return;
  const char* voice = voices_ ? voices_->GetEntryName(chara_, pendingScene_) : nullptr;
  if (voice && !game_->IsCharaVoiceOff(voice)) game_->ReplayVoice(voice);
  // Cleared even when nothing was played, so each hover gets one attempt.
  pendingScene_ = -1;
}

int CCommonSelectScene::Calcu() {
  bool changed = false;
  const int next = GridCalcu(&changed);
  // Skipped once a scene is picked or the mode is about to change, so that no hover voice starts
  // while the screen is being left.
  if (pick_.picked < 0 && next == -1) StepHoverVoice(changed);
  return next;
}

// Only notes the pick and asks to leave; the screen is still up, and ExitDone does the rest.
int CCommonSelectScene::Open(int k) {
  replayStart_ = 1;
  pickedScene_ = k;
  return ChangeMode(-1);
}

void CCommonSelectScene::ExitDone() {
  CThumbnailGrid::ExitDone();
  // The hover voice fades out on channel 0; the sound effects (the pick's
  // select sound among them) play on.
  if (exitStopVoice_ && game_->GetSystemParam(202) &&
      (!game_->Setup().totalVolumeUseFlag || game_->GetSystemParam(208)))
    if (CVoiceControl* voices = game_->VoiceControl()) voices->Stop(0, 0, exitStopVoiceTime_);
  // Every exit comes through here, the back button's too; only a pick goes further. The mark is
  // cleared at once, so it serves one exit.
  if (!replayStart_) return;
  replayStart_ = 0;
  // The pick goes into progress_ before LoadSceneScript, which is given no scene number of its
  // own.
  if (progress_) progress_->SelectEntry(chara_, pickedScene_);
  game_->RestoreFrameTime();
  game_->SetBackScriptFlag(0);
  game_->SetSceneReplay(1);
  // A scene starts from empty layers, as it does in a new game: what the
  // last replay (or the story before the extras) left on them would
  // otherwise show behind the scene. The scene's end leaves them as they
  // are.
  if (CEffectControl* effects = game_->EffectControl()) effects->ResetAllLayers();
  // Applied after the layers are reset; without a voice list no bit is set. Init sets the bits
  // back to 0 on the next entry, so they do not outlast the replay here.
  game_->SetLayerOffBits(voices_ ? static_cast<uint32_t>(voices_->GetEntryFlag(chara_, pickedScene_)) : 0u);
  // The music stops and the script runs only once the script has loaded.
  if (game_->LoadSceneScript()) {
    game_->StopBGM(-1);
    game_->SetScriptRunFlag(1);
  }
}
