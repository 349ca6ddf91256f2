/*
 * Searches the order headers along one key and remembers the key value of the order found last.
 * Every search runs through Find, which moves that place only on success and reads the whole order
 * in the same snapshot as its header.
 */
#include "frame/order_finder.h"

namespace podesk {

void OrderFinder::ForgetPlace() {
  keyNumber_ = OrderHeader::ByNumber;
  keyBuffer_.clear();
}

void OrderFinder::MovePlaceTo(const Record& header) {
  // Takes the value under the key in use, so that Next and Prior go on from the changed header.
  keyBuffer_ = frame_.File(Slot::Orders).Layout().Keys.at(keyNumber_).ValueOf(header.Bytes());
}

OrderFinder::Result OrderFinder::Inquire(int keyNumber, std::string_view text) {
  return Find(keyNumber, [&](SlotFile headers) {
    SlotFile::Range matches = headers.Matching(TrimText(text), Lock::No, keyNumber);
    return matches.begin() == matches.end() ? Status::KeyNotFound : Status::Ok;
  });
}

OrderFinder::Result OrderFinder::First(int keyNumber) {
  return Find(keyNumber,
              [&](SlotFile headers) { return headers.Get(Operation::GetFirst, keyNumber); });
}

OrderFinder::Result OrderFinder::Last(int keyNumber) {
  return Find(keyNumber,
              [&](SlotFile headers) { return headers.Get(Operation::GetLast, keyNumber); });
}

// Every key ends in the order number, so no two orders have the same value.
OrderFinder::Result OrderFinder::Step(Operation nearest, Operation step) {
  return Find(keyNumber_, [&](SlotFile headers) {
    const Status status = headers.Get(nearest, keyNumber_, keyBuffer_);
    const bool stillThere = status == Status::Ok && headers.CurrentKey() == keyBuffer_;
    // If order 5 has been deleted, Next already lands on 6 with the first read; a further step
    // would pass over it.
    return stillThere ? headers.Get(step, keyNumber_) : status;
  });
}

OrderFinder::Result OrderFinder::Find(int keyNumber,
                                      const std::function<Status(SlotFile)>& search) {
  Result result;
  frame_.ReadSnapshot([&] {
    const SlotFile headers = frame_.File(Slot::Orders);
    result.Outcome = search(headers);
    if (result.Outcome != Status::Ok) return;
    keyNumber_ = keyNumber;
    keyBuffer_ = headers.CurrentKey();
    result.Order = ReadOrder(frame_, headers.Current());
  });
  return result;
}

}  // namespace podesk
