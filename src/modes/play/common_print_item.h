// The items screen: the owned items as plates of the current type, each
// showing the plate of the state its variable holds; an owned item opens on
// a click and shows its description; back closes it, or leaves with the
// restore request.
#pragma once

#include "modes/play/have_item_list.h"
#include "modes/play/item_grid_screen.h"

class CCommonPrintItem : public CItemGridScreen {
 public:
  explicit CCommonPrintItem(CGameCallBack* game);
  ~CCommonPrintItem() override;

  int Calcu() override;
  int Print() override;
  int Init() override;
  void PrintForEnterScreen() override;
  void Release();

  const CHaveItemList& Items() const { return list_; }
  // The plate picture name of an entry ("sys\" is added when it loads).
  std::string PlateName(const Entry& e) const override;

 private:
  void BuildEntryList();
  void ChangeType(int type);

  CHaveItemList list_;
  const char* suffix_ = "_2";
};
