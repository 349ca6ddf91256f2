#pragma once

#include <string>

#include "frame/field_table.h"
#include "frame/job_cost.h"

namespace podesk {

// What the entry loader hands to the entry program.
struct EntryScreenTables {
  FieldTable HeaderFields;  // Over a header record.
  FieldTable LineFields;    // Over a row of the line work file.
  std::string LineHeading;
  JobCostSetUp JobCost;
  JobCostScreen JobCostLayout;
  std::string OfferedNumber;  // For the next new order.
};

}  // namespace podesk
