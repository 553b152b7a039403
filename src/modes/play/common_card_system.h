// The card table (mode 45): per card three switches kept as bits of game
// variables (shown, enabled, may be put on the table) that the screen's
// script functions set and clear, and a fixed test layout of the first four
// cards with their power marks over stripes. Its step never leaves: a script
// or the game switches to another mode.
#pragma once

#include <memory>
#include <vector>

#include "core/common_general.h"
#include "parts/status/card_picture.h"

class CCardBar;
class CCardPowerPrint;
class CCommonButton;
class CPicture;

class CCommonCardSystem : public CCommonGeneral {
 public:
  enum { kAppear = 0, kEnable = 1, kOnOk = 2, kSwitches = 3 };
  // Cards 1..32 own a bit of each switch variable.
  static constexpr int kSwitchCards = 32;

  explicit CCommonCardSystem(CGameCallBack* game);
  ~CCommonCardSystem() override;

  int Function(int type, int count, int* args) override;
  int Calcu() override;
  int Print() override;
  int Init() override;
  void Release();

  int CardCount() const { return cardCount_; }
  bool Flag(int sw, int card) const { return flags_[sw][static_cast<size_t>(card)] != 0; }
  int SwitchVar(int sw) const { return var_[sw]; }
  int PowerMax() const { return powerMax_; }
  const CardPowerTables& Tables() const { return tables_; }
  CCardPicture* Card(int i) const { return cards_[static_cast<size_t>(i)].get(); }
  CCardPowerPrint* Power() const { return power_.get(); }

 private:
  int cardCount_ = 1;
  int levelMax_ = 1;
  int control_[kSwitches] = {};
  int var_[kSwitches] = {-1, -1, -1};
  std::vector<char> flags_[kSwitches];
  int powerMax_ = 10;
  int powerMaxVar_ = -1;
  CardPowerTables tables_;
  std::vector<std::unique_ptr<CCardPicture>> cards_;
  std::unique_ptr<CCardPowerPrint> power_;
  std::unique_ptr<CCardBar> bar_;
  std::unique_ptr<CCommonButton> ok_;
  std::unique_ptr<CPicture> okPicture_;
};
