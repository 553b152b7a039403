#include "core/game_setup.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <set>

#include "base/lists/list_atoi.h"
#include "base/lists/name_list.h"
#include "base/lists/setting_note.h"
#include "host/host_text.h"
#include "host/sjis.h"

namespace {

std::string Key(const char* format, ...) {
  char buf[160];
  va_list ap;
  va_start(ap, format);
  std::vsnprintf(buf, sizeof(buf), format, ap);
  va_end(ap);
  return buf;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Cuts a text to at most max bytes without splitting a double-byte
// character.
std::string CutText(const std::string& s, size_t max) {
  size_t end = 0;
  while (end < s.size()) {
    const size_t step = SjisIsLead(static_cast<unsigned char>(s[end])) && end + 1 < s.size() ? 2 : 1;
    if (end + step > max) break;
    end += step;
  }
  return s.substr(0, end);
}

// Looks keys up in one list and notes each read in the trace.
class Reader {
 public:
  Reader(const CNameList* list, GameSetupTrace* trace, const char* prefix)
      : list_(list), trace_(trace), prefix_(prefix) {}

  // The value word of a present key, else null.
  const char* Find(const std::string& key) const {
    if (!list_) return nullptr;
    const int i = list_->SearchName(key.c_str());
    return i < 0 ? nullptr : list_->GetName(i + 1);
  }

  int Int(const std::string& key, int def) {
    const int i = list_ ? list_->SearchName(key.c_str()) : -1;
    const char* v = i < 0 ? nullptr : list_->GetName(i + 1);
    const int r = v ? SettingAtoi(list_, i) : def;
    Note(key, std::to_string(r), v ? "list" : "default");
    return r;
  }
  // A default that is another key's effective value.
  int IntOr(const std::string& key, const char* other, int other_value) {
    const int i = list_ ? list_->SearchName(key.c_str()) : -1;
    const char* v = i < 0 ? nullptr : list_->GetName(i + 1);
    const int r = v ? SettingAtoi(list_, i) : other_value;
    Note(key, std::to_string(r), v ? "list" : std::string("=") + other);
    return r;
  }
  // A key whose reading is switched off by another setting: its default
  // stays whatever the list says.
  int Unread(const std::string& key, int def) {
    Note(key, std::to_string(def), "default");
    return def;
  }
  std::string Text(const std::string& key, const std::string& def) {
    const char* v = Find(key);
    const std::string r = v ? v : def;
    Note(key, Quoted(r), v ? "list" : "default");
    return r;
  }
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
    if (last_key_from_list_) NoteSettingUsed(list_, last_key_.c_str(), std::to_string(v));
    if (last_noted_) trace_->back().value = std::to_string(v);
  }
  const CNameList* List() const { return list_; }
  void FixText(const std::string& v) {
    if (last_noted_) trace_->back().value = Quoted(v);
  }
  // A key serves two readers at most once in the trace ("saveClassDisable"
  // is also the class-disable key of the save screen).
  void Note(const std::string& key, const std::string& value, const std::string& source) {
    last_key_ = key;
    last_key_from_list_ = source == "list";
    last_noted_ = trace_ && noted_.insert(key).second;
    if (last_noted_) trace_->push_back({prefix_ + key, value, source});
  }

 private:
  const CNameList* list_;
  GameSetupTrace* trace_;
  std::string prefix_;
  std::set<std::string> noted_;
  bool last_noted_ = false;
  std::string last_key_;
  bool last_key_from_list_ = false;
};

int Clamp(Reader& r, int v, int lo, int hi) {
  const int c = std::clamp(v, lo, hi);
  if (c != v) r.Fix(c);
  return c;
}

// A count of numbered keys, never negative and never beyond max.
int Count(Reader& r, const std::string& key, int max) { return Clamp(r, r.Int(key, 0), 0, max); }

void ReadDiagnostics(Reader& r, CGameSetup& s) {
  s.startupLoadErrorPrintFlag = r.Int("startupLoadErrorPrintFlag", 0);
  s.debugMusicNumberPrintFlag = r.Int("debugMusicNumberPrintFlag", 0);
  s.autoDebugMode = r.Int("autoDebugMode", 0);
  s.autoDebugWait = r.Int("autoDebugWait", 50);
  s.vistaDebug = r.Int("vistaDebug", 0);
  s.fukaPrintFlag = r.Int("fukaPrintFlag", 0);
  s.fpsPrintFlag = r.Int("fpsPrintFlag", 0);
  s.dontCreateGUID = r.Int("dontCreateGUID", 0);
}

void ReadText(Reader& r, CGameSetup& s) {
  s.codeByte = r.Int("codeByte", 2);
  s.defaultFontGiven = r.Find("defaultFont") != nullptr;
  s.defaultFont = r.Text("defaultFont", SjisLiteral("ＭＳ ゴシック"));
  for (size_t i = 0; i < s.defaultFont.size(); ++i) {
    if (SjisIsLeadWide(static_cast<unsigned char>(s.defaultFont[i]))) {
      ++i;
    } else if (s.defaultFont[i] == '?') {
      s.defaultFont[i] = ' ';
    }
  }
  r.FixText(s.defaultFont);
  s.rubiFlag = r.Int("rubiFlag", 0);
  // The ruby keys apply only while ruby is on.
  auto rubi = [&](const char* key, int def) { return s.rubiFlag ? r.Int(key, def) : r.Unread(key, def); };
  s.rubiPercent = rubi("rubiPercent", 40);
  s.rubiDeltaY = rubi("rubiDeltaY", 0);
  s.rubiSukima = rubi("rubiSukima", 1);
  s.rubiColorR = rubi("rubiColorR", 255);
  s.rubiColorG = rubi("rubiColorG", 255);
  s.rubiColorB = rubi("rubiColorB", 255);
  s.rubiColorFix = rubi("rubiColorFix", 0);
  const char* weight = r.Find("fontWeight");
  if (weight && (ListAtoi(weight) < 0 || ListAtoi(weight) > 1000)) {
    NoteSettingUsed(r.List(), "fontWeight", "the default 700");
    s.fontWeight = r.Unread("fontWeight", 700);  // out of range: the default stays
  } else {
    s.fontWeight = r.Int("fontWeight", 700);
  }
  s.fontItalic = r.Int("fontItalic", 0);
  s.fukuroMoji = r.Int("fukuroMoji", 0);
  s.fukuroCustom = r.Int("fukuroCustom", 0);
  if (s.fukuroCustom)
    for (int row = 1; row <= 3; ++row)
      for (int col = 1; col <= 3; ++col) s.fukuro[row - 1][col - 1] = r.Int(Key("fukuro%d_%d", row, col), 0);
  s.userFontNumber = Count(r, "userFontNumber", CGameSetup::kMaxNumbered);
  for (int n = 1; n <= s.userFontNumber; ++n) s.userFontFileName.push_back(r.OptText(Key("userFont%dFileName", n)));
  s.santenUseFlag = r.Int("santenUseFlag", 1);
  s.dashUseFlag = r.Int("dashUseFlag", 1);
  s.useDefaultOkikae = r.Int("useDefaultOkikae", 0);
  s.facePrintMode = r.Int("facePrintMode", 0);
}

void ReadScreen(Reader& r, CGameSetup& s, int screen_width, int screen_height) {
  s.layerExpand = Clamp(r, r.Int("layerExpand", 16), 1, CGameSetup::kMaxLayers);
  s.animeEffectEnable = r.Int("animeEffectEnable", 0);
  s.animeBufferMax = r.Int("animeBufferMax", 60);
  s.animeBufferDepth = r.Int("animeBufferDepth", 32);
  s.dwqPackLevel = r.Int("dwqPackLevel", 0);
  s.outerFillColorR = r.Int("outerFillColorR", 0);
  s.outerFillColorG = r.Int("outerFillColorG", 0);
  s.outerFillColorB = r.Int("outerFillColorB", 0);
  s.notUseDirectDraw = r.Int("notUseDirectDraw", 0);
  s.jpegMMX = r.Int("jpegMMX", 1);
  s.notSrcCopyFlagEnable = r.Int("notSrcCopyFlagEnable", 0);
  s.noWaitVSync = r.Int("noWaitVSync", 0);
  s.adjustFullScreenLost = r.Int("adjustFullScreenLost", 1);
  s.windowAdjustFlag = r.Int("windowAdjustFlag", 1);
  s.floatingLayerFlashFlag = r.Int("floatingLayerFlashFlag", 0);
  s.miniCGReduce = r.Int("miniCGReduce", 6);
  // The thumbnail size follows the reduction factor unless given; it sizes
  // a buffer, so it stays between 1 and the largest picture.
  int def_x = 132, def_y = 100;
  const bool derived = s.miniCGReduce > 0;
  if (derived) {
    def_x = (screen_width / s.miniCGReduce) & ~3;
    def_y = screen_height / s.miniCGReduce;
  }
  constexpr int kMaxThumb = 16384;
  s.miniCGSizeX = derived ? r.IntOr("miniCGSizeX", "miniCGReduce", def_x) : r.Int("miniCGSizeX", def_x);
  s.miniCGSizeX = Clamp(r, s.miniCGSizeX, 1, kMaxThumb);
  s.miniCGSizeY = derived ? r.IntOr("miniCGSizeY", "miniCGReduce", def_y) : r.Int("miniCGSizeY", def_y);
  s.miniCGSizeY = Clamp(r, s.miniCGSizeY, 1, kMaxThumb);
  s.useHsaveMask = r.Int("useHsaveMask", 0);
  s.pictureBufferInitSizeFlag = r.Int("pictureBufferInitSizeFlag", 0);
  if (s.pictureBufferInitSizeFlag)
    for (int n = 1; n <= s.layerExpand; ++n) {
      s.pictureBufferSizeX[n - 1] = r.Int(Key("pictureBufferSizeX%d", n), 0);
      s.pictureBufferSizeY[n - 1] = r.Int(Key("pictureBufferSizeY%d", n), 0);
    }
  s.pictureBufferInitLoadFlag = r.Int("pictureBufferInitLoadFlag", 0);
  if (s.pictureBufferInitLoadFlag)
    for (int n = 1; n <= s.layerExpand; ++n) s.pictureBufferFileName[n - 1] = r.OptText(Key("pictureBufferFileName%d", n));
  s.movieAspectFit = r.Int("movieAspectFit", 1);
  s.noSceneListFlag = r.Int("noSceneListFlag", 0);
  s.noMessageWindowFlag = r.Int("noMessageWindowFlag", 0);
}

void ReadScript(Reader& r, CGameSetup& s) {
  s.noScriptFlag = r.Int("noScriptFlag", 0);
  // Code buffers in kilobytes (x 256 words); the bound keeps the byte size
  // inside 32 bits.
  constexpr int kMaxScriptKb = 65536;
  s.controlScriptSize = Clamp(r, r.Int("controlScriptSize", 64), 0, kMaxScriptKb);
  s.execScriptSize = Clamp(r, r.Int("execScriptSize", 2048), 0, kMaxScriptKb);
  s.subScriptSize = Clamp(r, r.Int("subScriptSize", 2048), 0, kMaxScriptKb);
  s.subSubScriptSize = Clamp(r, r.Int("subSubScriptSize", 2048), 0, kMaxScriptKb);
  s.varInitFlag = r.Int("varInitFlag", 0);
  s.compareResultVarName = r.OptText("compareResultVarName");
  s.answerStringNumber = Count(r, "answerStringNumber", CGameSetup::kMaxNumbered);
  for (int n = 1; n <= s.answerStringNumber; ++n) {
    const SetupText t = r.OptText(Key("answerString%d", n));
    s.answerString.push_back(CutText(t.value_or(""), 126));
    if (t && *t != s.answerString.back()) r.FixText(s.answerString.back());
  }
  s.renameLayerVar = r.OptText("renameLayerVar");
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
  for (int n = 0; n < s.layerExpand; ++n) s.layerOffVar[n] = r.OptText(Key("layerOffVar%d", n));
  s.optionOffVarFlag = r.Int("optionOffVarFlag", 0);
  const std::string option_off_default = SjisLiteral("オプションオフ");
  s.optionOffVarName = s.optionOffVarFlag ? r.Text("optionOffVarName", option_off_default)
                                          : r.UnreadText("optionOffVarName", option_off_default);
  s.specialNumberForSaveSetFlag = r.Int("specialNumberForSaveSetFlag", 0);
  const std::string special_default = SjisLiteral("残り日数");
  s.specialNumberForSaveVarName = s.specialNumberForSaveSetFlag
                                      ? r.Text("specialNumberForSaveVarName", special_default)
                                      : r.UnreadText("specialNumberForSaveVarName", special_default);
  s.useExtClass = r.Int("useExtClass", 0);
  s.expModeCheckByVarNumber = Count(r, "expModeCheckByVarNumber", CGameSetup::kMaxNumbered);
  for (int n = 1; n <= s.expModeCheckByVarNumber; ++n) {
    s.expModeCheckByVarMode.push_back(r.Int(Key("expModeCheckByVarMode%d", n), 0));
    s.expModeCheckByVarName.push_back(r.OptText(Key("expModeCheckByVarName%d", n)));
  }
  s.useSaijistu = r.Int("useSaijistu", 0);
  for (int k = 0; k < CountScriptModeNames(); ++k) {
    const ScriptModeEntry e = GetScriptModeEntry(k);
    s.isDefault[e.mode] = r.Int(Key("%sIsDefault", e.name), 0);
  }
}

void ReadSave(Reader& r, CGameSetup& s) {
  s.saveClassDisable = r.Int("saveClassDisable", 0);
  s.loadClassDisable = r.Int("loadClassDisable", 0);
  const int both = s.saveClassDisable != 0 && s.loadClassDisable != 0 ? 1 : 0;
  s.dataFileDontCreate = r.IntOr("dataFileDontCreate", "saveClassDisable+loadClassDisable", both);
  s.saveHeaderName = r.Text("saveHeaderName", "SAVEDATA");
  s.extSaveDataNumber = Count(r, "extSaveDataNumber", CGameSetup::kMaxAutoExt);
  for (int n = 1; n <= s.extSaveDataNumber; ++n) s.extSaveDataSize.push_back(r.Int(Key("extSaveDataSize%d", n), 0));
  for (int n = 1; n <= CGameSetup::kMaxAutoExt; ++n) {
    const SetupText t = r.OptText(Key("autoExtDataMode%d", n));
    if (!t) break;
    s.autoExtDataMode.push_back(*t);
  }
  for (int n = 1; n <= CGameSetup::kMaxAutoExt; ++n) {
    const SetupText t = r.OptText(Key("autoExtDataSub%d", n));
    if (!t) break;
    s.autoExtDataSub.push_back(*t);
  }
  s.clearAutoAfterLoad = r.Int("clearAutoAfterLoad", 0);
  s.highVersion = r.Int("highVersion", 0);
  s.middleVersion = r.Int("middleVersion", 0);
  s.lowVersion = r.Int("lowVersion", 0);
  s.resultFlag = r.Int("resultFlag", 0);
  if (s.resultFlag) {
    s.getResultVarName = r.OptText("getResultVarName");
  } else {
    r.Note("getResultVarName", "none", "default");
  }
  s.autoResultNotice = r.Int("autoResultNotice", 0);
}

int ReadKey(Reader& r, const char* key, bool on) {
  if (!on) return r.Unread(key, 0);
  const char* v = r.Find(key);
  const int code = v ? ParseKeySetting(v) : 0;
  r.Note(key, std::to_string(code), v ? "list" : "default");
  return code;
}

void ReadQuick(Reader& r, CGameSetup& s) {
  s.quickSaveEnable = r.Int("quickSaveEnable", 0);
  s.quickLoadEnable = r.IntOr("quickLoadEnable", "quickSaveEnable", s.quickSaveEnable);
  s.quickSavePrint = r.IntOr("quickSavePrint", "quickSaveEnable", s.quickSaveEnable);
  s.quickLoadPrint = r.IntOr("quickLoadPrint", "quickLoadEnable", s.quickLoadEnable);
  s.quickSaveKey = ReadKey(r, "quickSaveKey", s.quickSaveEnable != 0);
  s.quickSaveCommentFlag = s.quickSaveEnable ? r.Int("quickSaveCommentFlag", 0) : r.Unread("quickSaveCommentFlag", 0);
  s.quickLoadKey = ReadKey(r, "quickLoadKey", s.quickLoadEnable != 0);
  s.quickLoadDelay = r.Int("quickLoadDelay", 0);
  s.quickLoadGetScreen = r.Int("quickLoadGetScreen", 0);
  s.quickSaveSound = r.Int("quickSaveSound", -1);
  s.quickLoadSound = r.IntOr("quickLoadSound", "quickSaveSound", s.quickSaveSound);
  s.quickLoadErrorSound = r.IntOr("quickLoadErrorSound", "quickLoadSound", s.quickLoadSound);
  s.f9KeyExitOffFlag = r.Int("f9KeyExitOffFlag", 0);
  s.escKeyExitOffFlag = r.Int("escKeyExitOffFlag", 1);
  s.F4OK = r.Int("F4OK", 1);
  s.F5Ok = r.Int("F5Ok", 1);
  s.optionStartMouseButton = r.Int("optionStartMouseButton", 2);
  s.windowOffMouseButton = r.Int("windowOffMouseButton", 1);
  s.shortCutSystemMenuSound = r.Int("shortCutSystemMenuSound", 1);
  s.shortCutSaveSound = r.IntOr("shortCutSaveSound", "shortCutSystemMenuSound", s.shortCutSystemMenuSound);
  s.shortCutLoadSound = r.IntOr("shortCutLoadSound", "shortCutSystemMenuSound", s.shortCutSystemMenuSound);
  s.shortCutConfigSound = r.IntOr("shortCutConfigSound", "shortCutSystemMenuSound", s.shortCutSystemMenuSound);
  s.modalCannotCloseFlag = r.Int("modalCannotCloseFlag", 1);
}

void ReadMessage(Reader& r, CGameSetup& s) {
  s.seVoiceDontStopFlag = r.Int("seVoiceDontStopFlag", 0);
  s.skipToScriptVoiceStopFlag = r.Int("skipToScriptVoiceStopFlag", 0);
  s.varControlLoadDWQErrorPrint = r.Int("varControlLoadDWQErrorPrint", 0);
  s.shiftSkipMessageOnly = r.Int("shiftSkipMessageOnly", 0);
  s.autoMessageCheckKillShift = r.Int("autoMessageCheckKillShift", 0);
  s.cannotSkipCheckKillShift = r.Int("cannotSkipCheckKillShift", 0);
  s.useCutinFlag = r.Int("useCutinFlag", 0);
  s.loadVoiceErrorPrintFlag = r.Int("loadVoiceErrorPrintFlag", 0);
  s.backScriptSetCGOkFlag = r.Int("backScriptSetCGOkFlag", 0);
  s.offLayerDontSetCG = r.Int("offLayerDontSetCG", 0);
  s.mustSetVoiceFlag = r.Int("mustSetVoiceFlag", 1);
  s.mustSetMusicFlag = r.Int("mustSetMusicFlag", 1);
  s.mustSetCGFlag = r.Int("mustSetCGFlag", 1);
  s.mustSetFilmFlag = r.Int("mustSetFilmFlag", 1);
  s.mustSetMessageFlag = r.Int("mustSetMessageFlag", 1);
  s.backLogDisableTime = r.Int("backLogDisableTime", 100);
  s.backLogDisableCheckTime = r.Int("backLogDisableCheckTime", 3);
  s.backLogDisableCheckFlag = r.Int("backLogDisableCheckFlag", 1);
  s.maxSkipFrame = r.Int("maxSkipFrame", 2);
  if (s.maxSkipFrame < 1) {
    s.maxSkipFrame = 1;
    r.Fix(1);
  }
  s.skipAdjustFrame = r.Int("skipAdjustFrame", 10);
  s.maxSkipFrameBackScript = r.IntOr("maxSkipFrameBackScript", "maxSkipFrame", s.maxSkipFrame);
  s.startMessageFlag = r.Int("startMessageFlag", 1);
  s.startMessage = s.startMessageFlag ? r.Text("startMessage", "Initializing..")
                                      : r.UnreadText("startMessage", "Initializing..");
  // The message loop paces by it and the skip record divides by it.
  s.frameTime = Clamp(r, r.Int("frameTime", 50), 1, 0x7FFFFFFF);
}

void ReadSound(Reader& r, CGameSetup& s) {
  s.masterVolumeFlag = r.Int("masterVolumeFlag", 0);
  s.directXVolumeFlag = r.Int("directXVolumeFlag", 0);
  s.directXVolume = r.Int("directXVolume", 60);
  s.totalVolumeUseFlag = r.Int("totalVolumeUseFlag", 0);
  s.totalVolumeInitFlag = r.Int("totalVolumeInitFlag", 1);
  s.movieVolumeNotUse = r.Int("movieVolumeNotUse", 0);
  s.soundVoiceVolumeNotUse = r.Int("soundVoiceVolumeNotUse", 1);
  s.charaVoiceVolumeDelta = r.Int("charaVoiceVolumeDelta", 2);
  s.enableButtonVoiceCharaVolume = r.Int("enableButtonVoiceCharaVolume", 0);
  s.defaultMusicFadeInTime = r.Int("defaultMusicFadeInTime", 0);
  s.defaultMusicFadeOutTime = r.Int("defaultMusicFadeOutTime", 5);
  s.soundChannel = r.Int("soundChannel", 2);
  s.samplingRate = r.Int("samplingRate", 44100);
  s.samplingBit = r.Int("samplingBit", 16);
  s.primaryFormatSetFlag = r.Int("primaryFormatSetFlag", 0);
  s.sound3DFlag = r.Int("sound3DFlag", 0);
  for (int n = 1; n <= 4; ++n) s.scriptVoiceExpand[n - 1] = r.Int(Key("scriptVoiceExpand%d", n), 0);
  for (int n = 1; n <= 8; ++n) s.scriptSoundExpand[n - 1] = r.Int(Key("scriptSoundExpand%d", n), 0);
  s.systemSoundLoadNumber = r.Int("systemSoundLoadNumber", 4);
  s.noBGMFlag = r.Int("noBGMFlag", 0);
  s.noSystemSeFlag = r.Int("noSystemSeFlag", 0);
  s.allMusicSetFlag = r.Int("allMusicSetFlag", 1);
}

void ReadParts(Reader& r, CGameSetup& s) {
  s.gameMouseCreateFlag = r.Int("gameMouseCreateFlag", 1);
  s.messageCursorCreateFlag = r.Int("messageCursorCreateFlag", 1);
  s.optionButtonCreateFlag = r.Int("optionButtonCreateFlag", 1);
  s.sceneButtonCreateFlag = r.Int("sceneButtonCreateFlag", 1);
  s.sceneButtonMode = r.Int("sceneButtonMode", 2);
  s.skipFilmButtonCreateFlag = r.Int("skipFilmButtonCreateFlag", 0);
  s.quickSaveButtonCreateFlag = s.quickSaveEnable ? r.Int("quickSaveButtonCreateFlag", 0)
                                                  : r.Unread("quickSaveButtonCreateFlag", 0);
  s.quickLoadButtonCreateFlag = s.quickLoadEnable ? r.Int("quickLoadButtonCreateFlag", 0)
                                                  : r.Unread("quickLoadButtonCreateFlag", 0);
  s.quickConfigButtonCreateFlag = r.Int("quickConfigButtonCreateFlag", 0);
  s.quickBacklogButtonCreateFlag = r.Int("quickBacklogButtonCreateFlag", 0);
  s.freeSaveButtonCreateFlag = r.Int("freeSaveButtonCreateFlag", 0);
  s.freeLoadButtonCreateFlag = r.Int("freeLoadButtonCreateFlag", 0);
  s.freeAutoButtonCreateFlag = r.Int("freeAutoButtonCreateFlag", 0);
  s.freeSkipButtonCreateFlag = r.Int("freeSkipButtonCreateFlag", 0);
  s.freeWindowOffButtonCreateFlag = r.Int("freeWindowOffButtonCreateFlag", 0);
  s.noticeFlag = r.Int("noticeFlag", 0);
  s.loadNoticeNumber = s.noticeFlag ? r.Int("loadNoticeNumber", 1) : r.Unread("loadNoticeNumber", 1);
  s.saveNoticeNumber = s.noticeFlag ? r.Int("saveNoticeNumber", 2) : r.Unread("saveNoticeNumber", 2);
  s.expModeButtonIsMouse = r.Int("expModeButtonIsMouse", 0);
  s.expModeButtonIsMessageCursor = r.Int("expModeButtonIsMessageCursor", 0);
  s.imeAutoOpenFlag = r.Int("imeAutoOpenFlag", 1);
  s.imeAutoCloseFlag = r.IntOr("imeAutoCloseFlag", "imeAutoOpenFlag", s.imeAutoOpenFlag);
  s.createBackButtonFlag = r.Int("createBackButtonFlag", 0);
  s.bossComingType = r.Int("bossComingType", 0);
  auto boss = [&](const char* key) { return s.bossComingType > 0 ? r.Int(key, 0) : r.Unread(key, 0); };
  s.bossComingColorR = boss("bossComingColorR");
  s.bossComingColorG = boss("bossComingColorG");
  s.bossComingColorB = boss("bossComingColorB");
  s.bossComingFileName = s.bossComingType == 2 ? r.Text("bossComingFileName", "bosscome")
                                               : r.UnreadText("bossComingFileName", "bosscome");
}

void ReadNames(Reader& r, CGameSetup& s) {
  s.resetNameByStartTitle = r.Int("resetNameByStartTitle", 0);
  s.seiInitData = r.OptText("seiInitData");
  s.seiClearFlag = r.Int("seiClearFlag", 0);
  s.meiInitData = r.OptText("meiInitData");
  s.meiClearFlag = r.Int("meiClearFlag", 0);
  s.specialVoiceNameNumber = Count(r, "specialVoiceNameNumber", CGameSetup::kMaxNumbered);
  s.defaultNameMei = CutText(r.Text("defaultNameMei", SjisLiteral("エラー名")), 62);
  r.FixText(s.defaultNameMei);
  for (int n = 1; n <= s.specialVoiceNameNumber; ++n) {
    const std::string key = Key("specialVoiceName%d", n);
    const char* v = r.Find(key);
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
    s.classDisable[e.mode] = s.isDefault[e.mode] ? 0 : 1;
  }
  for (int n = 0; n < kModeCount; ++n) {
    const char* name = GetModeName(n);
    if (name[0] == '\0') continue;
    const std::string key = Key("%sClassDisable", name);
    if (r.Find(key)) {
      s.classDisable[n] = ListAtoi(r.Find(key)) != 0 ? 1 : 0;
      r.Note(key, std::to_string(s.classDisable[n]), "list");
    } else {
      r.Note(key, std::to_string(s.classDisable[n]), "default");
    }
  }
}

}  // namespace

int ParseKeySetting(const char* value) {
  if (!value) return 0;
  const int n = ListAtoi(value);
  if (n == 0 && value[0] != '0') return static_cast<unsigned char>(value[0]);
  return n;
}

void ReadGameSetup(const CNameList* game, int screen_width, int screen_height, CGameSetup* out,
                   GameSetupTrace* trace) {
  CGameSetup& s = *out;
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

void ReadMiniGameSetup(const CNameList* mini_game, CGameSetup* out, GameSetupTrace* trace) {
  Reader r(mini_game, trace, "miniGame.");
  out->miniGameRead = true;
  out->areaButtonMode = r.Int("areaButtonMode", 0);
  out->miniGameCheckNumber = r.Int("miniGameCheckNumber", 0);
}
