/*
 * Keeps the player's settings as plain fields in memory. The constructor and Load both end in
 * SetDefault, so a Load throws away settings changed since the start, while the seen records held
 * through seen_ stay as they are. Replacement strings live in fixed 64-byte slots and voice
 * offsets are packed as five-bit numbers, so both go through their accessors; numbered settings
 * are handed out as pointers into the fields.
 */
#include "modes/story/common_system_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>

#include "host/host_text.h"

CCommonSystemFile::CCommonSystemFile() { SetDefault(); }
CCommonSystemFile::~CCommonSystemFile() = default;

int CCommonSystemFile::Load(int /*show_messages*/) {
  SetDefault();
  return 0;
}

int CCommonSystemFile::Save(int /*show_messages*/) { return 0; }

void CCommonSystemFile::SetDefault() {
  // Assigning through the base resets the inherited fields alone, identity included, so a stamp
  // from CreateGuid does not outlive a reset.
  static_cast<SystemFileFields&>(*this) = SystemFileFields{};
  std::snprintf(fontName, sizeof(fontName), "%s", SjisLiteral("ＭＳ ゴシック"));
  std::memset(okikae_, 0, sizeof(okikae_));
  std::memset(voiceVolume_, 0, sizeof(voiceVolume_));
}

void CCommonSystemFile::CreateGuid(int only_if_none) {
  if (only_if_none && std::any_of(std::begin(identity), std::end(identity), [](uint8_t b) { return b != 0; }))
    return;
  std::random_device device;
  for (int i = 0; i < 16; i += 4) {
    const uint32_t r = device();
    std::memcpy(identity + i, &r, 4);
  }
  // The masks keep the random low bits: 0xAB in byte 6 becomes 0x4B, 0xFF in byte 8 becomes 0xBF.
  identity[6] = static_cast<uint8_t>((identity[6] & 0x0F) | 0x40);  // version 4
  identity[8] = static_cast<uint8_t>((identity[8] & 0x3F) | 0x80);  // variant 1
}

const char* CCommonSystemFile::GetOkikae(int n) const {
  if (n < 0 || n >= kOkikaeCount || okikae_[n][0] == '\0') return nullptr;
  return okikae_[n];
}

void CCommonSystemFile::SetOkikae(int n, const char* text) {
  if (n < 0 || n >= kOkikaeCount || !text) return;
  // Clearing the slot first supplies the end of the string, as memcpy copies no NUL. The text must
  // not point into this same slot.
  std::memset(okikae_[n], 0, kOkikaeBytes);
  std::memcpy(okikae_[n], text, std::min<size_t>(std::strlen(text), 32));
}

void CCommonSystemFile::SetVoiceVolumeOffset(int character, int value) {
  if (character < 0 || character > 71) return;
  // Character 8 sits in word 1 at shift 10; the value -3 is stored there as 29.
  const int shift = 5 * (character % 6);
  uint32_t& word = voiceVolume_[character / 6];
  word = (word & ~(0x1Fu << shift)) | ((static_cast<uint32_t>(value) & 0x1F) << shift);
}

int CCommonSystemFile::GetVoiceVolumeOffset(int character) const {
  if (character < 0 || character > 71) return 0;
  const int v = static_cast<int>((voiceVolume_[character / 6] >> (5 * (character % 6))) & 0x1F);
  // Restores the sign of the five bits: 29 gives -3, 15 stays 15.
  return v >= 16 ? v - 32 : v;
}

int32_t* CCommonSystemFile::Setting(int number) {
  switch (number) {
    case 2: return &skipMode;
    case 4: return &fullScreen;
    case 6: return &autoMode;
    case 100: return &musicVolume;
    case 101: return &seVolume;
    case 102: return &voiceVolume;
    case 103: return &movieVolume;
    case 104: return &soundVoiceVolume;
    case 105: return &messageSpeed;
    case 106: return &windowPercent;
    case 107: return &autoSpeed;
    case 108: return &totalVolume;
    case 200: return &musicOn;
    case 201: return &seOn;
    case 202: return &voiceOn;
    case 203: return &movieOn;
    case 204: return &soundVoiceOn;
    case 208: return &totalOn;
    case 210: return &autoStopAtChoice;
    default: break;
  }
  if (number >= 300 && number < 316) return &extSetting[number - 300];
  if (number >= 400 && number < 416) return &extCheck[number - 400];
  return nullptr;
}
