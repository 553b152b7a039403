// The play screens' lists from any bytes: the owned-item and shop item files
// read from them, and a status graph of each type and the party plates built
// from them as a settings list and drawn on a small screen: no read outside a
// table, no crash, no endless loop.
#include <cstdint>
#include <string>

#include "base/graphics/screen_buffer.h"
#include "base/lists/name_list.h"
#include "fuzz_support.h"
#include "host/host_dialog.h"
#include "modes/play/have_item_list.h"
#include "modes/play/item_words.h"
#include "modes/play/shop_item_list.h"
#include "parts/status/party_status_print.h"
#include "parts/status/status_graph.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = (HostSetBoxEcho(false), FuzzScreen(), true);
  (void)ready;
  const char* text = reinterpret_cast<const char*>(data);
  ItemWords words;
  words.path = "fuzz";
  words.Split(text, size);
  CHaveItemList have(words);
  CShopItemList shop(words);
  for (int i = 0; i < have.Count(); ++i)
    for (int s = -1; s <= CHaveItemList::kStates; ++s) {
      (void)have.Name(i, s);
      (void)have.Lines(i, s);
    }

  CNameList list(128);
  list.AppendText(text, static_cast<int64_t>(size), "init\\PrintStatus.xtx");
  for (int type = 1; type <= 5; ++type) {
    const std::string prefix = "set" + std::to_string(type);
    CStatusGraph graph(&list, prefix.c_str(), nullptr);
    for (int i = 0; i < graph.Count(); ++i) graph.At(i).value = static_cast<int>(size * 37 + i * 11) % 250 - 20;
    graph.percent = static_cast<int>(size % 101);
    graph.PrintBarsX();
    graph.PrintBarsY();
    graph.PrintPie();
    graph.PrintLine();
    graph.PrintRadar();
  }
  CPartyStatusPrint party(&list, nullptr, nullptr);
  for (auto& m : party.members)
    for (auto& v : m.values) v = static_cast<int>(size % 1000);
  party.Print(100);
  HostTakeBoxes();
  return 0;
}
