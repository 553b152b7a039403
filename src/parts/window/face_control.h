// The speaker's face beside the message window: optionally two faces at two
// positions, each face with several expressions (types), each expression
// with its own animation separated by random pauses. Faces are numbered
// 1..count by the pairs of the face list; face n belongs to the speaker
// named by the second word of pair n. What is on screen goes into every save
// slot as the sub-data "face".
#pragma once

#include <cstdint>
#include <vector>

#include "parts/anime_rule.h"
#include "parts/auto_save_sub_data.h"

class CNameList;
class CPicture;

class CFaceControl : public CAutoSaveSubData {
 public:
  // The fixed words of the save record.
  static constexpr int kWordPosition1 = 252;
  static constexpr int kWordPosition0 = 253;
  static constexpr int kWordLead = 254;
  static constexpr int kWordMode = 255;
  // Faces above this would overlap the fixed words.
  static constexpr int kMaxFaces = 251;

  // Reads the list "face"; the face list is borrowed.
  explicit CFaceControl(CNameList* face_list);
  /* 0 */ ~CFaceControl() override;
  /* 1 */ void Release() override;
  /* 2 */ void SaveData(char* destination, int chunk_index) override;
  // Restores the visible state; a record whose faces, forced face or mode lie
  // outside their ranges resets the part (with a log line) instead.
  /* 3 */ void LoadData(const char* source, int chunk_index) override;

  void Init();
  void SetFaceType(int face, int type);
  // The script's one value: forced face in the low 16 bits, the position
  // mode (signed) in the high 16 bits.
  void SetForcedFace(int value);
  // Steps the face's animation and, with draw, draws it.
  void Print(const char* speaker, bool draw = true);
  // What Print(speaker) would draw now, as numbers, appended to out.
  void AppendLook(const char* speaker, std::vector<int64_t>* out) const;

  // The face a speaker's name gives (ASCII case ignored), -1 when none.
  int FaceByName(const char* name) const;
  // "sys\..." of face n with type t.
  void PictureName(int face, int type, char* out, int size) const;

  struct Anime {
    int pattern = 1, type = 1, speed = 1, waitMin = 0, waitMax = 0;
  };

  CNameList* faceList = nullptr;  // borrowed
  CNameList* list = nullptr;      // "face", owned
  int count = 0;
  int printNumber = 1;
  int x[2] = {10, 10}, y[2] = {400, 400};
  int width = 160, height = 160;
  const char* tag = "ta_sys_face";
  int customNames = 0;
  std::vector<const char*> customName;     // per face, null without a key
  std::vector<int> typeCounts;             // per face 0..count
  std::vector<std::vector<Anime>> animes;  // per face, per type 0..type count
  int maxSave = 256;
  std::vector<int> types;  // current type per face 0..count
  int forced = 0;
  int mode = 0;
  int lead = 0;
  int leadPending = 0;
  int at[2] = {-1, -1};  // faces at positions 0 and 1
  CAnimeCounter counter;
  int waitCount = 0, waitTarget = 0;
  int typeSetFace = -1, typeSetFlag = 0;
  CPicture* pictures[2] = {};
  int held[2][2] = {{-1, -1}, {-1, -1}};  // (face, type) each picture holds
  int drawn[2] = {0, 0};  // 1 at the positions the last Print drew a face

 private:
  int Position(int face) const { return PositionWith(face, lead, at); }
  int PositionWith(int face, int leadFace, const int* seats) const;
  // The face a speaker gets (0 when none is drawn) and the seats and lead
  // once it is drawn.
  struct Seat {
    int face = 0, position = 0, lead = 0;
    int at[2] = {-1, -1};
  };
  Seat SeatFor(const char* speaker) const;
  AnimeFrame FrameNow() const;
  int LoadFace(int picture, int face);
  void Draw(int picture, int position, const AnimeFrame& f);
  bool RecordValid(const int* words) const;
};
