#pragma once

#include <string_view>

#include "frame/frame.h"

namespace podesk::entry {

inline constexpr std::string_view EntryProgram = "ORDEDIT";
inline constexpr std::string_view EntryTitle = "PURCHASE ORDER ENTRY - FILE MAINTENANCE";

// ORDEDIT: adds, finds, changes and deletes orders until the buyer presses Esc on the header
// screen. Only the entry loader can start it.
void RunOrderEntry(Frame& frame);

}  // namespace podesk::entry
