#pragma once

#include <string>
#include <vector>

#include "frame/report_hand_over.h"

namespace podesk::utilities {

struct SequenceField {
  SortField Field;
  bool Descending = false;
};

// The fields by which a record of POKEYS orders its file. The two key parts of a date make one
// field, whichever of them is named first.
std::vector<SequenceField> ReadSequenceFields(const Record& definition);

// For the sort kit's two passes. In the index a date stands as YYMMDD.
struct SortCommands {
  std::string Extract, Sort;
  int KeyLength = 0;
};

SortCommands BuildSortCommands(const std::vector<SequenceField>& fields);

}  // namespace podesk::utilities
