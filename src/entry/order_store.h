#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "frame/stored_order.h"

namespace podesk::entry {

// The header of an order for which nothing has been entered.
Record NewOrderHeader();

enum class SaveResult {
  Saved,
  NumberInUse,
  NotFound,
  Gone,      // Another user deleted the order: there was no record to write.
  Conflict,  // The user has been told.
};

// Writes whole orders to the menu's file slots, each in one unit, so nobody ever sees or leaves a
// part of one. Without job cost the job-cost lines are not touched; serial numbers are left to
// selection.
class OrderStore {
 public:
  explicit OrderStore(Frame& frame);

  // Saving gives every row the order's number and its remainder as the quantity to receive; only a
  // selected order that is changed keeps those quantities. `order` is then as it is stored.

  // An order without a number takes the next one. If a buyer has typed that number for another
  // order, only the counter changes: it moves on to one that is free.
  SaveResult Add(StoredOrder& order) const;

  // These write nothing unless the stored order is still `shown`, byte for byte. The number cannot
  // be changed.
  SaveResult Change(const StoredOrder& shown, StoredOrder& order) const;
  SaveResult Delete(const StoredOrder& shown) const;

 private:
  void SkipNumbersInUse(std::string_view start) const;
  void InsertOrderLines(const StoredOrder& order) const;
  void DeleteOrderLines(Slot slot, std::string_view number, const std::vector<Record>& shown) const;
  SaveResult WriteOrderHeader(const StoredOrder& shown, const std::function<void()>& write) const;

  Frame& frame_;
  SlotFile headers_;
  bool jobCost_;
};

}  // namespace podesk::entry
