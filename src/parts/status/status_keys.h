// Settings lookups whose keys are built from a format with a prefix and
// numbers ("%s_%dSizeX" with "set1" and 2 is "set1_2SizeX"). Absent keys
// leave the value as it is, so callers keep their defaults or the previous
// item's value.
#pragma once

#include <cstdint>
#include <cstdio>

#include "base/lists/setup_list.h"
#include "parts/part_math.h"

class CNameList;

class StatusKeys {
 public:
  explicit StatusKeys(CNameList* list) : setup_(list) {}

  template <class... A>
  int Int(int* value, const char* format, A... args) const {
    return setup_.List() ? setup_.GetInt(value, Key(format, args...)) : 0;
  }
  template <class... A>
  int String(const char** value, const char* format, A... args) const {
    return setup_.List() ? setup_.GetString(value, Key(format, args...)) : 0;
  }

 private:
  template <class... A>
  const char* Key(const char* format, A... args) const {
    if constexpr (sizeof...(A) == 0) {
      std::snprintf(key_, sizeof(key_), "%s", format);
    } else {
      std::snprintf(key_, sizeof(key_), format, args...);
    }
    return key_;
  }

  CSetupList setup_;
  mutable char key_[256] = {};
};

// a + b held to the int range.
inline int PartSum(int64_t a, int64_t b) { return PartInt(a + b); }
