/*
 * Converts script words in place between their stored and plain forms, using a key and an offset
 * that advance by fixed steps. Both depend only on a word's index, never on neighbouring words, so
 * the SSE2 version can take eight words at a time and finish the rest singly. The index counts
 * from the start of the file, so a buffer that begins elsewhere would be decoded with the wrong
 * values.
 */
#include "core/script_key.h"

#include <emmintrin.h>

void ScriptUnscrambleScalar(uint32_t* words, size_t count) {
  uint32_t key = kScriptKeyStart;
  uint32_t offset = kScriptOffsetStart;
  for (size_t i = 0; i < count; ++i) {
    words[i] = offset + (key ^ words[i]);
    key += kScriptKeyStep;
    offset += kScriptOffsetStep;
  }
}

void ScriptUnscramble(uint32_t* words, size_t count) {
  // Lanes hold words i..i+3 of a group; key and offset of lane j are
  // start + (i + j) * step, so each group adds four steps to every lane.
  auto start = [](uint32_t first, uint32_t step) {
    // _mm_set_epi32 takes the highest lane first; this order puts the value for word i in the lane
    // that a load fills from words[i].
    return _mm_set_epi32(static_cast<int>(first + 3u * step), static_cast<int>(first + 2u * step),
                         static_cast<int>(first + step), static_cast<int>(first));
  };
  __m128i key0 = start(kScriptKeyStart, kScriptKeyStep);
  __m128i off0 = start(kScriptOffsetStart, kScriptOffsetStep);
  const __m128i key4 = _mm_set1_epi32(static_cast<int>(4u * kScriptKeyStep));
  const __m128i off4 = _mm_set1_epi32(static_cast<int>(4u * kScriptOffsetStep));
  __m128i key1 = _mm_add_epi32(key0, key4);
  __m128i off1 = _mm_add_epi32(off0, off4);
  const __m128i key8 = _mm_add_epi32(key4, key4);
  const __m128i off8 = _mm_add_epi32(off4, off4);
  size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    __m128i* p = reinterpret_cast<__m128i*>(words + i);
    __m128i a = _mm_loadu_si128(p);
    __m128i b = _mm_loadu_si128(p + 1);
    a = _mm_add_epi32(off0, _mm_xor_si128(key0, a));
    b = _mm_add_epi32(off1, _mm_xor_si128(key1, b));
    _mm_storeu_si128(p, a);
    _mm_storeu_si128(p + 1, b);
    key0 = _mm_add_epi32(key0, key8);
    key1 = _mm_add_epi32(key1, key8);
    off0 = _mm_add_epi32(off0, off8);
    off1 = _mm_add_epi32(off1, off8);
  }
  // Picks up the sequences where the groups stopped: for 19 words, i is 16 here and words 16 to 18
  // remain.
  uint32_t key = kScriptKeyStart + static_cast<uint32_t>(i) * kScriptKeyStep;
  uint32_t offset = kScriptOffsetStart + static_cast<uint32_t>(i) * kScriptOffsetStep;
  for (; i < count; ++i) {
    words[i] = offset + (key ^ words[i]);
    key += kScriptKeyStep;
    offset += kScriptOffsetStep;
  }
}

void ScriptScramble(uint32_t* words, size_t count) {
  uint32_t key = kScriptKeyStart;
  uint32_t offset = kScriptOffsetStart;
  for (size_t i = 0; i < count; ++i) {
    // The offset was added last, so it comes off before the XOR.
    words[i] = key ^ (words[i] - offset);
    key += kScriptKeyStep;
    offset += kScriptOffsetStep;
  }
}
