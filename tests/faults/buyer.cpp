/*
 * Plays a user who runs randomly drawn jobs until told to stop. Most jobs pick a recent order,
 * work on it through the same classes as the real programs, and write a note once the result is
 * known. A kill in between can therefore leave work without a note, but not a note of work that
 * wasn't reported done. Removals are also noted beforehand, so that a missing order can be
 * explained.
 */
#include "faults/buyer.h"

#include "changes/change_poster.h"
#include "changes/change_session.h"
#include "changes/order_purger.h"
#include "common/numbers.h"
#include "entry/order_store.h"
#include "frame/order_numbers.h"
#include "records/order_line.h"
#include "records/order_status.h"
#include "reports/order_printing/order_poster.h"

namespace podesk::faults {
namespace {

using entry::OrderStore;
using entry::SaveResult;

bool IsNew(const StoredOrder& order) {
  return order.Header[OrderHeader::OrderStatus] == OrderStatus::New;
}

}  // namespace

void Buyer::Work(test::Rig& rig, const std::function<bool()>& shouldStop) {
  // Each job is a program of its own, since they use the same slots.
  rig.Start([&](Frame& frame) {
    // Returning without naming a program to go back to is what ends the run; otherwise the same
    // program is started again for the next job.
    if (shouldStop()) return;
    DoOneJob(frame);
    frame.SetReturnProgram(frame.ProgramName());
  });
  // Gets here with the program either ended or waiting for a key. A conflict is noted for the
  // final figures, a lock is merely waited out.
  while (!rig.HasEnded()) {
    if (rig.Line(MessageRow).starts_with("UPDATE CONFLICT")) {
      journal_.Write(Event::Conflict);
    } else if (!rig.Line(MessageRow).starts_with("LOCK ACTIVE")) {
      throw std::runtime_error("a buyer is shown\n" + rig.Text());
    }
    rig.Press(Key::Enter);
  }
}

void Buyer::DoOneJob(Frame& frame) {
  // How often a job is listed is its weight: of 16 entries, posting an order has 4 and deleting
  // one has 1.
  static constexpr void (Buyer::*Jobs[])(Frame&) = {
      &Buyer::AddOrder,    &Buyer::AddOrder,    &Buyer::AddOrder,     &Buyer::ChangeOrder,
      &Buyer::ChangeOrder, &Buyer::CancelOrder, &Buyer::CancelOrder,  &Buyer::DeleteOrder,
      &Buyer::PostOrder,   &Buyer::PostOrder,   &Buyer::PostOrder,    &Buyer::PostOrder,
      &Buyer::PostChanges, &Buyer::PurgeOrders, &Buyer::RecordChange, &Buyer::RecordChange};
  (this->*Jobs[random_() % std::size(Jobs)])(frame);
}

void Buyer::AddOrder(Frame& frame) {
  const Mark mark = TakeMark();
  StoredOrder order = NewOrder(mark);
  if (OrderStore(frame).Add(order) != SaveResult::Saved) {
    throw std::runtime_error("a new order was refused");
  }
  // The number can be read only now, as the order had none before it was added.
  journal_.Write(Event::Added, order.Number(), mark);
}

void Buyer::ChangeOrder(Frame& frame) {
  const auto shown = PickOrder(frame);
  if (!shown) return;
  const Mark mark = TakeMark();
  StoredOrder order = *shown;
  EnterLine(order, mark);
  // Takes both the order as it was picked and the edited copy. If the save is refused, the mark
  // stays unused, which does no harm because marks need only be unique.
  if (OrderStore(frame).Change(*shown, order) != SaveResult::Saved) return;
  journal_.Write(Event::LineEntered, order.Number(), mark);
}

// A new order lapses instead: its status is what tells the purge that nothing of it is on order.
void Buyer::CancelOrder(Frame& frame) {
  const auto shown = PickOrder(frame);
  if (!shown) return;
  StoredOrder order = *shown;
  if (IsNew(order)) {
    order.Header.Set(OrderHeader::CancelDate, test::TodayText);
  } else {
    order.Header.Set(OrderHeader::OrderStatus, OrderStatus::Cancelled);
  }
  // The result can be ignored, since no note claims that the order was cancelled.
  OrderStore(frame).Change(*shown, order);
}

// Only a new one, since order entry takes nothing off the quantities on order.
void Buyer::DeleteOrder(Frame& frame) {
  const auto shown = PickOrder(frame);
  if (!shown || !IsNew(*shown)) return;
  // Must come before the deletion: a kill right after it would otherwise leave a number that is
  // neither on file nor accounted for. If the deletion is refused, the note remains, and the audit
  // accepts an order that is still there.
  journal_.Write(Event::Removing, shown->Number());
  if (OrderStore(frame).Delete(*shown) != SaveResult::Saved) return;
  journal_.Write(Event::Removed, shown->Number());
}

void Buyer::PostOrder(Frame& frame) {
  const auto printed = PickOrder(frame);
  if (!printed) return;
  const auto result = reports::OrderPoster(frame).Post({printed->Header, printed->Lines});
  if (result == reports::PostResult::Posted) journal_.Write(Event::Posted, printed->Number());
}

void Buyer::RecordChange(Frame& frame) {
  const auto order = PickOrder(frame);
  if (!order) return;
  const Mark mark = TakeMark();
  changes::ChangeSession session(frame);
  session.Rows().InsertBlankRow(1);
  session.Rows().Row(1) = NewChange(order->Number(), mark);
  if (session.RecordSession()) journal_.Write(Event::ChangeRecorded, order->Number(), mark);
}

void Buyer::PostChanges(Frame& frame) {
  const changes::ChangePoster poster(frame);
  for (const Record& current : poster.Pending().Matching("")) {
    const Record change = current;  // The posting reads into the file's buffer.
    // Posted means that this very change was, and nothing in its place.
    if (poster.PostCurrent(change) != changes::PostOutcome::Posted) continue;
    // Uses the copy, whose order and mark identify the change even after the posting has read
    // other records.
    journal_.Write(Event::ChangePosted, change[PendingChange::OrderNumber], MarkOfLine(change));
  }
}

void Buyer::PurgeOrders(Frame& frame) {
  const Date today = Date::FromText(test::TodayText).value();
  const changes::OrderPurger purger(frame);
  for (const std::string& number : purger.FindFinishedOrders({today, today})) {
    // Written for each order just before its own purge, for the same reason as in DeleteOrder.
    journal_.Write(Event::Removing, number);
    if (purger.Purge(number, {today, today})) journal_.Write(Event::Removed, number);
  }
}

// Aims at the last four numbers given out: if 00010 is offered next, it tries one from 00006 to
// 00009. The order may have been removed already, so callers must expect nothing back.
std::optional<StoredOrder> Buyer::PickOrder(Frame& frame) {
  constexpr int Newest = 4;
  const double number =
      NumberValue(OfferedOrderNumber(frame)) - std::uniform_int_distribution(1, Newest)(random_);
  const std::string key = ZeroPadNumber(number, OrderHeader::OrderNumber.Length);
  std::optional<StoredOrder> order;
  // Header and lines are read inside one snapshot, so that another buyer's save can't come between
  // them.
  frame.ReadSnapshot([&] {
    if (const Record* header = frame.File(Slot::Orders).Find(key))
      order = ReadOrder(frame, *header);
  });
  return order;
}

}  // namespace podesk::faults
