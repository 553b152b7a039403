// Kana-kanji candidates for a reading, from the machine's conversion engine
// (libanthy). The engine is asked for the whole reading as one word; the
// candidates come in the engine's order. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

class CHostKanaKanji {
 public:
  // Null when no engine could be started.
  static std::unique_ptr<CHostKanaKanji> Create();

  virtual ~CHostKanaKanji() = default;
  // The reading and the candidates in Shift-JIS; candidates without a
  // Shift-JIS form are left out. Empty when the engine offers none.
  virtual std::vector<std::string> Candidates(const std::string& readingSjis) = 0;
};
