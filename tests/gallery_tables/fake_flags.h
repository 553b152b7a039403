// Seen flags kept in sets, with every set call recorded.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "base/tables/gallery_flags.h"

// Answers the gallery's seen queries from memory, so a test starts with nothing seen and needs no
// save data.
class FakeFlags : public CGalleryFlags {
 public:
  int CheckSceneFlag(int scene, int flag) const override { return scene_.count({scene, flag}) ? 1 : 0; }
  void SetSceneFlag(int scene, int flag) override {
    scene_.insert({scene, flag});
    sceneSets.push_back({scene, flag});
  }
  int CheckCGFlag(int row, int column) const override { return cg_.count({row, column}) ? 1 : 0; }
  void SetCGFlag(int row, int column) override {
    cg_.insert({row, column});
    cgSets.push_back({row, column});
  }
  // Calls in the order made, repeats included. Clearing a log unsees nothing, since the checks
  // read the private sets.
  std::vector<std::pair<int, int>> sceneSets;
  std::vector<std::pair<int, int>> cgSets;

 private:
  std::set<std::pair<int, int>> scene_;
  std::set<std::pair<int, int>> cg_;
};
