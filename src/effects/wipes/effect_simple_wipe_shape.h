// The wipe patterns computed as spans per screen row: MakeShape writes one
// record per row into the table's row buffer, and Wipe copies the rows
// from the two pictures run by run (hard edges) or with a blended edge
// (soft records: target count, blend count, start weight, source count).
#pragma once

#include "effects/wipes/effect_simple_wipe_common.h"

class CEffectSimpleWipeShape : public CEffectSimpleWipeCommon {
 public:
  // runsPerRow: 1, 4 or 6 for hard records (ignored when soft).
  CEffectSimpleWipeShape(SimpleWipeTable* table, int reverse, int runsPerRow, int edgeWidth, int soft)
      : CEffectSimpleWipeCommon(table, 0),
        reverse_(reverse),
        runsPerRow_(runsPerRow),
        edgeWidth_(edgeWidth),
        soft_(soft) {}

  void Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
            const int* toOffset) override;
  virtual void MakeShape(int frame, int total);

  // The words of one row record.
  int RecordWords() const { return soft_ ? 4 : runsPerRow_; }
  // The row buffer with room for a record per screen row; null when short.
  int32_t* RowRecords();

  // Draw the rows of the row buffer.
  void WipeCopyRuns();
  void WipeCopyRunsRow();
  void WipeBlendRuns();

 protected:
  // The soft record of a row whose boundary is x (the target left of it),
  // or the hard one-run record when the pattern is hard.
  void EdgeRecord(int32_t* record, int x) const;

  int reverse_;
  int runsPerRow_;
  int edgeWidth_;
  int soft_;
};
