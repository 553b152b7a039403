/*
 * Writes, checks and reads back one save slot as a row of chunks. Save builds the whole file in
 * memory and writes it in one go. Load and LoadSlotInfo both pass through ReadChecked, whose
 * summary gives the offset of each chunk: eight fixed ones, then the optional tables, then the
 * extension entries. Load hands the bodies to the game, while LoadSlotInfo only fills this
 * object's own records. CheckVersion judges those records, so it needs a LoadSlotInfo before it.
 */
#include "saves/common_data_file.h"

#include <algorithm>
#include <cstring>

#include "base/graphics/screen_buffer.h"
#include "host/byte_order.h"
#include "host/host_clock.h"
#include "host/host_dialog.h"
#include "saves/save_chunk.h"
#include "saves/save_file_io.h"
#include "saves/save_folder.h"
#include "saves/slot_game.h"

namespace {

// A slot file is never near this long; longer ones are not slot files.
constexpr size_t kMaxSlotFile = 64u << 20;

// Copies the rows and columns two pixel blocks share, from chunk offset 48
// of a MINICG chunk on either side.
void CopyPixels(uint32_t* to, int to_w, int to_h, const uint32_t* from, int from_w, int from_h) {
  // Nothing is scaled: 160 x 120 copied into 132 x 100 keeps the top left part. Each side steps by
  // its own row width.
  const int w = std::min(to_w, from_w), h = std::min(to_h, from_h);
  for (int y = 0; y < h; ++y)
    std::memcpy(to + static_cast<size_t>(y) * to_w, from + static_cast<size_t>(y) * from_w, static_cast<size_t>(w) * 4);
}

}  // namespace

CCommonDataFile::CCommonDataFile(CSlotGame* game, int thumb_width, int thumb_height, int keep_vars)
    : game_(game), keepVars_(keep_vars) {
  int size[2] = {132, 100};
  if (game_) game_->GetMiniCGSize(size);
  // Width and height fall back separately, so a caller may fix one and take the game's size for
  // the other.
  thumbWidth = std::clamp(thumb_width > 0 ? thumb_width : size[0], 0, kSlotThumbnailMaxSide);
  thumbHeight = std::clamp(thumb_height > 0 ? thumb_height : size[1], 0, kSlotThumbnailMaxSide);
  thumbnail.assign(static_cast<size_t>(thumbWidth) * thumbHeight, 0);
  if (keepVars_) gameVar.assign(kSlotGameVarBytes, 0);
  if (game_) {
    const int count = std::clamp(game_->GetExtChunkCount(), 0, 256);
    for (int i = 0; i < count; ++i) extSizes_.push_back(std::max(game_->GetExtChunkSize(i), 0));
    hasOmake_ = game_->SavesOmakeClass() ? 1 : 0;
    hasCutin_ = game_->IsCutInUsed() ? 1 : 0;
    version_ = game_->GetVersion();
    const int64_t pixels = static_cast<int64_t>(ScreenWidth) * ScreenHeight;
    // Room for a full screen at four bytes a pixel, and at least 1920000 bytes (800 x 600) on
    // smaller screens. Without a game it stays 0, which ReadChecked takes as no limit.
    maxChunk_ = static_cast<size_t>(4 * std::max<int64_t>(pixels, 480000));
  }
}

CCommonDataFile::~CCommonDataFile() = default;

std::string CCommonDataFile::FileName(int number) {
  MakeSaveFolderPath();
  return SaveFolderFile("data" + std::to_string(number) + ".sav");
}

void CCommonDataFile::SetExtSaveSize(int index, int size) {
  if (index >= 0 && index < static_cast<int>(extSizes_.size())) extSizes_[index] = std::max(size, 0);
}

int CCommonDataFile::Save(int number) {
  if (!game_) return -1;
  const int ext_count = static_cast<int>(extSizes_.size());
  std::vector<uint8_t> file;
  // Each chunk is appended cleared, its body filled, its header written
  // last (over whatever the filler put there).
  auto add = [&file](size_t bytes) {
    // An offset is returned, not a pointer, because the next resize may move the bytes. Pointers
    // into the file must be taken afresh after each add.
    const size_t at = file.size();
    file.resize(at + bytes, 0);
    return at;
  };
  auto chunk = [&file](size_t at) { return reinterpret_cast<char*>(file.data() + at); };

  size_t at = add(kSlotHeadBytes);
  WriteChunkHeader(file.data() + at, kSlotHeadBytes, kSlotHead, game_->GetSaveHeaderName(), '\0');

  at = add(kSlotInfoBytes);
  uint8_t* p = file.data() + at;
  // The total counts the head and this chunk too: with three extension entries, an omake table and
  // no cutin table it is 8 + 3 + 1 = 12.
  PutLe32(p + 32, static_cast<uint32_t>(8 + ext_count + hasOmake_ + hasCutin_));
  PutLe32(p + 36, static_cast<uint32_t>(game_->GetVersion()));
  PutLe32(p + 40, static_cast<uint32_t>(ext_count));
  PutLe32(p + 44, static_cast<uint32_t>(hasOmake_));
  PutLe32(p + 48, static_cast<uint32_t>(hasCutin_));
  WriteChunkHeader(p, kSlotInfoBytes, kSlotInfo, "INFO", '\0');

  at = add(kSlotGameStatusBytes);
  game_->SaveGameState(chunk(at));
  p = file.data() + at;
  HostDateTime now;
  HostLocalTime(&now);
  // Stamped after SaveGameState has filled the chunk, so that the game's own bytes cannot
  // overwrite the time.
  const int32_t t[8] = {now.year, now.month, now.day, now.weekday, now.hour, now.minute, now.second, now.millisecond};
  for (int i = 0; i < 8; ++i) PutLe32(p + 32 + kStatusTime + 4 * i, static_cast<uint32_t>(t[i]));
  PutLe32(p + 32 + kStatusWritten, LeU32(p + 32 + kStatusWritten) + 1);
  WriteChunkHeader(p, kSlotGameStatusBytes, kSlotGameStatus, "GAMESTATUS", '\0');
  // Keeps the record as written, header included, in the same form LoadSlotInfo copies it.
  std::memcpy(gameStatus, p, kSlotGameStatusBytes);

  // The game fills its thumbnail at its own size; the chunk holds the
  // slot display's, and gets the part the two share.
  int game_size[2] = {0, 0};
  game_->GetMiniCGSize(game_size);
  // The game writes all of its own size, whatever the slot display's is.
  const int gw = std::max(game_size[0], 0), gh = std::max(game_size[1], 0);
  // Counted in 32-bit words, hence the head size divided by 4; the pixels follow the head
  // directly.
  std::vector<uint32_t> made(kSlotMiniCGHeadBytes / 4 + static_cast<size_t>(gw) * static_cast<size_t>(gh), 0);
  game_->SaveMiniCG(reinterpret_cast<char*>(made.data()));
  at = add(kSlotMiniCGHeadBytes + static_cast<size_t>(thumbWidth) * thumbHeight * 4);
  p = file.data() + at;
  std::vector<uint32_t> pixels(static_cast<size_t>(thumbWidth) * thumbHeight, 0);
  CopyPixels(pixels.data(), thumbWidth, thumbHeight, made.data() + kSlotMiniCGHeadBytes / 4, gw, gh);
  std::memcpy(p + kSlotMiniCGHeadBytes, pixels.data(), pixels.size() * 4);
  // The display's size, not the game's, goes into the chunk, since it must match the pixels just
  // copied.
  PutLe32(p + 32, static_cast<uint32_t>(thumbWidth));
  PutLe32(p + 36, static_cast<uint32_t>(thumbHeight));
  WriteChunkHeader(p, static_cast<uint32_t>(kSlotMiniCGHeadBytes + pixels.size() * 4), kSlotMiniCG, "MINICG", '\0');

  struct Filled {
    uint32_t type, size;
    const char* name;
    int (CSlotGame::*fill)(char*);
  };
  // The order here is the file order: Load takes these four as chunks 4 to 7, so a change on one
  // side needs the same change on the other.
  const Filled fixed[] = {
      {kSlotGameVar, kSlotGameVarBytes, "GAMEVAR", &CSlotGame::SaveGameVar},
      {kSlotEffect, kSlotEffectBytes, "EFFECT", &CSlotGame::SaveEffect},
      {kSlotEffectFileName, kSlotEffectFileNameBytes, "EFFECTFILENAME", &CSlotGame::SaveEffectFileName},
      {kSlotMessage, kSlotMessageBytes, "MESSAGE", &CSlotGame::SaveMessage},
  };
  for (const Filled& f : fixed) {
    at = add(f.size);
    (game_->*f.fill)(chunk(at));
    WriteChunkHeader(file.data() + at, f.size, f.type, f.name, '\0');
  }
  if (hasOmake_) {
    at = add(kSlotOmakeClassBytes);
    // This filler gets the body behind the header, whereas SaveCutin gets the start of its chunk.
    // Load passes its pointers the same way.
    game_->SaveOmakeClass(chunk(at) + kChunkHeaderBytes);
    WriteChunkHeader(file.data() + at, kSlotOmakeClassBytes, kSlotOmakeClass, "OMAKECLASS", '\0');
  }
  if (hasCutin_) {
    at = add(kSlotCutinBytes);
    game_->SaveCutin(chunk(at));
    WriteChunkHeader(file.data() + at, kSlotCutinBytes, kSlotCutin, "CUTIN", '\0');
  }
  for (int i = 0; i < ext_count; ++i) {
    const size_t size = kChunkHeaderBytes + static_cast<size_t>(extSizes_[i]);
    at = add(size);
    game_->SaveExtChunk(chunk(at) + kChunkHeaderBytes, i);
    WriteChunkHeader(file.data() + at, static_cast<uint32_t>(size), kSlotExtFirst + i, SlotExtName(i).c_str(), '\0');
  }
  return WriteSaveFile(FileName(number), file.data(), file.size()) ? 0 : -1;
}

// Sets broken only when the check refuses the content, and does not clear it; both callers do that
// first.
bool CCommonDataFile::ReadChecked(int number, std::vector<uint8_t>* bytes, SlotFileSummary* summary) {
  const std::string path = FileName(number);
  if (!ReadSaveFile(path, kMaxSlotFile, bytes)) return false;
  std::string problem;
  if (CheckSlotFile(bytes->data(), bytes->size(), summary, &problem, maxChunk_ ? maxChunk_ : SIZE_MAX)) return true;
  broken = 1;
  HostProblemLine(path + ": not a whole save slot: " + problem);
  return false;
}

void CCommonDataFile::TakeThumbnail(const uint8_t* chunk, int width, int height) {
  // The chunk may start at any byte offset, so the pixels are copied into aligned words first.
  // Width and height must come from the checked summary, as they decide how much is read.
  std::vector<uint32_t> from(static_cast<size_t>(width) * height);
  if (!from.empty()) std::memcpy(from.data(), chunk + kSlotMiniCGHeadBytes, from.size() * 4);
  // A picture smaller than the display leaves the rest at 0 instead of showing parts of the slot
  // before.
  std::fill(thumbnail.begin(), thumbnail.end(), 0);
  CopyPixels(thumbnail.data(), thumbWidth, thumbHeight, from.data(), width, height);
}

int CCommonDataFile::LoadSlotInfo(int number) {
  slotNumber = number;
  hasData = broken = 0;
  std::memset(info, 0, sizeof(info));
  std::memset(gameStatus, 0, sizeof(gameStatus));
  std::fill(thumbnail.begin(), thumbnail.end(), 0);
  std::fill(gameVar.begin(), gameVar.end(), 0);
  // A slot never saved is empty, not an error: the screens and the quick
  // load button (every frame) ask for slots that have no file yet.
  if (!SaveFileExists(FileName(number))) return 0;
  std::vector<uint8_t> bytes;
  SlotFileSummary s;
  if (!ReadChecked(number, &bytes, &s)) return 0;
  std::memcpy(info, bytes.data() + s.chunks[1].offset, kSlotInfoBytes);
  std::memcpy(gameStatus, bytes.data() + s.chunks[2].offset, kSlotGameStatusBytes);
  TakeThumbnail(bytes.data() + s.chunks[3].offset, s.thumbWidth, s.thumbHeight);
  if (keepVars_) std::memcpy(gameVar.data(), bytes.data() + s.chunks[4].offset, kSlotGameVarBytes);
  // Set last, once all the kept records are filled.
  hasData = 1;
  return 1;
}

int CCommonDataFile::Load(int number) {
  if (!game_) return -1;
  std::vector<uint8_t> bytes;
  SlotFileSummary s;
  broken = 0;
  if (!ReadChecked(number, &bytes, &s)) return -1;
  auto at = [&](size_t k) { return reinterpret_cast<const char*>(bytes.data() + s.chunks[k].offset); };
  game_->ReadInfoChunk(at(1));
  // The game checks the status record before it takes anything from it; a
  // refused record stops the load before the other chunks change the play.
  if (!game_->LoadGameState(at(2))) {
    HostProblemLine(FileName(number) + ": the game state of this slot does not fit this game; not loaded");
    return -1;
  }
  // Taken over only after the game has accepted the record, so a refused load leaves the old
  // status and thumbnail.
  std::memcpy(gameStatus, at(2), kSlotGameStatusBytes);
  TakeThumbnail(bytes.data() + s.chunks[3].offset, s.thumbWidth, s.thumbHeight);
  game_->LoadGameVar(at(4));
  game_->LoadEffect(at(5));
  game_->LoadEffectFileName(at(6));
  game_->LoadMessage(at(7));
  size_t k = 8;
  // A table the game keeps but the file lacks is loaded empty, one the game
  // does not keep is passed over.
  const std::vector<char> empty_omake(kSlotOmakeClassBytes, 0), empty_cutin(kSlotCutinBytes, 0);
  // Takes the optional chunks in the order Save writes them and moves k past each one present,
  // even if this game does not keep it. With omake but no cutin, omake is chunk 8 and the
  // extension entries start at 9.
  const char* omake = s.hasOmake ? at(k++) : nullptr;
  const char* cutin = s.hasCutin ? at(k++) : nullptr;
  if (hasOmake_) game_->LoadOmakeClass((omake ? omake : empty_omake.data()) + kChunkHeaderBytes);
  if (hasCutin_) game_->LoadCutin(cutin ? cutin : empty_cutin.data());
  // Each extension entry gets at least its own size, zero-padded; entries
  // the file lacks get zeros.
  for (int i = 0; i < static_cast<int>(extSizes_.size()); ++i) {
    const size_t stored = i < s.extCount ? s.chunks[k + i].size - kChunkHeaderBytes : 0;
    // The larger size wins: 40 stored bytes for an entry of 64 give 65 bytes, the last 25 zero.
    // The extra byte keeps the buffer from being empty when both sizes are 0.
    std::vector<char> body(std::max(stored, static_cast<size_t>(extSizes_[i])) + 1, 0);
    if (stored) std::memcpy(body.data(), at(k + i) + kChunkHeaderBytes, stored);
    game_->LoadExtChunk(body.data(), i);
  }
  return LeI32(bytes.data() + s.chunks[2].offset + kChunkHeaderBytes + kStatusMode);
}

int CCommonDataFile::CheckVersion() const {
  // The version word Save put into the INFO chunk, compared with the running game's.
  const int32_t f = LeI32(info + kChunkHeaderBytes + 4);
  const int32_t c = version_;
  if (c < f) return -1;
  if ((f & 0xFF0000) < (c & 0xFF0000)) return 2;
  // The lowest byte plays no part: a file of 0x010201 under a game of 0x010205 gives 0, while
  // 0x010200 under 0x010300 goes on to the mode test below.
  if ((f & 0xFF00) >= (c & 0xFF00)) return 0;
  const int32_t mode = LeI32(gameStatus + kChunkHeaderBytes + kStatusMode);
  const int32_t level = LeI32(gameStatus + kChunkHeaderBytes + kStatusLevel);
  // An older minor version gives 1, but 2 if the slot was saved in mode 10, or in mode 9 with a
  // level above 0.
  return mode == 10 || (mode == 9 && level > 0) ? 2 : 1;
}
