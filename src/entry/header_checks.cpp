// The part of HeaderScreen that fills in defaults and checks the fields.

#include <algorithm>

#include "common/numbers.h"
#include "entry/entry_slots.h"
#include "entry/header_screen.h"
#include "entry/screen_tables.h"
#include "frame/name_lookup.h"
#include "records/order_status.h"
#include "records/payables.h"
#include "records/receivables.h"

namespace podesk::entry {
namespace {

namespace Field = HeaderField;

// The fields that show beside them what their code stands for.
constexpr int DescribedFields[] = {Field::Status,        Field::Terms,          Field::ShipVia,
                                   Field::Fob,           Field::RecurringKey,   Field::Comment,
                                   Field::Branch,        Field::Responsibility, Field::VendorClass,
                                   Field::CashAccountEnd};

// Each entry is the month field of its date, the first of DateFieldCount fields.
constexpr int RequiredDates[] = {Field::OrderDate, Field::RequiredDate, Field::CancelDate};
// Goes into a cancel date left blank; the other required dates get the processing date.
constexpr std::string_view NeverCancelled = "123199";

}  // namespace

// Where a field's code is looked up.
struct HeaderScreen::CodeFile {
  // CheckCode finds the entry by this number.
  int FieldNumber;
  Slot FileSlot;
  // The file in CodeSlot serves terms, ship-via and FOB codes alike, and the key number tells them
  // apart.
  int KeyNumber;
  // Its length is also the width of the text written beside the field, whatever that text is.
  TextField Description;
};

// Gives the field to go to next; the same number back means that the cursor stays. A late visit
// does not count as blank, so it fills in no default and goes straight to the check.
int HeaderScreen::LeaveField(int field, FieldVisit visit) {
  const bool blank = IsBlank(Value(field)) && !visit.Late;
  if (blank && std::ranges::count(RequiredDates, field) != 0) {
    DefaultDateField(field);
    // The default fills the whole date, so the cursor skips its remaining parts. ArriveAt then
    // checks the date from the field behind it.
    return field + DateFieldCount;
  }
  // A name that was blanked by typing is let through to CheckShipToKey, which clears the block
  // instead of filling in the branch.
  if (blank && field == Field::ShipToName && !visit.Typed) {
    DefaultShipToFromBranch();
    return Field::OrderNumber;
  }
  // There is no return here: the offered number goes through the same steps below as a typed one.
  if (blank && field == Field::OrderNumber && ChosenAction() == Action::Add) {
    SetText(field, tables_.OfferedNumber);
  }
  if (blank && field == Field::Discount) DefaultDiscount();
  return DispatchFieldCheck(field, visit).value_or(field + 1);
}

// F1 checks these whatever was typed.
bool HeaderScreen::OwesCheck(int field) const {
  // FirstFaultyField goes through these fields itself. CashAccount is named apart because
  // DescribedFields holds its second half, and CheckCashAccount judges both halves as one account.
  const bool processed = field == Field::CashAccount ||
                         std::ranges::count(DescribedFields, field) != 0 ||
                         std::ranges::count(RequiredDates, field) != 0;
  return FormEditor::OwesCheck(field) && !processed;
}

void HeaderScreen::ShowDescriptions() {
  for (const int field : DescribedFields) {
    // Until the order has a class, there is nothing wrong with its having no cash account.
    const bool tooEarly = field == Field::CashAccountEnd && IsBlank(Text(Field::VendorClass)) &&
                          IsBlank(header_[OrderHeader::CashAccount]);
    // Called for what it shows and fills in; the result is dropped. An unknown code would still
    // sound the tone, which is why the cash account is held back above.
    if (!tooEarly) CheckCode(field, {});
  }
}

// What stands in the way of saving. The tone has then sounded.
std::optional<int> HeaderScreen::FirstFaultyField() {
  // The search ends at the first code that fails, so the descriptions of later fields are not
  // renewed in that case.
  const auto* faulty =
      std::ranges::find_if(DescribedFields, [this](int field) { return !CheckCode(field, {}); });
  // A blank class passes CheckCode as a code left out, so it needs this test of its own. It comes
  // before other faults, since the class also supplies the default cash account.
  if (IsBlank(Text(Field::VendorClass))) {
    Refuse();
    return Field::VendorClass;
  }
  // A fault in the cash account is found at its second half; the minimum sends the cursor back to
  // the first half and leaves lower field numbers as they are.
  if (faulty != std::end(DescribedFields)) return std::min(*faulty, Field::CashAccount);
  for (const int date : RequiredDates) {
    // F1 can be pressed before the cursor has passed the dates, so their defaults are filled in
    // here as well.
    if (IsBlank(Value(date))) DefaultDateField(date);
    if (!CheckDateField(date)) return date;
  }
  return std::nullopt;
}

// Nothing for a field that has no check.
std::optional<int> HeaderScreen::DispatchFieldCheck(int field, FieldVisit visit) {
  if (!Table()[field].Coded) return std::nullopt;
  // These comparisons rest on the numbering of HeaderField: vendor fields first, then ship-to
  // fields, then the other codes. A coded field put in another place would get the wrong check.
  if (field <= Field::VendorName) return CheckVendorKey(field, visit);
  if (field <= Field::ShipToName) return CheckShipToKey(field, visit);
  return CheckCode(field, visit) ? field + 1 : field;
}

// By the block's key or by its name, whichever `field` is.
const Record* HeaderScreen::LookUpAddress(SlotFile file, const AddressFields& address, int keyField,
                                          int field, FieldVisit visit) {
  const Record* found = field == keyField
                            ? LookupCodeField(file, ByCode, CodeIn(field), visit)
                            : LookUpName(file, address.Name, Text(field), CodeIn(keyField), visit);
  // The tone sounds here, so the callers need only decide where the cursor goes.
  if (found == nullptr) Refuse();
  return found;
}

int HeaderScreen::CheckVendorKey(int field, FieldVisit visit) {
  // A key of zeros counts as none. The vendor block then stays as it is, unless the user is
  // browsing and wants a record found.
  if (IsZeroOrBlank(Text(field)) && !visit.IsBrowse()) return field + 1;
  const Record* vendor =
      LookUpAddress(Owner().File(Slot::Vendors), Vendor::Address, Field::VendorKey, field, visit);
  // Nothing in the header has changed yet, so an unknown vendor leaves the earlier one's terms and
  // address in place.
  if (vendor == nullptr) return field;
  static constexpr std::pair<TextField, TextField> FromVendor[] = {
      {OrderHeader::VendorBlock.Whole, Vendor::Address.Whole},
      {OrderHeader::Terms, Vendor::Terms},
      {OrderHeader::Fob, Vendor::Fob},
      {OrderHeader::ShipVia, Vendor::ShipVia},
      {OrderHeader::BranchKey, Vendor::BranchKey},
      {OrderHeader::ClassKey, Vendor::ClassKey}};
  for (const auto& [place, source] : FromVendor) {
    header_.Set(place, (*vendor)[source]);
    FilledFromFile(place);
  }
  // Terms, branch and class may have changed along with the address, so their descriptions are
  // looked up again too.
  ShowFields();
  ShowDescriptions();
  return Field::ShipToKey;
}

int HeaderScreen::CheckShipToKey(int field, FieldVisit visit) {
  const bool toCustomer = ShipsToCustomer();
  // Layout and file must be chosen by the same conditions, because the record read from the file
  // is cut up by this layout.
  const AddressFields& address = !toCustomer                             ? Branch::Address
                                 : Owner().Options().ShipToSource == 'C' ? Customer::Address
                                                                         : ShipTo::Address;
  const SlotFile file = Owner().File(toCustomer ? DropShipSlot : Slot::Branches);
  const bool leftOut = IsZeroOrBlank(Text(field)) && !visit.IsBrowse();
  const Record* found =
      leftOut ? nullptr : LookUpAddress(file, address, Field::ShipToKey, field, visit);
  // This runs without a record too: a key that is left out or unknown clears the old address.
  SetShipTo(found, address);
  // A name that no one bears leaves the block blank for an address of the buyer's own.
  const bool searched = field == Field::ShipToName;
  // An unknown key keeps the cursor in its field, whereas an unknown name lets it go on to the
  // order number.
  return leftOut || searched || found != nullptr ? Field::OrderNumber : field;
}

// Every source begins with its key, wherever the rest of its address lies.
void HeaderScreen::SetShipTo(const Record* source, const AddressFields& address) {
  // Without a source, this clearing is the whole effect.
  header_.Clear(OrderHeader::ShipToBlock.Whole);
  if (source != nullptr) {
    // The key is set after the block, so that it stands whatever the block's copy put there.
    header_.Set(OrderHeader::ShipToBlock.Whole, (*source)[address.Whole])
        .Set(OrderHeader::ShipToBlock.Key, (*source)[Branch::Address.Key]);
    FilledFromFile(OrderHeader::ShipToBlock.Whole);
  }
  ShowFields();
}

void HeaderScreen::DefaultShipToFromBranch() {
  const SlotFile branches = Owner().File(Slot::Branches);
  const std::string key = CodeIn(Field::Branch);
  // With no branch on the order, the first one by code serves. A branch that is not on file gives
  // no record, and the block is left blank.
  SetShipTo(IsZeroOrBlank(key) ? branches.Read(Operation::GetFirst, ByCode) : branches.Find(key),
            Branch::Address);
}

void HeaderScreen::DefaultDiscount() {
  const Record* terms = Owner().File(CodeSlot).Find(Text(Field::Terms), CodeDescription::ByTerms);
  // Terms that are not on file give 0, and the sign of a stored percentage is dropped. Rounding by
  // 10000 keeps four decimals, so 2.00003 becomes 2.
  const double percent = terms != nullptr ? (*terms)[TermsRecord::DiscountPercent] : 0;
  // The stored percentage has too few digits to be exact in the fifth decimal.
  SetText(Field::Discount, NumberText(RoundByScale(std::abs(percent), 10000)) + '%');
}

void HeaderScreen::DefaultDateField(int monthField) {
  const std::string_view today = Owner().Common().ProcessingDate;
  SpreadText(monthField, monthField == Field::CancelDate ? NeverCancelled : today);
}

// False, with the tone, when the field's code is unknown.
bool HeaderScreen::CheckCode(int field, FieldVisit visit) {
  using CodeDescription::Description;
  // Status and the cash account have no entry, as they are checked against lists in memory. A
  // field added here must be numbered below CashAccount to be reached.
  static constexpr CodeFile CodeFiles[] = {
      {Field::Terms, CodeSlot, CodeDescription::ByTerms, Description.Part(0, 10)},
      {Field::ShipVia, CodeSlot, CodeDescription::ByShipVia, Description.Part(0, 10)},
      {Field::Fob, CodeSlot, CodeDescription::ByFob, Description.Part(0, 10)},
      {Field::RecurringKey, RecurringSlot, ByCode, RecurringEntry::Description.Part(0, 12)},
      {Field::Comment, Slot::Comments, ByCode, Comment::Line1.Part(0, 13)},
      {Field::Branch, Slot::Branches, ByCode, Branch::Address.ShortName()},
      {Field::Responsibility, Slot::Responsibilities, ByCode, Responsibility::Name.Part(0, 10)},
      {Field::VendorClass, Slot::Classes, ByCode, VendorClass::Name.Part(0, 10)}};

  // For those fields the search gives the end of the table. The tests below must therefore come
  // first, before anything reads through the pointer.
  const auto* code = std::ranges::find(CodeFiles, field, &CodeFile::FieldNumber);
  const bool passed = field == Field::Status        ? CheckOrderStatus(visit)
                      : field >= Field::CashAccount ? CheckCashAccount(field, visit)
                      : code->FileSlot == CodeSlot  ? CheckTermsShipViaFob(*code, visit)
                                                    : CheckCodeInFile(*code, visit);
  if (!passed) Refuse();
  return passed;
}

// From a code that is not on file, browsing starts afresh.
bool HeaderScreen::CheckTermsShipViaFob(const CodeFile& code, FieldVisit visit) {
  const SlotFile file = Owner().File(code.FileSlot);
  if (visit.IsBrowse() && file.Find(Text(code.FieldNumber), code.KeyNumber) == nullptr) {
    SetText(code.FieldNumber, "");
  }
  return CheckCodeInFile(code, visit);
}

bool HeaderScreen::CheckCodeInFile(const CodeFile& code, FieldVisit visit) {
  const SlotFile file = Owner().File(code.FileSlot);
  std::string key = CodeIn(code.FieldNumber);
  // A code of zeros is treated as left out, and the field is blanked further down.
  if (IsZeroOrBlank(key)) key.clear();
  const bool leftOut = key.empty() && !visit.IsBrowse();
  const Record* found = leftOut ? nullptr : LookupCodeField(file, code.KeyNumber, key, visit);
  // Browsing that ends without a pick passes as well, so it brings neither the tone nor "NOT
  // FOUND".
  const bool passed = found != nullptr || leftOut || visit.IsBrowse();

  // The record found may have another code than the one typed, so the field takes the key of the
  // file's current record.
  SetText(code.FieldNumber, found != nullptr ? file.CurrentKey() : key);
  const std::string_view description = found != nullptr ? (*found)[code.Description]
                                       : passed         ? ""
                                                        : "NOT FOUND";
  // The text starts one column past the field. Fitting it to the full width wipes out a longer one
  // from before: for terms, "NOT FOUND" has 9 characters in a width of 10.
  ShowBeside(code.FieldNumber, Table()[code.FieldNumber].Place.Length + 1,
             FitText(description, code.Description.Length));
  return passed;
}

bool HeaderScreen::CheckOrderStatus(FieldVisit visit) {
  // A blank status becomes that of a new order, even when ShowDescriptions makes the call.
  if (IsBlank(Text(Field::Status)) && !visit.IsBrowse()) SetText(Field::Status, OrderStatus::New);
  const std::vector<std::string> codes(OrderStatusCodes.begin(), OrderStatusCodes.end());
  const auto index = LookUpInList(codes, Text(Field::Status), visit.Browsing);
  if (index) SetText(Field::Status, codes[*index]);
  // Texts and codes are matched by position, so both lists must keep the same order and length.
  ShowBeside(Field::Status, 3, FitText(index ? OrderStatusTexts.at(*index) : "INVALID", 11));
  return index.has_value();
}

bool HeaderScreen::CheckCashAccount(int field, FieldVisit visit) {
  std::string account(header_[OrderHeader::CashAccount]);
  // A blank account is taken from the vendor class. If the class is not on file, it stays blank
  // and is judged as such.
  if (IsBlank(account) && !visit.IsBrowse()) {
    const Record* vendorClass = Owner().File(Slot::Classes).Find(CodeIn(Field::VendorClass));
    if (vendorClass != nullptr) account = (*vendorClass)[VendorClass::CashAccount];
  }
  const std::vector<std::string>& accounts = Owner().Common().ClassAccounts;
  const auto index = LookUpInList(accounts, account, visit.Browsing);
  SpreadText(Field::CashAccount, index ? accounts[*index] : account);

  // After a good first half, the buyer has yet to type the second.
  const auto beginsWithFirstHalf = [&](const std::string& known) {
    return known.starts_with(Text(Field::CashAccount));
  };
  // If 101020 is known and the first half holds 1010, leaving the first half passes; leaving the
  // second half needs a full match.
  const bool passed =
      index || (field == Field::CashAccount && std::ranges::any_of(accounts, beginsWithFirstHalf));
  // The mark stands beside the second half, whichever half was checked.
  ShowBeside(Field::CashAccountEnd, 6, FitText(passed ? "" : "BAD", 6));
  return passed;
}

bool HeaderScreen::IsDropShip() const {
  return header_[OrderHeader::DropShip] != OrderHeader::NormalOrder;
}

bool HeaderScreen::ShipsToCustomer() const {
  // The loader opens DropShipSlot under this same option. Without receivables, a drop-ship order
  // looks up its address among the branches.
  return IsDropShip() && Owner().Options().ReceivablesInterface == 'Y';
}

}  // namespace podesk::entry
