/*
 * Turns a word list of settings into one typed record and, when a trace is given, notes each value
 * with where it came from. A Reader finds a key in the list and takes the word after it as the
 * value; the section functions share that Reader and write straight into the record. Sections run
 * in a fixed order because later ones use members that earlier ones filled, such as the layer
 * count, the quick-save switches and the default flags of the modes. Counts and sizes are clamped
 * before they drive a loop or an array index.
 */
#include "core/game_setup.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <set>

#include "base/lists/list_atoi.h"
#include "base/lists/name_list.h"
#include "base/lists/setting_note.h"
#include "host/host_text.h"
#include "host/sjis.h"

namespace {

// Builds a numbered or named key in printf style. The result holds at most 159 characters, since
// vsnprintf cuts longer text and still terminates it.
std::string Key(const char* format, ...) {
  char buf[160];
  va_list ap;
  va_start(ap, format);
  std::vsnprintf(buf, sizeof(buf), format, ap);
  va_end(ap);
  return buf;
}

// The quotes let the trace tell an empty text, shown as two quote marks, from the bare word none
// that OptText notes for an absent key.
std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Cuts a text to at most max bytes without splitting a double-byte
// character.
std::string CutText(const std::string& s, size_t max) { return s.substr(0, SjisFitLength(s.data(), s.size(), max)); }

// Looks keys up in one list and notes each read in the trace.
class Reader {
 public:
  // The list and the trace are borrowed and must outlive the reader; either may be null. The
  // prefix is copied and appears only in the trace, not in the keys looked up.
  Reader(const CNameList* list, GameSetupTrace* trace, const char* prefix)
      : list_(list), trace_(trace), prefix_(prefix) {}

  // The value word of a present key, else null.
  const char* Find(const std::string& key) const {
    // Without a list each key counts as absent, so the callers fall back to their defaults.
    if (!list_) return nullptr;
    const int i = list_->SearchName(key.c_str());
    // The list holds key and value as neighbouring words: a key found at position 4 has its value
    // at 5.
    return i < 0 ? nullptr : list_->GetName(i + 1);
  }

  // Reads a number and notes it. A key with no word after it is treated like an absent one and
  // gives def, with the source noted as default.
  int Int(const std::string& key, int def) {
    const int i = list_ ? list_->SearchName(key.c_str()) : -1;
    const char* v = i < 0 ? nullptr : list_->GetName(i + 1);
    // SettingAtoi gets the list and the position of the key, not the value word, so i must be the
    // index SearchName returned.
    const int r = v ? SettingAtoi(list_, i) : def;
    Note(key, std::to_string(r), v ? "list" : "default");
    return r;
  }
  // A key whose default is what *v holds.
  void Read(const std::string& key, int* v) { *v = Int(key, *v); }
  // A default that is another key's effective value.
  int IntOr(const std::string& key, const char* other, int other_value) {
    // Works like Int, but an absent key is noted with the name of the key it follows. With
    // quickSaveEnable at 1 and no quickLoadEnable, the latter becomes 1 with the source
    // "=quickSaveEnable". The caller must have settled other_value before this call.
    const int i = list_ ? list_->SearchName(key.c_str()) : -1;
    const char* v = i < 0 ? nullptr : list_->GetName(i + 1);
    const int r = v ? SettingAtoi(list_, i) : other_value;
    Note(key, std::to_string(r), v ? "list" : std::string("=") + other);
    return r;
  }
  // A key whose reading is switched off by another setting: its default
  // stays whatever the list says.
  int Unread(const std::string& key, int def) {
    // The list is not consulted at all, so a value given there leaves no mark in the record or the
    // trace.
    Note(key, std::to_string(def), "default");
    return def;
  }
  // The returned string is a copy, so callers may cut or alter it without touching the list;
  // FixText then brings the trace into line.
  std::string Text(const std::string& key, const std::string& def) {
    const char* v = Find(key);
    const std::string r = v ? v : def;
    Note(key, Quoted(r), v ? "list" : "default");
    return r;
  }
  // Keeps absent and empty apart: an absent key gives nullopt, a key with an empty value gives an
  // empty string.
  SetupText OptText(const std::string& key) {
    const char* v = Find(key);
    if (!v) {
      Note(key, "none", "default");
      return std::nullopt;
    }
    Note(key, Quoted(v), "list");
    return std::string(v);
  }
  std::string UnreadText(const std::string& key, const std::string& def) {
    Note(key, Quoted(def), "default");
    return def;
  }
  // Replaces the value of the last note (after a clamp), and tells the
  // author when the list's own value was held.
  void Fix(int v) {
    // Acts on the key noted last, so it has to follow the read of that key before anything else is
    // noted. The author is told only when the value came from the list; a clamped default changes
    // the trace alone.
    if (last_key_from_list_) NoteSettingUsed(list_, last_key_.c_str(), std::to_string(v));
    if (last_noted_) trace_->back().value = std::to_string(v);
  }
  const CNameList* List() const { return list_; }
  // Changes only the trace entry and sends no note to the author. The caller stores the altered
  // text in the record itself.
  void FixText(const std::string& v) {
    if (last_noted_) trace_->back().value = Quoted(v);
  }
  // A key serves two readers at most once in the trace ("saveClassDisable"
  // is also the class-disable key of the save screen).
  void Note(const std::string& key, const std::string& value, const std::string& source) {
    // The last key is remembered even when no trace is kept, because Fix needs it to tell the
    // author about a held value.
    last_key_ = key;
    last_key_from_list_ = source == "list";
    // True only if this call adds an entry. It guards trace_->back() in Fix and FixText: without a
    // trace, or for a key noted before, back() would be missing or belong to another key.
    last_noted_ = trace_ && noted_.insert(key).second;
    if (last_noted_) trace_->push_back({prefix_ + key, value, source});
  }

 private:
  // Not owned; null means that no settings are present.
  const CNameList* list_;
  // Not owned; null switches the trace off. Entries are appended, and what the caller already had
  // in it stays.
  GameSetupTrace* trace_;
  std::string prefix_;
  // Keys already in the trace, without the prefix. The first note of a key wins; later ones add no
  // entry.
  std::set<std::string> noted_;
  // Whether the last Note added the entry that is now at the back of the trace.
  bool last_noted_ = false;
  std::string last_key_;
  // Whether the last noted value came from the list and not from a default or another key.
  bool last_key_from_list_ = false;
};

// Holds v between lo and hi and corrects the note of the read just made. A layerExpand of 50 in
// the list returns 32, puts 32 in the trace and tells the author; a value within range changes
// nothing. lo must not exceed hi, as std::clamp requires.
int Clamp(Reader& r, int v, int lo, int hi) {
  const int c = std::clamp(v, lo, hi);
  if (c != v) r.Fix(c);
  return c;
}

// A key read as a plain number whose default is the record's start value.
struct IntKey {
  const char* key;
  // A pointer to member, so that one table row names both the key and the field it fills.
  int CGameSetup::*member;
};

// Reads the rows in order, which is also their order in the trace. Each default is what the member
// holds at that moment, so the record must still have its start values here.
void ReadInts(Reader& r, CGameSetup& s, std::initializer_list<IntKey> keys) {
  for (const IntKey& k : keys) r.Read(k.key, &(s.*k.member));
}

// A count of numbered keys, never negative and never beyond max.
int Count(Reader& r, const std::string& key, int max) { return Clamp(r, r.Int(key, 0), 0, max); }

// Plain numbers whose defaults are the start values in the record; nothing here depends on another
// setting.
void ReadDiagnostics(Reader& r, CGameSetup& s) {
  ReadInts(r, s, {
      {"startupLoadErrorPrintFlag", &CGameSetup::startupLoadErrorPrintFlag},
      {"debugMusicNumberPrintFlag", &CGameSetup::debugMusicNumberPrintFlag},
      {"autoDebugMode", &CGameSetup::autoDebugMode},
      {"autoDebugWait", &CGameSetup::autoDebugWait},
      {"vistaDebug", &CGameSetup::vistaDebug},
      {"fukaPrintFlag", &CGameSetup::fukaPrintFlag},
      {"fpsPrintFlag", &CGameSetup::fpsPrintFlag},
      {"dontCreateGUID", &CGameSetup::dontCreateGUID},
  });
}

void ReadText(Reader& r, CGameSetup& s) {
  r.Read("codeByte", &s.codeByte);
  // Kept apart because defaultFont gets a text either way, and the record could not tell
  // afterwards whether the list had named it.
  s.defaultFontGiven = r.Find("defaultFont") != nullptr;
  s.defaultFont = r.Text("defaultFont", SjisLiteral("ＭＳ ゴシック"));
  for (size_t i = 0; i < s.defaultFont.size(); ++i) {
    // A lead byte is stepped over together with its trail byte, so that the second half of a
    // double-byte character is not tested on its own and only a single-byte '?' becomes a blank.
    if (SjisIsLeadWide(static_cast<unsigned char>(s.defaultFont[i]))) {
      ++i;
    } else if (s.defaultFont[i] == '?') {
      s.defaultFont[i] = ' ';
    }
  }
  // The trace should show the name with its blanks, as the record holds it.
  r.FixText(s.defaultFont);
  r.Read("rubiFlag", &s.rubiFlag);
  // The ruby keys apply only while ruby is on.
  auto rubi = [&](const char* key, int def) { return s.rubiFlag ? r.Int(key, def) : r.Unread(key, def); };
  // With rubiFlag at 0 these keep the defaults given here, whatever the list says, and the trace
  // reports them as default.
  s.rubiPercent = rubi("rubiPercent", 40);
  s.rubiDeltaY = rubi("rubiDeltaY", 0);
  s.rubiSukima = rubi("rubiSukima", 1);
  s.rubiColorR = rubi("rubiColorR", 255);
  s.rubiColorG = rubi("rubiColorG", 255);
  s.rubiColorB = rubi("rubiColorB", 255);
  s.rubiColorFix = rubi("rubiColorFix", 0);
  const char* weight = r.Find("fontWeight");
  // Out of range means replaced, not clamped: 0 and 1000 are accepted, while 1001 gives 700 and
  // not 1000.
  if (weight && (ListAtoi(weight) < 0 || ListAtoi(weight) > 1000)) {
    // The author has to be told directly, because Unread notes the source as default and Fix would
    // then stay silent.
    NoteSettingUsed(r.List(), "fontWeight", "the default 700");
    s.fontWeight = r.Unread("fontWeight", 700);  // out of range: the default stays
  } else {
    s.fontWeight = r.Int("fontWeight", 700);
  }
  ReadInts(r, s, {
      {"fontItalic", &CGameSetup::fontItalic},
      {"fukuroMoji", &CGameSetup::fukuroMoji},
      {"fukuroCustom", &CGameSetup::fukuroCustom},
  });
  // Rows and columns count from 1 in the key and from 0 in the array, so "fukuro2_3" fills
  // fukuro[1][2]. With the switch off the grid stays all zero and the nine keys do not appear in
  // the trace.
  if (s.fukuroCustom)
    for (int row = 1; row <= 3; ++row)
      for (int col = 1; col <= 3; ++col) s.fukuro[row - 1][col - 1] = r.Int(Key("fukuro%d_%d", row, col), 0);
  s.userFontNumber = Count(r, "userFontNumber", CGameSetup::kMaxNumbered);
  // An absent name still adds an empty element, so the vector length equals userFontNumber and
  // font n stays at index n - 1.
  for (int n = 1; n <= s.userFontNumber; ++n) s.userFontFileName.push_back(r.OptText(Key("userFont%dFileName", n)));
  ReadInts(r, s, {
      {"santenUseFlag", &CGameSetup::santenUseFlag},
      {"dashUseFlag", &CGameSetup::dashUseFlag},
      {"useDefaultOkikae", &CGameSetup::useDefaultOkikae},
      {"facePrintMode", &CGameSetup::facePrintMode},
  });
}

void ReadScreen(Reader& r, CGameSetup& s, int screen_width, int screen_height) {
  // Has to be settled before the picture buffer loops below and the layer loop in ReadScript,
  // which use it to index arrays of kMaxLayers elements.
  s.layerExpand = Clamp(r, r.Int("layerExpand", 16), 1, CGameSetup::kMaxLayers);
  ReadInts(r, s, {
      {"animeEffectEnable", &CGameSetup::animeEffectEnable},
      {"animeBufferMax", &CGameSetup::animeBufferMax},
      {"animeBufferDepth", &CGameSetup::animeBufferDepth},
      {"dwqPackLevel", &CGameSetup::dwqPackLevel},
      {"outerFillColorR", &CGameSetup::outerFillColorR},
      {"outerFillColorG", &CGameSetup::outerFillColorG},
      {"outerFillColorB", &CGameSetup::outerFillColorB},
      {"notUseDirectDraw", &CGameSetup::notUseDirectDraw},
      {"jpegMMX", &CGameSetup::jpegMMX},
      {"notSrcCopyFlagEnable", &CGameSetup::notSrcCopyFlagEnable},
      {"noWaitVSync", &CGameSetup::noWaitVSync},
      {"adjustFullScreenLost", &CGameSetup::adjustFullScreenLost},
      {"windowAdjustFlag", &CGameSetup::windowAdjustFlag},
      {"floatingLayerFlashFlag", &CGameSetup::floatingLayerFlashFlag},
      {"miniCGReduce", &CGameSetup::miniCGReduce},
  });
  // The thumbnail size follows the reduction factor unless given; it sizes
  // a buffer, so it stays between 1 and the largest picture.
  int def_x = 132, def_y = 100;
  // A reduction factor of zero or less keeps 132 by 100 and avoids dividing by it.
  const bool derived = s.miniCGReduce > 0;
  if (derived) {
    // The width is rounded down to a multiple of 4, the height is not. An 800 by 600 screen with
    // factor 6 gives 133, rounded to 132, by 100; 640 by 480 gives 106, rounded to 104, by 80.
    def_x = (screen_width / s.miniCGReduce) & ~3;
    def_y = screen_height / s.miniCGReduce;
  }
  constexpr int kMaxThumb = 16384;
  s.miniCGSizeX = derived ? r.IntOr("miniCGSizeX", "miniCGReduce", def_x) : r.Int("miniCGSizeX", def_x);
  // The derived size needs the clamp too: a factor larger than the screen width divides to 0,
  // which becomes 1 here. In that case only the trace is corrected, since the value did not come
  // from the list.
  s.miniCGSizeX = Clamp(r, s.miniCGSizeX, 1, kMaxThumb);
  s.miniCGSizeY = derived ? r.IntOr("miniCGSizeY", "miniCGReduce", def_y) : r.Int("miniCGSizeY", def_y);
  s.miniCGSizeY = Clamp(r, s.miniCGSizeY, 1, kMaxThumb);
  ReadInts(r, s, {
      {"useHsaveMask", &CGameSetup::useHsaveMask},
      {"pictureBufferInitSizeFlag", &CGameSetup::pictureBufferInitSizeFlag},
  });
  if (s.pictureBufferInitSizeFlag)
    for (int n = 1; n <= s.layerExpand; ++n) {
      // Only the first layerExpand elements are read; the rest keep the 0 they got when the record
      // was reset.
      s.pictureBufferSizeX[n - 1] = r.Int(Key("pictureBufferSizeX%d", n), 0);
      s.pictureBufferSizeY[n - 1] = r.Int(Key("pictureBufferSizeY%d", n), 0);
    }
  r.Read("pictureBufferInitLoadFlag", &s.pictureBufferInitLoadFlag);
  if (s.pictureBufferInitLoadFlag)
    for (int n = 1; n <= s.layerExpand; ++n) s.pictureBufferFileName[n - 1] = r.OptText(Key("pictureBufferFileName%d", n));
  ReadInts(r, s, {
      {"movieAspectFit", &CGameSetup::movieAspectFit},
      {"noSceneListFlag", &CGameSetup::noSceneListFlag},
      {"noMessageWindowFlag", &CGameSetup::noMessageWindowFlag},
  });
}

void ReadScript(Reader& r, CGameSetup& s) {
  r.Read("noScriptFlag", &s.noScriptFlag);
  // Code buffers in kilobytes (x 256 words); the bound keeps the byte size
  // inside 32 bits.
  constexpr int kMaxScriptKb = 65536;
  // A size of 64 stands for 16384 words, and the largest, 65536, for 67108864 bytes. Zero is
  // allowed.
  s.controlScriptSize = Clamp(r, r.Int("controlScriptSize", 64), 0, kMaxScriptKb);
  s.execScriptSize = Clamp(r, r.Int("execScriptSize", 2048), 0, kMaxScriptKb);
  s.subScriptSize = Clamp(r, r.Int("subScriptSize", 2048), 0, kMaxScriptKb);
  s.subSubScriptSize = Clamp(r, r.Int("subSubScriptSize", 2048), 0, kMaxScriptKb);
  r.Read("varInitFlag", &s.varInitFlag);
  s.compareResultVarName = r.OptText("compareResultVarName");
  s.answerStringNumber = Count(r, "answerStringNumber", CGameSetup::kMaxNumbered);
  for (int n = 1; n <= s.answerStringNumber; ++n) {
    const SetupText t = r.OptText(Key("answerString%d", n));
    // An absent string becomes an empty element so that numbers and indexes keep matching. The cut
    // at 126 bytes may end one byte earlier to keep a double-byte character whole.
    s.answerString.push_back(CutText(t.value_or(""), 126));
    // The trace is corrected only when something was cut; an absent key keeps its note of none
    // although the record holds an empty string.
    if (t && *t != s.answerString.back()) r.FixText(s.answerString.back());
  }
  s.renameLayerVar = r.OptText("renameLayerVar");
  // The tags are read only when renameLayerVar is present. Otherwise the count is 0 and the vector
  // stays empty, so the two agree in both cases.
  if (s.renameLayerVar) {
    s.renameTagNumber = Count(r, "renameTagNumber", CGameSetup::kMaxNumbered);
    for (int n = 1; n <= s.renameTagNumber; ++n) {
      const SetupText t = r.OptText(Key("renameTag%d", n));
      s.renameTag.push_back(CutText(t.value_or(""), 62));
      if (t && *t != s.renameTag.back()) r.FixText(s.renameTag.back());
    }
  } else {
    s.renameTagNumber = r.Unread("renameTagNumber", 0);
  }
  // Layer keys count from 0, so here the number in the key is the index itself.
  for (int n = 0; n < s.layerExpand; ++n) s.layerOffVar[n] = r.OptText(Key("layerOffVar%d", n));
  r.Read("optionOffVarFlag", &s.optionOffVarFlag);
  const std::string option_off_default = SjisLiteral("オプションオフ");
  // The name gets its default even while the flag is off, so the member is filled either way and
  // the flag alone tells whether the list was asked.
  s.optionOffVarName = s.optionOffVarFlag ? r.Text("optionOffVarName", option_off_default)
                                          : r.UnreadText("optionOffVarName", option_off_default);
  r.Read("specialNumberForSaveSetFlag", &s.specialNumberForSaveSetFlag);
  const std::string special_default = SjisLiteral("残り日数");
  s.specialNumberForSaveVarName = s.specialNumberForSaveSetFlag
                                      ? r.Text("specialNumberForSaveVarName", special_default)
                                      : r.UnreadText("specialNumberForSaveVarName", special_default);
  r.Read("useExtClass", &s.useExtClass);
  s.expModeCheckByVarNumber = Count(r, "expModeCheckByVarNumber", CGameSetup::kMaxNumbered);
  // Both vectors grow by one in each round, so the same index gives the mode and the variable name
  // of one check.
  for (int n = 1; n <= s.expModeCheckByVarNumber; ++n) {
    s.expModeCheckByVarMode.push_back(r.Int(Key("expModeCheckByVarMode%d", n), 0));
    s.expModeCheckByVarName.push_back(r.OptText(Key("expModeCheckByVarName%d", n)));
  }
  r.Read("useSaijistu", &s.useSaijistu);
  for (int k = 0; k < CountScriptModeNames(); ++k) {
    const ScriptModeEntry e = GetScriptModeEntry(k);
    // ReadClassDisable starts from these flags, so this loop must have run before it.
    s.isDefault[e.mode] = r.Int(Key("%sIsDefault", e.name), 0);
  }
}

void ReadSave(Reader& r, CGameSetup& s) {
  ReadInts(r, s, {
      {"saveClassDisable", &CGameSetup::saveClassDisable},
      {"loadClassDisable", &CGameSetup::loadClassDisable},
  });
  // Becomes 1 only when saving and loading are both disabled; either one alone leaves 0. It is
  // merely the default, and dataFileDontCreate in the list overrides it.
  const int both = s.saveClassDisable != 0 && s.loadClassDisable != 0 ? 1 : 0;
  s.dataFileDontCreate = r.IntOr("dataFileDontCreate", "saveClassDisable+loadClassDisable", both);
  s.saveHeaderName = r.Text("saveHeaderName", "SAVEDATA");
  s.extSaveDataNumber = Count(r, "extSaveDataNumber", CGameSetup::kMaxAutoExt);
  for (int n = 1; n <= s.extSaveDataNumber; ++n) s.extSaveDataSize.push_back(r.Int(Key("extSaveDataSize%d", n), 0));
  // No count key exists here, so the first gap ends the list: with keys 1, 2 and 4 present, two
  // entries are stored and key 4 is not looked at. The key that ended the loop is noted as none.
  for (int n = 1; n <= CGameSetup::kMaxAutoExt; ++n) {
    const SetupText t = r.OptText(Key("autoExtDataMode%d", n));
    if (!t) break;
    s.autoExtDataMode.push_back(*t);
  }
  // Stops at its own first gap, so this vector may differ in length from autoExtDataMode.
  for (int n = 1; n <= CGameSetup::kMaxAutoExt; ++n) {
    const SetupText t = r.OptText(Key("autoExtDataSub%d", n));
    if (!t) break;
    s.autoExtDataSub.push_back(*t);
  }
  ReadInts(r, s, {
      {"clearAutoAfterLoad", &CGameSetup::clearAutoAfterLoad},
      {"highVersion", &CGameSetup::highVersion},
      {"middleVersion", &CGameSetup::middleVersion},
      {"lowVersion", &CGameSetup::lowVersion},
      {"resultFlag", &CGameSetup::resultFlag},
  });
  if (s.resultFlag) {
    s.getResultVarName = r.OptText("getResultVarName");
  } else {
    // The member is already nullopt from the reset, so only the trace entry has to be written.
    r.Note("getResultVarName", "none", "default");
  }
  r.Read("autoResultNotice", &s.autoResultNotice);
}

// Gives 0 when the function behind the key is off or the key is absent. The note is made by hand
// because the value may be a character, which Int would not turn into its code; the trace then
// shows the number, 65 for "A".
int ReadKey(Reader& r, const char* key, bool on) {
  if (!on) return r.Unread(key, 0);
  const char* v = r.Find(key);
  const int code = v ? ParseKeySetting(v) : 0;
  r.Note(key, std::to_string(code), v ? "list" : "default");
  return code;
}

void ReadQuick(Reader& r, CGameSetup& s) {
  r.Read("quickSaveEnable", &s.quickSaveEnable);
  // The defaults form a chain, so these lines must stay in order. With only quickSaveEnable set to
  // 1, all four switches become 1; adding quickLoadEnable 0 turns quickLoadEnable and
  // quickLoadPrint off and leaves quickSavePrint at 1.
  s.quickLoadEnable = r.IntOr("quickLoadEnable", "quickSaveEnable", s.quickSaveEnable);
  s.quickSavePrint = r.IntOr("quickSavePrint", "quickSaveEnable", s.quickSaveEnable);
  s.quickLoadPrint = r.IntOr("quickLoadPrint", "quickLoadEnable", s.quickLoadEnable);
  s.quickSaveKey = ReadKey(r, "quickSaveKey", s.quickSaveEnable != 0);
  s.quickSaveCommentFlag = s.quickSaveEnable ? r.Int("quickSaveCommentFlag", 0) : r.Unread("quickSaveCommentFlag", 0);
  s.quickLoadKey = ReadKey(r, "quickLoadKey", s.quickLoadEnable != 0);
  ReadInts(r, s, {
      {"quickLoadDelay", &CGameSetup::quickLoadDelay},
      {"quickLoadGetScreen", &CGameSetup::quickLoadGetScreen},
      {"quickSaveSound", &CGameSetup::quickSaveSound},
  });
  s.quickLoadSound = r.IntOr("quickLoadSound", "quickSaveSound", s.quickSaveSound);
  // Takes the load sound, which itself may have come from the save sound. With quickSaveSound 5
  // alone both become 5; with quickLoadSound 7 as well, the error sound is 7.
  s.quickLoadErrorSound = r.IntOr("quickLoadErrorSound", "quickLoadSound", s.quickLoadSound);
  ReadInts(r, s, {
      {"f9KeyExitOffFlag", &CGameSetup::f9KeyExitOffFlag},
      {"escKeyExitOffFlag", &CGameSetup::escKeyExitOffFlag},
      {"F4OK", &CGameSetup::F4OK},
      {"F5Ok", &CGameSetup::F5Ok},
      {"optionStartMouseButton", &CGameSetup::optionStartMouseButton},
      {"windowOffMouseButton", &CGameSetup::windowOffMouseButton},
      {"shortCutSystemMenuSound", &CGameSetup::shortCutSystemMenuSound},
  });
  // Each of the three follows the system menu sound directly, so changing one of them in the list
  // does not affect the other two.
  s.shortCutSaveSound = r.IntOr("shortCutSaveSound", "shortCutSystemMenuSound", s.shortCutSystemMenuSound);
  s.shortCutLoadSound = r.IntOr("shortCutLoadSound", "shortCutSystemMenuSound", s.shortCutSystemMenuSound);
  s.shortCutConfigSound = r.IntOr("shortCutConfigSound", "shortCutSystemMenuSound", s.shortCutSystemMenuSound);
  r.Read("modalCannotCloseFlag", &s.modalCannotCloseFlag);
}

void ReadMessage(Reader& r, CGameSetup& s) {
  ReadInts(r, s, {
      {"seVoiceDontStopFlag", &CGameSetup::seVoiceDontStopFlag},
      {"skipToScriptVoiceStopFlag", &CGameSetup::skipToScriptVoiceStopFlag},
      {"varControlLoadDWQErrorPrint", &CGameSetup::varControlLoadDWQErrorPrint},
      {"shiftSkipMessageOnly", &CGameSetup::shiftSkipMessageOnly},
      {"autoMessageCheckKillShift", &CGameSetup::autoMessageCheckKillShift},
      {"cannotSkipCheckKillShift", &CGameSetup::cannotSkipCheckKillShift},
      {"useCutinFlag", &CGameSetup::useCutinFlag},
      {"loadVoiceErrorPrintFlag", &CGameSetup::loadVoiceErrorPrintFlag},
      {"backScriptSetCGOkFlag", &CGameSetup::backScriptSetCGOkFlag},
      {"offLayerDontSetCG", &CGameSetup::offLayerDontSetCG},
      {"mustSetVoiceFlag", &CGameSetup::mustSetVoiceFlag},
      {"mustSetMusicFlag", &CGameSetup::mustSetMusicFlag},
      {"mustSetCGFlag", &CGameSetup::mustSetCGFlag},
      {"mustSetFilmFlag", &CGameSetup::mustSetFilmFlag},
      {"mustSetMessageFlag", &CGameSetup::mustSetMessageFlag},
      {"backLogDisableTime", &CGameSetup::backLogDisableTime},
      {"backLogDisableCheckTime", &CGameSetup::backLogDisableCheckTime},
      {"backLogDisableCheckFlag", &CGameSetup::backLogDisableCheckFlag},
      {"maxSkipFrame", &CGameSetup::maxSkipFrame},
  });
  // There is no upper bound, hence no Clamp. Fix corrects the last key read, so maxSkipFrame must
  // stay the last row of the table above, or another key's entry would be overwritten.
  if (s.maxSkipFrame < 1) {
    s.maxSkipFrame = 1;
    r.Fix(1);
  }
  r.Read("skipAdjustFrame", &s.skipAdjustFrame);
  // Comes after the correction above so that it inherits the raised value: a maxSkipFrame of 0
  // gives 1 here as well.
  s.maxSkipFrameBackScript = r.IntOr("maxSkipFrameBackScript", "maxSkipFrame", s.maxSkipFrame);
  r.Read("startMessageFlag", &s.startMessageFlag);
  s.startMessage = s.startMessageFlag ? r.Text("startMessage", "Initializing..")
                                      : r.UnreadText("startMessage", "Initializing..");
  // The message loop paces by it and the skip record divides by it.
  s.frameTime = Clamp(r, r.Int("frameTime", 50), 1, 0x7FFFFFFF);
}

void ReadSound(Reader& r, CGameSetup& s) {
  ReadInts(r, s, {
      {"masterVolumeFlag", &CGameSetup::masterVolumeFlag},
      {"directXVolumeFlag", &CGameSetup::directXVolumeFlag},
      {"directXVolume", &CGameSetup::directXVolume},
      {"totalVolumeUseFlag", &CGameSetup::totalVolumeUseFlag},
      {"totalVolumeInitFlag", &CGameSetup::totalVolumeInitFlag},
      {"movieVolumeNotUse", &CGameSetup::movieVolumeNotUse},
      {"soundVoiceVolumeNotUse", &CGameSetup::soundVoiceVolumeNotUse},
      {"charaVoiceVolumeDelta", &CGameSetup::charaVoiceVolumeDelta},
      {"enableButtonVoiceCharaVolume", &CGameSetup::enableButtonVoiceCharaVolume},
      {"defaultMusicFadeInTime", &CGameSetup::defaultMusicFadeInTime},
      {"defaultMusicFadeOutTime", &CGameSetup::defaultMusicFadeOutTime},
      {"soundChannel", &CGameSetup::soundChannel},
      {"samplingRate", &CGameSetup::samplingRate},
      {"samplingBit", &CGameSetup::samplingBit},
      {"primaryFormatSetFlag", &CGameSetup::primaryFormatSetFlag},
      {"sound3DFlag", &CGameSetup::sound3DFlag},
  });
  // These expansions have fixed numbers, 4 for voices and 8 for sounds, matching the array sizes
  // in the record, so no count is read.
  for (int n = 1; n <= 4; ++n) s.scriptVoiceExpand[n - 1] = r.Int(Key("scriptVoiceExpand%d", n), 0);
  for (int n = 1; n <= 8; ++n) s.scriptSoundExpand[n - 1] = r.Int(Key("scriptSoundExpand%d", n), 0);
  ReadInts(r, s, {
      {"systemSoundLoadNumber", &CGameSetup::systemSoundLoadNumber},
      {"noBGMFlag", &CGameSetup::noBGMFlag},
      {"noSystemSeFlag", &CGameSetup::noSystemSeFlag},
      {"allMusicSetFlag", &CGameSetup::allMusicSetFlag},
  });
}

void ReadParts(Reader& r, CGameSetup& s) {
  ReadInts(r, s, {
      {"gameMouseCreateFlag", &CGameSetup::gameMouseCreateFlag},
      {"messageCursorCreateFlag", &CGameSetup::messageCursorCreateFlag},
      {"optionButtonCreateFlag", &CGameSetup::optionButtonCreateFlag},
      {"sceneButtonCreateFlag", &CGameSetup::sceneButtonCreateFlag},
      {"sceneButtonMode", &CGameSetup::sceneButtonMode},
      {"skipFilmButtonCreateFlag", &CGameSetup::skipFilmButtonCreateFlag},
  });
  // Relies on ReadQuick having filled quickSaveEnable and quickLoadEnable. While a function is
  // off, its button stays off whatever the list says.
  s.quickSaveButtonCreateFlag = s.quickSaveEnable ? r.Int("quickSaveButtonCreateFlag", 0)
                                                  : r.Unread("quickSaveButtonCreateFlag", 0);
  s.quickLoadButtonCreateFlag = s.quickLoadEnable ? r.Int("quickLoadButtonCreateFlag", 0)
                                                  : r.Unread("quickLoadButtonCreateFlag", 0);
  ReadInts(r, s, {
      {"quickConfigButtonCreateFlag", &CGameSetup::quickConfigButtonCreateFlag},
      {"quickBacklogButtonCreateFlag", &CGameSetup::quickBacklogButtonCreateFlag},
      {"freeSaveButtonCreateFlag", &CGameSetup::freeSaveButtonCreateFlag},
      {"freeLoadButtonCreateFlag", &CGameSetup::freeLoadButtonCreateFlag},
      {"freeAutoButtonCreateFlag", &CGameSetup::freeAutoButtonCreateFlag},
      {"freeSkipButtonCreateFlag", &CGameSetup::freeSkipButtonCreateFlag},
      {"freeWindowOffButtonCreateFlag", &CGameSetup::freeWindowOffButtonCreateFlag},
      {"noticeFlag", &CGameSetup::noticeFlag},
  });
  // The default is 1 for loading and 2 for saving, whether or not noticeFlag lets the list be
  // read.
  s.loadNoticeNumber = s.noticeFlag ? r.Int("loadNoticeNumber", 1) : r.Unread("loadNoticeNumber", 1);
  s.saveNoticeNumber = s.noticeFlag ? r.Int("saveNoticeNumber", 2) : r.Unread("saveNoticeNumber", 2);
  ReadInts(r, s, {
      {"expModeButtonIsMouse", &CGameSetup::expModeButtonIsMouse},
      {"expModeButtonIsMessageCursor", &CGameSetup::expModeButtonIsMessageCursor},
      {"imeAutoOpenFlag", &CGameSetup::imeAutoOpenFlag},
  });
  s.imeAutoCloseFlag = r.IntOr("imeAutoCloseFlag", "imeAutoOpenFlag", s.imeAutoOpenFlag);
  ReadInts(r, s, {
      {"createBackButtonFlag", &CGameSetup::createBackButtonFlag},
      {"bossComingType", &CGameSetup::bossComingType},
  });
  // The colours are read for any type above 0, the file name only for type 2. Type 1 therefore
  // takes its colours from the list but keeps the default file name.
  auto boss = [&](const char* key) { return s.bossComingType > 0 ? r.Int(key, 0) : r.Unread(key, 0); };
  s.bossComingColorR = boss("bossComingColorR");
  s.bossComingColorG = boss("bossComingColorG");
  s.bossComingColorB = boss("bossComingColorB");
  s.bossComingFileName = s.bossComingType == 2 ? r.Text("bossComingFileName", "bosscome")
                                               : r.UnreadText("bossComingFileName", "bosscome");
}

void ReadNames(Reader& r, CGameSetup& s) {
  r.Read("resetNameByStartTitle", &s.resetNameByStartTitle);
  s.seiInitData = r.OptText("seiInitData");
  r.Read("seiClearFlag", &s.seiClearFlag);
  s.meiInitData = r.OptText("meiInitData");
  r.Read("meiClearFlag", &s.meiClearFlag);
  s.specialVoiceNameNumber = Count(r, "specialVoiceNameNumber", CGameSetup::kMaxNumbered);
  // Must be read before the loop below, which uses it for each voice name that is absent.
  s.defaultNameMei = CutText(r.Text("defaultNameMei", SjisLiteral("エラー名")), 62);
  r.FixText(s.defaultNameMei);
  for (int n = 1; n <= s.specialVoiceNameNumber; ++n) {
    const std::string key = Key("specialVoiceName%d", n);
    const char* v = r.Find(key);
    // With specialVoiceNameNumber 3 and no "specialVoiceName2", element 1 holds defaultNameMei.
    // The note follows the cut, so the trace shows the stored text without a FixText.
    s.specialVoiceName.push_back(CutText(v ? v : s.defaultNameMei, 62));
    r.Note(key, Quoted(s.specialVoiceName.back()), v ? "list" : "=defaultNameMei");
  }
}

// Creation clears every switch, turns the script-callable screens off unless
// their "%sIsDefault" is set, then lets "%sClassDisable" decide for every
// named mode.
void ReadClassDisable(Reader& r, CGameSetup& s) {
  for (int& d : s.classDisable) d = 0;
  for (int k = 0; k < CountScriptModeNames(); ++k) {
    const ScriptModeEntry e = GetScriptModeEntry(k);
    // Only modes in the script table are touched here; the others keep the 0 from the line above.
    s.classDisable[e.mode] = s.isDefault[e.mode] ? 0 : 1;
  }
  for (int n = 0; n < kModeCount; ++n) {
    const char* name = GetModeName(n);
    // A mode without a name has no key that could override it, so it keeps the value set so far.
    if (name[0] == '\0') continue;
    const std::string key = Key("%sClassDisable", name);
    if (r.Find(key)) {
      // Any nonzero number is stored as 1, so the switches hold only 0 or 1 and the trace shows
      // the same.
      s.classDisable[n] = ListAtoi(r.Find(key)) != 0 ? 1 : 0;
      r.Note(key, std::to_string(s.classDisable[n]), "list");
    } else {
      r.Note(key, std::to_string(s.classDisable[n]), "default");
    }
  }
}

}  // namespace

// Null gives 0. Since the word "0" also gives 0, the code of the digit character has to be written
// as the number 48.
int ParseKeySetting(const char* value) {
  if (!value) return 0;
  const int n = ListAtoi(value);
  // The cast keeps bytes above 127 positive where char is signed.
  if (n == 0 && value[0] != '0') return static_cast<unsigned char>(value[0]);
  return n;
}

// Fills the whole record; out must not be null. The order of the calls matters: ReadScreen sets
// the layer count for ReadScript, ReadScript the default flags for ReadClassDisable, and ReadQuick
// the enable switches for ReadParts. It is also the order of the trace.
void ReadGameSetup(const CNameList* game, int screen_width, int screen_height, CGameSetup* out,
                   GameSetupTrace* trace) {
  CGameSetup& s = *out;
  // Puts back the start values, which serve as defaults for many keys, and empties the vectors, so
  // a second call does not add to the first. It also clears the miniGame members, so
  // ReadMiniGameSetup has to come afterwards.
  s = CGameSetup();
  Reader r(game, trace, "");
  ReadDiagnostics(r, s);
  ReadText(r, s);
  ReadScreen(r, s, screen_width, screen_height);
  ReadScript(r, s);
  ReadSave(r, s);
  ReadQuick(r, s);
  ReadMessage(r, s);
  ReadSound(r, s);
  ReadParts(r, s);
  ReadNames(r, s);
  ReadClassDisable(r, s);
}

// Adds to a record that is already filled and resets nothing else in it. The prefix marks these
// two keys in a trace that may be shared with ReadGameSetup.
void ReadMiniGameSetup(const CNameList* mini_game, CGameSetup* out, GameSetupTrace* trace) {
  Reader r(mini_game, trace, "miniGame.");
  // Set even when the list is null, so it means that the reading took place, not that any key was
  // found.
  out->miniGameRead = true;
  out->areaButtonMode = r.Int("areaButtonMode", 0);
  out->miniGameCheckNumber = r.Int("miniGameCheckNumber", 0);
}
