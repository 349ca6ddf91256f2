// The part of LineScreen that fills in defaults and checks the fields.

#include "entry/entry_slots.h"
#include "entry/line_screen.h"
#include "entry/screen_tables.h"
#include "entry/stock.h"
#include "frame/name_lookup.h"
#include "records/inventory.h"
#include "records/ledger.h"
#include "records/order_line.h"
#include "records/payables.h"

namespace podesk::entry {

namespace Field = LineField;

int LineScreen::LeaveField(int field, FieldVisit visit) {
  const bool blank = IsBlank(Value(field)) && !visit.Late;
  if (field == Field::RequiredDate && blank) {
    SpreadText(field, draft_.Header()[OrderHeader::RequiredDate]);
    return Field::UnitCost;
  }
  if (field == Field::Location && blank &&
      !IsBlank(Text(Field::ItemKey) + Text(Field::Description))) {
    SetText(field, vendor_[Vendor::Location]);
  }
  if (field == Field::QuantityRemaining && blank) {
    SetText(field, Text(Field::QuantityOrdered));
    UpdateSubtotal();
    if (!CheckItemAgain()) return field;
  }
  if (field == Field::Account) return LeaveAccount(visit);
  return DispatchFieldCheck(field, visit).value_or(field + 1);
}

// The location's check reads the item, whose stock it looks for.
std::optional<int> LineScreen::ReaderOf(int field) const {
  return field == Field::ItemKey ? std::optional(Field::Location) : std::nullopt;
}

// Nothing for a field that has no check.
std::optional<int> LineScreen::DispatchFieldCheck(int field, FieldVisit visit) {
  switch (field) {
    case Field::ItemKey: return CheckItemKey(visit);
    case Field::Description: return CheckItemDescription(visit);
    case Field::Location: return CheckItemLocation(visit) ? field + 1 : field;
    case Field::Account:
    case Field::AccountEnd: return CheckLineAccount(visit) ? field + 1 : field;
    default: return std::nullopt;
  }
}

int LineScreen::CheckItemKey(FieldVisit visit) {
  if (!HasInventory()) ZeroFillField(Field::ItemKey);
  if (!HasInventory() || (IsBlank(Text(Field::ItemKey)) && !visit.IsBrowse())) {
    return Field::Description;
  }
  const Record* item =
      LookupCodeField(Owner().File(ItemSlot), Item::ByKey, CodeIn(Field::ItemKey), visit);
  if (item == nullptr) {
    Refuse();
    return Field::ItemKey;
  }
  TakeItem(*item, visit);
  return Field::Location;
}

// A text with which no item's description begins stays as the buyer's own.
int LineScreen::CheckItemDescription(FieldVisit visit) {
  const std::string text = Text(Field::Description);
  if (IsBlank(text) && !visit.IsBrowse()) return Field::Location;
  if (!HasInventory()) {
    ZeroFillField(Field::ItemKey);
    return Field::Location;
  }
  const Record* item =
      LookUpName(Owner().File(ItemSlot), Item::Description, text, CodeIn(Field::ItemKey), visit);
  const std::string search(TrimText(text.substr(0, Item::ShortDescription.Length)));
  if (item != nullptr && (visit.IsBrowse() || (*item)[Item::Description].starts_with(search))) {
    TakeItem(*item, visit);
  }
  return Field::Location;
}

// Catches an item key that got into the row without its check. A description is kept.
bool LineScreen::CheckItemAgain() {
  const std::string description = Text(Field::Description);
  const bool passed = CheckItemKey({}) != Field::ItemKey;
  if (!IsBlank(description)) SetText(Field::Description, description);
  return passed;
}

void LineScreen::TakeItem(const Record& item, FieldVisit visit) {
  SetText(Field::ItemKey, item[Item::Key]);
  SetText(Field::Description, item[Item::Description]);
  FilledFromFile(Field::ItemKey);
  FilledFromFile(Field::Description);
  Row().Set(InRow(OrderLine::ItemTypeFlag), item[Item::Type]);
  // An item that is only browsed past must leave nothing behind in the next row.
  if (Owner().Common().PayablesControlNumber == 2) {
    PlaceSecondDescription(visit.IsBrowse() ? "" : item[Item::SecondDescription]);
  }
}

// The line of the item's second description is the buyer's as much as the item is. One that an
// earlier item of the row placed, and that the buyer has left alone, goes with that item. A line
// of another item is never taken for one.
void LineScreen::PlaceSecondDescription(std::string_view description) {
  constexpr TextField Place = InRow(OrderLine::Description), Item = InRow(OrderLine::ItemKey);
  const std::int64_t below = RowNumber(CurrentRow()) + 1;
  if (CurrentRow() < RowCount()) {
    Record& row = Buffer(CurrentRow() + 1);
    ClearPlacedLine(row, below, Item);
    if (!IsBlank(description) && IsBlank(row[Place]) && IsBlank(row[Item])) {
      row.Set(Place, description);
      ClaimRow(below);
    }
    return ShowRow(CurrentRow() + 1);
  }
  std::vector<Record> rows = Rows().All();
  const bool cleared = below <= std::ssize(rows) && ClearPlacedLine(rows[below - 1], below, Item);
  // A new page only behind the last.
  if (!cleared && (IsBlank(description) || Rows().PageNumber() != Rows().PageCount())) return;
  if (!IsBlank(description)) {
    if (below > std::ssize(rows)) rows.push_back(Rows().BlankRow());
    rows[below - 1].Set(Place, description);
    ClaimRow(below);
  }
  Rows().Assign(rows, Rows().PageNumber());
}

bool LineScreen::CheckItemLocation(FieldVisit visit) {
  if (!HasInventory() || IsBlank(Text(Field::ItemKey))) return true;
  const SlotFile names = Owner().File(LocationNameSlot);
  const std::string code = IsZeroOrBlank(Text(Field::Location)) ? "" : CodeIn(Field::Location);
  const Record* name = LookupCodeField(names, ByCode, code, visit);
  SetText(Field::Location, name != nullptr ? names.CurrentKey() : code);

  const Record* stock = FindStock();
  if (stock == nullptr) {
    Refuse();
    ShowLocation("******* NOT FOUND *******", 0, 0);
    return false;
  }
  ShowLocation(name != nullptr ? (*name)[LocationName::Description] : "",
               (*stock)[ItemLocation::OnHand], ComputeAvailableQuantity(Owner(), *stock));
  const auto cost = DefaultUnitCost(Owner(), *stock);
  if (cost && StoreNumberFromFile(Field::UnitCost, *cost)) UpdateSubtotal();
  return true;
}

// A default that passes its check finishes the row, unless a requisition number is to follow.
int LineScreen::LeaveAccount(FieldVisit visit) {
  const bool blank = IsBlank(Value(Field::Account)) && !visit.Late;
  if (!blank && AwaitsSecondHalf()) return Field::AccountEnd;
  if (blank && Owner().Common().CompanySystemFlag10 == 'V') {
    SpreadText(Field::Account, vendor_[Vendor::ExpenseAccount]);
  } else if (const Record* stock = blank ? FindStock() : nullptr) {
    SpreadText(Field::Account, (*stock)[ItemLocation::Account]);
  }
  if (!CheckLineAccount(visit)) return Field::Account;
  return blank && !HasRequisitionNumbers() ? Field::AccountEnd + 1 : Field::AccountEnd;
}

bool LineScreen::CheckLineAccount(FieldVisit visit) {
  if (!HasChart()) return true;
  const SlotFile chart = Owner().File(Slot::Chart);
  const std::string code = CodeIn(Field::Account);
  if (IsZeroOrBlank(code) && !visit.IsBrowse()) {
    SpreadText(Field::Account, Blanks(Length(code)));
    ShowAccount("");
    return true;
  }
  const Record* account = LookupCodeField(chart, ByCode, code, visit);
  SpreadText(Field::Account, account != nullptr ? chart.CurrentKey() : code);
  ShowAccount(account != nullptr ? (*account)[LedgerAccount::Description] : "NOT FOUND");
  if (account == nullptr) Refuse();
  return account != nullptr;
}

// An account that ends the row is checked however the cursor leaves it, but for Right.
bool LineScreen::MayLeaveAccount() {
  const int last = Table().LastField();
  if (CurrentField() != last || Table()[last - 1].Type != FieldType::AccountFirst) return true;
  if (CheckLineAccount({})) return true;
  GoTo(last);
  return false;
}

// Whether the account is not in the chart as it stands, but others with its first half are.
bool LineScreen::AwaitsSecondHalf() {
  if (!HasChart()) return false;
  const SlotFile chart = Owner().File(Slot::Chart);
  if (chart.Find(CodeIn(Field::Account)) != nullptr) return false;
  SlotFile::Range alike = chart.Matching(ZeroFillNumber(Text(Field::Account)));
  return alike.begin() != std::default_sentinel;
}

// The record of the row's item at the row's location, or null.
const Record* LineScreen::FindStock() {
  if (!HasInventory()) return nullptr;
  return Owner().File(ItemLocationSlot).Find(Text(Field::ItemKey) + Text(Field::Location));
}

}  // namespace podesk::entry
