// A tiny game that idles on one screen, made in a temporary folder by our
// own writers: the boot screen hands over to the logo screen, whose back
// script shows one full-screen picture and waits. The caller removes the
// folder. IdleHeadlessGame runs it on the headless backend, frame by frame,
// as the message loop does (for the frame benchmark and the tests).
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/main_control.h"
#include "base/files/file_access.h"
#include "core/game.h"
#include "host/headless/headless_backend.h"
#include "host/host_dialog.h"
#include "host/host_files.h"
#include "host/host_window.h"
#include "saves/common_system_file.h"
#include "writers/dwq_writer.h"
#include "writers/list_writer.h"
#include "writers/scene_data_writer.h"
#include "writers/script_compiler.h"

inline void WriteIdleGameFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

inline std::string MakeIdleGame(int kWidth, int kHeight) {
  char tmpl[] = "/tmp/zav-bench-XXXXXX";
  const std::string dir = mkdtemp(tmpl);
  WriteListFile(dir + "/init/game.xtx", "frameTime 50", false);
  WriteListFile(dir + "/init/nothing.xtx", "nextMode logo", false);
  WriteListFile(dir + "/init/logo.xtx", "backScriptFlag 1 backScriptName logo backScriptLoopFlag 1", false);
  // The lists every start reads, empty, and a scene table: a missing one
  // is reported in a box.
  for (const char* list :
       {"init/mainControl", "init/title", "init/opening", "init/load", "init/save", "init/BackLog", "init/Config",
        "init/ListenBGM", "init/PrintCG", "init/PrintMessage", "init/SelectCG", "init/SelectMessage",
        "init/SelectMovie", "init/SelectMovieChara", "init/SelectScene", "init/SelectSceneChara", "init/SystemMenu",
        "init/miniGame", "init/omake", "init/optionButton", "init/selectcgchara", "init/CodecError",
        "qoz/systemse", "qoz/sceneVoice", "spt/bgmlist", "spt/charaname", "spt/command", "spt/facelist", "spt/function", "spt/selist"})
    WriteListFile(dir + "/" + list + ".xtx", "", false);
  WriteIdleGameFile(dir + "/spt/scene.dat", SceneDataBytes({{SceneTableEntry{1, {1}}}}));
  DwqImage img;
  img.w = kWidth;
  img.h = kHeight;
  img.px.resize(static_cast<size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      img.px[static_cast<size_t>(y) * kWidth + x] = static_cast<uint32_t>((x * 255 / kWidth) << 16 | (y * 255 / kHeight) << 8 | 128);
  WriteIdleGameFile(dir + "/dwq/bg/bg01.dwq", BuildDwq(DwqKind::kPng, img));
  std::vector<ScriptSource> sources = {
      {"sys", "sys.zs", "var idle = 0\nend\n"},
      {"logo", "logo.zs", "sys 0x33330015 0, \"bg01\"\nsys 0x33330013 0, 1\nwait 200\n"},
  };
  std::string errors;
  if (!BuildScripts(dir, sources, &errors)) std::fprintf(stderr, "%s\n", errors.c_str());
  return dir;
}

// The idle game made and started in its folder, past the boot screen and
// the logo screen's fade; the folder goes with the object.
struct IdleHeadlessGame {
  explicit IdleHeadlessGame(int width = 800, int height = 600) {
    dir = MakeIdleGame(width, height);
    old = HostCurrentFolder();
    HostSetCurrentFolder(dir.c_str());
    HostHeadlessOptions options;
    HostUseHeadless(options);
    HostSetBoxEcho(false);
    InitArchive();
    window.reset(HostCreateWindow());
    window->Create("", 0, 0, width, height);
    window->Show(true);
    mainControl.windowFit.gameWidth = mainControl.windowFit.realWidth = mainControl.windowFit.fitWidth = width;
    mainControl.windowFit.gameHeight = mainControl.windowFit.realHeight = mainControl.windowFit.fitHeight = height;
    systemFile.Load(0);
    game = std::make_unique<CGame>(window.get(), &systemFile, width, height, 32);
    g_pGame = game.get();
    game->SetMainControl(&mainControl);
    game->GeneralCreate();
    game->PostCreate();
    game->CopyExpansionOptions();
    for (int i = 0; i < 40; ++i) Frame();
  }
  ~IdleHeadlessGame() {
    game.reset();
    g_pGame = nullptr;
    window.reset();
    ReleaseArchive();
    HostSetCurrentFolder(old.c_str());
    std::filesystem::remove_all(dir);
  }
  IdleHeadlessGame(const IdleHeadlessGame&) = delete;
  IdleHeadlessGame& operator=(const IdleHeadlessGame&) = delete;
  // One frame: the window's messages, then the frame step.
  void Frame() {
    HostMessage msg;
    while (window->PollEvent(&msg)) game->WindowProc(window.get(), msg.message, msg.wParam, msg.lParam);
    game->GameFrame(50);
    window->FrameDone();
  }
  std::string dir, old;
  std::unique_ptr<CHostWindow> window;
  CMainControl mainControl;
  CCommonSystemFile systemFile;
  std::unique_ptr<CGame> game;
};
