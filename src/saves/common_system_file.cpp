#include "saves/common_system_file.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "host/host_clock.h"
#include "host/host_dialog.h"
#include "host/host_text.h"
#include "host/host_user_folders.h"
#include "saves/save_chunk.h"
#include "saves/save_file_io.h"
#include "saves/save_folder.h"

static_assert(std::endian::native == std::endian::little, "the image is kept in file byte order");

const SystemFileBlock CCommonSystemFile::kBlocks[kBlockCount] = {
    {0, 64, 0, "FILE INFO"},        {64, 2048, 1, "SYSTEM DATA"}, {2112, 32800, 5, "MES FLAG"},
    {34912, 544, 6, "SYSTEMVAR"},   {35456, 1312, 7, "CGFLAG"},   {36768, 2080, 8, "SCENEFLAG"},
    {38848, 16416, 9, "FILMFLAG"},  {55264, 1056, 10, "VOICEFLAG"}, {56320, 1056, 11, "MOVIEFLAG"},
    {57376, 1056, 12, "MUSICFLAG"}, {58432, 6432, 13, "OKIKAE"},  {64864, 4128, 14, "ACHIEVEMENT"},
    {68992, 4128, 15, "TERM"},      {73120, 65568, 16, "CHARAVOICEFLAG"},
};

namespace {

// Block numbers in file order.
enum {
  kFileInfo, kSystemDataBlock, kMesFlag, kSystemVar, kCgFlag, kSceneFlag, kFilmFlag,
  kVoiceFlag, kMovieFlag, kMusicFlag, kOkikae, kAchievement, kTerm, kCharaVoiceFlag,
};

// SYSTEM DATA, body offsets. The settings with numbers, the names, the
// font face, the stamp, the packed character voice values and the extended
// settings sit where the file format puts them. The values the program
// keeps there without a fixed place of their own (the saved window place
// aside) take unused room after the font face; they are 0 by default, so
// files written without them read as the defaults.
constexpr size_t kTime = 0;         // 8 x i32: year, month, day, weekday, hour, minute, second, ms
constexpr size_t kWindowX = 32;     // the two words of GetSystemWord2
constexpr size_t kWindowY = 36;
constexpr size_t kSaveCount = 60;
constexpr size_t kFamilyName = 192;
constexpr size_t kGivenName = 208;
constexpr size_t kFontName = 224;   // 256 bytes
constexpr size_t kRecords = 480;    // 20 x 5 i32
constexpr size_t kCharaVoiceOff = 880;  // 32 i32
constexpr size_t kWindowSizeChoice = 1008;
constexpr size_t kFitSetting = 1012;
constexpr size_t kMovieCursorSwitch = 1016;
constexpr size_t kDirectDrawOff = 1020;
constexpr size_t kSound3DOff = 1024;
constexpr size_t kMovieOption = 1028;
constexpr size_t kNoSkipSwitch = 1032;
constexpr size_t kDeviceVolumeSwitch = 1036;
constexpr size_t kFontMincho = 1040;
constexpr size_t kFontCustom = 1044;
constexpr size_t kWindowDesign = 1048;
constexpr size_t kMouseDesign = 1052;
constexpr size_t kCursorDesign = 1056;
constexpr size_t kMouseKind = 1060;
constexpr size_t kCursorKind = 1064;
constexpr size_t kStartCount = 1068;
constexpr size_t kIdentity = 1360;  // 16 bytes
constexpr size_t kExtSetting = 1760;
constexpr size_t kExtCheck = 1824;
constexpr size_t kLastSavedSlot = 1924;
static_assert(kStartCount + 4 <= 1360 && kRecords >= kFontName + 256);

struct NumberedSetting {
  int number;
  size_t offset;
  int32_t initial;
};
constexpr NumberedSetting kSettings[] = {
    {2, 108, 0},    {4, 52, 0},     {6, 132, 0},    {100, 144, 90}, {101, 152, 90}, {102, 148, 90},
    {103, 156, 90}, {104, 180, 90}, {105, 104, 2},  {106, 1900, 0}, {107, 188, 50}, {108, 1936, 90},
    {200, 160, 1},  {201, 168, 1},  {202, 164, 1},  {203, 172, 1},  {204, 184, 1},  {208, 1940, 1},
    {210, 1932, 0},
};

size_t SettingOffset(int number) {
  for (const NumberedSetting& s : kSettings)
    if (s.number == number) return s.offset;
  if (number >= 300 && number < 316) return kExtSetting + 4 * static_cast<size_t>(number - 300);
  if (number >= 400 && number < 416) return kExtCheck + 4 * static_cast<size_t>(number - 400);
  return 0;
}

// The other words with defaults.
constexpr struct {
  size_t offset;
  int32_t value;
} kOtherDefaults[] = {
    {40, 800}, {44, 600}, {48, 16}, {64, 30}, {68, 70}, {72, 60}, {76, 80},  {80, 60},
    {84, 80},  {88, 70},  {92, 80}, {96, 1},  {100, 1}, {1904, 2}, {1908, 0}, {1912, 2},
};

void StampTime(int32_t* t) {
  HostDateTime now;
  HostLocalTime(&now);
  const int32_t v[8] = {now.year, now.month, now.day, now.weekday, now.hour, now.minute, now.second, now.millisecond};
  std::memcpy(t, v, sizeof(v));
}

}  // namespace

#define ZAV_AT(type, offset) At<type>(kSystemData + (offset))

CCommonSystemFile::CCommonSystemFile(int script_count, int picture_lists)
    : image_(new int32_t[kFileBytes / 4]()),
      scripts_(std::clamp(script_count, 2, 256)),
      pictures_(std::clamp(picture_lists, 1, 256)),
      windowX(Data(kWindowX)),
      windowY(Data(kWindowY)),
      saveCount(Data(kSaveCount)),
      lastSavedSlot(Data(kLastSavedSlot)),
      startCount(Data(kStartCount)),
      windowSizeChoice(Data(kWindowSizeChoice)),
      fitSetting(Data(kFitSetting)),
      movieCursorSwitch(Data(kMovieCursorSwitch)),
      directDrawOff(Data(kDirectDrawOff)),
      sound3DOff(Data(kSound3DOff)),
      movieOption(Data(kMovieOption)),
      noSkipSwitch(Data(kNoSkipSwitch)),
      deviceVolumeSwitch(Data(kDeviceVolumeSwitch)),
      records(ZAV_AT(int32_t[kRecordCount][5], kRecords)),
      fontMincho(Data(kFontMincho)),
      fontCustom(Data(kFontCustom)),
      fontName(ZAV_AT(char[256], kFontName)),
      familyName(ZAV_AT(char[kNameBytes], kFamilyName)),
      givenName(ZAV_AT(char[kNameBytes], kGivenName)),
      windowDesign(Data(kWindowDesign)),
      mouseDesign(Data(kMouseDesign)),
      cursorDesign(Data(kCursorDesign)),
      mouseKind(Data(kMouseKind)),
      cursorKind(Data(kCursorKind)),
      charaVoiceOff(ZAV_AT(int32_t[32], kCharaVoiceOff)),
      systemVars(At<int32_t[kSystemVarCount]>(kBlocks[kSystemVar].offset + kChunkHeaderBytes)),
      identity(ZAV_AT(uint8_t[16], kIdentity)),
      skipMode(*Setting(2)),
      fullScreen(*Setting(4)),
      autoMode(*Setting(6)),
      musicVolume(*Setting(100)),
      seVolume(*Setting(101)),
      voiceVolume(*Setting(102)),
      movieVolume(*Setting(103)),
      soundVoiceVolume(*Setting(104)),
      messageSpeed(*Setting(105)),
      windowPercent(*Setting(106)),
      autoSpeed(*Setting(107)),
      totalVolume(*Setting(108)),
      musicOn(*Setting(200)),
      seOn(*Setting(201)),
      voiceOn(*Setting(202)),
      movieOn(*Setting(203)),
      soundVoiceOn(*Setting(204)),
      totalOn(*Setting(208)),
      autoStopAtChoice(*Setting(210)),
      extSetting(ZAV_AT(int32_t[16], kExtSetting)),
      extCheck(ZAV_AT(int32_t[16], kExtCheck)) {
  SetupFlagSizes();
  SetDefault();
}

#undef ZAV_AT

CCommonSystemFile::~CCommonSystemFile() = default;

int32_t* CCommonSystemFile::Setting(int number) {
  const size_t offset = SettingOffset(number);
  return offset ? &Data(offset) : nullptr;
}

std::string CCommonSystemFile::FilePath() {
  MakeSaveFolderPath();
  return SaveFolderFile("sysfile.sav");
}

void CCommonSystemFile::WriteHeaders() {
  auto* image = reinterpret_cast<uint8_t*>(image_.get());
  for (const SystemFileBlock& b : kBlocks) WriteChunkHeader(image + b.offset, b.size, b.id, b.name, ' ');
}

void CCommonSystemFile::SetDefault() {
  std::memset(image_.get(), 0, kFileBytes);
  WriteHeaders();
  At<int32_t>(kChunkHeaderBytes) = kBlockCount;
  StampTime(&Data(kTime));
  for (const NumberedSetting& s : kSettings) Data(s.offset) = s.initial;
  for (const auto& d : kOtherDefaults) Data(d.offset) = d.value;
  std::snprintf(fontName, sizeof(fontName), "%s", SjisLiteral("ＭＳ ゴシック"));
}

bool CCommonSystemFile::ReadImage(const uint8_t* data, size_t size, std::string* problem) {
  SetDefault();
  auto* image = reinterpret_cast<uint8_t*>(image_.get());
  size_t at = 0;
  int32_t count = 1;
  for (int k = 0; k < kBlockCount && k < count; ++k) {
    const SystemFileBlock& b = kBlocks[k];
    ChunkHeader h;
    // A file that ends here is an older or shorter one: what it does not
    // hold keeps the defaults. It holds FILE INFO at least.
    if (at >= size && k > 0) break;
    const bool whole = ReadChunkHeader(data + at, size - at, &h);
    if (!whole || h.size < kChunkHeaderBytes || h.type != b.id) {
      char why[96];
      std::snprintf(why, sizeof(why), whole ? "block %d at byte %zu is not \"%s\"" : "the file ends in the header of block %d at byte %zu (\"%s\")", k, at, b.name);
      if (problem) *problem = why;
      SetDefault();
      return false;
    }
    // A block cut off by the end of the file is a file cut in the middle
    // of a write: none of it is trusted.
    if (h.size > size - at) {
      char why[96];
      std::snprintf(why, sizeof(why), "block %d (\"%s\") runs past the end of the file", k, b.name);
      if (problem) *problem = why;
      SetDefault();
      return false;
    }
    // Never more than the block's own room; the rest of a longer block is
    // passed over.
    const size_t take = std::min<size_t>(h.size, b.size);
    std::memcpy(image + b.offset + kChunkHeaderBytes, data + at + kChunkHeaderBytes, take - kChunkHeaderBytes);
    at += h.size;
    if (k == kFileInfo) {
      count = At<int32_t>(kChunkHeaderBytes);
      if (count < 1) {
        if (problem) *problem = "FILE INFO counts no blocks";
        SetDefault();
        return false;
      }
    }
  }
  // The file's own headers are not kept: the image always holds the fixed
  // ones, so that what is written next is whole.
  WriteHeaders();
  return true;
}

int CCommonSystemFile::Load(int show_message) {
  const std::string path = FilePath();
  std::vector<uint8_t> bytes;
  std::string problem;
  // The data's copy is the game's own defaults.
  const std::string copy = "sav\\sysfile.org";
  // What did not hold together is told in one line, with what is used instead.
  std::string note;
  const bool found = ReadSaveFile(path, kFileBytes * 4, &bytes);
  if (found) {
    if (ReadImage(bytes.data(), bytes.size(), &problem)) return 1;
    note = path + ": " + problem;
  }
  if (ReadDataFile(copy, kFileBytes * 4, &bytes)) {
    if (ReadImage(bytes.data(), bytes.size(), &problem)) {
      if (!note.empty()) HostProblemLine(note + "; the copy " + copy + " is used");
      return 1;
    }
    note += (note.empty() ? "" : "; ") + copy + ": " + problem;
  }
  SetDefault();
  if (!note.empty()) HostProblemLine(note + "; the defaults are used");
  if (found) return 0;  // a damaged file is replaced at the next save
  if (show_message) {
    const std::string text = std::string(SjisLiteral("システムファイル:")) + GetSaveFolderPath() + "\\sysfile.sav" +
                             SjisLiteral("が見つかりません");
    HostMessageBox("Error", text.c_str(), kHostBoxOk);
  }
  Save(0);
  return 0;
}

int CCommonSystemFile::Save(int show_message) {
  StampTime(&Data(kTime));
  // A count read from the file at the int limit stays there.
  if (saveCount < INT32_MAX) ++saveCount;
  At<int32_t>(kChunkHeaderBytes) = kBlockCount;
  WriteHeaders();
  if (WriteSaveFile(FilePath(), Image(), kFileBytes)) return 1;
  if (show_message) {
    const std::string text = std::string(SjisLiteral("システムファイル:")) + GetSaveFolderPath() + "\\sysfile.sav" +
                             SjisLiteral("がsaveできませんでした");
    HostMessageBox("Error", text.c_str(), kHostBoxOk);
  }
  return 0;
}

int CCommonSystemFile::GetSystemWord2(int* first, int* second) {
  if (first) *first = windowX;
  if (second) *second = windowY;
  return 1;
}

int CCommonSystemFile::MakeIdentityStamp(int keep) {
  if (keep && std::any_of(std::begin(identity), std::end(identity), [](uint8_t b) { return b != 0; })) return 0;
  uint8_t id[16];
  if (HostRandomBytes(id, sizeof(id))) {
    id[6] = static_cast<uint8_t>((id[6] & 0x0F) | 0x40);  // version 4
    id[8] = static_cast<uint8_t>((id[8] & 0x3F) | 0x80);  // variant 1
  } else {
    HostDateTime now;
    HostLocalTime(&now);
    const uint16_t t[8] = {
        static_cast<uint16_t>(now.year),   static_cast<uint16_t>(now.month),  static_cast<uint16_t>(now.day),
        static_cast<uint16_t>(now.hour),   static_cast<uint16_t>(now.minute), static_cast<uint16_t>(now.second),
        static_cast<uint16_t>(now.millisecond), static_cast<uint16_t>(now.weekday)};
    std::memcpy(id, t, sizeof(id));
  }
  std::memcpy(identity, id, sizeof(id));
  return 1;
}
