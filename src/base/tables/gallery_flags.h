// The seen flags the gallery tables read and set. They live in the system
// file, which sits above this layer; the game object hands the tables an
// adapter over it, tests a recorder of their own.
#pragma once

class CGalleryFlags {
 public:
  virtual ~CGalleryFlags() = default;
  virtual int CheckSceneFlag(int scene, int flag) const = 0;
  virtual void SetSceneFlag(int scene, int flag) = 0;
  virtual int CheckCGFlag(int row, int column) const = 0;
  virtual void SetCGFlag(int row, int column) = 0;
};

// The percentage of every gallery: seen x 100 / total, but 1 when that is 0
// and something was seen, 99 when it reaches 100 and something was not; so 0
// means none and 100 all. A total below 1 counts as 1.
inline int GalleryPercent(int seen, int total) {
  if (total < 1) total = 1;
  if (seen < 0) seen = 0;
  int p = static_cast<int>(static_cast<long long>(seen) * 100 / total);
  if (p == 0 && seen > 0) p = 1;
  if (p >= 100 && seen < total) p = 99;
  if (p > 100) p = 100;
  return p;
}
