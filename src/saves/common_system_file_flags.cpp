// The flag sets and tables of the system file. Every index is checked on
// both sides before a bit or a word is touched: out of range, a set changes
// nothing and a test answers 0.
#include <algorithm>
#include <cstring>

#include "host/sjis.h"
#include "saves/common_system_file.h"
#include "saves/save_chunk.h"

namespace {

// These index kBlocks, and Bits turns one into the place of that block's body, so they must follow
// the order of that table.
enum { kMesFlag = 2, kCgFlag = 4, kFilmFlag = 6, kVoiceFlag = 7, kMovieFlag = 8, kMusicFlag = 9, kOkikae = 10,
       kAchievement = 11, kTerm = 12, kCharaVoiceFlag = 13 };

// The group size of the message and film sets: the script count rounded
// up to a power of two (at most 256; 1 and 2 stay themselves).
int ScriptSpread(int s) {
  if (s <= 2) return s;
  // 64 scripts give 64, 65 give 128, and the doubling stops at 256. SetupFlagSizes divides by the
  // result, so the count must be at least 1.
  int p = 4;
  while (p < s && p < 256) p *= 2;
  return p;
}

// CGFLAG: 10240 bits shared by the groups, in powers of two.
int CgBits(int c) {
  // The rows run from the largest group count down and the first match wins, so their order
  // matters. 20 groups match the row from 11 and get 512 bits each, which fills the 10240 exactly;
  // 21 groups drop to 256.
  static constexpr struct {
    int from, bits;
  } kTable[] = {{161, 32}, {81, 64}, {41, 128}, {21, 256}, {11, 512}, {6, 1024}, {3, 2048}, {2, 4096}};
  for (const auto& t : kTable)
    if (c >= t.from) return t.bits;
  return 8192;
}

// A negative v turns into a huge unsigned number, so this one comparison refuses both ends. The
// limit itself must not be negative.
bool InRange(int v, int limit) { return static_cast<unsigned>(v) < static_cast<unsigned>(limit); }

}  // namespace

// Until this runs the four sizes are 0 and InRange refuses every n. With 64 scripts and 20
// pictures it gives 4096 message, 2048 film, 512 CG and 384 movie bits. The sizes are also the
// strides of the groups, so other counts move the place of flags already stored.
void CCommonSystemFile::SetupFlagSizes() {
  const int p = ScriptSpread(scripts_);
  messageBits_ = 0x40000 / p;
  filmBits_ = 0x20000 / p;
  cgBits_ = CgBits(pictures_);
  // Dividing first gives each group whole words: 256 / 20 is 12 words, or 384 bits.
  movieBits_ = 256 / pictures_ * 32;
}

uint32_t* CCommonSystemFile::Bits(int block) {
  return &At<uint32_t>(kBlocks[block].offset + kChunkHeaderBytes);
}
const uint32_t* CCommonSystemFile::Bits(int block) const {
  return reinterpret_cast<const uint32_t*>(Image() + kBlocks[block].offset + kChunkHeaderBytes);
}

// Bit 70 is bit 6 of word 2, counted from the low end. Neither helper knows the size of its set,
// so callers check the range first.
bool CCommonSystemFile::TestBit(const uint32_t* bits, uint32_t x) { return (bits[x / 32] >> (x % 32) & 1u) != 0; }
void CCommonSystemFile::PutBit(uint32_t* bits, uint32_t x, bool on) {
  const uint32_t m = 1u << (x % 32);
  bits[x / 32] = on ? (bits[x / 32] | m) : (bits[x / 32] & ~m);
}

void CCommonSystemFile::SetCGFlag(int group, int n) {
  // With 512 bits a group, n 5 of group 3 is bit 1541, which is word 48, bit 5.
  if (InRange(group, pictures_) && InRange(n, cgBits_)) PutBit(Bits(kCgFlag), n + group * cgBits_, true);
}
int CCommonSystemFile::CheckCGFlag(int group, int n) const {
  return InRange(group, pictures_) && InRange(n, cgBits_) && TestBit(Bits(kCgFlag), n + group * cgBits_);
}

void CCommonSystemFile::SetFilmFlag(int script, int n) {
  if (InRange(script, scripts_) && InRange(n, filmBits_)) PutBit(Bits(kFilmFlag), n + script * filmBits_, true);
}
int CCommonSystemFile::CheckFilmFlag(int script, int n) const {
  return InRange(script, scripts_) && InRange(n, filmBits_) && TestBit(Bits(kFilmFlag), n + script * filmBits_);
}

void CCommonSystemFile::SetMessageFlag(int script, int message) {
  if (InRange(script, scripts_) && InRange(message, messageBits_))
    PutBit(Bits(kMesFlag), message + script * messageBits_, true);
}
int CCommonSystemFile::CheckMessageFlag(int script, int message) const {
  // The range tests stand first because && then skips the read for a bad index.
  return InRange(script, scripts_) && InRange(message, messageBits_) &&
         TestBit(Bits(kMesFlag), message + script * messageBits_);
}

void CCommonSystemFile::SetMovieFlag(int group, int n) {
  if (InRange(group, pictures_) && InRange(n, movieBits_)) PutBit(Bits(kMovieFlag), n + group * movieBits_, true);
}
int CCommonSystemFile::CheckMovieFlag(int group, int n) const {
  return InRange(group, pictures_) && InRange(n, movieBits_) && TestBit(Bits(kMovieFlag), n + group * movieBits_);
}

void CCommonSystemFile::SetVoiceFlag(int n) {
  // A voice has a whole word, not a bit; the test accepts any nonzero word.
  if (InRange(n, 256)) Bits(kVoiceFlag)[n] |= 1u;
}
int CCommonSystemFile::CheckVoiceFlag(int n) const { return InRange(n, 256) && Bits(kVoiceFlag)[n] != 0; }

int CCommonSystemFile::CountMusicPlay(int n) {
  if (!InRange(n, 256)) return 0;
  // The reference points into the image, so the increment needs no write back; it reaches the disk
  // with the next Save.
  auto& count = reinterpret_cast<int32_t*>(Bits(kMusicFlag))[n];
  if (count < 9999) ++count;
  return count;
}
int CCommonSystemFile::CheckMusicFlag(int n) const {
  return InRange(n, 256) && reinterpret_cast<const int32_t*>(Bits(kMusicFlag))[n] > 0;
}

// Six 5-bit values to a word from SYSTEM DATA +1392.
void CCommonSystemFile::SetCharaVoiceVolume(int k, int value) {
  if (!InRange(k, 72)) return;
  // Value 8 lies in word 1 at shift 10; the 72 values fill 12 words.
  const int shift = 5 * (k % 6);
  uint32_t& word = At<uint32_t>(kSystemData + 1392 + 4 * static_cast<size_t>(k / 6));
  // The old five bits are cleared before the new ones go in. The value is masked, not clamped: -3
  // is stored as 29, and 20 would read back as -12.
  word = (word & ~(0x1Fu << shift)) | ((static_cast<uint32_t>(value) & 0x1F) << shift);
}
int CCommonSystemFile::GetCharaVoiceVolume(int k) const {
  if (!InRange(k, 72)) return 0;
  const uint32_t word = reinterpret_cast<const uint32_t*>(Image() + kSystemData + 1392)[k / 6];
  const int v = static_cast<int>((word >> (5 * (k % 6))) & 0x1F);
  return v >= 16 ? v - 32 : v;
}

const char* CCommonSystemFile::GetOkikaeText(int n) const {
  if (!InRange(n, kOkikaeCount)) return nullptr;
  // The pointer leads into the image itself, so it shows later changes and ends with the object.
  return reinterpret_cast<const char*>(Bits(kOkikae)) + n * kOkikaeBytes;
}

void CCommonSystemFile::SetOkikaeText(int n, const char* text) {
  if (!InRange(n, kOkikaeCount) || !text) return;
  char* entry = reinterpret_cast<char*>(Bits(kOkikae)) + n * kOkikaeBytes;
  const size_t keep = SjisFitLength(text, std::strlen(text), 32);
  // Clearing all 64 bytes removes the rest of a longer old text and supplies the closing NULs. The
  // text must not point into this same entry, which is emptied before the copy.
  std::memset(entry, 0, kOkikaeBytes);
  std::memcpy(entry, text, keep);
}

void CCommonSystemFile::SetAchievementValue(int n, int value) {
  if (InRange(n, 1024)) reinterpret_cast<int32_t*>(Bits(kAchievement))[n] = value;
}
int CCommonSystemFile::GetAchievementValue(int n) const {
  // The 0 for a bad index looks the same as a stored 0.
  return InRange(n, 1024) ? reinterpret_cast<const int32_t*>(Bits(kAchievement))[n] : 0;
}

void CCommonSystemFile::SetTermFlag(int n, int on) {
  // Each term has its own word, with this flag in bit 0 and the read flag in bit 1, so setting one
  // leaves the other alone.
  if (InRange(n, 1024)) PutBit(Bits(kTerm) + n, 0, on != 0);
}
int CCommonSystemFile::CheckTermFlag(int n) const { return InRange(n, 1024) && TestBit(Bits(kTerm) + n, 0); }
void CCommonSystemFile::SetTermReadFlag(int n, int on) {
  if (InRange(n, 1024)) PutBit(Bits(kTerm) + n, 1, on != 0);
}
int CCommonSystemFile::CheckTermReadFlag(int n) const { return InRange(n, 1024) && TestBit(Bits(kTerm) + n, 1); }

void CCommonSystemFile::SetCharaVoiceFlag(int n, int on) {
  // This is one flat set without groups; its 0x80000 bits take 65536 bytes.
  if (InRange(n, 0x80000)) PutBit(Bits(kCharaVoiceFlag), static_cast<uint32_t>(n), on != 0);
}
int CCommonSystemFile::CheckCharaVoiceFlag(int n) const {
  return InRange(n, 0x80000) && TestBit(Bits(kCharaVoiceFlag), static_cast<uint32_t>(n));
}
