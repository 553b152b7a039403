/*
 * Plays a numbered series of background pictures. SetParam fills the layer's words and notes
 * whether this effect ran there last; Print then turns the frame count into a picture number,
 * loads that picture into a cache slot and draws it, blended with the previous run's last picture
 * during the opening frames. In preload mode Print only loads, one picture per call. The cache and
 * the number drawn last belong to the effect object, so all layers running it share them.
 */
#include "effects/motion/effect_animation.h"

#include <algorithm>
#include <cstdio>

#include "base/graphics/picture.h"
#include "effects/effect_control.h"
#include "effects/effect_ease.h"
#include "effects/motion/motion_draw.h"
#include "host/host_dialog.h"

int32_t CEffectAnimation::animationStop = 0;

CEffectAnimation::CEffectAnimation(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {
  const EffectAnimeSetup& setup = control->AnimeSetup();
  // Leaves the cache empty and crossfade_ null; Print and BufferPicture test for the empty cache
  // before touching either.
  if (setup.enable == 0) return;
  paletted_ = setup.bufferDepth != 32;
  // The planes are allocated by the first load into each picture.
  const int count = std::clamp(setup.bufferMax, 1, kMostBuffers);
  for (int i = 0; i < count; ++i) {
    cache_.push_back(std::make_unique<CPicture>());
    cache_.back()->Init();
  }
  crossfade_ = std::make_unique<CPicture>();
  crossfade_->Init();
}

CEffectAnimation::~CEffectAnimation() = default;

// Words: 29 frames, 30 pictures, 31 and 43 the first picture's number, 32
// loop, 33 frames per picture, 34 cross-fade frames, 35 first cache slot, 36
// preload, 37-39/41/45 kept, 40 preload step, 42 cross-fade from the
// picture drawn last, 44 its number.
int CEffectAnimation::SetParam(EffectLayer& r, int count, const int32_t* params, int layer) {
  const EffectParams p(count, params, 17);
  p.Store(r, 1, {20, 4, 0, 1, 1, 5, 0, 0});
  for (int k = 9; k <= 11; ++k) r[28 + k] = p.Get(k, 0);
  r[41] = p.Get(13, 0);
  r[43] = r[31];
  p.Store(r, 16, {0, 0});
  r[40] = 0;
  // Has to follow the parameter stores, because word 44 is overwritten here with the number drawn
  // last.
  if (r[kLayerLastStarted] == kNumber) {
    r[42] = 1;
    r[44] = lastDrawn_;
    HostDebugOutput("---- found old effect ----\n");
  } else {
    r[42] = 0;
  }
  CheckRecord(r, layer);
  Start(r, kNumber, r[29]);
  return 1;
}

int CEffectAnimation::CheckRecord(EffectLayer& r, int) {
  // Words 30 and 33 serve as divisors, so neither may be 0. Word 30 is settled first because it
  // bounds word 40.
  r[30] = std::max(r[30], 1);
  r[33] = std::max(r[33], 1);
  r[40] = std::clamp(r[40], 0, r[30] - 1);
  return 1;
}

int CEffectAnimation::GetKind() { return 2; }
int CEffectAnimation::QueryA() { return 1; }

void CEffectAnimation::Calcu(EffectLayer& r, int) {
  // A following start must not cross-fade from a preload.
  if (r[36] != 0) r[kLayerLastStarted] = 0;
}

int CEffectAnimation::CountIsEnd(EffectLayer& r, int) {
  // A looping run of 99999 frames or more goes back to frame 0, and so to its first picture.
  if (r[36] == 0 && r[32] != 0 && r[kLayerTotal] >= 99999) r[kLayerFrame] = 0;
  return 0;
}

CPicture* CEffectAnimation::BufferPicture(int index) {
  if (cache_.empty()) return nullptr;
  return cache_[static_cast<size_t>(std::clamp(index, 0, BufferCount() - 1))].get();
}

bool CEffectAnimation::Load(CPicture* picture, int32_t number) {
  char name[32];
  std::snprintf(name, sizeof name, "bg\\bganime%d", number);
  return picture->LoadDWQ(name, paletted_ ? 1 : 0) != 0 && picture->PixelsUsable();
}

void CEffectAnimation::Print(EffectLayer& r, int layer) {
  if (cache_.empty()) return;
  const int32_t frame = r[kLayerFrame], total = r[kLayerTotal];
  const int32_t pictures = std::max(r[30], 1);
  // With 4 pictures of 5 frames, frame 23 gives 4: looping wraps it to 0, otherwise it holds at 3.
  int32_t i = frame / std::max(r[33], 1);
  i = r[32] != 0 ? i % pictures : std::min(i, pictures - 1);
  const bool preload = r[36] != 0;
  if (preload) {
    i = std::clamp(r[40], 0, pictures - 1);
    // Advanced before the load, so a picture that fails to load does not hold up the ones after
    // it.
    r[40] = (i + 1) % pictures;
  }
  if (animationStop != 0 || i < 0) i = 0;
  const int32_t number = static_cast<int32_t>(std::clamp<int64_t>(int64_t{r[31]} + i, INT32_MIN, INT32_MAX));
  // Pictures past the end of the cache share its last slot: with 8 slots, first slot 6 and i = 3,
  // slot 7 is used.
  CPicture* pic = BufferPicture(static_cast<int>(std::clamp<int64_t>(int64_t{r[35]} + i, 0, BufferCount() - 1)));
  if (!Load(pic, number) || preload) return;
  lastDrawn_ = number;

  const int64_t d = EffectEase(frame, total, 0, 10000, 0, 0);
  const int x = HoldToInt(r[15] + (int64_t{r[23]} - r[15]) * d / 10000);
  const int y = HoldToInt(r[16] + (int64_t{r[24]} - r[16]) * d / 10000);
  // The old picture is loaded only during the fade; if that fails, the new one is drawn plainly
  // below.
  if (r[42] != 0 && r[34] > 0 && frame < r[34] && Load(crossfade_.get(), r[44])) {
    // Falls from 100 as frames pass: with 5 fade frames, frame 2 gives 60 against 40.
    const int p = static_cast<int>(std::clamp<int64_t>(100 - int64_t{frame} * 100 / r[34], 0, 100));
    if (paletted_)
      crossfade_->ChangeTransLucentBlt2(x, y, 0, 0, crossfade_->width, crossfade_->height, p, 100 - p, pic, 0, 0);
    else
      crossfade_->ChangeTransLucentBlt(x, y, 0, 0, crossfade_->width, crossfade_->height, p, 100 - p, pic, 0, 0);
    return;
  }
  pic->Blt(x, y, 0, 0, pic->width, pic->height, IsOpaqueLayer(layer) ? 0 : 1);
}

CPicture* GetAnimeBufferPicture(CEffectControl* control, int index) {
  // The cast also yields null when the effect is absent or of another type.
  auto* animation = control ? dynamic_cast<CEffectAnimation*>(control->GetEffect(CEffectAnimation::kNumber)) : nullptr;
  return animation ? animation->BufferPicture(index) : nullptr;
}
