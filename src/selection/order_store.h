#pragma once

// What selection reads from the company's files and writes to them.

#include "frame/frame.h"
#include "frame/stored_order.h"
#include "selection/receipt_dates.h"

namespace podesk::selection {

// Replaces the order in one unit; `changed` has as many lines as `loaded`. When the order on file
// is no longer `loaded`, the user is told of the conflict, nothing is written and the result is
// false.
[[nodiscard]] bool ReplaceOrder(Frame& frame, const StoredOrder& loaded,
                                const StoredOrder& changed);

OrderTerms ReadOrderTerms(Frame& frame, const Record& header);

// Empty when the vendor is not on file.
std::string ReadVendorRetention(Frame& frame, const Record& header);

}  // namespace podesk::selection
