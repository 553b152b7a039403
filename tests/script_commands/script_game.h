// A game made in a scratch folder for the script tests: the sources are
// compiled by our compiler into "spt" (the first one is the control script
// "sys"), the settings list "game" is written from a text, and the game
// object is created as the message loop creates it. The game and its system
// file log the services the scripts reach, one short line each.
#pragma once

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstring>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/main_control.h"
#include "host/host_dialog.h"
#include "modes/story/common_print_message.h"
#include "modes/story/common_select_message.h"
#include "saves/common_system_file.h"
#include "support/scratch.h"
#include "writers/game_start.h"
#include "writers/list_writer.h"
#include "writers/scene_data_writer.h"
#include "writers/script_compiler.h"
#include "writers/script_names.h"

inline std::string Line(const char* format, ...) {
  char buf[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buf, sizeof(buf), format, args);
  va_end(args);
  return buf;
}

class CRecordingSystemFile : public CCommonSystemFile {
 public:
  explicit CRecordingSystemFile(std::vector<std::string>* log) : log_(log) {}
  void SetCGFlag(int row, int column) override {
    log_->push_back(Line("SetCGFlag %d %d", row, column));
    CCommonSystemFile::SetCGFlag(row, column);
  }
  void SetFilmFlag(int script, int n) override {
    log_->push_back(Line("SetFilmFlag %d %d", script, n));
    CCommonSystemFile::SetFilmFlag(script, n);
  }
  void SetVoiceFlag(int n) override {
    log_->push_back(Line("SetVoiceFlag %d", n));
    CCommonSystemFile::SetVoiceFlag(n);
  }
  int CountMusicPlay(int number) override {
    log_->push_back(Line("CountMusicPlay %d", number));
    return CCommonSystemFile::CountMusicPlay(number);
  }
  void SetAchievementValue(int index, int value) override {
    if (value != 0 || index == 0) log_->push_back(Line("SetAchievementValue %d %d", index, value));
    CCommonSystemFile::SetAchievementValue(index, value);
  }
  void SetMovieFlag(int group, int n) override {
    log_->push_back(Line("SetMovieFlag %d %d", group, n));
    CCommonSystemFile::SetMovieFlag(group, n);
  }
  void SetCharaVoiceFlag(int bit, int on) override {
    log_->push_back(Line("SetCharaVoiceFlag %d %d", bit, on));
    CCommonSystemFile::SetCharaVoiceFlag(bit, on);
  }

 private:
  std::vector<std::string>* log_;
};

class CRecordingGame : public ScreenTableGame {
 public:
  CRecordingGame(CCommonSystemFile* file, std::vector<std::string>* log)
      : ScreenTableGame(nullptr, file, 800, 600, 32), log_(log) {}

  // The message and choice screens in place of the modes of the table.
  void InstallStoryScreens() {
    delete modes_[9];
    delete modes_[10];
    modes_[9] = new CCommonSelectMessage(this);
    modes_[10] = new CCommonPrintMessage(this);
  }
  void SetCurrentModeForTest(int mode) { currentMode_ = mode; }
  void SetSceneReplayForTest(int on) { sceneReplay_ = on; }
  void BindUserCommand(int command, int mode) {
    userCommandIndex_[userCommandCount_] = command;
    userCommandMode_[userCommandCount_] = mode;
    ++userCommandCount_;
  }

  int debug = 0;

  void PlayBGM(int n, int loop, int volume, int fade, int option) override {
    log_->push_back(Line("PlayBGM %d %d %d %d %d", n, loop, volume, fade, option));
  }
  void StopBGM(int fade) override { log_->push_back(Line("StopBGM %d", fade)); }
  void SetFrameTime(int ms) override {
    log_->push_back(Line("SetFrameTime %d", ms));
    CGame::SetFrameTime(ms);
  }
  void RestoreFrameTime() override {
    log_->push_back("RestoreFrameTime");
    CGame::RestoreFrameTime();
  }
  void CaptureScreen() override {
    log_->push_back("CaptureScreen");
    CGame::CaptureScreen();
  }
  void OnScriptValue(int value) override { log_->push_back(Line("OnScriptValue %d", value)); }
  void SetShiftSkip(int flag) override {
    log_->push_back(Line("SetShiftSkip %d", flag));
    CGame::SetShiftSkip(flag);
  }
  void UserHook1(int command, int count, int* values) override {
    log_->push_back(Line("UserHook1 %d %d %d", command, count, count > 0 ? values[0] : 0));
  }
  void UserHook2(int command, int count, int* values) override {
    log_->push_back(Line("UserHook2 %d %d %d", command, count, count > 0 ? values[0] : 0));
  }
  void SaveAtClose() override { log_->push_back("SaveAtClose"); }
  void SetSystemParam(int number, int value) override {
    log_->push_back(Line("SetSystemParam %d %d", number, value));
    CGame::SetSystemParam(number, value);
  }
  void SetMessageRead(int message, int script) override {
    log_->push_back(Line("SetMessageRead %d %d", message, script));
    CGame::SetMessageRead(message, script);
  }
  int IsDebug() override { return debug; }

 private:
  std::vector<std::string>* log_;
};

using ScriptSources = std::vector<std::pair<std::string, std::string>>;

struct ScriptGame {
  // The control script alone.
  explicit ScriptGame(const std::string& sys, const std::string& settings = "")
      : ScriptGame(ScriptSources{{"sys", sys}}, settings) {}
  // sources: (name, text); the first is the control script. settings: the
  // words of "init\game.xtx".
  // files: further data files (path, bytes) written before the game starts.
  ScriptGame(const ScriptSources& sources, const std::string& settings, const ScriptSources& files = {},
             bool story_screens = true) {
    HostSetBoxEcho(false);
    HostSetDebugEcho(false);
    dir.Write("init/game.xtx", settings + "\r\n");
    dir.Write("init/mainControl.xtx", "\r\n");
    for (const char* list : {"spt/selist.xtx", "spt/charaname.xtx", "spt/facelist.xtx", "spt/bgmlist.xtx",
                             "qoz/systemse.xtx", "init/miniGame.xtx", "init/PrintMessage.xtx",
                             "init/SelectMessage.xtx", "init/optionButton.xtx", "init/gameMouse.xtx",
                             "init/messageCursor.xtx", "init/messageWindow.xtx", "qoz/sceneVoice.xtx"})
      dir.Write(list, "\r\n");
    // A scene table of one scene: the control script from its first label.
    dir.Write("spt/scene.dat", SceneDataBytes({{SceneTableEntry{0, {1}}}}));
    for (const auto& [path, bytes] : files) dir.Write(path, bytes);
    std::vector<ScriptSource> s;
    for (const auto& [name, text] : sources) s.push_back({name, name + ".zs", text});
    std::string errors;
    EXPECT_TRUE(BuildScripts(dir.Path(), s, &errors)) << errors;
    // Sources without variables get a list of the special names only.
    if (!Exists("spt/var.fxf")) {
      WriteListFile(dir.Path() + "/spt/var.fxf", SpecialVarListText(), true);
    }
    for (const char* list : {"spt/command.xtx", "spt/function.xtx"})
      if (!Exists(list)) WriteListFile(dir.Path() + "/" + list, "-\r\n", false);
    file = std::make_unique<CRecordingSystemFile>(&log);
    file->Load(0);
    game = std::make_unique<CRecordingGame>(file.get(), &log);
    game->SetMainControl(&main_control);
    g_pGame = game.get();
    game->GeneralCreate();
    if (story_screens) game->InstallStoryScreens();
    boxes = HostTakeBoxes();
    log.clear();
  }
  ScriptGame(const ScriptGame&) = delete;
  ScriptGame& operator=(const ScriptGame&) = delete;
  ~ScriptGame() {
    game.reset();
    g_pGame = nullptr;
    HostTakeBoxes();
    HostTakeDebugLines();
  }
  bool Exists(const char* rel) const {
    FILE* f = std::fopen((dir.Path() + "/" + rel).c_str(), "rb");
    if (f) std::fclose(f);
    return f != nullptr;
  }
  // The script runs as the frame runs it: the run flag, then the loop.
  void Run() {
    game->SetScriptRunFlag(1);
    game->ScriptLoop();
  }
  ScriptLevelState& State() { return game->ScriptState(); }
  CCommonPrintMessage* Message() { return dynamic_cast<CCommonPrintMessage*>(game->ModeObject(10)); }
  CCommonSelectMessage* Choice() { return dynamic_cast<CCommonSelectMessage*>(game->ModeObject(9)); }
  int Var(const char* name) { return game->GetVar(game->GetVarNumber(name)); }

  ScratchDir dir;
  std::vector<std::string> log;
  std::vector<HostBoxRecord> boxes;
  CMainControl main_control;
  std::unique_ptr<CRecordingSystemFile> file;
  std::unique_ptr<CRecordingGame> game;
};
