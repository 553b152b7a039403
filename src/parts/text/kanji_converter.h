// Kana-kanji conversion for the software keyboard: a reading in, up to 128
// candidates out, each a Shift-JIS word of double-byte characters that fits
// a 64-byte slot. The candidates come from the host's conversion engine;
// without one, or when it offers nothing, the reading itself is the only
// candidate, so the player can always go on.
#pragma once

#include <memory>

class CHostKanaKanji;

// 1 when every character of the string is double-byte Shift-JIS (lead
// 0x81-0x9F or 0xE0-0xEF, a second byte present); an empty string gives 1.
int IsDoubleByteText(const char* text);

class CKanjiConverter {
 public:
  static constexpr int kSlots = 128;
  static constexpr int kSlotSize = 64;

  // The machine's engine.
  CKanjiConverter();
  // A given engine (tests); null means none.
  explicit CKanjiConverter(std::unique_ptr<CHostKanaKanji> engine);
  ~CKanjiConverter();
  CKanjiConverter(const CKanjiConverter&) = delete;
  CKanjiConverter& operator=(const CKanjiConverter&) = delete;

  // Fills the candidates for a reading; the first one.
  const char* Convert(const char* reading);
  // false when the slots are full; a candidate that does not fit a slot or
  // is not wholly double-byte is skipped (true).
  bool AddCandidate(const char* candidate);
  // Lets the engine go; the converter then offers the reading only. Twice
  // is harmless.
  void Release();

  int IsReady() const { return engine_ != nullptr; }
  int Count() const { return count_; }
  const char* Candidate(int i) const { return buffer_[i < 0 || i >= kSlots ? 0 : i]; }
  // The candidate shown; the software keyboard advances it.
  int current = 0;

 private:
  std::unique_ptr<CHostKanaKanji> engine_;
  char buffer_[kSlots][kSlotSize] = {};
  int count_ = 0;
};
