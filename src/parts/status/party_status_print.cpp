/*
 * Builds the party display's layout from a settings list and draws it. The constructor reads the
 * counts first, then plates, statuses, members and extra numbers in that order, because later
 * tables take defaults or types from earlier ones. The Load methods look up variable names for a
 * caller, which writes the values into the public tables; Print then draws whatever those tables
 * hold. Settings keys count plates, members and extras from 1, the vectors from 0, while statuses
 * use the same number in both.
 */
#include "parts/status/party_status_print.h"

#include <algorithm>
#include <cstring>

#include "base/graphics/picture.h"
#include "base/graphics/system_picture_list.h"
#include "base/text/my_font.h"
#include "base/text/text_drawer.h"
#include "host/host_text.h"
#include "parts/okikae_data.h"
#include "parts/status/status_keys.h"

namespace {

// Tables past this size come only from broken settings.
constexpr int kMaxEntries = 1000;

// A negative count gives an empty table.
int Count(int n) { return std::clamp(n, 0, kMaxEntries); }

// The digit font settings a status or an extra number carries over to the
// next one.
struct DigitSetup {
  int leftFlag = 0, upZero = 0, keta = 3;
  int sizeX = 16, sizeY = 16;
  const char* file = "ta_suuji";

  // Reads the keys of one entry ("status%d..." or "etc%d...") over the
  // values carried over; the step is this entry's own (width by default).
  int Read(const StatusKeys& keys, const char* kind, int n) {
    // key("UpZero") for kind "status" makes "status%dUpZero", and the key reader fills in n. The
    // calls share this one buffer, so a result holds only until the next call of key.
    char f[64];
    auto key = [&](const char* tail) {
      std::snprintf(f, sizeof f, "%s%%d%s", kind, tail);
      return f;
    };
    keys.Int(&leftFlag, key("LeftFlag"), n);
    keys.Int(&upZero, key("UpZero"), n);
    keys.Int(&keta, key("keta"), n);
    keys.Int(&sizeX, key("SuujiSizeX"), n);
    keys.Int(&sizeY, key("SuujiSizeY"), n);
    keys.String(&file, key("suujiFilename"), n);
    // Kept out of the struct so that a step is not carried over to the next entry; -9999 also
    // stands for the digit width.
    int next = sizeX;
    keys.Int(&next, key("SuujiNextX"), n);
    return next == -9999 ? sizeX : next;
  }

  std::unique_ptr<CNumberFont> Make(CSystemPictureList* pictures, int next) const {
    auto font = std::make_unique<CNumberFont>();
    font->Init(pictures ? pictures->LoadSystemPicture(file) : nullptr, sizeX, sizeY, keta, next, upZero, leftFlag);
    return font;
  }
};

}  // namespace

CPartyStatusPrint::CPartyStatusPrint(CNameList* list, CTextDrawer* printer, CSystemPictureList* pictures)
    : list_(list), printer_(printer) {
  const StatusKeys keys(list);
  int plateCount = 1;
  keys.Int(&plateCount, "printNumber");
  // Without its own key the member count follows the plate count, which therefore has to be read
  // first.
  int memberCount = plateCount;
  keys.Int(&memberCount, "partyNumber");
  int statusCount = 1;
  keys.Int(&statusCount, "statusNumber");
  int extraCount = 0;
  keys.Int(&extraCount, "etcNumber");
  const char* plateName = nullptr;
  if (keys.String(&plateName, "filenamePlate") && pictures) platePicture = pictures->LoadSystemPicture(plateName);

  int areaSizeY = 150;
  keys.Int(&areaSizeY, "partyAreaSizeY");
  // The step down defaults to the area height, so with no keys at all plates stand at y = 0, 150,
  // 300.
  int nextX = 0, nextY = areaSizeY;
  keys.Int(&nextX, "partyAreaNextX");
  keys.Int(&nextY, "partyAreaNextY");
  plates.resize(static_cast<size_t>(Count(plateCount)));
  for (int p = 0; p < PlateCount(); ++p) {
    Plate& plate = plates[static_cast<size_t>(p)];
    if (p > 0) {
      // The step starts from the previous plate's final place: if plate 2 is set to y = 200, plate
      // 3 defaults to 350.
      plate.x = PartSum(plates[static_cast<size_t>(p - 1)].x, nextX);
      plate.y = PartSum(plates[static_cast<size_t>(p - 1)].y, nextY);
    }
    keys.Int(&plate.x, "party%dPrintX", p + 1);
    keys.Int(&plate.y, "party%dPrintY", p + 1);
    plate.member = p + 1;
  }

  // The extra entry is status 0, so the table has at least one element even for a count of 0;
  // statuses[0] and back() below depend on that.
  statuses.resize(static_cast<size_t>(Count(statusCount)) + 1);
  DigitSetup digits;
  int color[3] = {255, 255, 255}, fontSize = 24;
  for (int s = 0; s < static_cast<int>(statuses.size()); ++s) {
    Status& st = statuses[static_cast<size_t>(s)];
    // Status 1 has its own default so that the string type of status 0 does not pass on to it;
    // from 2 on the type follows the previous status.
    st.type = s == 0 ? kSystemString : s == 1 ? kNumber : statuses[static_cast<size_t>(s - 1)].type;
    keys.Int(&st.x, "status%dPrintX", s);
    keys.Int(&st.y, "status%dPrintY", s);
    keys.Int(&st.type, "status%dType", s);
    // Read for text statuses too, so digit settings given there still reach the next number.
    const int next = digits.Read(keys, "status", s);
    keys.Int(&color[0], "status%dfontColorR", s);
    keys.Int(&color[1], "status%dfontColorG", s);
    keys.Int(&color[2], "status%dfontColorB", s);
    keys.Int(&fontSize, "status%dfontSize", s);
    std::copy(color, color + 3, st.fontColor);
    st.fontSize = fontSize;
    if (st.type == kNumber) st.font = digits.Make(pictures, next);
  }

  members.resize(static_cast<size_t>(Count(memberCount)));
  for (int m = 0; m < MemberCount(); ++m) {
    Member& member = members[static_cast<size_t>(m)];
    const char* name = nullptr;
    if (keys.String(&name, "party%dFilename", m + 1) && pictures) member.picture = pictures->LoadSystemPicture(name);
    member.vars.assign(statuses.size(), -1);
    member.values.assign(statuses.size(), -1);
    for (int s = 0; s < static_cast<int>(statuses.size()); ++s) {
      // Needs the final types, so the statuses must be read before the members. A string status
      // gets its text number here; a number status keeps -1 until a value is written.
      const int type = statuses[static_cast<size_t>(s)].type;
      if (type == kUserString || type == kSystemString)
        keys.Int(&member.values[static_cast<size_t>(s)], "party%d_%dtextNumber", m + 1, s);
    }
  }

  // The first extra number starts from the last status's settings and place.
  extras.resize(static_cast<size_t>(Count(extraCount)));
  // Both live outside the loop: an extra without a position key takes the place of the one before,
  // with no step added.
  int ex = statuses.back().x, ey = statuses.back().y;
  for (int e = 0; e < ExtraCount(); ++e) {
    Extra& extra = extras[static_cast<size_t>(e)];
    keys.Int(&ex, "etc%dPrintX", e + 1);
    keys.Int(&ey, "etc%dPrintY", e + 1);
    extra.x = ex;
    extra.y = ey;
    // Read is an argument of Make and so finishes first; the font gets this entry's settings, not
    // the previous ones.
    extra.font = digits.Make(pictures, digits.Read(keys, "etc", e + 1));
  }
}

CPartyStatusPrint::~CPartyStatusPrint() = default;

// Null means an index outside the table, while a missing key gives `absent`, so a caller can tell
// the two apart. Index 0 reads key number 1.
const char* CPartyStatusPrint::VarName(const char* key, int index, int count, const char* absent) const {
  if (index < 0 || index >= count) return nullptr;
  const char* name = absent;
  StatusKeys(list_).String(&name, key, index + 1);
  return name;
}

const char* CPartyStatusPrint::LoadPartyVars(int member, int status) const {
  // Status runs up to and including StatusCount(), as status 0 is not counted. Member 0 with
  // status 2 reads "party1_2Var".
  if (member < 0 || member >= MemberCount() || status < 0 || status > StatusCount()) return nullptr;
  const char* name = nullptr;
  StatusKeys(list_).String(&name, "party%d_%dVar", member + 1, status);
  return name;
}

const char* CPartyStatusPrint::LoadEtcVars(int index) const {
  return VarName("etc%dVar", index, ExtraCount(), SjisLiteral("変数名エラー"));
}

const char* CPartyStatusPrint::LoadPrintVars(int index) const {
  return VarName("print%dVar", index, PlateCount(), SjisLiteral("変数名エラー"));
}

void CPartyStatusPrint::PrintText(const char* text, int x, int y, const Status& s) const {
  // Null text draws nothing, so Print can pass on a lookup result unchecked.
  if (!text || !printer_) return;
  if (font) font->SetFontSize(s.fontSize);
  printer_->PrintColor(x, y, text, s.fontSize, s.fontColor[0], s.fontColor[1], s.fontColor[2], 1, -1, -1);
}

void CPartyStatusPrint::Print(int /*percent*/) {
  const Status& face = statuses[0];
  for (const Plate& plate : plates) {
    // A member number outside 1..N hides the whole plate, its background included.
    if (plate.member < 1 || plate.member > MemberCount()) continue;
    const Member& member = members[static_cast<size_t>(plate.member - 1)];
    // Background, member picture and statuses are drawn in this order, so that later ones lie on
    // top.
    if (platePicture) platePicture->Put(plate.x, plate.y, 1);
    if (member.picture) member.picture->Put(PartSum(plate.x, face.x), PartSum(plate.y, face.y), 1);
    // Starts at 1 because status 0 gives just the place of the member picture.
    for (int s = 1; s <= StatusCount(); ++s) {
      const Status& st = statuses[static_cast<size_t>(s)];
      const int x = PartSum(plate.x, st.x), y = PartSum(plate.y, st.y);
      const int value = member.values[static_cast<size_t>(s)];
      if (st.type == kNumber) {
        if (st.font) st.font->Print(x, y, value);
      } else if (st.type == kUserString && g_pOkikaeData) {
        PrintText(g_pOkikaeData->GetOkikae(value), x, y, st);
      } else if (st.type == kSystemString && g_pOkikaeData) {
        PrintText(g_pOkikaeData->GetSystemOkikae(value), x, y, st);
      }
    }
  }
  // Extras stand at screen positions of their own, not relative to a plate.
  for (const Extra& extra : extras)
    if (extra.font) extra.font->Print(extra.x, extra.y, extra.value);
}
