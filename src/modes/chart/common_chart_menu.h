// The route chart screen (mode 34, settings "selectchart"): the story's
// branch points as nodes joined by links, one chart per story part. The
// story script calls it at each branch point: the call records the node as
// reached and stores the moment in the node's slot file; the player then goes
// on to a next node, or jumps back to a node already seen, which restores the
// game as it was when that node was reached (variables 200..299 keep their
// values). Seen marks live in "mita.dat", passed links in "tsuka.dat".
//
// The object's parts live in several files: the script side, the slot files
// and entry here; the step in chart_step.cpp, the hit tests in
// chart_hit.cpp, the drawing in chart_print.cpp (its settings and pictures
// in chart_look.h) and the layout editor ("editMode" 2) in chart_edit.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/common_general.h"
#include "modes/chart/chart_data.h"
#include "modes/chart/chart_progress.h"

class CChartData;
class CCommonButtonGroup;
class CCommonRadioButtonGroup;
class CPicture;
struct ChartLook;

class CCommonChartMenu : public CCommonGeneral {
 public:
  static constexpr int kMode = 34;

  explicit CCommonChartMenu(CGameCallBack* game);
  ~CCommonChartMenu() override;

  void NewGame() override;
  void AfterLoad() override;
  void CallFromScript(int count, int* args) override;
  int SaveExt(char* buffer, int index) override;
  int LoadExt(const char* buffer, int index) override;
  int Function(int kind, int count, int* args) override;
  void ExitGame() override;
  int Calcu() override;
  int Print() override;
  int Init() override;
  void ExitDone() override;
  void PrintForEnterScreen() override;
  // Writes the passed and seen tables; safe to call twice.
  void Release();

  // The slot file of the node in the slot variable; mode flag: the record
  // names this screen (else the title). 0 when nothing was written.
  int SaveChartSlot(int mode_flag);
  // Restores a node's slot file; false (nothing changed, a log line) when it
  // is missing or damaged.
  bool LoadChartSlot(int node);
  void NodeReached();
  void MarkSeen(int node, int part);
  bool IsOpen(int node) const;
  bool IsNextNode(int node) const;
  bool IsSeenOpen(int node) const;
  int LinkIndex(int node, int target) const;
  // The node id under the screen point among the nodes the player may
  // choose, -1 when none.
  int HoverClickable(int x, int y) const;
  // The topmost visible node of the shown chart under the point, -1 when none.
  int HoverAny(int x, int y) const;
  // The node whose description the point shows, -1 when none.
  int HoverDescribed(int x, int y) const;
  bool MiniMapHit(int x, int y) const;
  // Centres the mini map window on a mini map y.
  void JumpMiniWindow(int y);
  bool InSlotArea(int x, int y) const;
  // The chart holds a next node or an open seen node.
  bool ChartHasChoice(int k) const;
  // Loads the shown chart's pictures, selects its tab, and sets the scroll
  // range and the mini map window.
  void ShowChart();
  // Node states as the drawing picks them (-1 not seen .. 5 seen, not open).
  int NodeState(int id) const;
  // The slot file path of a node.
  std::string SlotPath(int node) const;

  const CChartProgress& Progress() const { return progress_; }
  CChartProgress& Progress() { return progress_; }
  const CChartData* Chart(int k) const;
  int ChartCount() const { return static_cast<int>(charts_.size()); }
  int CurrentNode() const { return currentNode_; }
  int ShownChart() const { return shownChart_; }
  int Chosen() const { return chosen_; }
  int Scroll() const { return scroll_; }
  bool DialogOpen() const { return dialogOpen_; }
  int Hovered() const { return hovered_; }
  int Described() const { return described_; }
  int DragMode() const { return dragMode_; }
  int DraggedNode() const { return draggedNode_; }
  int MovedNode() const { return movedNode_; }
  int SaveCountdown() const { return saveCountdown_; }
  int LastSavedChart() const { return savedChart_; }
  bool LastSaveFailed() const { return saveFailed_; }
  bool EditMode() const { return editMode_ == 2; }
  int WindowY() const { return windowY_; }
  int WindowHeight() const { return windowH_; }
  bool TabAvailable(int k) const;
  bool NewMark(int k) const;
  CCommonRadioButtonGroup* Tabs() const { return tabs_.get(); }
  const ChartLook& Look() const { return *look_; }
  CChartData* MutableChart(int k);
  CCommonButtonGroup* Dialog() const { return dialog_.get(); }
  // Screen position of a node of the shown chart.
  void NodeScreenPos(int id, int* x, int* y) const;

 private:
  int Var(int n) const;
  void SetVarIf(int n, int value);
  void ComputePercents();
  void CenterOnCurrent();
  void ClampScroll();
  int ChartLength() const;
  int ScreenY(int chart_y) const { return slotStartY_ + chart_y - scroll_; }
  bool Visible(int id) const;
  void SetShownChart(int k);
  void SetTabs();

  // The step's parts (chart_step.cpp).
  int StepFreeButtons(bool* stop);
  int StepTabs(bool* stop);
  void StepDrag();
  void StartMiniMapDrag(int y);
  // A new left press on the mini-map starts its drag; the wheel scrolls the
  // chart. Each true when it took the frame's input.
  bool StartMiniMapDragAt(int x, int y);
  bool ScrollByWheel();
  void DragNode();
  int StepBrowse();
  // The editor (chart_edit.cpp).
  int EditCalcu();
  void EditPrint();

  // The drawing (chart_print.cpp).
  CPicture* Page(int i) const;
  CPicture* CenterPicture() const;
  void PrintPages(int only_x, int only_y, int only_w, int only_h);
  void PrintCenterTiles();
  void PrintLinks();
  void PrintTabs();
  void PrintMiniMap();
  void EraseUnderButtons();
  void PrintButtons();
  void PrintButton(int id, int state);
  void PrintMarks(int id, int state, int left, int top, int scale);
  void PrintPercents();
  void PrintDescription();
  // The rectangle a node's button takes this frame.
  void ButtonRect(int id, int state, int* x, int* y, int* w, int* h, int* scale) const;
  bool CellOf(int id, CPicture** sheet, int* sx, int* sy) const;

  std::vector<std::unique_ptr<CChartData>> charts_;
  std::vector<const CChartData*> chartView_;
  CChartProgress progress_;
  int block_ = 1000, chartCount_ = 1, basicCharts_ = 1;
  int slotVar_ = -1, workVar_ = -1, workVar2_ = -1, openVar_ = -1, percentVar_ = -1, compVar_ = -1;
  int savePrintChart_ = 0, allClickOk_ = 1, warningPrint_ = 1, autoNext_ = 0;
  int slotStartX_ = 200, slotStartY_ = 0, slotAreaX_ = 600, slotAreaY_ = 600;
  int slotSizeX_ = 200, slotSizeY_ = 50, bottomSpace_ = 60, scrollSpeed_ = 20;
  int selectSound_ = -1, overSound_ = -1;
  int editMode_ = 0, dontRightMove_ = 0, mainCapture_ = 1, captureReverse_ = 0, autoJumpMini_ = 1;
  int newMarkPrint_ = 0, newMarkVar_ = -1, picLoadBackScript_ = 0;
  std::vector<int> scrollSpeedX_;  // per chart
  int currentNode_ = -1, currentChart_ = 0, shownChart_ = 0;
  int hovered_ = -1, chosen_ = -1, described_ = -1, previousHovered_ = -1;
  bool decided_ = false, released_ = false;
  int scroll_ = 0, centerOffset_ = 0;
  // Pulse phases: next-node buttons, link colour, mini map window; the
  // blink of next-node dots.
  int pulse_ = 0, linePhase_ = 0, windowPhase_ = 0, blinkCount_ = 0;
  bool blink_ = false;
  // Drags: a node with the secondary button; drag mode 1 the mini map
  // window, 2 a grab of the chart.
  int draggedNode_ = -1;
  ChartPoint dragNodeStart_, dragPointerStart_;
  int dragMode_ = 0, dragPressY_ = 0, dragStartScroll_ = 0, dragStartWindowY_ = 0;
  int windowY_ = 0, windowH_ = 0;
  bool descUpper_ = false;
  std::vector<uint8_t> complete_;  // per local node number of the shown chart
  std::vector<uint8_t> available_, newMarks_;  // per chart
  // The editor: the moved node and the save message.
  int movedNode_ = -1;
  ChartPoint moveNodeStart_, movePointerStart_;
  int savedChart_ = 0, saveCountdown_ = 0;
  bool saveFailed_ = false;
  std::unique_ptr<ChartLook> look_;
  std::unique_ptr<CCommonRadioButtonGroup> tabs_;
  // The warning dialog asked before a jump back to a seen node.
  std::unique_ptr<CCommonButtonGroup> dialog_;
  std::unique_ptr<CPicture> dialogPicture_;
  const char* dialogName_ = "ta_dialog_4";
  int dialogX_ = 236, dialogY_ = 160;
  bool dialogOpen_ = false;
};
