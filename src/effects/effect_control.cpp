/*
 * Runs a table of layer records: the effect number in a record selects a shared effect object, and
 * the record holds the counters and rectangles passed to it. Within a frame Calcu sets the drawn
 * rectangle from the frame counter, Print draws picture and effect layer by layer from 0 up, and
 * CheckEnd and CountUp finish effects whose counter has reached the total. Saving reads the
 * snapshot while loading fills the live table, so TakeSnapshot comes before SaveRecords and
 * SaveNames, and ReSetParams after LoadRecords.
 */
#include "effects/effect_control.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "base/graphics/all_graphics.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/screen_filters.h"
#include "effects/common_effect.h"
#include "effects/effect_get.h"
#include "effects/effect_table.h"
#include "effects/wipes/effect_simple_wipe.h"
#include "effects/wipes/effect_simple_wipe_common.h"
#include "host/byte_order.h"
#include "host/host_dialog.h"

namespace {

constexpr int kEffectMae = 1;
constexpr int kEffectFill = 54;
constexpr int kEffectSimpleWipe = 59;
constexpr int kEffectBuffer = 66;
constexpr int kEffectFullAnime = 79;
constexpr int32_t kMaxLoadedCoord = 1 << 24;
// KeepDrawnPictures copies this many bytes out of a picture's name, so the two sizes must agree.
static_assert(CEffectControl::kPictureNameBytes == CPicture::kNameSize);

// The layers are drawn again; the whole-screen present is left to the
// caller's full-redraw test.
void RequestLayerRepaint() { RedrawRequest = 1; }

// p / t rounded half away from zero, t / 2 truncated.
int64_t RoundedDiv(int64_t p, int64_t t) {
  // The negative branch mirrors the positive one because integer division truncates toward zero: 5
  // / 2 gives 6 / 2 = 3, and -5 / 2 gives -(6 / 2) = -3. t must not be 0.
  if (p >= 0) return (p + t / 2) / t;
  return -((t / 2 - p) / t);
}

int32_t ClampToInt(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

void SetRect(EffectLayer& r, int first, int32_t x, int32_t y, int32_t w, int32_t h) {
  r[first] = x;
  r[first + 1] = y;
  r[first + 2] = w;
  r[first + 3] = h;
}

bool SameRect(const EffectLayer& r, int a, int b) {
  return std::equal(r.word + a, r.word + a + 4, r.word + b);
}

void CopyRect(EffectLayer& r, int to, int from) { std::copy(r.word + from, r.word + from + 4, r.word + to); }

void StoreLE(uint8_t* out, int32_t v) {
  const uint32_t u = static_cast<uint32_t>(v);
  for (int k = 0; k < 4; ++k) out[k] = static_cast<uint8_t>(u >> (8 * k));
}


}  // namespace

CEffectControl::CEffectControl(int layerExpand, const EffectAnimeSetup& anime) : anime_(anime) {
  layerCount_ = std::clamp(layerExpand, 1, kLayers);
  if (layerCount_ != layerExpand) HostDebugOutput("layerExpand out of range 1..32: held to the range\n");

  scratch_.assign(static_cast<size_t>(std::max(ScreenWidth, ScreenHeight)) * 8, 0);
  CreateEffectTable(this, effects_);

  std::memset(layers, 0, sizeof(layers));
  std::memset(snapshot, 0, sizeof(snapshot));
  std::memset(snapshotNames, 0, sizeof(snapshotNames));
  // These values hold only while the effects' Init runs below; ResetAllLayers then sets picture -1
  // and effect 0.
  for (int i = 0; i < kLayers; ++i) {
    layers[i][kLayerActive] = 0;
    layers[i][kLayerPicture] = i;
    layers[i][kLayerEffect] = -1;
  }
  for (int i = 0; i < kLayers; ++i) {
    pictures_[i] = new CPicture();
    pictures_[i]->Init();
    layerShown[i] = 1;
  }
  for (CCommonEffect* e : effects_) {
    if (e) e->Init(nullptr, -1);
  }
  ResetAllLayers();
  voicePlaying = 1;
}

CEffectControl::~CEffectControl() { Release(); }

void CEffectControl::Release() {
  if (released_) return;
  released_ = true;
  for (CPicture*& p : pictures_) {
    if (p) p->Flush();
    delete p;
    p = nullptr;
  }
  for (CCommonEffect*& e : effects_) {
    delete e;
    e = nullptr;
  }
  scratch_.clear();
  scratch_.shrink_to_fit();
}

// An out-of-range number gives the nearest picture, not null: -1 gives picture 0 and 40 gives
// picture 31.
CPicture* CEffectControl::GetLayerPicture(int n) { return pictures_[std::clamp(n, 0, kLayers - 1)]; }

CPicture* CEffectControl::GetWorkScreenPicture() {
  auto* get = dynamic_cast<CEffectGet*>(GetEffect(CEffectGet::kNumber));
  return get ? get->WorkScreen() : nullptr;
}

uint32_t* CEffectControl::GetWorkScreen() {
  CPicture* work = GetWorkScreenPicture();
  return work ? work->pixels : nullptr;
}

CCommonEffect* CEffectControl::GetEffect(int number) const {
  if (number < 0 || number >= kEffectSlots) return nullptr;
  return effects_[number];
}

// The rectangles lie one after another, four words each, and all become the whole screen. The
// last-started number and the effect's parameter words keep their values; ResetAllLayers sets the
// former to -1.
void CEffectControl::ResetLayer(int layer) {
  if (layer < 0 || layer >= kLayers) return;
  EffectLayer& r = layers[layer];
  r[kLayerActive] = 0;
  r[kLayerPicture] = -1;
  r[kLayerEffect] = 0;
  for (int first = kLayerSrc; first <= kLayerEndDst; first += 4) SetRect(r, first, 0, 0, ScreenWidth, ScreenHeight);
  r[kLayerFrame] = 0;
  r[kLayerTotal] = 0;
  r[kLayerOpaque] = IsOpaqueLayer(layer) ? 1 : 0;
}

void CEffectControl::ResetAllLayers() {
  for (int i = 0; i < kLayers; ++i) {
    ResetLayer(i);
    layers[i][kLayerLastStarted] = -1;
  }
}

// Picture -1 resets the layer. With another number the layer becomes active and, if the pixels are
// usable, all its rectangles take the picture's size: 1280 x 720 gives 0, 0, 1280, 720. Without
// usable pixels the old rectangles stay.
void CEffectControl::SetLayerPicture(int layer, int n) {
  if (layer < 0 || layer >= layerCount_) return;
  // Only -1 and real picture numbers: effects use word 1 as a layer index.
  if (n < -1 || n >= kLayers) return;
  EffectLayer& r = layers[layer];
  if (n == -1) {
    r[kLayerActive] = 0;
    ResetLayer(layer);
    return;
  }
  r[kLayerActive] = 1;
  r[kLayerPicture] = n;
  const CPicture* p = pictures_[n];
  if (p && p->PixelsUsable()) {
    for (int first = kLayerSrc; first <= kLayerEndDst; first += 4) SetRect(r, first, 0, 0, p->width, p->height);
  }
}

int CEffectControl::SetEffect(int layer, int effectNo, int count, const int32_t* params) {
  if (layer < 0 || layer >= layerCount_) return 0;
  CCommonEffect* e = GetEffect(effectNo);
  if (!e) return 0;
  // Effect 1 is accepted without touching the record, so the effect running on the layer goes on.
  if (effectNo == kEffectMae) return 1;
  const int result = e->SetParam(layers[layer], count, params, layer);
  // Written after SetParam, which can therefore still read the number of the effect started
  // before. The number is stored whatever SetParam returned.
  layers[layer][kLayerLastStarted] = effectNo;
  return result;
}

void CEffectControl::Calcu() {
  for (int i = 0; i < kLayers; ++i) {
    EffectLayer& r = layers[i];
    if (r[kLayerActive] == 0) continue;
    // Both counts are read before the effect's own Calcu, so a change it makes to them affects the
    // move only from the next call on.
    const int64_t frame = r[kLayerFrame];
    const int64_t total = r[kLayerTotal];
    if (CCommonEffect* e = GetEffect(r[kLayerEffect])) e->Calcu(r, i);
    if (r[kLayerPicture] == -1) continue;
    if (frame < total && total != 0) {
      for (int k = 0; k < 2; ++k) {
        const int64_t from = r[kLayerStartDst + k];
        const int64_t delta = static_cast<int64_t>(r[kLayerEndDst + k]) - from;
        // From 0 to 100 at frame 3 of 8 this is 300 / 8 = 37.5, rounded to 38. Only the position
        // moves; width and height are taken from the start rectangle until the end is reached.
        r[kLayerDst + k] = ClampToInt(from + RoundedDiv(frame * delta, total));
      }
      r[kLayerDst + 2] = r[kLayerStartDst + 2];
      r[kLayerDst + 3] = r[kLayerStartDst + 3];
    } else {
      CopyRect(r, kLayerDst, kLayerEndDst);
    }
  }
}

// Layers already at their total are passed over, so CountIsEnd is called here just in the step
// that reaches it. With total 60, frame 58 and n = 5 the counter stops at 60.
void CEffectControl::CountUp(int n) {
  int redraw = 0;
  for (int i = 0; i < kLayers; ++i) {
    EffectLayer& r = layers[i];
    if (r[kLayerActive] == 0 || r[kLayerEffect] == -1 || r[kLayerFrame] >= r[kLayerTotal]) continue;
    r[kLayerFrame] = ClampToInt(std::min<int64_t>(static_cast<int64_t>(r[kLayerFrame]) + n, r[kLayerTotal]));
    if (r[kLayerFrame] != r[kLayerTotal]) continue;
    if (CCommonEffect* e = GetEffect(r[kLayerEffect])) {
      if (e->CountIsEnd(r, i)) redraw = 1;
    }
  }
  if (redraw) SetFullRedraw();
}

// Jumps every counter to its total without calling CountIsEnd; that is left to CheckEnd, since
// CountUp passes over finished layers. Of the drawn rectangle only x and y move to the end
// position.
void CEffectControl::SkipAll() {
  for (EffectLayer& r : layers) r[kLayerFrame] = r[kLayerTotal];
  for (EffectLayer& r : layers) {
    if (r[kLayerActive] == 0 || r[kLayerTotal] <= 0) continue;
    r[kLayerDst] = r[kLayerEndDst];
    r[kLayerDst + 1] = r[kLayerEndDst + 1];
  }
}

// Finishes effects whose counter is at or past the total, including those with total 0, which
// CountUp skips. The active flag is not looked at for this, and a finished effect is asked again
// on each call until its number or counts change.
void CEffectControl::CheckEnd() {
  int redraw = 0;
  for (int i = 0; i < kLayers; ++i) {
    EffectLayer& r = layers[i];
    if (r[kLayerEffect] == -1 || r[kLayerFrame] < r[kLayerTotal]) continue;
    if (CCommonEffect* e = GetEffect(r[kLayerEffect])) {
      if (e->CountIsEnd(r, i)) redraw = 1;
    }
  }
  // Runs after the CountIsEnd calls, which may have changed the counts. Making start equal to end
  // marks the layer's rectangles as at rest for CheckRedraw and LayersChanged.
  for (EffectLayer& r : layers) {
    if (r[kLayerActive] == 0 || r[kLayerFrame] < r[kLayerTotal]) continue;
    CopyRect(r, kLayerStartDst, kLayerEndDst);
    CopyRect(r, kLayerStartSrc, kLayerEndSrc);
  }
  if (redraw) SetFullRedraw();
}

void CEffectControl::CheckRedraw() {
  for (const EffectLayer& r : layers) {
    if (r[kLayerActive] == 0) continue;
    const int32_t e = r[kLayerEffect];
    // A layer is at rest only with effect 0, 54 or 66 and equal start and end rectangles; one
    // layer not at rest is enough to ask for a repaint.
    if ((e != 0 && e != kEffectFill && e != kEffectBuffer) || !SameRect(r, kLayerEndDst, kLayerStartDst) ||
        !SameRect(r, kLayerEndSrc, kLayerStartSrc)) {
      RequestLayerRepaint();
      return;
    }
  }
}

bool CEffectControl::LayersChanged(int onlyShown) {
  bool moving = false;
  for (const EffectLayer& r : layers) {
    if (r[kLayerActive] == 0) continue;
    const int32_t e = r[kLayerEffect];
    if ((e != 0 && e != kEffectFill && e != kEffectBuffer) || !SameRect(r, kLayerEndDst, kLayerStartDst) ||
        !SameRect(r, kLayerEndSrc, kLayerStartSrc))
      moving = true;
  }
  // The records, the shown switches and, for each layer, its picture: which
  // one, its plane, size and contents count and its name. A still layer
  // counts its frames on to a total that stands for "until replaced"; the
  // count alone draws nothing new, so the kept copy takes the live count
  // before the compare.
  bool same = haveDrawn_ && drawnOnlyShown_ == onlyShown;
  if (same) {
    for (int i = 0; i < kLayers; ++i) drawnLayers_[i][kLayerFrame] = layers[i][kLayerFrame];
    same = std::memcmp(drawnLayers_, layers, sizeof(layers)) == 0 &&
           std::memcmp(drawnShown_, layerShown, sizeof(layerShown)) == 0 && SameDrawnPictures();
  }
  if (!same) {
    std::memcpy(drawnLayers_, layers, sizeof(layers));
    std::memcpy(drawnShown_, layerShown, sizeof(layerShown));
    drawnOnlyShown_ = onlyShown;
    KeepDrawnPictures();
    haveDrawn_ = true;
  }
  return moving || !same;
}

bool CEffectControl::SameDrawnPictures() const {
  for (int i = 0; i < kLayers; ++i) {
    const CPicture* p = pictures_[i];
    const DrawnPicture& d = drawnPictures_[i];
    if (d.picture != p) return false;
    if (!p) continue;
    if (d.pixels != p->pixels || d.width != p->width || d.height != p->height ||
        d.contentsCount != p->contentsCount || std::strncmp(d.name, p->name, sizeof(d.name)) != 0)
      return false;
  }
  return true;
}

void CEffectControl::KeepDrawnPictures() {
  for (int i = 0; i < kLayers; ++i) {
    const CPicture* p = pictures_[i];
    DrawnPicture& d = drawnPictures_[i];
    d = DrawnPicture{};
    d.picture = p;
    if (!p) continue;
    d.pixels = p->pixels;
    d.width = p->width;
    d.height = p->height;
    d.contentsCount = p->contentsCount;
    std::memcpy(d.name, p->name, sizeof(d.name));
  }
}

void CEffectControl::FrameEnd() {
  for (int i = 0; i < kLayers; ++i) {
    if (layers[i][kLayerActive] == 0) continue;
    if (CCommonEffect* e = GetEffect(layers[i][kLayerEffect])) e->FrameEnd(layers[i], i);
  }
}

void CEffectControl::PutLayer(int i) {
  EffectLayer& r = layers[i];
  if (r[kLayerActive] == 0) return;
  CCommonEffect* e = GetEffect(r[kLayerEffect]);
  if (!e) return;
  // The picture word only decides whether there is a put; the pixels come from pictures_[i], the
  // layer's own picture. CheckPut lets the effect decline the put and leave the drawing to its
  // Print.
  const bool put = r[kLayerPicture] != -1 && e->CheckPut(r, i);
  // A refusal comes before anything is drawn, so the whole put below does not draw twice.
  if (put && printInBands && e->PrintsByRows(r, i) && PutAndPrintInBands(i, *e)) return;
  if (put) {
    pictures_[i]->Blt(r[kLayerDst], r[kLayerDst + 1], r[kLayerSrc], r[kLayerSrc + 1], r[kLayerSrc + 2],
                      r[kLayerSrc + 3], IsOpaqueLayer(i) ? 0 : 1);
  }
  e->Print(r, i);
}

bool CEffectControl::PutAndPrintInBands(int i, CCommonEffect& e) {
  // Rows of a band: the screen's and the picture's rows of a band of a
  // 1920-wide screen stay within the second-level cache.
  constexpr int kBandRows = 16;
  EffectLayer& r = layers[i];
  CPicture* picture = pictures_[i];
  if (!ScreenPixels || ScreenHeight <= 0) return false;
  int dx = r[kLayerDst], dy = r[kLayerDst + 1], sx = r[kLayerSrc], sy = r[kLayerSrc + 1];
  int w = r[kLayerSrc + 2], h = r[kLayerSrc + 3];
  // The rectangle clipped as the put clips it; a clipped rectangle clips to
  // itself, so the put of any band of its rows is those rows of the whole
  // put.
  const bool drawn = picture->Clip(dx, dy, sx, sy, w, h) != 0;
  // The bands cover rows 0 to ScreenHeight - 1 only, so rows outside would be missed.
  if (drawn && (dy < 0 || int64_t{dy} + h > ScreenHeight)) return false;
  const int transparent = IsOpaqueLayer(i) ? 0 : 1;
  for (int top = 0; top < ScreenHeight; top += kBandRows) {
    const int bottom = std::min(top + kBandRows, ScreenHeight);
    // With dy = 10 and h = 20, band 0 to 16 puts 6 rows from sy, and band 16 to 32 puts 14 rows
    // from sy + 6.
    const int first = std::max(dy, top), last = std::min(dy + h, bottom);
    if (drawn && first < last) picture->Blt(dx, first, sx, sy + (first - dy), w, last - first, transparent);
    e.PrintRows(r, i, top, bottom);
  }
  return true;
}

void CEffectControl::Print(int part, int onlyShown) {
  // Part 0 draws layers 0 to 30 and any other part draws layer 31 alone, which thus lies above
  // what is drawn between the two calls.
  int first = kLayers - 1, last = kLayers - 1;
  if (part == 0) {
    first = 0;
    last = kLayers - 2;
    bool covered = false;
    for (int i = 0; i <= 3 && !covered; ++i) {
      const EffectLayer& r = layers[i];
      if (r[kLayerActive] == 0) continue;
      const int32_t e = r[kLayerEffect];
      // The fill is left out when one of layers 0 to 3 is active and has a picture under an
      // existing effect other than 66, or runs effect 54 or 79.
      covered = (r[kLayerPicture] != -1 && e != kEffectBuffer && GetEffect(e)) || e == kEffectFill ||
                e == kEffectFullAnime;
    }
    if (!covered && g_pFillScreen) g_pFillScreen->Apply(0, 0, 0);
  }
  for (int i = first; i <= last; ++i) {
    if (onlyShown == 1 && layerShown[i] == 0) continue;
    PutLayer(i);
  }
}

void CEffectControl::PrintLayers(int first, int last) {
  first = std::max(first, 0);
  last = std::min(last, kLayers - 1);
  for (int i = first; i <= last; ++i) PutLayer(i);
}

void CEffectControl::SimpleWipe(int type, CPicture* from, CPicture* to, int frame, int total) {
  auto* wipes = dynamic_cast<CEffectSimpleWipe*>(GetEffect(kEffectSimpleWipe));
  CEffectSimpleWipeCommon* wipe = wipes ? wipes->WipeObject(type) : nullptr;
  if (!wipe || !from || !to) return;
  if (from->width < ScreenWidth || from->height < ScreenHeight || to->width < ScreenWidth ||
      to->height < ScreenHeight)
    return;
  // The total is raised first so that the clamp's upper bound is never below 0: frame 70 of 60
  // becomes 60, and total 0 becomes 1.
  total = std::max(total, 1);
  wipe->Wipe(from, to, std::clamp(frame, 0, total), total, nullptr, nullptr);
}

void CEffectControl::CheckLoadedRecord(int layer) {
  EffectLayer& r = layers[layer];
  const int32_t e = r[kLayerEffect];
  if (e < -1 || e >= kEffectSlots || (e >= 0 && !effects_[e])) {
    ResetLayer(layer);
    return;
  }
  if (r[kLayerPicture] < -1 || r[kLayerPicture] >= kLayers) r[kLayerPicture] = -1;
  // Rectangles far beyond any screen mean nothing, and at the ends of the
  // integer range the blitters' edge sums would overflow.
  for (int k = kLayerSrc; k < kLayerFrame; ++k) r[k] = std::clamp(r[k], -kMaxLoadedCoord, kMaxLoadedCoord);
  // The counter runs from 0 to the total; outside it the move would be
  // extrapolated far off the screen.
  r[kLayerFrame] = std::clamp(r[kLayerFrame], 0, std::max(r[kLayerTotal], 0));
  if (e >= 0 && !effects_[e]->CheckRecord(r, layer)) ResetLayer(layer);
}

void CEffectControl::ReSetActive() {
  for (int i = 0; i < kLayers; ++i) {
    if (layers[i][kLayerActive] == 0) continue;
    if (CCommonEffect* e = GetEffect(layers[i][kLayerEffect])) e->ReSetParam(layers[i], i);
  }
}

void CEffectControl::ReSetParams() {
  // All records are checked before any effect rebuilds, so an effect that looks at another layer
  // finds it already checked.
  for (int i = 0; i < kLayers; ++i) CheckLoadedRecord(i);
  ReSetActive();
}

void CEffectControl::TakeSnapshot() {
  std::memcpy(snapshot, layers, sizeof(layers));
  for (int i = 0; i < kLayers; ++i) {
    std::memset(snapshotNames[i], 0, kNameBytes);
    const char* name = pictures_[i] ? pictures_[i]->name : "";
    // At most 254 of the 256 zeroed bytes are filled, so the name ends in at least two NULs and
    // nothing of a longer earlier name remains.
    const size_t n = strnlen(name, kNameChars);
    std::memcpy(snapshotNames[i], name, n);
  }
}

void CEffectControl::RestoreLayers() {
  std::memcpy(layers, snapshot, sizeof(layers));
  ReSetActive();
}

const char* CEffectControl::SnapshotName(int layer) const {
  return snapshotNames[std::clamp(layer, 0, kLayers - 1)];
}

size_t CEffectControl::SavedRecordBytes() const { return static_cast<size_t>(layerCount_) * kEffectLayerBytes; }

size_t CEffectControl::SaveRecords(uint8_t* out, size_t capacity) const {
  const size_t bytes = SavedRecordBytes();
  if (!out || capacity < bytes) return 0;
  for (int i = 0; i < layerCount_; ++i) {
    for (int k = 0; k < kEffectLayerWords; ++k) StoreLE(out + i * kEffectLayerBytes + k * 4, snapshot[i][k]);
  }
  return bytes;
}

size_t CEffectControl::SaveNames(uint8_t* out, size_t capacity) const {
  const size_t bytes = static_cast<size_t>(layerCount_) * kNameBytes;
  if (!out || capacity < bytes) return 0;
  std::memcpy(out, snapshotNames, bytes);
  return bytes;
}

// An empty body is valid, even with a null pointer, and just resets the layers. Of 20 records with
// a layer count of 16 the first 16 are read. The values go in unchecked, so ReSetParams must run
// before the table is used.
int CEffectControl::LoadRecords(const uint8_t* body, size_t size) {
  if ((size % kEffectLayerBytes) != 0 || (size > 0 && !body)) {
    HostDebugOutput("EFFECT chunk is not a whole number of layer records: not loaded\n");
    return 0;
  }
  ResetAllLayers();
  const size_t count = std::min(size / kEffectLayerBytes, static_cast<size_t>(layerCount_));
  for (size_t i = 0; i < count; ++i) {
    for (int k = 0; k < kEffectLayerWords; ++k) layers[i][k] = LeI32(body + i * kEffectLayerBytes + k * 4);
  }
  return 1;
}
