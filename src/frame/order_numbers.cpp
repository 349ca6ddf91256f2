/*
 * Gives out order numbers from a counter record that holds the next one; offering a number only
 * reads it, while bumping takes it and stores its successor.
 */
#include "frame/order_numbers.h"

#include "common/numbers.h"
#include "records/control.h"
#include "records/order_header.h"

namespace podesk {
namespace {

constexpr int LastOrderNumber = 99999;

// Numbering starts again at 1 after 99999, and a stored number out of range also counts as 1.
int InRange(int number) { return number >= 1 && number <= LastOrderNumber ? number : 1; }

int NextNumberIn(const Record* counter) {
  return counter != nullptr ? InRange(NearestInteger((*counter)[CounterRecord::NextOrderNumber]))
                            : 1;
}

std::string OrderNumberText(int number) {
  return ZeroPadNumber(number, OrderHeader::OrderNumber.Length);
}

}  // namespace

std::string OfferedOrderNumber(Frame& frame) {
  return OrderNumberText(NextNumberIn(frame.File(Slot::Control).Find(CounterRecord::Id)));
}

std::string BumpParameterCounter(Frame& frame) {
  const SlotFile control = frame.File(Slot::Control);
  // Locked from the read to the update, so that two users do not take the same number.
  const Record* stored = control.FindLocked(CounterRecord::Id);
  const int number = NextNumberIn(stored);
  Record counter =
      stored != nullptr
          ? *stored
          : Control::BlankRecord(CounterRecord::Id).Set(CounterRecord::NextVoucherNumber, 1);
  counter.Set(CounterRecord::NextOrderNumber, static_cast<float>(InRange(number + 1)));
  if (stored != nullptr) {
    control.Update(counter);
  } else {
    control.Insert(counter);
  }
  return OrderNumberText(number);
}

}  // namespace podesk
