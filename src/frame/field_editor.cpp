#include "frame/field_editor.h"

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
  finished_ = filled_ = false;
  lastKey_ = Key::Unknown;
  GoTo({1, field});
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
    SetText(cursor_.Field, text);
    OweCheck(cursor_.Field);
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

void FieldEditor::BindBrowseKeys(std::function<void(int, FieldVisit)> browse) {
  Bind({Key::F7, Key::F8}, [this, browse = std::move(browse)] {
    touched_.insert(RowNumber(cursor_.Row));
    browse(cursor_.Field, Visit(lastKey_ == Key::F7 ? Browse::Previous : Browse::Next));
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
  return {.Browsing = browse, .Typed = filled_ || line_.Offset() > 0};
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

std::string FieldEditor::Value(int field) {
  std::string value;
  for (int part = 0; part < PartCount(field); ++part) value += Text(field + part);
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

std::string FieldEditor::CodeIn(int field) {
  std::string code;
  for (int part = 0; part < PartCount(field); ++part) code += ZeroFillNumber(Text(field + part));
  return code;
}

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

bool FieldEditor::CheckDateField(int monthField) {
  const auto parts = {monthField, monthField + 1, monthField + 2};
  for (const int part : parts) SetText(part, ZeroPadNumber(Text(part), 2));
  if (Date::FromText(Text(monthField) + Text(monthField + 1) + Text(monthField + 2))) {
    owed_.erase({RowNumber(cursor_.Row), monthField});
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
  const int next = LeaveField(left.Field, Visit());
  // A check that has filled the fields up to the very last is as good as typing them full.
  GoOnTo(next, wraps || next > left.Field + 1);
  if (next <= left.Field) return Leaving::Failed;
  if (next <= unitEnd) return Leaving::WentOn;
  // Arriving behind a date checks the date, and a wrong one calls the cursor back into it.
  if (redirected_ && cursor_.Row == left.Row && cursor_.Field <= unitEnd) return Leaving::Failed;
  owed_.erase({rowNumber, unit});
  return Leaving::Passed;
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
  cursor_.Field = SpreadText(field, pick);
  OweCheck(cursor_.Field);
  Edited(cursor_.Field);
  CheckAndGoOn();
}

std::string FieldEditor::ZoomName(int screenNumber, int field) const {
  return Join(frame_.ProgramName(), "000", ZeroPadNumber(screenNumber, 3), ZeroPadNumber(field, 3));
}

bool FieldEditor::CheckTypedFields() {
  // The checks run as if Enter had been pressed; the key that asked for them stays the last.
  const Key asked = std::exchange(lastKey_, Key::Enter);
  const bool passed = RunOwedChecks();
  lastKey_ = asked;
  return passed;
}

bool FieldEditor::RunOwedChecks() {
  while (!owed_.empty()) {
    const auto [rowNumber, unit] = *owed_.begin();
    const int row = ShowRowNumber(rowNumber);
    if (!Buffer(row).IsBlank()) {
      cursor_ = {row, unit};
      line_.Restart();
      filled_ = false;
      for (int part = 0; part < PartCount(unit); ++part) {
        const Leaving leaving = LeaveChecked();
        if (leaving == Leaving::Failed) return false;
        if (leaving == Leaving::Passed) break;
      }
    }
    owed_.erase({rowNumber, unit});
  }
  return true;
}

void FieldEditor::ForgetTypedFields() {
  owed_.clear();
  touched_.clear();
}

void FieldEditor::OweCheck(int field) {
  const std::int64_t rowNumber = RowNumber(cursor_.Row);
  owed_.insert({rowNumber, UnitOf(field)});
  touched_.insert(rowNumber);
}

void FieldEditor::MoveTypedRows(std::int64_t rowNumber) {
  const auto moved = [rowNumber](std::int64_t number) {
    return number < rowNumber ? number : number + 1;
  };
  std::set<std::pair<std::int64_t, int>> owed;
  for (const auto& [number, field] : owed_) owed.insert({moved(number), field});
  std::set<std::int64_t> touched;
  for (const std::int64_t number : touched_) touched.insert(moved(number));
  owed_ = std::move(owed);
  touched_ = std::move(touched);
}

void FieldEditor::ForgetRow(std::int64_t rowNumber) {
  std::erase_if(owed_, [rowNumber](const auto& owed) { return owed.first == rowNumber; });
  touched_.erase(rowNumber);
}

int FieldEditor::UnitOf(int field) const {
  for (int back = 1; back < DateFieldCount; ++back) {
    if (table_.Has(field - back) && PartCount(field - back) > back) return field - back;
  }
  return field;
}

}  // namespace podesk
