/*
 * Chooses which face to show for a speaker, seats it at one of two positions and runs its
 * animation with random pauses. Print does the work for each frame: it resolves the face, settles
 * the lead and the seats, loads the pictures, then steps the counter. SeatFor and FrameNow work
 * out the same result without changing anything, for AppendLook, so a change to the seating or
 * pause rules in Print must be made there too. SaveData and LoadData carry the forced face, types,
 * seats, lead and mode, but not the animation's progress.
 */
#include "parts/window/face_control.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/graphics/picture.h"
#include "base/lists/name_list.h"
#include "base/lists/setting_range.h"
#include "base/lists/setup_list.h"
#include "effects/game_random.h"
#include "host/byte_order.h"
#include "host/host_dialog.h"
#include "host/sjis.h"
#include "parts/anime_picture.h"

CFaceControl::CFaceControl(CNameList* face_list) : faceList(face_list) {
  list = new CNameList(1000);
  list->LoadInit("face");
  CSetupList s(list);
  count = faceList ? faceList->Count() / 2 : 0;
  if (count > kMaxFaces) {
    HostDebugOutput("face list: faces above 251 are ignored");
    count = kMaxFaces;
  }
  s.GetInt(&printNumber, "facePrintNumber");
  s.GetInt(&x[0], "printX");
  s.GetInt(&y[0], "printY");
  // The second position defaults to the first one's configured place, so this must come between
  // the two reads.
  x[1] = x[0], y[1] = y[0];
  s.GetInt(&x[1], "printX2");
  s.GetInt(&y[1], "printY2");
  s.GetInt(&width, "sizeX");
  s.GetInt(&height, "sizeY");
  // Cell sizes become divisors (the columns of a face picture).
  width = std::clamp(width, 1, kPlaceLimit);
  height = std::clamp(height, 1, kPlaceLimit);
  ClampPlaces(&x[0], &y[0], &x[1], &y[1]);
  s.GetString(&tag, "filenameTag");
  s.GetInt(&customNames, "customFaceNameFlag");
  char key[96];
  customName.assign(static_cast<size_t>(count) + 1, nullptr);
  if (customNames)
    for (int n = 1; n <= count; ++n) {
      std::snprintf(key, sizeof key, "filenameFace%d", n);
      s.GetString(&customName[static_cast<size_t>(n)], key);
    }
  typeCounts.assign(static_cast<size_t>(count) + 1, 1);
  for (int n = 1; n <= count; ++n) {
    int& c = typeCounts[static_cast<size_t>(n)];
    // A face without a count of its own takes over the previous face's: if face 1 has 3 types and
    // face 2 has no key, face 2 has 3 as well. When both keys exist, the second one read wins.
    c = typeCounts[static_cast<size_t>(n - 1)];
    if (n == 1) c = 1;
    std::snprintf(key, sizeof key, "faceType%d", n);
    s.GetInt(&c, key);
    std::snprintf(key, sizeof key, "face%dTypeNumber", n);
    s.GetInt(&c, key);
    c = std::clamp(c, 1, 1000);
  }
  animes.resize(static_cast<size_t>(count) + 1);
  for (int n = 0; n <= count; ++n) {
    std::vector<Anime>& table = animes[static_cast<size_t>(n)];
    table.resize(static_cast<size_t>(typeCounts[static_cast<size_t>(n)]) + 1);
    // Declared outside the type loop on purpose: each type starts from the values of the type
    // before it, so a key given for type 0 serves all later types of the face until one overrides
    // it.
    Anime a;
    for (int t = 0; t <= typeCounts[static_cast<size_t>(n)]; ++t) {
      auto get = [&](int* field, const char* what) {
        std::snprintf(key, sizeof key, "face%dType%d%s", n, t, what);
        s.GetInt(field, key);
      };
      get(&a.pattern, "animePattern");
      if (a.pattern > 1) {
        get(&a.type, "animeType");
        get(&a.speed, "animeSpeed");
        get(&a.waitMin, "WaitMin");
        get(&a.waitMax, "WaitMax");
      }
      table[static_cast<size_t>(t)] = a;
    }
  }
  s.GetInt(&maxSave, "maxSave");
  // The record must hold the fixed words 252 to 255 and every face's type.
  // At most a million words: the record goes into every save slot.
  maxSave = std::clamp(maxSave, std::max(256, count + 1), std::max(1 << 20, count + 1));
  dataSize = 4 * maxSave;
  types.assign(static_cast<size_t>(count) + 1, 1);
  for (CPicture*& p : pictures) {
    p = new CPicture;
    p->Init();
  }
  Init();
}

CFaceControl::~CFaceControl() { CFaceControl::Release(); }

void CFaceControl::Release() {
  for (CPicture*& p : pictures) {
    delete p;
    p = nullptr;
  }
  delete list;
  list = nullptr;
  animes.clear();
}

void CFaceControl::Init() {
  // Lead 0 matches no seat, because faces start at 1 and an empty seat holds -1. The held pairs
  // are left alone, since the pictures keep their contents.
  forced = lead = mode = leadPending = 0;
  std::fill(types.begin(), types.end(), 1);
  at[0] = at[1] = -1;
  typeSetFace = -1;
  typeSetFlag = 0;
  waitCount = waitTarget = 0;
  counter.Init();
}

// Stores the type and restarts the animation. Any type is stored: one below 1 keeps Print from
// showing the face for its speaker, and one above the face's count gets a single pattern and no
// pause, as it has no table entry.
void CFaceControl::SetFaceType(int face, int type) {
  typeSetFace = face;
  waitCount = waitTarget = 0;
  counter.pattern = counter.speed = counter.type = 1;
  if (face >= 1 && face <= count) {
    types[static_cast<size_t>(face)] = type;
    if (type >= 1 && type <= typeCounts[static_cast<size_t>(face)]) {
      const Anime& a = animes[static_cast<size_t>(face)][static_cast<size_t>(type)];
      counter.pattern = std::max(a.pattern, 1);
      counter.speed = std::max(a.speed, 1);
      counter.type = a.type;
      const int span = a.waitMax - a.waitMin;
      // Both ends are included: waits of 30 and 90 give a span of 60, and the remainder by 61 adds
      // 0 to 60. A maximum below the minimum leaves just the minimum.
      waitTarget = a.waitMin + GameRand() % (span < 0 ? 1 : span + 1);
    }
  }
  counter.Init();
  typeSetFlag = 1;
}

void CFaceControl::SetForcedFace(int v) {
  forced = v & 0xFFFF;
  // A plain 0 ends the forcing but keeps the position mode. For 0x00020005 the forced face is 5
  // and the mode 2, and the next face that Print shows becomes the lead.
  if (v == 0) return;
  mode = v >> 16;
  if (mode != 0) leadPending = 1;
}

// The first matching pair wins. The result can be 0, or above count when the list is longer than
// the limit, so callers check the range before using it as an index.
int CFaceControl::FaceByName(const char* name) const {
  if (!faceList || !name) return -1;
  for (int i = 0; i < faceList->Count() / 2; ++i) {
    const char* word = faceList->GetName(2 * i + 1);
    if (word && SjisCompareNoCase(word, name) == 0) return i;
  }
  return -1;
}

void CFaceControl::PictureName(int face, int type, char* out, int size) const {
  const char* c = face >= 0 && face <= count ? customName[static_cast<size_t>(face)] : nullptr;
  // Type 1 has no suffix: face 3 with the default tag gives "sys\ta_sys_face3", and its type 2
  // gives "sys\ta_sys_face3__2".
  if (type > 1) {
    if (c)
      std::snprintf(out, size, "sys\\%s__%d", c, type);
    else
      std::snprintf(out, size, "sys\\%s%d__%d", tag, face, type);
  } else if (c) {
    std::snprintf(out, size, "sys\\%s", c);
  } else {
    std::snprintf(out, size, "sys\\%s%d", tag, face);
  }
}

int CFaceControl::LoadFace(int i, int face) {
  const int type = types[static_cast<size_t>(face)];
  if (held[i][0] == face && held[i][1] == type) return pictures[i]->loaded;
  char name[300];
  PictureName(face, type, name, sizeof name);
  const int ok = pictures[i]->LoadDWQ(name, 0);
  // Set even when the load failed, so a missing picture is not looked for on every frame; later
  // calls answer from the picture's loaded flag. The face must lie in 0..count, which the callers
  // check.
  held[i][0] = face;
  held[i][1] = type;
  return ok;
}

// Mode 1 puts the lead at position 0 and mode 2 at position 1; mode 3 leaves the lead where it
// already sits. Other speakers go opposite the lead in modes 1 and 3, and to position 0 in mode 2.
// With a single face printed, everything is at position 0.
int CFaceControl::PositionWith(int face, int leadFace, const int* seats) const {
  if (printNumber < 2 || mode == 0) return 0;
  if (face == leadFace) {
    if (mode == 1) return 0;
    if (mode == 2) return 1;
    if (mode == 3) return seats[1] == face && seats[0] != face ? 1 : 0;
    return 0;
  }
  if (mode == 1 || mode == 3) return leadFace != -1 && seats[0] == leadFace ? 1 : 0;
  return 0;
}

CFaceControl::Seat CFaceControl::SeatFor(const char* speaker) const {
  Seat t;
  const int face = forced > 0 ? forced : FaceByName(speaker);
  if (face < 1 || face > count || types[static_cast<size_t>(face)] < 1) return t;
  t.face = face;
  t.lead = leadPending ? face : lead;
  t.at[0] = at[0], t.at[1] = at[1];
  const int s = PositionWith(face, t.lead, t.at);
  const int other = 1 - s;
  // A displaced face moves to the other seat unless the lead sits there. In mode 0, seats (5, -1)
  // become (7, 5) when 7 speaks. In mode 3 with lead 4, seats (4, 7) become (4, 9) when 9 speaks,
  // and 7 is dropped.
  if (t.at[s] != -1 && t.at[s] != face && !(t.lead != -1 && t.at[other] == t.lead)) t.at[other] = t.at[s];
  t.at[s] = face;
  t.position = s;
  return t;
}

AnimeFrame CFaceControl::FrameNow() const {
  AnimeFrame f;
  // During a pause the default frame stands, as in Print.
  if (waitCount >= waitTarget) {
    f.shown = counter.shown;
    f.next = counter.next;
    f.percent = counter.percent;
  }
  return f;
}

void CFaceControl::AppendLook(const char* speaker, std::vector<int64_t>* out) const {
  const Seat t = SeatFor(speaker);
  out->push_back(t.face);
  // Without a face the look is the single number 0, since nothing else would be visible.
  if (t.face == 0) return;
  const AnimeFrame f = FrameNow();
  const int shown = t.at[1 - t.position];
  out->insert(out->end(), {t.position, t.at[0], t.at[1], f.shown, f.next, f.percent, types[static_cast<size_t>(t.face)],
                           printNumber, shown, shown >= 1 && shown <= count ? types[static_cast<size_t>(shown)] : 0,
                           held[0][0], held[0][1], held[1][0], held[1][1]});
  for (const CPicture* p : pictures)
    out->insert(out->end(), {static_cast<int64_t>(reinterpret_cast<intptr_t>(p)),
                             p ? static_cast<int64_t>(p->contentsCount) : 0});
}

void CFaceControl::Draw(int i, int s, const AnimeFrame& f) {
  PrintAnimeFrames(pictures[i], x[s], y[s], width, height, AnimeColumns(pictures[i], width), f);
}

void CFaceControl::Print(const char* speaker, bool draw) {
  drawn[0] = drawn[1] = 0;
  const int face = forced > 0 ? forced : FaceByName(speaker);
  if (face < 1 || face > count || types[static_cast<size_t>(face)] < 1) return;
  if (leadPending) {
    // Reached only once a face is certain to be shown, so a speaker without a face does not use up
    // the pending lead.
    leadPending = 0;
    lead = face;
  }
  const int s = Position(face);
  const int other = 1 - s;
  if (at[s] != -1 && at[s] != face && !(lead != -1 && at[other] == lead)) at[other] = at[s];
  at[s] = face;
  // Picture 0 holds the speaker and picture 1 the other face, whichever positions they take, so a
  // change of speaker reloads by face and not by seat.
  LoadFace(0, face);
  // The single counter belongs to one face at a time, so a new speaker or a restored record has to
  // restart it before the frame is taken.
  if (!typeSetFlag || typeSetFace != face) SetFaceType(face, types[static_cast<size_t>(face)]);
  AnimeFrame f;
  if (waitCount < waitTarget) {
    // Pauses are counted in calls of Print, including those that do not draw.
    ++waitCount;
  } else {
    f.shown = counter.shown;
    f.next = counter.next;
    f.percent = counter.percent;
    const int type = types[static_cast<size_t>(face)];
    // The frame was copied before this step, so the one drawn is the one FrameNow reported. The
    // type check keeps the lookup inside the table; with a waitMax of 0 the animation runs on
    // without a pause.
    if (counter.Step(1) && type <= typeCounts[static_cast<size_t>(face)]) {
      const Anime& a = animes[static_cast<size_t>(face)][static_cast<size_t>(type)];
      if (a.waitMax > 0) {
        counter.Init();
        waitCount = 0;
        waitTarget = a.waitMin + GameRand() % (std::max(a.waitMax - a.waitMin, 0) + 1);
      }
    }
  }
  const int shown = at[other];
  if (!draw) {
    // The screen shows these faces already, as they were drawn last.
    drawn[s] = 1;
    if (printNumber >= 2 && shown >= 1 && shown <= count && LoadFace(1, shown)) drawn[other] = 1;
    return;
  }
  Draw(0, s, f);
  drawn[s] = 1;
  if (printNumber >= 2 && shown >= 1 && shown <= count && LoadFace(1, shown)) {
    // The face that is not speaking stands still in the default frame.
    Draw(1, other, AnimeFrame());
    drawn[other] = 1;
  }
}

// Writes maxSave words, low byte first on any machine, so the destination needs dataSize bytes.
// Words that belong to no face or fixed field are 0.
void CFaceControl::SaveData(char* destination, int) {
  if (!destination) return;
  std::vector<int32_t> words(static_cast<size_t>(maxSave), 0);
  words[0] = forced;
  for (int n = 1; n <= count; ++n) words[static_cast<size_t>(n)] = types[static_cast<size_t>(n)];
  words[kWordPosition1] = at[1];
  words[kWordPosition0] = at[0];
  words[kWordLead] = lead;
  words[kWordMode] = mode;
  for (size_t i = 0; i < words.size(); ++i)
    for (int b = 0; b < 4; ++b) destination[4 * i + b] = static_cast<char>(static_cast<uint32_t>(words[i]) >> (8 * b));
}

// A record holds what the part itself and the script command can set: the
// forced face is any low half of the command's value (one above the face
// count hides the faces), the position mode any high half taken with its
// sign (modes other than 1-3 place every face at position 0). Drawing checks
// both where it uses them; the faces at the positions and the lead are the
// part's own and must be faces there are.
bool CFaceControl::RecordValid(const int* w) const {
  auto face = [this](int v) { return v == -1 || (v >= 1 && v <= count); };
  return w[0] >= 0 && w[0] <= 0xFFFF && face(w[kWordPosition0]) && face(w[kWordPosition1]) &&
         w[kWordLead] >= -1 && w[kWordLead] <= count && w[kWordMode] >= -0x8000 && w[kWordMode] <= 0x7FFF;
}

void CFaceControl::LoadData(const char* source, int) {
  if (!source) return;
  std::vector<int32_t> words(static_cast<size_t>(maxSave), 0);
  for (size_t i = 0; i < words.size(); ++i) words[i] = LeI32(reinterpret_cast<const uint8_t*>(source) + 4 * i);
  // The whole record is checked before any field is taken over, so a bad one never leaves a
  // mixture of old and new state.
  if (!RecordValid(words.data())) {
    HostDebugOutput("face record out of range: the face display is reset");
    Init();
    return;
  }
  forced = words[0];
  for (int n = 1; n <= count; ++n) types[static_cast<size_t>(n)] = words[static_cast<size_t>(n)];
  at[1] = words[kWordPosition1];
  at[0] = words[kWordPosition0];
  lead = words[kWordLead];
  mode = words[kWordMode];
  // Makes the next Print restart the animation with the restored type.
  typeSetFlag = 0;
}
