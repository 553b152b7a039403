#include "parts/anime_picture.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <new>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/lists/setup_list.h"
#include "parts/floating_layer_back.h"
#include "parts/part_math.h"

namespace {

CPicture* LoadSys(const char* name) {
  CPicture* p = new (std::nothrow) CPicture;
  if (!p) return nullptr;
  p->Init();
  char path[300];
  std::snprintf(path, sizeof path, "sys\\%s", name ? name : "");
  p->LoadDWQ(path, 0);
  return p;
}

// Copies the cell of `from` at (sx, sy), w x h, into `cell` with a mask
// made as the plain draw sees the picture: 0 where it shows its colour key
// or lies outside its valid rectangle, 255 elsewhere. False when the planes
// cannot be had.
bool KeyedCell(const CPicture& from, int64_t sx, int64_t sy, int w, int h, CPicture* cell) {
  cell->Init();
  if (!cell->Resize(w, h) || !cell->mask) return false;
  const bool palette = from.is8Bit != 0;
  const int64_t left = std::max<int64_t>(from.validLeft, 0), right = std::min<int64_t>(from.validRight, from.width);
  const int64_t top = std::max<int64_t>(from.validTop, 0), bottom = std::min<int64_t>(from.validBottom, from.height);
  for (int r = 0; r < h; ++r) {
    uint32_t* out = cell->pixels + int64_t{r} * w;
    uint8_t* m = cell->mask + int64_t{r} * w;
    const int64_t row = sy + r;
    for (int c = 0; c < w; ++c) {
      const int64_t col = sx + c;
      out[c] = 0;
      m[c] = 0;
      if (row < top || row >= bottom || col < left || col >= right) continue;
      const int64_t at = row * from.width + col;
      if (palette) {
        const uint8_t index = from.IndexBytes()[at];
        if (index == from.KeyIndex()) continue;
        out[c] = from.palette[index];
      } else {
        if (from.pixels[at] == from.Key()) continue;
        out[c] = from.pixels[at];
      }
      m[c] = 255;
    }
  }
  cell->loaded = 1;
  cell->maskValid = 1;
  return true;
}

// The cross-fade of two cells of a picture without a mask. Its colour key is
// see-through in the plain draw, so here too: the part of the two cells on
// the screen is taken with masks made from the key, and the masked blend
// leaves the screen where both are see-through and lays a cell that is
// there alone over it at its share. Where both are there it gives the
// unmasked blend's colours.
void KeyedCrossFade(const CPicture& picture, int x, int y, int w, int h, int ax, int ay, int bx, int by,
                    int percent) {
  if (!picture.loaded || !picture.PixelsUsable() || (picture.is8Bit && !picture.palette)) return;
  const ScreenRect& clip = ScreenClip;
  const int64_t l = std::max<int64_t>(x, clip.left), t = std::max<int64_t>(y, clip.top);
  const int64_t r = std::min<int64_t>(int64_t{x} + w, clip.right), b = std::min<int64_t>(int64_t{y} + h, clip.bottom);
  if (l >= r || t >= b) return;
  const int cw = static_cast<int>(r - l), ch = static_cast<int>(b - t);
  CPicture shown, next;
  if (!KeyedCell(picture, int64_t{ax} + (l - x), int64_t{ay} + (t - y), cw, ch, &shown) ||
      !KeyedCell(picture, int64_t{bx} + (l - x), int64_t{by} + (t - y), cw, ch, &next))
    return;
  shown.ChangeTransLucentBlt(static_cast<int>(l), static_cast<int>(t), 0, 0, cw, ch, percent, 100 - percent, &next, 0,
                             0);
}

}  // namespace

void AnimePictureKeys::Read(CNameList* l, const char* name) {
  CSetupList s(l);
  char key[300];
  auto get = [&](int* field, const char* format) {
    std::snprintf(key, sizeof key, format, name);
    s.GetInt(field, key);
  };
  std::snprintf(key, sizeof key, "filename%s", name);
  s.GetString(&fileName, key);
  get(&anime.pattern, "%sPattern");
  get(&anime.speed, "%sSpeed");
  get(&anime.type, "%sType");
  get(&sizeX, "%sSizeX");
  get(&sizeY, "%sSizeY");
  get(&x, "%sPrintX");
  get(&y, "%sPrintY");
  // Frame sizes become divisors (the columns) and blit sizes.
  sizeX = std::max(sizeX, 1);
  sizeY = std::max(sizeY, 1);
}

int AnimeColumns(const CPicture* picture, int frame_width) {
  if (!picture) return 1;
  return std::max(picture->width / std::max(frame_width, 1), 1);
}

void PrintAnimeFrames(CPicture* picture, int x, int y, int w, int h, int columns, const AnimeFrame& f) {
  if (!picture) return;
  columns = std::max(columns, 1);
  const int ax = PartInt(int64_t{f.shown % columns} * w), ay = PartInt(int64_t{f.shown / columns} * h);
  const int bx = PartInt(int64_t{f.next % columns} * w), by = PartInt(int64_t{f.next / columns} * h);
  if (f.percent == 100)
    picture->Blt(x, y, ax, ay, w, h, 1);
  else if (f.percent == 0)
    picture->Blt(x, y, bx, by, w, h, 1);
  else if (picture->MaskUsable())
    picture->ChangeTransLucentBlt(x, y, ax, ay, w, h, f.percent, 100 - f.percent, picture, bx, by);
  else
    KeyedCrossFade(*picture, x, y, w, h, ax, ay, bx, by, f.percent);
}

namespace {

// The keys of the picture `name` read into a part's own fields.
template <class Part>
void ReadAnimeKeys(Part* part, CNameList* list, const char* name) {
  AnimePictureKeys k;
  k.Read(list, name);
  part->anime = k.anime;
  part->sizeX = k.sizeX;
  part->sizeY = k.sizeY;
  part->x = k.x;
  part->y = k.y;
  part->fileName = k.fileName;
}

}  // namespace

// --- CAnimePicture -------------------------------------------------------------

CAnimePicture::~CAnimePicture() { delete picture; }

void CAnimePicture::LoadSetup(const char* name, CNameList* l) {
  ReadSetup(name, l);
  LoadPicture();
}

void CAnimePicture::ReadSetup(const char* name, CNameList* l) {
  list = l;
  ReadAnimeKeys(this, l, name);
  cycle = AnimeCycleLength(anime);
  once = AnimeIsOnce(anime.type) ? 1 : 0;
  count = 0;
}

void CAnimePicture::LoadPicture() {
  delete picture;
  picture = LoadSys(fileName);
  columns = AnimeColumns(picture, sizeX);
}

void CAnimePicture::Print(int px, int py) {
  AddDirtyRect(px, py, sizeX, sizeY);
  PrintAnimeFrames(picture, px, py, sizeX, sizeY, columns, AnimeFrameAt(anime, count));
}

void CAnimePicture::Advance(int d) { count = AnimeAdvance(anime, count, d); }

// --- CBackScriptAnime ----------------------------------------------------------

CBackScriptAnime::CBackScriptAnime(CNameList* l, const char* name, CPicture* back, CFloatingLayerBack* st, int sl,
                                   int ld)
    : background(back), load(ld), list(l), store(st), slot(sl) {
  ReadAnimeKeys(this, l, name);
  CSetupList s(l);
  char key[300];
  std::snprintf(key, sizeof key, "%sVarName", name ? name : "");
  s.GetString(&varName, key);
  int mustAllPrint = 0, backScript = 0;
  s.GetInt(&mustAllPrint, "mustAllPrint");
  s.GetInt(&backScript, "backScriptFlag");
  restoreBackground = back && !mustAllPrint && !backScript ? 1 : 0;
  cycle = AnimeCycleLength(anime);
  once = AnimeIsOnce(anime.type) ? 1 : 0;
  if (store && slot >= 0) store->GetBuffer(slot, sizeX, sizeY);
  if (load) {
    picture = LoadSys(fileName);
    columns = AnimeColumns(picture, sizeX);
  }
}

CBackScriptAnime::~CBackScriptAnime() {
  if (load) delete picture;
}

void CBackScriptAnime::SetPicture(CPicture* p) {
  if (load) delete picture;
  load = 0;
  picture = p;
  columns = AnimeColumns(picture, sizeX);
}

void CBackScriptAnime::Print(int value, int no_background, int px, int py) {
  if (value != current) {
    current = value;
    count = 0;
  }
  if (current <= 0) return;
  if (!no_background) {
    if (restoreBackground && background) background->Blt(px, py, px, py, sizeX, sizeY, 0);
    if (store) store->SaveBack(slot, px, py);
  }
  AddDirtyRect(px, py, sizeX, sizeY);
  AnimeFrame f = AnimeFrameAt(anime, count);
  const long long run = static_cast<long long>(std::max(anime.pattern, 1)) * (current - 1);
  f.shown = static_cast<int>(std::min<long long>(f.shown + run, 0x7FFFFFFF));
  f.next = static_cast<int>(std::min<long long>(f.next + run, 0x7FFFFFFF));
  PrintAnimeFrames(picture, px, py, sizeX, sizeY, columns, f);
  count = AnimeAdvance(anime, count, 1);
}
