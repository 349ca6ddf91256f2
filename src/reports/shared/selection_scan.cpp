/*
 * Walks the records of a report's first range in one of two ways, chosen by the sign of the
 * sequence key number. A keyed scan enters the file at the lower end and follows the key until it
 * is past the range. An indexed scan reads sorted entries from a work file, each holding a record
 * position and a key, and fetches the records by position.
 */
#include "reports/shared/selection_scan.h"

#include <numeric>

namespace podesk::reports {
namespace {

constexpr BinaryField<RecordPosition> EntryPosition{1};

// SM?TH becomes SM; a value without a wildcard stays whole, since substr accepts npos as a length.
SelectionCriterion CutAtWildcards(SelectionCriterion criterion) {
  for (std::string* value : {&criterion.Lower.Value, &criterion.Upper.Value}) {
    *value = value->substr(0, value->find_first_of("?*"));
  }
  return criterion;
}

}  // namespace

SelectionScan::SelectionScan(Frame& frame, const ReportHandOver& report, SlotFile file)
    : frame_(frame),
      report_(report),
      file_(file),
      criterion_(report.Criteria[0]),
      outerRange_(CutAtWildcards(criterion_)) {
  if (report.SequenceKeyNumber < 0) StartIndexScan();
}

const Record* SelectionScan::ReadNextKeyedRecord() {
  while (const Record* record =
             file_.Read(keyRead_, report_.SequenceKeyNumber, outerRange_.Lower.Value)) {
    // Only the first read looks up the lower end; repeating that operation would give the same
    // record again and again.
    keyRead_ = Operation::GetNext;
    const Match match = CompareSelectionKeyVariant(criterion_, *record);
    if (match == Match::Take) return record;
    if (match == Match::Past) break;
  }
  return nullptr;
}

// A record may have been deleted or changed since the index was made. So only the index says where
// the range ends, and only the record whether it is in it.
const Record* SelectionScan::ReadNextIndexedRecord() {
  while (nextEntry_ <= report_.Index.SortRecordCount) {
    // In a descending index the entries above the range come first, so there they must not end the
    // scan.
    if (ReadIndexEntry(nextEntry_++) == Match::Past && report_.Index.Ascending) break;
    const Record* record = file_.GetDirect(entry_[EntryPosition]);
    if (record != nullptr && CompareSelectionKeyVariant(criterion_, *record) == Match::Take)
      return record;
  }
  return nullptr;
}

void SelectionScan::StartIndexScan() {
  const SortIndex& index = report_.Index;
  frame_.OpenWorkFile(IndexSlot, index.IndexFileName, EntryPosition.Length + index.IndexKeyLength,
                      WorkFileMode::ReadExisting);
  // Through an index, a wildcard in a text opens the whole rest of the field.
  if (criterion_.Field.Type == SortType::Text) criterion_ = outerRange_;
  if (index.Ascending && !criterion_.Lower.Open) nextEntry_ = SearchIndexLowerBound();
}

// Finds the first entry not below the range. If entries 1 and 2 of 4 are below it, 3 and then 2
// are tried, and 3 is the result. If all are below, the result is one more than the count, and the
// scan ends at once.
std::int64_t SelectionScan::SearchIndexLowerBound() {
  frame_.ShowFileActivity("SEARCHING INDEX", "");
  std::int64_t lower = 1, upper = report_.Index.SortRecordCount + 1;
  while (lower < upper) {
    const std::int64_t middle = std::midpoint(lower, upper);
    if (ReadIndexEntry(middle) == Match::Skip) {
      lower = middle + 1;
    } else {
      upper = middle;
    }
  }
  return lower;
}

// Leaves the entry in entry_, from which the caller then takes the record position.
Match SelectionScan::ReadIndexEntry(std::int64_t number) {
  std::string bytes;
  frame_.Attempt([&] { return frame_.Work(IndexSlot).Read(number, 1, bytes); });
  entry_.Assign(bytes);
  const TextField key{EntryPosition.End(), criterion_.Field.Place.Length};
  return CompareSelectionKey(outerRange_, entry_[key]);
}

}  // namespace podesk::reports
