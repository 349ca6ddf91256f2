#pragma once

#include "frame/grid_editor.h"
#include "frame/job_cost.h"

namespace podesk {

// What the job-cost screens of order entry and of selection share: the checks of the job, level,
// cost-type and unit codes with their names under the grid, browsing with F7 and F8, the zoom,
// and the defaults of the retention and the amounts.
class JobCostGrid : public GridEditor {
 protected:
  // The set-up, the screen and the rows must outlive the grid. `unitName` is the field of a unit's
  // record that is shown under the grid.
  JobCostGrid(Frame& frame, const JobCostSetUp& setUp, const JobCostScreen& screen, PagedRows& rows,
              TextField unitName);

  // What a retention that is left blank becomes.
  virtual std::string DefaultRetention() = 0;

  // The grid, and under it the labels of the names that the checks show, from column 1 on the rows
  // 22 and 23 and from column 31 on the rows 19 to 23.
  void PaintJobCostGrid(std::string_view title);

 private:
  int LeaveField(int field, FieldVisit visit) override;
  void FillInDefault(int field);

  // Checks a code field. False, with the tone, when its code is not on file; true for a blank code
  // and for any other field.
  bool CheckCode(int field, FieldVisit visit);
  // From 1 for the job.
  int LevelOf(int keyField) const;
  const Record* LookUp(int field, Slot slot, int keyNumber, FieldVisit visit);
  bool CheckKeyField(int field, FieldVisit visit);
  bool CheckUnitCode(FieldVisit visit);
  bool CheckCostType(FieldVisit visit);
  void PickCostType();
  void ShowName(int row, int column, std::string_view name, int width);

  const JobCostSetUp& setUp_;
  const JobCostScreen& screen_;
  TextField unitName_;
};

}  // namespace podesk
