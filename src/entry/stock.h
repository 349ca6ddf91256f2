#pragma once

// What inventory tells a buyer about an item at a location, given its record there.

#include <optional>

#include "frame/frame.h"

namespace podesk::entry {

// On hand, on order and on new orders that are not yet posted, less what is spoken for.
double ComputeAvailableQuantity(Frame& frame, const Record& stock);

// The cost of one purchased unit that the order options choose. Nothing when they choose none or it
// is negligible.
std::optional<double> DefaultUnitCost(Frame& frame, const Record& stock);

}  // namespace podesk::entry
