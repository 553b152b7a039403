#include "effects/wipes/effect_hahen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/effect_ease.h"
#include "effects/effect_picture.h"
#include "effects/wipes/polygon_scan.h"
#include "effects/wipes/shatter_mesh_builder.h"
#include "host/host_dialog.h"

namespace {

uint32_t Blend(uint32_t s, uint32_t d, uint32_t a) {
  uint32_t out = 0;
  for (int c = 0; c < 32; c += 8) out |= ((((s >> c) & 0xFF) * a + ((d >> c) & 0xFF) * (256 - a)) / 256) << c;
  return out;
}

int32_t Times256(int32_t v) { return static_cast<int32_t>(std::clamp<int64_t>(int64_t{v} * 256, INT32_MIN, INT32_MAX)); }

}  // namespace

CEffectHahen::CEffectHahen(CEffectControl* control) : CCommonEffect(control, kDrawsLayer | kRedrawsAtEnd) {
  cache_.reserve(10);
  cache_.push_back({Key{0, 0, 0, 0, 0}, BuiltInShatterMesh(ScreenWidth, ScreenHeight)});
}

const ShatterMesh* CEffectHahen::FindMesh(const Key& key) const {
  for (const Cached& c : cache_)
    if (c.key == key) return &c.mesh;
  return nullptr;
}

const ShatterMesh& CEffectHahen::BuildMesh(const Key& key) {
  const int W = ScreenWidth, H = ScreenHeight;
  ShatterMesh mesh;
  bool built = false;
  if (key.type == 1) {
    built = BuildShatterGrid(key.a, key.b, key.c, W, H, &mesh);
  } else if (key.type == 2) {
    const SplitFileResult got = ReadShatterSplitFile(key.a, W, H, &mesh);
    char name[64];
    std::snprintf(name, sizeof name, "qoz\\hahen%d.xtx", key.a);
    // "分割" (split) in Shift-JIS.
    if (got == SplitFileResult::kMissing) HostMessageBox("\x95\xaa\x8a\x84" "File Not Found", name);
    if (got == SplitFileResult::kInvalid) HostMessageBox("\x95\xaa\x8a\x84" "File Format Error", name);
    built = got == SplitFileResult::kRead;
  }
  // Anything else, and a missing or bad file, gets the built-in pattern
  // under the key asked for, so each key reports once.
  if (!built) mesh = cache_.front().mesh;
  HostDebugOutput("\n\nCreate New Bunkatus!!\n");
  if (cache_.size() == cache_.capacity()) cache_.reserve(cache_.size() + 10);
  cache_.push_back({key, std::move(mesh)});
  return cache_.back().mesh;
}

// Words: 29 frames, 30 speed percent, 31 gravity percent, 32/33 centre,
// 34 drift frames, 35 drift speed (thousandths), 36/37 time ease mode and
// period, 38/39 opacity at the end and the start, 40/41 opacity ease mode
// and period, 42 mesh type, 43-46 the mesh's key values.
int CEffectHahen::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 18);
  const int32_t total = p.Get(1, 20);
  r[kLayerTotal] = total;
  r[29] = total;
  p.Store(r, 2, {100, 100, ScreenWidth / 2, ScreenHeight / 2, 0});
  r[35] = std::min(p.Get(7, 100), total);
  p.Store(r, 8, {0, 0, 100});
  p.Store(r, 11, {r[38], 0, 0, 0});
  for (int k = 15; k <= 18; ++k) r[28 + k] = p.Get(k, 0);
  if (r[42] == 0) std::fill(r.word + 43, r.word + 47, 0);
  if (r[42] == 2) std::fill(r.word + 44, r.word + 47, 0);
  r[kLayerActive] = 1;
  r[kLayerEffect] = kNumber;
  r[kLayerFrame] = 0;

  const Key key{r[42], r[43], r[44], r[45], r[46]};
  const ShatterMesh* mesh = FindMesh(key);
  if (!mesh) mesh = &BuildMesh(key);
  if (fragments_.size() < mesh->polygons.size()) fragments_.resize(mesh->polygons.size());
  for (size_t i = 0; i < mesh->polygons.size(); ++i) {
    const std::vector<int>& poly = mesh->polygons[i];
    int64_t sx = 0, sy = 0;
    for (int v : poly) {
      sx += mesh->points[static_cast<size_t>(v)].x;
      sy += mesh->points[static_cast<size_t>(v)].y;
    }
    const double dx = static_cast<double>(sx / static_cast<int64_t>(poly.size()) - r[32]);
    const double dy = static_cast<double>(sy / static_cast<int64_t>(poly.size()) - r[33]);
    const double d = std::max(std::sqrt(dx * dx + dy * dy), 1.0);
    const double speed = (d / 200 + 1) * r[30] * 0.01 * 30;
    const double theta = std::atan2(dy, dx);
    fragments_[i] = {static_cast<float>(std::cos(theta) * speed), static_cast<float>(std::sin(theta) * speed),
                     static_cast<float>(r[31] * 0.01)};
  }
  return 1;
}

void CEffectHahen::ReSetParam(EffectLayer& r, int layer) {
  int32_t words[18];
  std::copy(r.word + 29, r.word + 47, words);
  SetParam(r, 18, words, layer);
}

void CEffectHahen::Print(EffectLayer& r, int layer) {
  if (layer == -1 || !ScreenPixels) return;
  CPicture* picture = control_->GetLayerPicture(layer);
  if (!PictureHasPixels32(picture)) return;
  const ShatterMesh* mesh = FindMesh(Key{r[42], r[43], r[44], r[45], r[46]});
  if (!mesh) return;
  const int W = ScreenWidth, H = ScreenHeight;
  const int frame = r[kLayerFrame], total = r[kLayerTotal];
  const float t = static_cast<float>(EffectEase(frame, total, 0, total, r[37], r[36]));
  // The opacity on a scale of 256, held there.
  const uint32_t a = static_cast<uint32_t>(std::clamp(EffectEase(frame, total, Times256(r[39]), Times256(r[38]), r[41], r[40]) / 100, 0, 256));
  if (a == 0) return;
  const float drift = static_cast<float>(r[34]);
  const float K = static_cast<float>(r[35]) * std::min(t, drift) * 0.001f;
  const float F = std::max(t - drift, 0.0f);
  const size_t pieces = std::min(mesh->polygons.size(), fragments_.size());
  for (size_t i = 0; i < pieces; ++i) {
    const Fragment& f = fragments_[i];
    const float X = f.vx * (K + F), Y = f.vy * (K + F) + f.g * 0.5f * F * F;
    if (!(X >= -W && X <= 2.0f * W && Y >= -H && Y <= 2.0f * H)) continue;
    const int ox = static_cast<int>(X + 0.5f), oy = static_cast<int>(Y + 0.5f);
    const std::vector<int>& poly = mesh->polygons[i];
    int left = W, right = -W, top = H, bottom = -H;
    for (int v : poly) {
      const ShatterPoint& q = mesh->points[static_cast<size_t>(v)];
      left = std::min(left, q.x);
      right = std::max(right, q.x);
      top = std::min(top, q.y);
      bottom = std::max(bottom, q.y);
    }
    if (left + ox >= W || right + ox < 0 || top + oy >= H || bottom + oy < 0) continue;
    // A piece's spans end before its right edge and its rows before its
    // bottom vertex, so that neighbours share no pixel; a mesh can only
    // place the screen's far edges on its last column and row, so a piece
    // that reaches them covers them too.
    ScanPolygon(mesh->points, poly, bottom >= H - 1, [&](int y, int xl, int xr) {
      const int dy = y + oy;
      // Rows and columns on the screen, pixels inside the picture.
      if (dy < 0 || dy >= H || y < 0 || y >= picture->height) return;
      const int end = xr >= W - 1 && xr > xl ? W : xr;
      const int from = std::max({xl, -ox, 0}), to = std::min({end, W - ox, picture->width});
      const uint32_t* src = picture->pixels + static_cast<int64_t>(y) * picture->width;
      uint32_t* dst = ScreenPixels + static_cast<int64_t>(dy) * W + ox;
      for (int x = from; x < to; ++x) dst[x] = a == 256 ? src[x] : Blend(src[x], dst[x], a);
    });
  }
}
