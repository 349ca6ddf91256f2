#include "codes/options_form.h"

#include "records/control.h"

namespace podesk::codes {
namespace {

// Leaves the record current in its file, so that a save notices another user's change.
Record ReadOptions(Frame& frame) {
  const SlotFile control = frame.File(Slot::Control);
  const Record* options = control.Find(OrderOptionsRecord::Id);
  if (options == nullptr && frame.HasWriteAccess()) {
    // A duplicate means that another user has just done the same.
    static_cast<void>(control.TryInsert(Control::BlankRecord(OrderOptionsRecord::Id)));
    options = control.Find(OrderOptionsRecord::Id);
  }
  return options != nullptr ? *options : Record();
}

}  // namespace

OptionsForm::OptionsForm(Frame& frame, MaintenanceScreen& screen) : MaintenanceForm(frame, screen) {
  Paint();
  UnpackRecordFields(ReadOptions(frame));
}

void OptionsForm::Process() {
  if (const auto badField = CheckOptionLetters(Entries())) {
    Refuse();
    GoTo(*badField);
    return;
  }
  if (!Owner().CheckWriteAccess()) return;
  const Record options =
      PackRecordFields(Control::BlankRecord(OrderOptionsRecord::Id), Table().FirstField);
  if (!Succeeded(Owner().File(Slot::Control).TryUpdate(options))) return;
  Owner().Services().Area().Write(Shared::MenuStartState, MenuStart::OptionsChanged);
  GoToFirstField();
}

}  // namespace podesk::codes
