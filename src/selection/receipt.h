#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/paged_rows.h"
#include "selection/receipt_dates.h"
#include "selection/receipt_rows.h"

namespace podesk::selection {

// The order on the screen, if there is one, and all that the user has entered for its receipt.
class Receipt {
 public:
  explicit Receipt(Frame& frame);

  void Load(StoredOrder order);
  void Clear();

  // As loaded or last written.
  const std::optional<StoredOrder>& Order() const { return order_; }
  // False also when another order's number has been typed over the loaded one's.
  bool ShowsOrder() const;
  // Takes back what was typed over the loaded order's number and vendor.
  void RestoreKeys();

  // What the screens edit.
  Record& Header() { return header_; }
  PagedRows& Lines() { return lines_; }
  PagedRows& JobCost() { return jobCost_; }
  PagedRows& Serials() { return serials_; }

  int LineCount() const { return order_ ? static_cast<int>(order_->Lines.size()) : 0; }
  const OrderTerms& Terms() const { return terms_; }
  const std::string& DefaultRetention() const { return defaultRetention_; }
  void SetDefaultRetention(std::string_view retention) { defaultRetention_ = retention; }

  // The totals as they are shown: times the order's amount factor.
  double ShownFreight() const;
  double ShownLineSubtotal() const;
  double ShownJobCostTotal() const;
  double ShownOrderTotal() const { return ShownLineSubtotal() + ShownFreight(); }

  void SetLinesChanged() { linesChanged_ = true; }
  // Brings the serial rows into line with the quantities to receive, if they have yet to be made
  // or a line has been edited since. False, with the rows as they were, when there would be too
  // many.
  [[nodiscard]] bool BuildSerialWorkFile();

  // Selects or unselects the loaded order. After a conflict the user has been told.
  void ApplySelection(Action action);

 private:
  void Assign(const ReceiptRows& rows);
  std::vector<Record> LineRows() const;
  int AmountFactor() const;

  Frame& frame_;
  std::optional<StoredOrder> order_;
  OrderTerms terms_;
  std::string defaultRetention_;
  Record header_;
  PagedRows lines_, jobCost_, serials_;
  std::vector<double> serialQuantities_;  // By line: what the serial rows were made for.
  bool linesChanged_ = false;
};

}  // namespace podesk::selection
