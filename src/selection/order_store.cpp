/*
 * Swaps a stored order for its changed version as one unit of work, and looks up the terms and the
 * vendor retention that belong to an order's header. The replacement locks the header, reads the
 * order again and compares it with the copy the user started from, so a change made by someone
 * else meanwhile ends in a conflict instead of being overwritten.
 */
#include "selection/order_store.h"

#include "records/payables.h"
#include "selection/selection_layout.h"

namespace podesk::selection {
namespace {

// Walks the lines on file and the changed ones in step, so both must come in the same order.
void UpdateLines(Frame& frame, const StoredOrder& changed) {
  const SlotFile file = frame.File(Slot::Lines);
  auto next = changed.Lines.begin();
  for (const Record& line : file.Matching(changed.Number())) {
    if (next == changed.Lines.end()) frame.RaiseConflict();
    if (line != *next) file.Update(*next);
    ++next;
  }
}

void ReplaceRows(SlotFile file, std::string_view orderNumber, const std::vector<Record>& before,
                 const std::vector<Record>& after) {
  // ReplaceOrder has already found the loaded rows equal to those on file, so equal sets need no
  // writing.
  if (before == after) return;
  DeleteOrderRows(file, orderNumber);
  for (const Record& row : after) file.Insert(row);
}

}  // namespace

bool ReplaceOrder(Frame& frame, const StoredOrder& loaded, const StoredOrder& changed) {
  return frame.RunUnit([&] {
    const std::string_view number = loaded.Number();
    const SlotFile headers = frame.File(Slot::Orders);
    const Record* header = headers.FindLocked(number);
    // An order deleted since it was loaded is a conflict too.
    if (header == nullptr || ReadOrder(frame, *header) != loaded) frame.RaiseConflict();
    headers.Update(changed.Header);
    UpdateLines(frame, changed);
    ReplaceRows(frame.File(Slot::JobCostLines), number, loaded.JobCostLines, changed.JobCostLines);
    ReplaceRows(frame.File(Slot::Serials), number, loaded.Serials, changed.Serials);
  });
}

OrderTerms ReadOrderTerms(Frame& frame, const Record& header) {
  const Record* terms =
      frame.File(TermsSlot).Find(header[OrderHeader::Terms], CodeDescription::ByTerms);
  if (terms == nullptr) return {};
  return {.DiscountDays = (*terms)[TermsRecord::DiscountDays],
          .NetDays = (*terms)[TermsRecord::NetDays]};
}

std::string ReadVendorRetention(Frame& frame, const Record& header) {
  const Record* vendor = frame.File(Slot::Vendors).Find(header[OrderHeader::VendorBlock.Key]);
  return std::string(vendor != nullptr ? vendor->Text(Vendor::Retention) : "");
}

}  // namespace podesk::selection
