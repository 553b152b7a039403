/*
 * Turns the words of the owned-items list into items with a name and description lines per state.
 * Both constructors feed Read, the default one once its file has loaded. Read takes an item's head
 * through ItemWords::TakeItem, then walks the text itself and switches state at each "!" word.
 * Name and Lines hand out pointers into items, so changing that vector can leave them dangling.
 */
#include "modes/play/have_item_list.h"

#include "base/lists/list_atoi.h"
#include "host/host_text.h"
#include "modes/play/item_words.h"

CHaveItemList::CHaveItemList() {
  ItemWords words;
  if (words.Load("qoz\\haveItem.xtx", false)) Read(words);
}

CHaveItemList::CHaveItemList(const ItemWords& words) { Read(words); }

void CHaveItemList::Read(const ItemWords& words) {
  const std::string& path = words.path;
  size_t i = 0;
  ItemHead h;
  // Kind, variable, picture and name; a file that ends (or an item that
  // starts) among them cuts the item.
  while (words.TakeItem(&i, 4, &h)) {
    const int line = h.line;
    // These point into the strings held by words, so they are good while words is unchanged; the
    // item copies what it keeps.
    const char* const* head = h.words;
    Item it;
    it.number = h.number;
    bool good = true;
    if (h.got < 4) {
      ReportItemLine(path, line, "the item ends before its kind, variable, picture and name; it is left out");
      good = false;
    } else if (!IsWholeNumber(head[0])) {
      ReportItemLine(path, line, std::string("the kind \"") + head[0] + "\" is not a number; the item is left out");
      good = false;
    }
    if (good) {
      it.kind = ListAtoi(head[0]);
      it.varName = head[1];
      it.picture = head[2];
      // Every state starts with the head's name, so a state without a "!" word still has one to
      // show.
      for (std::string& n : it.names) n = head[3];
    }
    // The states' lines: state 1 first, each "!" word starting the next.
    int state = 1;
    bool own[kStates] = {};
    own[1] = true;
    bool dropping = false;
    bool overflow[kStates] = {};
    for (; i < words.Count() && !words.StartsItem(i); ++i) {
      const char* w = words.At(i);
      if (w[0] == '!') {
        // With state 14 current a "!" opens 15; a further one starts dropping, which lasts until
        // the item ends.
        if (state + 1 >= kStates) {
          if (!dropping && good)
            ReportItemLine(path, words.lines[i], "a state past 15; its name and lines are dropped");
          dropping = true;
          continue;
        }
        ++state;
        own[state] = true;
        it.names[state] = w + 1;
        continue;
      }
      if (dropping) continue;
      std::vector<std::string>& lines = it.lines[state];
      if (static_cast<int>(lines.size()) < kLines) {
        lines.push_back(ItemLineText(w));
      } else if (good && !overflow[state]) {
        ReportItemLine(path, words.lines[i], "more than 16 lines for one state; the rest are dropped");
        overflow[state] = true;
      }
    }
    // The walk above has passed a bad item's text with its line reports held back, so such an item
    // is reported once.
    if (!good) continue;
    // State 0 and the states without a section of their own show state 1.
    for (int s = 0; s < kStates; ++s)
      if (!own[s]) it.lines[s] = it.lines[1];
    // The check keeps the index inside kindCount; an item with a kind outside it is still added.
    if (it.kind >= 0 && it.kind < kKinds)
      ++kindCount[it.kind];
    else
      ReportItemLine(path, line, "the kind " + std::to_string(it.kind) + " is outside 0..255 and is not counted");
    items.push_back(std::move(it));
  }
}

const char* CHaveItemList::Name(int item, int state) const {
  if (item < 0 || item >= Count() || state < 0 || state >= kStates) return nullptr;
  return items[static_cast<size_t>(item)].names[state].c_str();
}

const std::vector<std::string>* CHaveItemList::Lines(int item, int state) const {
  if (item < 0 || item >= Count() || state < 0 || state >= kStates) return nullptr;
  return &items[static_cast<size_t>(item)].lines[state];
}
