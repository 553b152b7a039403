/*
 * Ties the route chart to the running story. The constructor reads the settings, then builds the
 * progress tables, layouts, pictures and tabs that depend on them. When the story reaches a node,
 * NodeReached records the link taken and writes that node's slot file. Init rebuilds the screen's
 * state from the story's variables, and the screen's steps leave their result in chosen_ and
 * decided_. ExitDone turns that result into variable changes and, for a node not linked from the
 * current one, loads its slot file to put the game back there.
 */
#include "modes/chart/common_chart_menu.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/files/file_access.h"
#include "base/graphics/picture.h"
#include "base/graphics/system_picture_list.h"
#include "base/graphics/screen_buffer.h"
#include "base/lists/setting_range.h"
#include "core/game_call_back.h"
#include "host/host_clock.h"
#include "host/host_dialog.h"
#include "host/host_files.h"
#include "host/host_text.h"
#include "modes/chart/chart_data.h"
#include "modes/chart/chart_look.h"
#include "modes/chart/chart_slot_codec.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/common_button_group.h"
#include "parts/buttons/multi_state_button.h"
#include "parts/window/sys_picture.h"
#include "saves/save_file_io.h"
#include "saves/save_folder.h"

namespace {

// Both ends are included: LoadChartSlot skips variables 200 and 299 and restores 199 and 300.
constexpr int kVarsKept0 = 200, kVarsKept1 = 299;  // a jump back keeps these
constexpr int kTitleMode = 4;

void Put32(uint8_t* p, int32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}
int32_t Get32(const uint8_t* p) {
  return static_cast<int32_t>(p[0] | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
                              static_cast<uint32_t>(p[3]) << 24);
}

// B and N as the settings give them, at least 1 each.
int ReadAtLeastOne(CCommonGeneral* m, int (CCommonGeneral::*get)(int*, const char*) const, const char* key,
                   int fallback) {
  int v = fallback;
  (m->*get)(&v, key);
  // The results are used as divisors and table sizes, so zero and negative settings become 1.
  return v < 1 ? 1 : v;
}

}  // namespace

// progress_ starts as a 1 by 1 table because its real size is known only after the settings are
// read; it is replaced before the shared files are loaded into it.
CCommonChartMenu::CCommonChartMenu(CGameCallBack* game)
    : CCommonGeneral(game),
      progress_(1, 1) {
  modeNumber_ = kMode;
  g_currentModeNumber = modeNumber_;
  // Without the list no variable is looked up, no mode function is registered and no autosave is
  // set, but the rest is still built with its defaults.
  const bool hasList = LoadSetup("selectchart", 512) == 1;
  ReadMustAllPrintFlag();
  chartCount_ = ReadAtLeastOne(this, &CCommonGeneral::GetValueInt, "chartListNumber", 1);
  block_ = ReadAtLeastOne(this, &CCommonGeneral::GetValueInt, "chartBlockSize", 1000);
  if (block_ != CChartData::kBlockSize)
    HostProblemLine("selectchart: chartBlockSize " + std::to_string(block_) + " differs from the layouts' 1000");
  chartCount_ = std::min(chartCount_, 1000);
  // By default all charts count as basic. A smaller setting makes the charts after that number
  // depend on the bits in openVar_.
  basicCharts_ = chartCount_;
  GetValueInt(&basicCharts_, "basicChartNumber");
  int descMax = 3, inverted = 0;
  GetValueInt(&descMax, "chartDescMax");
  GetValueInt(&inverted, "chartAngouFlag");
  // This limit is static in CChartData and is set before the layouts are constructed further down.
  CChartData::SetDescMax(std::min(descMax, 64));
  GetValueInt(&savePrintChart_, "savePrintChartFlag");
  GetValueInt(&allClickOk_, "allClickOk");
  GetValueInt(&warningPrint_, "warningPrintFlag");
  GetValueInt(&autoNext_, "autoNextOn");
  GetValueInt(&slotStartX_, "slotAreaStartX");
  GetValueInt(&slotStartY_, "slotAreaStartY");
  ClampPlaces(&slotStartX_, &slotStartY_);
  // The default area is what remains of the screen right of and below its start; the settings may
  // then replace it.
  slotAreaX_ = ScreenWidth - slotStartX_;
  slotAreaY_ = ScreenHeight - slotStartY_;
  GetValueInt(&slotAreaX_, "slotAreaSizeX");
  GetValueInt(&slotAreaY_, "slotAreaSizeY");
  ClampPlaces(&slotAreaX_, &slotAreaY_);
  GetValueInt(&slotSizeX_, "slotSizeX");
  GetValueInt(&slotSizeY_, "slotSizeY");
  GetValueInt(&bottomSpace_, "bottomSpace");
  GetValueInt(&scrollSpeed_, "scrollSpeed");
  GetValueInt(&selectSound_, "selectSound");
  GetValueInt(&overSound_, "overSound");
  GetValueInt(&editMode_, "editMode");
  GetValueInt(&dontRightMove_, "dontRightMove");
  GetValueInt(&mainCapture_, "mainCaptureOk");
  GetValueInt(&captureReverse_, "captureReverse");
  GetValueInt(&autoJumpMini_, "autoJumpMiniWindow");
  GetValueInt(&newMarkPrint_, "newMarkPrintFlag");
  // The setting names count from 1 but the vector from 0, so Calcu finds scrollSpeedX1 under
  // shownChart_ 0.
  for (int k = 1; k <= chartCount_; ++k) {
    int speed = -1;
    GetValueInt(&speed, ("scrollSpeedX" + std::to_string(k)).c_str());
    scrollSpeedX_.push_back(ClampPlace(speed));
  }
  ClampPlaces(&slotSizeX_, &slotSizeY_, &bottomSpace_, &scrollSpeed_);
  // Sizes of at least 1 keep the area and the slots from being empty or negative.
  slotAreaX_ = std::max(slotAreaX_, 1);
  slotAreaY_ = std::max(slotAreaY_, 1);
  slotSizeX_ = std::max(slotSizeX_, 1);
  slotSizeY_ = std::max(slotSizeY_, 1);

  progress_ = CChartProgress(block_, chartCount_);
  MakeSaveFolderPath();
  // These are the folders SlotPath names, chart1 upwards; WriteSaveFile is later given paths
  // inside them.
  for (int k = 1; k <= chartCount_; ++k) {
    char mapped[4096];
    const std::string folder = SaveFolderFile("chart" + std::to_string(k));
    if (MapWritePath(folder.c_str(), mapped, sizeof(mapped))) HostCreateFolders(mapped);
  }
  // charts_ owns the layouts, and chartView_ holds plain pointers to the same objects for the
  // progress_ calls. Both have to keep the same order and length.
  for (int k = 0; k < chartCount_; ++k) {
    charts_.push_back(std::make_unique<CChartData>(k, inverted));
    chartView_.push_back(charts_.back().get());
  }
  // Condition names are turned into variable numbers once here, so IsOpen can read the variable
  // directly.
  for (auto& c : charts_)
    for (int i = 0; i < c->NodeCount(); ++i)
      if (c->ConditionToken(i) > 0) c->SetConditionVar(i, game_->GetVarNumber(c->ConditionName(i)));
  look_ = std::make_unique<ChartLook>(this, chartCount_, ScreenWidth, ScreenHeight);
  // As many sheet and page pictures as the largest chart needs. They are
  // the screen's own, so the story's layer pictures stay as they are (and
  // a save made from this screen keeps the story's pictures).
  int sheets = 1, pages = 1;
  for (int k = 0; k < chartCount_; ++k) {
    // Counts the sheets from the highest id within the chart's block. For chart 1 with blocks of
    // 1000, 100 cells a sheet and highest id 1250, this is (1250 + 100 - 1000) / 100 = 3.
    const int64_t n = (static_cast<int64_t>(charts_[static_cast<size_t>(k)]->HighestId()) + look_->cellsPerSheet -
                       static_cast<int64_t>(k) * block_) / look_->cellsPerSheet;
    // The lower bound is the count so far, so the loop keeps the largest need of the charts.
    sheets = static_cast<int>(std::clamp<int64_t>(n, sheets, CChartData::kBlockSize));
    pages = std::max(pages, look_->PageCount(k));
  }
  while (static_cast<int>(look_->sheets.size()) < sheets) {
    look_->sheets.push_back(std::make_unique<CPicture>());
    look_->sheets.back()->Init();
  }
  for (int i = 0; i < pages; ++i) {
    look_->ownPages.push_back(std::make_unique<CPicture>());
    look_->ownPages.back()->Init();
  }
  tabs_ = std::make_unique<CCommonRadioButtonGroup>(setupList_, "grow", nullptr, chartCount_);
  available_.assign(static_cast<size_t>(chartCount_), 1);
  newMarks_.assign(static_cast<size_t>(chartCount_), 0);
  // Percentages are computed only after the stored tables are in, so they start from the progress
  // of earlier sessions.
  progress_.LoadShared(SaveFolderFile("mita.dat"), SaveFolderFile("tsuka.dat"));
  ComputePercents();

  // Gives -1 when there is no list or no name. Var reads such a variable as 0 and SetVarIf skips
  // it, so callers need no test of their own.
  auto var = [&](const char* key, const char* fallback) {
    const char* name = fallback;
    GetValueString(&name, key);
    return name && hasList ? game_->GetVarNumber(name) : -1;
  };
  slotVar_ = var("slotVarName", SjisLiteral("チャートスロット番号"));
  workVar_ = var("workVarName", SjisLiteral("ワークスロット番号"));
  if (savePrintChart_) workVar2_ = var("workVarName2", SjisLiteral("ワークスロット番号２"));
  // openVar_ stays unset when all charts are basic, and SetTabs then shows every tab.
  if (basicCharts_ < chartCount_) openVar_ = var("chartOpenVar", SjisLiteral("チャートオープン情報"));
  percentVar_ = var("chartPercentVarName", "answer");
  // Both result variables fall back to the same name, so by default a later query overwrites the
  // earlier answer.
  compVar_ = var("checkCompVarName", "answer");
  if (newMarkPrint_) newMarkVar_ = var("newMarkVarName", "newchartflag");
  if (editMode_ == 2) {
    // Every layout is copied once before any editing.
    char mapped[4096];
    if (MapWritePath("chart\\bak", mapped, sizeof(mapped))) HostCreateFolders(mapped);
    for (auto& c : charts_) c->Backup();
  }

  // The size of what SaveExt writes: four bytes for each open word and one for each route byte. A
  // change to that layout has to change this sum.
  const int extSize = static_cast<int>(progress_.Open().size() * 4 + progress_.Route().size());
  if (hasList) game_->SetAutoSaveByMode(kMode, extSize);

  // The type numbers are the case numbers in Function. A fallback of 1 registers the function
  // unless the settings turn it off; the last two have to be turned on.
  struct Fn {
    const char *use, *nameKey, *name;
    int type, fallback;
  } fns[] = {{"useSetRouteFunction", "setRouteFunctionName", "setroute", 0, 1},
             {"useGetChartPercentFunction", "getChartPercentFunctionName", "getchartpercent", 1, 1},
             {"useCheckCompSlotFunction", "checkCompSlotFunctionName", "checkcompslot", 2, 1},
             {"useOpenChartFunction", "openChartFunctionName", "openchart", 3, 1},
             {"useSlotOnFunction", "slotOnFunctionName", "sloton", 4, 0},
             {"useSlotOpenFunction", "slotOpenFunctionName", "slotopen", 5, 0}};
  for (const Fn& f : fns) {
    int use = f.fallback;
    GetValueInt(&use, f.use);
    const char* name = f.name;
    GetValueString(&name, f.nameKey);
    if (use && hasList) game_->RegisterModeFunction(kMode, name, f.type);
  }
  // Without the warning flag dialog_ stays null, which is why the steps and Init test it.
  if (warningPrint_) {
    GetValueString(&dialogName_, "fileNameDialog");
    GetValueInt(&dialogX_, "dialogX");
    GetValueInt(&dialogY_, "dialogY");
    ClampPlaces(&dialogX_, &dialogY_);
    static const char* const kNames[2] = {"dialogOk", "dialogCancel"};
    dialog_ = MakeDialogButtons(setupList_, nullptr, kNames, dialogX_, dialogY_, true);
    for (int i = 0; i < 2; ++i)
      if (CCommonButton* b = dialog_->Button(i)) b->picture = GetSystemPicture(i);
    dialogPicture_ = NewEmptyPicture();
  }
  ReadQuickButtonSetup();
  ReadFreeButtonSetup();
  ReadFadeSetup();
  ReadBGMSetup();
  ReadBackScriptSetup();
  if (backScriptFlag_) GetValueInt(&picLoadBackScript_, "picLoadBackScript");
}

// Release also runs from here, and released_ lets the shared tables be written only once however
// often it is called.
CCommonChartMenu::~CCommonChartMenu() { Release(); }

// Loads "sys\<name>" into a picture; nothing for no name.
static void LoadSysNamed(CPicture* picture, const char* name) {
  if (picture && name && *name) LoadSysPicture(picture, name);
}

void CCommonChartMenu::Release() {
  if (!released_) {
    released_ = true;
    progress_.SaveShared(SaveFolderFile("mita.dat"), SaveFolderFile("tsuka.dat"));
  }
  CCommonGeneral::Release();
}

// Gives null outside the chart range, so callers can pass a number they have not checked.
const CChartData* CCommonChartMenu::Chart(int k) const {
  return k >= 0 && k < ChartCount() ? charts_[static_cast<size_t>(k)].get() : nullptr;
}

int CCommonChartMenu::Var(int n) const { return n == -1 ? 0 : game_->GetVar(n); }
void CCommonChartMenu::SetVarIf(int n, int value) {
  if (n != -1) game_->SetVar(n, value);
}

void CCommonChartMenu::ComputePercents() { progress_.ComputePercents(chartView_); }

void CCommonChartMenu::MarkSeen(int node, int part) {
  progress_.MarkSeen(chartView_, node, part);
  // The seen marks outlive a crash: the table reaches its file at once.
  progress_.SaveShared(SaveFolderFile("mita.dat"), SaveFolderFile("tsuka.dat"));
}

// The place of target among the links of node, counted from 0, or -1 when there is none. Route
// entries store this place plus 1, so that 0 can mean no link taken.
int CCommonChartMenu::LinkIndex(int node, int target) const {
  const CChartData* c = progress_.ChartOf(chartView_, node);
  if (!c) return -1;
  const int i = c->FindNode(node);
  for (int l = 0; l < c->LinkCount(i); ++l)
    if (c->LinkTarget(i, l) == target) return l;
  return -1;
}

// Needs the open bit and, where the node has a condition variable, a nonzero value in it; -1
// stands for no condition.
bool CCommonChartMenu::IsOpen(int node) const {
  const CChartData* c = progress_.ChartOf(chartView_, node);
  if (!c || !progress_.IsOpen(node)) return false;
  const int var = c->ConditionVar(c->FindNode(node));
  return var == -1 || Var(var) != 0;
}

bool CCommonChartMenu::IsNextNode(int node) const { return IsOpen(node) && LinkIndex(currentNode_, node) >= 0; }
bool CCommonChartMenu::IsSeenOpen(int node) const { return IsOpen(node) && progress_.IsSeen(node); }

// With blocks of 1000, node 1250 lies in chart2\slot1250.dat: the folder counts from 1 and the
// file carries the full id.
std::string CCommonChartMenu::SlotPath(int node) const {
  return SaveFolderFile("chart" + std::to_string(node / block_ + 1) + "\\slot" + std::to_string(node) + ".dat");
}

// Writes the slot file of the node in slotVar_, so callers set the story variables first. A
// nonzero flag records this screen as the save's mode, 0 the title. Returns 1 only when the file
// was written.
int CCommonChartMenu::SaveChartSlot(int mode_flag) {
  game_->SetSaveModeNumber(mode_flag ? kMode : kTitleMode);
  game_->SnapshotState();
  const int node = Var(slotVar_);
  if (!progress_.CheckId(node, "slot file")) return 0;
  std::vector<uint8_t> record(kChartRecordSize, 0);
  game_->SaveGameState(reinterpret_cast<char*>(record.data()));
  HostDateTime t;
  HostLocalTime(&t);
  const int when[8] = {t.year, t.month, t.day, t.weekday, t.hour, t.minute, t.second, t.millisecond};
  // The eight date values fill bytes 32 to 63, just behind the frame, so FrameChartRecord below
  // does not overwrite them.
  for (int i = 0; i < 8; ++i) Put32(record.data() + 32 + 4 * i, when[i]);
  // The count at byte 84 goes up with each slot save. Adding as unsigned makes it wrap instead of
  // overflowing.
  Put32(record.data() + 84, static_cast<int32_t>(static_cast<uint32_t>(Get32(record.data() + 84)) + 1u));
  FrameChartRecord(record.data());
  std::vector<int32_t> vars(kChartVarCount);
  for (int i = 0; i < kChartVarCount; ++i) vars[i] = game_->GetVar(i);
  const std::vector<uint8_t> bytes =
      BuildChartSlotFile(record.data(), vars.data(), progress_.Route().data(), progress_.Route().size(),
                         progress_.Open().data(), progress_.Open().size());
  const std::string path = SlotPath(node);
  if (!WriteSaveFile(path, bytes.data(), bytes.size())) {
    HostProblemLine("route chart: " + path + " could not be written; node " + std::to_string(node) +
                    " keeps no slot file");
    return 0;
  }
  return 1;
}

// Nothing in the running game changes until the file has been read and parsed; the tables and
// variables follow only once the game state has loaded too.
bool CCommonChartMenu::LoadChartSlot(int node) {
  if (!progress_.CheckId(node, "slot file")) return false;
  const std::string path = SlotPath(node);
  // The largest file the parser can accept: the record, three 4-byte lengths, and each section at
  // its longest, such as 8000 bytes for 1000 variables.
  const size_t most = kChartRecordSize + 12 + kChartVarCount * 8 + progress_.Route().size() * 2 + 2 +
                      progress_.Open().size() * 8 + 8;
  std::vector<uint8_t> bytes;
  int64_t whole = 0;
  if (!ReadSaveFile(path, most, &bytes, &whole)) return false;  // the opener printed "open error"
  ChartSlotContents c;
  // The parser writes over copies of the current tables, so a refused file leaves progress_
  // untouched and entries the file does not give keep their present values.
  c.route = progress_.Route();
  c.open = progress_.Open();
  std::string why = "longer than a slot file can be";
  if (whole > static_cast<int64_t>(most) || !ParseChartSlotFile(bytes.data(), bytes.size(), &c, &why)) {
    HostProblemLine("route chart: " + path + ": " + why + "; not loaded");
    return false;
  }
  if (!game_->LoadGameState(reinterpret_cast<const char*>(c.record.data()))) {
    HostProblemLine("route chart: " + path + ": the game state does not fit this game; not loaded");
    return false;
  }
  // Variables from vars_set on are not in the file and keep their present values.
  for (int i = 0; i < c.vars_set; ++i)
    if (i < kVarsKept0 || i > kVarsKept1) game_->SetVar(i, c.vars[i]);
  progress_.Route() = c.route;
  progress_.Open() = c.open;
  return true;
}

// Records an arrival: the link taken from the previous node, the seen mark, then the slot file.
// workVar_ holds the previous node until it is replaced near the end, so the link has to be looked
// up before that.
void CCommonChartMenu::NodeReached() {
  int n = Var(slotVar_);
  if (n != 0) {
    if (!progress_.CheckId(n, "reached node")) return;
    const int from = Var(workVar_);
    const int li = progress_.ValidId(from) ? LinkIndex(from, n) : -1;
    // The entry belongs to the node being left. Arriving by its third link stores 3, and places
    // beyond 255 share 255 because an entry is one byte.
    if (li >= 0) progress_.Route()[from] = static_cast<uint8_t>(std::min(li + 1, 255));
    // A node of greater weight is not marked on arrival; its parts are marked one by one through
    // case 0 of Function.
    if (progress_.WeightOf(chartView_, n) <= 1) MarkSeen(n, 0);
  } else {
    // Zero means the story has no node yet, so it starts at node 1. SaveChartSlot reads the
    // variable again and so writes the file for node 1.
    SetVarIf(slotVar_, 1);
    MarkSeen(1, 0);
  }
  SetVarIf(workVar_, n);
  SaveChartSlot(1);
  if (!autoNext_) return;
  const CChartData* c = progress_.ChartOf(chartView_, n);
  if (!c || c->LinkCount(c->FindNode(n)) != 1) return;
  const int t = c->LinkTarget(c->FindNode(n), 0);
  // Moving on by itself happens only across charts. With blocks of 1000, a sole link from 950 to
  // 1001 is followed, while one from 950 to 960 waits for the story.
  if (!progress_.ValidId(t) || t / block_ == n / block_) return;
  SetVarIf(slotVar_, t);
  // The sole link has place 0, stored as 1.
  progress_.Route()[n] = 1;
  MarkSeen(t, 0);
  SetVarIf(workVar_, t);
  shownChart_ = t / block_;
  if (savePrintChart_) SetVarIf(workVar2_, shownChart_);
  SaveChartSlot(1);
}

void CCommonChartMenu::NewGame() {
  shownChart_ = 0;
  progress_.ClearRoute();
}

// Rebuilds the node and shown chart from the loaded variables. An invalid node shows chart 0,
// unless the saved shown chart replaces it.
void CCommonChartMenu::AfterLoad() {
  const int n = Var(slotVar_);
  currentNode_ = progress_.ValidId(n) ? n : -1;
  shownChart_ = currentNode_ >= 0 ? currentNode_ / block_ : 0;
  if (savePrintChart_) shownChart_ = std::clamp(Var(workVar2_), 0, chartCount_ - 1);
}

void CCommonChartMenu::CallFromScript(int, int*) { NodeReached(); }

// Writes the open words low byte first, then the route bytes as they are. The size argument is not
// looked at, so the buffer has to hold the size given to SetAutoSaveByMode.
int CCommonChartMenu::SaveExt(char* buffer, int) {
  if (!buffer) return 0;
  const size_t openBytes = progress_.Open().size() * 4;
  for (size_t i = 0; i < progress_.Open().size(); ++i)
    Put32(reinterpret_cast<uint8_t*>(buffer) + 4 * i, static_cast<int32_t>(progress_.Open()[i]));
  std::memcpy(buffer + openBytes, progress_.Route().data(), progress_.Route().size());
  return 1;
}

// Reads back in the order of SaveExt. The dialog is closed even when there is no buffer, since its
// question belonged to the state before the load.
int CCommonChartMenu::LoadExt(const char* buffer, int) {
  dialogOpen_ = false;
  if (!buffer) return 0;
  const auto* b = reinterpret_cast<const uint8_t*>(buffer);
  for (size_t i = 0; i < progress_.Open().size(); ++i) progress_.Open()[i] = static_cast<uint32_t>(Get32(b + 4 * i));
  std::memcpy(progress_.Route().data(), b + progress_.Open().size() * 4, progress_.Route().size());
  return 1;
}

int CCommonChartMenu::Function(int kind, int count, int* args) {
  HostDebugOutput(SjisLiteral("\n\nFunction動作しました\n\n"));
  const int a1 = count >= 1 && args ? args[0] : 0;
  // Case 4 called with one argument opens the node, because its second argument counts as 1;
  // elsewhere a missing one counts as 0.
  const int a2 = count >= 2 && args ? args[1] : (kind == 4 ? 1 : 0);
  switch (kind) {
    case 0:
      MarkSeen(Var(slotVar_), a1);
      break;
    case 1:
      // -1 gives the total as last computed, 0 computes it anew first, and 1 upwards gives one
      // chart's share, so chart 1 is index 0.
      if (a1 == -1) SetVarIf(percentVar_, progress_.TotalPercent());
      if (a1 == 0) {
        ComputePercents();
        SetVarIf(percentVar_, progress_.TotalPercent());
      }
      if (a1 >= 1 && a1 <= chartCount_) SetVarIf(percentVar_, progress_.ChartPercent(a1 - 1));
      break;
    case 2:
      SetVarIf(compVar_, progress_.IsComplete(chartView_, Var(slotVar_)) ? 1 : 0);
      break;
    case 3: {
      // Charts are numbered from 1 here. With 3 basic charts, chart 4 is bit 0, the bit SetTabs
      // tests for index 3. Stopping at bit 30 leaves the sign bit alone.
      const int bit = a1 - basicCharts_ - 1;
      if (bit >= 0 && bit <= 30 && openVar_ != -1) {
        SetVarIf(openVar_, static_cast<int>(static_cast<uint32_t>(Var(openVar_)) | 1u << bit));
        game_->SaveSystemData();
      }
      break;
    }
    case 4:
      if (progress_.CheckId(a1, "sloton")) {
        progress_.SetOpen(a1, false);
        if (a2) progress_.SetOpen(a1, true);
      }
      break;
    case 5: {
      if (!progress_.CheckId(a1, "slotopen")) break;
      const int old = Var(workVar_);
      // SaveChartSlot stores the variables as they stand, so the file gets a1 in workVar_ while
      // the running game gets its old value back afterwards.
      SetVarIf(workVar_, a1);
      MarkSeen(a1, 0);
      SaveChartSlot(1);
      SetVarIf(workVar_, old);
      break;
    }
    default:
      break;
  }
  return 0;
}

// Does the recording of NodeReached for the node where the game is left, but saves with the title
// as mode and never moves on to a next chart. Nothing is recorded while the story has no node.
void CCommonChartMenu::ExitGame() {
  HostDebugOutput(SjisLiteral("\n\nExitGame動作しました\n"));
  if (slotVar_ == -1) return;
  const int n = Var(slotVar_);
  if (n == 0 || !progress_.CheckId(n, "node at exit")) return;
  const int from = Var(workVar_);
  const int li = progress_.ValidId(from) ? LinkIndex(from, n) : -1;
  if (li >= 0) progress_.Route()[from] = static_cast<uint8_t>(std::min(li + 1, 255));
  if (progress_.WeightOf(chartView_, n) <= 1) MarkSeen(n, 0);
  SetVarIf(workVar_, n);
  SaveChartSlot(0);
}

int CCommonChartMenu::ChartLength() const {
  const CChartData* c = Chart(shownChart_);
  // A divisor of the mini map and the page parallax: at least one pixel.
  return std::max((c ? c->Height() : CChartData::kMinHeight) + bottomSpace_, 1);
}

void CCommonChartMenu::ClampScroll() {
  // A chart shorter than the screen has no scroll range, so it stays at 0.
  scroll_ = std::clamp(scroll_, 0, std::max(ChartLength() - ScreenHeight, 0));
  // The mini map window follows the scroll, except while it is the one
  // being dragged.
  if (dragMode_ != 1)
    windowY_ = static_cast<int>(static_cast<int64_t>(look_->MiniMap(shownChart_).sizeY) * scroll_ / ChartLength());
}

void CCommonChartMenu::CenterOnCurrent() {
  const CChartData* c = Chart(shownChart_);
  // Does nothing while another chart than the current node's is shown, so that chart keeps its
  // scroll.
  if (!c || currentNode_ < 0 || !c->InBlock(currentNode_)) return;
  scroll_ = c->GetNodePos(currentNode_).y - ScreenHeight / 2;
  ClampScroll();
}

int CCommonChartMenu::Init() {
  if (dialog_) {
    LoadSysNamed(dialogPicture_.get(), dialogName_);
    for (int i = 0; i < 2; ++i)
      if (CCommonButton* b = dialog_->Button(i)) LoadSysNamed(b->picture, b->fileName);
  }
  dialogOpen_ = false;
  decided_ = false;
  draggedNode_ = movedNode_ = -1;
  dragMode_ = 0;
  chosen_ = -1;
  const int n = Var(slotVar_);
  if (!progress_.ValidId(n)) {
    progress_.CheckId(n, "slot variable at entry");
    currentNode_ = -1;
    shownChart_ = currentChart_ = 0;
  } else {
    currentNode_ = n;
    currentChart_ = n / block_;
    shownChart_ = savePrintChart_ ? std::clamp(Var(workVar2_), 0, chartCount_ - 1) : currentChart_;
  }
  // The tabs depend on currentNode_ through the next-node test, so they are set only after the
  // node is known.
  SetTabs();
  scroll_ = 0;
  ShowChart();
  // With a remembered chart the screen may open on another one than the current node's; that one
  // stays at the top.
  if (shownChart_ == currentChart_) CenterOnCurrent();
  hovered_ = described_ = previousHovered_ = -1;
  return -1;
}

void CCommonChartMenu::SetTabs() {
  const uint32_t opened = openVar_ != -1 ? static_cast<uint32_t>(Var(openVar_)) : 0;
  const uint32_t visited = newMarkPrint_ ? static_cast<uint32_t>(Var(newMarkVar_)) : 0;
  for (int k = 0; k < chartCount_; ++k) {
    // Open bits count from the first chart after the basic ones, while the visited bits below
    // count from chart 0.
    const int bit = k - basicCharts_;
    const bool on = openVar_ == -1 || bit < 0 || (bit < 32 && (opened >> bit & 1u));
    available_[static_cast<size_t>(k)] = on ? 1 : 0;
    const bool choice = on && ChartHasChoice(k);
    // A new mark needs an available chart with something to choose and no visited bit. Charts from
    // index 32 on have no such bit, so they keep the mark.
    newMarks_[static_cast<size_t>(k)] = newMarkPrint_ && choice && !(k < 32 && (visited >> k & 1u)) ? 1 : 0;
    if (CCommonRadioButton* r = tabs_->Radio(k)) {
      r->visible = on ? 1 : 0;
      // An available chart without a choice still shows its tab, but disabled.
      r->SetEnable(choice ? 1 : 0);
    }
  }
}

bool CCommonChartMenu::TabAvailable(int k) const {
  return k >= 0 && k < chartCount_ && available_[static_cast<size_t>(k)];
}

bool CCommonChartMenu::NewMark(int k) const { return k >= 0 && k < chartCount_ && newMarks_[static_cast<size_t>(k)]; }

CChartData* CCommonChartMenu::MutableChart(int k) {
  return k >= 0 && k < ChartCount() ? charts_[static_cast<size_t>(k)].get() : nullptr;
}

// True when the chart holds an open node that is linked from the current one or already seen.
bool CCommonChartMenu::ChartHasChoice(int k) const {
  const CChartData* c = Chart(k);
  if (!c) return false;
  for (int i = 0; i < c->NodeCount(); ++i) {
    const int id = c->NodeId(i);
    if (c->InBlock(id) && (IsNextNode(id) || IsSeenOpen(id))) return true;
  }
  return false;
}

void CCommonChartMenu::ExitDone() {
  // decided_ is taken back at once, so one decision is carried out only once.
  if (!decided_) return;
  decided_ = false;
  SetVarIf(workVar_, currentNode_);
  SetVarIf(slotVar_, chosen_);
  // A linked node just continues with the present variables. Any other is a jump, and its file
  // then replaces the variables, including those set above where they lie outside the kept range.
  if (LinkIndex(currentNode_, chosen_) < 0) LoadChartSlot(chosen_);
  // The chart of the choice has been visited: its tab loses the new mark.
  const int k = progress_.ValidId(chosen_) ? chosen_ / block_ : -1;
  // The bit is set after the load, because the variables from the file could otherwise overwrite
  // it.
  if (newMarkPrint_ && k >= 0 && k < 32 && NewMark(k))
    SetVarIf(newMarkVar_, static_cast<int>(static_cast<uint32_t>(Var(newMarkVar_)) | 1u << k));
  game_->SetScriptRunFlag(1);
}

void CCommonChartMenu::PrintForEnterScreen() { Print(); }
