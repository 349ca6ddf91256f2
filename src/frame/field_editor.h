#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/buyer_marks.h"
#include "frame/code_lookup.h"
#include "frame/field_table.h"
#include "frame/frame.h"
#include "platform/runtime/line_editor.h"

namespace podesk {

struct FieldCursor {
  int Row = 1;  // Of the page; a form has one.
  int Field = 1;

  bool operator==(const FieldCursor&) const = default;
};

// The keyboard engine of every data-entry screen: it moves a cursor over the fields of a table,
// types into their buffers and runs the screen's checks. A screen derives from FormEditor or
// GridEditor, binds its own keys and overrides the hooks that it needs.
//
// The field under the cursor is highlighted only while a key is awaited. So hooks and key handlers
// always find, and may freely draw on, the screen in its plain look.
//
// Out of the box: Enter, or typing a field full, runs the field's check and goes on. Right and Left
// go on and back without one. Any key that is not bound sounds the tone.
//
// A field that the user typed into owes its check until it passes it, however the cursor left it;
// the key that writes runs CheckTypedFields first. A date or an account is one field here, known by
// its first part. Such a late check only decides: whatever else the user typed stays as typed. What
// the user has done is kept in BuyerMarks.
class FieldEditor {
 public:
  FieldEditor(const FieldEditor&) = delete;
  FieldEditor& operator=(const FieldEditor&) = delete;
  virtual ~FieldEditor() = default;

  // Takes keys, from the first field or from `field` on, until a handler calls Finish. Gives the
  // key that ended the entry.
  Key Run() { return Run(table_.FirstField); }
  Key Run(int field);

  // Shows every field of every row.
  void ShowFields();

  // Takes keys from where the cursor was left, as by a check that failed.
  Key Resume();

  // Runs every check that is owed, row by row and field by field, as Enter would from the field's
  // first position but without defaults. At the first that fails it stops, with the cursor where
  // that check put it, on its page, and gives false. A blank row owes nothing, since it is passed
  // over, and neither does a field that holds again what it held when it was last in order.
  bool CheckTypedFields();
  bool OwesChecks() const { return marks_.OwesAny(); }
  // The fields hold what came from the file, or nothing: no check is owed and no row was touched.
  void ForgetTypedFields();

 protected:
  // The table must outlive the editor.
  FieldEditor(Frame& frame, const FieldTable& table, int rowCount,
              BackspaceStyle backspace = BackspaceStyle::ClosesGap);

  // --- Hooks

  virtual Record& Buffer(int row) = 0;

  // The check of the current field, when it is left by Enter or by being typed full. Gives the
  // field to go to: field + 1 to go on, which past the last field is the next row; field to stay.
  virtual int LeaveField(int field, FieldVisit /*visit*/) { return field + 1; }

  // The cursor is about to come to rest in `field` of the current row, by whatever key. Gives the
  // field in which it is to rest instead, or the same one.
  virtual int ArriveAt(int field) { return field; }

  // The cursor passes over a field that cannot be entered, in the direction in which it is going.
  virtual bool CanEnter(FieldCursor cursor) {
    const ScreenField& field = table_[cursor.Field];
    return !field.Skipped && !field.ShownOnly;
  }

  // The text of the current field has changed, by the user's doing.
  virtual void Edited(int /*field*/) {}

  // Draws one field in its plain look.
  virtual void DrawField(FieldCursor cursor);

  // Draws whatever marks the current field. It is taken off again as soon as a key comes.
  virtual void HighlightCurrent();

  // Whether what the user types into the field leaves a check owed. A field that only searches by
  // name owes none, until its search has refused what it holds.
  virtual bool OwesCheck(int field) const { return !table_[field].NamesCode; }

  // The field whose check reads this one of its row as well as its own, if any. A change of this
  // field owes that check again, though the reader's own text has not changed.
  virtual std::optional<int> ReaderOf(int /*field*/) const { return std::nullopt; }

  // Where a row stands among all the rows, whatever page shows it. A form has one row.
  virtual std::int64_t RowNumber(int row) const { return row; }
  // Shows the page that holds the row with that number, and gives its place there.
  virtual int ShowRowNumber(std::int64_t rowNumber) { return static_cast<int>(rowNumber); }

  // --- For handlers and hooks

  void Bind(Key key, std::function<void()> handler) { keys_[key] = std::move(handler); }
  void Bind(std::initializer_list<Key> keys, const std::function<void()>& handler);
  // Before any of these keys acts, `mayGo` runs; when it gives false, the key does nothing more.
  // The keys must be bound already.
  void Guard(std::initializer_list<Key> keys, const std::function<bool()>& mayGo);
  // The keys do nothing, without a tone.
  void Ignore(std::initializer_list<Key> keys);
  // F7 and F8 call `browse` for the current field, in which the cursor then starts afresh. It gives
  // false when the check refuses the code stepped to, which then stays owed; a field that has no
  // codes to step through gives true, and the marks stay as they were, since nothing changed.
  void BindBrowseKeys(std::function<bool(int field, FieldVisit)> browse);
  // Enter in the very last field starts again at the first, as typing it full does. Otherwise it
  // stays.
  void WrapAtEnd() { wrapsAtEnd_ = true; }

  void Finish() { finished_ = true; }
  void Refuse() { frame_.Services().SoundAttentionTone(); }
  // What F7 and F8 do in a field that has no codes to step through: sound the tone, and give that
  // nothing is owed.
  bool RefuseToBrowse() {
    Refuse();
    return true;
  }

  Frame& Owner() const { return frame_; }
  // Whether accounts can be checked against the ledger's chart.
  bool HasChart() const { return frame_.Common().LedgerInterface && frame_.IsOpen(Slot::Chart); }
  const FieldTable& Table() const { return table_; }
  int RowCount() const { return rowCount_; }
  int CurrentRow() const { return cursor_.Row; }
  int CurrentField() const { return cursor_.Field; }
  Key LastKey() const { return lastKey_; }
  FieldVisit Visit(Browse browse = Browse::None) const;
  ScreenPlace PlaceOf(FieldCursor cursor) const;

  // A field of the current row. Setting also shows it.
  std::string Text(int field);
  void SetText(int field, std::string_view text);
  // The whole of a date or an account, given its first field; any other field's own text.
  std::string Value(int field);
  // Lays the text over this field and as many of the next as it reaches. Gives the last of them.
  int SpreadText(int field, std::string_view text);
  // The field zero-filled; for an account each of its halves.
  std::string CodeIn(int field);
  // Zero-fills the field, unless that would leave nothing but zeros.
  void ZeroFillField(int field);
  // The number, left-aligned, rounded to five decimals and with as many as fit. False, with the
  // tone and the field as it was, when its whole part is too long.
  bool StoreNumberInField(int field, double value);
  // The same for a number that a file holds, which makes the field the check's even where it reads
  // as that number already. Gives whether the field's text changed.
  bool StoreNumberFromFile(int field, double value);
  // Makes each part two digits. When the calendar has no such day, marks the date for a moment,
  // with the tone, and gives false.
  bool CheckDateField(int monthField);

  void ShowRow(int row);

  // --- Moves

  void GoTo(FieldCursor cursor) { Arrive(cursor, +1); }
  void GoTo(int field) { GoTo({cursor_.Row, field}); }
  void GoToFirstField() { GoTo({1, table_.FirstField}); }
  void GoToLastField() { Arrive({rowCount_, table_.LastField()}, -1); }
  // As Enter does.
  void CheckAndGoOn() { LeaveChecked(); }
  void GoOn() { GoOnTo(cursor_.Field + 1, wrapsAtEnd_); }
  void GoBack() { Arrive({cursor_.Row, cursor_.Field - 1}, -1); }

  // Opens the zoom window at the field's value and takes what the user picks. Unless it `spreads`,
  // the pick is cut to the field.
  void ZoomField(int field, std::string_view zoomName, bool spreads = true);
  // The same for the current field, or for the whole account of which it is the second half.
  void ZoomCurrentField(int screenNumber);
  // Spreads the pick from that field on, and leaves the last field filled as by Enter.
  void TakePick(int field, std::string_view pick);
  // The name of a field's zoom definition: the program, then 0, screen and field in three digits
  // each.
  std::string ZoomName(int screenNumber, int field) const;

  // --- Checks owed

  // The user has changed the current row, which held `before`, through `field`: its check is owed,
  // and every field that changed is the user's.
  void TakeTyping(int field, const Record& before);
  // The check that is running wrote into the field, or into every field that lies within `place`,
  // of the current row what a file holds. Such a field is the check's from then on, even where it
  // reads as before.
  void FilledFromFile(int field);
  void FilledFromFile(TextField place);
  // The row is the user's, as if typed into, though a check filled it.
  void ClaimRow(std::int64_t rowNumber) { marks_.Claim(rowNumber); }
  // A check copied `field` of the current row into the row with that number. The copy owes the
  // field's check as long as the current row does, since it holds nothing that has passed it.
  void OweAlong(std::int64_t rowNumber, int field);
  // Whether a check claimed the row, and the buyer has done nothing to it since.
  bool IsOnlyClaimed(std::int64_t rowNumber) const { return marks_.IsOnlyClaimed(rowNumber); }
  // The rows that hold only what leaving their fields filled in while they were blank.
  std::vector<std::int64_t> PassedOverRows() const { return marks_.PassedOverRows(); }
  // After a blank row was put in at `rowNumber`, what was owed from there on moves down with it.
  void MoveTypedRows(std::int64_t rowNumber) { marks_.MoveRowsDown(rowNumber); }
  void ForgetRow(std::int64_t rowNumber) { marks_.ForgetRow(rowNumber); }

 private:
  enum class Leaving { Failed, WentOn, Passed };

  // Leaves the current field as Enter does. Tells whether the cursor stayed in the field or went
  // back, went on to the next part of the same date or account, or left it behind.
  Leaving LeaveChecked();
  bool RunOwedChecks();
  // The unit's check refused what it holds: it is not the buyer's, and its check stays owed.
  void MarkRefused(FieldPlace unit);
  // Owes the checks that read a field of the row that changed since it held `before`.
  void OweChecksThatRead(int row, const Record& before);
  bool RunLateCheck(int unit);
  // What the rows of the page hold.
  std::vector<Record> PageRows();
  // Puts the rows of the page back as they were, as the user would have seen them.
  void RestorePage(const std::vector<Record>& page);
  // Puts back what the page held in the fields that were typed `before`, but in the unit that was
  // `checked`, and keeps them the user's.
  void PutBackTyped(const std::vector<Record>& page, const BuyerMarks& before, FieldCursor checked);
  // Hands to the check of the unit `checked` the fields that it wrote into since the page held
  // `page`.
  void TakeChecksWriting(const std::vector<Record>& page, FieldCursor checked);
  // Whether `form` is only `value` as the field keeps it: zero-filled, or the same number.
  bool IsFormOf(int field, std::string_view value, std::string_view form) const;
  // The whole of a date or an account, or any other field's text, as it stands in `row`.
  std::string ValueIn(const Record& row, int field) const;
  // Such a value with each part zero-filled.
  std::string StoredForm(int field, std::string_view value) const;
  // The first part of the date or account that the field belongs to, or the field itself.
  int UnitOf(int field) const;
  Key AwaitKey();
  void HandleKey(Key key);
  void GoOnTo(int field, bool wraps);
  void Arrive(FieldCursor target, int direction);
  std::optional<FieldCursor> Enterable(FieldCursor cursor, int direction);
  int PartCount(int field) const;

  Frame& frame_;
  const FieldTable& table_;
  int rowCount_;
  std::map<Key, std::function<void()>> keys_;
  LineEditor line_;
  FieldCursor cursor_;
  Key lastKey_ = Key::Unknown;
  bool filled_ = false;      // The last key went into the current field's last position.
  bool redirected_ = false;  // ArriveAt sent the cursor elsewhere on its last arrival.
  BuyerMarks marks_;
  // What the check that is running wrote from a file into each field, as it then read.
  std::map<FieldPlace, std::string> fromFile_;
  bool late_ = false;
  bool wrapsAtEnd_ = false;
  bool finished_ = false;
};

}  // namespace podesk
