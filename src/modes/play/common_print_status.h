// The status screen: one or more status graphs over named game variables,
// read at entry and growing in over "effectTime" frames, over a background;
// the back button leaves for the opener with the restore request.
#pragma once

#include <memory>
#include <vector>

#include "modes/play/play_screen.h"
#include "parts/status/status_graph.h"

class CTextDrawer;

class CCommonPrintStatus : public CPlayScreen {
 public:
  explicit CCommonPrintStatus(CGameCallBack* game);
  ~CCommonPrintStatus() override;

  int Calcu() override;
  int Print() override;
  int Init() override;
  void PrintForEnterScreen() override;
  void Release();

  int SetCount() const { return static_cast<int>(graphs_.size()); }
  CStatusGraph& Graph(int k) { return *graphs_[static_cast<size_t>(k)]; }
  int EffectTime() const { return effectTime_; }
  int Counter() const { return counter_; }

 private:
  CTextDrawer* printer_ = nullptr;
  std::vector<std::unique_ptr<CStatusGraph>> graphs_;
  int effectTime_ = 0;
  int counter_ = 0;
};
