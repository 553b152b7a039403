// Layer pictures from the script: the path from the picture's name, the
// variants picked by a variable or by the rename variable, loading into the
// layer's picture and attaching it.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/graphics/picture.h"
#include "core/game_call_back.h"
#include "effects/effect_control.h"
#include "host/host_dialog.h"

namespace {

// The picture loader's path of a name: its first two characters, a
// backslash, the name ("bg01" is "bg\bg01").
std::string PlainPath(const char* name) {
  const std::string n(name);
  return n.substr(0, 2) + "\\" + n;
}

}  // namespace

void CGameCallBack::LoadLayerPicture(int layer, const char* name) {
  if (SkippingScreen() || !name || !effectControl_) return;
  // Only the layers the game has.
  if (layer < 0 || layer >= effectControl_->LayerCount()) return;
  const std::string plain = PlainPath(name);
  std::string variant = plain;
  const int picker = script_.layerVariable[layer];
  if (picker != 0) {
    const int v = GetVar(picker);
    if (v > 1) variant = plain + "__" + std::to_string(v);
  }
  if (renameLayerVar_ >= 0 && (script_.renameLayerMask >> layer & 1u)) {
    const int r = GetVar(renameLayerVar_);
    if (r > 0) {
      if (r < setup_.renameTagNumber && renameTags_) {
        // Tag r is "renameTag%d" with r, kept from the first slot on.
        const char* tag = renameTags_[r - 1];
        variant = tag[0] != '\0' ? plain + tag : plain + std::to_string(r);
      } else {
        variant = plain + "__" + std::to_string(r);
      }
    }
  }
  script_.lastLoadedLayer = layer;
  CPicture* picture = effectControl_->GetLayerPicture(layer);
  if (!picture) return;
  const int lock = layerFlags_[layer];
  const char* caption = "SystemCommand LOADDWQ ERROR";
  if (lock & kLayerLockPicture) {
    // The layer keeps the picture it has.
  } else if (!picture->LoadDWQ(variant.c_str(), 0)) {
    if (variant != plain && setup_.varControlLoadDWQErrorPrint) {
      HostMessageBox(caption, variant.c_str());
    } else if (variant == plain || !picture->LoadDWQ(plain.c_str(), 0)) {
      HostMessageBox(caption, plain.c_str());
    }
  }
  EffectLayer& r = effectControl_->layers[layer];
  int32_t place[8];
  std::copy(r.word + kLayerStartDst, r.word + kLayerStartDst + 4, place);
  std::copy(r.word + kLayerEndDst, r.word + kLayerEndDst + 4, place + 4);
  effectControl_->SetLayerPicture(layer, layer);
  if (lock & kLayerLockPlace) {
    std::copy(place, place + 4, r.word + kLayerStartDst);
    std::copy(place + 4, place + 8, r.word + kLayerEndDst);
    std::copy(place, place + 4, r.word + kLayerDst);
  }
}

void CGameCallBack::PreloadLayerPicture(int layer, const char* name) {
  if (SkippingScreen() || !name || !effectControl_) return;
  if (layer < 0 || layer >= effectControl_->LayerCount()) return;
  const std::string plain = PlainPath(name);
  CPicture* picture = effectControl_->GetLayerPicture(layer);
  if (picture && !picture->LoadDWQ(plain.c_str(), 0)) HostMessageBox("SystemCommand PRELOADDWQ ERROR", plain.c_str());
}
