/*
 * Shows voice lines per character as a paged list and replays an unlocked one when it is clicked.
 * The constructor loads the voice flag table and then one list per character, in which three words
 * in a row (rule, voice, text) make an entry. Init decides which entries are unlocked and opens
 * the first character; from then on chara_, page_ and pageCount_ say which entries the rows stand
 * for. Calcu changes those and handles clicks, and Print draws the rows from them. Switching
 * characters goes through SelectChara, which keeps the page count, the buttons and their pictures
 * in step.
 */
#include "modes/extras/common_listen_voice.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "base/files/file_access.h"
#include "base/graphics/all_geo.h"
#include "base/graphics/all_graphics.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/screen_filters.h"
#include "base/graphics/system_picture_list.h"
#include "base/input/mouse_status.h"
#include "base/lists/name_list.h"
#include "base/text/my_font.h"
#include "base/text/text_drawer.h"
#include "core/game_call_back.h"
#include "host/host_dialog.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/multi_state_button.h"
#include "parts/window/sys_picture.h"
#include "saves/common_system_file.h"

namespace {

constexpr int kExtrasMenu = 15;
constexpr int kFontSize = 16;
constexpr int kListCapacity = 1000;

// Shift-JIS texts of a double-byte game.
constexpr const char kUnknownWide[] = "\x81\x48\x81\x48\x81\x48";  // "？？？"
// ReportEntry passes the same arguments to whichever message it picks: the name, the character
// number and the entry number. All four formats must keep that order and those types.
constexpr const char kVoiceFileWide[] =
    "\x89\xb9\x90\xba\x83\x74\x83\x40\x83\x43\x83\x8b(%s)\x82\xaa\x82\xdd\x82\xc2\x82\xa9\x82\xe8\x82\xdc\x82\xb9"
    "\x82\xf1\x81\x42\n\x83\x7b\x83\x43\x83\x58\x83\x4c\x83\x83\x83\x89\x94\xd4\x8d\x86=%d\n\x83\x7b\x83\x43\x83\x58"
    "\x94\xd4\x8d\x86%d";
constexpr const char kControlVarWide[] =
    "\x83\x7b\x83\x43\x83\x58\x90\xa7\x8c\xe4\x95\xcf\x90\x94(%s)\x82\xaa\x82\xdd\x82\xc2\x82\xa9\x82\xe8\x82\xdc"
    "\x82\xb9\x82\xf1\x81\x42\n\x83\x7b\x83\x43\x83\x58\x83\x4c\x83\x83\x83\x89\x94\xd4\x8d\x86=%d\n\x83\x7b\x83\x43"
    "\x83\x58\x94\xd4\x8d\x86%d";
constexpr const char kVoiceFile[] = "voicefile(%s)not found.\nvoiceCharaNumber=%d\nvoiceNumber%d";
constexpr const char kControlVar[] = "voiceControlVar(%s)not found.\nvoiceCharaNumber=%d\nvoiceNumber%d";

int RowX(int i) { return CCommonListenVoice::kRowX + CCommonListenVoice::kRowStepX * i; }
int RowY(int i) { return CCommonListenVoice::kRowY + CCommonListenVoice::kRowStepY * i; }

}  // namespace

CCommonListenVoice::CCommonListenVoice(CGameCallBack* game) : CPlayScreen(game, kMode, "ListenVoice") {
  mustAllPrint_ = 1;
  const bool wide = game_->Setup().codeByte == 2;
  unknownVoice_ = wide ? kUnknownWide : "???";
  // A game without the gallery's list has no gallery: nothing is read, so
  // it is told of no missing list or voice.
  if (HasList()) {
    // The table has to be loaded before the characters, since LoadChara looks up each voice's
    // group in it.
    LoadVoiceFlagTable();
    int count = 1;
    GetValueInt(&count, "voiceCharaNumber");
    count = std::clamp(count, 0, kMaxCharas);
    GetValueString(&unknownVoice_, "unknownVoice");
    // Sized before the loop because LoadChara writes into its slot directly. A count of 0 leaves
    // the gallery without characters, which EntryCount allows for.
    charas_.resize(static_cast<size_t>(count));
    for (int j = 1; j <= count; ++j) LoadChara(j);
  }
  GetValueInt(&perPage_, "voicePerPage");
  // The page count is a division by this value, so it must not be zero.
  perPage_ = std::max(perPage_, 1);
  ReadCommonSetup();
  CreatePagePair();
  // With fewer than two characters there is nothing to choose and charaButtons_ stays null; other
  // methods test for that.
  if (CharaCount() >= 2)
    charaButtons_ = std::make_unique<CCommonRadioButtonGroup>(setupList_, "voiceChara", nullptr, CharaCount());
}

CCommonListenVoice::~CCommonListenVoice() = default;

void CCommonListenVoice::LoadVoiceFlagTable() {
  int64_t size = 0;
  FILE* f = OpenGameFile("spt\\voiceflag.tbl", &size);
  std::vector<uint8_t> bytes;
  if (f) {
    // The header with the count, then no more records than the count says
    // and the file holds.
    bytes.resize(CVoiceFlagTable::kHeaderBytes);
    if (size >= CVoiceFlagTable::kHeaderBytes && std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size()) {
      // The count is a 32-bit little-endian number. With the top bit set it becomes negative, and
      // the clamp below turns that into no records.
      const int64_t stated = static_cast<int32_t>(bytes[16] | bytes[17] << 8 | bytes[18] << 16 |
                                                  static_cast<uint32_t>(bytes[19]) << 24);
      const int64_t room = (size - CVoiceFlagTable::kHeaderBytes) / CVoiceFlagTable::kRecordBytes;
      // A count that claims more than the file holds is cut down: 500 stated with room for 120
      // reads 120. This also bounds the memory taken.
      const int64_t n = std::clamp<int64_t>(stated, 0, room);
      bytes.resize(static_cast<size_t>(CVoiceFlagTable::kHeaderBytes + n * CVoiceFlagTable::kRecordBytes));
      const size_t want = bytes.size() - CVoiceFlagTable::kHeaderBytes;
      const size_t got = std::fread(bytes.data() + CVoiceFlagTable::kHeaderBytes, 1, want, f);
      // After a short read only the bytes that arrived are kept, so Parse does not see zero
      // filling as records.
      bytes.resize(CVoiceFlagTable::kHeaderBytes + got);
    } else {
      bytes.clear();
    }
    std::fclose(f);
  }
  // Also called when the file is missing or too short, then with a size of zero.
  table_.Parse(bytes.data(), bytes.size());
}

void CCommonListenVoice::ReportEntry(bool variable, const char* name, int j, int k) {
  // Later errors are silent: a broken list would otherwise show a box per
  // entry at start-up.
  if (boxes_ >= kMaxBoxes) return;
  ++boxes_;
  const bool wide = game_->Setup().codeByte == 2;
  const char* format = variable ? (wide ? kControlVarWide : kControlVar) : (wide ? kVoiceFileWide : kVoiceFile);
  char text[512];
  // A long name is cut off to fit the buffer.
  std::snprintf(text, sizeof text, format, name, j, k);
  HostMessageBox("ERROR", text, kHostBoxOk);
}

// j counts from 1, as in the list's file name, while charas_ counts from 0.
void CCommonListenVoice::LoadChara(int j) {
  CharaList& c = charas_[static_cast<size_t>(j - 1)];
  c.list = std::make_unique<CNameList>(kListCapacity);
  char path[64];
  std::snprintf(path, sizeof path, "qoz\\charaVoiceList%d.xtx", j);
  // A character without a list has no entries. Told in the log, not in a
  // box: a game that leaves the gallery's list empty has no lists at all.
  if (!c.list->LoadFile(path, 0, 1)) ReportDataFileProblem(path, "voice list not read: " + DescribeGameFileFailure(path));
  // Leftover words that do not make up a full entry are dropped: 10 words give 3 entries.
  const int n = c.list->Count() / 3;
  c.entries.resize(static_cast<size_t>(n));
  for (int k = 1; k <= n; ++k) {
    Entry& e = c.entries[static_cast<size_t>(k - 1)];
    const char* rule = c.list->GetName(3 * (k - 1));
    const char* voice = c.list->GetName(3 * (k - 1) + 1);
    // A rule starting with a digit is a number; anything else, a leading minus sign included, is
    // taken as a variable name. The cast is needed because isdigit is undefined for negative
    // values, which the bytes of double-byte text can be.
    if (!std::isdigit(static_cast<unsigned char>(rule[0]))) {
      e.control = game_->GetVarNumber(rule);
      if (e.control == -1) ReportEntry(true, rule, j, k);
      // An entry ruled by a variable needs no voice record, so its voice is not looked up and a
      // wrong name there is not reported here.
      continue;
    }
    e.control = std::atoi(rule);
    e.record = FindVoiceFlag(voice);
    if (e.record < 0) {
      ReportEntry(false, voice, j, k);
      continue;
    }
    table_.Group(e.record, &e.first, &e.last);
  }
}

// An unknown character counts as having no entries, which lets the row and page code run even when
// no character was loaded.
int CCommonListenVoice::EntryCount(int chara) const {
  return chara >= 0 && chara < CharaCount() ? static_cast<int>(charas_[static_cast<size_t>(chara)].entries.size()) : 0;
}

// Does no range check: the indexes must come from a row within RowsOnPage.
const CCommonListenVoice::Entry& CCommonListenVoice::GetEntry(int chara, int k) const {
  return charas_[static_cast<size_t>(chara)].entries[static_cast<size_t>(k)];
}

// w picks the word within the entry: 0 the rule, 1 the voice, 2 the text to show. Anything out of
// range gives null.
const char* CCommonListenVoice::Word(int chara, int k, int w) const {
  if (k < 0 || k >= EntryCount(chara) || w < 0 || w > 2) return nullptr;
  return charas_[static_cast<size_t>(chara)].list->GetName(3 * k + w);
}

void CCommonListenVoice::EvaluateUnlocks() {
  const CCommonSystemFile* sys = game_->SystemFile();
  // Without a system file no voice counts as heard.
  auto heard = [sys](int bit) { return sys && sys->CheckCharaVoiceFlag(bit) != 0; };
  auto var = [this](int n) { return game_->GetVar(n); };
  // A rule whose voice is not in the table (or was never looked up) stays
  // locked instead of reading the table's first record.
  for (CharaList& c : charas_)
    for (Entry& e : c.entries) e.unlocked = VoiceEntryUnlocked(table_, e.control, e.record, heard, var);
}

void CCommonListenVoice::SelectChara(int c) {
  chara_ = c;
  page_ = 0;
  // Rounds up, so 21 entries at 10 per page make 3 pages. An empty list still has one page, which
  // keeps the clamp in Calcu valid.
  pageCount_ = static_cast<int>(std::max<int64_t>((int64_t{EntryCount(c)} + perPage_ - 1) / perPage_, 1));
  SetPagePair(pageCount_);
  // The selection has to be set before ReloadPictures, which loads the file for the look each
  // button shows at that moment.
  if (charaButtons_) charaButtons_->SetSelect(c);
  ReloadPictures();
}

int CCommonListenVoice::Init() {
  LoadBackground();
  // Done on each entry to the screen, so voices heard since the last visit show up as unlocked.
  EvaluateUnlocks();
  pointed_ = -1;
  SelectChara(0);
  ResetBackButton();
  return -1;
}

void CCommonListenVoice::ReloadPictures() {
  if (charaButtons_)
    for (int i = 0; i < charaButtons_->count; ++i) {
      CPicture* p = GetSystemPicture(kFirstPicture + i);
      charaButtons_->SetPicture(p, i);
      CCommonRadioButton* r = charaButtons_->Radio(i);
      // One picture per button: the file of the look it shows.
      const CCommonButton* look = r ? r->Current() : nullptr;
      if (look && look->fileName) LoadSysPicture(p, look->fileName);
    }
  LoadPagePictures();
  ResetBackButton();
}

int CCommonListenVoice::RowsOnPage() const {
  // The last page may be partly filled: 25 entries at 10 per page leave 25 - 20 = 5 rows on page
  // 2, counting from 0.
  const int64_t left = static_cast<int64_t>(EntryCount(chara_)) - static_cast<int64_t>(page_) * perPage_;
  return static_cast<int>(std::clamp<int64_t>(left, 0, perPage_));
}

// Only rows that hold an entry can be hit, so Calcu may pass the result on to GetEntry without
// checking it.
int CCommonListenVoice::HitRow(int x, int y) const {
  for (int i = 0; i < RowsOnPage(); ++i) {
    const int64_t dx = static_cast<int64_t>(x) - RowX(i), dy = static_cast<int64_t>(y) - RowY(i);
    if (dx >= 0 && dx < kRowW && dy >= 0 && dy < kRowH) return i;
  }
  return -1;
}

int CCommonListenVoice::LeaveGallery() {
  // Opened by a story script: the script goes on once the gallery has
  // left, whatever the extras menu last told it.
  if (OpenedByScript()) {
    SetParam(0);
    return Leave(true);
  }
  return ChangeMode(kExtrasMenu);
}

int CCommonListenVoice::Calcu() {
  const int k = StepBackAndPages();
  if (k == 0) return LeaveGallery();
  if (k > 0) {
    // The pair has moved its page already: the code names the new page.
    page_ = std::clamp(k - 1, 0, pageCount_ - 1);
    SetPagePairPage(page_);
  }
  pointed_ = mouse_ ? HitRow(mouse_->x, mouse_->y) : -1;
  // A row is only pointed at when there is a mouse, so mouse_ needs no test of its own here.
  if (pointed_ >= 0 && mouse_->trig[kMouseLeft]) {
    // Row 3 on page 2 with 10 entries per page is entry 23. A click on a locked entry does
    // nothing.
    const int entry = page_ * perPage_ + pointed_;
    if (GetEntry(chara_, entry).unlocked) game_->ReplayVoice(Word(chara_, entry, 1));
  }
  if (charaButtons_) {
    // Handled after the row click, which therefore still refers to the character that was on the
    // screen.
    const int c = DecodeButtonResult(charaButtons_->Calcu(input_));
    if (c >= 0 && c < CharaCount()) SelectChara(c);
  }
  return -1;
}

// A locked entry shows the placeholder instead of its text, and gets no highlight under the mouse
// since clicking it has no effect.
void CCommonListenVoice::PrintRow(int row) {
  const int entry = page_ * perPage_ + row;
  const bool unlocked = GetEntry(chara_, entry).unlocked;
  const char* text = unlocked ? Word(chara_, entry, 2) : unknownVoice_;
  CTextDrawer* printer = game_->GetTextDrawer();
  if (printer && text) {
    // The font is the game's shared one, so its size is set again before each row.
    if (CMyFont* font = game_->GetFont()) font->SetFontSize(kFontSize);
    printer->PrintColor(RowX(row), RowY(row), text, kFontSize, -1, -1, -1, 1, -1, -1);
  }
  if (row == pointed_ && unlocked) TransBoxFill(RowX(row), RowY(row), kRowW, kRowH, 120, 192, 64, 50);
}

int CCommonListenVoice::Print() {
  // Everything is drawn again each frame, so the highlight of a row the mouse has left needs no
  // separate erasing.
  SetFullRedraw();
  if (g_pFillScreen) g_pFillScreen->Apply(0, -1, -1);
  // Without a background of its own the screen picture still holds the
  // last screen's: the rows stay on black instead.
  if (backScriptFlag_ || BackgroundName()) PrintBackground();
  if (charaButtons_) charaButtons_->Print();
  PrintPagePair();
  for (int i = 0; i < RowsOnPage(); ++i) PrintRow(i);
  return 0;
}
