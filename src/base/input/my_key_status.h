// One 32-bit state word per virtual-key code: the window procedure sets a
// key's word to 3 when it goes down, and the frame clears all words after
// the screens have run.
#pragma once

#include <cstdint>

class CMyKeyStatus {
 public:
  static constexpr int kKeys = 256;

  virtual ~CMyKeyStatus() = default;

  void Clear();
  // 0 for codes outside 0..255; setting one of those does nothing.
  uint32_t GetKey(int vk) const { return vk >= 0 && vk < kKeys ? key[vk] : 0; }
  void SetKey(int vk, uint32_t value) {
    if (vk >= 0 && vk < kKeys) key[vk] = value;
  }

  uint32_t key[kKeys] = {};
};
