/*
 * Turns a reading into a list of fixed-size candidate slots, falling back to the reading itself
 * when the engine yields nothing usable. Convert resets the list and feeds each engine word
 * through AddCandidate, which filters it.
 */
#include "parts/text/kanji_converter.h"

#include <cstring>
#include <string>
#include <vector>

#include "host/host_kana_kanji.h"

int IsDoubleByteText(const char* text) {
  if (!text) return 0;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  while (*p) {
    const unsigned char c = *p;
    if (!((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xEF)) || p[1] == 0) return 0;
    p += 2;
  }
  return 1;
}

CKanjiConverter::CKanjiConverter() : CKanjiConverter(CHostKanaKanji::Create()) {}

CKanjiConverter::CKanjiConverter(std::unique_ptr<CHostKanaKanji> engine) : engine_(std::move(engine)) {}

CKanjiConverter::~CKanjiConverter() = default;

void CKanjiConverter::Release() { engine_.reset(); }

// The last byte of a slot stays zero as terminator, so the longest word is 62 bytes, or 31
// characters.
bool CKanjiConverter::AddCandidate(const char* candidate) {
  if (count_ >= kSlots) return false;
  if (!candidate) return true;
  const size_t len = std::strlen(candidate);
  if (len > kSlotSize - 1 || !IsDoubleByteText(candidate)) return true;
  std::memset(buffer_[count_], 0, kSlotSize);
  std::memcpy(buffer_[count_], candidate, len);
  ++count_;
  return true;
}

const char* CKanjiConverter::Convert(const char* reading) {
  // The reading as the engine may take it: at most 2048 bytes.
  const std::string text = reading ? std::string(reading, strnlen(reading, 2048)) : std::string();
  // The reading has been copied by now, so it may itself point into the slots being refilled.
  current = 0;
  count_ = 0;
  if (engine_) {
    for (const std::string& c : engine_->Candidates(text))
      if (!AddCandidate(c.c_str())) break;
  }
  // An odd last byte is left out, and a 70-byte reading is cut to 62.
  if (count_ == 0) {
    std::memset(buffer_[0], 0, kSlotSize);
    // A slot holds whole characters only.
    size_t n = 0;
    while (n + 2 <= text.size() && n + 2 <= kSlotSize - 1) n += 2;
    std::memcpy(buffer_[0], text.data(), n);
    count_ = 1;
  }
  return buffer_[0];
}
