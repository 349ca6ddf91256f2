#pragma once

// The rows of the serial screen: one for each unit received of a serialised line, and one for each
// lot line of which anything is received.

#include <optional>
#include <span>
#include <vector>

#include "records/record.h"

namespace podesk::selection {

// Far beyond what anyone keys in; a slip in a quantity must not fill the memory.
inline constexpr int MostSerialRows = 100'000;

// The quantity to receive of each line row that needs serial rows, and 0 for any other.
std::vector<double> TrackedQuantities(std::span<const Record> lineRows);

// The serial rows for these lines, given the rows that were made for the tracked quantities
// `before`. Serial numbers stay with their line, and a line that shrinks gives up its empty rows
// first. Rows that the user added come last, unless a quantity of their item has changed.
//
// Nothing when the lines need more than MostSerialRows.
std::optional<std::vector<Record>> BuildSerialRows(std::span<const Record> lineRows,
                                                   std::span<const double> before,
                                                   std::span<const Record> serialRows);

// Whether every row with an item has a serial number.
bool CheckSerialNumbersComplete(std::span<const Record> serialRows);

}  // namespace podesk::selection
