// What the harnesses share: the host kept quiet, a scratch game folder made
// once and removed when the harness exits, and small pictures under the
// names a reader asks for (fuzz_game.h makes a game over such a folder).
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/graphics/screen_buffer.h"
#include "host/host_dialog.h"
#include "host/host_files.h"
#include "writers/dwq_writer.h"

// Message boxes, problem lines and developer lines are kept, not printed.
inline void FuzzQuiet() {
  HostSetBoxEcho(false);
  HostSetProblemEcho(false);
  HostSetDebugEcho(false);
}

// A back buffer of 64 x 48, made once, for the parts a harness draws.
inline void FuzzScreen() {
  static CScreenBuffer* screen = [] {
    auto* s = new CScreenBuffer;
    s->Create(64, 48, 0);
    return s;
  }();
  (void)screen;
}

// FuzzQuiet at a harness's first input.
inline void FuzzQuietOnce() {
  static const bool quiet = (FuzzQuiet(), true);
  (void)quiet;
}

inline bool FuzzWriteFile(const std::string& path, const void* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
  return true;
}

// The four bytes at `at` as a big-endian int, zeros past the end.
inline int FuzzTakeInt(const uint8_t* data, size_t size, size_t at) {
  uint32_t v = 0;
  for (size_t k = 0; k < 4; ++k) v = v << 8 | (at + k < size ? data[at + k] : 0u);
  return static_cast<int>(v);
}

// A new folder /tmp/zav-fuzz-<name>-XXXXXX, removed when the harness
// exits; "" when none could be made.
inline std::string FuzzFolder(const char* name) {
  std::string tmpl = std::string("/tmp/zav-fuzz-") + name + "-XXXXXX";
  if (!mkdtemp(tmpl.data())) return "";
  static std::vector<std::string>* made = nullptr;
  if (!made) {
    made = new std::vector<std::string>;
    std::atexit([] {
      for (const std::string& dir : *made) std::filesystem::remove_all(dir);
    });
  }
  made->push_back(tmpl);
  return tmpl;
}

// A harness's scratch folder and the folder the harness started in.
struct FuzzFolders {
  std::string dir, start;
};

// The harness's folder, made by `make` at the first input that finds none,
// the host made quiet before and the back buffer made after; null while none
// could be made.
inline const FuzzFolders* FuzzFolderOnce(std::string (*make)()) {
  static FuzzFolders folders;
  if (folders.dir.empty()) {
    FuzzQuiet();
    folders.dir = make();
    if (folders.dir.empty()) return nullptr;
    folders.start = HostCurrentFolder();
    FuzzScreen();
  }
  return &folders;
}

// A small masked picture: pixel i is colour * (i % period), its mask
// i * maskStep.
struct FuzzPicture {
  int w, h;
  uint32_t colour;
  int period, maskStep;
};

// The picture as dwq/sys/<name>.dwq of the folder, under each name.
inline void FuzzPictures(const std::string& dir, const FuzzPicture& p, const std::vector<const char*>& names) {
  HostCreateFolders((dir + "/dwq/sys").c_str());
  DwqImage img;
  img.w = p.w;
  img.h = p.h;
  for (int i = 0; i < img.w * img.h; ++i) {
    img.px.push_back(p.colour * static_cast<uint32_t>(i % p.period));
    img.mask.push_back(static_cast<uint8_t>(i * p.maskStep));
  }
  const std::vector<uint8_t> dwq = BuildDwq(DwqKind::kBmp, img);
  for (const char* name : names) FuzzWriteFile(dir + "/dwq/sys/" + name + ".dwq", dwq.data(), dwq.size());
}
