/*
 * Turns the words of the shop list into items with three numbers, a name, a picture, two variable
 * names and description lines. Read checks the head before it stores anything, so a broken item is
 * reported and skipped as a whole. The invert flag picks both the file and the way its bytes are
 * read.
 */
#include "modes/play/shop_item_list.h"

#include "base/lists/list_atoi.h"
#include "modes/play/item_words.h"

CShopItemList::CShopItemList(bool invert) {
  ItemWords words;
  if (words.Load(invert ? "qoz\\shopItem.fxf" : "zavdir\\shopItem.txt", invert)) Read(words);
}

CShopItemList::CShopItemList(const ItemWords& words) { Read(words); }

void CShopItemList::Read(const ItemWords& words) {
  const std::string& path = words.path;
  size_t i = 0;
  ItemHead h;
  // Kind, price, limit, name, picture and the two variables, then the text.
  while (words.TakeItem(&i, 7, &h)) {
    const int line = h.line;
    const char* const* head = h.words;
    Item it;
    it.number = h.number;
    // first keeps the start of the text while i moves on to the next item at once, so every way
    // out of this pass leaves i in the right place.
    size_t first = i;
    i = words.NextItem(i);
    if (h.got < 7) {
      ReportItemLine(path, line, "the item ends before its kind, price, limit, name, picture and variables; it is "
                                 "left out");
      continue;
    }
    static const char* const kNumbers[3] = {"kind", "price", "limit"};
    bool good = true;
    // Stops at the first bad number, so an item gets one such report.
    for (int k = 0; k < 3 && good; ++k)
      if (!IsWholeNumber(head[k])) {
        ReportItemLine(path, line, std::string("the ") + kNumbers[k] + " \"" + head[k] +
                                       "\" is not a number; the item is left out");
        good = false;
      }
    if (!good) continue;
    it.kind = ListAtoi(head[0]);
    it.price = ListAtoi(head[1]);
    it.limit = ListAtoi(head[2]);
    it.name = head[3];
    it.picture = head[4];
    it.appearVarName = head[5];
    it.countVarName = head[6];
    for (; first < i; ++first) {
      const char* w = words.At(first);
      // Checked before adding, so the 17th line is the one reported; breaking out loses nothing,
      // as i is already past the text.
      if (static_cast<int>(it.lines.size()) == kLines) {
        ReportItemLine(path, words.lines[first], "more than 16 description lines; the rest are dropped");
        break;
      }
      it.lines.push_back(ItemLineText(w));
    }
    // Guards the index into kindCount; the item is added either way.
    if (it.kind >= 0 && it.kind < kKinds)
      ++kindCount[it.kind];
    else
      ReportItemLine(path, line, "the kind " + std::to_string(it.kind) + " is outside 0..255 and is not counted");
    items.push_back(std::move(it));
  }
}
