/*
 * Supplies what the maintenance forms share: key bindings, painting, moving entries to and from
 * records, and messages. Derived forms fill in the actions behind Process and Finish, and get
 * their data through UnpackRecordFields and PackRecordFields.
 */
#include "codes/maintenance_form.h"

namespace podesk::codes {

MaintenanceForm::MaintenanceForm(Frame& frame, MaintenanceScreen& screen)
    : FormEditor(frame, screen.Table, screen.Entries), screen_(screen) {
  Bind(Key::F1, [this] { Process(); });
  Bind(Key::F2, [this] { Clear(); });
  Bind(Key::Esc, [this] { Finish(); });
  Bind(Key::HotKey, [this] { ZoomCurrentField(static_cast<int>(screen_.Number)); });
  Ignore({Key::F3, Key::F4, Key::F5, Key::F6, Key::F9, Key::F10});
}

void MaintenanceForm::UnpackRecordFields(const Record& record) {
  screen_.Entries = record;
  ShowFields();
}

void MaintenanceForm::Clear() {
  // An empty record goes through the virtual path as well, so a derived form also resets what it
  // shows beside the fields.
  UnpackRecordFields({});
  GoToFirstField();
}

void MaintenanceForm::Paint() {
  PaintHeading(screen_.Title);
  PaintGroupBoxes();
  PaintLabels();
  for (const ScreenField& field : Table().Fields) {
    // A field that continues another has no label of its own.
    if (field.Continues) continue;
    // Starts one column early because of the leading space: with a label column of 10, the space
    // stands in 9 and the label begins in 10.
    Owner().Display().Write(field.Row, field.LabelColumn - 1, Join(' ', field.Label, ':'),
                            Owner().Colours().Reverse);
  }
  ShowStatusLines(Owner(), "<F1> = Process, <F2> = Clear Screen, <Esc> = Return to Menu");
}

// Fields before `firstField` keep what `record` already holds, which is how a form protects parts
// of a stored record.
Record MaintenanceForm::PackRecordFields(Record record, int firstField) const {
  for (int field = firstField; field <= Table().LastField(); ++field) {
    record.Set(Table()[field].Place, Entries()[Table()[field].Place]);
  }
  return record;
}

void MaintenanceForm::ShowMessage(std::string_view message) {
  const SavedScreen saved(Owner().Display());
  Owner().ShowMessageLine(MessageWithPrompt(message, "Press <ENTER> to continue ."));
  Owner().Services().SoundAttentionTone();
  Owner().Services().WaitForKey();
}

// A conflict counts as failure too, though it brings no second message.
bool MaintenanceForm::Succeeded(Status status) {
  // The frame has already spoken of a conflict.
  if (status != Status::Ok && status != Status::Conflict) ShowMessage(FileStatusText(status));
  return status == Status::Ok;
}

}  // namespace podesk::codes
