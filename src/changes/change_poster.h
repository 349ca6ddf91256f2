#pragma once

#include <optional>

#include "frame/on_order.h"

namespace podesk::changes {

enum class PostOutcome {
  Posted,
  OrderMissing,  // The change is dropped.
  TooLarge,      // A quantity would not fit its field. The change stays pending.
  Overtaken,     // Someone else has posted or replaced the change.
};

// Goes through the pending changes, in the order of their orders, and posts them.
class ChangePoster {
 public:
  // Opens the pending changes and the inventory files.
  explicit ChangePoster(Frame& frame);

  SlotFile Pending() const { return pending_; }

  // Posts the current record of Pending() in one unit: deletes it, changes or adds its line, moves
  // the quantity on order and marks the order adjusted. Reading can then go on with the next one.
  PostOutcome PostCurrent() const;

 private:
  PostOutcome Post(const Record& change) const;
  std::optional<double> PostChangeToOrderLines(const Record& newLine) const;
  void ApplyChangeToOnOrder(const Record& header, const Record& line, double quantity) const;
  void MarkOrderAdjusted(Record header) const;

  Frame& frame_;
  SlotFile pending_, orders_, lines_;
  OnOrder onOrder_;
};

}  // namespace podesk::changes
