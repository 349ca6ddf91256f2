/*
 * Lets the user correct payables transactions, with a box of unchangeable details beside the
 * fields. The form looks up the vendor when the cursor moves on from the key, and checks each date
 * on arrival in the field after it. RecordToStore checks all dates again, since the record can be
 * processed from any field. Every check goes through CheckDate, which lets untouched dates pass.
 */
#include "codes/adjustment_form.h"

#include <algorithm>
#include <utility>

#include "common/dates.h"
#include "common/numbers.h"
#include "records/payables.h"
#include "records/payables_activity.h"

namespace podesk::codes {
namespace {

using namespace AdjustmentField;

// Each entry is the month field of a date, which is where the cursor is sent when that date is
// wrong.
constexpr int DateFields[] = {AgeDate, DueDate, DiscountDate};

// Takes the first document type whose text begins with the letter; a letter that fits none gives
// the "unknown" text.
std::string TypeText(char letter) {
  const auto type = std::ranges::find_if(
      PayablesDocumentTypes, [&](std::string_view text) { return text.starts_with(letter); });
  return std::string(type != PayablesDocumentTypes.end() ? *type : "* UNKNOWN *");
}

}  // namespace

// Neither Add nor Delete is among the actions, so transactions can be altered here but not created
// or removed.
AdjustmentForm::AdjustmentForm(Frame& frame, MaintenanceScreen& screen)
    : RecordForm(frame, screen, frame.File(Slot::Transactions),
                 {"Change", "Inquire", "First", "Last", "Next", "Prior"}) {
  BindBrowseKeys([this](int field, FieldVisit visit) { return LookUpVendor(field, visit); });
  ShowInformationBox({});
}

std::optional<Record> AdjustmentForm::RecordToStore(const Record& stored) {
  for (const int date : DateFields) {
    if (CheckDate(date)) continue;
    GoTo(date);
    return std::nullopt;
  }
  // Starts from the stored record and overwrites just the fields from the invoice number on, so
  // the rest of the transaction is kept.
  return PackRecordFields(stored, InvoiceNumber);
}

void AdjustmentForm::UnpackRecordFields(const Record& transaction) {
  RecordForm::UnpackRecordFields(transaction);
  ShowVendorName();
  ShowInformationBox(transaction);
}

// The last date has no field behind it, on arrival in which it would be checked.
int AdjustmentForm::LeaveField(int field, FieldVisit /*visit*/) {
  return field == Table().LastField() && !CheckDate(DiscountDate) ? DiscountDate : field + 1;
}

int AdjustmentForm::ArriveAt(int field) {
  // The exchange notes the new field and yields the one just left, so the name is refreshed when
  // the user comes from the vendor key.
  if (std::exchange(previousField_, field) == VendorKey) ShowVendorName();
  // Arriving at AgeDate + DateFieldCount means that the age date has just been passed. If it is
  // wrong, its month field is returned and the cursor goes back there. The discount date is left
  // to LeaveField.
  const int date = field - DateFieldCount;
  return (date == AgeDate || date == DueDate) && !CheckDate(date) ? date : field;
}

void AdjustmentForm::ShowInformationBox(const Record& transaction) {
  namespace Row = DepositActivityRecord;
  constexpr int Top = 16, Left = 44, Width = 31, LabelWidth = 15;
  const std::pair<std::string_view, std::string> lines[] = {
      {"P.O. No.:", std::string(transaction[Row::OrderNumber])},
      {"Trans Type:", TypeText(transaction[Row::Type])},
      {"Trans Date:", DateDisplayText(transaction[Row::TransactionDate])},
      {"Trans Amount:", FormatNumberByMask(transaction[Row::Amount], "#,###,###.##")}};
  // Two rows more than the text needs, for the frame: four lines make a height of 6 from row 16,
  // with text on rows 17 to 20.
  WindowService(Owner().Services(), Top, Left, Width, std::ssize(lines) + 2);
  int row = Top;
  // A blank record still gets its labels, with the values left out, so the box looks the same
  // before anything is read.
  for (const auto& [label, value] : lines) {
    Owner().Display().Write(++row, Left + 2,
                            FitText(label, LabelWidth) + (transaction.IsBlank() ? "" : value),
                            Owner().Colours().Reverse);
  }
}

void AdjustmentForm::ShowVendorName() {
  if (IsBlank(Text(VendorKey))) return SetText(VendorName, "");
  const SlotFile vendors = Owner().File(Slot::Vendors);
  const Record* vendor = vendors.Find(Text(VendorKey));
  // The key is tried as it stands in the field first, and only then in its code form.
  if (vendor == nullptr) vendor = vendors.Find(CodeIn(VendorKey));
  if (vendor == nullptr) return SetText(VendorName, "** NOT FOUND **");
  ShowVendor(*vendor);
}

void AdjustmentForm::ShowVendor(const Record& vendor) {
  // Writes the key back as the vendor file has it, so the field shows the stored spelling
  // whichever way the vendor was found.
  SetText(VendorKey, vendor[Vendor::Address.Key]);
  SetText(VendorName, vendor[Vendor::Address.Name]);
}

bool AdjustmentForm::LookUpVendor(int field, FieldVisit visit) {
  if (field != VendorKey && field != VendorName) return RefuseToBrowse();
  const SlotFile vendors = Owner().File(Slot::Vendors);
  // From the key field the lookup goes by code, from the name field by name; either way ShowVendor
  // then fills both fields.
  const Record* vendor = field == VendorKey ? LookupCodeField(vendors, ByCode, CodeIn(field), visit)
                                            : LookupCodeField(vendors, ByName, Text(field), visit);
  if (vendor == nullptr) {
    Refuse();
    return false;
  }
  ShowVendor(*vendor);
  return true;
}

// A date may be left out, and one that the user has not touched stays as it is stored.
bool AdjustmentForm::CheckDate(int monthField) {
  const std::string date = Value(monthField);
  const DateField place(Table()[monthField].Place.Position);
  // Comparing with the shown record lets an invalid date that is already on file pass, so it does
  // not block a correction elsewhere in the transaction.
  if (IsBlank(date) || date == ShownRecord()[place]) return true;
  if (!IsNoDate(date)) return CheckDateField(monthField);
  // An entry that stands for no date is made uniform, with zeros across the month, day and year
  // fields.
  SpreadText(monthField, "000000");
  return true;
}

}  // namespace podesk::codes
