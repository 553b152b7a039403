// Effect 137: the background animation of numbered "bg\bganime" pictures,
// kept decoded in a cache of screen-sized pictures (made with the effects
// when the game's "animeEffectEnable" is set). A restart on a layer whose
// last effect was this one cross-fades from the picture drawn last.
#pragma once

#include <memory>
#include <vector>

#include "effects/common_effect.h"

class CPicture;

class CEffectAnimation : public CCommonEffect {
 public:
  static constexpr int kNumber = 137;
  static constexpr int kMostBuffers = 1024;
  explicit CEffectAnimation(CEffectControl* control);
  ~CEffectAnimation() override;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  int CountIsEnd(EffectLayer& record, int layer) override;
  void Calcu(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int GetKind() override;
  int QueryA() override;
  int CheckRecord(EffectLayer& record, int layer) override;

  // Cache picture `index` held to the cache; null without a cache.
  CPicture* BufferPicture(int index);
  int BufferCount() const { return static_cast<int>(cache_.size()); }
  int LastDrawn() const { return lastDrawn_; }

  // The configuration screen's animation stop: non-zero shows every
  // background animation at its first picture.
  static int32_t animationStop;

 private:
  bool Load(CPicture* picture, int32_t number);

  std::vector<std::unique_ptr<CPicture>> cache_;
  std::unique_ptr<CPicture> crossfade_;
  bool paletted_ = false;
  int32_t lastDrawn_ = 0;
};

// The cache picture the game object hands to other screens
// (CGameCallBack::GetAnimeBufferValue); null when there is no cache.
CPicture* GetAnimeBufferPicture(CEffectControl* control, int index);
