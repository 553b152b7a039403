// The falling field shared by the snow and petal effects: sprites in size
// classes that fall with a sideways sway, bigger (nearer) ones faster. The
// field lives in the effect object, not in a layer record, so every layer
// that runs the effect draws the same field, each its share of the size
// classes; the field moves once per frame, at the first Print after
// FrameEnd.
#pragma once

#include <vector>

#include "base/graphics/picture.h"
#include "effects/common_effect.h"

class CParticleField : public CCommonEffect {
 public:
  // One particle, ten words in this order.
  struct Particle {
    int32_t sizeClass, column, screenX, screenY, worldX, worldY, stepX, stepY, phase, period;
  };

  // The constants of one kind of field.
  struct Kind {
    int count;
    int classes;
    const int* sizes;      // by class: sprite size and depth
    const int* sheetRows;  // by class: the y of its sprites in the sheet
    int firstPeriod;       // sway periods firstPeriod..firstPeriod + 9
    const char* sheet;     // first choice, loaded as 32-bit
    const char* fallback;  // loaded keeping its palette
    const char* missing;   // the box when both are missing (UTF-8)
  };

  CParticleField(CEffectControl* control, const Kind& kind);
  ~CParticleField() override;

  void FrameEnd(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;

  bool Loaded() const { return loaded_; }
  const std::vector<Particle>& Particles() const { return particles_; }

 protected:
  static constexpr int kSwayRows = 10;
  static constexpr int kSwayColumns = 40;

  virtual void BuildTables() = 0;
  virtual void Spawn(int index) = 0;
  // Moves one particle by a frame (the sway step and the fall).
  virtual void Step(Particle& p) = 0;
  // The sprite's column in the sheet.
  virtual int Column(const Particle& p) const = 0;
  // The classes lo..hi and the number of particles (in index order) this
  // layer draws.
  virtual void Share(const EffectLayer& r, int* lo, int* hi, int* count) const = 0;

  void Project(Particle& p) const;
  // A new particle's place: the start position (x, y) on the screen, in
  // 1/40 pixel, into the world of its size class, and projected.
  void PlaceAt(Particle& p, int32_t x, int32_t y) const;
  void SpawnAll();
  // X and Y of a start position on the screen in 1/40 pixel: one draw when
  // the range fits the generator, else two.
  static int32_t StartPosition(int range, bool twoDraws);

  int Size(const Particle& p) const { return kind_.sizes[p.sizeClass]; }
  int32_t& Sway(int table, const Particle& p) {
    return sway_[table][p.period - kind_.firstPeriod][p.phase];
  }

  Kind kind_;
  std::vector<Particle> particles_;
  int32_t sway_[2][kSwayRows][kSwayColumns] = {};
  CPicture sheet_;
  bool loaded_ = false;
  bool moved_ = false;

 private:
  void Move();
  void LoadSheet();
};
