// The answer every button, group and panel gives once a frame: -1 when
// nothing happened, else a packed 32-bit event code.
//
//   bits 24-31  the kind (below)
//   bits 21-23  the volume type of the sound (0-7); 0 without a sound
//   bits 16-20  zero
//   bit  15     a sound is given
//   bits  8-14  the sound number (system sound number + 1, modulo 128)
//   bit   7     a number is given
//   bits  0-6   the number: the button's own, or the member index a group
//               (or the page a page pair) puts there
//
// Parts never play sounds: the owner hands the code to the mode base class,
// which plays system sound (number - 1) with the volume type and takes the
// number out of a decided code. Results go up by return value only: member
// -> group -> screen step -> decode.
#pragma once

#include <cstdint>

namespace PartCode {

enum Kind : int {
  kDecided = 0xF0,    // the click is decided (repeats until the owner's Init)
  kPressed = 0xF8,    // a click started the pressed look; the click time runs
  kBusy = 0xF9,       // the click time runs, or a silent refusal
  kRefused = 0xFA,    // a refusal some owners test for; no part answers it
  kEntered = 0xFB,    // the pointer entered the hit area
  kLeft = 0xFC,       // the pointer left the hit area
  kSoundOnly = 0xFD,  // only a sound: a refused click, a delayed enter or exit
};

constexpr int kNone = -1;
constexpr int kBusyCode = static_cast<int>(0xF9000000u);

constexpr int KindOf(int code) { return static_cast<int>((static_cast<uint32_t>(code) >> 24) & 0xFF); }
constexpr bool IsKind(int code, Kind kind) { return code != kNone && KindOf(code) == kind; }
constexpr bool HasSound(int code) { return code != kNone && (code & 0x8000) != 0; }
// A click still running: the pressed look shows or its click time runs. A
// screen ends its step there, so nothing else takes the click meanwhile.
constexpr bool IsPressRunning(int code) { return IsKind(code, kPressed) || IsKind(code, kBusy); }
constexpr int SoundOf(int code) { return (code >> 8) & 0x7F; }
constexpr int VolumeTypeOf(int code) { return (code >> 21) & 7; }
constexpr bool HasNumber(int code) { return code != kNone && (code & 0x80) != 0; }
constexpr int NumberOf(int code) { return code & 0x7F; }

// Packs a code: the sound bits only for a sound above 0, the volume bits only
// with a sound and a volume type other than -1, the number bits only for a
// number of 0 or more.
constexpr int Make(Kind kind, int sound, int number, int volume_type) {
  uint32_t c = static_cast<uint32_t>(kind) << 24;
  if (sound > 0) {
    c |= static_cast<uint32_t>((sound & 0x7F) | 0x80) << 8;
    if (volume_type != -1) c |= static_cast<uint32_t>(volume_type & 7) << 21;
  }
  if (number >= 0) c |= static_cast<uint32_t>((number & 0x7F) | 0x80);
  return static_cast<int>(c);
}

// The group form: the low seven bits replaced by index, bit 7 set.
constexpr int WithIndex(int code, int index) {
  return static_cast<int>((static_cast<uint32_t>(code) & ~0x7Fu) | static_cast<uint32_t>(index & 0x7F) | 0x80u);
}

}  // namespace PartCode
