#pragma once

#include <string>
#include <string_view>

#include "frame/report_hand_over.h"

namespace podesk::reports {

enum class Match {
  Take,
  Skip,
  Past,  // Above the range: in a scan along this field, so is every later record.
};

// The criterion's field of the record; a date as YYMMDD.
std::string BuildSelectionKey(const SelectionCriterion& criterion, const Record& record);

// A text is compared only as far as each end of the range goes.
Match CompareSelectionKey(const SelectionCriterion& criterion, std::string_view key);

// Both in one.
inline Match CompareSelectionKeyVariant(const SelectionCriterion& criterion, const Record& record) {
  return CompareSelectionKey(criterion, BuildSelectionKey(criterion, record));
}

}  // namespace podesk::reports
