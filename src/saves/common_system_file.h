// The system file "sysfile.sav" in the save folder: the player's settings,
// the read marks of every message, the unlock and seen flags of the
// galleries, the persistent system variables and a few texts. The object
// holds the whole file image (14 blocks of fixed size at fixed offsets) and
// is the only copy; the named values below are places in that image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// One block of the file: its place, size, id and blank-padded name.
struct SystemFileBlock {
  uint32_t offset;
  uint32_t size;
  uint32_t id;
  const char* name;
};

class CCommonSystemFile {
 public:
  static constexpr size_t kFileBytes = 138688;
  static constexpr int kBlockCount = 14;
  static const SystemFileBlock kBlocks[kBlockCount];
  // The file offset of SYSTEM DATA's body: every offset in the settings
  // table below counts from here.
  static constexpr size_t kSystemData = 96;
  static constexpr int kOkikaeCount = 100;
  static constexpr int kOkikaeBytes = 64;
  static constexpr int kNameBytes = 16;
  static constexpr int kRecordCount = 20;
  static constexpr int kSystemVarCount = 100;

  // script_count: the scripts of the project list (2..256); picture_lists:
  // the picture-list files found (1..256). They size the flag groups.
  explicit CCommonSystemFile(int script_count = 64, int picture_lists = 20);
  CCommonSystemFile(const CCommonSystemFile&) = delete;
  CCommonSystemFile& operator=(const CCommonSystemFile&) = delete;

  /*  0 */ virtual ~CCommonSystemFile();
  /*  1 */ virtual void Release() {}
  // Defaults, then "sysfile.sav" of the save folder, else "sav\sysfile.org"
  // of the data. 1 when a file was read; 0 when the defaults are in force
  // (a missing file is then written with the defaults).
  /*  2 */ virtual int Load(int show_message);
  // Stamps the time and the save count and replaces the file whole. 1 when
  // written, 0 when not (the image stays in memory).
  /*  3 */ virtual int Save(int show_message);
  /*  4 */ virtual int GetSystemWord2(int* first, int* second);
  /*  5 */ virtual void SetCGFlag(int group, int n);
  /*  6 */ virtual int CheckCGFlag(int group, int n) const;
  /*  7 */ virtual void SetFilmFlag(int script, int n);
  /*  8 */ virtual int CheckFilmFlag(int script, int n) const;
  /*  9 */ virtual void SetMessageFlag(int script, int message);
  /* 10 */ virtual int CheckMessageFlag(int script, int message) const;
  /* 11 */ virtual void SetMovieFlag(int group, int n);
  /* 12 */ virtual int CheckMovieFlag(int group, int n) const;
  /* 13 */ virtual void SetVoiceFlag(int n);
  /* 14 */ virtual int CheckVoiceFlag(int n) const;
  // One more play of piece n (0..255), up to 9999; the count after the call.
  /* 15 */ virtual int CountMusicPlay(int n);
  /* 16 */ virtual int CheckMusicFlag(int n) const;
  // Character voice k (0..71): a signed 5-bit value, -16..15.
  /* 17 */ virtual void SetCharaVoiceVolume(int k, int value);
  /* 18 */ virtual int GetCharaVoiceVolume(int k) const;
  // A new random stamp (version 4), unless keep is set and a stamp exists
  // (then 0).
  /* 19 */ virtual int MakeIdentityStamp(int keep);
  // The 64-byte entry n (0..99), or null.
  /* 20 */ virtual const char* GetOkikaeText(int n) const;
  // At most 32 bytes (cut on a character boundary) and two NUL bytes.
  /* 21 */ virtual void SetOkikaeText(int n, const char* text);
  /* 22 */ virtual void SetAchievementValue(int n, int value);
  /* 23 */ virtual int GetAchievementValue(int n) const;
  /* 24 */ virtual void SetTermFlag(int n, int on);
  /* 25 */ virtual int CheckTermFlag(int n) const;
  /* 26 */ virtual void SetTermReadFlag(int n, int on);
  /* 27 */ virtual int CheckTermReadFlag(int n) const;
  /* 28 */ virtual void SetCharaVoiceFlag(int n, int on);
  /* 29 */ virtual int CheckCharaVoiceFlag(int n) const;
  /* 30 */ virtual void SetupFlagSizes();
  // Every block cleared, the headers written, SYSTEM DATA's defaults.
  /* 31 */ virtual void SetDefault();

  // The bits of one group of each two-level set, and the group counts.
  int MessageBitsPerScript() const { return messageBits_; }
  int FilmBitsPerScript() const { return filmBits_; }
  int CGBitsPerGroup() const { return cgBits_; }
  int MovieBitsPerGroup() const { return movieBits_; }
  int ScriptGroups() const { return scripts_; }
  int PictureGroups() const { return pictures_; }

  // The storage of a numbered system setting (2, 4, 6, 100-108, 200-204,
  // 208, 210, 300-315, 400-415), or null for any other number.
  int32_t* Setting(int number);

  // The whole image, as written.
  const uint8_t* Image() const { return reinterpret_cast<const uint8_t*>(image_.get()); }
  // Takes a file's bytes as Load does (blocks while FILE INFO's count says,
  // sizes checked); false, with the reason, when they do not hold together.
  // The image then holds the defaults.
  bool ReadImage(const uint8_t* data, size_t size, std::string* problem);

  // "<save folder>\sysfile.sav".
  static std::string FilePath();

 private:
  std::unique_ptr<int32_t[]> image_;  // kFileBytes, as 32-bit words

  template <class T>
  T& At(size_t file_offset) {
    return *reinterpret_cast<T*>(reinterpret_cast<unsigned char*>(image_.get()) + file_offset);
  }
  int32_t& Data(size_t body_offset) { return At<int32_t>(kSystemData + body_offset); }
  uint32_t* Bits(int block);
  const uint32_t* Bits(int block) const;
  static bool TestBit(const uint32_t* bits, uint32_t x);
  static void PutBit(uint32_t* bits, uint32_t x, bool on);
  void WriteHeaders();

  int scripts_ = 64;
  int pictures_ = 20;
  int messageBits_ = 0, filmBits_ = 0, cgBits_ = 0, movieBits_ = 0;

 public:
  // Named places of SYSTEM DATA (see the layout in common_system_file.cpp).
  int32_t& windowX;
  int32_t& windowY;
  int32_t& saveCount;
  int32_t& lastSavedSlot;  // file number + 1 of the slot saved last, 0 none
  int32_t& startCount;
  int32_t& windowSizeChoice;  // choice n selects "realWindowSize%d" n + 1
  int32_t& fitSetting;        // bit 0: keep the aspect ratio
  int32_t& movieCursorSwitch;
  int32_t& directDrawOff;
  int32_t& sound3DOff;
  int32_t& movieOption;
  int32_t& noSkipSwitch;
  int32_t& deviceVolumeSwitch;
  int32_t (&records)[kRecordCount][5];
  int32_t& fontMincho;
  int32_t& fontCustom;
  char (&fontName)[256];
  char (&familyName)[kNameBytes];
  char (&givenName)[kNameBytes];
  int32_t& windowDesign;
  int32_t& mouseDesign;
  int32_t& cursorDesign;
  int32_t& mouseKind;
  int32_t& cursorKind;
  int32_t (&charaVoiceOff)[32];  // character c: word c % 32, bit c / 32
  int32_t (&systemVars)[kSystemVarCount];  // game variables 200..299
  uint8_t (&identity)[16];

  // Numbered settings.
  int32_t& skipMode;          // 2
  int32_t& fullScreen;        // 4
  int32_t& autoMode;          // 6
  int32_t& musicVolume;       // 100
  int32_t& seVolume;          // 101
  int32_t& voiceVolume;       // 102
  int32_t& movieVolume;       // 103
  int32_t& soundVoiceVolume;  // 104
  int32_t& messageSpeed;      // 105
  int32_t& windowPercent;     // 106
  int32_t& autoSpeed;         // 107
  int32_t& totalVolume;       // 108
  int32_t& musicOn;           // 200
  int32_t& seOn;              // 201
  int32_t& voiceOn;           // 202
  int32_t& movieOn;           // 203
  int32_t& soundVoiceOn;      // 204
  int32_t& totalOn;           // 208
  int32_t& autoStopAtChoice;  // 210
  int32_t (&extSetting)[16];  // 300 + k
  int32_t (&extCheck)[16];    // 400 + k
};
