// The owned items ("qoz\haveItem.xtx"): per item a kind, the game variable
// whose value is the item's state (0 not owned, 1 owned, 2..15 further
// states), a plate picture, and per state a name and up to 16 description
// lines. A broken item is reported by its line and left out; the others are
// read.
#pragma once

#include <string>
#include <vector>

struct ItemWords;

class CHaveItemList {
 public:
  static constexpr int kStates = 16;
  static constexpr int kLines = 16;
  static constexpr int kKinds = 256;

  struct Item {
    int number = 0;
    int kind = 0;
    std::string varName;
    std::string picture = "ta_error";
    std::string names[kStates];
    std::vector<std::string> lines[kStates];  // "" is an empty line
    int varNumber = -1;
  };

  // Reads "qoz\haveItem.xtx"; a missing file gives no items.
  CHaveItemList();
  // Reads the words given (tests, tools).
  explicit CHaveItemList(const ItemWords& words);

  int Count() const { return static_cast<int>(items.size()); }
  // The name and description of a state, or null / empty outside 0..15.
  const char* Name(int item, int state) const;
  const std::vector<std::string>* Lines(int item, int state) const;

  std::vector<Item> items;
  int kindCount[kKinds] = {};

 private:
  void Read(const ItemWords& words);
};
