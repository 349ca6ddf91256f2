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

  // Posts `change`, the current record of Pending() as it was read, in one unit: deletes it,
  // changes or adds its line, moves the quantity on order and marks the order adjusted. Reading can
  // then go on with the next one.
  //
  // Overtaken, with nothing written, unless that very record still stands at its position. A
  // change session may have written the file anew since the read, and positions start again from
  // 1. The menu's locks keep the two apart, but this does not count on them.
  PostOutcome PostCurrent(const Record& change) const;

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
