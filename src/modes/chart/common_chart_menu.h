// The route chart screen (mode 34, settings "selectchart"): the story's
// branch points as nodes joined by links, one chart per story part. The
// story script calls it at each branch point: the call records the node as
// reached and stores the moment in the node's slot file; the player then goes
// on to a next node, or jumps back to a node already seen, which restores the
// game as it was when that node was reached (variables 200..299 keep their
// values). Seen marks live in "mita.dat", passed links in "tsuka.dat".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/common_general.h"
#include "modes/chart/chart_progress.h"

class CChartData;
class CCommonButtonGroup;
class CPicture;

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
  void DrawNodes();

  std::vector<std::unique_ptr<CChartData>> charts_;
  std::vector<const CChartData*> chartView_;
  CChartProgress progress_;
  int block_ = 1000, chartCount_ = 1, basicCharts_ = 1;
  int slotVar_ = -1, workVar_ = -1, workVar2_ = -1, openVar_ = -1, percentVar_ = -1, compVar_ = -1;
  int savePrintChart_ = 0, allClickOk_ = 1, warningPrint_ = 1, autoNext_ = 0;
  int slotStartX_ = 200, slotStartY_ = 0, slotAreaX_ = 600, slotAreaY_ = 600;
  int slotSizeX_ = 200, slotSizeY_ = 50, bottomSpace_ = 60, scrollSpeed_ = 20;
  int selectSound_ = -1, overSound_ = -1;
  int currentNode_ = -1, currentChart_ = 0, shownChart_ = 0;
  int hovered_ = -1, chosen_ = -1;
  bool decided_ = false, released_ = false;
  int scroll_ = 0, pulse_ = 0;
  // The warning dialog asked before a jump back to a seen node.
  std::unique_ptr<CCommonButtonGroup> dialog_;
  std::unique_ptr<CPicture> dialogPicture_;
  const char* dialogName_ = "ta_dialog_4";
  int dialogX_ = 236, dialogY_ = 160;
  bool dialogOpen_ = false;
};
