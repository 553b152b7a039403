// The owned-item and shop item files: states and their sections, lines and
// their limits, and broken items reported by line and left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modes/play/have_item_list.h"
#include "modes/play/item_words.h"
#include "modes/play/shop_item_list.h"
#include "support/scratch.h"

namespace {

// Splits text held in memory, so path is set by hand because no file is read.
ItemWords Words(const std::string& text) {
  ItemWords w;
  w.path = "test";
  w.Split(text.data(), text.size());
  return w;
}

TEST(ItemWords, WordsKeepTheLineTheyStartOn) {
  const ItemWords w = Words("a b,c\r\n\n  d\te,\nf");
  ASSERT_EQ(w.Count(), 6u);
  EXPECT_EQ(w.words, (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
  EXPECT_EQ(w.lines, (std::vector<int>{1, 1, 1, 3, 3, 4}));
  struct Case {
    const char* word;
    bool number;
  };
  // A sign is accepted only with a digit after it, and one letter anywhere makes the word no
  // number.
  for (const Case c : {Case{"12", true}, {"-3", true}, {"+0", true}, {"1a", false}, {"-", false}, {"", false},
                       {"x", false}}) {
    EXPECT_EQ(IsWholeNumber(c.word), c.number) << c.word;
  }
}

TEST(HaveItemList, StatesTakeStateOnesDescriptionUnlessTheyHaveTheirOwn) {
  // An item is its % number, kind, variable, picture and first name, then the lines of state 1. A
  // word starting with ! opens the section of the next state and gives its name, so "!Sharp
  // sharp1" is state 2 with one line.
  CHaveItemList list(Words("%1 2 sword ta_sword Sword line1 @ line3 !Sharp sharp1\n"
                           "%7 3 key ta_key Key\n"));
  ASSERT_EQ(list.Count(), 2);
  const CHaveItemList::Item& a = list.items[0];
  EXPECT_EQ(a.number, 1);
  EXPECT_EQ(a.kind, 2);
  EXPECT_EQ(a.varName, "sword");
  EXPECT_EQ(a.picture, "ta_sword");
  EXPECT_STREQ(list.Name(0, 1), "Sword");
  EXPECT_STREQ(list.Name(0, 2), "Sharp");
  // State 3 has no section: the first name and state 1's lines.
  EXPECT_STREQ(list.Name(0, 3), "Sword");
  // A lone @ stands for an empty line, so the description keeps three lines.
  EXPECT_EQ(*list.Lines(0, 3), (std::vector<std::string>{"line1", "", "line3"}));
  EXPECT_EQ(*list.Lines(0, 0), *list.Lines(0, 1));
  EXPECT_EQ(*list.Lines(0, 2), (std::vector<std::string>{"sharp1"}));
  // An item without description lines gives an empty list, not null. Null is kept for a state or
  // item index out of range, as checked below.
  EXPECT_TRUE(list.Lines(1, 1)->empty());
  EXPECT_EQ(list.kindCount[2], 1);
  EXPECT_EQ(list.kindCount[3], 1);
  // Outside the states there is nothing.
  EXPECT_EQ(list.Name(0, 16), nullptr);
  EXPECT_EQ(list.Lines(0, -1), nullptr);
  EXPECT_EQ(list.Name(2, 1), nullptr);
}

TEST(HaveItemList, LinesPast16AndStatesPast15AreDropped) {
  std::string text = "%1 1 v p N";
  // Writes l0 to l19. The first 16 are kept, so the last one left is l15.
  for (int k = 0; k < 20; ++k) text += " l" + std::to_string(k);
  // Writes sections for states 2 to 17, two more than fit. The lines of the dropped sections must
  // not run on into state 15, which is why its whole list is compared below and not just its name.
  for (int s = 2; s <= 17; ++s) text += " !S" + std::to_string(s) + " d" + std::to_string(s);
  CHaveItemList list(Words(text + " %2 -4 w q M %3 300 x r O"));
  ASSERT_EQ(list.Count(), 3);
  ASSERT_EQ(list.Lines(0, 1)->size(), 16u);
  EXPECT_EQ(list.Lines(0, 1)->back(), "l15");
  EXPECT_STREQ(list.Name(0, 15), "S15");
  EXPECT_EQ(*list.Lines(0, 15), (std::vector<std::string>{"d15"}));
  // Kinds outside 0..255 are kept on the item but not counted.
  EXPECT_EQ(list.items[1].kind, -4);
  EXPECT_EQ(list.items[2].kind, 300);
  int counted = 0;
  for (int k : list.kindCount) counted += k;
  // Only the first item, of kind 1, falls in the counted range. Kinds -4 and 300 must add nothing.
  EXPECT_EQ(counted, 1);
}

TEST(HaveItemList, BrokenItemsAreLeftOutAndTheOthersRead) {
  struct Case {
    const char* text;
    std::vector<int> numbers;
  };
  const Case cases[] = {
      {"%1 x v p N %2 1 v p N", {2}},          // kind not a number
      {"%1 1 v p N %2 1 v", {1}},              // the file ends inside item 2
      {"%1 1 v %2 1 v p N", {2}},              // item 1 cut by item 2
      {"words before %3 1 v p N", {3}},        // words before the first item
      {"", {}},
  };
  for (const Case& c : cases) {
    CHaveItemList list(Words(c.text));
    std::vector<int> numbers;
    for (const auto& it : list.items) numbers.push_back(it.number);
    // Comparing the numbers in order shows both that the broken item is gone and that reading
    // picked up again at the next % word.
    EXPECT_EQ(numbers, c.numbers) << c.text;
  }
}

TEST(ShopItemList, ItemsWithTheirPricesLimitsVariablesAndLines) {
  // The words are number, kind, price, limit, name, picture, appear variable and count variable,
  // then any lines. Item 2 is dropped because its price is x, and item 4 because the text ends
  // before its two variables. Item 3 has exactly the eight words needed and no lines, which is
  // valid.
  CShopItemList list(Words("%1 1 30 0 Potion ta_potion @ bought a @ c\n"
                           "%2 1 x 1 Bad ta_bad @ @\n"
                           "%3 2 120 1 Sword ta_sword open cnt\n"
                           "%4 2 5 1 Cut ta_cut"));
  ASSERT_EQ(list.Count(), 2);
  const CShopItemList::Item& a = list.items[0];
  EXPECT_EQ(a.price, 30);
  EXPECT_EQ(a.limit, 0);
  EXPECT_EQ(a.name, "Potion");
  // In a variable's place @ is kept as it stands, while among the lines it becomes an empty
  // string.
  EXPECT_EQ(a.appearVarName, "@");
  EXPECT_EQ(a.countVarName, "bought");
  EXPECT_EQ(a.lines, (std::vector<std::string>{"a", "", "c"}));
  EXPECT_EQ(list.items[1].number, 3);
  EXPECT_EQ(list.items[1].limit, 1);
  // Item 4 is also of kind 2, but a dropped item must not be counted.
  EXPECT_EQ(list.kindCount[2], 1);
}

TEST(ShopItemList, TheInvertedFileIsReadByteForByte) {
  ScratchDir dir;
  // "%1 0 5 2 N p @ @ d" with every byte inverted, as the ".fxf" form keeps it.
  const std::string plain = "%1 0 5 2 N p @ @ d";
  std::vector<uint8_t> bytes;
  for (unsigned char c : plain) bytes.push_back(static_cast<uint8_t>(255 - c));
  ASSERT_EQ(bytes[0], 0xDA);  // '%' is 0x25
  dir.Write("qoz/shopItem.fxf", bytes);
  // The two files hold different items, so the price and number read below show which of them each
  // constructor argument chose.
  dir.Write("zavdir/shopItem.txt", std::string("%9 0 1 1 P q @ @"));
  CShopItemList inverted(true);
  ASSERT_EQ(inverted.Count(), 1);
  EXPECT_EQ(inverted.items[0].price, 5);
  EXPECT_EQ(inverted.items[0].limit, 2);
  EXPECT_EQ(inverted.items[0].lines, std::vector<std::string>{"d"});
  CShopItemList plainList(false);
  ASSERT_EQ(plainList.Count(), 1);
  EXPECT_EQ(plainList.items[0].number, 9);
  // No file: an empty list.
  ScratchDir empty;
  // The new scratch directory holds neither item file, so both lists have nothing to read.
  EXPECT_EQ(CShopItemList(true).Count(), 0);
  EXPECT_EQ(CHaveItemList().Count(), 0);
}

}  // namespace
