// The load screen (mode 5, list "load"): the slots that can be loaded, a
// load sound and voice on the choice, the exit fade, then the load and the
// game's re-entry into the saved mode. It also performs the game's quick
// load.
#pragma once

#include <vector>

#include "core/screen_services.h"
#include "modes/loadsave/common_load_save.h"

class CCommonLoad : public CCommonLoadSave, public CQuickLoader {
 public:
  static constexpr int kMode = 5;

  explicit CCommonLoad(CGameCallBack* game);
  ~CCommonLoad() override;

  int Init() override;
  // The exit hook, after the exit fade.
  void ExitDone() override;
  int Execute(int index) override;
  int ChooseSlot(int index) override;
  int RefuseSlot(int index) override;
  // 1 when the quick slot was loaded, 0 when it holds nothing loadable or
  // could not be read (nothing changed then).
  int QuickLoad() override;
  int CanQuickLoad() override;

  int Loaded() const { return loaded_; }

 private:
  int loadSound_ = 1;
  int cannotLoadSound_ = -1;
  std::vector<const char*> loadVoices_, cannotLoadVoices_;
  int confirmed_ = 0;
  int loaded_ = 0;
};
