#pragma once

#include "frame/on_order.h"
#include "reports/order_printing/printed_order.h"

namespace podesk::reports {

enum class PostResult {
  Posted,   // Now, or meanwhile by another workstation.
  Deleted,  // Passed over.
  Changed,  // No longer what its form says, and so left as it is, to be printed again.
};

// Posts printed orders. Draws nothing; only the frame's lock and failure handling reach the user.
class OrderPoster {
 public:
  // Opens the inventory, recurring-entry and bank-book files, as far as the company uses them.
  explicit OrderPoster(Frame& frame);

  // In one unit: marks the order as printed, adds its vendor, books its deposit, puts a new
  // order's quantities on order, and makes a recurring order's next copy. Each of these uses up
  // what calls for it in the header, so none happens twice.
  PostResult Post(const PrintedOrder& printed) const;

 private:
  PostResult PostInUnit(const PrintedOrder& printed) const;
  void ApplyOnOrder(const PrintedOrder& order) const;
  void Recur(const PrintedOrder& order) const;
  std::string TakeFreeOrderNumber() const;

  Frame& frame_;
  SlotFile orders_, lines_;
  OnOrder onOrder_;
  SlotFile recurringEntries_;
};

}  // namespace podesk::reports
