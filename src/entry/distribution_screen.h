#pragma once

#include "entry/order_draft.h"
#include "frame/job_cost_grid.h"

namespace podesk::entry {

// The last screen: the order's job-cost distribution. Run ends with Esc or the key of another
// screen.
class DistributionScreen final : public JobCostGrid {
 public:
  // The tables and the draft must outlive the screen.
  DistributionScreen(Frame& frame, const EntryScreenTables& tables, OrderDraft& draft);

 private:
  void PaintScreen() override;
  std::string DefaultRetention() override;
  void Edited(int field) override;

  void CopyFromAbove();
  void UpdateJobCostTotal();

  OrderDraft& draft_;
};

}  // namespace podesk::entry
