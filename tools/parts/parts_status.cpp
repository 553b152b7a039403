/*
 * Builds either party plates or a row of graph sets from a settings list and draws them once per
 * step, without taking input. The list's keys decide which, and a filled party_ marks the plates
 * from then on. The values shown come from the list's "parts..." keys, or from defaults worked out
 * from an index or a maximum.
 */
#include "parts_status.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/graphics/system_picture_list.h"
#include "base/lists/name_list.h"
#include "base/lists/setup_list.h"
#include "base/text/my_font.h"
#include "base/text/text_drawer.h"
#include "parts/status/party_status_print.h"
#include "parts/status/status_graph.h"

namespace {

bool Has(const CNameList* list, const char* key) { return list->SearchName(key) >= 0; }

bool IsPartyList(const CNameList* list) {
  return Has(list, "statusNumber") || Has(list, "partyNumber") || Has(list, "printNumber");
}

int Value(const CSetupList& s, const std::string& key, int fallback) {
  int v = fallback;
  s.GetInt(&v, key.c_str());
  return v;
}

// Key("partsValue", 2, 3) gives "partsValue2_3".
std::string Key(const char* name, int a) { return name + std::to_string(a); }
std::string Key(const char* name, int a, int b) { return name + std::to_string(a) + "_" + std::to_string(b); }

}  // namespace

bool IsStatusList(const CNameList* list) {
  return list && (Has(list, "setNumber") || Has(list, "set1GraphType") || Has(list, "set1_1SizeX") ||
                  Has(list, "effectTime") || IsPartyList(list));
}

PartsStatus::PartsStatus(CNameList* list) : pictures_(std::make_unique<CSystemPictureList>()) {
  const CSetupList s(list);
  // Tested first, so a list with both "setNumber" and "partyNumber" makes plates.
  if (IsPartyList(list)) {
    font_ = std::make_unique<CMyFont>();
    printer_ = std::make_unique<CTextDrawer>(font_.get());
    party_ = std::make_unique<CPartyStatusPrint>(list, printer_.get(), pictures_.get());
    party_->font = font_.get();
    // Members are indexed from 0 but statuses from 1, and the keys count both from 1: the first
    // member's status 2 reads "partsValue1_2" and defaults to 20.
    for (int m = 0; m < party_->MemberCount(); ++m)
      for (int st = 1; st <= party_->StatusCount(); ++st)
        if (party_->statuses[static_cast<size_t>(st)].type == CPartyStatusPrint::kNumber)
          party_->members[static_cast<size_t>(m)].values[static_cast<size_t>(st)] =
              Value(s, Key("partsValue", m + 1, st), 10 * st);
    for (int e = 0; e < party_->ExtraCount(); ++e)
      party_->extras[static_cast<size_t>(e)].value = Value(s, Key("partsEtc", e + 1), 0);
    for (int p = 0; p < party_->PlateCount(); ++p)
      party_->plates[static_cast<size_t>(p)].member = Value(s, Key("partsMember", p + 1), p + 1);
    return;
  }
  // Starts at 1 so that a list with only "set1GraphType" still gets its graph set.
  int sets = 1;
  s.GetInt(&sets, "setNumber");
  s.GetInt(&effectTime_, "effectTime");
  for (int k = 1; k <= std::clamp(sets, 0, 100); ++k) {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "set%d", k);
    auto g = std::make_unique<CStatusGraph>(list, prefix, pictures_.get());
    // The default is three quarters in whole numbers: a maximum of 50 gives 37.
    for (int i = 0; i < g->Count(); ++i) g->At(i).value = Value(s, Key("partsValue", k, i + 1), g->At(i).max * 3 / 4);
    graphs_.push_back(std::move(g));
  }
}

PartsStatus::~PartsStatus() = default;

// With an effect time of 40 the first step draws the graphs at 0 percent, the 11th at 25 and the
// 41st and later at 100. A time of zero or less goes straight to 100, which also avoids dividing
// by zero.
void PartsStatus::Step() {
  if (party_) {
    party_->Print(100);
    return;
  }
  // As the status screen grows its graphs in: counter x 100 / effect time.
  const int percent = effectTime_ <= 0 ? 100 : std::min(frame_, effectTime_) * 100 / effectTime_;
  for (auto& g : graphs_) {
    g->percent = percent;
    g->Print();
  }
  ++frame_;
}
