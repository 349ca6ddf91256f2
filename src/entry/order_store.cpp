/*
 * Writes whole orders, a header with its line and job cost records, each as one unit of work.
 * Change and Delete share a path that locks the stored header, compares everything on file with
 * what the buyer was shown, and removes the old rows before the header is written or deleted.
 * Lines are never updated in place: a change deletes them all and inserts the new ones.
 */
#include "entry/order_store.h"

#include "frame/order_numbers.h"
#include "records/order_line.h"

namespace podesk::entry {
namespace {

// The number is what ties rows to their header, and later deletes find them by it.
void NumberRows(StoredOrder& order) {
  for (Record& line : order.Lines) line.Set(OrderLine::OrderNumber, order.Number());
  for (Record& line : order.JobCostLines) line.Set(JobCostLine::OrderNumber, order.Number());
}

// What remains is offered as the quantity to receive: a line with 40 remaining gets 40.
void SetQuantitiesToReceive(StoredOrder& order) {
  const auto copy = [](Record& line, TextField from, TextField to) {
    line.Set(to, std::string(line[from]));
  };
  for (Record& line : order.Lines) {
    copy(line, OrderLine::QuantityRemaining, OrderLine::QuantityToReceive);
  }
  for (Record& line : order.JobCostLines) {
    copy(line, JobCostLine::UnitsRemaining, JobCostLine::UnitsToReceive);
    copy(line, JobCostLine::AmountRemaining, JobCostLine::AmountToReceive);
  }
}

}  // namespace

Record NewOrderHeader() {
  return Record(OrderHeader::RecordLength)
      .Set(OrderHeader::Freight, 0)
      .Set(OrderHeader::HeaderInteger, 1)
      .Set(OrderHeader::DropShip, OrderHeader::NormalOrder);
}

OrderStore::OrderStore(Frame& frame)
    : frame_(frame),
      headers_(frame.File(Slot::Orders)),
      jobCost_(frame.Common().JobCostInterface) {}

SaveResult OrderStore::Add(StoredOrder& order) const {
  const bool takesNumber = IsZeroOrBlank(order.Number());
  // The work is done on a copy, so that after a failure the caller's order has neither a new
  // number nor changed quantities.
  StoredOrder added = order;
  SetQuantitiesToReceive(added);
  bool inserted = false;
  const bool done = frame_.RunUnit([&] {
    if (takesNumber) added.Header.Set(OrderHeader::OrderNumber, BumpParameterCounter(frame_));
    // The header goes first, because its insert shows whether the number is in use before any line
    // is written.
    inserted = headers_.TryInsert(added.Header) == Status::Ok;
    if (inserted) {
      NumberRows(added);
      InsertOrderLines(added);
    } else if (takesNumber) {
      // This order is still refused, but the counter moves on so that the next attempt can get a
      // free number.
      SkipNumbersInUse(added.Number());
    }
  });
  // Tested before `inserted`, which may be true even though the unit failed later, on a line.
  if (!done) return SaveResult::Conflict;
  if (!inserted) return SaveResult::NumberInUse;
  order = std::move(added);
  return SaveResult::Saved;
}

SaveResult OrderStore::Change(const StoredOrder& shown, StoredOrder& order) const {
  if (order.Number() != shown.Number()) return SaveResult::NotFound;
  NumberRows(order);
  // A selected order keeps the quantities to receive that it came with. The caller's order is
  // altered in place so that it matches the file and can serve as the next `shown`.
  if (!order.IsSelected()) SetQuantitiesToReceive(order);
  return WriteOrderHeader(shown, [&] {
    headers_.Update(order.Header);
    InsertOrderLines(order);
  });
}

SaveResult OrderStore::Delete(const StoredOrder& shown) const {
  return WriteOrderHeader(shown, [&] { headers_.Delete(); });
}

// Stops at `start`, should every number be in use.
void OrderStore::SkipNumbersInUse(std::string_view start) const {
  // With 101 and 102 in use and 103 free, the counter is moved until 103 is the number offered.
  while (headers_.Find(OfferedOrderNumber(frame_)) != nullptr) {
    if (BumpParameterCounter(frame_) == start) return;
  }
}

void OrderStore::InsertOrderLines(const StoredOrder& order) const {
  for (const Record& line : order.Lines) frame_.File(Slot::Lines).Insert(line);
  if (!jobCost_) return;
  for (const Record& line : order.JobCostLines) frame_.File(Slot::JobCostLines).Insert(line);
}

// Walks the file and the shown rows side by side, so they must agree in order as well as content.
// With three rows shown, a fourth on file is a conflict inside the loop, and a missing third is
// one after it. No rows on either side passes.
void OrderStore::DeleteOrderLines(Slot slot, std::string_view number,
                                  const std::vector<Record>& shown) const {
  const SlotFile file = frame_.File(slot);
  auto expected = shown.begin();
  for (const Record& line : file.Matching(number, Lock::Yes)) {
    // The end must be tested before the iterator is read. The delete below relies on RaiseConflict
    // not returning.
    if (expected == shown.end() || line != *expected++) frame_.RaiseConflict();
    file.Delete();
  }
  if (expected != shown.end()) frame_.RaiseConflict();
}

// `write` finds the header current and locked, and the order's rows gone.
SaveResult OrderStore::WriteOrderHeader(const StoredOrder& shown,
                                        const std::function<void()>& write) const {
  bool found = false;
  const bool done = frame_.RunUnit([&] {
    const Record* stored = headers_.FindLocked(shown.Number());
    found = stored != nullptr;
    // Leaves the unit with nothing written. It still counts as done, and the result becomes Gone.
    if (!found) return;
    // Any difference means that the header was changed since it was shown, and writing now would
    // lose that change.
    if (*stored != shown.Header) frame_.RaiseConflict();
    DeleteOrderLines(Slot::Lines, shown.Number(), shown.Lines);
    if (jobCost_) DeleteOrderLines(Slot::JobCostLines, shown.Number(), shown.JobCostLines);
    write();
  });
  if (!done) return SaveResult::Conflict;
  return found ? SaveResult::Saved : SaveResult::Gone;
}

}  // namespace podesk::entry
