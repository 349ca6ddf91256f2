#pragma once

#include <optional>
#include <string>
#include <vector>

#include "changes/purge_rules.h"
#include "frame/on_order.h"

namespace podesk::changes {

struct PurgedOrder {
  Record Header;
  PurgeKind Kind = PurgeKind::Keep;
};

// Finds and removes finished orders.
class OrderPurger {
 public:
  // Opens the inventory files.
  explicit OrderPurger(Frame& frame);

  // The numbers of the orders that are due at this moment, by status and number. Locks nothing.
  std::vector<std::string> FindFinishedOrders(const PurgeDates& dates) const;

  // In one unit: judges the order under its lock, deletes it with its lines and job-cost rows, and
  // reverses its quantities on order. Nothing when it is to be kept, or is gone.
  std::optional<PurgedOrder> Purge(std::string_view orderNumber, const PurgeDates& dates) const;

 private:
  void DeleteLines(const Record& header, bool reverseOnOrder) const;

  Frame& frame_;
  SlotFile orders_;
  OnOrder onOrder_;
};

}  // namespace podesk::changes
