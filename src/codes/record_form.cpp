#include "codes/record_form.h"

#include "platform/terminal/glyphs.h"

namespace podesk::codes {
namespace {

ActionBar CentredBar(const std::vector<std::string>& actions) {
  std::string line;
  for (const std::string& action : actions) line += Join(' ', action, ' ');
  return {actions, CentreOffset(Screen::Columns, line), Action::Inquire};
}

}  // namespace

RecordForm::RecordForm(Frame& frame, MaintenanceScreen& screen, SlotFile file,
                       const std::vector<std::string>& actions)
    : MaintenanceForm(frame, screen),
      file_(file),
      actionBar_(CentredBar(actions)),
      keyField_(Table().FirstField) {
  UseActionBar(actionBar_);
  Paint();
  UseKeyOf(keyField_);
}

void RecordForm::Process() {
  GoToFirstField();
  switch (actionBar_.Chosen()) {
    case Action::Add: return Add();
    case Action::Change: return Change();
    case Action::Delete: return Delete();
    case Action::Inquire: return Inquire();
    case Action::First: return Browse(Operation::GetFirst);
    case Action::Last: return Browse(Operation::GetLast);
    case Action::Next: return Browse(Operation::GetNext);
    case Action::Prior: return Browse(Operation::GetPrevious);
    default: return ShowMessage("INVALID ACTION CODE");
  }
}

void RecordForm::Clear() {
  showsCurrent_ = false;
  MaintenanceForm::Clear();
}

void RecordForm::Add() {
  if (!Owner().CheckWriteAccess()) return;
  if (IsBlank(Text(keyField_))) return ShowMessage("BAD " + KeyField().Label);
  const auto record = RecordToStore(Record(file_.Layout().RecordLength));
  if (record && Succeeded(file_.TryInsert(*record))) Clear();
}

void RecordForm::Change() {
  if (!Owner().CheckWriteAccess() || !CheckRecordShown()) return;
  const auto record = RecordToStore(file_.Current());
  if (record && Succeeded(file_.TryUpdate(*record))) Clear();
}

void RecordForm::Delete() {
  if (Owner().CheckWriteAccess() && CheckRecordShown() && Succeeded(file_.TryDelete())) Clear();
}

// Once its name is typed over, the screen no longer shows the record that was read.
bool RecordForm::CheckRecordShown() {
  const TextField name = Table()[Table().FirstField].Place;
  const bool shown = showsCurrent_ && Entries()[name] == file_.Current()[name];
  if (!shown) ShowMessage(NotFoundText);
  return shown;
}

void RecordForm::Inquire() {
  const int field = FirstFilledField().value_or(Table().FirstField);
  if (Table()[field].KeyNumber < 0) return ShowMessage(NoKeyText);
  UseKeyOf(field);
  showsCurrent_ = false;
  // Numbers are stored with leading zeros, which the user need not type.
  if (!FindByPrefix(Text(field)) && !FindByPrefix(CodeIn(field))) return ShowMessage(NotFoundText);
  ShowCurrentRecord();
}

bool RecordForm::FindByPrefix(std::string_view key) {
  return file_.Get(Operation::GetGreaterOrEqual, KeyField().KeyNumber, key) == Status::Ok &&
         file_.CurrentKey().starts_with(TrimText(key));
}

void RecordForm::Browse(Operation operation) {
  const Status status = file_.Get(operation, KeyField().KeyNumber);
  const std::string_view label = TrimText(KeyField().Label);
  if (status == Status::EndOfFile && operation == Operation::GetNext) {
    ShowMessage(EndOfKeyText(label));
  } else if (status == Status::EndOfFile && operation == Operation::GetPrevious) {
    ShowMessage(StartOfKeyText(label));
  } else if (Succeeded(status)) {
    ShowCurrentRecord();
  }
}

void RecordForm::ShowCurrentRecord() {
  showsCurrent_ = true;
  UnpackRecordFields(file_.Current());
}

void RecordForm::UseKeyOf(int field) {
  const auto mark = [this](char marker, ColourPair colours) {
    Owner().Display().Write(KeyField().Row, KeyField().LabelColumn - 1, marker, colours);
  };
  mark(' ', Owner().Colours().Reverse);
  keyField_ = field;
  mark(Glyph::PointRight, Owner().Colours().Highlight);
}

}  // namespace podesk::codes
