// The seen and reached records of the system file, in memory.
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "modes/story/common_system_file.h"

// Setters other than SetSceneFlag create this through Seen(); the checks test seen_ first and
// answer 0 without it, so asking never allocates the tables.
struct CCommonSystemFile::SeenRecords {
  static constexpr int kCgRows = 256;
  static constexpr int kCgColumns = 1024;
  static constexpr int kFlagBits = 0x80000;
  // One bit for each row and column pair: 256 * 1024 / 32 makes 8192 words.
  std::vector<uint32_t> cg = std::vector<uint32_t>(kCgRows * kCgColumns / 32);
  int scenes = 0;
  int flagsPerScene = 0;
  std::vector<uint8_t> scene;
  uint8_t voice[256] = {};
  int music[256] = {};
  int achievement[1024] = {};
  uint8_t movie[1024] = {};
  std::vector<uint32_t> bits = std::vector<uint32_t>(kFlagBits / 32);
  std::set<std::pair<int, int>> read;  // (script, message)
};

// Call this only after the range check, as the setters do, so that an ignored number does not
// create the records.
CCommonSystemFile::SeenRecords& CCommonSystemFile::Seen() {
  if (!seen_) seen_ = std::make_shared<SeenRecords>();
  return *seen_;
}

void CCommonSystemFile::SetCGFlag(int row, int column) {
  if (row < 0 || row >= SeenRecords::kCgRows || column < 0 || column >= SeenRecords::kCgColumns) return;
  // Row 2, column 5 is bit 2053, which is bit 5 of word 64. CheckCGFlag must use the same formula.
  const int i = row * SeenRecords::kCgColumns + column;
  Seen().cg[static_cast<size_t>(i / 32)] |= 1u << (i % 32);
}

int CCommonSystemFile::CheckCGFlag(int row, int column) const {
  if (!seen_ || row < 0 || row >= SeenRecords::kCgRows || column < 0 || column >= SeenRecords::kCgColumns) return 0;
  const int i = row * SeenRecords::kCgColumns + column;
  // The shift binds tighter than the &, so the wanted bit is moved down first and then masked to 0
  // or 1.
  return static_cast<int>(seen_->cg[static_cast<size_t>(i / 32)] >> (i % 32) & 1u);
}

void CCommonSystemFile::SetSceneTableSize(int scenes, int flags_per_scene) {
  SeenRecords& s = Seen();
  s.scenes = std::clamp(scenes, 0, 4096);
  s.flagsPerScene = std::clamp(flags_per_scene, 0, 256);
  // Every call wipes the scene flags, even when the size is unchanged, because a new flagsPerScene
  // would move each flag's index. The clamps limit the table to 4096 * 256 bytes.
  s.scene.assign(static_cast<size_t>(s.scenes) * s.flagsPerScene, 0);
}

void CCommonSystemFile::SetSceneFlag(int scene, int flag) {
  // Until SetSceneTableSize has run, scenes is 0 and every number is refused; that is why this
  // setter needs no Seen().
  if (!seen_ || scene < 0 || scene >= seen_->scenes || flag < 0 || flag >= seen_->flagsPerScene) return;
  seen_->scene[static_cast<size_t>(scene) * seen_->flagsPerScene + flag] = 1;
}

int CCommonSystemFile::CheckSceneFlag(int scene, int flag) const {
  if (!seen_ || scene < 0 || scene >= seen_->scenes || flag < 0 || flag >= seen_->flagsPerScene) return 0;
  return seen_->scene[static_cast<size_t>(scene) * seen_->flagsPerScene + flag];
}

void CCommonSystemFile::SetVoiceHeard(int character) {
  if (character >= 0 && character < 256) Seen().voice[character] = 1;
}

int CCommonSystemFile::IsVoiceHeard(int character) const {
  return seen_ && character >= 0 && character < 256 ? seen_->voice[character] : 0;
}

int CCommonSystemFile::CountMusicPlay(int number) {
  if (number < 0 || number >= 256) return 0;
  int& n = Seen().music[number];
  // The count stops at the top: once it is 9999, further calls keep answering 9999.
  if (n < 9999) ++n;
  return n;
}

void CCommonSystemFile::SetAchievement(int index, int value) {
  if (index >= 0 && index < 1024) Seen().achievement[index] = value;
}

int CCommonSystemFile::GetAchievement(int index) const {
  return seen_ && index >= 0 && index < 1024 ? seen_->achievement[index] : 0;
}

void CCommonSystemFile::SetMovieFlag(int index, int on) {
  if (index < 0 || index >= 1024) return;
  uint8_t& m = Seen().movie[index];
  // Changes bit 0 alone and leaves the other seven bits of the byte as they were.
  m = static_cast<uint8_t>(on ? (m | 1) : (m & ~1));
}

void CCommonSystemFile::SetFlagBit(int bit, int on) {
  if (bit < 0 || bit >= SeenRecords::kFlagBits) return;
  uint32_t& w = Seen().bits[static_cast<size_t>(bit / 32)];
  // Bit 70 is bit 6 of word 2; the other 31 flags of the word are kept.
  w = on ? (w | 1u << (bit % 32)) : (w & ~(1u << (bit % 32)));
}

int CCommonSystemFile::GetFlagBit(int bit) const {
  if (!seen_ || bit < 0 || bit >= SeenRecords::kFlagBits) return 0;
  return static_cast<int>(seen_->bits[static_cast<size_t>(bit / 32)] >> (bit % 32) & 1u);
}

void CCommonSystemFile::SetMessageFlag(int script, int message) {
  // The set holds a pair once however often it is reported. Negative numbers are never stored, so
  // CheckMessageFlag answers 0 for them.
  if (script >= 0 && message >= 0) Seen().read.emplace(script, message);
}

int CCommonSystemFile::CheckMessageFlag(int script, int message) const {
  return seen_ && seen_->read.count({script, message}) ? 1 : 0;
}
