// The shop's items: per item a kind, a price, a purchase limit (0 or less:
// none), a name, a plate picture, the variable that puts it on sale, the
// variable counting purchases ("@" words: no variable) and up to 16
// description lines. A broken item is reported by its line and left out;
// the others are read.
#pragma once

#include <string>
#include <vector>

struct ItemWords;

class CShopItemList {
 public:
  static constexpr int kLines = 16;
  static constexpr int kKinds = 256;

  struct Item {
    int number = 0;
    int kind = 0;
    int price = 1;
    int limit = 1;
    std::string name;
    std::string picture = "ta_error";
    std::string appearVarName;  // starts with "@": none
    std::string countVarName;
    std::vector<std::string> lines;  // "" is an empty line
    int appearVar = -1;
    int countVar = -1;
  };

  // "qoz\shopItem.fxf" (byte-inverted) with invert, else the plain
  // "zavdir\shopItem.txt"; a missing file gives no items.
  explicit CShopItemList(bool invert);
  explicit CShopItemList(const ItemWords& words);

  int Count() const { return static_cast<int>(items.size()); }

  std::vector<Item> items;
  int kindCount[kKinds] = {};

 private:
  void Read(const ItemWords& words);
};
