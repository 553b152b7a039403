// A tiny game that idles on one screen, made in a temporary folder by our
// own writers: the boot screen hands over to the logo screen, whose back
// script shows one full-screen picture and waits. The caller removes the
// folder. IdleHeadlessGame runs it on the headless backend, frame by frame,
// as the message loop does (for the frame benchmark and the tests).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "writers/dwq_writer.h"
#include "writers/headless_game.h"
#include "writers/list_writer.h"
#include "writers/scene_data_writer.h"
#include "writers/script_compiler.h"


inline std::string MakeIdleGame(int kWidth, int kHeight) {
  const std::string dir = MakeGameFolder("idle");
  WriteListFile(dir + "/init/nothing.xtx", "nextMode logo", false);
  WriteListFile(dir + "/init/logo.xtx", "backScriptFlag 1 backScriptName logo backScriptLoopFlag 1", false);
  WriteGameFile(dir + "/spt/scene.dat", SceneDataBytes({{SceneTableEntry{1, {1}}}}));
  DwqImage img;
  img.w = kWidth;
  img.h = kHeight;
  img.px.resize(static_cast<size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      img.px[static_cast<size_t>(y) * kWidth + x] = static_cast<uint32_t>((x * 255 / kWidth) << 16 | (y * 255 / kHeight) << 8 | 128);
  WriteGameFile(dir + "/dwq/bg/bg01.dwq", BuildDwq(DwqKind::kPng, img));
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
struct IdleHeadlessGame : HeadlessGame {
  explicit IdleHeadlessGame(int width = 800, int height = 600)
      : IdleHeadlessGame(MakeIdleGame(width, height), width, height) {}
  // Another game's folder (it is removed with the object), with input.
  IdleHeadlessGame(const std::string& folder, int width, int height, const HostHeadlessOptions& options = {})
      : HeadlessGame(folder, width, height, {options, false, {}}) {
    Frames(40);
  }
};
