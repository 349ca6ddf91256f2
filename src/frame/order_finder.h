#pragma once

#include <string>
#include <string_view>

#include "frame/frame.h"
#include "frame/stored_order.h"

namespace podesk {

// Finds orders along a key of the header file. It goes on from the order that it found last, even
// when searches have failed since or the order has been deleted.
class OrderFinder {
 public:
  struct Result {
    Status Outcome = Status::Ok;
    StoredOrder Order;
  };

  explicit OrderFinder(Frame& frame) : frame_(frame) {}

  bool HasPlace() const { return !keyBuffer_.empty(); }
  void ForgetPlace();
  // Follows the order found last to where a change of its header has put it.
  void MovePlaceTo(const Record& header);
  // The key by which the last order was found.
  int KeyNumber() const { return keyNumber_; }

  // The first order whose key begins with the text, or KeyNotFound.
  Result Inquire(int keyNumber, std::string_view text);
  // EndOfFile when there is no such order.
  Result First(int keyNumber);
  Result Last(int keyNumber);
  Result Next() { return Step(Operation::GetGreaterOrEqual, Operation::GetNext); }
  Result Prior() { return Step(Operation::GetLessOrEqual, Operation::GetPrevious); }

 private:
  Result Step(Operation nearest, Operation step);
  Result Find(int keyNumber, const std::function<Status(SlotFile headers)>& search);

  Frame& frame_;
  int keyNumber_ = OrderHeader::ByNumber;
  std::string keyBuffer_;
};

}  // namespace podesk
