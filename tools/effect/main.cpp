// zav-effect: renders layers with screen effects through the real effect
// manager, frame by frame, as the story screen runs it, and writes every
// frame (or one contact sheet) as PNG.
//
//   zav-effect [--size WxH] [--seed S] --layer L:PICTURE.png[:mask] ...
//              [--move L:X0,Y0,X1,Y1 ...] [--mouse X0,Y0,X1,Y1] --effect L:NUMBER[:P1,P2,...][@FRAME] ...
//              --frames N [--sheet [--columns C] [--shrink K] [--pick F1,F2,...]] OUT
//
// Without --sheet frame k goes to OUT followed by k in four digits and
// ".png"; with --sheet OUT is the sheet's file name, and --pick keeps only
// the listed frames (counted from 0) in it. An effect with @FRAME
// starts before that frame is computed (as a script command run after the
// previous frame's drawing); without it, before frame 0. --mouse moves the
// mouse position the effects read in a line over the frames.
//
// It runs as the game does in the folder it is started in: the data files
// effects load (background animations, movie frames, sprite sheets, split
// files) come from there, and that folder's "game" list gives
// "animeEffectEnable", "animeBufferMax" and "animeBufferDepth".
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/files/file_access.h"
#include "base/graphics/picture.h"
#include "base/lists/list_atoi.h"
#include "base/lists/name_list.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/game_random.h"
#include "writers/picture_fill.h"
#include "writers/png_io.h"
#include "writers/tool_args.h"

namespace {

struct LayerArg {
  int layer;
  std::string path;
  bool mask;
};
struct EffectArg {
  int layer, number, frame;
  std::vector<int32_t> params;
};
struct MoveArg {
  int layer;
  int x0, y0, x1, y1;
};

const ToolInfo kTool{
    "zav-effect",
    "usage: zav-effect [--size WxH] [--seed S] --layer L:PICTURE.png[:mask] ...\n"
    "                  [--move L:X0,Y0,X1,Y1 ...] [--mouse X0,Y0,X1,Y1] --effect L:NUMBER[:P1,P2,...][@FRAME] ...\n"
    "                  --frames N [--sheet [--columns C] [--shrink K] [--pick F1,F2,...]] OUT\n"
    "  renders the layers through the effect manager, frame by frame (OUT a folder of\n"
    "  PNG frames, or one PNG with --sheet)\n"};

int Usage(const char* why) { return ToolUsageError(kTool, why); }

bool ParseList(const std::string& s, std::vector<int32_t>* out) {
  out->clear();
  if (s.empty()) return true;
  size_t start = 0;
  while (true) {
    const size_t comma = s.find(',', start);
    int v = 0;
    if (!ParseToolNumber(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start), -2147483647L - 1,
                  2147483647L, &v))
      return false;
    out->push_back(v);
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
}

bool ParseLayerNumber(const std::string& s, int* layer) { return ParseToolNumber(s, 0, CEffectControl::kLayers - 1, layer); }

bool ParseLayer(const std::string& s, LayerArg* a) {
  const size_t colon = s.find(':');
  if (colon == std::string::npos || !ParseLayerNumber(s.substr(0, colon), &a->layer)) return false;
  a->path = s.substr(colon + 1);
  a->mask = false;
  if (a->path.size() > 5 && a->path.compare(a->path.size() - 5, 5, ":mask") == 0) {
    a->path.resize(a->path.size() - 5);
    a->mask = true;
  }
  return !a->path.empty();
}

bool ParseEffect(std::string s, EffectArg* a) {
  a->frame = 0;
  const size_t at = s.rfind('@');
  if (at != std::string::npos) {
    if (!ParseToolNumber(s.substr(at + 1), 0, 100000000, &a->frame)) return false;
    s.resize(at);
  }
  const size_t c1 = s.find(':');
  if (c1 == std::string::npos || !ParseLayerNumber(s.substr(0, c1), &a->layer)) return false;
  const size_t c2 = s.find(':', c1 + 1);
  const std::string number = s.substr(c1 + 1, c2 == std::string::npos ? std::string::npos : c2 - c1 - 1);
  if (!ParseToolNumber(number, -1, 255, &a->number)) return false;
  return ParseList(c2 == std::string::npos ? "" : s.substr(c2 + 1), &a->params);
}

bool ParseMove(const std::string& s, MoveArg* m) {
  const size_t colon = s.find(':');
  std::vector<int32_t> v;
  if (colon == std::string::npos || !ParseLayerNumber(s.substr(0, colon), &m->layer) ||
      !ParseList(s.substr(colon + 1), &v) || v.size() != 4)
    return false;
  m->x0 = v[0];
  m->y0 = v[1];
  m->x1 = v[2];
  m->y1 = v[3];
  return true;
}

// The animation settings of the "game" list of the current folder, when
// it has one (absent keys keep their defaults).
EffectAnimeSetup ReadAnimeSetup() {
  EffectAnimeSetup setup;
  FILE* probe = OpenGameFile("init\\game.xtx");
  if (!probe) probe = OpenGameFile("init2\\game.fxf");
  if (!probe) return setup;
  std::fclose(probe);
  CNameList list(512);
  if (!list.LoadInit("game")) return setup;
  auto read = [&](const char* key, int* field) {
    const int i = list.SearchName(key);
    if (i >= 0 && list.GetName(i + 1)) *field = ListAtoi(list.GetName(i + 1));
  };
  read("animeEffectEnable", &setup.enable);
  read("animeBufferMax", &setup.bufferMax);
  read("animeBufferDepth", &setup.bufferDepth);
  return setup;
}

// The script's move command: start and end destination of the layer.
void ApplyMove(CEffectControl& c, const MoveArg& m) {
  EffectLayer& r = c.layers[m.layer];
  r[15] = r[7] = m.x0;
  r[16] = r[8] = m.y0;
  r[23] = m.x1;
  r[24] = m.y1;
  r[25] = r[17];
  r[26] = r[18];
}

// A grid of frames, each shrunk by k (nearest pixel), with a 2-pixel gap.
bool WriteSheet(const std::string& path, const std::vector<std::vector<uint32_t>>& frames, int w, int h, int columns,
                int k) {
  const int tw = std::max(w / k, 1), th = std::max(h / k, 1), gap = 2;
  const int n = static_cast<int>(frames.size());
  columns = std::clamp(columns, 1, std::max(n, 1));
  const int rows = (n + columns - 1) / columns;
  const int sw = columns * tw + (columns + 1) * gap, sh = rows * th + (rows + 1) * gap;
  std::vector<uint32_t> sheet(static_cast<size_t>(sw) * sh, 0x00404040);
  for (int i = 0; i < n; ++i) {
    const int ox = gap + (i % columns) * (tw + gap), oy = gap + (i / columns) * (th + gap);
    for (int y = 0; y < th; ++y)
      for (int x = 0; x < tw; ++x)
        sheet[static_cast<size_t>(oy + y) * sw + ox + x] = frames[i][static_cast<size_t>(y * k) * w + x * k];
  }
  return WritePngXrgb(path, sw, sh, sheet.data(), sw);
}

}  // namespace

int main(int argc, char** argv) {
  if (const int rc = ToolCommonOptions(kTool, argc, argv); rc >= 0) return rc;
  int width = 640, height = 480, frames = -1, columns = 0, shrink = 1, seed = 1;
  bool sheet = false;
  std::vector<LayerArg> layerArgs;
  std::vector<EffectArg> effectArgs;
  std::vector<MoveArg> moveArgs;
  std::vector<int32_t> pick, mouse;
  std::string out;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&](std::string* v) {
      if (i + 1 >= argc) return false;
      *v = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--size") {
      const size_t x = next(&v) ? v.find('x') : std::string::npos;
      if (x == std::string::npos || !ParseToolNumber(v.substr(0, x), 1, 8192, &width) ||
          !ParseToolNumber(v.substr(x + 1), 1, 8192, &height))
        return Usage("--size takes WxH");
    } else if (a == "--seed") {
      if (!next(&v) || !ParseToolNumber(v, 0, 2147483647L, &seed)) return Usage("--seed takes a number");
    } else if (a == "--layer") {
      LayerArg l;
      if (!next(&v) || !ParseLayer(v, &l)) return Usage("--layer takes L:PICTURE.png[:mask]");
      layerArgs.push_back(l);
    } else if (a == "--effect") {
      EffectArg e;
      if (!next(&v) || !ParseEffect(v, &e)) return Usage("--effect takes L:NUMBER[:P1,P2,...][@FRAME]");
      effectArgs.push_back(e);
    } else if (a == "--move") {
      MoveArg m;
      if (!next(&v) || !ParseMove(v, &m)) return Usage("--move takes L:X0,Y0,X1,Y1");
      moveArgs.push_back(m);
    } else if (a == "--frames") {
      if (!next(&v) || !ParseToolNumber(v, 1, 100000, &frames)) return Usage("--frames takes a count");
    } else if (a == "--sheet") {
      sheet = true;
    } else if (a == "--columns") {
      if (!next(&v) || !ParseToolNumber(v, 1, 1000, &columns)) return Usage("--columns takes a count");
    } else if (a == "--mouse") {
      if (!next(&v) || !ParseList(v, &mouse) || mouse.size() != 4) return Usage("--mouse takes X0,Y0,X1,Y1");
    } else if (a == "--pick") {
      if (!next(&v) || !ParseList(v, &pick) || pick.empty()) return Usage("--pick takes frame numbers");
    } else if (a == "--shrink") {
      if (!next(&v) || !ParseToolNumber(v, 1, 64, &shrink)) return Usage("--shrink takes a factor");
    } else if (!a.empty() && a[0] == '-') {
      return Usage(("unknown option " + a).c_str());
    } else if (out.empty()) {
      out = a;
    } else {
      return Usage("more than one OUT");
    }
  }
  if (frames < 1) return Usage("--frames is required");
  if (out.empty()) return Usage("OUT is required");
  if (!ToolOutputFolder(kTool, out)) return 1;
  const int64_t shown = pick.empty() ? frames : static_cast<int64_t>(pick.size());
  if (sheet && static_cast<int64_t>(width / shrink) * (height / shrink) * shown > 400000000)
    return Usage("the sheet would be too large: use --shrink");

  CScreenBuffer screen;
  screen.Create(width, height, 0);
  if (!ScreenPixels) {
    std::fprintf(stderr, "zav-effect: no memory for a %dx%d screen\n", width, height);
    return 1;
  }
  GameSrand(static_cast<uint32_t>(seed));
  auto control = std::make_unique<CEffectControl>(CEffectControl::kLayers, ReadAnimeSetup());
  for (const LayerArg& l : layerArgs) {
    if (!LoadPictureFromPng(control->GetLayerPicture(l.layer), l.path, l.mask)) {
      std::fprintf(stderr, "zav-effect: cannot read %s\n", l.path.c_str());
      return 1;
    }
    control->SetLayerPicture(l.layer, l.layer);
  }
  for (const MoveArg& m : moveArgs) ApplyMove(*control, m);

  std::vector<std::vector<uint32_t>> kept;
  const size_t pixels = static_cast<size_t>(width) * height;
  for (int f = 0; f < frames; ++f) {
    for (const EffectArg& e : effectArgs) {
      if (e.frame != f) continue;
      int ok = 0;
      if (e.number == -1) {
        control->ResetLayer(e.layer);
        ok = 1;
      } else {
        ok = control->SetEffect(e.layer, e.number, static_cast<int>(e.params.size()), e.params.data());
      }
      if (!ok) std::fprintf(stderr, "zav-effect: effect %d refused on layer %d at frame %d\n", e.number, e.layer, f);
    }
    if (!mouse.empty()) {
      const int64_t span = std::max(frames - 1, 1);
      control->mouseX = static_cast<int32_t>(mouse[0] + (int64_t{mouse[2]} - mouse[0]) * f / span);
      control->mouseY = static_cast<int32_t>(mouse[1] + (int64_t{mouse[3]} - mouse[1]) * f / span);
    }
    CScreenBuffer::ClearDirtyRects();
    control->Calcu();
    control->FrameEnd();
    control->CheckRedraw();
    control->Print(0, 1);
    control->Print(1, 1);
    if (sheet) {
      if (pick.empty() || std::find(pick.begin(), pick.end(), f) != pick.end())
        kept.emplace_back(ScreenPixels, ScreenPixels + pixels);
    } else {
      char suffix[32];
      std::snprintf(suffix, sizeof suffix, "%04d.png", f);
      if (!WritePngXrgb(out + suffix, width, height, ScreenPixels, width)) {
        std::fprintf(stderr, "zav-effect: cannot write %s%s\n", out.c_str(), suffix);
        return 1;
      }
    }
    control->CheckEnd();
    control->CountUp(1);
  }
  if (sheet) {
    if (columns == 0) {
      const int shown = static_cast<int>(kept.size());
      columns = 1;
      while (columns * columns < shown) ++columns;
    }
    if (!WriteSheet(out, kept, width, height, columns, shrink)) {
      std::fprintf(stderr, "zav-effect: cannot write %s\n", out.c_str());
      return 1;
    }
  }
  control.reset();
  return 0;
}
