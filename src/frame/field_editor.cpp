#include "frame/field_editor.h"

#include <algorithm>
#include <utility>

#include "common/dates.h"
#include "common/numbers.h"
#include "common/zoom_window.h"

namespace podesk {

FieldEditor::FieldEditor(Frame& frame, const FieldTable& table, int rowCount,
                         BackspaceStyle backspace)
    : frame_(frame),
      table_(table),
      rowCount_(rowCount),
      line_(backspace),
      cursor_{1, table.FirstField} {
  Bind(Key::Enter, [this] { CheckAndGoOn(); });
  Bind(Key::Right, [this] { GoOn(); });
  Bind(Key::Left, [this] { GoBack(); });
}

Key FieldEditor::Run(int field) {
  lastKey_ = Key::Unknown;
  GoTo({1, field});
  return Resume();
}

Key FieldEditor::Resume() {
  finished_ = false;
  while (!finished_) HandleKey(AwaitKey());
  return lastKey_;
}

Key FieldEditor::AwaitKey() {
  Screen& screen = frame_.Display();
  const SavedScreen plain(screen);
  HighlightCurrent();
  const auto [row, column] = PlaceOf(cursor_);
  screen.ShowCursor(row, column + line_.Offset());
  return frame_.Services().ReadKey();
}

void FieldEditor::HandleKey(Key key) {
  lastKey_ = key;
  if (const auto bound = keys_.find(key); bound != keys_.end()) return bound->second();

  std::string text = Text(cursor_.Field);
  const LineEditor::Outcome outcome = line_.Apply(key, text);
  if (outcome == LineEditor::Outcome::NotHandled && !IsAltLetter(key)) return Refuse();
  filled_ = outcome == LineEditor::Outcome::Filled;
  if (filled_ || outcome == LineEditor::Outcome::Edited) {
    const Record before = Buffer(cursor_.Row);
    SetText(cursor_.Field, text);
    TakeTyping(cursor_.Field, before);
    Edited(cursor_.Field);
  }
  if (filled_) CheckAndGoOn();
}

void FieldEditor::Bind(std::initializer_list<Key> keys, const std::function<void()>& handler) {
  for (const Key key : keys) Bind(key, handler);
}

void FieldEditor::Guard(std::initializer_list<Key> keys, const std::function<bool()>& mayGo) {
  for (const Key key : keys) {
    keys_[key] = [mayGo, acts = std::move(keys_.at(key))] {
      if (mayGo()) acts();
    };
  }
}

void FieldEditor::Ignore(std::initializer_list<Key> keys) {
  Bind(keys, [] {});
}

void FieldEditor::BindBrowseKeys(std::function<bool(int, FieldVisit)> browse) {
  Bind({Key::F7, Key::F8}, [this, browse = std::move(browse)] {
    const FieldCursor picked{cursor_.Row, UnitOf(cursor_.Field)};
    const std::int64_t rowNumber = RowNumber(picked.Row);
    const std::vector<Record> page = PageRows();
    fromFile_.clear();
    const bool passed =
        browse(cursor_.Field, Visit(lastKey_ == Key::F7 ? Browse::Previous : Browse::Next));
    // A step that changed nothing and filled nothing from a file, as in a field that has no codes
    // to step through, leaves the field to whoever held it, and whatever it owes still owed.
    if (passed && fromFile_.empty() && PageRows() == page) return line_.Restart();
    marks_.Touch(rowNumber);
    TakeChecksWriting(page, picked);
    // What the user stepped to is picked, and so the user's, and in order with whatever its check
    // wrote. A code that its check refuses is neither.
    for (int part = 0; part < PartCount(picked.Field); ++part) {
      marks_.Type({rowNumber, picked.Field + part});
    }
    if (passed) {
      marks_.Settle({rowNumber, picked.Field});
    } else {
      MarkRefused({rowNumber, picked.Field});
    }
    line_.Restart();
  });
}

void FieldEditor::ShowFields() {
  for (int row = 1; row <= rowCount_; ++row) ShowRow(row);
}

void FieldEditor::ShowRow(int row) {
  for (int field = table_.FirstField; field <= table_.LastField(); ++field) DrawField({row, field});
}

void FieldEditor::DrawField(FieldCursor cursor) {
  const ScreenField& field = table_[cursor.Field];
  if (field.Skipped) return;
  const auto [row, column] = PlaceOf(cursor);
  std::string_view text = Buffer(cursor.Row)[field.Place];
  if (field.Type == FieldType::Decimal) {
    // A right-aligned number gives up its leading blanks before any of its digits.
    while (text.starts_with(' ') && Length(TrimText(text)) > field.ShownWidth()) {
      text.remove_prefix(1);
    }
  }
  frame_.Display().Write(row, column, FitText(text, field.ShownWidth()), frame_.Colours().Normal);
}

void FieldEditor::HighlightCurrent() {
  const auto [row, column] = PlaceOf(cursor_);
  frame_.Display().Write(row, column, Text(cursor_.Field), frame_.Colours().Reverse);
}

FieldVisit FieldEditor::Visit(Browse browse) const {
  return {.Browsing = browse, .Typed = filled_ || line_.Offset() > 0, .Late = late_};
}

ScreenPlace FieldEditor::PlaceOf(FieldCursor cursor) const {
  const ScreenField& field = table_[cursor.Field];
  return {field.Row + cursor.Row - 1, field.Column};
}

std::string FieldEditor::Text(int field) {
  const TextField place = table_[field].Place;
  return FitText(Buffer(cursor_.Row)[place], place.Length);
}

void FieldEditor::SetText(int field, std::string_view text) {
  Buffer(cursor_.Row).Set(table_[field].Place, text);
  DrawField({cursor_.Row, field});
}

int FieldEditor::PartCount(int field) const {
  if (table_[field].Type == FieldType::DateMonth) return DateFieldCount;
  return table_[field].Type == FieldType::AccountFirst ? 2 : 1;
}

std::string FieldEditor::Value(int field) { return ValueIn(Buffer(cursor_.Row), field); }

std::string FieldEditor::ValueIn(const Record& row, int field) const {
  std::string value;
  for (int part = 0; part < PartCount(field); ++part) {
    const TextField place = table_[field + part].Place;
    value += FitText(row[place], place.Length);
  }
  return value;
}

int FieldEditor::SpreadText(int field, std::string_view text) {
  const std::string copy(text);  // The text may lie in the buffer that is being filled.
  for (text = copy;; ++field) {
    SetText(field, text);
    const int length = table_[field].Place.Length;
    if (Length(text) <= length || field == table_.LastField()) return field;
    text.remove_prefix(length);
  }
}

std::string FieldEditor::StoredForm(int field, std::string_view value) const {
  std::string code;
  for (int part = 0; part < PartCount(field); ++part) {
    const int length = table_[field + part].Place.Length;
    code += ZeroFillNumber(value.substr(0, length));
    value.remove_prefix(std::min<std::size_t>(length, value.size()));
  }
  return code;
}

std::string FieldEditor::CodeIn(int field) { return StoredForm(field, Value(field)); }

void FieldEditor::ZeroFillField(int field) {
  if (!IsZeroOrBlank(Text(field))) SetText(field, ZeroFillNumber(Text(field)));
}

bool FieldEditor::StoreNumberInField(int field, double value) {
  const auto text = RoundedTextWithin(value, table_[field].Place.Length);
  if (text) {
    SetText(field, *text);
  } else {
    Refuse();
  }
  return text.has_value();
}

bool FieldEditor::StoreNumberFromFile(int field, double value) {
  const bool same = NumberValue(Text(field)) == value;
  if (!same && !StoreNumberInField(field, value)) return false;
  FilledFromFile(field);
  return !same;
}

bool FieldEditor::CheckDateField(int monthField) {
  const auto parts = {monthField, monthField + 1, monthField + 2};
  for (const int part : parts) SetText(part, ZeroPadNumber(Text(part), 2));
  if (Date::FromText(Text(monthField) + Text(monthField + 1) + Text(monthField + 2))) {
    marks_.Settle({RowNumber(cursor_.Row), monthField});
    return true;
  }

  const SavedScreen plain(frame_.Display());
  for (const int part : parts) {
    const auto [row, column] = PlaceOf({cursor_.Row, part});
    frame_.Display().PaintCells(row, column, 2, frame_.Colours().SecondAccent);
  }
  Refuse();
  Runtime& runtime = frame_.Services();
  runtime.Pause(std::chrono::milliseconds(runtime.Area().Read(Shared::SharedWord22)));
  return false;
}

FieldEditor::Leaving FieldEditor::LeaveChecked() {
  const FieldCursor left = cursor_;
  const std::int64_t rowNumber = RowNumber(left.Row);
  const int unit = UnitOf(left.Field);
  const int unitEnd = unit + PartCount(unit) - 1;
  const bool wraps = wrapsAtEnd_ || filled_;
  // What leaving a blank row fills in is only a default, until the user types into the row.
  const bool blankRow = Buffer(left.Row).IsBlank();
  if (blankRow) marks_.ForgetRow(rowNumber);
  const std::vector<Record> page = PageRows();
  fromFile_.clear();
  const int next = LeaveField(left.Field, Visit());
  if (blankRow && !Buffer(left.Row).IsBlank()) marks_.PassOver(rowNumber);
  // A check that has filled the fields up to the very last is as good as typing them full.
  GoOnTo(next, wraps || next > left.Field + 1);
  TakeChecksWriting(page, {left.Row, unit});
  // Arriving behind a date checks the date, and a wrong one calls the cursor back into it.
  const bool calledBack = redirected_ && cursor_.Row == left.Row && cursor_.Field <= unitEnd;
  if (next <= left.Field || calledBack) {
    // A late check that refuses puts back the marks as they were.
    if (!late_) MarkRefused({rowNumber, unit});
    return Leaving::Failed;
  }
  if (next <= unitEnd) return Leaving::WentOn;
  marks_.Settle({rowNumber, unit});
  return Leaving::Passed;
}

void FieldEditor::MarkRefused(FieldPlace unit) {
  for (int part = 0; part < PartCount(unit.Field); ++part) {
    marks_.GiveToCheck({unit.RowNumber, unit.Field + part});
  }
  // A name that finds nothing is as refused as a code, though typing one owes nothing.
  if (OwesCheck(unit.Field) || table_[unit.Field].NamesCode) marks_.Owe(unit, Debt::Refused);
}

void FieldEditor::GoOnTo(int field, bool wraps) {
  const FieldCursor target{cursor_.Row, field};
  if (wraps && !Enterable(target, +1)) return GoToFirstField();
  GoTo(target);
}

void FieldEditor::Arrive(FieldCursor target, int direction) {
  auto found = Enterable(target, direction);
  if (!found) found = Enterable(target, -direction);
  cursor_ = found.value_or(cursor_);
  line_.Restart();
  filled_ = false;
  const int arrived = cursor_.Field;
  cursor_.Field = ArriveAt(arrived);
  redirected_ = cursor_.Field != arrived;
}

// The first field at or beyond `cursor` that can be entered, going on from row to row.
std::optional<FieldCursor> FieldEditor::Enterable(FieldCursor cursor, int direction) {
  const int perRow = static_cast<int>(table_.Fields.size());
  const int end = rowCount_ * perRow;
  int index = (cursor.Row - 1) * perRow + cursor.Field - table_.FirstField;
  index = direction > 0 ? std::max(index, 0) : std::min(index, end - 1);
  for (; index >= 0 && index < end; index += direction) {
    cursor = {index / perRow + 1, index % perRow + table_.FirstField};
    if (CanEnter(cursor)) return cursor;
  }
  return std::nullopt;
}

void FieldEditor::ZoomField(int field, std::string_view zoomName, bool spreads) {
  ZoomOptions options;
  if (table_[field].Type == FieldType::AccountFirst) {
    options.DataFile = frame_.Entry(Slot::Chart).SlotFileName;
  }
  const auto pick = ZoomLookup(frame_.Services(), zoomName, Value(field), options);
  if (!pick || pick->empty()) return;
  TakePick(table_[field].NamesCode ? field - 1 : field,
           spreads ? *pick : FitText(*pick, table_[field].Place.Length));
}

void FieldEditor::ZoomCurrentField(int screenNumber) {
  int field = cursor_.Field;
  if (table_[field].Continues && table_[field - 1].Type == FieldType::AccountFirst) --field;
  ZoomField(field, ZoomName(screenNumber, field));
}

void FieldEditor::TakePick(int field, std::string_view pick) {
  const Record before = Buffer(cursor_.Row);
  cursor_.Field = SpreadText(field, pick);
  TakeTyping(cursor_.Field, before);
  Edited(cursor_.Field);
  CheckAndGoOn();
}

std::string FieldEditor::ZoomName(int screenNumber, int field) const {
  return Join(frame_.ProgramName(), "000", ZeroPadNumber(screenNumber, 3), ZeroPadNumber(field, 3));
}

bool FieldEditor::CheckTypedFields() {
  // The checks run as if Enter had been pressed; the key that asked for them stays the last.
  const Key asked = std::exchange(lastKey_, Key::Enter);
  late_ = true;
  const bool passed = RunOwedChecks();
  late_ = false;
  lastKey_ = asked;
  return passed;
}

bool FieldEditor::RunOwedChecks() {
  while (const auto owed = marks_.FirstOwed()) {
    const int unit = owed->Unit.Field;
    cursor_ = {ShowRowNumber(owed->Unit.RowNumber), unit};
    // Back to what it held, if only in another form, the field takes that form again.
    const bool typed = owed->Why == Debt::Typed;
    const bool back = typed && StoredForm(unit, Value(unit)) == StoredForm(unit, owed->Before);
    if (back && Value(unit) != owed->Before) SpreadText(unit, owed->Before);
    // A check that reads what has changed since is owed however the field itself stands, and so
    // it runs as Enter would, defaults included.
    late_ = owed->Why != Debt::Stale;
    if (!back && !Buffer(cursor_.Row).IsBlank() && !RunLateCheck(unit)) return false;
    marks_.Settle(owed->Unit);
  }
  return true;
}

// Whatever else the check fills in, the fields that the user typed into on the page keep what they
// held. A check that refuses leaves the whole page as it found it: what its failure path blanked or
// filled would otherwise be saved by the next writing key.
bool FieldEditor::RunLateCheck(int unit) {
  const FieldCursor checked{cursor_.Row, unit};
  const std::vector<Record> page = PageRows();
  const BuyerMarks before = marks_;

  line_.Restart();
  filled_ = false;
  Leaving leaving = Leaving::WentOn;
  for (int part = 0; part < PartCount(unit) && leaving == Leaving::WentOn; ++part) {
    leaving = LeaveChecked();
  }

  const FieldCursor stop = cursor_;
  if (leaving == Leaving::Failed) {
    RestorePage(page);
    marks_ = before;
  } else {
    PutBackTyped(page, before, checked);
  }
  cursor_ = stop;
  return leaving != Leaving::Failed;
}

// A name's search gives the code with the name, so that code is as much its own as the name.
void FieldEditor::PutBackTyped(const std::vector<Record>& page, const BuyerMarks& before,
                               FieldCursor checked) {
  const bool names = table_[checked.Field].NamesCode;
  for (int row = 1; row <= rowCount_; ++row) {
    for (int field = table_.FirstField; field <= table_.LastField(); ++field) {
      const int unit = UnitOf(field);
      const bool own =
          row == checked.Row && (unit == checked.Field || (names && unit == checked.Field - 1));
      if (own || !before.IsTyped({RowNumber(row), field})) continue;
      marks_.Type({RowNumber(row), field});
      const std::string_view text = page[row - 1][table_[field].Place];
      if (Buffer(row)[table_[field].Place] == text) continue;
      cursor_ = {row, field};
      SetText(field, text);
      Edited(field);
    }
  }
}

std::vector<Record> FieldEditor::PageRows() {
  std::vector<Record> rows;
  rows.reserve(rowCount_);
  for (int row = 1; row <= rowCount_; ++row) rows.push_back(Buffer(row));
  return rows;
}

void FieldEditor::RestorePage(const std::vector<Record>& page) {
  for (int row = 1; row <= rowCount_; ++row) {
    const Record& before = page[row - 1];
    if (Buffer(row) == before) continue;
    std::vector<int> changed;
    for (int field = table_.FirstField; field <= table_.LastField(); ++field) {
      if (Buffer(row)[table_[field].Place] != before[table_[field].Place]) changed.push_back(field);
    }
    Buffer(row) = before;
    ShowRow(row);
    for (const int field : changed) {
      cursor_ = {row, field};
      Edited(field);
    }
  }
}

// A field that a check changed is the check's from then on, so that a later check may write it
// again as Enter would; so is one into which it wrote what a file holds, even where that reads as
// before, unless something wrote over it again. Only the form that a field's own value takes,
// zero-filled or as a number, leaves it the user's, and so does the code that was checked, found as
// it stands. A name search's text, though, gives way to the name found.
//
// A field that its own check refused holds nothing of the buyer's, and another check that writes
// into it settles what it owes.
void FieldEditor::TakeChecksWriting(const std::vector<Record>& page, FieldCursor checked) {
  const auto fromFile = std::exchange(fromFile_, {});
  for (int row = 1; row <= rowCount_; ++row) {
    for (int field = table_.FirstField; field <= table_.LastField(); ++field) {
      const FieldPlace at{RowNumber(row), field};
      const TextField place = table_[field].Place;
      const std::string_view before = page[row - 1][place];
      const std::string_view now = Buffer(row)[place];
      const bool changed = before != now && !IsFormOf(field, before, now);
      const bool own = row == checked.Row && UnitOf(field) == checked.Field;
      const auto found = fromFile.find(at);
      const bool filled =
          found != fromFile.end() && found->second == now && (!own || table_[field].NamesCode);
      if (!changed && !filled) continue;
      marks_.GiveToCheck(at);
      const FieldPlace unit{at.RowNumber, UnitOf(field)};
      if (!own && marks_.Owes(unit, Debt::Refused)) marks_.Settle(unit);
    }
    OweChecksThatRead(row, page[row - 1]);
  }
}

void FieldEditor::OweChecksThatRead(int row, const Record& before) {
  for (int field = table_.FirstField; field <= table_.LastField(); ++field) {
    const std::optional<int> reader = ReaderOf(field);
    const TextField place = table_[field].Place;
    if (reader && ZeroFillNumber(before[place]) != ZeroFillNumber(Buffer(row)[place])) {
      marks_.Owe({RowNumber(row), *reader}, Debt::Stale);
    }
  }
}

void FieldEditor::OweAlong(std::int64_t rowNumber, int field) {
  const int unit = UnitOf(field);
  if (marks_.Owes({RowNumber(cursor_.Row), unit})) marks_.Owe({rowNumber, unit}, Debt::Stale);
}

void FieldEditor::FilledFromFile(int field) {
  fromFile_[{RowNumber(cursor_.Row), field}] = Buffer(cursor_.Row)[table_[field].Place];
}

void FieldEditor::FilledFromFile(TextField place) {
  for (int field = table_.FirstField; field <= table_.LastField(); ++field) {
    const TextField own = table_[field].Place;
    if (own.Position >= place.Position && own.End() <= place.End()) FilledFromFile(field);
  }
}

bool FieldEditor::IsFormOf(int field, std::string_view value, std::string_view form) const {
  if (ZeroFillNumber(value) == form) return true;
  return table_[field].Type == FieldType::Decimal && !IsBlank(value) &&
         NumberValue(value) == NumberValue(form);
}

void FieldEditor::ForgetTypedFields() { marks_.Clear(); }

void FieldEditor::TakeTyping(int field, const Record& before) {
  const std::int64_t rowNumber = RowNumber(cursor_.Row);
  for (int each = table_.FirstField; each <= table_.LastField(); ++each) {
    const TextField place = table_[each].Place;
    if (each == field || before[place] != Buffer(cursor_.Row)[place]) {
      marks_.Type({rowNumber, each});
    }
  }
  marks_.Touch(rowNumber);
  const int unit = UnitOf(field);
  // A name typed anew, or cleared, is the buyer's again, however its search refused the last.
  if (table_[unit].NamesCode) marks_.Settle({rowNumber, unit});
  if (OwesCheck(unit)) marks_.Owe({rowNumber, unit}, ValueIn(before, unit));
  OweChecksThatRead(cursor_.Row, before);
}

int FieldEditor::UnitOf(int field) const {
  for (int back = 1; back < DateFieldCount; ++back) {
    if (table_.Has(field - back) && PartCount(field - back) > back) return field - back;
  }
  return field;
}

}  // namespace podesk
