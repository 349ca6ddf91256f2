#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "frame/code_lookup.h"
#include "frame/frame.h"
#include "records/order_header.h"

namespace podesk::entry {

// A purchase order as the whole records that it is stored in.
struct Order {
  Record Header;
  std::vector<Record> Lines, JobCostLines;

  std::string_view Number() const { return Header[OrderHeader::OrderNumber]; }
  bool operator==(const Order&) const = default;
};

// The header of an order for which nothing has been entered.
Record NewOrderHeader();

enum class SaveResult {
  Saved,
  NumberInUse,
  NotFound,
  Conflict,  // The user has been told.
};

// Reads and writes whole orders in the menu's file slots. An order is read from one state of the
// files and written in one unit, so nobody ever sees or leaves a part of one. Without job cost the
// job-cost lines are neither read nor touched.
class OrderStore {
 public:
  explicit OrderStore(Frame& frame);

  std::optional<Order> Load(std::string_view number) const {
    return Find(OrderHeader::ByNumber, number);
  }
  // The first order whose key begins with `prefix`.
  std::optional<Order> Find(int keyNumber, std::string_view prefix) const;
  std::optional<Order> First(int keyNumber) const;
  std::optional<Order> Last(int keyNumber) const;
  // The order before or after this header along a key, whether or not the header is still on file.
  std::optional<Order> Neighbour(const Record& header, int keyNumber, Browse direction) const;

  // Saving gives every row the order's number and its remainder as the quantity to receive; only a
  // selected order that is changed keeps those quantities. `order` is then as it is stored.

  // An order without a number takes the next one. If a buyer has typed that number for another
  // order, only the counter changes: it moves on to one that is free.
  SaveResult Add(Order& order) const;

  // These write nothing unless the stored order is still `shown`, byte for byte. The number cannot
  // be changed.
  SaveResult Change(const Order& shown, Order& order) const;
  SaveResult Delete(const Order& shown) const;

 private:
  std::optional<Order> Read(const std::function<const Record*()>& findHeader) const;
  void SkipNumbersInUse(std::string_view start) const;
  void InsertOrderLines(const Order& order) const;
  void DeleteOrderLines(Slot slot, std::string_view number, const std::vector<Record>& shown) const;
  SaveResult Replace(const Order& shown, const std::function<void()>& write) const;

  Frame& frame_;
  SlotFile headers_;
  bool jobCost_;
};

}  // namespace podesk::entry
