// The system file in memory: the player's settings and what the player has
// seen. This is its least form: the defaults live in memory and nothing is
// read from or written to disk yet (Load answers 0, Save answers 0), so no
// caller is told that a file was read or written.
#pragma once

#include <cstdint>
#include <memory>

// The values of the file, with their defaults.
struct SystemFileFields {
  static constexpr int kNameBytes = 16;
  static constexpr int kRecordCount = 20;
  static constexpr int kSystemVarCount = 100;

  int32_t windowX = 0, windowY = 0;
  int32_t windowSizeChoice = 0;  // choice n selects "realWindowSize%d" n + 1
  int32_t fitSetting = 0;        // bit 0: keep the aspect ratio
  int32_t movieCursorSwitch = 0;
  int32_t directDrawOff = 0;
  int32_t sound3DOff = 0;
  int32_t movieOption = 0;
  int32_t noSkipSwitch = 0;
  int32_t deviceVolumeSwitch = 0;
  int32_t records[kRecordCount][5] = {};
  int32_t fontMincho = 0;
  int32_t fontCustom = 0;
  char fontName[256] = {};
  char familyName[kNameBytes] = {};
  char givenName[kNameBytes] = {};
  int32_t windowDesign = 0, mouseDesign = 0, cursorDesign = 0;
  int32_t mouseKind = 0, cursorKind = 0;
  int32_t charaVoiceOff[32] = {};  // character c: word c % 32, bit c / 32
  int32_t systemVars[kSystemVarCount] = {};
  uint8_t identity[16] = {};

  // Numbered settings.
  int32_t skipMode = 0;          // 2
  int32_t fullScreen = 0;        // 4
  int32_t autoMode = 0;          // 6
  int32_t musicVolume = 90;      // 100
  int32_t seVolume = 90;         // 101
  int32_t voiceVolume = 90;      // 102
  int32_t movieVolume = 90;      // 103
  int32_t soundVoiceVolume = 90; // 104
  int32_t messageSpeed = 2;      // 105
  int32_t windowPercent = 0;     // 106
  int32_t autoSpeed = 50;        // 107
  int32_t totalVolume = 90;      // 108
  int32_t musicOn = 1;           // 200
  int32_t seOn = 1;              // 201
  int32_t voiceOn = 1;           // 202
  int32_t movieOn = 1;           // 203
  int32_t soundVoiceOn = 1;      // 204
  int32_t totalOn = 1;           // 208
  int32_t autoStopAtChoice = 0;  // 210
  int32_t extSetting[16] = {};   // 300 + k
  int32_t extCheck[16] = {};     // 400 + k

};

class CCommonSystemFile : public SystemFileFields {
 public:
  static constexpr int kOkikaeCount = 100;
  static constexpr int kOkikaeBytes = 64;

  CCommonSystemFile();
  virtual ~CCommonSystemFile();
  CCommonSystemFile(const CCommonSystemFile&) = delete;
  CCommonSystemFile& operator=(const CCommonSystemFile&) = delete;

  virtual void Release() {}
  // Fills the defaults. Answers 1 only when a file was read: 0 here.
  virtual int Load(int show_messages);
  // Answers 1 only when the file was written: 0 here.
  virtual int Save(int show_messages);
  // Every value back to its default (the font face is "ＭＳ ゴシック").
  void SetDefault();

  // A new identity stamp (random, version 4) unless only_if_none is set and
  // a stamp exists.
  void CreateGuid(int only_if_none);

  // Read flags of messages are kept with the file; until then none is set.
  void SetMessageFlag(int script, int message);
  int CheckMessageFlag(int script, int message) const;

  // The player's replacement string n (0..99), or null when it has none.
  const char* GetOkikae(int n) const;
  // Stores at most 32 bytes and two NUL bytes (n below 100).
  void SetOkikae(int n, const char* text);

  // Per-character voice volume offsets, character 0..71, -16..15.
  void SetVoiceVolumeOffset(int character, int value);
  int GetVoiceVolumeOffset(int character) const;

  // What the player has seen and reached, kept in memory for now; virtual,
  // so that a test can watch the calls. Numbers outside a table are ignored
  // (setters) or give 0 (tests). Scene flags exist for the scenes of the
  // scene table (none until it is read, SetSceneTableSize).
  virtual void SetCGFlag(int row, int column);
  virtual int CheckCGFlag(int row, int column) const;
  virtual void SetSceneFlag(int scene, int flag);
  virtual int CheckSceneFlag(int scene, int flag) const;
  void SetSceneTableSize(int scenes, int flags_per_scene);
  virtual void SetVoiceHeard(int character);
  virtual int IsVoiceHeard(int character) const;
  // One more hearing of music piece number (below 256), up to 9999; the count.
  virtual int CountMusicPlay(int number);
  virtual void SetAchievement(int index, int value);
  int GetAchievement(int index) const;
  virtual void SetMovieFlag(int index, int on);
  virtual void SetFlagBit(int bit, int on);
  int GetFlagBit(int bit) const;

  // The storage of a numbered system setting (2, 4, 6, 100-108, 200-204,
  // 208, 210, 300-315, 400-415), or null for any other number.
  int32_t* Setting(int number);

 private:
  char okikae_[kOkikaeCount][kOkikaeBytes] = {};
  uint32_t voiceVolume_[12] = {};  // 72 five-bit values, six to a word
  struct SeenRecords;
  SeenRecords& Seen();
  std::shared_ptr<SeenRecords> seen_;  // made at the first record
};
