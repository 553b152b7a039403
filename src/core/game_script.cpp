// The script levels: the control script and up to three levels called below
// it, the frame's script loop that runs the active level and acts on what
// it returns, script calls, scene scripts and user commands.
#include <algorithm>
#include <cstdint>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <cstring>

#include "base/graphics/screen_buffer.h"
#include "base/input/select_log.h"
#include "base/tables/scene_data.h"
#include "base/tables/scene_progress.h"
#include "core/back_script_player.h"
#include "core/common_general.h"
#include "core/game_call_back.h"
#include "core/game_lists.h"
#include "core/script_codes.h"
#include "core/story_screens.h"
#include "host/host_dialog.h"
#include "host/host_text.h"
#include "saves/common_system_file.h"
#include "parts/buttons/scene_option_button.h"

using namespace script;

ScriptLevelState::ScriptLevelState() = default;
ScriptLevelState::~ScriptLevelState() = default;

void CGameCallBack::ScriptLoop() {
  // The commands run in this frame. A fast forward through a script loop
  // runs pass after pass; past the cap the rest waits for the next frame.
  int64_t commands = 0;
  while (scriptRunFlag_) {
    if (commands >= script_.loopCommandLimit) {
      HostDebugOutput("script loop: too many commands in one frame, going on in the next");
      return;
    }
    const CScriptInterpreter* ran = Interpreter(scriptLevel_);
    const int code = RunScript(-1);
    // A run that did nothing still counts, so that the cap holds.
    commands += std::max<int64_t>(ran ? ran->StepsTaken() : 0, 1);
    switch (code) {
      case static_cast<int>(kSceneEnd):
        if (sceneReplay_) {
          if (NextSceneSegment() == 1) break;
          // Back to the scene list.
          if (CMessagePage* m = MessageScreen()) m->ResetMessage();
          scriptRunFlag_ = 0;
          RequestMode(18);
          return;
        }
        if (script_.fastForwardToSceneEnd) {
          script_.fastForwardToSceneEnd = 0;
          script_.fastForward = 0;
          script_.fastForwardSkipsScreen = 0;
          script_.fastForwardExtra = 0;
        }
        // The offer to skip was for the film that has ended: the next one
        // is not yet known to be seen.
        skipFilmAvailable_ = 0;
        break;
      case static_cast<int>(kStop0E):
      case static_cast<int>(kStop13):
      case static_cast<int>(kCall):
      case static_cast<int>(kCall16):
      case static_cast<int>(kReplace):
        break;
      case static_cast<int>(kEndLevel):
        // The end of the control level returns there again at once: nothing
        // can run before the next frame.
        if (scriptLevel_ == 0) return;
        --scriptLevel_;
        break;
      case static_cast<int>(kToControl):
        scriptLevel_ = 0;
        if (CScriptInterpreter* s = Interpreter(0)) {
          s->pc = 0;
          s->gosubDepth = 0;
        }
        break;
      case static_cast<int>(kStoryEnd):
        // Nothing comes after the story to run on to: a fast forward ends
        // here, and the title's back script draws its pictures again.
        StopFastForward();
        script_.fastForwardExtra = 0;
        EraseFloatingParts();
        CaptureScreen();
        if (systemFile_) std::copy(&records_[0][0], &records_[0][0] + 100, &systemFile_->records[0][0]);
        for (CCommonGeneral* m : modes_)
          if (m) m->ExitGame();
        SaveAtClose();
        ClearSceneSkip();
        RequestMode(4);
        scriptRunFlag_ = 0;
        if (setup_.autoDebugMode && selectLog_) selectLog_->WriteLog();
        return;
      case kResultUserCommand:
        OnUserCommand();
        [[fallthrough]];
      default:
        // The end of the code and an error end a fast forward: nothing
        // comes after them to run on to.
        if (code == kResultEnd || code == kResultError) {
          script_.fastForward = 0;
          script_.fastForwardSkipsScreen = 0;
          script_.fastForwardToSceneEnd = 0;
          script_.fastForwardExtra = 0;
        }
        if (!script_.fastForward) scriptRunFlag_ = 0;
        break;
    }
  }
}

// --- script calls ------------------------------------------------------------------

namespace {

// A problem with script data that the player should not see as a box:
// debug mode shows it, otherwise it goes to the debug output.
void ReportScriptProblem(CGameCallBack* game, const char* caption, const char* text) {
  if (game->IsDebug()) {
    HostMessageBox(caption, text);
  } else {
    char line[600];
    std::snprintf(line, sizeof(line), "%s: %s", caption, text);
    HostDebugOutput(line);
  }
}

}  // namespace

void CGameCallBack::ScriptCall(int code, const char* name) {
  if (!name) return;
  char path[300];
  std::snprintf(path, sizeof(path), "spt\\%.250s.spt", name);
  if (code != static_cast<int>(kReplace)) {
    if (scriptLevel_ < ScriptLevelState::kLevels - 1) {
      ++scriptLevel_;
    } else {
      HostMessageBox(SjisLiteral("これ以上、下のスクリプトはよべません"), path);
    }
  }
  int index = lists_ ? lists_->SearchScript(name) : -1;
  if (index < 0) {
    // Its messages would share script 0's read flags.
    ReportScriptProblem(this, "script not in the script list", path);
    index = 0;
  }
  CScriptInterpreter* s = Interpreter(scriptLevel_);
  if (!s) return;
  if (!s->LoadScript(path)) {
    // The called level ends at once, as its return would: the caller goes
    // on after its call instead of the story stopping on an empty level.
    ReportScriptProblem(this, "script not loaded", path);
    if (scriptLevel_ > 0) --scriptLevel_;
    return;
  }
  s->pc = 0;
  script_.scriptNumber[scriptLevel_] = index;
}

// --- scene scripts -------------------------------------------------------------------

namespace {

// Script and segment numbers come from the file: the lowest int has no
// absolute value of its own.
int Magnitude(int v) { return v == INT_MIN ? INT_MAX : std::abs(v); }

}  // namespace

// The scene the scene progress points at (the galleries choose it), from
// its first segment. The walk then stands on that segment, so that the
// scene's end goes on with the second one.
int CGameCallBack::LoadSceneScript() {
  if (!sceneProgress_ || !sceneData_) return 0;
  CSceneProgress& p = *sceneProgress_;
  p.flagIndex = 0;
  const int group = p.currentGroup, entry = p.currentEntry;
  if (entry < 0 || entry >= sceneData_->GetEntryCount(group)) {
    ReportScriptProblem(this, "scene not in the scene table", "spt\\scene.dat");
    return 0;
  }
  if (CMessagePage* m = MessageScreen()) m->sceneMessageCounter = 0;
  for (int b : {kOptionButton, kSceneButton, kSkipFilmButton})
    if (floatingButtons_[b]) floatingButtons_[b]->Init();
  // An entry without segments names no label: the error box of a label
  // outside the script.
  const int label = sceneData_->GetSegmentCount(group, entry) > 0
                        ? Magnitude(sceneData_->GetSegment(group, entry, 0)) - 1
                        : -1;
  return StartSceneScript(Magnitude(sceneData_->GetScriptNumber(group, entry)), label);
}

// A label the script does not hold ends the scene, as its last segment
// would, instead of running on past the scene's end.
int CGameCallBack::NextSceneSegment() {
  if (!sceneProgress_) return 0;
  const int label = sceneProgress_->GetNextFlag();
  if (label < 0) return 0;
  return JumpToSceneLabel(label);
}

int CGameCallBack::StartSceneScript(int script_number, int label) {
  CScriptInterpreter* exec = Interpreter(1);
  if (!exec || !lists_) return 0;
  script_.sceneMessageCounter = 0;
  script_.scriptNumber[1] = script_number;
  script_.sceneOptionField = 0;
  const char* name = lists_->ScriptName(script_number);
  char path[300];
  std::snprintf(path, sizeof(path), "spt\\%.250s.spt", name ? name : "");
  if (!name || !exec->LoadScript(path)) {
    ReportScriptProblem(this, "script not loaded", path);
    return 0;
  }
  if (!JumpToSceneLabel(label)) {
    HostMessageBox("ERROR", SjisLiteral("シーン番号が変か、もしくは、コンパイルしたmontraxが古いみたいですにゃ"));
    return 0;
  }
  scriptLevel_ = 1;
  scriptRunFlag_ = 1;
  SetFullRedraw();
  return 1;
}

int CGameCallBack::JumpToSceneLabel(int label) {
  CScriptInterpreter* exec = Interpreter(1);
  if (!exec || !exec->loaded) return 0;
  const int64_t index = static_cast<int64_t>(exec->HeaderWord(kHeaderSceneLabel)) + label;
  // Labels below the table are no scene either.
  if (label < 0 || index < 0 || index >= exec->HeaderWord(kHeaderLabelCount)) return 0;
  const int table = exec->HeaderWord(kHeaderLabelTable);
  const int64_t at = table + index;
  if (at < 0 || at >= exec->codeWords) return 0;
  const int position = exec->code[at];
  if (position < 0 || position > exec->codeWords) return 0;
  exec->pc = position;
  return 1;
}

// --- user commands and attached modes --------------------------------------------------

void CGameCallBack::CallUserCommand(int command, int count, int* values) {
  StopFastForward();
  for (int i = 0; i < userCommandCount_; ++i) {
    if (userCommandIndex_[i] != command) continue;
    const int mode = userCommandMode_[i];
    CCommonGeneral* m = ModeObject(mode);
    if (!m) break;
    CaptureScreen();
    m->CallFromScript(count, values);
    RequestMode(mode);
    return;
  }
  UserHook1(command, count, values);
}

void CGameCallBack::InitExtClasses() {
  if (currentMode_ < 0 || currentMode_ >= kModeCount) return;
  for (int v : partsTable_[currentMode_]) {
    // Entries name a mode by value / 256; 0 and numbers past the table are
    // no mode.
    const int mode = v / 256;
    if (mode <= 0 || mode >= kModeCount) continue;
    if (CCommonGeneral* m = ModeObject(mode)) m->Init();
  }
}

void CGameCallBack::ReceiveParam(int code, int /*count*/, const char* text) {
  if (code == static_cast<int>(kVoice)) script_.voiceName = text;
}

// --- back scripts ------------------------------------------------------------------------

int CGameCallBack::LoadBackScript(const char* name) {
  return script_.backScript ? script_.backScript->Load(name) : 0;
}

int CGameCallBack::StepBackScript(int loop) { return script_.backScript ? script_.backScript->Step(loop) : 0; }

void CGameCallBack::PrintBackScript() {
  if (script_.backScript) script_.backScript->Print();
}

bool CGameCallBack::BackScriptChanged() { return !script_.backScript || script_.backScript->Changed(); }

void CGameCallBack::KeepBackScript() {
  if (script_.backScript) script_.backScript->Keep();
}

void CGameCallBack::PrintBackScriptPart(int a, int b) {
  if (script_.backScript) script_.backScript->PrintPart(a, b);
}

void CGameCallBack::RestartBackScript() {
  if (script_.backScript) script_.backScript->Restart();
}

// --- frame skipping ------------------------------------------------------------------------

int CGameCallBack::AdjustSkipFrame(int n) {
  CSkipFrameState& s = skipFrame_;
  const bool back = backScriptFlag_ != 0;
  if (n < 0) {
    s.accumulated = 0;
    s.skip = 0;
    s.taken = 1;
    return -1;
  }
  const int limit = std::max(back ? setup_.maxSkipFrameBackScript : setup_.maxSkipFrame, 1);
  if (n == 0) n = limit;
  if (back && n > limit) n = limit;
  // A frame on time stands for one frame.
  const int answer = std::min(n, std::max(s.skip, 1));
  // Wide: the frame time a script or a save sets may be large.
  s.accumulated = static_cast<int>(std::max(int64_t{s.accumulated} - int64_t{answer} * s.unit, -int64_t{s.unit}));
  s.taken = 1;
  return answer;
}
