#pragma once

#include "frame/job_cost_grid.h"
#include "selection/selection_screen.h"

namespace podesk::selection {

// The order's job-cost distribution with the units and amounts to receive. Entry ends with Esc or a
// key for another screen.
class DistributionScreen final : public SelectionScreen<JobCostGrid> {
 public:
  DistributionScreen(Frame& frame, SelectionCommon& tables, Receipt& receipt);

 private:
  std::string DefaultRetention() override { return receipt_.DefaultRetention(); }
  void Edited(int field) override;
  void PaintScreen() override;

  void ShowSelectionTotals();

  const SelectionScreenTexts& texts_;
  Receipt& receipt_;
};

}  // namespace podesk::selection
