// The part of DefinitionScreen that carries out the actions of the action bar.

#include "records/report_files.h"
#include "reports/setup/definition_screen.h"

namespace podesk::reports {
namespace {

using ReportDefinitionRecord::ByKey;
using ReportDefinitionRecord::ReportKey;

constexpr int LongestSearchText = 10;

// These actions save the entries or run the report with them. The others work on a form that is
// half filled, as when one field is entered to search by.
bool NeedsValidEntries(Action action) {
  return action == Action::Add || action == Action::Change || action == Action::Output;
}

}  // namespace

void DefinitionScreen::Process() {
  // The check has already put the cursor on the field at fault, so GoToFirstField must not follow.
  if (NeedsValidEntries(actions_.Chosen()) && !CheckAllEntries()) return;
  ZeroFillField(Table().FirstField);
  PerformAction();
  GoToFirstField();
}

void DefinitionScreen::PerformAction() {
  switch (const Action action = actions_.Chosen()) {
    case Action::Add: return AddDefinition();
    case Action::Change: return ChangeDefinition();
    case Action::Delete: return DeleteDefinition();
    case Action::Inquire: return Inquire();
    case Action::First:
    case Action::Last: return ShowEnd(action);
    case Action::Next:
    case Action::Prior: return ShowNeighbour(action);
    // Output comes here too: it ends the editor, and the report runs with the buffer that Process
    // has checked.
    default: return Finish();
  }
}

void DefinitionScreen::AddDefinition() {
  // Remembering the new definition lets Change, Delete, Next and Prior go on from it. After a
  // failure the one remembered before stays.
  if (HasReportKey() && Succeeded(saved_.Add(definition_))) remembered_ = {definition_, ByKey};
}

void DefinitionScreen::ChangeDefinition() {
  if (!remembered_ || !remembered_->StillShown) return ShowContinueNotice(NoKeyText);
  // The remembered copy tells which saved definition is meant and the buffer what it becomes. The
  // copy must follow each success, or a second Change would start from values no longer on file.
  if (HasReportKey() && Succeeded(saved_.Change(remembered_->Definition, definition_))) {
    remembered_->Definition = definition_;
  }
}

void DefinitionScreen::DeleteDefinition() {
  // The key on the screen must still be that of the definition last shown. Both are zero-filled
  // first, so a difference in leading fill does not count.
  if (!remembered_ || !remembered_->StillShown ||
      ZeroFillNumber(remembered_->Definition[ReportKey]) !=
          ZeroFillNumber(definition_[ReportKey])) {
    return ShowContinueNotice(NoKeyText);
  }
  // The copy itself is kept, so Next and Prior can still go on from where the deleted definition
  // stood.
  if (Succeeded(saved_.Delete(remembered_->Definition))) remembered_->StillShown = false;
}

void DefinitionScreen::Inquire() {
  const ScreenField& field = ChooseSearchField();
  if (field.KeyNumber < 0) return ShowContinueNotice(NoKeyText);
  // At most ten characters are searched for: "ABCDEFGHIJKL" looks for "ABCDEFGHIJ".
  const std::string_view text = TrimText(definition_[field.Place].substr(0, LongestSearchText));
  if (const auto found = saved_.Find(field.KeyNumber, text)) {
    return ShowDefinitionValues(*found, field.KeyNumber);
  }
  if (remembered_) remembered_->StillShown = false;
  ShowContinueNotice(NotFoundText);
}

void DefinitionScreen::ShowEnd(Action end) {
  // A field that has no key carries a negative number. Inquire refuses it, but here the order
  // falls back to ByKey.
  const int keyNumber = std::max(ChooseSearchField().KeyNumber, ByKey);
  const auto found = end == Action::First ? saved_.First(keyNumber) : saved_.Last(keyNumber);
  if (!found) return ShowContinueNotice(EndOfKeyText(searchLabel_));
  ShowDefinitionValues(*found, keyNumber);
}

void DefinitionScreen::ShowNeighbour(Action direction) {
  if (!remembered_) return ShowContinueNotice(NoKeyText);
  const bool forwards = direction == Action::Next;
  // Goes on in the order in which the definition was found, whatever has been typed since.
  const int keyNumber = remembered_->KeyNumber;
  const auto found = forwards ? saved_.After(keyNumber, remembered_->Definition)
                              : saved_.Before(keyNumber, remembered_->Definition);
  if (found) return ShowDefinitionValues(*found, keyNumber);
  ShowContinueNotice(forwards ? EndOfKeyText(searchLabel_) : StartOfKeyText(searchLabel_));
}

// Takes the first filled field, or the first field of an empty form. Its label is kept for later
// notices about the end or start of the key.
const ScreenField& DefinitionScreen::ChooseSearchField() {
  const ScreenField& field = Table()[FirstFilledField().value_or(Table().FirstField)];
  searchLabel_ = TrimText(field.Label);
  return field;
}

bool DefinitionScreen::HasReportKey() {
  const bool blank = IsBlank(definition_[ReportKey]);
  if (blank) ShowContinueNotice(Join("INVALID ", TrimText(Table().Fields.front().Label)));
  return !blank;
}

// A conflict counts as a failure but brings up no notice here.
bool DefinitionScreen::Succeeded(Status status) {
  if (status != Status::Ok && status != Status::Conflict)
    ShowContinueNotice(FileStatusText(status));
  return status == Status::Ok;
}

void DefinitionScreen::ShowContinueNotice(std::string_view message) {
  ShowMessageAndWait(Owner(), message, "<ENTER> = Continue ");
}

}  // namespace podesk::reports
