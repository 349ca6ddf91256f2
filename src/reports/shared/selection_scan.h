#pragma once

#include <cstdint>
#include <string>

#include "frame/frame.h"
#include "reports/shared/selection_match.h"

namespace podesk::reports {

// The slot in which a scan opens the sort index, if its sequence has one.
inline constexpr Slot IndexSlot{20};

// Reads the records of a file that lie in a report's first range, in the report's sequence: along
// a key of the file, or through the sort index. Nothing else may read that file meanwhile.
class SelectionScan {
 public:
  // The hand-over must outlive the scan.
  SelectionScan(Frame& frame, const ReportHandOver& report, SlotFile file);

  // Null behind the last record.
  const Record* Next() {
    return report_.SequenceKeyNumber < 0 ? ReadNextIndexedRecord() : ReadNextKeyedRecord();
  }

 private:
  const Record* ReadNextKeyedRecord();
  const Record* ReadNextIndexedRecord();
  void StartIndexScan();
  std::int64_t SearchIndexLowerBound();
  Match ReadIndexEntry(std::int64_t number);

  Frame& frame_;
  const ReportHandOver& report_;
  SlotFile file_;
  SelectionCriterion criterion_;
  SelectionCriterion outerRange_;  // The criterion with each end cut off at its first wildcard.
  Operation keyRead_ = Operation::GetGreaterOrEqual;
  std::int64_t nextEntry_ = 1;
  Record entry_;
};

}  // namespace podesk::reports
