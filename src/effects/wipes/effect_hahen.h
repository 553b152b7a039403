// Effect 81: the layer's picture breaks into the fragments of a mesh (the
// built-in pattern, a generated grid or a split file) that fly away from a
// centre point and fall. Meshes are built once per key and kept; the
// fragments' velocities follow the last start.
#pragma once

#include <cstddef>
#include <vector>

#include "effects/common_effect.h"
#include "effects/wipes/shatter_pattern.h"

class CEffectHahen : public CCommonEffect {
 public:
  static constexpr int kNumber = 81;
  explicit CEffectHahen(CEffectControl* control);
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  void ReSetParam(EffectLayer& record, int layer) override;

  struct Key {
    int32_t type, a, b, c, d;
    bool operator==(const Key&) const = default;
  };
  // The cached mesh of a key, or null.
  const ShatterMesh* FindMesh(const Key& key) const;
  size_t CachedMeshes() const { return cache_.size(); }

 private:
  struct Cached {
    Key key;
    ShatterMesh mesh;
  };
  struct Fragment {
    float vx, vy, g;
  };
  const ShatterMesh& BuildMesh(const Key& key);

  std::vector<Cached> cache_;
  std::vector<Fragment> fragments_;
};
