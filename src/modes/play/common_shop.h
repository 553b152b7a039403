// The shop: items on sale as plates of the current type with their price,
// a new-item mark until the player has opened them once and a sold-out
// mark; an opened item can be bought with "ok" for points a game variable
// holds, which adds one to its count variable.
#pragma once

#include <memory>
#include <vector>

#include "modes/play/item_grid_screen.h"
#include "modes/play/shop_item_list.h"
#include "parts/window/number_font.h"

class CCommonButton;

class CCommonShop : public CItemGridScreen {
 public:
  static constexpr int kSeenGroup = 32;

  explicit CCommonShop(CGameCallBack* game);
  ~CCommonShop() override;

  int Calcu() override;
  int Print() override;
  int Init() override;
  void PrintForEnterScreen() override;
  void Release();

  std::string PlateName(const Entry& e) const override;
  // Buys the item of entry e: nothing when it is sold out or the points
  // read at entry are below its price.
  void Buy(const Entry& e);

  const CShopItemList& Items() const { return list_; }
  int Points() const { return points_; }
  bool Seen(int item) const;
  bool SoldOut(const Entry& e) const;
  CCommonButton* OkButton() const { return ok_.get(); }
  CCommonButton* CancelButton() const { return cancel_.get(); }

 private:
  void BuildEntryList();
  void Close();
  void MarkSeen(int item);
  int VarOf(const std::string& name);

  CShopItemList list_;
  int canSelectLimit_ = 0;
  int canSelectNoPoint_ = 0;
  const char* notAppearName_ = "ta_noshopitem";
  int pointVar_ = -1;
  int points_ = 0;
  std::vector<int> seenVars_;  // one per 32 items, -1: none
  std::vector<char> seen_;
  int newMark_ = 0, newMarkX_ = 0, newMarkY_ = 0;
  int soldOutMark_ = 0, soldOutX_ = 0, soldOutY_ = 0;
  CPicture* newMarkPicture_ = nullptr;      // borrowed from the picture list
  CPicture* soldOutPicture_ = nullptr;
  int pointX_ = 400, pointY_ = 550, priceX_ = 50, priceY_ = 0;
  CNumberFont pointFont_, priceFont_;
  std::unique_ptr<CCommonButton> ok_, cancel_;
};
