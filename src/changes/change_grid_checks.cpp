// The part of ChangeGrid that looks up, checks and fills in cells.

#include "changes/change_grid.h"
#include "common/dates.h"
#include "common/numbers.h"
#include "frame/name_lookup.h"
#include "records/inventory.h"
#include "records/ledger.h"
#include "records/order_header.h"
#include "records/order_line.h"
#include "records/payables.h"

namespace podesk::changes {

// Returns the column to go to next; the same column means that the check has refused the cell.
// Blank or zero codes pass without a lookup, so an empty row can be walked through.
int ChangeGrid::RunColumnCheck(int field, FieldVisit visit) {
  const bool inventory = Owner().Common().InventoryInterface;
  const auto onIf = [&](bool passed) { return passed ? field + 1 : field; };
  switch (field) {
    case ChangeColumn::Order:
      if (!IsZeroOrBlank(Text(field))) return onIf(LookUpOrderForChanges(visit));
      // A blank order needs no lookup, but the line placed below must still follow it, or it would
      // keep the order number it was given before.
      CarryOrderToSecondDescription();
      break;
    case ChangeColumn::Item:
      if (!inventory || IsZeroOrBlank(Text(field))) break;
      // The item brings its description along, so the cursor jumps from column 2 to 4. Without
      // inventory, or with no item typed, it goes to the description in column 3.
      return LookUpItemForChanges(visit) ? ChangeColumn::Location : field;
    case ChangeColumn::Description:
      return onIf(!inventory || IsZeroOrBlank(Text(field)) || LookUpItemByDescription(visit));
    case ChangeColumn::Location:
      // The default goes in before the lookup, so that it is checked like a typed location. A late
      // visit fills in nothing and only checks what is there.
      if (!visit.Late) DefaultLocation();
      return onIf(!HasStockItem() || IsZeroOrBlank(Text(field)) || LookUpLocationAndCost(visit));
    case ChangeColumn::Month:
      // A date that was just filled in is checked at once and its other two parts are skipped. A
      // typed month leads on to the day, and the check waits until the year.
      return !visit.Late && DefaultRequestDate() ? CheckRequestDate() : field + 1;
    case ChangeColumn::Year: return CheckRequestDate();
    case ChangeColumn::Account:
      if (visit.Late || !DefaultAccount()) return field + 1;
      // The default fills both parts of the account, so the check of the second part runs right
      // away. If it passes, the cursor goes from column 10 to 12; if not, it stops at 11.
      return RunColumnCheck(ChangeColumn::SubAccount, visit);
    case ChangeColumn::SubAccount:
      return onIf(!HasChart() || IsZeroOrBlank(Value(ChangeColumn::Account)) ||
                  CheckLedgerAccount(visit));
    default: break;
  }
  return field + 1;
}

// Unlike RunColumnCheck, this does not let blank cells pass, so browsing can start from an empty
// one. Columns with no file behind them refuse, as do the inventory and ledger columns when those
// files are not in use.
bool ChangeGrid::BrowseColumn(int field, FieldVisit visit) {
  const bool inventory = Owner().Common().InventoryInterface;
  // Counts as an edit even if the browse is then refused, so Escape will ask before it throws the
  // rows away.
  Edited(field);
  if (field == ChangeColumn::Order) return LookUpOrderForChanges(visit);
  if (field == ChangeColumn::Item && inventory) return LookUpItemForChanges(visit);
  if (field == ChangeColumn::Description && inventory) return LookUpItemByDescription(visit);
  if (field == ChangeColumn::Location && HasStockItem()) return LookUpLocationAndCost(visit);
  if ((field == ChangeColumn::Account || field == ChangeColumn::SubAccount) && HasChart()) {
    return CheckLedgerAccount(visit);
  }
  return RefuseToBrowse();
}

// Leaves the code found in the cell, or with the tone the code that was looked for.
const Record* ChangeGrid::LookUpCellValue(Slot slot, int field, FieldVisit visit) {
  const SlotFile file = Owner().File(slot);
  const std::string code = CodeIn(field);
  const Record* found = LookupCodeField(file, ByCode, code, visit);
  if (found != nullptr) {
    SpreadText(field, file.CurrentKey());
  } else {
    // A blank or zero code is not written back; the cell is left as the lookup left it.
    if (!IsZeroOrBlank(code)) SpreadText(field, code);
    Refuse();
  }
  return found;
}

bool ChangeGrid::LookUpOrderForChanges(FieldVisit visit) {
  using namespace OrderHeader;
  const Record* header = LookUpCellValue(Slot::Orders, ChangeColumn::Order, visit);
  if (header == nullptr) {
    Refuse();
    ShowOrder("***** ORDER NOT FOUND ***** ", "", "");
    return false;
  }
  ShowOrder(Join("VEND:", (*header)[VendorBlock.Name]), DateDisplayText((*header)[OrderDate]),
            DateDisplayText((*header)[RequiredDate]));
  defaults_.RequestDate = (*header)[RequiredDate];
  // Done only after the order has been found, so that a refused number never reaches the line
  // below.
  CarryOrderToSecondDescription();
  // When the vendor is not on file, the defaults from the last one found stay in force.
  if (const Record* vendor = Owner().File(Slot::Vendors).Find((*header)[VendorBlock.Key])) {
    defaults_.VendorLocation = (*vendor)[Vendor::Location];
    defaults_.VendorAccount = (*vendor)[Vendor::ExpenseAccount];
  }
  return true;
}

void ChangeGrid::ShowOrder(std::string_view vendor, std::string_view ordered,
                           std::string_view requested) {
  Screen& screen = Owner().Display();
  const ColourPair colours = Owner().Colours().Normal;
  // The widths keep clear of the dividers: the vendor's 36 characters end before column 37, and a
  // date at 50 ends at 57, before column 58.
  screen.Write(InfoRow, 1, FitText(vendor, InfoWidth), colours);
  screen.Write(InfoRow, 50, FitText(ordered, 8), colours);
  screen.Write(InfoRow, 72, FitText(requested, 8), colours);
}

bool ChangeGrid::LookUpItemForChanges(FieldVisit visit) {
  const Record* item = LookUpCellValue(ItemSlot, ChangeColumn::Item, visit);
  item != nullptr ? TakeItem(*item, visit) : Refuse();
  return item != nullptr;
}

// Ends in TakeItem just as the lookup by key does, so the row gets the item's key although only a
// description was typed.
bool ChangeGrid::LookUpItemByDescription(FieldVisit visit) {
  const Record* item =
      LookUpName(Owner().File(ItemSlot), Item::Description, Text(ChangeColumn::Description),
                 CodeIn(ChangeColumn::Item), visit);
  item != nullptr ? TakeItem(*item, visit) : Refuse();
  return item != nullptr;
}

void ChangeGrid::TakeItem(const Record& item, FieldVisit visit) {
  using namespace PendingChange;
  const int row = CurrentRow();
  // The type flag has no column on this screen, so it is taken over here together with the key and
  // the description.
  Buffer(row)
      .Set(ItemKey, item[Item::Key])
      .Set(Description, item[Item::Description])
      .Set(ItemTypeFlag, item[Item::Type]);
  FilledFromFile(ChangeColumn::Item);
  FilledFromFile(ChangeColumn::Description);
  ShowRow(row);
  // An item that is only browsed past must leave nothing behind in the next row.
  if (Owner().Common().PayablesControlNumber == 2) {
    PlaceSecondDescription(visit.IsBrowse() ? "" : item[Item::SecondDescription]);
  }
}

// The line of the item's second description is the buyer's as much as the item is. One that an
// earlier item of the row placed, and that the buyer has left alone, goes with that item. A row
// that holds an item, or a change to another order, is never taken for such a line. The line's
// order is checked at the writing key unless the row's has passed its check.
void ChangeGrid::PlaceSecondDescription(std::string_view description) {
  using namespace PendingChange;
  const int below = CurrentRow() + 1;
  // The last row of the page has no row below it, so a second description is left out there.
  if (below > RowCount()) return;
  Record& row = Buffer(below);
  // Must come before the test for a free row: the line left by the previous item would otherwise
  // count as the buyer's and block the new one. With a blank description, this clearing is all
  // that happens.
  ClearPlacedLine(row, RowNumber(below), ItemKey);
  const bool free = IsBlank(row[Description]) && IsBlank(row[ItemKey]) &&
                    (IsBlank(row[OrderNumber]) || row[OrderNumber] == Text(ChangeColumn::Order));
  if (!IsBlank(description) && free) {
    ClaimRow(RowNumber(below));
    row.Set(OrderNumber, Text(ChangeColumn::Order)).Set(Description, description);
    OweAlong(RowNumber(below), ChangeColumn::Order);
  }
  ShowRow(below);
}

// The line that an item's second description took below goes to the order that the item's row
// passed, not to the one that the row held when the item was taken, which may have been refused.
void ChangeGrid::CarryOrderToSecondDescription() {
  using namespace PendingChange;
  const int below = CurrentRow() + 1;
  if (below > RowCount() || !HoldsPlacedLine(Buffer(below), RowNumber(below), ItemKey)) return;
  Buffer(below).Set(OrderNumber, Text(ChangeColumn::Order));
  ShowRow(below);
}

bool ChangeGrid::HasStockItem() {
  return Owner().Common().InventoryInterface && !IsBlank(Text(ChangeColumn::Item));
}

void ChangeGrid::DefaultLocation() {
  if (!IsBlank(Text(ChangeColumn::Item)) && IsBlank(Text(ChangeColumn::Location))) {
    SetText(ChangeColumn::Location, defaults_.VendorLocation);
  }
}

bool ChangeGrid::LookUpLocationAndCost(FieldVisit visit) {
  if (LookUpCellValue(LocationNameSlot, ChangeColumn::Location, visit) == nullptr) return false;
  // The location must be on file by itself, but an item that has no record at that location is not
  // refused. It just brings no cost and no account.
  const std::string key = Text(ChangeColumn::Item) + Text(ChangeColumn::Location);
  if (const Record* itemLocation = Owner().File(ItemLocationSlot).Find(key)) {
    defaults_.LocationAccount = (*itemLocation)[ItemLocation::Account];
    DefaultUnitCost(*itemLocation);
  }
  return true;
}

void ChangeGrid::DefaultUnitCost(const Record& itemLocation) {
  const char source = Owner().Options().UnitCostSource;
  // Any other setting leaves the unit cost to the buyer.
  if (source != 'L' && source != 'S') return;
  const double cost =
      itemLocation[source == 'L' ? ItemLocation::LastCost : ItemLocation::StandardCost];
  // A cost of practically zero on file counts as none and does not touch the cell.
  if (!IsNegligible(cost)) StoreNumberFromFile(ChangeColumn::UnitCost, cost);
}

bool ChangeGrid::DefaultRequestDate() {
  if (!IsBlank(Value(ChangeColumn::Month))) return false;
  SpreadText(ChangeColumn::Month, defaults_.RequestDate);
  return true;
}

// Gives the column to go to.
int ChangeGrid::CheckRequestDate() {
  // The date is judged as a whole. From the year in column 7, a good date leads to 8 and a bad one
  // back to the month in 5.
  return CheckDateField(ChangeColumn::Month) ? ChangeColumn::UnitCost : ChangeColumn::Month;
}

bool ChangeGrid::DefaultAccount() {
  // A row with neither an order nor an item gets no account, so that passing through an empty row
  // does not turn it into an entry.
  const bool started =
      !IsBlank(Text(ChangeColumn::Order)) || !Text(ChangeColumn::Item).starts_with(' ');
  if (!started || !IsBlank(Text(ChangeColumn::Account))) return false;
  // The account comes from the vendor of the last order found or from the last item location
  // found, as the company's flag says.
  const bool fromVendor = Owner().Common().CompanySystemFlag10 == 'V';
  SpreadText(ChangeColumn::Account,
             FitText(fromVendor ? defaults_.VendorAccount : defaults_.LocationAccount,
                     PendingChange::Account.Length));
  return true;
}

bool ChangeGrid::CheckLedgerAccount(FieldVisit visit) {
  constexpr int NameWidth = 21;
  const Record* account = LookUpCellValue(Slot::Chart, ChangeColumn::Account, visit);
  const std::string_view name =
      account != nullptr ? (*account)[LedgerAccount::Description] : "NOT FOUND";
  Screen& screen = Owner().Display();
  // The account takes the vendor's place on the info row. Its text is 10 + 21 = 31 characters
  // long, so without the blanking the last 5 of the vendor's 36 would stay behind it.
  screen.Blank(InfoRow, 1, InfoWidth, Owner().Colours().Normal);
  screen.Write(InfoRow, 1, "G/L ACCT: " + FitText(name, NameWidth), Owner().Colours().Reverse);
  return account != nullptr;
}

}  // namespace podesk::changes
