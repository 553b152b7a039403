#include "modes/extras/term_list.h"

#include <algorithm>

#include "base/lists/list_atoi.h"
#include "base/lists/name_list.h"

namespace {

int Fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// ASCII letters without regard to case, every other byte as it is: the
// second byte of a Shift-JIS character is not a letter even where its code
// is one (セ is 83 5A). Up to a difference both names hold the same bytes,
// so one walk tells the trail bytes of both.
int CompareNames(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  bool trail = false;
  for (size_t i = 0; i < n; ++i) {
    const unsigned char ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
    const int x = trail ? ca : Fold(ca), y = trail ? cb : Fold(cb);
    if (x != y) return x - y;
    trail = !trail && IsLeadByte(ca);
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int Sign(long long v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

}  // namespace

std::vector<TermRecord> ReadTermList(const CNameList& list) {
  std::vector<TermRecord> out;
  const int n = list.Count() / 4;
  for (int t = 0; t < n; ++t) {
    TermRecord r;
    r.number = t;
    auto word = [&](int k) {
      const char* s = list.GetName(t * 4 + k);
      return s ? std::string(s) : std::string();
    };
    r.name = word(0);
    r.type = ListAtoi(word(1).c_str());
    r.second = ListAtoi(word(2).c_str());
    r.description = word(3);
    out.push_back(std::move(r));
  }
  return out;
}

int CompareTerms(const TermRecord& a, const TermRecord& b, int typeWeight, int secondWeight, int nameWeight) {
  // Wide products: weights and values come from the game's data.
  if (typeWeight != 0) {
    const int c = Sign(static_cast<long long>(typeWeight) * (static_cast<long long>(a.type) - b.type));
    if (c != 0) return c;
  }
  if (secondWeight != 0) {
    const int c = Sign(static_cast<long long>(secondWeight) * (static_cast<long long>(a.second) - b.second));
    if (c != 0) return c;
  }
  if (nameWeight != 0) return Sign(static_cast<long long>(nameWeight) * CompareNames(a.name, b.name));
  return 0;
}

std::vector<TermRecord> FilterTerms(const std::vector<TermRecord>& terms, const std::vector<int>& values) {
  const bool all = std::all_of(values.begin(), values.end(), [](int v) { return v == 0; });
  std::vector<TermRecord> out;
  for (const TermRecord& t : terms)
    if (all || (t.type != 0 && std::find(values.begin(), values.end(), t.type) != values.end())) out.push_back(t);
  std::stable_sort(out.begin(), out.end(),
                   [](const TermRecord& a, const TermRecord& b) { return CompareTerms(a, b, 0, 0, 1) < 0; });
  return out;
}
