/*
 * Lets the user fill in, look up and save report definitions, or run the report with one. The
 * caller's record is the buffer for it all: the fields edit it, a definition that is shown
 * overwrites it, and the report runs with what it holds at the end. An entry is checked when the
 * cursor leaves its last field, and the whole form again before it is saved or run. The definition
 * last shown is remembered apart from the buffer, as the actions need its old values.
 */
#include "reports/setup/definition_screen.h"

#include "records/inventory.h"
#include "records/report_files.h"
#include "reports/setup/definition_rules.h"

namespace podesk::reports {
namespace {

constexpr std::string_view KeyHelp =
    "<F1>=Process, <F2>=Clear Screen, <F9>-<F10>=Select Action, <Esc>=Return to Menu";
constexpr std::string_view OpenBeginningText = "<< FIRST >>", OpenEndingText = "<< LAST >>";

ActionBar MakeActionBar() {
  ActionBar bar({"Add", "Change", "Delete", "Inquire", "First", "Last", "Next", "Prior"}, 7,
                Action::Add);
  bar.Add("Output", 65);
  // The value of an action is also its letter. Output is thus the choice on opening.
  bar.SelectActionByLetter(static_cast<char>(Action::Output));
  return bar;
}

}  // namespace

DefinitionScreen::DefinitionScreen(Frame& frame, const DefinitionForm& form,
                                   const SavedDefinitions& saved, Record& definition)
    : FormEditor(frame, form.Table, definition),
      form_(form),
      saved_(saved),
      definition_(definition),
      actions_(MakeActionBar()) {
  // Done in the body, since the action bar does not exist yet while the base class is being
  // constructed.
  UseActionBar(actions_);
  WrapAtEnd();
  BindKeys();
}

bool DefinitionScreen::EditReportDefinition(const std::optional<Record>& chosen) {
  // Clears first in either case, so nothing remembered from an earlier use can be changed or
  // deleted.
  ClearScreen();
  if (chosen) ShowDefinitionValues(*chosen, ReportDefinitionRecord::ByKey);
  // Starts at the first value that begins with "!", so a saved definition opens where an answer is
  // due.
  return Run(FirstAskedField(form_, definition_).value_or(Table().FirstField)) != Key::Esc;
}

void DefinitionScreen::BindKeys() {
  Bind({Key::Down, Key::Right}, [this] { CheckAndGoOn(); });
  Bind(Key::PgDn, [this] {
    // When the entry is refused, the cursor has already been sent to the fault and must stay
    // there.
    if (CheckCurrentEntry()) GoToGroup(+1);
  });
  Bind(Key::End, [this] {
    if (CheckCurrentEntry()) GoTo(form_.Entries.back().FirstField);
  });
  // In the month of a blank date F1 leaves the date open and moves on. Anywhere else it carries
  // out the chosen action.
  Bind(Key::F1, [this] { IsAtBlankDate(CurrentField()) ? CheckAndGoOn() : Process(); });
  Bind(Key::F2, [this] {
    ClearScreen();
    GoToFirstField();
  });
  Ignore({Key::F3, Key::F4, Key::F5, Key::F6, Key::F7, Key::F8});
  Bind(Key::Esc, [this] { Finish(); });
}

void DefinitionScreen::ClearScreen() {
  // Assigns to the caller's record through the reference, so the editor's fields are blank as
  // well.
  definition_ = form_.BlankDefinition();
  remembered_.reset();
  PaintDefinitionScreen();
}

void DefinitionScreen::PaintDefinitionScreen() {
  Screen& screen = Owner().Display();
  PaintHeading("");
  screen.Write(2, NearestInteger((Screen::Columns - Length(form_.Title)) / 2.0), form_.Title,
               Owner().Colours().Reverse);
  for (const auto& [text, row, column] : form_.Captions) {
    screen.Write(row, column, text, Owner().Colours().Accent);
  }
  PaintGroupBoxes();
  PaintLabels();
  ShowStatusLines(Owner(), KeyHelp);
}

void DefinitionScreen::ShowDefinitionValues(const Record& definition, int keyNumber) {
  definition_ = definition;
  // A separate copy: typing changes the buffer alone, and Change can still name the definition as
  // it was saved.
  remembered_ = {definition, keyNumber};
  PaintDefinitionScreen();
  ShowKeyMarkers(keyNumber);
  for (const DefinitionEntry& entry : form_.Entries) ShowCheckedEntry(entry);
}

void DefinitionScreen::ShowEntry(const DefinitionEntry& entry) {
  Screen& screen = Owner().Display();
  const ScreenField& first = Table()[entry.FirstField];
  if (entry.IsBound()) {
    // Wipes out "<< FIRST >>", which may be wider than the field. At 11 characters it also covers
    // the shorter "<< LAST >>". The slashes and fields must be drawn after this.
    screen.Blank(first.Row, first.Column, Length(OpenBeginningText), Owner().Colours().Normal);
  }
  if (entry.IsDate) screen.Write(first.Row, first.Column, "  /  /", Owner().Colours().Accent);
  for (int field = entry.FirstField; field <= entry.LastField; ++field) DrawField({1, field});
}

// As ShowEntry, but a bound that was left open says so.
void DefinitionScreen::ShowCheckedEntry(const DefinitionEntry& entry) {
  ShowEntry(entry);
  if (!entry.IsBound() || !IsBlank(definition_[entry.Place])) return;
  const ScreenField& first = Table()[entry.FirstField];
  Owner().Display().Write(first.Row, first.Column,
                          entry.Kind == EntryKind::Beginning ? OpenBeginningText : OpenEndingText,
                          Owner().Colours().Normal);
}

bool DefinitionScreen::IsBlankDate(const DefinitionEntry& entry) const {
  return entry.IsDate && IsBlank(definition_[entry.Place]);
}

bool DefinitionScreen::IsAtBlankDate(int field) const {
  const DefinitionEntry& entry = form_.EntryOf(field);
  return field == entry.FirstField && IsBlankDate(entry);
}

// Shows the plain fields in place of an open bound's text. Going backwards into a blank date leads
// to its month, the one field from which a key can pass the whole date.
int DefinitionScreen::ArriveAt(int field) {
  const DefinitionEntry& entry = form_.EntryOf(field);
  ShowEntry(entry);
  const bool backwards = LastKey() == Key::Up || LastKey() == Key::Left;
  return backwards && IsBlankDate(entry) ? entry.FirstField : field;
}

int DefinitionScreen::LeaveField(int field, FieldVisit /*visit*/) {
  const DefinitionEntry& entry = form_.EntryOf(field);
  if (IsAtBlankDate(field) && !TypedCharacter(LastKey())) {
    const bool staysOpen = LastKey() == Key::Right || LastKey() == Key::F1;
    if (!staysOpen) definition_.Set(entry.Place, Owner().Common().ProcessingDate);
    // Skips the day and year. For a blank date in fields 5 to 7, Enter fills in the processing
    // date and Right leaves it blank; both then check the entry and go on to field 8.
    field = entry.LastField;
  }
  // Within a date the cursor moves on unchecked, as the parts make sense only together.
  if (field != entry.LastField) return field + 1;
  return CheckEntry(entry).value_or(field + 1);
}

std::optional<int> DefinitionScreen::CheckEntry(const DefinitionEntry& entry,
                                                std::optional<std::string_view> today) {
  const int field = entry.FirstField;
  std::optional<int> fault;
  if (entry.IsBound()) {
    fault = CheckRangeBound(form_, entry, definition_, today);
  } else if (entry.IsOption()) {
    SetText(field, UpperCase(Text(field)));
    if (!IsOptionLetter(entry.Kind, Text(field).front())) fault = field;
  } else if (entry.Kind == EntryKind::Location && !CheckLocation(field)) {
    fault = field;
  }
  // Drawn after the check, which may have zero-filled or capitalised the value, and drawn even
  // when it is refused.
  ShowCheckedEntry(entry);
  if (fault) Refuse();
  return fault;
}

bool DefinitionScreen::CheckLocation(int field) {
  const ScreenField& place = Table()[field];
  const auto showBeside = [&](std::string_view text, ColourPair colours) {
    Owner().Display().Write(place.Row, place.Column + place.Place.Length + 2,
                            FitText(text, LocationName::Description.Length), colours);
  };
  // A location still to be asked for is not looked up. Writing blanks beside it removes the name
  // of an earlier one.
  if (IsAsked(Text(field))) {
    showBeside("", Owner().Colours().Normal);
    return true;
  }
  SetText(field, CodeIn(field));
  const Record* location = Owner().File(SetupLocationNames).Find(Text(field));
  if (location != nullptr) {
    showBeside((*location)[LocationName::Description], Owner().Colours().Normal);
  } else {
    showBeside("-Not on file-", Owner().Colours().Accent);
  }
  return location != nullptr;
}

bool DefinitionScreen::CheckCurrentEntry() {
  const auto fault = CheckEntry(form_.EntryOf(CurrentField()));
  if (fault) GoTo(*fault);
  return !fault;
}

bool DefinitionScreen::CheckAllEntries() {
  std::optional<std::string_view> today;
  std::optional<int> fault;
  if (actions_.Chosen() == Action::Output) {
    // Given only for a run. When a definition is saved, "@" stands for no day yet and cannot be
    // compared.
    today = Owner().Common().ProcessingDate;
    fault = FirstAskedField(form_, definition_);
    // A report cannot run while a value is still to be asked for, though such a definition can be
    // saved.
    if (fault) Refuse();
  }
  for (const DefinitionEntry& entry : form_.Entries) {
    // Stops checking at the first fault, so the tone sounds once and the cursor goes to the
    // earliest entry refused.
    if (!fault) fault = CheckEntry(entry, today);
  }
  if (fault) GoTo(*fault);
  return !fault;
}

}  // namespace podesk::reports
