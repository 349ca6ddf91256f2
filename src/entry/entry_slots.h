#pragma once

// The slots that the entry loader opens for the entry program, besides those of job cost.

#include "frame/file_slot_table.h"

namespace podesk::entry {

inline constexpr Slot CodeSlot{12}, RecurringSlot{28};
inline constexpr Slot ItemSlot{13}, ItemLocationSlot{14}, LocationNameSlot{15};  // With inventory.
inline constexpr Slot DropShipSlot{25};  // With receivables: customers or ship-to addresses.
inline constexpr Slot LineWorkSlot{20}, JobCostWorkSlot{21};

}  // namespace podesk::entry
