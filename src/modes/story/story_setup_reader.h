// Reads the message and choice screens' settings lists into their setup
// records: every read leaves the value as it was when the key is absent.
#pragma once

#include <cstdio>
#include <string>

#include "core/common_general.h"

class StorySetupReader {
 public:
  explicit StorySetupReader(const CCommonGeneral& mode) : mode_(mode) {}

  void Int(const char* key, int* v) const { mode_.GetValueInt(v, key); }
  // The key made from a format with one or two numbers.
  void IntF(int* v, const char* format, int a, int b = 0) const {
    char key[96];
    std::snprintf(key, sizeof(key), format, a, b);
    mode_.GetValueInt(v, key);
  }
  // True when the key gave a text.
  bool Text(const char* key, std::string* v) const {
    const char* s = nullptr;
    if (!mode_.GetValueString(&s, key) || !s) return false;
    *v = s;
    return true;
  }
  // A colour's three components under their three keys.
  void Rgb(const char* r, const char* g, const char* b, int* c) const {
    Int(r, &c[0]);
    Int(g, &c[1]);
    Int(b, &c[2]);
  }

 private:
  const CCommonGeneral& mode_;
};
