/*
 * Keeps an editable copy of the pending changes in a work file and writes it back as a whole. The
 * constructor remembers the changes as loaded; RecordSession reads the file again, merges the
 * three versions and replaces the contents within one unit. When the merge clashes, the merged
 * rows and the newly read records become the starting point for another attempt.
 */
#include "changes/change_session.h"

#include "changes/change_rules.h"
#include "common/numbers.h"
#include "records/order_line.h"

namespace podesk::changes {
namespace {

constexpr Slot PendingSlot{20}, WorkSlot{21};
constexpr int RowsPerPage = 17;

PagedRows OpenRows(Frame& frame) {
  frame.OpenWorkFile(WorkSlot, "POTRAN.TMP", PendingChange::RecordLength);
  return {frame, WorkSlot, RowsPerPage};
}

}  // namespace

ChangeSession::ChangeSession(Frame& frame)
    : frame_(frame),
      pending_(frame.OpenFileSlot(PendingSlot, PendingChange::FileName)),
      rows_(OpenRows(frame)) {
  const std::vector<Record> stored = pending_.ReadAll();
  rows_.Assign(stored);
  // Normalised just as RecordSession does with the edited and stored records. Otherwise a
  // difference in zero-filling alone would look like an edit in the bytewise merge.
  loaded_ = AsRecorded(stored, frame.Options());
}

bool ChangeSession::RecordSession() {
  const std::vector<Record> edited = AsRecorded(rows_.All(), frame_.Options());
  std::vector<Record> stored;
  MergedSession merged;
  const bool recorded = frame_.RunUnit([&] {
    stored = AsRecorded(pending_.ReadAll(), frame_.Options());
    merged = MergeSession(loaded_, edited, stored);
    // Must come before InitializeFile, which empties the file.
    if (merged.Clashes) frame_.RaiseConflict();
    InitializeFile();
    frame_.ShowMessageLine("RECORDING SESSION");
    frame_.Services().ShowProgress();
    for (const Record& change : merged.Changes) pending_.Insert(change);
  });
  // The merge was made against `stored`, so both move forward together; keeping the old `loaded_`
  // would report the same clash again next time.
  if (merged.Clashes) {
    rows_.Assign(merged.Changes);
    loaded_ = std::move(stored);
  }
  return recorded;
}

void ChangeSession::InitializeFile() {
  frame_.ShowFileActivity("INITIALIZING FILE:", pending_.Name());
  // When the file cannot be created anew, its records are deleted one at a time instead.
  if (!pending_.Recreate()) PurgeFileRecords();
}

void ChangeSession::PurgeFileRecords() {
  frame_.OpenStatusWindow();
  frame_.ShowFileActivity("PURGING FILE:", pending_.Name());
  // Taken before the first deletion, so that the total shown stays fixed while the records go.
  const std::string total = DoubleToText(static_cast<double>(pending_.Count()));
  int count = 0;
  for ([[maybe_unused]] const Record& change : pending_.Matching("")) {
    frame_.Display().Write(StatusRow, 25,
                           Join("Deleting Record ", DoubleToText(++count), " of", total),
                           frame_.Colours().Normal);
    frame_.Services().ShowProgress();
    pending_.Delete();
  }
  frame_.OpenStatusWindow();
}

}  // namespace podesk::changes
