#pragma once

#include "frame/frame.h"

namespace podesk {

// What happens to a line that the inventory files do not know. Records are created only where the
// company allows it.
enum class IfUnknown {
  CreateItem,      // An unknown item is created with its location; a known item gets no new one.
  CreateLocation,  // An unknown location is created, with its item if need be.
  PassOver,
};

// The one rule by which orders move the quantities on order in inventory, so that what posting and
// changes put on, the purge takes off again.
class OnOrder {
 public:
  // Opens the item and location files in these slots, when inventory is in use.
  OnOrder(Frame& frame, Slot items, Slot locations);

  // Adds `quantity` purchased units, times the item's conversion factor, at the line's location.
  // Nothing happens without inventory, for a line without an item, or for a drop-ship order unless
  // the options count those. For use in a unit.
  void Add(const Record& header, const Record& line, double quantity,
           IfUnknown ifUnknown = IfUnknown::PassOver) const;

 private:
  bool Counts(const Record& header, const Record& line) const;
  Record NewLocation(const Record& header, const Record& line, int zeroedAmounts) const;

  Frame& frame_;
  SlotFile items_, locations_;
};

// The stock units in one purchased unit of the item.
double ConversionFactor(const Record& item);

}  // namespace podesk
