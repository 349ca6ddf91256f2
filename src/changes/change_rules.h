#pragma once

// What a pending change looks like on file, and what it does to an order's lines.

#include <optional>
#include <vector>

#include "frame/common_block.h"

namespace podesk::changes {

// The rows that are not blank, with their item, account and requisition numbers zero-filled.
std::vector<Record> AsRecorded(const std::vector<Record>& rows, const OrderOptions& options);

struct MergedSession {
  std::vector<Record> Changes;
  // The user edited or cleared a change that someone else has meanwhile posted, edited or cleared.
  bool Clashes = false;
};

// The `edited` changes of a session that began with `loaded`, now that the file holds `stored`:
// without those that have left the file since, and with those that others have added.
MergedSession MergeSession(const std::vector<Record>& loaded, const std::vector<Record>& edited,
                           const std::vector<Record>& stored);

// The line that the change adds to its order when no line takes it.
Record NewLineFor(const Record& change, const OrderOptions& options);

// Whether two lines differ at most in their quantities and item type. Unit costs are compared by
// value, and accounts and requisition numbers as if zero-filled.
bool IsSameLine(const Record& one, const Record& other);

// The line with that much more ordered and remaining. Nothing when the whole part of a quantity
// would not fit its field.
std::optional<Record> ApplyChangeToOrderLine(Record line, double quantity,
                                             const OrderOptions& options);

}  // namespace podesk::changes
