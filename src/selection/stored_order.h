#pragma once

#include <vector>

#include "records/order_header.h"

namespace podesk::selection {

// Every record of one order, as on file.
struct StoredOrder {
  Record Header;
  std::vector<Record> Lines, JobCostLines, Serials;

  std::string_view Number() const { return Header[OrderHeader::OrderNumber]; }
  bool IsSelected() const { return Header[OrderHeader::SelectionFlag] == OrderHeader::Selected; }

  bool operator==(const StoredOrder&) const = default;
};

}  // namespace podesk::selection
