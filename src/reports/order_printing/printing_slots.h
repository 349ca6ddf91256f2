#pragma once

#include "frame/file_slot_table.h"

// The files that order printing opens besides the menu's.
namespace podesk::reports::PrintingSlot {
inline constexpr Slot Items{20}, Locations{21};  // Only with inventory.
inline constexpr Slot RecurringEntries{23};
inline constexpr Slot BankBook{24};  // Only when deposits go there.
inline constexpr Slot CodeDescriptions{25};
}  // namespace podesk::reports::PrintingSlot
