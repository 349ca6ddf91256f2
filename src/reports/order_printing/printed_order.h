#pragma once

#include <vector>

#include "records/record.h"

namespace podesk::reports {

// An order as it stood when its form was printed.
struct PrintedOrder {
  Record Header;
  std::vector<Record> Lines;
  double Total = 0;  // The form's grand total.
};

}  // namespace podesk::reports
